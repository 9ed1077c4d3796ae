/*
 * Tests the Level III answer checks as Qt data-driven tables. Each *_data slot declares columns
 * and rows, and its paired slot fetches one row, calls the matching level3 function and compares
 * the verdict. Only the questions test catches toolkit::ConvertError, so its rows expect both a
 * verdict and the thrown text. Boxes is registered as a metatype so that one table column can
 * carry seven checkbox states.
 */
#include "levels/level3checks.h"

#include "toolkit/errors.h"

#include <QTest>

using Boxes = std::array<bool, 7>;
// Without this declaration, QTest::addColumn<Boxes> and QFETCH would not accept the std::array
// type.
Q_DECLARE_METATYPE(Boxes)

// The Level III checks as tables: page 1 reads numbers with "0" in front, in order, stopping at
// the first wrong one; the other pages compare exactly.
class TestLevel3Checks : public QObject
{
    Q_OBJECT

private slots:
    void questions_data();
    void questions();
    void oddNumbers_data();
    void oddNumbers();
    void polygons_data();
    void polygons();
    void solutions_data();
    void solutions();
    void cipher_data();
    void cipher();
};

namespace {

// The nine answers that make page 1 right; most rows change one cell of a copy, so each row tests
// a single field.
const QStringList rightNine {"7", "7", "9", "1", "2", "4", "10", "14", "13"};

// Returns a copy of rightNine with one field replaced; index must lie in 0..8.
QStringList nineWith(int index, const QString &text)
{
    QStringList nine = rightNine;
    nine[index] = text;
    return nine;
}

} // namespace

void TestLevel3Checks::questions_data()
{
    QTest::addColumn<QStringList>("nine");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("error"); // ConvertError's text; empty when the reading succeeds
    QTest::newRow("all right") << rightNine << true << "";
    QTest::newRow("all empty read as 0") << QStringList(9, QString()) << false << "";
    QTest::newRow("fewer than nine: the rest read as 0") << rightNine.mid(0, 8) << false << "";
    QTest::newRow("leading zeros") << nineWith(0, "007") << true << "";
    // The check puts "0" in front, so "xD" becomes "0xD", which is read as hex 13 and matches
    // rightNine[8]; likewise "XA" becomes "0XA", which is 10.
    QTest::newRow("hex with x") << nineWith(8, "xD") << true << "";
    QTest::newRow("hex with capital X") << nineWith(6, "XA") << true << "";
    // Here the prefix gives "00xA", which is no number, so the call throws instead of reading hex.
    QTest::newRow("hex with 0x is no number") << nineWith(6, "0xA") << false << "'00xA' is not a valid integer value.";
    QTest::newRow("dollar hex is no number") << nineWith(6, "$A") << false << "'0$A' is not a valid integer value.";
    // Only two fields are given: "6" is wrong against "7", and reading stops there, so "семь" is
    // never converted and nothing is thrown.
    QTest::newRow("first wrong stops before a word") << QStringList {"6", "семь"} << false << "";
    QTest::newRow("word reached") << nineWith(1, "семь") << false << "'0семь' is not a valid integer value.";
    QTest::newRow("5a") << nineWith(0, "5a") << false << "'05a' is not a valid integer value.";
    QTest::newRow("trailing space") << nineWith(2, "9 ") << false << "'09 ' is not a valid integer value.";
    QTest::newRow("leading space") << nineWith(2, " 9") << false << "'0 9' is not a valid integer value.";
    QTest::newRow("plus sign") << nineWith(4, "+2") << false << "'0+2' is not a valid integer value.";
    QTest::newRow("x alone") << nineWith(3, "x") << false << "'0x' is not a valid integer value.";
    // The value fits in 32 bits and converts, but it is not the expected "4", so the verdict is
    // false with no error; one more overflows and throws.
    QTest::newRow("largest 32-bit number") << nineWith(5, "2147483647") << false << "";
    QTest::newRow("beyond 32 bits") << nineWith(5, "2147483648") << false
                                    << "'02147483648' is not a valid integer value.";
    QTest::newRow("last wrong") << nineWith(8, "12") << false << "";
    // A negative answer turns into "0-2" after the prefix, so it throws instead of reading as a
    // wrong number.
    QTest::newRow("differences the wrong way round") << nineWith(4, "-2") << false
                                                     << "'0-2' is not a valid integer value.";
}

void TestLevel3Checks::questions()
{
    QFETCH(QStringList, nine);
    QFETCH(bool, right);
    QFETCH(QString, error);
    // When the call throws, verdict keeps false and thrown gets the text; when it succeeds, thrown
    // stays empty, matching the rows' empty error.
    QString thrown;
    bool verdict = false;
    try {
        verdict = level3::questionsAnswer(nine);
    } catch (const toolkit::ConvertError &e) {
        thrown = e.text();
    }
    QCOMPARE(thrown, error);
    QCOMPARE(verdict, right);
}

void TestLevel3Checks::oddNumbers_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("right");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("three") << 3 << false;
    // Exactly four counts as right; zero and three do not.
    QTest::newRow("four") << 4 << true;
}

void TestLevel3Checks::oddNumbers()
{
    QFETCH(int, found);
    QFETCH(bool, right);
    QCOMPARE(level3::oddNumbersAnswer(found), right);
}

void TestLevel3Checks::polygons_data()
{
    QTest::addColumn<Boxes>("checked");
    QTest::addColumn<bool>("right");
    // Going by the row names, the right set is boxes 0, 2 and 6; any extra box such as 5, or a
    // missing one, makes the answer wrong.
    QTest::newRow("arch, open line, circle") << Boxes {true, false, true, false, false, false, true} << true;
    QTest::newRow("nothing") << Boxes {} << false;
    QTest::newRow("all") << Boxes {true, true, true, true, true, true, true} << false;
    QTest::newRow("circle missing") << Boxes {true, false, true, false, false, false, false} << false;
    QTest::newRow("rhombus too") << Boxes {true, false, true, false, false, true, true} << false;
    QTest::newRow("the polygons") << Boxes {false, true, false, true, true, true, false} << false;
}

void TestLevel3Checks::polygons()
{
    QFETCH(Boxes, checked);
    QFETCH(bool, right);
    QCOMPARE(level3::polygonsAnswer(checked), right);
}

void TestLevel3Checks::solutions_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("step1");
    QTest::addColumn<QString>("step2");
    QTest::addColumn<bool>("right");
    // Rows show the check accepts an addition with its terms swapped but rejects a swapped
    // subtraction, spaces, a capital, Latin look-alike letters, a missing unit, a trailing blank
    // and an en dash.
    const QString p1("4+10=14(п)"), s1("12-4=8(кг)"), s2("12+8=20(кг)");
    QTest::newRow("as written") << p1 << s1 << s2 << true;
    QTest::newRow("terms turned round") << "10+4=14(п)" << s1 << "8+12=20(кг)" << true;
    QTest::newRow("step 1 turned round") << p1 << "4-12=8(кг)" << s2 << false;
    QTest::newRow("spaces") << "4 + 10 = 14(п)" << s1 << s2 << false;
    QTest::newRow("capital П") << "4+10=14(П)" << s1 << s2 << false;
    QTest::newRow("Latin n") << "4+10=14(n)" << s1 << s2 << false;
    QTest::newRow("Latin k and r") << p1 << "12-4=8(kr)" << s2 << false;
    QTest::newRow("unit left out") << p1 << s1 << "12+8=20" << false;
    QTest::newRow("trailing space") << p1 << s1 << "12+8=20(кг) " << false;
    QTest::newRow("steps swapped") << p1 << s2 << s1 << false;
    QTest::newRow("step 1 empty") << p1 << "" << s2 << false;
    QTest::newRow("en dash for minus") << p1 << "12–4=8(кг)" << s2 << false;
}

void TestLevel3Checks::solutions()
{
    QFETCH(QString, first);
    QFETCH(QString, step1);
    QFETCH(QString, step2);
    QFETCH(bool, right);
    QCOMPARE(level3::solutionsAnswer(first, step1, step2), right);
}

void TestLevel3Checks::cipher_data()
{
    QTest::addColumn<QStringList>("twelve");
    QTest::addColumn<bool>("right");
    // Each cell holds a blank followed by one letter; only this exact sequence of twelve cells is
    // right.
    const QStringList phrase {" у", " ч", " и", " с", " ь", " о", " т", " л", " и", " ч", " н", " о"};
    QStringList eleven = phrase;
    eleven[11] = " ?";
    QStringList lastM = phrase;
    lastM[11] = " м";
    QStringList swapped = phrase;
    std::swap(swapped[0], swapped[1]);
    QTest::newRow("учись отлично") << phrase << true;
    QTest::newRow("last cell asking") << eleven << false;
    QTest::newRow("м last") << lastM << false;
    QTest::newRow("two letters swapped") << swapped << false;
    QTest::newRow("letters without blanks") << QStringList {"учисьотлично"} << false;
    QTest::newRow("capital first letter") << (QStringList {" У"} + phrase.mid(1)) << false;
    // The first cell still asks " ?" and the other eleven are empty.
    QTest::newRow("nothing placed") << (QStringList {" ?"} + QStringList(11, QString())) << false;
}

void TestLevel3Checks::cipher()
{
    QFETCH(QStringList, twelve);
    QFETCH(bool, right);
    QCOMPARE(level3::cipherAnswer(twelve), right);
}

// QTEST_MAIN builds a main that runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestLevel3Checks)
#include "tst_level3checks.moc"
