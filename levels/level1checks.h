#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>

// The checks of Level I: each takes what the child entered and says whether it is right.
// Texts are compared as they stand: no blank is trimmed and nothing is read as a number,
// except in the houses' number windows.
namespace level1 {

// The dot counts of the six cards, in card order, and the same digits in ascending order.
inline constexpr std::array<QLatin1String, 6> DotAnswers {
    QLatin1String("3"), QLatin1String("1"), QLatin1String("5"),
    QLatin1String("2"), QLatin1String("4"), QLatin1String("6"),
};
inline constexpr std::array<QLatin1String, 6> OrderAnswers {
    QLatin1String("1"), QLatin1String("2"), QLatin1String("3"),
    QLatin1String("4"), QLatin1String("5"), QLatin1String("6"),
};

// Page 1: the number of squares in the figure.
bool squaresAnswer(const QString &count);
// Page 4: cups to take away, then the brother's age.
bool wordProblemsAnswer(const QString &cups, const QString &age);
// Page 5: the six boxes under the cards, then the six boxes of the ascending row.
bool dictationAnswer(const QStringList &twelve);
// Page 3: the eleven windows of the two houses, Edit16 to Edit26.
bool housesAnswer(const QStringList &eleven);

} // namespace level1
