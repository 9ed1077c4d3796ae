/*
 * Data-driven Qt Test checks for the level2 answer rules, answer tables and grid snapping. Each
 * test slot has a matching _data slot whose rows QTest feeds to it one at a time. Box answers go
 * through a strict conversion that throws toolkit::ConvertError. The route, figure and chain tests
 * rebuild the expected tables from move lists and captions written out here, and compare them
 * entry by entry with the level2 arrays.
 */
#include "levels/level2checks.h"

#include "toolkit/errors.h"

#include <QPolygon>
#include <QRegion>
#include <QTest>

// The Level II checks and tables: boxes read as numbers with "0" in front, the route's points and
// snapping, the figure's rectangles and the chain of examples.
class TestLevel2Checks : public QObject
{
    Q_OBJECT

private slots:
    void boxValue_data();
    void boxValue();
    void shapes_data();
    void shapes();
    void sets_data();
    void sets();
    void riddles_data();
    void riddles();
    void snapToGrid_data();
    void snapToGrid();
    void routeMovesAsWritten();
    void routePress_data();
    void routePress();
    void figureRectanglesFillTheOutline();
    void chainClosesTheCircle();
    void chainPress_data();
    void chainPress();
};

namespace {

// "error" when the strict conversion rejects the text.
const int Error = -1;

// Folds the conversion's exception into -1 so a single int column can hold both the values and the
// failures. No row here expects a successful -1, since a minus sign is rejected.
int valueOrError(const QString &text)
{
    try {
        return level2::boxValue(text);
    } catch (const toolkit::ConvertError &) {
        return Error;
    }
}

} // namespace

void TestLevel2Checks::boxValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // With "0" put in front, empty text becomes "0" and reads as 0 instead of failing.
    QTest::newRow("empty is 0") << "" << 0;
    QTest::newRow("digits") << "6" << 6;
    QTest::newRow("leading zeros") << "0008" << 8;
    // "x8" becomes "0x8", read as hex, whereas "0x6" becomes "00x6" and "x" becomes "0x" with no
    // digits, and both are rejected.
    QTest::newRow("x hex") << "x8" << 8;
    QTest::newRow("X hex") << "XA" << 10;
    // 2147483647 is the largest 32-bit int; one more overflows and must throw rather than wrap.
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("too large") << "2147483648" << Error;
    QTest::newRow("blank before") << " 6" << Error;
    QTest::newRow("blank inside") << "1 2" << Error;
    QTest::newRow("blank after") << "6 " << Error;
    QTest::newRow("minus") << "-6" << Error;
    QTest::newRow("plus") << "+6" << Error;
    QTest::newRow("dollar hex") << "$6" << Error;
    QTest::newRow("0x hex") << "0x6" << Error;
    QTest::newRow("x alone") << "x" << Error;
    QTest::newRow("decimal point") << "6.0" << Error;
    QTest::newRow("word") << "шесть" << Error;
}

// The box's text with "0" in front, read by the strict conversion.
void TestLevel2Checks::boxValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(valueOrError(text), value);
}

void TestLevel2Checks::shapes_data()
{
    QTest::addColumn<QString>("triangles");
    QTest::addColumn<QString>("circles");
    QTest::addColumn<QString>("rectangles");
    QTest::addColumn<int>("verdict"); // 1 right, 0 wrong, Error for the conversion error
    QTest::newRow("6 8 5") << "6" << "8" << "5" << 1;
    QTest::newRow("leading zeros") << "06" << "08" << "05" << 1;
    QTest::newRow("circles x8") << "6" << "x8" << "5" << 1;
    QTest::newRow("triangles counted as 5") << "5" << "8" << "5" << 0;
    QTest::newRow("circles 7") << "6" << "7" << "5" << 0;
    QTest::newRow("rectangles 3") << "6" << "8" << "3" << 0;
    QTest::newRow("all empty") << "" << "" << "" << 0;
    // Boxes are checked in order and stop at the first wrong one. Triangles 7 is wrong, so "abc"
    // and " 5" are never converted, and the result is false rather than an exception.
    QTest::newRow("wrong triangles: the rest is not read") << "7" << "abc" << " 5" << 0;
    QTest::newRow("wrong circles: rectangles not read") << "6" << "9" << "five" << 0;
    // These three rows have every box before the broken one right, so the conversion reaches the
    // bad text and throws.
    QTest::newRow("error in triangles") << "6 " << "8" << "5" << Error;
    QTest::newRow("error in circles") << "6" << "-8" << "5" << Error;
    QTest::newRow("error in rectangles") << "6" << "8" << "5.0" << Error;
}

void TestLevel2Checks::shapes()
{
    QFETCH(QString, triangles);
    QFETCH(QString, circles);
    QFETCH(QString, rectangles);
    QFETCH(int, verdict);
    // Error rows expect the exception; every other row compares the bool with verdict 1.
    if (verdict == Error)
        QVERIFY_THROWS_EXCEPTION(toolkit::ConvertError, level2::shapesAnswer(triangles, circles, rectangles));
    else
        QCOMPARE(level2::shapesAnswer(triangles, circles, rectangles), verdict == 1);
}

void TestLevel2Checks::sets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("right");
    // Row names are the button captions, but the answer is judged by object name, and the
    // "button8" row shows the match is case-sensitive.
    QTest::newRow("Одинаково") << "Button8" << true;
    QTest::newRow("В множестве А") << "Button5" << false;
    QTest::newRow("В множестве В") << "Button7" << false;
    QTest::newRow("name in other case") << "button8" << false;
}

// Only the name of "Одинаково" is right: the two sets have equally many elements.
void TestLevel2Checks::sets()
{
    QFETCH(QString, button);
    QFETCH(bool, right);
    QCOMPARE(level2::setsAnswer(button), right);
}

void TestLevel2Checks::riddles_data()
{
    QTest::addColumn<QString>("rooms");
    QTest::addColumn<QString>("hens");
    QTest::addColumn<int>("verdict");
    QTest::newRow("4 and 6") << "4" << "6" << 1;
    QTest::newRow("04 and X6") << "04" << "X6" << 1;
    QTest::newRow("4 and empty") << "4" << "" << 0;
    QTest::newRow("empty and 6") << "" << "6" << 0;
    // Rooms 3 is wrong, so the hens box "шесть" is never read and no exception follows.
    QTest::newRow("3 rooms: hens not read") << "3" << "шесть" << 0;
    QTest::newRow("4 and 12 legs") << "4" << "12" << 0;
    QTest::newRow("error in rooms") << "4 " << "6" << Error;
    QTest::newRow("error in hens") << "4" << "six" << Error;
}

void TestLevel2Checks::riddles()
{
    QFETCH(QString, rooms);
    QFETCH(QString, hens);
    QFETCH(int, verdict);
    if (verdict == Error)
        QVERIFY_THROWS_EXCEPTION(toolkit::ConvertError, level2::riddlesAnswer(rooms, hens));
    else
        QCOMPARE(level2::riddlesAnswer(rooms, hens), verdict == 1);
}

void TestLevel2Checks::snapToGrid_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("on the start point") << QPoint(77, 217) << QPoint(2, 8);
    QTest::newRow("X 58: tie goes to even column 2") << QPoint(58, 1) << QPoint(2, 0);
    QTest::newRow("X 20: tie goes to even column 0") << QPoint(20, 1) << QPoint(0, 0);
    QTest::newRow("X 96: tie goes to even column 2") << QPoint(96, 1) << QPoint(2, 0);
    QTest::newRow("X 134: tie goes to even column 4") << QPoint(134, 1) << QPoint(4, 0);
    QTest::newRow("X 57 is column 1") << QPoint(57, 1) << QPoint(1, 0);
    QTest::newRow("13 down is the same row") << QPoint(1, 14) << QPoint(0, 0);
    QTest::newRow("14 down is the next row") << QPoint(1, 15) << QPoint(0, 1);
    QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("bottom-right corner") << QPoint(383, 273) << QPoint(10, 10);
}

// A press goes to the nearest grid point; a tie goes to the even-numbered line.
void TestLevel2Checks::snapToGrid()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, point);
    const level2::GridPoint snapped = level2::snapToGrid(press.x(), press.y());
    QCOMPARE(QPoint(snapped.column, snapped.row), point);
}

// Each move changes the column or the row, never both, by the count written in the move list,
// and the eighteenth comes back to the start: a closed outline.
void TestLevel2Checks::routeMovesAsWritten()
{
    // One entry per step, 18 in all. U and D change the row and L and R the column, with D adding
    // because rows grow downwards.
    const QList<QPair<char, int>> moves {
        {'U', 3}, {'L', 1}, {'U', 1}, {'R', 1}, {'U', 1}, {'R', 1}, {'U', 1}, {'R', 1}, {'D', 3},
        {'R', 3}, {'U', 1}, {'R', 1}, {'D', 4}, {'L', 1}, {'U', 1}, {'L', 4}, {'D', 1}, {'L', 1},
    };
    // The start matches the snap of (77, 217) above.
    QCOMPARE(level2::StartPoint, (level2::GridPoint {2, 8}));
    level2::GridPoint at = level2::StartPoint;
    for (int step = 1; step <= level2::RouteLength; ++step) {
        const auto [direction, count] = moves[step - 1];
        at.column += direction == 'R' ? count : direction == 'L' ? -count : 0;
        at.row += direction == 'D' ? count : direction == 'U' ? -count : 0;
        // RoutePoints is read from index 1, so entry step is the point reached after that many
        // moves.
        QCOMPARE(level2::RoutePoints[step], at);
    }
    QCOMPARE(at, level2::StartPoint);
}

void TestLevel2Checks::routePress_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("right");
    // Move 1 is U3 from (2, 8), which gives (2, 5). Pressing (1, 5), the point after move 2, is
    // wrong even though it lies on the route.
    QTest::newRow("move 1 to (2, 5)") << 1 << QPoint(2, 5) << true;
    QTest::newRow("move 1 on the start") << 1 << QPoint(2, 8) << false;
    QTest::newRow("move 1 two moves ahead") << 1 << QPoint(1, 5) << false;
    QTest::newRow("move 18 back to the start") << 18 << QPoint(2, 8) << true;
    // After the first twelve moves the route is at (8, 4); move 13 is D4, which gives (8, 8).
    QTest::newRow("move 13 down 4") << 13 << QPoint(8, 8) << true;
    QTest::newRow("move 13 down 3") << 13 << QPoint(8, 7) << false;
    // Steps outside 1 to 18 are never right, whatever the point.
    QTest::newRow("after the last move") << 19 << QPoint(2, 8) << false;
    QTest::newRow("before the first move") << 0 << QPoint(0, 0) << false;
}

void TestLevel2Checks::routePress()
{
    QFETCH(int, step);
    QFETCH(QPoint, point);
    QFETCH(bool, right);
    QCOMPARE(level2::routePressRight(step, {point.x(), point.y()}), right);
}

// The six grey rectangles cover every cell the closed route encloses and no other; each starts
// just inside a grid line and ends on one.
void TestLevel2Checks::figureRectanglesFillTheOutline()
{
    // The last route point is the start, so the polygon closes on its own.
    QPolygon outline;
    for (int step = 1; step <= level2::RouteLength; ++step)
        outline << QPoint(level2::RoutePoints[step].column, level2::RoutePoints[step].row);
    QRegion covered;
    for (const level2::CanvasRect &r : level2::FigureRects) {
        // The rows above put grid line c at pixel c·width + 1. A rectangle therefore starts one
        // pixel past a line and ends on a line.
        QCOMPARE((r.x1 - 2) % level2::CellWidth, 0);
        QCOMPARE((r.y1 - 2) % level2::CellHeight, 0);
        QCOMPARE((r.x2 - 1) % level2::CellWidth, 0);
        QCOMPARE((r.y2 - 1) % level2::CellHeight, 0);
        // QRect corners are inclusive, so x2 - 1 and y2 - 1 keep the closing line's pixels out of
        // the region.
        covered += QRect(QPoint(r.x1, r.y1), QPoint(r.x2 - 1, r.y2 - 1));
    }
    int cells = 0;
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 10; ++row) {
            // The middle of a cell, in grid units, is inside the outline exactly when the cell is.
            const bool inside = QPolygonF(outline).containsPoint(QPointF(column + 0.5, row + 0.5), Qt::OddEvenFill);
            // A cell's interior runs from one pixel past its top-left lines and is one pixel
            // narrower and shorter than the cell, so no line pixel is included.
            const QRect cell(level2::CellWidth * column + 2, level2::CellHeight * row + 2, level2::CellWidth - 1,
                             level2::CellHeight - 1);
            // An inside cell must be covered completely, and an outside cell must not be touched
            // at all. Together with the next check, this rules out rectangles that overlap outside
            // the figure or leave gaps inside it.
            QCOMPARE(covered.intersected(cell) == QRegion(cell), inside);
            QCOMPARE(covered.intersects(cell), inside);
            cells += inside;
        }
    }
    // Pins the enclosed area so that a route and rectangles wrong in the same way cannot both
    // pass.
    QCOMPARE(cells, 21);
}

// Each right answer is the first number of the next example, round the circle of six; the sixth
// opens nothing and greys the last.
void TestLevel2Checks::chainClosesTheCircle()
{
    // Entry i names the panel that the right answer to example i reveals; greyed names that
    // example's own panel, which is greyed once it is answered.
    const QStringList opened {"Panel6", "Panel5", "Panel1", "Panel4", "Panel2", ""};
    const QStringList greyed {"Panel3", "Panel6", "Panel5", "Panel1", "Panel4", "Panel2"};
    for (int step = 1; step <= 6; ++step) {
        const level2::ChainLink &link = level2::Chain[step - 1];
        QCOMPARE(QString(link.opened), opened[step - 1]);
        QCOMPARE(QString(link.greyed), greyed[step - 1]);
        // Each link opens exactly the panel that the next link greys, which chains the six
        // examples in order.
        if (step < 6)
            QCOMPARE(QString(level2::Chain[step].greyed), QString(link.opened));
    }
    QCOMPARE(QString(level2::Chain[0].greyed), QStringLiteral("Panel3"));
}

void TestLevel2Checks::chainPress_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("right");
    // The answers follow the sums in the comment on chainPress below, one per example; the loop
    // then adds 36 rows, one per example and caption 1 to 6, with one right caption each.
    const QStringList answers {"6", "5", "1", "4", "2", "3"};
    for (int step = 1; step <= 6; ++step) {
        for (int n = 1; n <= 6; ++n) {
            const QString caption = QString::number(n);
            QTest::addRow("example %d, button %d", step, n) << step << caption << (caption == answers[step - 1]);
        }
    }
    // Captions are compared as exact text, so a trailing blank fails even with the right digit.
    QTest::newRow("caption with a blank") << 1 << "6 " << false;
    // Step 7 lies past the six links and is never right.
    QTest::newRow("after the chain") << 7 << "3" << false;
}

// 3 + 3 = 6, 6 - 1 = 5, 5 - 4 = 1, 1 + 3 = 4, 4 - 2 = 2, 2 + 1 = 3: only the sum's caption answers.
void TestLevel2Checks::chainPress()
{
    QFETCH(int, step);
    QFETCH(QString, caption);
    QFETCH(bool, right);
    QCOMPARE(level2::chainPressRight(step, caption), right);
}

// Creates the application and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLevel2Checks)
#include "tst_level2checks.moc"
