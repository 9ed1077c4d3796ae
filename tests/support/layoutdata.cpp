/*
 * Reads a window's expected layout from a tab-separated file under tests/data. The first line
 * names the columns, and every later line becomes a LayoutRow that maps column names to unescaped
 * cell texts. LayoutRow's getters read a cell as a place, size, number, yes/no, colour or font
 * family. They throw std::runtime_error on text that doesn't parse, so a bad data file fails the
 * test with a message.
 */
#include "layoutdata.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QStringList>

#include <stdexcept>

namespace childtest {

namespace {

QString unescaped(const QString &cell)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // A backslash escapes the next character: "\n" becomes a newline and any other character
        // is kept as is, so "\\" gives one backslash. A lone backslash at the end is kept.
        if (cell[i] == QLatin1Char('\\') && i + 1 < cell.size()) {
            ++i;
            out += cell[i] == QLatin1Char('n') ? QLatin1Char('\n') : cell[i];
        } else {
            out += cell[i];
        }
    }
    return out;
}

int strictInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text that toInt rejects throws instead of being read as 0.
    if (!ok)
        throw std::runtime_error("not a number in a layout file: " + text.toStdString());
    return value;
}

} // namespace

LayoutRow::LayoutRow(QHash<QString, QString> cells)
    : m_cells(std::move(cells))
{
}

QString LayoutRow::text(const QString &column) const
{
    return m_cells.value(column);
}

bool LayoutRow::has(const QString &column) const
{
    // A missing column and an empty cell both count as absent.
    return !text(column).isEmpty();
}

QPoint LayoutRow::point(const QString &column) const
{
    // "12,34" gives (12,34); anything other than exactly two parts throws.
    const QStringList xy = text(column).split(QLatin1Char(','));
    if (xy.size() != 2)
        throw std::runtime_error("not a place in a layout file: " + text(column).toStdString());
    return {strictInt(xy[0]), strictInt(xy[1])};
}

QSize LayoutRow::size(const QString &column) const
{
    // Written as width x height, for example "80x24".
    const QStringList wh = text(column).split(QLatin1Char('x'));
    if (wh.size() != 2)
        throw std::runtime_error("not a size in a layout file: " + text(column).toStdString());
    return {strictInt(wh[0]), strictInt(wh[1])};
}

int LayoutRow::number(const QString &column) const
{
    return strictInt(text(column));
}

bool LayoutRow::yes(const QString &column) const
{
    const QString value = text(column);
    // Only the exact words "yes" and "no" are accepted.
    if (value != QLatin1String("yes") && value != QLatin1String("no"))
        throw std::runtime_error("not yes or no in a layout file: " + value.toStdString());
    return value == QLatin1String("yes");
}

QColor LayoutRow::colour(const QString &column) const
{
    const QColor colour = QColor::fromString(text(column));
    if (!colour.isValid())
        throw std::runtime_error("not a colour in a layout file: " + text(column).toStdString());
    return colour;
}

QString LayoutRow::family(const QString &column) const
{
    const QString name = text(column);
    // "MS Sans Serif" stands for the application font's actual family, so the comparison uses the
    // font in use here.
    return name == QLatin1String("MS Sans Serif") ? QFontInfo(QApplication::font()).family() : name;
}

QList<LayoutRow> layoutRows(const QString &window)
{
    QFile file(QStringLiteral(STUPENI_SOURCE_DIR "/tests/data/%1.tsv").arg(window));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    // Blank lines are dropped, so the line number in the error message counts only non-empty
    // lines.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An empty file gives a header with one empty name and no rows.
    const QStringList header = lines.value(0).split(QLatin1Char('\t'));
    QList<LayoutRow> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        // Every data line must have exactly as many cells as the header.
        if (cells.size() != header.size())
            throw std::runtime_error("wrong number of cells in line " + std::to_string(i + 1) + " of "
                                     + file.fileName().toStdString());
        QHash<QString, QString> byColumn;
        for (qsizetype c = 0; c < header.size(); ++c)
            byColumn.insert(header[c], unescaped(cells[c]));
        rows.append(LayoutRow(std::move(byColumn)));
    }
    return rows;
}

} // namespace childtest
