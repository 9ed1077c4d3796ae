#include "levels/level1checks.h"

#include "toolkit/conversions.h"

namespace level1 {

bool squaresAnswer(const QString &count)
{
    return count == QLatin1String("9");
}

bool wordProblemsAnswer(const QString &cups, const QString &age)
{
    return cups == QLatin1String("3") && age == QLatin1String("10");
}

bool dictationAnswer(const QStringList &twelve)
{
    bool verdict = true;
    for (int i = 0; i < 6; ++i) {
        if (twelve.value(i) != DotAnswers[i])
            verdict = false;
        else if (twelve.value(i + 6) != OrderAnswers[i])
            verdict = false;
    }
    return verdict;
}

bool housesAnswer(const QStringList &eleven)
{
    // Position 1 is Edit16, position 11 is Edit26.
    const auto text = [&](int position) { return eleven.value(position - 1); };
    const auto number = [&](int position) { return toolkit::lenientToInt(text(position)); };
    const int edit18 = number(3);
    const int edit19 = number(4);
    const int edit20 = number(5);
    const int edit21 = number(6);
    const int edit24 = number(9);
    const int edit25 = number(10);
    const int edit26 = number(11);

    return text(1) == QLatin1String("<")
        && text(2) == QLatin1String("=")
        && edit18 > 1
        && edit19 > 5
        && edit20 == edit21
        && text(7) == QLatin1String("-")
        && text(8) == QLatin1String("+")
        && edit24 == 0
        && edit25 == 7
        && edit26 == 10;
}

} // namespace level1
