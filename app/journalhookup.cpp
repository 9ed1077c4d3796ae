/*
 * Connects the three level windows to one shared RunRecorder without their knowing. Each window's
 * task observer feeds the recorder, and an event filter reports each showing with the window's
 * current task. levelcompletion's run-finished callback turns the recorder's result into a
 * RunRecord with name, class and counts, then hands it to the journal. attachJournal must follow
 * window creation, and detachJournal must precede window destruction. Both share the one filter
 * object through watcher().
 */
#include "app/journalhookup.h"

#include "engine/levelcompletion.h"
#include "flow/Ozenka.h"
#include "flow/fio.h"
#include "journal/database.h"
#include "journal/journal.h"
#include "journal/recorder.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/errors.h"

#include <QDir>
#include <QEvent>
#include <QSysInfo>
#include <QUuid>

namespace app {

namespace {

// The index is the level, 0 to 2, in every loop here; after the windows are destroyed the entries
// are null.
std::array<LevelForm *, journal::LevelCount> levelWindows()
{
    return {Form_1, Form_2, Form_3};
}

// A level window coming up starts the clock of the task it shows.
class LevelShowWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            const auto windows = levelWindows();
            for (int level = 0; level < journal::LevelCount; ++level) {
                if (watched == windows[level])
                    runRecorder().levelShown(level, windows[level]->engine().CurrentTask);
            }
        }
        // Returns false so the show event still reaches the window.
        return false;
    }
};

// A reference to a static pointer, so attachJournal can set it and detachJournal can delete and
// clear it.
LevelShowWatcher *&watcher()
{
    static LevelShowWatcher *instance = nullptr;
    return instance;
}

void recordRun()
{
    journal::RunRecord run = runRecorder().finish();
    // A fresh id for every recorded run.
    run.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    run.computer = QSysInfo::machineHostName();
    run.surname = Form_8->surname();
    run.schoolClass = Form_8->schoolClass();
    const auto windows = levelWindows();
    for (int level = 0; level < journal::LevelCount; ++level) {
        run.right[level] = windows[level]->engine().RightCount;
        run.wrong[level] = windows[level]->engine().WrongCount;
    }
    // The grade picture depends on Level III's right count only.
    run.grade = results::gradePictureFile(run.right[2]);
    // A journal failure is shown in a box and not rethrown, so the end of the run goes on.
    try {
        journal::record(run, QDir::currentPath());
    } catch (const journal::JournalError &error) {
        toolkit::showErrorBox(error.text());
    }
}

} // namespace

journal::RunRecorder &runRecorder()
{
    static journal::RunRecorder instance;
    return instance;
}

void attachJournal()
{
    runRecorder().reset();
    watcher() = new LevelShowWatcher;
    const auto windows = levelWindows();
    for (int level = 0; level < journal::LevelCount; ++level) {
        windows[level]->setTaskObserver(runRecorder().observer(level));
        windows[level]->installEventFilter(watcher());
    }
    levelcompletion::setRunFinished(recordRun);
}

void detachJournal()
{
    levelcompletion::setRunFinished({});
    for (LevelForm *window : levelWindows()) {
        if (window) {
            window->setTaskObserver(nullptr);
            window->removeEventFilter(watcher());
        }
    }
    // Deleted only after it has been removed from every window still present.
    delete watcher();
    watcher() = nullptr;
}

} // namespace app
