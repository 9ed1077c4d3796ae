#include "engine/taskengine.h"

#include "engine/taskobserver.h"

#include <utility>

TaskEngine::TaskEngine(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

void TaskEngine::FormCreate()
{
    Attempts = 0;
    RightCount = 0;
    WrongCount = 0;
    TaskDone.fill(false);
    m_levelEnded = false;
    if (m_hooks.showTask)
        showTask(0);
    CurrentTask = 0;
}

void TaskEngine::ProverkaOtveta(bool Right)
{
    if (m_levelEnded)
        return;
    if (!Right && Attempts < 2) {
        if (m_observer)
            m_observer->tried(CurrentTask, false, false);
        m_hooks.showFeedback(false);
        ++Attempts;
        return;
    }
    if (m_observer)
        m_observer->tried(CurrentTask, Right, true);
    // The dialog comes first: nothing is counted while it is on screen.
    m_hooks.showFeedback(Right);
    if (Right)
        ++RightCount;
    else
        ++WrongCount;
    TaskDone[CurrentTask] = true;
    moveOn();
}

void TaskEngine::ButtonPropuskClick()
{
    if (m_levelEnded)
        return;
    if (m_observer)
        m_observer->skipped(CurrentTask);
    moveOn();
}

void TaskEngine::moveOn()
{
    // Probe c+1, c+2, c+3, c+4, c and once more c+1: the sixth probe means nothing is open.
    int probes = 0;
    do {
        CurrentTask = (CurrentTask + 1) % TaskCount;
        ++probes;
    } while (TaskDone[CurrentTask] && probes <= TaskCount);

    if (probes > TaskCount) {
        // The step runs once, even if it reports an error on the way.
        m_levelEnded = true;
        if (m_observer)
            m_observer->levelEnded();
        m_hooks.endLevel();
    } else {
        showTask(CurrentTask);
    }
    Attempts = 0;
}

void TaskEngine::showTask(int task)
{
    m_hooks.showTask(task);
    if (m_observer)
        m_observer->taskShown(task);
}
