/*
 * Turns text into 32-bit signed integers in two ways: strictToInt throws ConvertError on any flaw,
 * while lenientToInt never throws and gives no value only when the number falls outside the int
 * range. Both use the helpers below: skipBlanks skips spaces only, hexPrefix measures a
 * hexadecimal prefix, and digitValue maps one character to its digit. Each keeps the magnitude in
 * a 64-bit accumulator, so going past the int range is caught before anything can wrap.
 */
#include "toolkit/conversions.h"

#include "toolkit/errors.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace toolkit {

namespace {

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= '0' && u <= '9')
        value = u - '0';
    else if (u >= 'a' && u <= 'f')
        value = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        value = u - 'A' + 10;
    // Letters a to f give 10 or more and so come out as -1 in base 10, as does any character that
    // is not a digit.
    return value < base ? value : -1;
}

qsizetype skipBlanks(const QString &text, qsizetype i)
{
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

// Length of a hexadecimal prefix at i ("$", "x", "X", "0x", "0X"), or 0 where there is none.
qsizetype hexPrefix(const QString &text, qsizetype i)
{
    if (i >= text.size())
        return 0;
    const QChar c = text.at(i);
    if (c == QLatin1Char('$') || c == QLatin1Char('x') || c == QLatin1Char('X'))
        return 1;
    if (c == QLatin1Char('0') && i + 1 < text.size()
        && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X')))
        return 2;
    return 0;
}

[[noreturn]] void rejectInteger(const QString &text)
{
    throw ConvertError(QStringLiteral("'%1' is not a valid integer value.").arg(text));
}

} // namespace

int strictToInt(const QString &text)
{
    qsizetype i = skipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (const qsizetype prefix = hexPrefix(text, i)) {
        base = 16;
        i += prefix;
    }
    if (i >= text.size())
        rejectInteger(text);
    // A negative number may reach one past INT_MAX: for "-2147483648" the magnitude 2147483648
    // equals the limit and negates to INT_MIN, while "2147483648" is over its limit and is
    // rejected.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<int>::min())
                                        : std::int64_t(std::numeric_limits<int>::max());
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text.at(i), base);
        if (digit < 0)
            rejectInteger(text);
        value = value * base + digit;
        if (value > limit)
            rejectInteger(text);
    }
    return int(negative ? -value : value);
}

std::optional<int> lenientToInt(const QString &text)
{
    qsizetype i = skipBlanks(text, 0);
    bool negative = false;
    bool signed_ = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        signed_ = true;
        ++i;
    }
    int base = 10;
    // After a sign no hexadecimal prefix is recognised, so "-$10" stops at '$' and yields 0.
    if (!signed_) {
        if (const qsizetype prefix = hexPrefix(text, i)) {
            base = 16;
            i += prefix;
        }
    }
    // Past this magnitude no 32-bit value can come out, however long the run of digits goes on.
    constexpr std::int64_t beyond = std::int64_t(1) << 32;
    std::int64_t value = 0;
    // When no digits follow, the reading counts as incomplete, so "" or "-" yields 0.
    bool complete = i < text.size();
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text.at(i), base);
        if (digit < 0) {
            complete = false;
            break;
        }
        // Clamping at 2^32 keeps a long run of digits from overflowing the accumulator, and the
        // clamped value lies outside the int range whatever the sign.
        value = std::min(value * base + digit, beyond);
    }
    // The sign applies only when every remaining character was a digit, so "-12a" yields 12.
    if (complete && negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

} // namespace toolkit
