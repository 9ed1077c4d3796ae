/*
 * Table-driven tests of toolkit::strictToInt and toolkit::lenientToInt. strictToInt must read
 * decimal, "0x"/"0X" and "$" hex, a sign and leading blanks. For anything else, including trailing
 * text and values outside int, it must throw ConvertError with a message that quotes the input.
 * lenientToInt reads what number it can from the front of the text; its rows expect an empty
 * optional only for numbers beyond the 32-bit signed range. Each _data slot fills named rows that
 * its paired slot fetches and compares.
 */
#include "toolkit/conversions.h"
#include "toolkit/errors.h"

#include <QTest>

#include <optional>

// The two text-to-integer readings: the strict one that rejects what it cannot read, and the
// forgiving one that never fails.
class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void strictReadsNumbers_data();
    void strictReadsNumbers();
    void strictRejects_data();
    void strictRejects();
    void lenient_data();
    void lenient();
    void lenientRange_data();
    void lenientRange();
};

void TestConversions::strictReadsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("zero alone (empty box)") << "0" << 0;
    QTest::newRow("digits") << "06" << 6;
    QTest::newRow("leading zeros") << "0007" << 7;
    QTest::newRow("hex x8") << "0x8" << 8;
    // Hex digits may be either case: "0xD" is 13, "0Xff" is 255 and "$1A" is 1·16+10 = 26.
    QTest::newRow("hex xD") << "0xD" << 13;
    QTest::newRow("hex X lower digits") << "0Xff" << 255;
    QTest::newRow("dollar hex") << "$1A" << 26;
    QTest::newRow("leading blanks") << "  12" << 12;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("plus") << "+5" << 5;
    // The sign comes before the "$": A is read as 10, then negated to -10.
    QTest::newRow("minus hex") << "-$A" << -10;
    // A leading zero does not switch to octal; this is the largest int in decimal.
    QTest::newRow("largest") << "02147483647" << 2147483647;
    // 2147483648 does not fit in int, so the negated literal is formed as long long and then
    // narrowed.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("largest hex") << "0x7FFFFFFF" << 2147483647;
}

void TestConversions::strictReadsNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(toolkit::strictToInt(text), value);
}

void TestConversions::strictRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "05a";
    // Blanks are allowed only in front of the number, never after or inside it.
    QTest::newRow("trailing blank") << "06 ";
    QTest::newRow("blank inside") << "01 2";
    QTest::newRow("blank after zero") << "0 6";
    QTest::newRow("sign after zero") << "0-6";
    QTest::newRow("plus after zero") << "0+6";
    QTest::newRow("decimal point") << "02.5";
    QTest::newRow("decimal comma") << "02,5";
    // A hex prefix with no digits after it is rejected.
    QTest::newRow("x without digits") << "0x";
    QTest::newRow("dollar after zero") << "0$A";
    QTest::newRow("word") << "0шесть";
    // The empty string is rejected here, while lenientToInt reads it as 0.
    QTest::newRow("empty") << "";
    QTest::newRow("sign alone") << "-";
    // These three rows sit one past each end of the int range.
    QTest::newRow("too large") << "02147483648";
    QTest::newRow("too small") << "-2147483649";
    QTest::newRow("hex too large") << "0x80000000";
    QTest::newRow("hex bad digit") << "0xG";
}

void TestConversions::strictRejects()
{
    QFETCH(QString, text);
    try {
        toolkit::strictToInt(text);
        // Reaching this line means nothing was thrown.
        QFAIL("accepted");
    } catch (const toolkit::ConvertError &error) {
        // The message is compared verbatim with the input substituted, so it must quote the text
        // exactly as given, blanks included.
        QCOMPARE(error.text(), QStringLiteral("'%1' is not a valid integer value.").arg(text));
    }
}

void TestConversions::lenient_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Empty text gives 0, not an empty optional.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("seven") << "7" << 7;
    QTest::newRow("ten") << "10" << 10;
    QTest::newRow("leading zero") << "07" << 7;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("minus") << "-7" << -7;
    QTest::newRow("blank before") << " 7" << 7;
    QTest::newRow("blank after") << "7 " << 7;
    QTest::newRow("minus then blank drops the sign") << "-7 " << 7;
    // Reading stops at the first character that cannot continue the number: "7a" gives 7 and "1+"
    // gives 1.
    QTest::newRow("letter after digits") << "7a" << 7;
    QTest::newRow("sign after digits") << "1+" << 1;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("plus alone") << "+" << 0;
    QTest::newRow("comparison sign") << "<" << 0;
    QTest::newRow("equals sign") << "=" << 0;
    QTest::newRow("letter") << "a" << 0;
    QTest::newRow("dollar hex") << "$A" << 10;
    // A bare "x" or "X" also starts hex, not only "0x".
    QTest::newRow("x hex") << "xA" << 10;
    QTest::newRow("X hex") << "Xa" << 10;
    QTest::newRow("0x hex") << "0x1f" << 31;
    QTest::newRow("dollar alone") << "$" << 0;
    QTest::newRow("0x alone") << "0x" << 0;
    // A sign before a hex prefix gives 0 here, whereas strictToInt reads "-$A" as -10.
    QTest::newRow("sign stops hex") << "-$A" << 0;
    QTest::newRow("hex then blank") << "$A " << 10;
    QTest::newRow("blanks only") << "   " << 0;
}

void TestConversions::lenient()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // These rows always expect a value, so each is wrapped in an optional to compare with the
    // result.
    QCOMPARE(toolkit::lenientToInt(text), std::optional<int>(value));
}

void TestConversions::lenientRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("value");
    const std::optional<int> none;
    QTest::newRow("largest") << "2147483647" << std::optional<int>(2147483647);
    QTest::newRow("smallest") << "-2147483648" << std::optional<int>(int(-2147483648LL));
    QTest::newRow("largest hex") << "$7FFFFFFF" << std::optional<int>(2147483647);
    QTest::newRow("one above the largest") << "2147483648" << none;
    QTest::newRow("one below the smallest") << "-2147483649" << none;
    // These numbers must not wrap modulo 2^32: 4294967296 would become 0, 4294967303 would become
    // 7 and 4294967306 would become 10, so each has to give no value.
    QTest::newRow("2 to the 32") << "4294967296" << none;
    QTest::newRow("2 to the 32 and 7") << "4294967303" << none;
    QTest::newRow("2 to the 32 and 10") << "4294967306" << none;
    // -4294967289 is -(2^32 - 7), which would wrap to 7 if truncated to 32 bits.
    QTest::newRow("negative beyond 32 bits") << "-4294967289" << none;
    QTest::newRow("plus beyond 32 bits") << "+4294967303" << none;
    QTest::newRow("eleven nines") << "99999999999" << none;
    // "$100000007" is 2^32 + 7, and "x80000000" is 2^31, one above the largest int.
    QTest::newRow("dollar hex beyond") << "$100000007" << none;
    QTest::newRow("x hex beyond") << "x80000000" << none;
    QTest::newRow("0x hex beyond") << "0x100000000" << none;
    // Sixty nines overflow even 64 bits, so the overflow check must not rely on a wider integer
    // alone.
    QTest::newRow("long run of digits") << QString(60, QLatin1Char('9')) << none;
    // Leading zeros do not count towards overflow; only the value read does.
    QTest::newRow("long run of zeros then seven") << QString(60, QLatin1Char('0')) + "7" << std::optional<int>(7);
    QTest::newRow("beyond then a blank") << "4294967303 " << none;
    // Unlike the bare "smallest" row, this one expects no value once a letter follows the number.
    QTest::newRow("minus, beyond, then a letter") << "-2147483648a" << none;
}

// A number outside the 32-bit signed range gives no value, written in any of the forms.
void TestConversions::lenientRange()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, value);
    // Comparing the optionals directly checks both whether a value is present and what it is.
    QCOMPARE(toolkit::lenientToInt(text), value);
}

// No widgets are needed, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
