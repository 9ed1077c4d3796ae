#include "childtest.h"
#include "layoutdata.h"
#include "level3play.h"
#include "levelplay.h"

#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/first.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/cp1251.h"
#include "toolkit/gifanimator.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/picture.h"

#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace childtest;

using Verdicts = std::array<bool, 5>;
Q_DECLARE_METATYPE(Verdicts)

namespace {

const QStringList cells {"Label25", "Label26", "Label27", "Label28", "Label29", "Label30",
                         "Label31", "Label32", "Label33", "Label34", "Label35", "Label36"};
const QStringList oddOnes {"BitBtn4", "BitBtn6", "BitBtn15", "BitBtn18"};

PageControl *pages()
{
    return control<PageControl>(Form_3, "PageControl1");
}

int shownPage()
{
    return pages()->activePageIndex();
}

GifAnimator *flyer()
{
    return control<GifAnimator>(Form_3, "RxGIFAnimator1");
}

QLineEdit *edit(const QString &name)
{
    return control<QLineEdit>(Form_3, name);
}

QString caption(const QString &name)
{
    QWidget *widget = control(Form_3, name);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return static_cast<QAbstractButton *>(widget)->text();
}

QStringList captions(const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result << caption(name);
    return result;
}

void startLevel3()
{
    Dialogs dialogs;
    Form_7->show();
    enterNames("Петров", "2б");
    playByVerdicts(Form_1, {true, true, true, true, true}, dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, {true, true, true, true, true}, dialogs);
    click(control(Form_9, "Button1"));
}

void skip()
{
    click(control(Form_3, "Button1"));
}

void pressDone()
{
    click(control(Form_3, "Button9"));
}

void goToPage(int page)
{
    for (int i = 0; i < 5 && shownPage() != page; ++i)
        skip();
}

// Finishes a task right through its real steps; the engine then moves on.
void solve(int task)
{
    goToPage(task);
    doLevel3Steps(level3RightSteps(task));
    Dialogs dialogs;
    dialogs.right();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
}

// "Edit3=7": the name of an edit, then what the child types into it.
QStringList entriesWith(int task, const QStringList &changes)
{
    QStringList entries = level3RightSteps(task);
    for (const QString &change : changes) {
        for (QString &entry : entries) {
            if (entry.section(QLatin1Char('='), 0, 0) == change.section(QLatin1Char('='), 0, 0))
                entry = change;
        }
    }
    return entries;
}

QStringList typedTexts(const QStringList &entries)
{
    QStringList result;
    for (const QString &entry : entries) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        result << name + QLatin1Char('=') + edit(name)->text();
    }
    return result;
}

// The cipher's letter buttons, by the numbers printed above them.
QStringList letterButtons(const QList<int> &numbers)
{
    QStringList names;
    for (int number : numbers)
        names << QStringLiteral("BitBtn%1").arg(20 + number);
    return names;
}

// The face a family of the layouts stands for here: the bundled Garamond, or the stand-in for
// MS Sans Serif that start-up chose.
QString face(const QString &family)
{
    return family == QLatin1String("MS Sans Serif") ? QFontInfo(QFont(family)).family() : family;
}

const QList<int> cipherNumbers {1, 6, 9, 10, 2, 3, 8, 7, 9, 6, 5, 3};

} // namespace

class TestLevel3 : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame();
    void labels_data();
    void labels();
    void places_data();
    void places();
    void controlFonts_data();
    void controlFonts();
    void pictures_data();
    void pictures();
    void figuresUnderCheckBoxes();
    void tabOrder_data();
    void tabOrder();
    void rightAnswer_data();
    void rightAnswer();
    void questions_data();
    void questions();
    void conversionErrorCountsNoTry();
    void polygons_data();
    void polygons();
    void solutions_data();
    void solutions();
    void skipKeepsEntries();
    void animationOnlyOnPageOne();
    void oddOnesOut_data();
    void oddOnesOut();
    void wrongNumberIsATryAtOnce_data();
    void wrongNumberIsATryAtOnce();
    void threeWrongNumbersFinish();
    void returnToOddNumbers_data();
    void returnToOddNumbers();
    void lettersFillCellsInOrder();
    void cipher_data();
    void cipher();
    void returnToCipherResets();
    void skipOnOnlyOpenTaskKeepsState_data();
    void skipOnOnlyOpenTaskKeepsState();
    void exitAsks();
    void levelEndsAfterFifthTask_data();
    void levelEndsAfterFifthTask();
    void controlsInsidePanelBorder_data();
    void controlsInsidePanelBorder();
    void checkBoxesWhiteAllOver_data();
    void checkBoxesWhiteAllOver();
    void snapshots();
};

// The window: its caption, its client area inside a 711 x 427 frame, page 1 shown first with the
// skip button focused, and the three buttons beside the pages.
void TestLevel3::windowFrame()
{
    Run run;
    QVERIFY(!flyer()->animate());
    startLevel3();
    QCOMPARE(Form_3->windowTitle(), QStringLiteral("Тестирующая программа для начальных классов  (ступень III)"));
    QCOMPARE(Form_3->size(), QSize(711 - 8, 427 - 27));
    QCOMPARE(Form_3->font().pixelSize(), 11);
    QVERIFY(!Form_3->windowIcon().isNull());
    QCOMPARE(shownPage(), 0);
    QCOMPARE(Form_3->focusWidget(), control(Form_3, "Button1"));
    QCOMPARE(pages()->pages().size(), 5);
    for (const auto &[name, text, top] : {std::tuple {"Button9", "Готово", 32}, {"Button1", "Пропустить", 72},
                                          {"Button2", "Выход", 112}}) {
        auto *button = control<QPushButton>(Form_3, name);
        QCOMPARE(button->text(), QString::fromUtf8(text));
        QCOMPARE(button->geometry(), QRect(608, top, 81, 25));
        QCOMPARE(button->parentWidget(), static_cast<QWidget *>(Form_3));
    }
}

// The labels are the lines with a background: a colour, or "parent" for the parent's.
void TestLevel3::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");   // an invalid size: the label fits its text
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background"); // invalid: the parent's
    for (const LayoutRow &row : layoutRows(QStringLiteral("TestProgram3"))) {
        if (!row.has("background"))
            continue;
        const QSize size = row.text("sized") == QLatin1String("fixed") ? row.size("size") : QSize();
        const QColor background =
            row.text("background") == QLatin1String("parent") ? QColor() : row.colour("background");
        QTest::newRow(qPrintable(row.text("control")))
            << row.text("control") << row.text("parent") << row.text("text") << QRect(row.point("place"), size)
            << row.text("family") << row.number("pixels") << row.yes("bold") << row.colour("colour") << background;
    }
}

// Every label reads to the byte, in its face, size and colours, at its place: a fixed-size
// label keeps its size, the others fit their text; every letter is the face's own.
void TestLevel3::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    Run run;
    startLevel3();
    auto *label = control<QLabel>(Form_3, name);
    family = face(family);
    QCOMPARE(label->parentWidget()->objectName(), parent);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(placeOnParent(label), place.topLeft());
    if (place.isValid())
        QCOMPARE(label->size(), place.size());
    else
        QCOMPARE(label->size(), label->sizeHint());
    const QFontInfo font(label->font());
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QVERIFY(!font.italic());
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QVERIFY(label->autoFillBackground());
    const QColor expectedBackground =
        background.isValid() ? background : label->parentWidget()->palette().color(QPalette::Window);
    QCOMPARE(label->palette().color(QPalette::Window), expectedBackground);
    const QFontMetrics metrics(label->font());
    for (const QChar c : text)
        QVERIFY2(c == QLatin1Char('\n') || metrics.inFont(c), qPrintable(QString(c)));
}

// The places of everything but the labels.
void TestLevel3::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    for (const LayoutRow &row : layoutRows(QStringLiteral("TestProgram3"))) {
        if (row.has("place") && !row.has("background"))
            QTest::newRow(qPrintable(row.text("control")))
                << row.text("control") << row.text("parent") << QRect(row.point("place"), row.size("size"));
    }
}

// Every control sits on its parent at its place and size; the panels have a single-line border,
// the bars between the rows are raised.
void TestLevel3::places()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    Run run;
    startLevel3();
    QWidget *widget = control(Form_3, name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(QRect(placeOnParent(widget), widget->size()), place);
    if (auto *frame = qobject_cast<QFrame *>(widget); frame && !qobject_cast<QLabel *>(widget)) {
        const bool bar = place.height() == 3;
        QCOMPARE(frame->frameShape(), bar ? QFrame::Panel : QFrame::Box);
        QCOMPARE(frame->frameShadow(), bar ? QFrame::Raised : QFrame::Plain);
        QCOMPARE(frame->lineWidth(), 1);
    }
}

void TestLevel3::controlFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    for (const LayoutRow &row : layoutRows(QStringLiteral("TestProgram3"))) {
        if (row.has("fontcase"))
            QTest::newRow(qPrintable(row.text("fontcase")))
                << row.text("control") << row.text("text") << row.text("family") << row.number("pixels")
                << row.yes("bold") << row.colour("colour");
    }
}

// Edits and buttons: their caption, face, size and text colour; the number buttons' digits are
// the Garamond's own.
void TestLevel3::controlFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    Run run;
    QWidget *widget = control(Form_3, name);
    const QFontInfo font(widget->font());
    QCOMPARE(font.family(), face(family));
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QVERIFY(!font.italic());
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(line->text(), text);
        QCOMPARE(line->maxLength(), 32767);
        QCOMPARE(line->palette().color(QPalette::Text), colour);
    } else {
        auto *button = static_cast<QPushButton *>(widget);
        QCOMPARE(button->text(), text);
        QVERIFY(button->icon().isNull());
        QCOMPARE(button->palette().color(QPalette::ButtonText), colour);
        const QFontMetrics metrics(button->font());
        for (const QChar c : text)
            QVERIFY(metrics.inFont(c));
    }
}

void TestLevel3::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("centred");
    QTest::newRow("cowboy") << "Image1" << QSize(130, 340) << false;
    QTest::newRow("cowgirl") << "Image2" << QSize(106, 128) << false;
    QTest::newRow("seven figures") << "Image3" << QSize(570, 310) << false;
    QTest::newRow("mice in an aeroplane") << "Image4" << QSize(334, 292) << true;
}

// The pictures are JPEGs of their own size: drawn from the corner, or centred where only the
// middle shows.
void TestLevel3::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, centred);
    Run run;
    auto *picture = control<Picture>(Form_3, name);
    QVERIFY(picture->picture().endsWith(QLatin1String(".jpg")));
    QCOMPARE(picture->image().size(), size);
    QCOMPARE(picture->center(), centred);
}

// The seven figures are seven separate outlines, each with its check box over its middle, and
// nothing is drawn in the strip the picture's control cuts off.
void TestLevel3::figuresUnderCheckBoxes()
{
    Run run;
    auto *figures = control<Picture>(Form_3, "Image3");
    const QImage image = figures->image().convertToFormat(QImage::Format_Grayscale8);
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    QList<QRect> outlines;
    QList<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!dark(x, y) || seen[y * image.width() + x])
                continue;
            QRect box(x, y, 1, 1);
            QList<QPoint> todo {{x, y}};
            seen[y * image.width() + x] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (image.rect().contains(n) && !seen[n.y() * image.width() + n.x()] && dark(n.x(), n.y())) {
                        seen[n.y() * image.width() + n.x()] = true;
                        todo << n;
                    }
                }
            }
            outlines << box;
        }
    }
    QCOMPARE(outlines.size(), 7);
    for (const QRect &outline : std::as_const(outlines))
        QVERIFY(QRect(QPoint(0, 0), figures->size()).contains(outline));
    for (int i = 0; i < 7; ++i) {
        auto *box = control<QCheckBox>(Form_3, QStringLiteral("CheckBox%1").arg(i + 1));
        QVERIFY(box->text().isEmpty());
        QVERIFY(!box->isChecked());
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
        const QRect onPicture = box->geometry().translated(-figures->pos());
        const auto under = std::count_if(outlines.cbegin(), outlines.cend(), [&](const QRect &outline) {
            return outline.contains(onPicture) && (outline.center() - onPicture.center()).manhattanLength() < 30;
        });
        QCOMPARE(under, 1);
    }
}

void TestLevel3::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
    const auto cycle = [](const QString &prefix, int from, int to) {
        QStringList names {"Button1", "Button2"};
        for (int i = from; i <= to; ++i)
            names << prefix + QString::number(i);
        return names << "Button9";
    };
    QTest::newRow("page 1") << 0 << cycle("Edit", 3, 11);
    QTest::newRow("page 2") << 1 << cycle("BitBtn", 1, 20);
    QTest::newRow("page 3") << 2 << cycle("CheckBox", 1, 7);
    QTest::newRow("page 4") << 3 << cycle("Edit", 12, 14);
    QTest::newRow("page 5") << 4 << cycle("BitBtn", 21, 30);
}

// Tab goes from "Пропустить" and "Выход" through the page's controls in order to "Готово" and
// round again; it never reaches another page.
void TestLevel3::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, cycle);
    Run run;
    startLevel3();
    goToPage(page);
    QCOMPARE(tabCycle(control(Form_3, "Button1")), cycle);
}

void TestLevel3::rightAnswer_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    for (int task = 0; task < 5; ++task)
        QTest::addRow("page %d", task + 1) << task << level3RightSteps(task);
    QTest::newRow("page 2, odd ones in another order")
        << 1 << QStringList {"BitBtn18", "BitBtn15", "BitBtn4", "BitBtn6"};
    QTest::newRow("page 3, ticked in another order") << 2 << QStringList {"CheckBox7", "CheckBox1", "CheckBox3"};
    QTest::newRow("page 4, other order of terms")
        << 3 << QStringList {"Edit12=10+4=14(п)", "Edit13=12-4=8(кг)", "Edit14=8+12=20(кг)"};
}

// A right answer brings "Правильно", counts one right task and shows the next page.
void TestLevel3::rightAnswer()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    Run run;
    startLevel3();
    goToPage(page);
    doLevel3Steps(steps);
    Dialogs dialogs;
    dialogs.right();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, 1);
    QCOMPARE(Form_3->engine().WrongCount, 0);
    QVERIFY(Form_3->engine().TaskDone[page]);
    QCOMPARE(shownPage(), (page + 1) % 5);
}

void TestLevel3::questions_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("error"); // the error box's text; empty when there is none
    const QStringList empty {"Edit3=", "Edit4=", "Edit5=", "Edit6=", "Edit7=", "Edit8=", "Edit9=", "Edit10=",
                             "Edit11="};
    QTest::newRow("all empty: each reads 0") << empty << false << "";
    QTest::newRow("leading zero typed") << QStringList {"Edit3=07"} << true << "";
    QTest::newRow("thirteen as hex xD") << QStringList {"Edit11=xD"} << true << "";
    QTest::newRow("wrong number stops before a word") << QStringList {"Edit3=6", "Edit4=семь"} << false << "";
    QTest::newRow("wrong last answer") << QStringList {"Edit11=12"} << false << "";
    QTest::newRow("fourteen and ten swapped") << QStringList {"Edit9=14", "Edit10=10"} << false << "";
    QTest::newRow("trailing space") << QStringList {"Edit5=9 "} << false << "'09 ' is not a valid integer value.";
    QTest::newRow("leading space") << QStringList {"Edit3= 7"} << false << "'0 7' is not a valid integer value.";
    QTest::newRow("a word once reached") << QStringList {"Edit4=семь"} << false
                                         << "'0семь' is not a valid integer value.";
    QTest::newRow("minus sign") << QStringList {"Edit7=-2"} << false << "'0-2' is not a valid integer value.";
    QTest::newRow("decimal point") << QStringList {"Edit8=4.0"} << false << "'04.0' is not a valid integer value.";
    QTest::newRow("x without digits") << QStringList {"Edit6=x"} << false << "'0x' is not a valid integer value.";
    QTest::newRow("beyond 32 bits") << QStringList {"Edit10=99999999999"} << false
                                    << "'099999999999' is not a valid integer value.";
}

// Page 1 reads each answer as a number with "0" in front, in order, and stops at the first wrong
// one; a text that is no number brings the error box and counts no try. Either way the page stays
// with every entry as it was.
void TestLevel3::questions()
{
    QFETCH(QStringList, changes);
    QFETCH(bool, right);
    QFETCH(QString, error);
    Run run;
    startLevel3();
    const QStringList entries = entriesWith(0, changes);
    doLevel3Steps(entries);
    Dialogs dialogs;
    if (!error.isEmpty())
        dialogs.press("OK");
    else if (right)
        dialogs.right();
    else
        dialogs.wrong();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    if (!error.isEmpty())
        QCOMPARE(dialogs.seen(), QStringList {error});
    QCOMPARE(Form_3->engine().RightCount, right ? 1 : 0);
    QCOMPARE(Form_3->engine().WrongCount, 0);
    QCOMPARE(Form_3->engine().Attempts, right || !error.isEmpty() ? 0 : 1);
    QCOMPARE(shownPage(), right ? 1 : 0);
    QCOMPARE(typedTexts(entries), entries);
}

// The conversion error counts no try: after it, three wrong tries are still needed to fail the
// task, and once the text is put right the page is judged normally.
void TestLevel3::conversionErrorCountsNoTry()
{
    Run run;
    startLevel3();
    const QStringList entries = entriesWith(0, {"Edit3=5a"});
    doLevel3Steps(entries);
    Dialogs dialogs;
    dialogs.press("OK");
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), QStringList {"'05a' is not a valid integer value."});
    QCOMPARE(Form_3->engine().Attempts, 0);
    QCOMPARE(typedTexts(entries), entries);

    typeLevel3Entry("Edit3=5");
    dialogs.wrong().wrong();
    pressDone();
    pressDone();
    QCOMPARE(Form_3->engine().Attempts, 2);
    typeLevel3Entry("Edit3=7");
    dialogs.right();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, 1);
    QCOMPARE(shownPage(), 1);
}

void TestLevel3::polygons_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<bool>("right");
    QTest::newRow("arch, open line and circle") << QStringList {"CheckBox1", "CheckBox3", "CheckBox7"} << true;
    QTest::newRow("the triangle too") << QStringList {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox7"} << false;
    QTest::newRow("circle left out") << QStringList {"CheckBox1", "CheckBox3"} << false;
    QTest::newRow("nothing ticked") << QStringList {} << false;
    QTest::newRow("the four polygons") << QStringList {"CheckBox2", "CheckBox4", "CheckBox5", "CheckBox6"} << false;
    QTest::newRow("all seven") << QStringList {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                               "CheckBox6", "CheckBox7"}
                               << false;
}

// Page 3 is right when exactly the three figures that are not polygons are ticked; a wrong try
// leaves the ticks as they were.
void TestLevel3::polygons()
{
    QFETCH(QStringList, ticked);
    QFETCH(bool, right);
    Run run;
    startLevel3();
    goToPage(2);
    doLevel3Steps(ticked);
    Dialogs dialogs;
    if (right)
        dialogs.right();
    else
        dialogs.wrong();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, right ? 1 : 0);
    QCOMPARE(shownPage(), right ? 3 : 2);
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("CheckBox%1").arg(i);
        QCOMPARE(control<QCheckBox>(Form_3, name)->isChecked(), ticked.contains(name));
    }
}

void TestLevel3::solutions_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("right");
    QTest::newRow("10+4, 12-4, 8+12") << QStringList {"Edit12=10+4=14(п)", "Edit14=8+12=20(кг)"} << true;
    QTest::newRow("spaces round the signs") << QStringList {"Edit12=4 + 10 = 14(п)"} << false;
    QTest::newRow("second problem's first step empty") << QStringList {"Edit13="} << false;
    QTest::newRow("first step turned round") << QStringList {"Edit13=4-12=8(кг)"} << false;
    QTest::newRow("capital П") << QStringList {"Edit12=4+10=14(П)"} << false;
    QTest::newRow("Latin n for п") << QStringList {"Edit12=4+10=14(n)"} << false;
    QTest::newRow("Latin k and r") << QStringList {"Edit13=12-4=8(kr)"} << false;
    QTest::newRow("bracket missing") << QStringList {"Edit14=12+8=20(кг"} << false;
    QTest::newRow("unit left out") << QStringList {"Edit14=12+8=20"} << false;
    QTest::newRow("trailing space") << QStringList {"Edit14=12+8=20(кг) "} << false;
}

// Page 4 compares each solution whole and exactly with its accepted forms; a wrong try leaves
// the texts as they were.
void TestLevel3::solutions()
{
    QFETCH(QStringList, changes);
    QFETCH(bool, right);
    Run run;
    startLevel3();
    goToPage(3);
    const QStringList entries = entriesWith(3, changes);
    doLevel3Steps(entries);
    Dialogs dialogs;
    if (right)
        dialogs.right();
    else
        dialogs.wrong();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, right ? 1 : 0);
    QCOMPARE(Form_3->engine().Attempts, right ? 0 : 1);
    QCOMPARE(shownPage(), right ? 4 : 3);
    QCOMPARE(typedTexts(entries), entries);
}

// Leaving pages 1, 3 and 4 and coming back clears nothing: entries and ticks are still there and
// are judged as they stand.
void TestLevel3::skipKeepsEntries()
{
    Run run;
    startLevel3();
    const QStringList page1 = level3RightSteps(0);
    const QStringList page4 = entriesWith(3, {"Edit14="});
    doLevel3Steps(page1);
    goToPage(2);
    doLevel3Steps({"CheckBox1", "CheckBox7"});
    goToPage(3);
    doLevel3Steps(page4);
    goToPage(0);
    QCOMPARE(typedTexts(page1), page1);
    Dialogs dialogs;
    dialogs.right();
    pressDone();
    goToPage(2);
    QVERIFY(control<QCheckBox>(Form_3, "CheckBox1")->isChecked());
    QVERIFY(control<QCheckBox>(Form_3, "CheckBox7")->isChecked());
    click(control(Form_3, "CheckBox3"));
    dialogs.right();
    pressDone();
    QCOMPARE(shownPage(), 3);
    QCOMPARE(typedTexts(page4), page4);
    typeLevel3Entry("Edit14=12+8=20(кг)");
    dialogs.right();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, 3);
}

// The creature flies only while page 1 is on screen: still before the window is shown, still on
// the other pages with its frame kept, flying again back on page 1 and still once the level ends.
void TestLevel3::animationOnlyOnPageOne()
{
    Run run;
    QCOMPARE(flyer()->fileName(), QStringLiteral(":/pictures/level3/flying_creature.gif"));
    QCOMPARE(flyer()->frameCount(), 19);
    QVERIFY(!flyer()->animate());
    startLevel3();
    QVERIFY(flyer()->animate());
    QVERIFY(flyer()->isPlaying());
    QTRY_VERIFY(flyer()->frameIndex() != 0);
    skip();
    QCOMPARE(shownPage(), 1);
    QVERIFY(!flyer()->animate());
    QVERIFY(!flyer()->isPlaying());
    const int kept = flyer()->frameIndex();
    QTest::qWait(3 * flyer()->frameDelay(kept));
    QCOMPARE(flyer()->frameIndex(), kept);
    for (int task = 1; task < 5; ++task)
        solve(task);
    QCOMPARE(shownPage(), 0);
    QVERIFY(flyer()->animate());
    QVERIFY(flyer()->isPlaying());
    Dialogs dialogs;
    doLevel3Steps(level3RightSteps(0));
    dialogs.then([](QWidget *modal) {
        // The creature flies on behind the dialog.
        QVERIFY(flyer()->isPlaying());
        click(control(modal, "Button1"));
    });
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(!Form_3->isVisible());
    QVERIFY(!flyer()->animate());
    QVERIFY(!flyer()->isPlaying());
}

void TestLevel3::oddOnesOut_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("right");
    QTest::newRow("16, 21, 9 and 5") << oddOnes << 4 << true;
    QTest::newRow("a blank one clicked again")
        << QStringList {"BitBtn4", "BitBtn4", "BitBtn6", "BitBtn15", "BitBtn15", "BitBtn18"} << 4 << true;
    QTest::newRow("three of four") << QStringList {"BitBtn4", "BitBtn6", "BitBtn15"} << 3 << false;
    QTest::newRow("one clicked four times") << QStringList(4, "BitBtn18") << 1 << false;
    QTest::newRow("nothing clicked") << QStringList {} << 0 << false;
}

// Clicking an odd one out blanks its number and counts it once, silently; "Готово" is right when
// all four were found.
void TestLevel3::oddOnesOut()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, found);
    QFETCH(bool, right);
    Run run;
    startLevel3();
    goToPage(1);
    Dialogs dialogs;
    doLevel3Steps(clicks);
    QCOMPARE(dialogs.seen(), QStringList());
    QCOMPARE(Form_3->oddFound(), found);
    for (const QString &name : oddOnes)
        QCOMPARE(caption(name).isEmpty(), clicks.contains(name));
    if (right)
        dialogs.right();
    else
        dialogs.wrong();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, right ? 1 : 0);
    QCOMPARE(Form_3->engine().Attempts, right ? 0 : 1);
    QCOMPARE(shownPage(), right ? 2 : 1);
}

void TestLevel3::wrongNumberIsATryAtOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("15 in the first row") << "BitBtn3";
    QTest::newRow("5 in the first row") << "BitBtn1";
    QTest::newRow("15 in the second row") << "BitBtn9";
    QTest::newRow("5 in the third row") << "BitBtn14";
    QTest::newRow("2 in the last row") << "BitBtn16";
}

// Any number but an odd one out is a wrong try at once, without "Готово"; the page, the numbers
// found and the blanks stay, and the fourth odd one out with "Готово" is still right.
void TestLevel3::wrongNumberIsATryAtOnce()
{
    QFETCH(QString, button);
    Run run;
    startLevel3();
    goToPage(1);
    doLevel3Steps(oddOnes.mid(0, 3));
    Dialogs dialogs;
    dialogs.wrong();
    click(control(Form_3, button));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().Attempts, 1);
    QCOMPARE(shownPage(), 1);
    QCOMPARE(Form_3->oddFound(), 3);
    QCOMPARE(captions(oddOnes.mid(0, 3)), QStringList(3, QString()));
    QVERIFY(!caption(button).isEmpty());
    click(control(Form_3, oddOnes[3]));
    dialogs.right();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, 1);
}

// Three wrong numbers finish the task as wrong, and page 2 is left for good.
void TestLevel3::threeWrongNumbersFinish()
{
    Run run;
    startLevel3();
    goToPage(1);
    Dialogs dialogs;
    const char *wrongNumbers[3] = {"BitBtn3", "BitBtn20", "BitBtn3"};
    threeWrongTries(dialogs, [&](int attempt) { click(control(Form_3, wrongNumbers[attempt])); });
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().WrongCount, 1);
    QVERIFY(Form_3->engine().TaskDone[1]);
    QCOMPARE(shownPage(), 2);
    for (int i = 0; i < 6; ++i) {
        skip();
        QVERIFY(shownPage() != 1);
    }
}

void TestLevel3::returnToOddNumbers_data()
{
    QTest::addColumn<int>("foundBefore");
    QTest::newRow("none found before leaving") << 0;
    QTest::newRow("two found before leaving") << 2;
    QTest::newRow("all four found, then skipped") << 4;
}

// Coming back to page 2 after a skip, the count holds the odd ones out already blank, so
// finding the rest and pressing "Готово" is right however many were found before leaving.
void TestLevel3::returnToOddNumbers()
{
    QFETCH(int, foundBefore);
    Run run;
    startLevel3();
    goToPage(1);
    doLevel3Steps(oddOnes.mid(0, foundBefore));
    QCOMPARE(Form_3->oddFound(), foundBefore);
    skip();
    goToPage(1);
    QCOMPARE(Form_3->oddFound(), foundBefore);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(caption(oddOnes[i]).isEmpty(), i < foundBefore);
    doLevel3Steps(oddOnes);
    QCOMPARE(Form_3->oddFound(), 4);
    Dialogs dialogs;
    dialogs.right();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, 1);
    QCOMPARE(Form_3->engine().WrongCount, 0);
}

// Each letter goes into the next cell in order, and the cell after it shows " ?"; once the last
// cell is filled no cell asks, and further letters only replace the last one.
void TestLevel3::lettersFillCellsInOrder()
{
    Run run;
    startLevel3();
    goToPage(4);
    QCOMPARE(Form_3->currentLetterLabel(), control<QLabel>(Form_3, "Label25"));
    QCOMPARE(captions(cells), QStringList {" ?"} + QStringList(11, QString()));
    const QStringList buttons = letterButtons(cipherNumbers);
    const QString phrase = QStringLiteral("учисьотлично");
    for (int i = 0; i < 12; ++i) {
        click(control(Form_3, buttons[i]));
        QStringList expected;
        for (int c = 0; c < 12; ++c)
            expected << (c <= i ? QStringLiteral(" ") + phrase[c] : c == i + 1 ? QStringLiteral(" ?") : QString());
        QCOMPARE(captions(cells), expected);
        QCOMPARE(Form_3->currentLetterLabel(), control<QLabel>(Form_3, cells[qMin(i + 1, 11)]));
    }
    // The cells' bold Garamond has every letter of its own.
    const QFontMetrics cellFont(control(Form_3, "Label25")->font());
    for (const QChar c : phrase + QStringLiteral("м?"))
        QVERIFY(cellFont.inFont(c));
    const QStringList firstEleven = captions(cells.mid(0, 11));
    click(control(Form_3, "BitBtn24"));
    QCOMPARE(caption("Label36"), QStringLiteral(" м"));
    QCOMPARE(captions(cells.mid(0, 11)), firstEleven);
    QCOMPARE(Form_3->currentLetterLabel(), control<QLabel>(Form_3, "Label36"));
}

void TestLevel3::cipher_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<bool>("right");
    QTest::newRow("учись отлично") << cipherNumbers << true;
    QTest::newRow("eleven letters") << cipherNumbers.mid(0, 11) << false;
    QTest::newRow("wrong letter early") << QList<int> {1, 6, 9, 10, 2, 3, 8, 7, 9, 6, 4, 3} << false;
    QTest::newRow("м in the last cell") << cipherNumbers.mid(0, 11) + QList<int> {4} << false;
    QTest::newRow("м in the last cell, then put right") << cipherNumbers.mid(0, 11) + QList<int> {4, 3} << true;
    QTest::newRow("wrong last letter, then put right") << cipherNumbers.mid(0, 11) + QList<int> {5, 3} << true;
    QTest::newRow("right last letter, then spoilt") << cipherNumbers + QList<int> {5} << false;
}

// "Готово" on page 5 is right when the twelve cells spell учись отлично; a wrong try keeps every
// letter and the current cell.
void TestLevel3::cipher()
{
    QFETCH(QList<int>, numbers);
    QFETCH(bool, right);
    Run run;
    startLevel3();
    goToPage(4);
    doLevel3Steps(letterButtons(numbers));
    const QStringList before = captions(cells);
    const QLabel *current = Form_3->currentLetterLabel();
    Dialogs dialogs;
    if (right)
        dialogs.right();
    else
        dialogs.wrong();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, right ? 1 : 0);
    QCOMPARE(shownPage(), right ? 0 : 4);
    if (!right) {
        QCOMPARE(captions(cells), before);
        QCOMPARE(Form_3->currentLetterLabel(), current);
    }
}

// Coming back to page 5 starts the cells afresh: the first asks, the others are empty, and the
// next letter goes into the first.
void TestLevel3::returnToCipherResets()
{
    Run run;
    startLevel3();
    goToPage(4);
    doLevel3Steps(letterButtons({1, 6, 9, 4, 4}));
    skip();
    goToPage(4);
    QCOMPARE(captions(cells), QStringList {" ?"} + QStringList(11, QString()));
    QCOMPARE(Form_3->currentLetterLabel(), control<QLabel>(Form_3, "Label25"));
    click(control(Form_3, "BitBtn30"));
    QCOMPARE(captions(cells.mid(0, 3)), (QStringList {" с", " ?", ""}));
}

void TestLevel3::skipOnOnlyOpenTaskKeepsState_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("odd numbers") << 1;
    QTest::newRow("cipher") << 4;
}

// When the page is the only open task, "Пропустить" leaves it shown and resets nothing of it.
void TestLevel3::skipOnOnlyOpenTaskKeepsState()
{
    QFETCH(int, page);
    Run run;
    startLevel3();
    for (int task = 0; task < 5; ++task) {
        if (task != page)
            solve(task);
    }
    goToPage(page);
    const QStringList partial = level3RightSteps(page).mid(0, 2);
    doLevel3Steps(partial);
    const QStringList before = captions(page == 1 ? oddOnes : cells);
    const int found = Form_3->oddFound();
    skip();
    QCOMPARE(shownPage(), page);
    QCOMPARE(captions(page == 1 ? oddOnes : cells), before);
    QCOMPARE(Form_3->oddFound(), found);
    doLevel3Steps(level3RightSteps(page).mid(2));
    Dialogs dialogs;
    dialogs.right();
    pressDone();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(Form_3->engine().RightCount, 5);
    QVERIFY(!Form_3->isVisible());
}

// "Выход" asks before leaving; Cancel leaves the page as it was.
void TestLevel3::exitAsks()
{
    Run run;
    startLevel3();
    goToPage(4);
    click(control(Form_3, "BitBtn21"));
    Dialogs dialogs;
    dialogs.press("Cancel");
    click(control(Form_3, "Button2"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), QStringList {"Вы хотите выйти сейчас?"});
    QVERIFY(!run.terminated());
    QCOMPARE(shownPage(), 4);
    QCOMPARE(caption("Label25"), QStringLiteral(" у"));
}

void TestLevel3::levelEndsAfterFifthTask_data()
{
    QTest::addColumn<Verdicts>("verdicts");
    QTest::addColumn<QString>("counts"); // Level III's right and wrong counts as the results show them
    QTest::newRow("all right") << Verdicts {true, true, true, true, true} << "5 0";
    QTest::newRow("pages 2 and 5 failed") << Verdicts {true, false, true, true, false} << "3 2";
    QTest::newRow("all failed") << Verdicts {false, false, false, false, false} << "0 5";
}

// After the fifth task's dialog is closed Level III is over: its counts join the results window,
// the pedestal window replaces it, and results.txt is written in the working folder.
void TestLevel3::levelEndsAfterFifthTask()
{
    QFETCH(Verdicts, verdicts);
    QFETCH(QString, counts);
    Run run;
    startLevel3();
    Dialogs dialogs;
    playLevel3(verdicts, dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    const QString rightLine = QStringLiteral("Количество правильных ответов  5   5   ") + counts.section(' ', 0, 0);
    const QString wrongLine = QStringLiteral("Количество неправильных ответов  0   0   ") + counts.section(' ', 1, 1);
    QCOMPARE(Form_6->rightAnswers(), rightLine);
    QCOMPARE(Form_6->wrongAnswers(), wrongLine);
    QFile results(run.file("results.txt"));
    QVERIFY(results.open(QIODevice::ReadOnly));
    QCOMPARE(results.readAll(), toolkit::toWindows1251(QStringLiteral("фамилия :Петров\r\nkласс :2б\r\n") + rightLine
                                                       + QStringLiteral("\r\n") + wrongLine + QStringLiteral("\r\n")));
}

// Saves a picture of each page, to be compared by eye with the layout; page 5 also with the
// phrase spelt out.
void TestLevel3::controlsInsidePanelBorder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("place");
    const auto row = [](const char *name, const char *panel, QPoint place) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(panel) << place;
    };
    row("Label5", "Panel1", {11, 8});
    row("Panel2", "Panel1", {8, 40});
    row("Edit3", "Panel1", {536, 6});
    row("Edit11", "Panel1", {536, 306});
    row("BitBtn1", "Panel9", {16, 19});
    row("BitBtn20", "Panel9", {352, 240});
    row("Image3", "Panel10", {8, 8});
    row("CheckBox7", "Panel10", {487, 211});
    row("Edit12", "Panel11", {116, 78});
    row("Label25", "Panel13", {21, 42});
    row("Label36", "Panel12", {426, 40});
}

// A control's place on a single-line-border panel counts from inside the panel's one-pixel border.
void TestLevel3::controlsInsidePanelBorder()
{
    QFETCH(QString, name);
    QFETCH(QString, panel);
    QFETCH(QPoint, place);
    Run run;
    QWidget *widget = control(Form_3, name);
    QCOMPARE(widget->parentWidget()->objectName(), panel);
    QCOMPARE(widget->pos(), place + QPoint(1, 1));
}

void TestLevel3::checkBoxesWhiteAllOver_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ticked");
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("CheckBox%1").arg(i);
        QTest::newRow(qPrintable(name)) << name << false;
        QTest::newRow(qPrintable(name + " ticked")) << name << true;
    }
}

// Each check box of page 3 is white over its whole 20 x 17 area, around the tick square too.
void TestLevel3::checkBoxesWhiteAllOver()
{
    QFETCH(QString, name);
    QFETCH(bool, ticked);
    Run run;
    startLevel3();
    goToPage(2);
    auto *box = control<QCheckBox>(Form_3, name);
    if (ticked)
        click(box);
    QCOMPARE(box->isChecked(), ticked);
    QCOMPARE(box->size(), QSize(20, 17));
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect tickSquare = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QImage picture = box->grab().toImage();
    QCOMPARE(picture.size(), QSize(20, 17));
    int whitePixels = 0;
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (!tickSquare.contains(x, y)) {
                QVERIFY2(picture.pixelColor(x, y) == QColor(Qt::white),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(picture.pixelColor(x, y).name()).arg(x).arg(y)));
                ++whitePixels;
            }
        }
    }
    QVERIFY(whitePixels > 0);
}

void TestLevel3::snapshots()
{
    Run run;
    startLevel3();
    for (int page = 0; page < 5; ++page) {
        goToPage(page);
        QVERIFY(QFile::exists(snapshot(Form_3, QStringLiteral("level3_page%1").arg(page + 1))));
    }
    doLevel3Steps(letterButtons(cipherNumbers));
    QVERIFY(QFile::exists(snapshot(Form_3, QStringLiteral("level3_page5_spelt"))));
}

QTEST_MAIN(TestLevel3)
#include "tst_level3.moc"
