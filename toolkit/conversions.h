#pragma once

#include <QString>

#include <optional>

namespace toolkit {

// The standard text-to-integer conversion: leading blanks, one optional sign, then decimal digits
// or a hexadecimal number after "$", "x", "X", "0x" or "0X". Anything else, a trailing blank
// included, or a value outside the 32-bit signed range throws ConvertError with the text
// "'<text>' is not a valid integer value.".
int strictToInt(const QString &text);

// The forgiving reading used where a box may hold anything: it never fails. Leading blanks, one
// optional sign; without a sign "$", "x", "X", "0x" or "0X" starts a hexadecimal number. When the
// whole rest is digits the number comes out signed; when reading stops early at a character
// that cannot continue the number, the digits read so far come out without their sign. A number
// outside the 32-bit signed range gives no value at all.
std::optional<int> lenientToInt(const QString &text);

} // namespace toolkit
