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
        // A list shorter than twelve gives empty texts, and these fail. When a dot box is wrong,
        // its order box goes unchecked, but the verdict is already false.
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
    // A number window passes only when its text converts. For example, "2" and "6" in windows 3
    // and 4 pass the tests "above 1" and "above 5". Sign windows must match exactly, so " <" with
    // a blank fails.
    const auto number = [&](int position) { return toolkit::lenientToInt(text(position)); };
    // A number outside the 32-bit range has no value, so it meets none of the tests.
    const auto numberIs = [&](int position, auto test) {
        const std::optional<int> value = number(position);
        return value && test(*value);
    };
    // Windows 5 and 6 may hold any number, as long as both convert and are equal.
    const std::optional<int> edit20 = number(5);
    const std::optional<int> edit21 = number(6);

    return text(1) == QLatin1String("<")
        && text(2) == QLatin1String("=")
        && numberIs(3, [](int n) { return n > 1; })
        && numberIs(4, [](int n) { return n > 5; })
        && edit20 && edit21 && *edit20 == *edit21
        && text(7) == QLatin1String("-")
        && text(8) == QLatin1String("+")
        && numberIs(9, [](int n) { return n == 0; })
        && numberIs(10, [](int n) { return n == 7; })
        && numberIs(11, [](int n) { return n == 10; });
}

} // namespace level1
