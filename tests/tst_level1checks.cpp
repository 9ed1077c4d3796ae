#include "levels/level1checks.h"

#include <QTest>

// The Level I checks as tables: texts compare exactly, and only the houses' number windows are
// read as numbers.
class TestLevel1Checks : public QObject
{
    Q_OBJECT

private slots:
    void squares_data();
    void squares();
    void wordProblems_data();
    void wordProblems();
    void dictation_data();
    void dictation();
    void houses_data();
    void houses();
    void housesBeyondRange_data();
    void housesBeyondRange();
};

void TestLevel1Checks::squares_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("right");
    QTest::newRow("nine") << "9" << true;
    // Only the exact text "9" is expected right. A leading zero, a blank on either side, an empty
    // box, the other count "4" or the word all fail, so the answer is compared as text.
    QTest::newRow("leading zero") << "09" << false;
    QTest::newRow("blank before") << " 9" << false;
    QTest::newRow("trailing blank") << "9 " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("four big squares only") << "4" << false;
    QTest::newRow("in words") << "девять" << false;
}

void TestLevel1Checks::squares()
{
    QFETCH(QString, count);
    QFETCH(bool, right);
    QCOMPARE(level1::squaresAnswer(count), right);
}

void TestLevel1Checks::wordProblems_data()
{
    QTest::addColumn<QString>("cups");
    QTest::addColumn<QString>("age");
    QTest::addColumn<bool>("right");
    // Only the pair ("3", "10") in this order is right. Each other row changes one box, or swaps
    // the two, and must fail.
    QTest::newRow("three and ten") << "3" << "10" << true;
    QTest::newRow("age with trailing blank") << "3" << "10 " << false;
    QTest::newRow("age with leading zero") << "3" << "010" << false;
    QTest::newRow("age in hex") << "3" << "$A" << false;
    QTest::newRow("sister's age now") << "3" << "7" << false;
    QTest::newRow("age empty") << "3" << "" << false;
    QTest::newRow("cups wrong, age right") << "6" << "10" << false;
    QTest::newRow("cups with blank") << "3 " << "10" << false;
    QTest::newRow("cups empty") << "" << "10" << false;
    QTest::newRow("swapped") << "10" << "3" << false;
}

void TestLevel1Checks::wordProblems()
{
    QFETCH(QString, cups);
    QFETCH(QString, age);
    QFETCH(bool, right);
    QCOMPARE(level1::wordProblemsAnswer(cups, age), right);
}

void TestLevel1Checks::dictation_data()
{
    QTest::addColumn<QStringList>("twelve");
    QTest::addColumn<bool>("right");
    // The first six boxes hold the cards 3 1 5 2 4 6 and the last six the row 1 to 6. A single box
    // off, emptied or padded with a blank makes the whole answer wrong.
    QTest::newRow("cards then ascending") << QStringList {"3", "1", "5", "2", "4", "6", "1", "2", "3", "4", "5", "6"}
                                          << true;
    QTest::newRow("ascending row out of order")
        << QStringList {"3", "1", "5", "2", "4", "6", "1", "2", "3", "4", "6", "5"} << false;
    QTest::newRow("ascending row copies the cards")
        << QStringList {"3", "1", "5", "2", "4", "6", "3", "1", "5", "2", "4", "6"} << false;
    QTest::newRow("cards in ascending order")
        << QStringList {"1", "2", "3", "4", "5", "6", "1", "2", "3", "4", "5", "6"} << false;
    QTest::newRow("last card wrong, rest right")
        << QStringList {"3", "1", "5", "2", "4", "5", "1", "2", "3", "4", "5", "6"} << false;
    QTest::newRow("one card box empty") << QStringList {"3", "1", "", "2", "4", "6", "1", "2", "3", "4", "5", "6"}
                                        << false;
    QTest::newRow("last row box empty") << QStringList {"3", "1", "5", "2", "4", "6", "1", "2", "3", "4", "5", ""}
                                        << false;
    // The QStringList(count, value) constructor yields twelve empty strings, so the check still
    // gets its full twelve entries.
    QTest::newRow("all empty") << QStringList(12, QString()) << false;
    QTest::newRow("digit with blank") << QStringList {"3", "1", "5", "2", "4", "6", "1", "2", "3 ", "4", "5", "6"}
                                      << false;
}

void TestLevel1Checks::dictation()
{
    QFETCH(QStringList, twelve);
    QFETCH(bool, right);
    QCOMPARE(level1::dictationAnswer(twelve), right);
}

void TestLevel1Checks::houses_data()
{
    // Each row changes the right filling in one window (position 1 is Edit16) or two.
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");
    // Positions are 1-based window numbers. texts[i] goes into window positions[i], so both lists
    // must have the same length.
    const auto row = [](const char *name, QList<int> positions, QStringList texts, bool right) {
        QTest::newRow(name) << positions << texts << right;
    };
    row("right filling", {}, {}, true);
    row("greater instead of less", {1}, {">"}, false);
    row("less with blank", {1}, {"< "}, false);
    row("equals doubled", {2}, {"=="}, false);
    // Window 3 takes any number above one. 2, 9 and 10 pass, while 1, 0 and a sign fail.
    row("above one: 2", {3}, {"2"}, true);
    row("above one: 9", {3}, {"9"}, true);
    row("above one: 10", {3}, {"10"}, true);
    row("above one: 1", {3}, {"1"}, false);
    row("above one: 0", {3}, {"0"}, false);
    row("above one: a sign", {3}, {"<"}, false);
    row("above five: 6", {4}, {"6"}, true);
    row("above five: 10", {4}, {"10"}, true);
    row("above five: 5", {4}, {"5"}, false);
    row("equal pair 3", {5, 6}, {"3", "3"}, true);
    row("equal pair 10", {5, 6}, {"10", "10"}, true);
    // Windows 5 and 6 need only be equal. Two empty boxes count as equal, but "3" against an empty
    // box does not.
    row("equal pair both empty", {5, 6}, {"", ""}, true);
    row("3 with empty partner", {5, 6}, {"3", ""}, false);
    row("unequal pair", {5, 6}, {"3", "4"}, false);
    row("minus with blank", {7}, {"- "}, false);
    row("minus doubled", {7}, {"--"}, false);
    row("blank before plus", {8}, {" +"}, false);
    row("plus and minus swapped", {7, 8}, {"+", "-"}, false);
    // Window 9 is right empty or holding a sign, and wrong holding 1.
    row("zero cell empty", {9}, {""}, true);
    row("zero cell holds a sign", {9}, {"+"}, true);
    row("zero cell holds 1", {9}, {"1"}, false);
    // Window 10 is read as a number. A leading zero, a plus sign or blanks still give 7, while
    // "-7" and an empty box do not.
    row("seven with leading zero", {10}, {"07"}, true);
    row("seven with plus", {10}, {"+7"}, true);
    row("seven after blank", {10}, {" 7"}, true);
    row("seven then blank", {10}, {"7 "}, true);
    row("minus seven", {10}, {"-7"}, false);
    row("seven empty", {10}, {""}, false);
    // Window 11 accepts hex in both "$" and "0x" forms. "10a" is also expected right, and "0" is
    // not.
    row("ten in hex", {11}, {"$A"}, true);
    row("ten in hex 0x", {11}, {"0xa"}, true);
    row("one then zero leaves zero", {11}, {"0"}, false);
    row("ten with trailing letter", {11}, {"10a"}, true);
}

void TestLevel1Checks::houses()
{
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);
    // This list is the right filling. For example, the row {5, 6} with {"3", "4"} writes into
    // indexes 4 and 5, giving 3 against 4, and is expected to fail.
    QStringList eleven {"<", "=", "3", "7", "4", "4", "-", "+", "0", "7", "10"};
    for (qsizetype i = 0; i < positions.size(); ++i)
        eleven[positions[i] - 1] = texts[i];
    QCOMPARE(level1::housesAnswer(eleven), right);
}

void TestLevel1Checks::housesBeyondRange_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");
    const auto row = [](const char *name, QList<int> positions, QStringList texts) {
        QTest::newRow(name) << positions << texts << false;
    };
    // 4294967296 is 2 to the 32. Each window that otherwise accepts numbers must reject it.
    row("zero cell: 2 to the 32", {9}, {"4294967296"});
    row("seven cell: 2 to the 32 and 7", {10}, {"4294967303"});
    row("ten cell: 2 to the 32 and 10", {11}, {"4294967306"});
    row("seven cell: signed, beyond", {10}, {"-4294967289"});
    row("seven cell: plus, beyond", {10}, {"+4294967303"});
    row("seven cell: hex beyond", {10}, {"$100000007"});
    row("ten cell: 0x hex beyond", {11}, {"0x10000000A"});
    row("above one: eleven nines", {3}, {"99999999999"});
    row("above five: long run of digits", {4}, {QString(40, QLatin1Char('9'))});
    // 2147483648 is one past the largest 32-bit signed value, 2147483647. The trailing blank
    // checks that padding does not hide the overflow.
    row("above five: beyond then a blank", {4}, {"2147483648 "});
    row("equal pair both beyond", {5, 6}, {"4294967296", "4294967296"});
    // 4294967299 minus 4294967296 is 3. A reading cut down to 32 bits would see the pair as equal,
    // yet the row expects false.
    row("equal pair beyond and its wrapped value", {5, 6}, {"4294967299", "3"});
}

// A number outside the 32-bit signed range meets none of the houses' tests: the filling is wrong.
void TestLevel1Checks::housesBeyondRange()
{
    // The QFETCH calls in `houses()` read the current row of this slot's table. The column names
    // and types here must therefore match `houses_data`.
    houses();
}

// The class is declared inside this .cpp file, so its moc output must be included for Q_OBJECT and
// the slots to work.
QTEST_MAIN(TestLevel1Checks)
#include "tst_level1checks.moc"
