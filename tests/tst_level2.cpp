#include "childtest.h"
#include "level2play.h"
#include "layoutdata.h"
#include "levelplay.h"

#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/first.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/level2checks.h"
#include "toolkit/gifanimator.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/picture.h"
#include "toolkit/shape.h"

#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace childtest;

namespace {

const QColor white(Qt::white), black(Qt::black), red(Qt::red), grey(128, 128, 128), silver(192, 192, 192),
    green(0, 128, 0), lime(0, 255, 0);

PageControl *pages()
{
    return control<PageControl>(Form_2, "PageControl1");
}

int shownPage()
{
    return pages()->activePageIndex();
}

QWidget *done()
{
    return control(Form_2, "Button33");
}

QLineEdit *edit(const QString &name)
{
    return control<QLineEdit>(Form_2, name);
}

QLabel *label(const QString &name)
{
    return control<QLabel>(Form_2, name);
}

Picture *surface()
{
    return control<Picture>(Form_2, "Image");
}

QWidget *marker()
{
    return control(Form_2, "Shape1");
}

const TaskEngine &engine()
{
    return Form_2->engine();
}

// Level I answered right by verdicts, then the pedestal's "Дальше": Level II is on screen.
void startLevel2()
{
    Form_7->show();
    enterNames(QStringLiteral("Петров"), QStringLiteral("2б"));
    Dialogs dialogs;
    playByVerdicts(Form_1, {true, true, true, true, true}, dialogs);
    click(control(Form_9, "Button1"));
}

void skip()
{
    click(control(Form_2, "Button1"));
}

void goToPage(int page)
{
    for (int i = 0; i < 5 && shownPage() != page; ++i)
        skip();
}

// The grid point the marker stands on, read from its place.
QPoint markerPoint()
{
    const QPoint offset = marker()->pos() - surface()->pos() + QPoint(6, 6);
    return {offset.x() / level2::CellWidth, offset.y() / level2::CellHeight};
}

void pressPoint(int column, int row, Qt::MouseButton button = Qt::LeftButton)
{
    pressGrid(gridPixel(column, row), button);
}

// The route's first `moves` moves, each pressed on its own grid point.
void makeMoves(int moves)
{
    for (int step = 1; step <= moves; ++step)
        pressPoint(level2::RoutePoints[step].column, level2::RoutePoints[step].row);
}

QColor pixel(QPoint at)
{
    return surface()->image().pixelColor(at);
}

// The middle of a grid cell on the surface.
QPoint cellMiddle(int column, int row)
{
    return {level2::CellWidth * column + 20, level2::CellHeight * row + 14};
}

// The cells inside the closed route: the figure the grey rectangles fill.
bool insideFigure(int column, int row)
{
    static const QSet<QPair<int, int>> cells {
        {3, 2}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}, {7, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5},
        {7, 5}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {2, 7}, {7, 7},
    };
    return cells.contains({column, row});
}

const QStringList examples {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"};

QStringList openExamples()
{
    QStringList open;
    for (const QString &name : examples) {
        if (label(name)->isVisible())
            open << name;
    }
    return open;
}

QStringList silverExamples()
{
    QStringList greyed;
    for (const QString &name : examples) {
        if (label(name)->palette().color(QPalette::Window) == silver)
            greyed << name;
    }
    return greyed;
}

// The number button with this caption.
QWidget *number(const QString &caption)
{
    const QStringList names {"Button34", "Button28", "Button27", "Button6", "Button3", "Button4"};
    return control(Form_2, names[caption.toInt() - 1]);
}

void typeInto(const QString &name, const QString &text)
{
    edit(name)->clear();
    type(edit(name), text);
}

// The pages answered right through their own controls, the way a child answers them.
void answerRight(int page, Dialogs &dialogs)
{
    answerLevel2Right(page, dialogs);
}

} // namespace

class TestLevel2 : public QObject
{
    Q_OBJECT

private slots:
    void opensOnPageOneWithDoneHidden();
    void controls_data();
    void controls();
    void fonts_data();
    void fonts();
    void labelsFitTheirText_data();
    void labelsFitTheirText();
    void pictures_data();
    void pictures();
    void tabOrder_data();
    void tabOrder();
    void doneFollowsPage_data();
    void doneFollowsPage();
    void onlyOpenTaskStaysOnSkip_data();
    void onlyOpenTaskStaysOnSkip();
    void ctrlTabKeepsPage_data();
    void ctrlTabKeepsPage();
    void typedAnswers_data();
    void typedAnswers();
    void typedAnswersKeptThroughSkip();
    void setButtons_data();
    void setButtons();
    void gridDrawnOnShow();
    void routeClosesFigure_data();
    void routeClosesFigure();
    void routePressJudged_data();
    void routePressJudged();
    void pressOnMarkerIsNoTry();
    void threeWrongPressesLeaveDrawing();
    void routeRestartsAfterSkip();
    void routeKeptWhenOnlyOpenTask();
    void chainInOrder();
    void chainWrongAtStart_data();
    void chainWrongAtStart();
    void chainThreeWrongFinish();
    void chainRestartsAfterSkip();
    void chainKeptWhenOnlyOpenTask();
    void exitAsksFirst();
    void levelEndsAfterFifthTask_data();
    void levelEndsAfterFifthTask();
    void controlsInsidePanelBorder_data();
    void controlsInsidePanelBorder();
    void examplesHaveBlackBorder_data();
    void examplesHaveBlackBorder();
    void snapshots();
};

// The window opens on page 1 with "Готово" hidden and the focus on "Пропустить"; the marker
// stands on the start point (2, 8).
void TestLevel2::opensOnPageOneWithDoneHidden()
{
    Run run;
    startLevel2();
    QCOMPARE(visibleWindows(), QStringList {"TForm_2"});
    QCOMPARE(Form_2->windowTitle(), QStringLiteral("Тестирующая программа для начальных классов  (ступень II)"));
    QCOMPARE(Form_2->size(), QSize(707 - 8, 422 - 27));
    QCOMPARE(shownPage(), 0);
    QVERIFY(!done()->isVisible());
    QVERIFY(control(Form_2, "Button1")->isVisible() && control(Form_2, "Button2")->isVisible());
    QCOMPARE(Form_2->focusWidget(), control(Form_2, "Button1"));
    QCOMPARE(marker()->pos(), surface()->pos() + QPoint(70, 210));
    QCOMPARE(markerPoint(), QPoint(2, 8));
    // The marker: a 16 x 16 circle, red outline, white inside.
    QCOMPARE(marker()->size(), QSize(16, 16));
    const QImage circle = marker()->grab().toImage();
    QCOMPARE(circle.pixelColor(8, 8), white);
    QCOMPARE(circle.pixelColor(1, 8), red);
    QCOMPARE(circle.pixelColor(8, 14), red);
    // The three buttons lie over the pages.
    for (const char *name : {"Button33", "Button1", "Button2"}) {
        QWidget *button = control(Form_2, name);
        QCOMPARE(Form_2->childAt(button->geometry().center()), button->isVisible() ? button : pages()->activePage());
    }
}

void TestLevel2::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<QString>("text");
    for (const LayoutRow &row : layoutRows(QStringLiteral("TestProgram2"))) {
        if (row.has("parent"))
            QTest::newRow(qPrintable(row.text("control")))
                << row.text("control") << row.text("parent") << QRect(row.point("place"), row.size("size"))
                << (row.text("sized") == QLatin1String("fixed")) << row.text("text");
    }
}

// Every control sits in its parent at its place, reads to the byte, and keeps its size unless
// it is a label that fits its text; the edits start empty and take any length. Labels are opaque,
// except inside the group boxes, whose inside the style draws a shade darker than the page.
void TestLevel2::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, fixedSize);
    QFETCH(QString, text);
    Run run;
    startLevel2();
    for (int page = 0; page < 5; ++page)
        goToPage(page);
    QWidget *widget = control(Form_2, name);
    QVERIFY(widget);
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *page = qobject_cast<TabSheet *>(up))
            goToPage(pages()->pages().indexOf(page));
    }
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(placeOnParent(widget), geometry.topLeft());
    if (fixedSize)
        QCOMPARE(widget->size(), geometry.size());
    else
        QCOMPARE(widget->property("autoSize").toBool(), true);
    if (auto *l = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(l->text(), text);
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(l->autoFillBackground(), !qobject_cast<QGroupBox *>(l->parentWidget()));
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
        QVERIFY(!button->isDefault());
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        QCOMPARE(group->title(), text);
    } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(box->text(), QString());
        type(box, QString(40, QLatin1Char('7')));
        QCOMPARE(box->text().size(), 40);
    }
}

void TestLevel2::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    for (const LayoutRow &row : layoutRows(QStringLiteral("TestProgram2"))) {
        if (row.has("family"))
            QTest::newRow(qPrintable(row.text("control")))
                << row.text("control") << row.family("family") << row.number("pixels") << row.yes("bold")
                << row.yes("italic") << row.colour("colour");
    }
}

// Fonts in family, pixel height, weight and slant, and the colour each text is drawn in. Arial is
// asked for by name; the platform's font configuration finds its stand-in.
void TestLevel2::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    Run run;
    QWidget *widget = control(Form_2, name);
    const QFontInfo font(widget->font());
    if (family == QLatin1String("Arial"))
        QCOMPARE(widget->font().family(), family);
    else
        QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QPalette::ColorRole role = widget->foregroundRole();
    if (qobject_cast<QLineEdit *>(widget))
        role = QPalette::Text;
    QCOMPARE(widget->palette().color(role), colour);
}

void TestLevel2::labelsFitTheirText_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Label4", "Label5", "Label17", "Label18", "Label19", "Label6", "Label7", "Label8",
                             "Label9", "Label20", "Label10", "Label11", "Label1", "Label2", "Label3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// No text is cut off, the fixed-size labels included; page 3's questions stay clear of the
// answer boxes at their right ends.
void TestLevel2::labelsFitTheirText()
{
    QFETCH(QString, name);
    Run run;
    startLevel2();
    for (int page = 0; page < 5; ++page)
        goToPage(page);
    QLabel *l = label(name);
    const QFontMetrics metrics(l->font());
    const QRect text = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, l->text());
    QVERIFY2(text.width() <= l->width(), qPrintable(QStringLiteral("%1 > %2").arg(text.width()).arg(l->width())));
    QVERIFY2(text.height() <= l->height(), qPrintable(QStringLiteral("%1 > %2").arg(text.height()).arg(l->height())));
    if (name == QLatin1String("Label20"))
        QVERIFY(l->x() + text.width() < edit("Edit13")->x());
}

void TestLevel2::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("centred");
    QTest::newRow("Image7 pink figure") << "Image7" << QSize(69, 136) << false;
    QTest::newRow("Image3 shapes") << "Image3" << QSize(371, 145) << false;
    QTest::newRow("Image8 friends") << "Image8" << QSize(250, 267) << false;
    QTest::newRow("Image4 sets") << "Image4" << QSize(521, 216) << false;
    QTest::newRow("Image5 dog on kennel") << "Image5" << QSize(148, 226) << true;
    QTest::newRow("Image1 mouse") << "Image1" << QSize(125, 204) << false;
    QTest::newRow("Image2 cat") << "Image2" << QSize(73, 100) << false;
}

// Each picture has its size; only the dog is centred.
void TestLevel2::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, centred);
    Run run;
    auto *picture = control<Picture>(Form_2, name);
    QCOMPARE(picture->image().size(), size);
    QCOMPARE(picture->center(), centred);
}

void TestLevel2::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("page 1: nothing on the page") << 0 << QStringList {"Button1", "Button2"};
    QTest::newRow("page 2: numbers 5 6 4 3 2 1")
        << 1 << QStringList {"Button1", "Button2", "Button3", "Button4", "Button6", "Button27", "Button28", "Button34"};
    QTest::newRow("page 3") << 2 << QStringList {"Button1", "Button2", "Edit13", "Edit16", "Edit17", "Button33"};
    QTest::newRow("page 4") << 3 << QStringList {"Button1", "Button2", "Button5", "Button7", "Button8"};
    QTest::newRow("page 5") << 4 << QStringList {"Button1", "Button2", "Edit1", "Edit2", "Button33"};
}

// The Tab key visits "Пропустить", "Выход", the page's controls, then "Готово" where it shows.
void TestLevel2::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, cycle);
    Run run;
    startLevel2();
    goToPage(page);
    QCOMPARE(tabCycle(control(Form_2, cycle.first())), cycle);
}

void TestLevel2::doneFollowsPage_data()
{
    QTest::addColumn<QString>("moves");
    // "s" skips, "r" answers the page right, "w" gives it three wrong tries.
    QTest::newRow("all in order, right") << "rrrr";
    QTest::newRow("page 1 to 2 after page 1 finished") << "r";
    QTest::newRow("page 2 to 4 past finished page 3") << "ssrssss";
    QTest::newRow("page 4 to 1 past finished page 5") << "ssssrssss";
    QTest::newRow("page 1 to 4 past finished 2 and 3") << "srrsss";
    QTest::newRow("page 4 to 2 past finished 5 and 1") << "rssswsss";
    QTest::newRow("round twice by skips") << "ssssssssss";
    QTest::newRow("wrong tries then skips") << "wwsws";
}

// "Готово" shows on pages 3 and 5 and nowhere else, after every change of page the engine makes.
void TestLevel2::doneFollowsPage()
{
    QFETCH(QString, moves);
    Run run;
    startLevel2();
    Dialogs dialogs;
    for (QChar move : moves) {
        const int page = shownPage();
        if (move == QLatin1Char('s')) {
            skip();
        } else if (move == QLatin1Char('r')) {
            answerRight(page, dialogs);
        } else {
            if (page == 2)
                typeInto("Edit13", "5");
            if (page == 4)
                typeInto("Edit1", "5");
            threeWrongTries(dialogs, [page](int) {
                switch (page) {
                case 0:
                    pressPoint(2, 8);
                    break;
                case 1:
                    click(number("1"));
                    break;
                case 3:
                    click(control(Form_2, "Button5"));
                    break;
                default:
                    click(done());
                }
            });
        }
        QVERIFY(Form_2->isVisible());
        QCOMPARE(done()->isVisible(), shownPage() == 2 || shownPage() == 4);
    }
    CHILDTEST_DIALOGS_DONE(dialogs);
}

void TestLevel2::onlyOpenTaskStaysOnSkip_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 5; ++page)
        QTest::addRow("page %d", page + 1) << page;
}

// "Пропустить" on the only open task keeps its page: no page handler runs, "Готово" keeps its
// state, typed answers stay, and the try count starts again.
void TestLevel2::onlyOpenTaskStaysOnSkip()
{
    QFETCH(int, page);
    Run run;
    startLevel2();
    Dialogs dialogs;
    for (int other = 0; other < 5; ++other) {
        if (other != page) {
            goToPage(other);
            answerRight(other, dialogs);
        }
    }
    QCOMPARE(shownPage(), page);
    if (page == 2 || page == 4)
        type(edit(page == 2 ? "Edit13" : "Edit1"), "9");
    dialogs.wrong();
    if (page == 0)
        pressPoint(0, 0);
    else if (page == 1)
        click(number("2"));
    else if (page == 3)
        click(control(Form_2, "Button7"));
    else
        click(done());
    QCOMPARE(engine().Attempts, 1);
    const bool doneShown = done()->isVisible();
    skip();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(shownPage(), page);
    QCOMPARE(engine().Attempts, 0);
    QCOMPARE(done()->isVisible(), doneShown);
    QCOMPARE(doneShown, page == 2 || page == 4);
    if (page == 2 || page == 4)
        QCOMPARE(edit(page == 2 ? "Edit13" : "Edit1")->text(), QStringLiteral("9"));
}

void TestLevel2::ctrlTabKeepsPage_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("modifiers");
    const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab in Edit16") << "Edit16" << 2 << ctrl;
    QTest::newRow("Ctrl+Shift+Tab in Edit13") << "Edit13" << 2 << ctrlShift;
    QTest::newRow("Ctrl+Tab in Edit2") << "Edit2" << 4 << ctrl;
    QTest::newRow("Ctrl+Shift+Tab in Edit1") << "Edit1" << 4 << ctrlShift;
}

// The child has no key that changes the page.
void TestLevel2::ctrlTabKeepsPage()
{
    QFETCH(QString, box);
    QFETCH(int, page);
    QFETCH(int, modifiers);
    Run run;
    startLevel2();
    goToPage(page);
    click(edit(box));
    const auto key = modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
    QTest::keyClick(edit(box), key, Qt::KeyboardModifiers(modifiers));
    QTest::keyClick(Form_2->focusWidget(), key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shownPage(), page);
    QVERIFY(done()->isVisible());
}

void TestLevel2::typedAnswers_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");
    // "right", "wrong", or the error box's text: no try is counted then.
    QTest::addColumn<QString>("outcome");
    const auto shapes = [](const char *name, const QStringList &texts, const QString &outcome) {
        QTest::newRow(name) << 2 << texts << outcome;
    };
    const auto riddles = [](const char *name, const QStringList &texts, const QString &outcome) {
        QTest::newRow(name) << 4 << texts << outcome;
    };
    shapes("page 3: 6, 8, 5", {"6", "8", "5"}, "right");
    shapes("page 3: leading zeros", {"06", "008", "0005"}, "right");
    shapes("page 3: circles as x8", {"6", "x8", "5"}, "right");
    shapes("page 3: hex X6 and x5", {"X6", "8", "x5"}, "right");
    shapes("page 3: empty triangles is 0", {"", "8", "5"}, "wrong");
    shapes("page 3: all empty", {"", "", ""}, "wrong");
    shapes("page 3: rectangles 4", {"6", "8", "4"}, "wrong");
    shapes("page 3: circles empty", {"6", "", "5"}, "wrong");
    shapes("page 3: wrong triangles, words after are not read", {"5", "восемь", "пять"}, "wrong");
    shapes("page 3: right triangles, word in circles", {"6", "восемь", "5"}, "'0восемь' is not a valid integer value.");
    shapes("page 3: blank before", {" 6", "8", "5"}, "'0 6' is not a valid integer value.");
    shapes("page 3: blank after", {"6", "8", "5 "}, "'05 ' is not a valid integer value.");
    shapes("page 3: minus sign", {"-6", "8", "5"}, "'0-6' is not a valid integer value.");
    shapes("page 3: plus sign", {"6", "+8", "5"}, "'0+8' is not a valid integer value.");
    shapes("page 3: decimal point", {"6.0", "8", "5"}, "'06.0' is not a valid integer value.");
    shapes("page 3: dollar hex", {"$6", "8", "5"}, "'0$6' is not a valid integer value.");
    shapes("page 3: too large for 32 bits", {"6", "8", "99999999999"}, "'099999999999' is not a valid integer value.");
    riddles("page 5: 4 and 6", {"4", "6"}, "right");
    riddles("page 5: 04 and x6", {"04", "x6"}, "right");
    riddles("page 5: 4 and empty", {"4", ""}, "wrong");
    riddles("page 5: empty and 6", {"", "6"}, "wrong");
    riddles("page 5: rooms 3, hens not read", {"3", "шесть"}, "wrong");
    riddles("page 5: 3 rooms and 6 hens", {"3", "6"}, "wrong");
    riddles("page 5: hens 24", {"4", "24"}, "wrong");
    riddles("page 5: word for rooms", {"четыре", "6"}, "'0четыре' is not a valid integer value.");
    riddles("page 5: hens with blank", {"4", "6 "}, "'06 ' is not a valid integer value.");
}

// "Готово" reads the boxes as numbers with "0" in front: right, a wrong try, or the error box
// that counts no try. The page and every typed text stay after a wrong try or an error.
void TestLevel2::typedAnswers()
{
    QFETCH(int, page);
    QFETCH(QStringList, texts);
    QFETCH(QString, outcome);
    Run run;
    startLevel2();
    goToPage(page);
    const QStringList boxes = page == 2 ? QStringList {"Edit13", "Edit16", "Edit17"} : QStringList {"Edit1", "Edit2"};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        type(edit(boxes[i]), texts[i]);
    Dialogs dialogs;
    if (outcome == QLatin1String("right"))
        dialogs.right();
    else if (outcome == QLatin1String("wrong"))
        dialogs.wrong();
    else
        dialogs.press("OK");
    click(done());
    CHILDTEST_DIALOGS_DONE(dialogs);
    const bool right = outcome == QLatin1String("right");
    const bool wrong = outcome == QLatin1String("wrong");
    if (!right && !wrong)
        QCOMPARE(dialogs.seen(), QStringList {outcome});
    QCOMPARE(engine().RightCount, right ? 1 : 0);
    QCOMPARE(engine().Attempts, wrong ? 1 : 0);
    QCOMPARE(engine().TaskDone[page], right);
    QCOMPARE(shownPage(), right ? (page + 1) % 5 : page);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QCOMPARE(edit(boxes[i])->text(), texts[i]);
}

// Nothing on pages 3 and 5 is reset: after a skip the boxes hold what was typed and the check
// reads them as they stand.
void TestLevel2::typedAnswersKeptThroughSkip()
{
    Run run;
    startLevel2();
    goToPage(2);
    type(edit("Edit13"), "6");
    type(edit("Edit16"), "8");
    goToPage(4);
    type(edit("Edit1"), "4");
    goToPage(2);
    QCOMPARE(edit("Edit13")->text(), QStringLiteral("6"));
    QCOMPARE(edit("Edit16")->text(), QStringLiteral("8"));
    Dialogs dialogs;
    type(edit("Edit17"), "5");
    dialogs.right();
    click(done());
    goToPage(4);
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("4"));
    type(edit("Edit2"), "6");
    dialogs.right();
    click(done());
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().RightCount, 2);
}

void TestLevel2::setButtons_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<bool>("right");
    QTest::newRow("Одинаково at once") << QStringList {"Button8"} << true;
    QTest::newRow("А, В, then Одинаково") << QStringList {"Button5", "Button7", "Button8"} << true;
    QTest::newRow("А three times") << QStringList {"Button5", "Button5", "Button5"} << false;
    QTest::newRow("В, А, В") << QStringList {"Button7", "Button5", "Button7"} << false;
}

// On page 4 a press of an answer button is the answer: only "Одинаково" is right; the third
// wrong press finishes the task as wrong.
void TestLevel2::setButtons()
{
    QFETCH(QStringList, presses);
    QFETCH(bool, right);
    Run run;
    startLevel2();
    goToPage(3);
    Dialogs dialogs;
    for (qsizetype i = 0; i < presses.size(); ++i) {
        const bool last = i == presses.size() - 1;
        if (last && right)
            dialogs.right();
        else
            dialogs.wrong();
        click(control(Form_2, presses[i]));
        QCOMPARE(shownPage(), last ? 4 : 3);
    }
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().RightCount, right ? 1 : 0);
    QCOMPARE(engine().WrongCount, right ? 0 : 1);
    QVERIFY(engine().TaskDone[3]);
}

// Showing page 1 gives the surface a white 384 x 274 bitmap with the black 10 x 10 grid: eleven
// lines each way, one pixel wide, from pixel 1 to 271 down and 1 to 381 across.
void TestLevel2::gridDrawnOnShow()
{
    Run run;
    QVERIFY(surface()->image().isNull());
    startLevel2();
    const QImage grid = surface()->image();
    QCOMPARE(grid.size(), QSize(384, 274));
    for (int i = 0; i < level2::GridLines; ++i) {
        const int x = level2::CellWidth * i + 1;
        const int y = level2::CellHeight * i + 1;
        QCOMPARE(grid.pixelColor(x, 1), black);
        QCOMPARE(grid.pixelColor(x, 271), black);
        QCOMPARE(grid.pixelColor(x, 272), white);
        QCOMPARE(grid.pixelColor(x + 1, 100), white);
        QCOMPARE(grid.pixelColor(381, y), black);
        QCOMPARE(grid.pixelColor(382, y), white);
        QCOMPARE(grid.pixelColor(100, y + 1), white);
    }
    QCOMPARE(grid.pixelColor(0, 0), white);
    QCOMPARE(grid.pixelColor(20, 14), white);
}

void TestLevel2::routeClosesFigure_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("left button on the points") << int(Qt::LeftButton) << QPoint(0, 0);
    QTest::newRow("right button counts alike") << int(Qt::RightButton) << QPoint(0, 0);
    QTest::newRow("middle button, near the points") << int(Qt::MiddleButton) << QPoint(-12, 9);
    QTest::newRow("left button, up to 18 and 13 pixels off") << int(Qt::LeftButton) << QPoint(18, -13);
}

// The eighteen moves in order each draw a red segment and move the marker; only the last gives
// a verdict: the figure turns grey and the task is right.
void TestLevel2::routeClosesFigure()
{
    QFETCH(int, button);
    QFETCH(QPoint, offset);
    Run run;
    startLevel2();
    Dialogs dialogs;
    for (int step = 1; step <= level2::RouteLength; ++step) {
        const level2::GridPoint point = level2::RoutePoints[step];
        const level2::GridPoint before = step == 1 ? level2::StartPoint : level2::RoutePoints[step - 1];
        if (step == level2::RouteLength) {
            dialogs.then([](QWidget *modal) {
                // The figure is grey while "Правильно" is on screen.
                QCOMPARE(pixel(cellMiddle(3, 2)), grey);
                QCOMPARE(shownPage(), 0);
                click(control(modal, "Button1"));
            });
        }
        pressGrid(gridPixel(point.column, point.row) + offset, Qt::MouseButton(button));
        QCOMPARE(dialogs.seen().size(), step == level2::RouteLength ? 1 : 0);
        if (step < level2::RouteLength) {
            QCOMPARE(markerPoint(), QPoint(point.column, point.row));
            // The segment's middle is red, on the grid line and a pixel either side.
            const QPoint middle = (gridPixel(point.column, point.row) + gridPixel(before.column, before.row)) / 2;
            const QPoint across = point.column == before.column ? QPoint(1, 0) : QPoint(0, 1);
            for (const QPoint at : {middle, middle + across, middle - across})
                QCOMPARE(pixel(at), red);
            QVERIFY(pixel(middle + 2 * across) != red);
        }
    }
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().RightCount, 1);
    QCOMPARE(shownPage(), 1);
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 10; ++row)
            QCOMPARE(pixel(cellMiddle(column, row)), insideFigure(column, row) ? grey : white);
    }
    // Grid lines between the figure's cells are grey too; its outline keeps a red edge outside.
    QCOMPARE(pixel({level2::CellWidth * 5 + 1, level2::CellHeight * 6 + 1}), grey);
    QCOMPARE(pixel({level2::CellWidth * 2, 160}), red);
}

void TestLevel2::routePressJudged_data()
{
    QTest::addColumn<int>("movesBefore");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("right");
    QTest::newRow("the start point itself is wrong") << 0 << gridPixel(2, 8) << false;
    QTest::newRow("first move up 3 to (2, 5)") << 0 << gridPixel(2, 5) << true;
    QTest::newRow("two moves ahead, on the route") << 0 << gridPixel(1, 5) << false;
    QTest::newRow("X 58 is column 2") << 0 << QPoint(58, 136) << true;
    QTest::newRow("X 57 is column 1") << 0 << QPoint(57, 136) << false;
    QTest::newRow("X 20, halfway, is column 0") << 1 << QPoint(20, 136) << false;
    QTest::newRow("X 57 to column 1 at move 2") << 1 << QPoint(57, 136) << true;
    QTest::newRow("13 pixels below the point") << 1 << QPoint(39, 149) << true;
    QTest::newRow("14 pixels below: the next row") << 1 << QPoint(39, 150) << false;
    QTest::newRow("up 2 instead of 3") << 0 << gridPixel(2, 6) << false;
    QTest::newRow("the last point too early") << 5 << gridPixel(2, 8) << false;
    QTest::newRow("outside the grid") << 0 << QPoint(383, 273) << false;
}

// A press snaps to the nearest grid point, a tie going to the even column; only the point the
// next move leads to is right. A right press gives no verdict; a wrong one is a try and changes
// nothing.
void TestLevel2::routePressJudged()
{
    QFETCH(int, movesBefore);
    QFETCH(QPoint, press);
    QFETCH(bool, right);
    Run run;
    startLevel2();
    makeMoves(movesBefore);
    const level2::GridPoint reached = movesBefore ? level2::RoutePoints[movesBefore] : level2::StartPoint;
    const QImage before = surface()->image();
    Dialogs dialogs;
    if (!right)
        dialogs.wrong();
    pressGrid(press);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().Attempts, right ? 0 : 1);
    const level2::GridPoint expected = level2::RoutePoints[movesBefore + 1];
    QCOMPARE(markerPoint(), right ? QPoint(expected.column, expected.row) : QPoint(reached.column, reached.row));
    QCOMPARE(surface()->image() == before, !right);
}

// The marker lies above the surface: a press on it reaches no handler and is no try.
void TestLevel2::pressOnMarkerIsNoTry()
{
    Run run;
    startLevel2();
    Dialogs dialogs;
    QTest::mouseClick(marker(), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(dialogs.seen(), QStringList());
    QCOMPARE(engine().Attempts, 0);
    QCOMPARE(Form_2->childAt(marker()->geometry().center() + pages()->pos()), marker());
    pressPoint(2, 5);
    QCOMPARE(markerPoint(), QPoint(2, 5));
    CHILDTEST_DIALOGS_DONE(dialogs);
}

// Three wrong presses finish the route as wrong; the half-drawn route stays on the surface.
void TestLevel2::threeWrongPressesLeaveDrawing()
{
    Run run;
    startLevel2();
    makeMoves(2);
    const QImage drawn = surface()->image();
    Dialogs dialogs;
    dialogs.wrong().wrong().wrong();
    pressPoint(9, 9);
    pressPoint(2, 8, Qt::RightButton);
    QCOMPARE(shownPage(), 0);
    pressPoint(1, 5);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().WrongCount, 1);
    QVERIFY(engine().TaskDone[0]);
    QCOMPARE(shownPage(), 1);
    QCOMPARE(surface()->image(), drawn);
}

// After a skip the route starts again from its start point with fresh tries; the red segments
// of the first visit stay, with the grid drawn again over them.
void TestLevel2::routeRestartsAfterSkip()
{
    Run run;
    startLevel2();
    makeMoves(2);
    Dialogs dialogs;
    dialogs.wrong();
    pressPoint(5, 5);
    QCOMPARE(engine().Attempts, 1);
    goToPage(1);
    goToPage(0);
    QCOMPARE(engine().Attempts, 0);
    QCOMPARE(markerPoint(), QPoint(2, 8));
    // The second segment, (2, 5) to (1, 5): red either side of the black grid line.
    QCOMPARE(pixel({58, 135}), red);
    QCOMPARE(pixel({58, 136}), black);
    QCOMPARE(pixel({58, 137}), red);
    dialogs.wrong();
    pressPoint(1, 5);
    pressPoint(2, 5);
    pressPoint(1, 5);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(markerPoint(), QPoint(1, 5));
    QCOMPARE(engine().Attempts, 1);
}

// When the route is the only open task, "Пропустить" leaves it where it got to.
void TestLevel2::routeKeptWhenOnlyOpenTask()
{
    Run run;
    startLevel2();
    Dialogs dialogs;
    for (int page = 1; page < 5; ++page) {
        goToPage(page);
        answerRight(page, dialogs);
    }
    QCOMPARE(shownPage(), 0);
    makeMoves(3);
    skip();
    QCOMPARE(markerPoint(), QPoint(1, 4));
    pressPoint(2, 4);
    QCOMPARE(markerPoint(), QPoint(2, 4));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().Attempts, 0);
}

// "6", "5", "1", "4", "2", "3" open the examples one after another and grey each solved one;
// the last press starts the meerkat and gives the one dialog. Leaving the page stops it and
// hides the examples.
void TestLevel2::chainInOrder()
{
    Run run;
    startLevel2();
    goToPage(1);
    auto *meerkat = control<GifAnimator>(Form_2, "RxGIFAnimator1");
    QVERIFY(!meerkat->animate());
    QVERIFY(!meerkat->isPlaying());
    QCOMPARE(meerkat->frameCount(), 7);
    QCOMPARE(meerkat->frameDelay(0), 500);
    QCOMPARE(meerkat->frameDelay(4), 200);
    QVERIFY(meerkat->center());
    QCOMPARE(openExamples(), QStringList {"Panel3"});
    QCOMPARE(label("Panel3")->palette().color(QPalette::Window), green);
    QVERIFY(!done()->isVisible());
    const QList<QPair<QString, QStringList>> steps {
        {"6", {"Panel3", "Panel6"}}, {"5", {"Panel3", "Panel5", "Panel6"}}, {"1", {"Panel1", "Panel3", "Panel5", "Panel6"}},
        {"4", {"Panel1", "Panel3", "Panel4", "Panel5", "Panel6"}}, {"2", examples},
    };
    QStringList greyed;
    const QStringList order {"Panel3", "Panel6", "Panel5", "Panel1", "Panel4"};
    Dialogs dialogs;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        click(number(steps[i].first));
        QCOMPARE(openExamples(), steps[i].second);
        greyed << order[i];
        greyed.sort();
        QCOMPARE(silverExamples(), greyed);
        // The example just opened begins with the answer that opened it.
        const QString opened = i + 1 < order.size() ? order[i + 1] : QStringLiteral("Panel2");
        QVERIFY(label(opened)->text().startsWith(steps[i].first + QLatin1Char(' ')));
        QVERIFY(!meerkat->animate());
    }
    QCOMPARE(dialogs.seen(), QStringList());
    dialogs.then([meerkat](QWidget *modal) {
        QVERIFY(meerkat->isPlaying());
        QCOMPARE(silverExamples(), examples);
        QCOMPARE(openExamples(), examples);
        click(control(modal, "Button1"));
    });
    click(number("3"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().RightCount, 1);
    QCOMPARE(shownPage(), 2);
    QVERIFY(!meerkat->animate());
    QCOMPARE(openExamples(), QStringList());
    for (const QString &name : examples)
        QVERIFY(label(name)->isHidden());
}

void TestLevel2::chainWrongAtStart_data()
{
    QTest::addColumn<QString>("caption");
    for (const char *caption : {"1", "2", "3", "4", "5"})
        QTest::newRow(caption) << QString::fromLatin1(caption);
}

// At the start only "6" answers "3 + 3"; any other number is at once a wrong try and opens nothing.
void TestLevel2::chainWrongAtStart()
{
    QFETCH(QString, caption);
    Run run;
    startLevel2();
    goToPage(1);
    Dialogs dialogs;
    dialogs.wrong();
    click(number(caption));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().Attempts, 1);
    QCOMPARE(openExamples(), QStringList {"Panel3"});
    QCOMPARE(silverExamples(), QStringList());
    click(number("6"));
    QCOMPARE(openExamples(), (QStringList {"Panel3", "Panel6"}));
}

// Three wrong numbers finish the chain as wrong however far it got.
void TestLevel2::chainThreeWrongFinish()
{
    Run run;
    startLevel2();
    goToPage(1);
    click(number("6"));
    click(number("5"));
    Dialogs dialogs;
    dialogs.wrong().wrong().wrong();
    click(number("6"));
    click(number("5"));
    QCOMPARE(openExamples(), (QStringList {"Panel3", "Panel5", "Panel6"}));
    click(number("3"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().WrongCount, 1);
    QCOMPARE(shownPage(), 2);
    QVERIFY(!control<GifAnimator>(Form_2, "RxGIFAnimator1")->animate());
}

// Back on page 2 after a skip the chain starts again at "3 + 3"; examples greyed before come
// back grey, the others green, and the same answers are needed.
void TestLevel2::chainRestartsAfterSkip()
{
    Run run;
    startLevel2();
    goToPage(1);
    click(number("6"));
    click(number("5"));
    goToPage(2);
    QCOMPARE(openExamples(), QStringList());
    goToPage(1);
    QCOMPARE(openExamples(), QStringList {"Panel3"});
    QCOMPARE(silverExamples(), (QStringList {"Panel3", "Panel6"}));
    Dialogs dialogs;
    dialogs.wrong();
    click(number("1"));
    click(number("6"));
    QCOMPARE(openExamples(), (QStringList {"Panel3", "Panel6"}));
    click(number("5"));
    QCOMPARE(openExamples(), (QStringList {"Panel3", "Panel5", "Panel6"}));
    QCOMPARE(label("Panel5")->palette().color(QPalette::Window), green);
    QCOMPARE(silverExamples(), (QStringList {"Panel3", "Panel6"}));
    for (const char *caption : {"1", "4", "2"})
        click(number(caption));
    dialogs.right();
    click(number("3"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(engine().RightCount, 1);
}

// When the chain is the only open task, "Пропустить" leaves it where it got to.
void TestLevel2::chainKeptWhenOnlyOpenTask()
{
    Run run;
    startLevel2();
    Dialogs dialogs;
    for (int page : {0, 2, 3, 4}) {
        goToPage(page);
        answerRight(page, dialogs);
    }
    QCOMPARE(shownPage(), 1);
    click(number("6"));
    click(number("5"));
    skip();
    QCOMPARE(openExamples(), (QStringList {"Panel3", "Panel5", "Panel6"}));
    click(number("1"));
    QCOMPARE(openExamples(), (QStringList {"Panel1", "Panel3", "Panel5", "Panel6"}));
    CHILDTEST_DIALOGS_DONE(dialogs);
}

// "Выход" asks before leaving; Cancel leaves the page as it was.
void TestLevel2::exitAsksFirst()
{
    Run run;
    startLevel2();
    goToPage(2);
    type(edit("Edit13"), "6");
    Dialogs dialogs;
    dialogs.press("Cancel");
    click(control(Form_2, "Button2"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), QStringList {"Вы хотите выйти сейчас?"});
    QVERIFY(!run.terminated());
    QCOMPARE(shownPage(), 2);
    QCOMPARE(edit("Edit13")->text(), QStringLiteral("6"));
}

void TestLevel2::levelEndsAfterFifthTask_data()
{
    QTest::addColumn<QList<bool>>("right");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("wrongs");
    QTest::newRow("all right") << QList<bool> {true, true, true, true, true} << "5" << "0";
    QTest::newRow("all wrong") << QList<bool> {false, false, false, false, false} << "0" << "5";
    QTest::newRow("route and sets wrong") << QList<bool> {false, true, true, false, true} << "3" << "2";
}

// After the fifth task's dialog is closed, Level II adds its counts to Level I's and the pedestal
// window replaces it.
void TestLevel2::levelEndsAfterFifthTask()
{
    QFETCH(QList<bool>, right);
    QFETCH(QString, rights);
    QFETCH(QString, wrongs);
    Run run;
    startLevel2();
    Dialogs dialogs;
    playLevel2({right[0], right[1], right[2], right[3], right[4]}, dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    QCOMPARE(Form_9->windowTitle(), QStringLiteral("Молодец!!!"));
    QCOMPARE(Form_6->rightAnswers(), QStringLiteral("Количество правильных ответов  5   ") + rights);
    QCOMPARE(Form_6->wrongAnswers(), QStringLiteral("Количество неправильных ответов  0   ") + wrongs);
}

// Saves a picture of each page, and of the route and the chain finished, to be compared by eye
// with the layout.
void TestLevel2::controlsInsidePanelBorder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QPoint>("place");
    const auto row = [](const char *name, const char *panel, QPoint place) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(panel) << place;
    };
    row("Panel3", "Panel0", {16, 16});
    row("Panel2", "Panel0", {224, 80});
    row("RxGIFAnimator1", "Panel9", {20, 8});
    row("Label20", "Panel10", {4, 20});
    row("Edit13", "Panel10", {372, 8});
    row("Edit17", "Panel10", {372, 96});
    row("Image4", "Panel11", {6, 8});
    row("Edit1", "Panel12", {144, 104});
    row("Edit2", "Panel13", {192, 78});
}

// A control's place on a single-line-border panel counts from inside the panel's one-pixel border.
void TestLevel2::controlsInsidePanelBorder()
{
    QFETCH(QString, name);
    QFETCH(QString, panel);
    QFETCH(QPoint, place);
    Run run;
    QWidget *widget = control(Form_2, name);
    QCOMPARE(widget->parentWidget()->objectName(), panel);
    QCOMPARE(widget->pos(), place + QPoint(1, 1));
}

void TestLevel2::examplesHaveBlackBorder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("open example, green") << "Panel6" << green;
    QTest::newRow("solved example, silver") << "Panel3" << silver;
}

// An example's single-line border is drawn black, like every single-line border; its caption stays lime.
void TestLevel2::examplesHaveBlackBorder()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    Run run;
    startLevel2();
    goToPage(1);
    click(control(Form_2, "Button4"));
    auto *example = label(name);
    QVERIFY(example->isVisible());
    const QImage picture = example->grab().toImage();
    const int w = picture.width(), h = picture.height();
    for (const QPoint edge : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1), QPoint(0, h - 1)})
        QCOMPARE(picture.pixelColor(edge), black);
    QCOMPARE(picture.pixelColor(1, 1), colour);
    int limePixels = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x)
            limePixels += picture.pixelColor(x, y) == lime;
    }
    QVERIFY(limePixels > 10);
}

void TestLevel2::snapshots()
{
    Run run;
    startLevel2();
    for (int page = 0; page < 5; ++page) {
        goToPage(page);
        QVERIFY(QFile::exists(snapshot(Form_2, QStringLiteral("level2_page%1").arg(page + 1))));
    }
    goToPage(2);
    type(edit("Edit13"), "6");
    type(edit("Edit16"), "8");
    type(edit("Edit17"), "5");
    goToPage(4);
    type(edit("Edit1"), "4");
    type(edit("Edit2"), "6");
    QVERIFY(QFile::exists(snapshot(Form_2, QStringLiteral("level2_page5_typed"))));
    goToPage(0);
    makeMoves(9);
    QVERIFY(QFile::exists(snapshot(Form_2, QStringLiteral("level2_route_half"))));
    Dialogs dialogs;
    dialogs.then([](QWidget *modal) {
        QVERIFY(QFile::exists(snapshot(Form_2, QStringLiteral("level2_route_finished"))));
        click(control(modal, "Button1"));
    });
    for (int step = 10; step <= level2::RouteLength; ++step)
        pressPoint(level2::RoutePoints[step].column, level2::RoutePoints[step].row);
    QCOMPARE(shownPage(), 1);
    for (const char *caption : {"6", "5", "1", "4", "2"})
        click(number(caption));
    dialogs.then([](QWidget *modal) {
        QVERIFY(QFile::exists(snapshot(Form_2, QStringLiteral("level2_chain_finished"))));
        click(control(modal, "Button1"));
    });
    click(number("3"));
    goToPage(2);
    QVERIFY(QFile::exists(snapshot(Form_2, QStringLiteral("level2_page3_typed"))));
    CHILDTEST_DIALOGS_DONE(dialogs);
}

QTEST_MAIN(TestLevel2)
#include "tst_level2.moc"
