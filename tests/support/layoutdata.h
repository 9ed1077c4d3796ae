#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace childtest {

// One control's line of a window's layout file: the value of each column by its header name,
// "" where the line leaves a column empty.
class LayoutRow
{
public:
    explicit LayoutRow(QHash<QString, QString> cells);

    QString text(const QString &column) const;
    bool has(const QString &column) const;
    QPoint point(const QString &column) const;  // "x,y"
    QSize size(const QString &column) const;    // "wxh"
    int number(const QString &column) const;
    bool yes(const QString &column) const;      // "yes" or "no"
    QColor colour(const QString &column) const; // an SVG colour name
    // The family the platform resolves a layout's family name to; "MS Sans Serif" is the program's
    // default font, whatever stands in for it here.
    QString family(const QString &column) const;

private:
    QHash<QString, QString> m_cells;
};

// The lines of tests/data/<window>.tsv in file order: tab-separated, the first line names the
// columns, and "\n" in a cell stands for a line break ("\\" for a backslash).
QList<LayoutRow> layoutRows(const QString &window);

} // namespace childtest
