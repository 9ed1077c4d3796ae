#pragma once

// What the benchmark programs measure inside themselves; bench/run reads the lines they print.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace bench {

// A field of /proc/self/smaps_rollup ("Rss", "Pss") in kilobytes.
inline long memoryKilobytes(const char *field)
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

inline void printMemory(const char *what)
{
    std::printf("memory %s %ld %ld\n", what, memoryKilobytes("Rss"), memoryKilobytes("Pss"));
    std::fflush(stdout);
}

// Lets the event loop run for a while.
inline void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processor time of the whole process while the event loop runs untouched.
inline void printCpu(const char *what, int milliseconds)
{
    const std::clock_t start = std::clock();
    QElapsedTimer wall;
    wall.start();
    settle(milliseconds);
    const double used = double(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("cpu %s %.3f\n", what, used / (wall.nsecsElapsed() / 1e9) * 100.0);
    std::fflush(stdout);
}

// Prints at a window's first paint and ends the process: the time since the process began to
// run main(), or, with memory set, the memory in use a moment later.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, bool memory)
        : m_memory(memory)
    {
        m_clock.start();
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(m_memory ? 1000 : 0, [this] {
                if (m_memory)
                    printMemory("start");
                else
                    std::printf("painted %.2f\n", m_clock.nsecsElapsed() / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
    bool m_memory;
    bool m_done = false;
};

// Records when an animation's frames reach the screen, and compares each interval with the
// delay of the frame that was shown during it. The animation's widget must have a frameIndex()
// and a frameDelay(int).
template <typename Animation>
class FrameClockOf : public QObject
{
public:
    FrameClockOf(Animation *animation, const QString &name)
        : m_animation(animation)
        , m_name(name)
    {
        m_clock.start();
        animation->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const int frame = m_animation->frameIndex();
            if (frame != m_lastFrame) {
                const qint64 now = m_clock.nsecsElapsed();
                if (m_lastFrame >= 0 && m_lastTime >= 0)
                    m_deviations.push_back((now - m_lastTime) / 1e6 - m_animation->frameDelay(m_lastFrame));
                m_lastFrame = frame;
                m_lastTime = now;
            }
        }
        return false;
    }

    // "frames <name> <intervals> <median deviation ms> <largest deviation ms>"
    void print() const
    {
        std::vector<double> sorted = m_deviations;
        std::sort(sorted.begin(), sorted.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
        const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        const double largest = sorted.empty() ? 0 : sorted.back();
        std::printf("frames %s %zu %.2f %.2f\n", qPrintable(m_name), sorted.size(), median, largest);
        std::fflush(stdout);
    }

private:
    Animation *m_animation;
    QString m_name;
    QElapsedTimer m_clock;
    int m_lastFrame = -1;
    qint64 m_lastTime = -1;
    std::vector<double> m_deviations;
};

} // namespace bench
