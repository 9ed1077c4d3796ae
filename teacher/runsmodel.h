#pragma once

#include "journal/runrecord.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>

#include <vector>

namespace teacher {

// The journal's runs as the teacher's table: date, surname, class, right and wrong per level and
// the grade. Qt::UserRole gives each cell's value for sorting.
class RunsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Surname, SchoolClass, Right1, Wrong1, Right2, Wrong2, Right3, Wrong3, Grade, ColumnCount };

    explicit RunsModel(QObject *parent = nullptr);

    void setRuns(std::vector<journal::RunSummary> runs);
    const journal::RunSummary &run(int row) const { return m_runs[size_t(row)]; }
    // The local day a run ended.
    QDate day(int row) const { return m_days[size_t(row)]; }
    // The classes that occur, sorted.
    QStringList classes() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<journal::RunSummary> m_runs;
    std::vector<QDate> m_days;
};

// Runs of one class (or all) between two days, both included, in local time.
class RunsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit RunsFilter(QObject *parent = nullptr);

    void setFilter(const QString &schoolClass, QDate from, QDate to);
    // The runs that pass, in the order shown.
    std::vector<journal::RunSummary> shownRuns() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_class;
    QDate m_from;
    QDate m_to;
};

} // namespace teacher
