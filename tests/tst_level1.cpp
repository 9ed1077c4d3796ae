#include "childtest.h"
#include "layoutdata.h"
#include "levelplay.h"

#include "flow/Ozenka.h"
#include "flow/fio.h"
#include "flow/first.h"
#include "levels/TestProgram.h"
#include "toolkit/gifanimator.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/picture.h"

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace childtest;

namespace {

// All three lists are indexed by page index 0–4; for example, skipNames[3] is page 4's skip button
// and exitNames[3] is its "Выход".
const QStringList skipNames {"Button27", "Propusk", "Button29", "Button30", "Button26"};
const QStringList exitNames {"Button4", "Button6", "Button22", "Button24", "Button2"};
// Page 2 has no "Готово": a click on a choice picture is the answer.
const QStringList doneNames {"Button3", "", "Button21", "Button23", "Button1"};

PageControl *pages()
{
    return control<PageControl>(Form_1, "PageControl1");
}

int shownPage()
{
    return pages()->activePageIndex();
}

QLineEdit *edit(const QString &name)
{
    return control<QLineEdit>(Form_1, name);
}

void startLevel1()
{
    Form_7->show();
    click(control(Form_7, "Button1"));
    click(control(Form_8, "Button1"));
}

void goToPage(int page)
{
    // Each skip moves one page forward, and page 5's skip wraps to page 1. Going from index 3 to
    // index 1 takes three clicks (3→4→0→1). The cap of five clicks ends the loop even if the page
    // is never reached, and the test's own page check then fails.
    for (int i = 0; i < 5 && shownPage() != page; ++i)
        click(control(Form_1, skipNames[shownPage()]));
}

void pressDone(int page)
{
    // Page 2 has no done button (its doneNames entry is empty), so pressDone clicks Image12, the
    // choice that threeTries treats as the right answer.
    click(control(Form_1, page == 1 ? QStringLiteral("Image12") : doneNames[page]));
}

// "Edit25= 7": the edit's name, then what the child types into it.
QString entryName(const QString &entry)
{
    // Everything before the first '=' is the edit's name; for "Edit13=" the name is "Edit13".
    return entry.section(QLatin1Char('='), 0, 0);
}

QString entryText(const QString &entry)
{
    // Everything after the first '=' is kept as typed, blanks included: "Edit25= 7" gives " 7",
    // and "Edit13=" gives an empty text.
    return entry.mid(entry.indexOf(QLatin1Char('=')) + 1);
}

QStringList rightEntries(int page)
{
    return level1RightEntries(page);
}

// The right entries of a page with some replaced by the row's own.
QStringList entriesWith(int page, const QStringList &changes)
{
    // Each change replaces every entry that names the same edit. For example, entriesWith(2,
    // {"Edit26="}) gives page 3's right entries with Edit26 left empty. A change naming an edit
    // that is not in the list is dropped.
    QStringList entries = rightEntries(page);
    for (const QString &change : changes) {
        for (QString &entry : entries) {
            if (entryName(entry) == entryName(change))
                entry = change;
        }
    }
    return entries;
}

void typeEntries(const QStringList &entries)
{
    for (const QString &entry : entries)
        type(edit(entryName(entry)), entryText(entry));
}

// Fills the two houses the way a child does with the mouse: click a window, click a caption.
void fillHousesByButtons()
{
    // Each pair clicks a house window and then a caption button. Edit20 and Edit21 both take
    // Button9. rightAnswer expects the result to equal page 3's right entries exactly.
    const QList<QPair<QString, QString>> clicks {
        {"Edit16", "Button17"}, {"Edit17", "Button20"}, {"Edit18", "Button8"},  {"Edit19", "Button12"},
        {"Edit20", "Button9"},  {"Edit21", "Button9"},  {"Edit22", "Button19"}, {"Edit23", "Button18"},
        {"Edit24", "Button25"}, {"Edit25", "Button12"}, {"Edit26", "Button15"},
    };
    for (const auto &[cell, caption] : clicks) {
        click(edit(cell));
        click(control(Form_1, caption));
    }
}

QStringList texts(const QStringList &entries)
{
    // Rebuilds each entry from what its edit holds now, so comparing the result with the typed
    // entries catches any text that was changed, cut or cleared.
    QStringList result;
    for (const QString &entry : entries)
        result << entryName(entry) + QLatin1Char('=') + edit(entryName(entry))->text();
    return result;
}

} // namespace

class TestLevel1 : public QObject
{
    Q_OBJECT

private slots:
    void opensOnPageOneWithTigerPlaying();
    void labels_data();
    void labels();
    void pageThreeFonts_data();
    void pageThreeFonts();
    void typingLimits_data();
    void typingLimits();
    void choicePictures();
    void tabOrder_data();
    void tabOrder();
    void houseWindowsUnderEdits();
    void rightAnswer_data();
    void rightAnswer();
    void trickyAnswers_data();
    void trickyAnswers();
    void numbersBeyondRange_data();
    void numbersBeyondRange();
    void threeTries_data();
    void threeTries();
    void skipKeepsTypedAnswers();
    void selectionSurvivesTriesAndSkips();
    void onlyAClickSelects();
    void tenButtonWritesWholeTen();
    void exitButtons_data();
    void exitButtons();
    void levelEndsAfterFifthTask();
    void snapshots();
};

// The window opens on page 1; the tiger plays from creation on, the donkey never does.
void TestLevel1::opensOnPageOneWithTigerPlaying()
{
    Run run;
    auto *tiger = control<GifAnimator>(Form_1, "RxGIFAnimator1");
    auto *donkey = control<GifAnimator>(Form_1, "RxGIFAnimator2");
    // The tiger is already animating before the level is started.
    QVERIFY(tiger->animate());
    startLevel1();
    QCOMPARE(Form_1->windowTitle(), QStringLiteral("Тестирующая программа для начальных классов (ступень I)"));
    QCOMPARE(shownPage(), 0);
    // Focus starts on Button3, page 1's done button.
    QCOMPARE(Form_1->focusWidget(), control(Form_1, "Button3"));
    goToPage(1);
    QVERIFY(tiger->isPlaying());
    QCOMPARE(tiger->frameCount(), 4);
    QCOMPARE(tiger->frameDelay(0), 100);
    goToPage(3);
    QVERIFY(!donkey->animate());
    QVERIFY(!donkey->isPlaying());
    QCOMPARE(donkey->frameIndex(), 0);
}

void TestLevel1::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("fixedSize");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    // Only layout rows that have a place become label rows here.
    for (const LayoutRow &row : layoutRows(QStringLiteral("TestProgram"))) {
        if (!row.has("place"))
            continue;
        // An invalid QSize marks a label that sizes to its text; for such a label labels() checks
        // the size hint only.
        const QSize fixedSize = row.text("sized") == QLatin1String("fixed") ? row.size("size") : QSize();
        QTest::newRow(qPrintable(row.text("control")))
            << row.text("control") << row.text("text") << row.point("place") << fixedSize << row.family("family")
            << row.number("pixels") << row.yes("bold") << row.yes("italic") << row.colour("colour");
    }
}

// Every label reads to the byte, in Garamond bold italic of its size and colour, at its place;
// a fixed-size label keeps its size, the others fit their text, and no text is cut off.
void TestLevel1::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, place);
    QFETCH(QSize, fixedSize);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    Run run;
    startLevel1();
    auto *label = control<QLabel>(Form_1, name);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place);
    if (fixedSize.isValid())
        QCOMPARE(label->size(), fixedSize);
    // Width and height of at least the size hint are how the test checks that no text is cut off.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->height() >= label->sizeHint().height());
    const QFontInfo font(label->font());
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QVERIFY(label->autoFillBackground());
}

void TestLevel1::pageThreeFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    for (const LayoutRow &row : layoutRows(QStringLiteral("TestProgram"))) {
        // Only rows with a "fontcase" become font rows, named by that field.
        if (row.has("fontcase"))
            QTest::newRow(qPrintable(row.text("fontcase")))
                << row.text("control") << row.family("family") << row.number("pixels") << row.yes("bold")
                << row.yes("italic") << row.colour("colour");
    }
}

// Page 3 has a blue bold italic page font; the controls with fonts of their own override it.
void TestLevel1::pageThreeFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    Run run;
    // The level is not started: fonts are read from the widgets as they were built.
    QWidget *widget = control(Form_1, name);
    const QFontInfo font(widget->font());
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    // Edits colour their text through the Text role and buttons through ButtonText, so the palette
    // role is chosen by the widget's type.
    const auto role = qobject_cast<QLineEdit *>(widget) ? QPalette::Text : QPalette::ButtonText;
    QCOMPARE(widget->palette().color(role), colour);
}

void TestLevel1::typingLimits_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    // Page numbers here are indices, 0–4, while the row names count pages from 1.
    QTest::newRow("page 1 answer, no limit") << 0 << "Edit13" << "123";
    QTest::newRow("Edit16, one") << 2 << "Edit16" << "1";
    QTest::newRow("Edit21, one") << 2 << "Edit21" << "1";
    QTest::newRow("Edit22, no limit") << 2 << "Edit22" << "123";
    QTest::newRow("Edit26, no limit") << 2 << "Edit26" << "123";
    QTest::newRow("page 4 answer, no limit") << 3 << "Edit15" << "123";
    QTest::newRow("under a card, one") << 4 << "Edit1" << "1";
    QTest::newRow("ascending row, one") << 4 << "Edit12" << "1";
}

// Typing into a box with length limit 1 keeps only the first character.
void TestLevel1::typingLimits()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, kept);
    Run run;
    startLevel1();
    goToPage(page);
    // "123" is typed, so a box limited to one character keeps "1" and an unlimited box keeps all
    // three.
    type(edit(name), "123");
    QCOMPARE(edit(name)->text(), kept);
}

// The five choices show a hand; a click on the pattern row, the question mark or the tiger is
// no answer.
void TestLevel1::choicePictures()
{
    Run run;
    startLevel1();
    goToPage(1);
    for (const char *choice : {"Image10", "Image11", "Image12", "Image13", "Image14"})
        QCOMPARE(control(Form_1, choice)->cursor().shape(), Qt::PointingHandCursor);
    Dialogs dialogs;
    // These pictures keep the arrow cursor, and clicking each of them must bring up no dialog and
    // leave page 2 shown.
    for (const char *still : {"Image8", "Image9", "RxGIFAnimator1"}) {
        QCOMPARE(control(Form_1, still)->cursor().shape(), Qt::ArrowCursor);
        click(control(Form_1, still));
    }
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), QStringList());
    QCOMPARE(shownPage(), 1);
}

void TestLevel1::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
    // Each list is the full cycle, starting from its first control. Page 3's cycle has 30
    // controls: Button21, Button5, Button7–Button20, Button22, Edit16–Edit26, Button25 and
    // Button29.
    QTest::newRow("page 1") << 0 << QStringList {"Button3", "Edit13", "Button4", "Button27"};
    QTest::newRow("page 2") << 1 << QStringList {"Button6", "Propusk"};
    QStringList page3 {"Button21", "Button5"};
    for (int i = 7; i <= 20; ++i)
        page3 << QStringLiteral("Button%1").arg(i);
    page3 << "Button22";
    for (int i = 16; i <= 26; ++i)
        page3 << QStringLiteral("Edit%1").arg(i);
    page3 << "Button25" << "Button29";
    QTest::newRow("page 3") << 2 << page3;
    QTest::newRow("page 4") << 3 << QStringList {"Button23", "Edit14", "Edit15", "Button24", "Button30"};
    QStringList page5 {"Button1"};
    for (int i = 1; i <= 12; ++i)
        page5 << QStringLiteral("Edit%1").arg(i);
    page5 << "Button2" << "Button26";
    QTest::newRow("page 5") << 4 << page5;
}

// The Tab key visits each page's controls in the layout's order and never leaves the page.
void TestLevel1::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, cycle);
    Run run;
    startLevel1();
    goToPage(page);
    QCOMPARE(tabCycle(control(Form_1, cycle.first())), cycle);
}

// The houses' white windows are exactly the ones the eleven edits lie in, each edit inside its
// window; no edit covers a filled window.
void TestLevel1::houseWindowsUnderEdits()
{
    Run run;
    QList<QRect> editRects;
    for (int i = 16; i <= 26; ++i)
        editRects << edit(QStringLiteral("Edit%1").arg(i))->geometry();
    int whiteWindows = 0;
    // Image15 is checked as 3 columns of 5 windows and Image16 as 5 columns, 40 windows in all, of
    // which exactly 11 must be white.
    for (const auto &[name, columns] : {std::pair {"Image15", 3}, std::pair {"Image16", 5}}) {
        auto *house = control<Picture>(Form_1, name);
        const QImage picture = house->image();
        QCOMPARE(picture.size(), house->size());
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < 5; ++row) {
                // A window at column 1, row 2 of a house placed at (100, 200) is the rectangle
                // (136, 318) of size 34×37.
                const QRect window(house->x() + 2 + 34 * column, house->y() + 44 + 37 * row, 34, 37);
                // The sample point lies 5 pixels in from the window's top-left corner, in the
                // picture's own coordinates.
                const QPoint inside = window.topLeft() - house->pos() + QPoint(5, 5);
                const bool white = picture.pixelColor(inside) == QColor(Qt::white);
                qsizetype covering = 0;
                for (const QRect &rect : std::as_const(editRects)) {
                    if (rect.intersects(window)) {
                        ++covering;
                        QVERIFY(window.contains(rect));
                    }
                }
                // A white window must hold exactly one edit, and a filled one none.
                QCOMPARE(covering, white ? 1 : 0);
                whiteWindows += white;
            }
        }
    }
    QCOMPARE(whiteWindows, 11);
}

void TestLevel1::rightAnswer_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byButtons");
    QTest::newRow("page 1: 9") << 0 << false;
    QTest::newRow("page 2: circle with five dots") << 1 << false;
    QTest::newRow("page 3 typed") << 2 << false;
    QTest::newRow("page 3 by caption buttons") << 2 << true;
    QTest::newRow("page 4: 3 and 10") << 3 << false;
    QTest::newRow("page 5: 3 1 5 2 4 6, 1 to 6") << 4 << false;
}

// A right answer brings "Правильно", counts one right task and shows the next page.
void TestLevel1::rightAnswer()
{
    QFETCH(int, page);
    QFETCH(bool, byButtons);
    Run run;
    startLevel1();
    goToPage(page);
    if (byButtons)
        fillHousesByButtons();
    else
        typeEntries(rightEntries(page));
    // Checking the texts before pressing confirms that typing or clicking produced exactly the
    // right entries.
    QCOMPARE(texts(rightEntries(page)), rightEntries(page));
    Dialogs dialogs;
    dialogs.right();
    pressDone(page);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_1->engine().RightCount, 1);
    QCOMPARE(Form_1->engine().WrongCount, 0);
    QVERIFY(Form_1->engine().TaskDone[page]);
    // After a right answer the next page is shown; a right answer on page 5 wraps round to page 1.
    QCOMPARE(shownPage(), (page + 1) % 5);
}

void TestLevel1::trickyAnswers_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("right");
    // These rows pin that pages 1 and 4 reject leading zeros and blanks, while page 3 accepts
    // blanks, a plus sign and "$A" for ten but rejects a minus sign, doubled signs and the wrong
    // comparison symbol.
    QTest::newRow("page 1 leading zero") << 0 << QStringList {"Edit13=09"} << false;
    QTest::newRow("page 1 blank before") << 0 << QStringList {"Edit13= 9"} << false;
    QTest::newRow("page 1 trailing blank") << 0 << QStringList {"Edit13=9 "} << false;
    QTest::newRow("page 1 empty") << 0 << QStringList {"Edit13="} << false;
    QTest::newRow("page 3 typed hex ten") << 2 << QStringList {"Edit26=$A"} << true;
    QTest::newRow("page 3 seven after blank") << 2 << QStringList {"Edit25= 7"} << true;
    QTest::newRow("page 3 seven then blank") << 2 << QStringList {"Edit25=7 "} << true;
    QTest::newRow("page 3 seven with plus") << 2 << QStringList {"Edit25=+7"} << true;
    QTest::newRow("page 3 minus seven") << 2 << QStringList {"Edit25=-7"} << false;
    QTest::newRow("page 3 equal pair both empty") << 2 << QStringList {"Edit20=", "Edit21="} << true;
    QTest::newRow("page 3 three with empty partner") << 2 << QStringList {"Edit20=3", "Edit21="} << false;
    QTest::newRow("page 3 zero cell empty") << 2 << QStringList {"Edit24="} << true;
    QTest::newRow("page 3 five is not above five") << 2 << QStringList {"Edit19=5"} << false;
    QTest::newRow("page 3 one is not above one") << 2 << QStringList {"Edit18=1"} << false;
    QTest::newRow("page 3 minus with blank") << 2 << QStringList {"Edit22=- "} << false;
    QTest::newRow("page 3 plus doubled") << 2 << QStringList {"Edit23=++"} << false;
    QTest::newRow("page 3 greater for less") << 2 << QStringList {"Edit16=>"} << false;
    QTest::newRow("page 4 age with trailing blank") << 3 << QStringList {"Edit15=10 "} << false;
    QTest::newRow("page 4 age with leading zero") << 3 << QStringList {"Edit15=010"} << false;
    QTest::newRow("page 4 cups wrong") << 3 << QStringList {"Edit14=6"} << false;
    QTest::newRow("page 5 ascending row out of order") << 4 << QStringList {"Edit7=2", "Edit8=1"} << false;
    QTest::newRow("page 5 one card box empty") << 4 << QStringList {"Edit3="} << false;
    QTest::newRow("page 5 one row box empty") << 4 << QStringList {"Edit12="} << false;
}

// What the child typed is judged exactly as it stands; a wrong try leaves the page and every
// typed text as they were.
void TestLevel1::trickyAnswers()
{
    QFETCH(int, page);
    QFETCH(QStringList, changes);
    QFETCH(bool, right);
    Run run;
    startLevel1();
    goToPage(page);
    const QStringList entries = entriesWith(page, changes);
    typeEntries(entries);
    Dialogs dialogs;
    if (right)
        dialogs.right();
    else
        dialogs.wrong();
    pressDone(page);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_1->engine().RightCount, right ? 1 : 0);
    // A wrong try counts one attempt; a right answer leaves the counter at 0.
    QCOMPARE(Form_1->engine().Attempts, right ? 0 : 1);
    QCOMPARE(shownPage(), right ? (page + 1) % 5 : page);
    QCOMPARE(texts(entries), entries);
}

void TestLevel1::numbersBeyondRange_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("right");
    // Every row is on page index 2 and every row must be judged wrong.
    const auto row = [](const char *name, const QStringList &changes) {
        QTest::newRow(name) << 2 << changes << false;
    };
    // 4294967296 is 2^32, and each number in these rows is a right cell value plus 2^32. An answer
    // cut down to 32 bits would therefore read as 0, 7 or 10 and pass.
    row("2 to the 32 in the zero cell", {"Edit24=4294967296"});
    row("2 to the 32 and 7 in the seven cell", {"Edit25=4294967303"});
    row("2 to the 32 and 10 in the ten cell", {"Edit26=4294967306"});
    row("all three beyond", {"Edit24=4294967296", "Edit25=4294967303", "Edit26=4294967306"});
    // -4294967289 is -(2^32) + 7, $100000007 is 2^32 + 7, and 0x10000000a is 2^32 + 10.
    row("signed beyond", {"Edit25=-4294967289"});
    row("hex beyond", {"Edit25=$100000007"});
    row("0x hex beyond", {"Edit26=0x10000000a"});
    row("long run of digits", {"Edit24=" + QString(30, QLatin1Char('0')) + "4294967296"});
    row("beyond then a blank", {"Edit25=4294967303 "});
}

// A number beyond the 32-bit range typed into a house window meets none of the page's tests.
void TestLevel1::numbersBeyondRange()
{
    // The data columns match trickyAnswers, so its body runs unchanged; QFETCH reads this test's
    // rows.
    trickyAnswers();
}

void TestLevel1::threeTries_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("right");
    // Image12 is the right choice; every other picture is a wrong try.
    QTest::newRow("right at first") << QStringList {"Image12"} << true;
    QTest::newRow("right after two wrong") << QStringList {"Image13", "Image10", "Image12"} << true;
    QTest::newRow("three wrong") << QStringList {"Image10", "Image11", "Image14"} << false;
    QTest::newRow("same wrong three times") << QStringList {"Image14", "Image14", "Image14"} << false;
}

// Each click on a choice is a try at once; the third wrong one finishes the task as wrong.
void TestLevel1::threeTries()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, right);
    Run run;
    startLevel1();
    goToPage(1);
    Dialogs dialogs;
    for (qsizetype i = 0; i < clicks.size(); ++i) {
        const bool last = i == clicks.size() - 1;
        if (last && right)
            dialogs.right();
        else
            dialogs.wrong();
        click(control(Form_1, clicks[i]));
        // Page 2 stays until the last click: a right answer or the third wrong one both move on to
        // page 3.
        QCOMPARE(shownPage(), last ? 2 : 1);
    }
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_1->engine().RightCount, right ? 1 : 0);
    QCOMPARE(Form_1->engine().WrongCount, right ? 0 : 1);
    // The task counts as done whether it ended right or wrong.
    QVERIFY(Form_1->engine().TaskDone[1]);
}

// Skipping clears nothing: when a page comes back its boxes hold what was typed, and the check
// reads them as they stand.
void TestLevel1::skipKeepsTypedAnswers()
{
    Run run;
    startLevel1();
    const QStringList page1 {"Edit13=9"};
    // Page 3 is typed right except Edit26, and page 5 gets only its first seven entries, so
    // neither page can pass as typed.
    const QStringList page3 = entriesWith(2, {"Edit26="});
    const QStringList page4 {"Edit14=3", "Edit15=1"};
    const QStringList page5 = rightEntries(4).mid(0, 7);
    typeEntries(page1);
    goToPage(2);
    typeEntries(page3);
    goToPage(3);
    typeEntries(page4);
    goToPage(4);
    typeEntries(page5);
    goToPage(0);
    for (const QStringList &entries : {page1, page3, page4, page5})
        QCOMPARE(texts(entries), entries);

    Dialogs dialogs;
    dialogs.right();
    pressDone(0);
    goToPage(2);
    type(edit("Edit26"), "10");
    dialogs.right();
    pressDone(2);
    QCOMPARE(shownPage(), 3);
    // Edit15 still holds "1", so typing "0" after it makes "10".
    type(edit("Edit15"), "0");
    dialogs.right();
    pressDone(3);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // Three right answers: pages 1, 3 and 4.
    QCOMPARE(Form_1->engine().RightCount, 3);
}

// The selected house window is kept through wrong tries and skips; a caption button writes into
// the window clicked last.
void TestLevel1::selectionSurvivesTriesAndSkips()
{
    Run run;
    startLevel1();
    goToPage(2);
    click(edit("Edit20"));
    Dialogs dialogs;
    dialogs.wrong();
    pressDone(2);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // The wrong try kept Edit20 selected, so Button10 writes "5" into it.
    click(control(Form_1, "Button10"));
    QCOMPARE(edit("Edit20")->text(), QStringLiteral("5"));
    goToPage(3);
    // Skipping from page 4 back to page 3 goes round through pages 5, 1 and 2, and Edit20 is still
    // selected afterwards.
    goToPage(2);
    click(control(Form_1, "Button12"));
    // The caption button replaces the window's text instead of appending, so "5" becomes "7".
    // Edit16 stays empty, which shows the selection did not fall back to it.
    QCOMPARE(edit("Edit20")->text(), QStringLiteral("7"));
    QCOMPARE(edit("Edit16")->text(), QString());
}

// Before any click the buttons write into Edit16; moving into another window with Tab does not
// select it.
void TestLevel1::onlyAClickSelects()
{
    Run run;
    startLevel1();
    goToPage(2);
    click(control(Form_1, "Button17"));
    // With no window clicked yet, Button17 writes "<" into Edit16.
    QCOMPARE(edit("Edit16")->text(), QStringLiteral("<"));
    click(edit("Edit18"));
    // Tab moves the focus to Edit19, but Button8 below still writes into Edit18, the window
    // clicked last.
    QTest::keyClick(edit("Edit18"), Qt::Key_Tab);
    QCOMPARE(Form_1->focusWidget(), edit("Edit19"));
    click(control(Form_1, "Button8"));
    QCOMPARE(edit("Edit18")->text(), QStringLiteral("3"));
    QCOMPARE(edit("Edit19")->text(), QString());
    QCOMPARE(edit("Edit16")->text(), QStringLiteral("<"));
}

// "10" goes whole even into a window that takes one typed character, and the check reads ten;
// pressing "1" then "0" leaves "0".
void TestLevel1::tenButtonWritesWholeTen()
{
    Run run;
    startLevel1();
    goToPage(2);
    // These five windows start empty and every other entry on page 3 is right.
    typeEntries(entriesWith(2, {"Edit18=", "Edit19=", "Edit20=", "Edit21=", "Edit26="}));
    for (const char *cell : {"Edit18", "Edit19", "Edit20", "Edit21"}) {
        click(edit(cell));
        click(control(Form_1, "Button15"));
        // Button15 writes "10" whole, even into windows such as Edit21 that keep one typed
        // character.
        QCOMPARE(edit(cell)->text(), QStringLiteral("10"));
    }
    click(edit("Edit26"));
    click(control(Form_1, "Button5"));
    click(control(Form_1, "Button25"));
    // Each button replaces the text, so pressing Button5 and then Button25 leaves only the last
    // one's "0".
    QCOMPARE(edit("Edit26")->text(), QStringLiteral("0"));

    Dialogs dialogs;
    dialogs.wrong();
    pressDone(2);
    // Edit26 stays selected through the wrong try, so Button15 puts "10" there and the same page
    // then passes.
    click(control(Form_1, "Button15"));
    QCOMPARE(edit("Edit26")->text(), QStringLiteral("10"));
    dialogs.right();
    pressDone(2);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_1->engine().RightCount, 1);
}

void TestLevel1::exitButtons_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 5; ++page)
        QTest::addRow("page %d", page + 1) << page;
}

// Every page's "Выход" asks before leaving; Cancel leaves the page as it was.
void TestLevel1::exitButtons()
{
    QFETCH(int, page);
    Run run;
    startLevel1();
    goToPage(page);
    Dialogs dialogs;
    dialogs.press("Cancel");
    click(control(Form_1, exitNames[page]));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), QStringList {"Вы хотите выйти сейчас?"});
    // Cancel must leave the run going and the same page shown.
    QVERIFY(!run.terminated());
    QCOMPARE(shownPage(), page);
}

// After the fifth task's dialog is closed, Level I hands its counts on and the pedestal window
// replaces it.
void TestLevel1::levelEndsAfterFifthTask()
{
    Run run;
    startLevel1();
    Dialogs dialogs;
    // Pages 1, 3, 4 and 5 are answered right and page 2 is failed three times, which gives the 4
    // right and 1 wrong read from Form_6 below.
    typeEntries(rightEntries(0));
    dialogs.right();
    pressDone(0);
    // Each of the three wrong tries clicks Image10.
    threeWrongTries(dialogs, [](int) { click(control(Form_1, "Image10")); });
    fillHousesByButtons();
    dialogs.right();
    pressDone(2);
    typeEntries(rightEntries(3));
    dialogs.right();
    pressDone(3);
    QCOMPARE(visibleWindows(), QStringList {"TForm_1"});
    typeEntries(rightEntries(4));
    // The last dialog is passed to this callback; while it is open, TForm_4 is shown as well as
    // TForm_1, and the callback closes it with Button1.
    dialogs.then([](QWidget *modal) {
        QCOMPARE(visibleWindows(), (QStringList {"TForm_1", "TForm_4"}));
        click(control(modal, "Button1"));
    });
    pressDone(4);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    // The texts are compared exactly, including the two spaces before the number.
    QCOMPARE(Form_6->rightAnswers(), QStringLiteral("Количество правильных ответов  4"));
    QCOMPARE(Form_6->wrongAnswers(), QStringLiteral("Количество неправильных ответов  1"));
}

// Saves a picture of each page, to be compared by eye with the layout.
void TestLevel1::snapshots()
{
    Run run;
    startLevel1();
    for (int page = 0; page < 5; ++page) {
        goToPage(page);
        // Only the saved file's existence is checked; the pictures themselves are compared by eye.
        QVERIFY(QFile::exists(snapshot(Form_1, QStringLiteral("level1_page%1").arg(page + 1))));
    }
    goToPage(2);
    // Page 3 is also saved once the houses are filled by the caption buttons.
    fillHousesByButtons();
    QVERIFY(QFile::exists(snapshot(Form_1, QStringLiteral("level1_page3_filled"))));
}

QTEST_MAIN(TestLevel1)
#include "tst_level1.moc"
