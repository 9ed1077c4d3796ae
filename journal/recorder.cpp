/*
 * Counts tries and skips and times each task's page into fifteen records, one per level and task
 * at index level*5+task. Each level's engine reports through its own LevelObserver, which writes
 * into the recorder's array. At most one task is timed at a time: the one started by levelShown or
 * by a page turn on the level on screen. finish closes the open interval and copies the array into
 * a RunRecord, and reset clears it all for the next run.
 */
#include "journal/recorder.h"

#include <QElapsedTimer>

namespace journal {

class RunRecorder::LevelObserver : public TaskObserver
{
public:
    LevelObserver(RunRecorder &recorder, int level)
        : m_recorder(recorder)
        , m_level(level)
    {
    }

    void taskShown(int task) override
    {
        // A level's pages turn before its window is up, while the windows are made.
        if (m_recorder.m_levelOnScreen == m_level)
            m_recorder.startTiming(m_level, task);
    }
    void tried(int task, bool right, bool final) override
    {
        // Every try counts, but right is set only by the final one, so a right try that is not
        // final leaves the verdict unchanged.
        TaskRecord &record = m_recorder.m_tasks[index(task)];
        ++record.tries;
        if (final)
            record.right = right;
    }
    void skipped(int task) override { ++m_recorder.m_tasks[index(task)].skips; }
    void levelEnded() override { m_recorder.stopTiming(); }

private:
    // Level 1, task 2 gives index 7.
    int index(int task) const { return m_level * TasksPerLevel + task; }

    RunRecorder &m_recorder;
    int m_level;
};

RunRecorder::RunRecorder()
{
    for (int level = 0; level < LevelCount; ++level)
        m_observers[level] = std::make_unique<LevelObserver>(*this, level);
    // An empty clock selects the default elapsed timer.
    setClock({});
}

RunRecorder::~RunRecorder() = default;

TaskObserver *RunRecorder::observer(int level)
{
    return m_observers.at(level).get();
}

void RunRecorder::setClock(std::function<qint64()> clock)
{
    if (!clock) {
        // Shared ownership keeps the timer alive in a lambda that std::function may copy.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        clock = [timer] { return timer->elapsed(); };
    }
    m_clock = std::move(clock);
}

void RunRecorder::levelShown(int level, int task)
{
    if (!m_started.isValid())
        m_started = QDateTime::currentDateTimeUtc();
    m_levelOnScreen = level;
    startTiming(level, task);
}

void RunRecorder::startTiming(int level, int task)
{
    // Stopping first credits the previous task's time before the switch.
    stopTiming();
    m_timedTask = level * TasksPerLevel + task;
    m_timedSince = m_clock();
}

void RunRecorder::stopTiming()
{
    if (m_timedTask < 0)
        return;
    // 2500 ms on screen adds 2.5 seconds, summed over every visit to the page.
    m_tasks[m_timedTask].seconds += double(m_clock() - m_timedSince) / 1000.0;
    m_timedTask = -1;
}

RunRecord RunRecorder::finish()
{
    stopTiming();
    RunRecord record;
    record.ended = QDateTime::currentDateTimeUtc();
    // A run in which no level was shown gets started equal to ended.
    record.started = m_started.isValid() ? m_started : record.ended;
    record.tasks = m_tasks;
    return record;
}

void RunRecorder::reset()
{
    m_tasks = {};
    m_started = {};
    // With no level on screen, page turns start no timing until the next levelShown.
    m_levelOnScreen = -1;
    m_timedTask = -1;
}

} // namespace journal
