#pragma once

// Told what happens on a level's tasks, for whoever keeps a record of the run; the engine works
// the same with or without one.
class TaskObserver
{
public:
    virtual ~TaskObserver() = default;

    // A task's page became the active one.
    virtual void taskShown(int task) = 0;
    // One try on a task; `final` when it finished the task (right, or the last wrong try).
    virtual void tried(int task, bool right, bool final) = 0;
    // "Пропустить" left a task unfinished.
    virtual void skipped(int task) = 0;
    // All five tasks are finished; the end-of-level step runs next.
    virtual void levelEnded() = 0;
};
