#pragma once

#include "journal/runrecord.h"

#include <QWidget>

#include <array>
#include <vector>

namespace teacher {

// Bars of the share of right answers for each of the fifteen tasks over a set of runs, so the
// tasks a class finds hard stand out.
class TaskChart : public QWidget
{
    Q_OBJECT

public:
    explicit TaskChart(QWidget *parent = nullptr);

    void setRuns(const std::vector<journal::RunSummary> &runs);
    // Shares from 0 to 1; all zero without runs.
    const std::array<double, journal::TaskCount> &shares() const { return m_shares; }
    int runCount() const { return m_runs; }

    QSize sizeHint() const override { return {600, 220}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<double, journal::TaskCount> m_shares {};
    int m_runs = 0;
};

} // namespace teacher
