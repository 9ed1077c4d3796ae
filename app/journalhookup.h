#pragma once

namespace journal {
class RunRecorder;
}

namespace app {

// Watches the three level windows' tasks and records the run when Level III ends. The level
// windows know nothing of it; call after the windows are made and before they go.
void attachJournal();
void detachJournal();

// The recorder of the run being played, for tests that drive its clock.
journal::RunRecorder &runRecorder();

} // namespace app
