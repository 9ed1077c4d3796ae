#pragma once

class QWidget;

namespace toolkit {

// Qt puts the program's name into a title bar whose title is empty; this gives the shown window
// a title bar with no text at all. Does nothing where the window system is not X11.
void showEmptyTitle(QWidget *window);

} // namespace toolkit
