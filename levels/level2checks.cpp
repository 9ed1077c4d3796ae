/*
 * Reads Level II answer boxes as numbers and matches grid presses and chain captions against the
 * header's fixed tables.
 */
#include "levels/level2checks.h"

#include "toolkit/conversions.h"

#include <cmath>

namespace level2 {

int boxValue(const QString &text)
{
    return toolkit::strictToInt(QLatin1Char('0') + text);
}

bool shapesAnswer(const QString &triangles, const QString &circles, const QString &rectangles)
{
    if (boxValue(triangles) != 6)
        return false;
    if (boxValue(circles) != 8)
        return false;
    return boxValue(rectangles) == 5;
}

bool setsAnswer(const QString &buttonName)
{
    return buttonName == QLatin1String("Button8");
}

bool riddlesAnswer(const QString &rooms, const QString &hens)
{
    if (boxValue(rooms) != 4)
        return false;
    return boxValue(hens) == 6;
}

GridPoint snapToGrid(int x, int y)
{
    // nearbyint rounds a tie to the even neighbour.
    return {int(std::nearbyint((x - 1) / double(CellWidth))), int(std::nearbyint((y - 1) / double(CellHeight)))};
}

bool routePressRight(int step, GridPoint snapped)
{
    // The bounds keep the lookup inside RoutePoints, so step 0, or step 19 once the figure is
    // closed, matches nothing.
    return step >= 1 && step <= RouteLength && snapped == RoutePoints[step];
}

bool chainPressRight(int step, const QString &caption)
{
    // Step 1 is checked against Chain[0], whose right caption is "6".
    return step >= 1 && step <= int(Chain.size()) && caption == Chain[step - 1].rightCaption;
}

} // namespace level2
