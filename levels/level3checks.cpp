/*
 * Judges Level III answers. Apart from the numbers of page 1, they compare texts, flags or a count
 * exactly.
 */
#include "levels/level3checks.h"

#include "toolkit/conversions.h"

namespace level3 {

bool questionsAnswer(const QStringList &nine)
{
    for (std::size_t i = 0; i < QuestionAnswers.size(); ++i) {
        // No expected number is 0, so an empty box, read as "0", fails.
        if (toolkit::strictToInt(QLatin1Char('0') + nine.value(qsizetype(i))) != QuestionAnswers[i])
            return false;
    }
    return true;
}

bool oddNumbersAnswer(int oddFound)
{
    return oddFound == OddOnesOut;
}

bool polygonsAnswer(const std::array<bool, 7> &checked)
{
    return checked == NotPolygons;
}

bool solutionsAnswer(const QString &first, const QString &secondStep1, const QString &secondStep2)
{
    // The two addends may come in either order, but the subtraction counts only as written.
    return (first == QStringLiteral("4+10=14(п)") || first == QStringLiteral("10+4=14(п)"))
        && secondStep1 == QStringLiteral("12-4=8(кг)")
        && (secondStep2 == QStringLiteral("12+8=20(кг)") || secondStep2 == QStringLiteral("8+12=20(кг)"));
}

bool cipherAnswer(const QStringList &twelve)
{
    // The cells are joined with no separator, so a cell still showing " ?" spoils the match.
    return twelve.join(QString()) == CipherPhrase;
}

} // namespace level3
