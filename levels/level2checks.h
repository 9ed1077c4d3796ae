#pragma once

#include <QLatin1String>
#include <QRect>
#include <QString>

#include <array>

// The checks of Level II: each takes what the child entered and says whether it is right, and
// the fixed tables of the grid route and the chain of examples.
namespace level2 {

// An answer box read as a number: "0" is put in front of the text, which the strict conversion
// then reads; a text it rejects throws toolkit::ConvertError.
int boxValue(const QString &text);

// Page 3: the triangles, circles and rectangles in the picture. The boxes are read in that order
// and only until the first wrong count, so a box after it may hold anything.
bool shapesAnswer(const QString &triangles, const QString &circles, const QString &rectangles);
// Page 4: the name of the pressed answer button; the sets have equally many elements.
bool setsAnswer(const QString &buttonName);
// Page 5: the rooms, then the hens; the hens box is read only when the rooms are right.
bool riddlesAnswer(const QString &rooms, const QString &hens);

// A point of the route grid: column and row, each 0 to 10.
struct GridPoint
{
    int column;
    int row;
    friend bool operator==(GridPoint, GridPoint) = default;
};

// Grid cells are 38 pixels wide and 27 high; point (c, r) lies at pixel (38c + 1, 27r + 1).
inline constexpr int CellWidth = 38;
inline constexpr int CellHeight = 27;
inline constexpr int GridLines = 11;

inline constexpr GridPoint StartPoint {2, 8};
// The point each of the eighteen moves leads to; position 0 is unused, so that the table is
// looked up with the move's own number. The last point is the start again.
inline constexpr std::array<GridPoint, 19> RoutePoints {{
    {0, 0},
    {2, 5}, {1, 5}, {1, 4}, {2, 4}, {2, 3}, {3, 3}, {3, 2}, {4, 2}, {4, 5},
    {7, 5}, {7, 4}, {8, 4}, {8, 8}, {7, 8}, {7, 7}, {3, 7}, {3, 8}, {2, 8},
}};
inline constexpr int RouteLength = 18;

// The grid point nearest to a press on the surface; a press exactly halfway between two lines
// goes to the even-numbered one.
GridPoint snapToGrid(int x, int y);
// Whether a press snapped to `snapped` is the move expected at `step` (1 to 18).
bool routePressRight(int step, GridPoint snapped);

// The six rectangles that fill the traced figure, as the corners (x1, y1) and (x2, y2) of the
// canvas's rectangle: the fill runs from x1 to x2 - 1 and from y1 to y2 - 1.
struct CanvasRect
{
    int x1, y1, x2, y2;
};
inline constexpr std::array<CanvasRect, 6> FigureRects {{
    {78, 137, 305, 190},
    {268, 110, 305, 217},
    {78, 83, 115, 217},
    {40, 110, 153, 136},
    {78, 83, 153, 109},
    {116, 56, 153, 190},
}};

// One example of the chain: the caption of the button that answers it, the panel its answer
// opens (none after the sixth) and the panel that turns silver once it is solved.
struct ChainLink
{
    QLatin1String rightCaption;
    QLatin1String opened;
    QLatin1String greyed;
};
inline constexpr std::array<ChainLink, 6> Chain {{
    {QLatin1String("6"), QLatin1String("Panel6"), QLatin1String("Panel3")},
    {QLatin1String("5"), QLatin1String("Panel5"), QLatin1String("Panel6")},
    {QLatin1String("1"), QLatin1String("Panel1"), QLatin1String("Panel5")},
    {QLatin1String("4"), QLatin1String("Panel4"), QLatin1String("Panel1")},
    {QLatin1String("2"), QLatin1String("Panel2"), QLatin1String("Panel4")},
    {QLatin1String("3"), QLatin1String(), QLatin1String("Panel2")},
}};

// Whether the pressed caption answers the example of `step` (1 to 6).
bool chainPressRight(int step, const QString &caption);

} // namespace level2
