/*
 * Holds the journal's run summaries for the teacher's table, plus a proxy that filters them by
 * class and a range of days and sorts them. setRuns resets the model and fills m_days in step with
 * m_runs, so the filter compares ready-made local days instead of converting each run's time. The
 * proxy reads runs from its source model by row with a static_cast, so its source must be a
 * RunsModel. lessThan compares the runs' own fields rather than the values that data returns.
 */
#include "teacher/runsmodel.h"

#include <QCollator>

#include <set>

namespace teacher {

RunsModel::RunsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RunsModel::setRuns(std::vector<journal::RunSummary> runs)
{
    // The reset brackets the swap so views never read rows while the vector changes; m_days is
    // rebuilt in the same order, so day(row) always belongs to run(row).
    beginResetModel();
    m_runs = std::move(runs);
    m_days.clear();
    m_days.reserve(m_runs.size());
    for (const journal::RunSummary &run : m_runs)
        m_days.push_back(run.ended.toLocalTime().date());
    endResetModel();
}

QStringList RunsModel::classes() const
{
    // The set drops duplicate class names. The numeric collator then orders digit runs as numbers,
    // so "10а", "4а", "9б" come out as "4а", "9б", "10а".
    std::set<QString> names;
    for (const journal::RunSummary &run : m_runs)
        names.insert(run.schoolClass);
    QStringList list(names.begin(), names.end());
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(list.begin(), list.end(), collator);
    return list;
}

int RunsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows or columns.
    return parent.isValid() ? 0 : int(m_runs.size());
}

int RunsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RunsModel::data(const QModelIndex &index, int role) const
{
    // Any other role, and an invalid index, gets an empty QVariant.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole && role != Qt::TextAlignmentRole))
        return {};
    const journal::RunSummary &run = m_runs[size_t(index.row())];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return column >= Right1 && column <= Wrong3 ? QVariant(Qt::AlignCenter) : QVariant();
    switch (column) {
    case Date:
        // UserRole gives the QDateTime itself. The shown text begins with the day of the month, so
        // sorting that text would not follow time.
        if (role == Qt::UserRole)
            return run.ended;
        return run.ended.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case Surname:
        return run.surname;
    case SchoolClass:
        return run.schoolClass;
    case Grade:
        return run.grade;
    default: {
        // Only the count columns reach here. The offset from Right1 gives the level and the kind:
        // Wrong2 is column 6, offset 3, level 1, odd, so it shows wrong[1].
        const int level = (column - Right1) / 2;
        return (column - Right1) % 2 == 0 ? run.right[level] : run.wrong[level];
    }
    }
}

QVariant RunsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The titles follow the Column enum; value() gives an empty string for a section past the end.
    static const QStringList titles {QStringLiteral("Дата"),      QStringLiteral("Фамилия"),
                                     QStringLiteral("Класс"),     QStringLiteral("I верно"),
                                     QStringLiteral("I ошибок"),  QStringLiteral("II верно"),
                                     QStringLiteral("II ошибок"), QStringLiteral("III верно"),
                                     QStringLiteral("III ошибок"), QStringLiteral("Оценка")};
    return titles.value(section);
}

RunsFilter::RunsFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::UserRole);
}

void RunsFilter::setFilter(const QString &schoolClass, QDate from, QDate to)
{
    m_class = schoolClass;
    m_from = from;
    m_to = to;
    // Applies the new bounds by running filterAcceptsRow again over every source row.
    invalidateRowsFilter();
}

std::vector<journal::RunSummary> RunsFilter::shownRuns() const
{
    const auto *runs = static_cast<const RunsModel *>(sourceModel());
    std::vector<journal::RunSummary> shown;
    shown.reserve(size_t(rowCount()));
    // Maps each proxy row back to its source row, so the result keeps the filter and the current
    // sort order.
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(runs->run(mapToSource(index(row, 0)).row()));
    return shown;
}

bool RunsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const auto *runs = static_cast<const RunsModel *>(sourceModel());
    // A null m_class lets every class through. An empty but non-null string keeps only runs whose
    // class is empty.
    if (!m_class.isNull() && runs->run(sourceRow).schoolClass != m_class)
        return false;
    const QDate day = runs->day(sourceRow);
    // An invalid date leaves that side open, and both ends are inclusive: from = 1 March with no
    // end keeps every day from 1 March onward.
    return (!m_from.isValid() || day >= m_from) && (!m_to.isValid() || day <= m_to);
}

bool RunsFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Straight from the runs, not through QVariant: sorting ten thousand runs stays quick.
    static const QCollator collator = [] {
        QCollator c;
        c.setNumericMode(true);
        return c;
    }();
    const auto *runs = static_cast<const RunsModel *>(sourceModel());
    const journal::RunSummary &a = runs->run(left.row());
    const journal::RunSummary &b = runs->run(right.row());
    switch (left.column()) {
    case RunsModel::Date:
        // Compares instants, not the shown local text.
        return a.ended < b.ended;
    case RunsModel::Surname:
        return collator.compare(a.surname, b.surname) < 0;
    case RunsModel::SchoolClass:
        return collator.compare(a.schoolClass, b.schoolClass) < 0;
    case RunsModel::Grade:
        return collator.compare(a.grade, b.grade) < 0;
    default: {
        // The same column-to-level mapping that data uses.
        const int level = (left.column() - RunsModel::Right1) / 2;
        return (left.column() - RunsModel::Right1) % 2 == 0 ? a.right[level] < b.right[level]
                                                             : a.wrong[level] < b.wrong[level];
    }
    }
}

} // namespace teacher
