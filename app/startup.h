#pragma once

namespace app {

// Registers the bundled fonts and the font substitutions, and names the program; once, before
// any window is made.
void prepareApplication();

// Creates the nine windows in their fixed order and sets Stage to 0. The welcome window,
// created first, is the main window; the others start hidden.
void createWindows();

// Destroys the windows again; for tests, which play several runs in one process.
void destroyWindows();

} // namespace app
