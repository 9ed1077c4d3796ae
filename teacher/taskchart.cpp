/*
 * Counts, over a set of run summaries, how many runs got each task right, and draws one bar per
 * task showing that count as a share of the runs. setRuns turns the runs into stored shares and a
 * run count, then asks for a repaint. paintEvent draws gridlines, bars coloured by level, and
 * labels from those stored values only.
 */
#include "teacher/taskchart.h"

#include <QPainter>

namespace teacher {

TaskChart::TaskChart(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(180);
}

void TaskChart::setRuns(const std::vector<journal::RunSummary> &runs)
{
    std::array<int, journal::TaskCount> right {};
    for (const journal::RunSummary &run : runs) {
        for (int task = 0; task < journal::TaskCount; ++task)
            right[task] += (run.rightTasks >> task) & 1;
    }
    m_runs = int(runs.size());
    for (int task = 0; task < journal::TaskCount; ++task)
        m_shares[task] = m_runs ? double(right[task]) / m_runs : 0.0;
    update();
}

void TaskChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const int labelHeight = metrics.height() + 4;
    // The left margin fits the widest axis label, "100%".
    const int left = metrics.horizontalAdvance(QStringLiteral("100%")) + 8;
    const QRect plot(left, labelHeight, width() - left - 8, height() - 2 * labelHeight - 4);
    painter.setPen(palette().color(QPalette::Mid));
    for (int percent = 0; percent <= 100; percent += 25) {
        // Measured up from the bottom: 50% on a plot 100 pixels high sits 50 pixels above it.
        const int y = plot.bottom() - plot.height() * percent / 100;
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.drawText(QRect(0, y - labelHeight / 2, left - 4, labelHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1%").arg(percent));
    }
    static const QColor levelColours[] = {QColor(0x4c, 0x8b, 0xd6), QColor(0x4c, 0xb0, 0x6a), QColor(0xe0, 0x8a, 0x2c)};
    static const char *levelNames[] = {"I", "II", "III"};
    const double slot = double(plot.width()) / journal::TaskCount;
    for (int task = 0; task < journal::TaskCount; ++task) {
        const int level = task / journal::TasksPerLevel;
        // Adding 0.5 before truncating rounds the bar height to the nearest pixel.
        const int barHeight = int(plot.height() * m_shares[task] + 0.5);
        const QRectF bar(plot.left() + slot * task + slot * 0.15, plot.bottom() - barHeight, slot * 0.7, barHeight);
        painter.fillRect(bar, levelColours[level]);
        painter.setPen(palette().color(QPalette::Text));
        // Percent labels only appear when there are runs, so an empty chart does not read as 0%
        // right.
        if (m_runs > 0)
            painter.drawText(QRectF(bar.left() - slot * 0.15, bar.top() - labelHeight, slot, labelHeight),
                             Qt::AlignCenter, QStringLiteral("%1%").arg(qRound(m_shares[task] * 100)));
        // The label is the level's name and the task's place within its level, counted from 1.
        painter.drawText(QRectF(plot.left() + slot * task, plot.bottom() + 2, slot, labelHeight), Qt::AlignCenter,
                         QStringLiteral("%1.%2").arg(QLatin1String(levelNames[level])).arg(task % journal::TasksPerLevel + 1));
    }
}

} // namespace teacher
