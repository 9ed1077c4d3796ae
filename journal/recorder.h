#pragma once

#include "engine/taskobserver.h"
#include "journal/runrecord.h"

#include <QDateTime>

#include <array>
#include <functional>
#include <memory>

namespace journal {

// Gathers one run's per-task detail from the three task engines while the child plays.
class RunRecorder
{
public:
    RunRecorder();
    ~RunRecorder();

    // The observer to give level 0, 1 or 2's engine.
    TaskObserver *observer(int level);

    // A level's window came up: its task on screen starts counting time. The first one starts the run.
    void levelShown(int level, int task);

    // The run as it stands, ended now.
    RunRecord finish();

    // Forgets everything, for the next run in the same process.
    void reset();

    // Where milliseconds come from (monotonic); tests drive their own clock.
    void setClock(std::function<qint64()> clock);

private:
    class LevelObserver;
    friend class LevelObserver;

    void stopTiming();
    void startTiming(int level, int task);

    std::array<std::unique_ptr<LevelObserver>, LevelCount> m_observers;
    std::array<TaskRecord, TaskCount> m_tasks {};
    std::function<qint64()> m_clock;
    QDateTime m_started;
    int m_levelOnScreen = -1;
    int m_timedTask = -1;
    qint64 m_timedSince = 0;
};

} // namespace journal
