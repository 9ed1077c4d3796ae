/*
 * Checks the program's start-up as a child meets it. Each test builds a fresh Run, and most show
 * the welcome window Form_7 and then drive the windows with simulated clicks, keys and typing
 * through the childtest helpers. Results are read back through visibleWindows(), the global Stage,
 * the forms' getters and the Dialogs recorder, which answers modal boxes and lists their texts. A
 * test that expects a box sets up its Dialogs before the action that opens it, and checks it with
 * CHILDTEST_DIALOGS_DONE afterwards.
 */
#include "childtest.h"

#include "app/stage.h"
#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/fio.h"
#include "flow/first.h"
#include "flow/mistake.h"
#include "flow/trueanswer.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/pagecontrol.h"

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <QMessageBox>
#include <QPushButton>

using namespace childtest;

// Start-up, the welcome and name-entry windows, Stage and the exit confirmation.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void createsNineWindowsWelcomeOnly();
    void welcomeWindowLayout();
    void garamondDrawsEveryLetter();
    void levelTwoDoneButtonFollowsPage();
    void nameEntryLayout();
    void welcomeToLevelOne_data();
    void welcomeToLevelOne();
    void enterOnNameEntryStartsWithEmptyNames();
    void exitConfirmation_data();
    void exitConfirmation();
    void exitConfirmationKeepsEarlierResults();
    void welcomeCloseBoxEndsWithoutAsking();
    void nameEntryCloseBoxAsks_data();
    void nameEntryCloseBoxAsks();
    void editMenuInRussian_data();
    void editMenuInRussian();
};

// All nine windows exist from the start, each once; only the welcome window shows.
void TestStartup::createsNineWindowsWelcomeOnly()
{
    Run run;
    // The nine global window pointers, in the same order that garamondDrawsEveryLetter walks them.
    const QList<QWidget *> windows {Form_7, Form_8, Form_1, Form_5, Form_4, Form_6, Form_9, Form_2, Form_3};
    for (QWidget *window : windows)
        QVERIFY(window);
    // A set drops duplicates, so a size of 9 proves that no two globals point to the same window.
    QCOMPARE(QSet<QWidget *>(windows.begin(), windows.end()).size(), 9);
    // Nothing is visible before show(): creating the windows must not put any of them on screen.
    QCOMPARE(visibleWindows(), QStringList());
    Form_7->show();
    QCOMPARE(visibleWindows(), QStringList {"TForm_7"});
    // Stage stays 0 here; only the name-entry "Дальше" moves it to 1 (see welcomeToLevelOne).
    QCOMPARE(Stage, 0);
    // Every level window's engine is set at start-up, on its first task.
    for (const LevelForm *level : {static_cast<LevelForm *>(Form_1), static_cast<LevelForm *>(Form_2),
                                   static_cast<LevelForm *>(Form_3)}) {
        QCOMPARE(level->engine().CurrentTask, 0);
        QCOMPARE(level->engine().Attempts, 0);
        QCOMPARE(level->engine().RightCount + level->engine().WrongCount, 0);
        // The loop holds const pointers, so each window is cast back to non-const to look up its
        // page control.
        QCOMPARE(control<PageControl>(const_cast<LevelForm *>(level), "PageControl1")->activePageIndex(), 0);
    }
}

void TestStartup::welcomeWindowLayout()
{
    Run run;
    Form_7->show();
    QCOMPARE(Form_7->windowTitle(), QStringLiteral("Тестирующая программа для начальных классов"));
    QCOMPARE(Form_7->size(), QSize(543 - 8, 332 - 27));
    QCOMPARE(Form_7->palette().color(QPalette::Window), QColor(181, 193, 223));
    auto *label = control<QLabel>(Form_7, "Label1");
    // The text ends in a newline and a space; the comparison is exact, so trimming it would fail.
    QCOMPARE(label->text(), QStringLiteral("Добро пожаловать в мир математики.\n "));
    QCOMPARE(label->font().pixelSize(), 19);
    QVERIFY(label->font().bold() && label->font().italic());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    auto *button = control<QPushButton>(Form_7, "Button1");
    QCOMPARE(button->text(), QStringLiteral("Дальше"));
    QCOMPARE(button->geometry(), QRect(232, 264, 75, 25));
    // The button holds the focus right after show(), so Enter or Space press it without a click.
    QCOMPARE(Form_7->focusWidget(), button);
    // Only the picture control's place and size are checked, not what it shows.
    QCOMPARE(control(Form_7, "Image1")->geometry(), QRect(96, 32, 353, 129));
}

// Every text set in Garamond is drawn by the bundled face, bold and italic included, with no
// letter borrowed from another font.
void TestStartup::garamondDrawsEveryLetter()
{
    Run run;
    int checked = 0;
    const QList<QWidget *> windows {Form_7, Form_8, Form_1, Form_5, Form_4, Form_6, Form_9, Form_2, Form_3};
    for (QWidget *window : windows) {
        const auto widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Widgets whose font does not list Garamond are skipped, whatever they show.
            if (!widget->font().families().contains(QStringLiteral("Garamond")))
                continue;
            // Labels and buttons are checked on their own text; any other Garamond widget, an edit
            // for instance, is checked on the ten digits.
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else
                text = QStringLiteral("0123456789");
            // QFontInfo reports the family actually resolved, so a missing bundled face shows up
            // here as a different family name.
            QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Stupeni Garamond"));
            // supportsCharacter asks this raw face itself, so a letter that could only be drawn
            // through fallback to another font fails.
            const QRawFont raw = QRawFont::fromFont(widget->font());
            for (QChar c : std::as_const(text)) {
                // Spaces and non-printable characters, such as a label's newline, need no glyph
                // and are skipped.
                if (c.isPrint() && !c.isSpace())
                    QVERIFY2(raw.supportsCharacter(c), qPrintable(widget->objectName() + ": " + c));
            }
            ++checked;
        }
    }
    // Keeps the test from passing on nothing: if no widget matched Garamond, the loops would check
    // zero widgets.
    QVERIFY(checked > 20);
}

// On Level II "Готово" shows on pages 3 and 5 only, whatever order the pages come in.
void TestStartup::levelTwoDoneButtonFollowsPage()
{
    Run run;
    Form_7->show();
    click(control(Form_7, "Button1"));
    click(control(Form_8, "Button1"));
    Form_1->hide();
    Form_2->show();
    auto *done = control(Form_2, "Button33");
    auto *pages = control<PageControl>(Form_2, "PageControl1");
    QVERIFY(!done->isVisible());
    QCOMPARE(Form_2->focusWidget(), control(Form_2, "Button1"));
    // Every page is visited several times, coming from different neighbours, so a button shown or
    // hidden only on a forward step would fail.
    for (int page : {1, 3, 0, 2, 4, 1, 2, 3, 4, 0, 3, 1, 4, 2, 0}) {
        pages->setActivePageIndex(page);
        // Page indices start at zero, so pages 3 and 5 are indices 2 and 4.
        QCOMPARE(done->isVisible(), page == 2 || page == 4);
    }
    QVERIFY(control(Form_2, "Button1")->isVisible() && control(Form_2, "Button2")->isVisible());
}

void TestStartup::nameEntryLayout()
{
    Run run;
    Form_7->show();
    click(control(Form_7, "Button1"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_8"});
    QCOMPARE(Form_8->windowTitle(), QString());
    QCOMPARE(Form_8->size(), QSize(519 - 8, 313 - 27));
    QCOMPARE(Form_8->palette().color(QPalette::Window), QColor(155, 211, 114));
    QCOMPARE(control<QLabel>(Form_8, "Label1")->text(), QStringLiteral("Ваша фамилия"));
    QCOMPARE(control<QLabel>(Form_8, "Label2")->text(), QStringLiteral("Класс"));
    QCOMPARE(control<QLabel>(Form_8, "Label2")->font().pixelSize(), 16);
    QCOMPARE(control(Form_8, "Edit1")->geometry(), QRect(184, 168, 273, 21));
    QCOMPARE(control(Form_8, "Edit2")->geometry(), QRect(184, 203, 121, 21));
    // "Дальше" has the focus; Tab goes to the surname, then the class.
    auto *next = control<QPushButton>(Form_8, "Button1");
    QCOMPARE(Form_8->focusWidget(), next);
    // The Tab order is listed by object name, starting from the focused button and going once
    // round.
    QCOMPARE(tabCycle(next), (QStringList {"Button1", "Edit1", "Edit2"}));
}

void TestStartup::welcomeToLevelOne_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("schoolClass");
    QTest::newRow("cyrillic") << "Петров" << "2б";
    // Leading, trailing and inner blanks must come back unchanged, so nothing on the way may trim
    // them.
    QTest::newRow("blanks kept") << "  Ivanova " << " 1 a";
    QTest::newRow("outside windows-1251") << "Ли 李" << "3€";
    // 300 Latin letters and 80 copies of one Cyrillic letter: no length limit may cut either text.
    QTest::newRow("long") << QString(300, QLatin1Char('x')) << QString(80, QChar(0x0416));
}

// The welcome window leads to the name-entry window, and its "Дальше" to Level I with Stage 1;
// the texts stay exactly as typed.
void TestStartup::welcomeToLevelOne()
{
    QFETCH(QString, surname);
    QFETCH(QString, schoolClass);
    Run run;
    Form_7->show();
    click(control(Form_7, "Button1"));
    QCOMPARE(Stage, 0);
    auto *edit1 = control<QLineEdit>(Form_8, "Edit1");
    // Text that is set and then cleared before typing must leave nothing behind in the surname.
    edit1->setText(surname.left(3));
    edit1->clear();
    type(edit1, surname);
    type(control<QLineEdit>(Form_8, "Edit2"), schoolClass);
    click(control(Form_8, "Button1"));
    // Stage becomes 1 only on leaving the name entry; the welcome click alone left it at 0.
    QCOMPARE(Stage, 1);
    QCOMPARE(visibleWindows(), QStringList {"TForm_1"});
    QCOMPARE(Form_8->surname(), surname);
    QCOMPARE(Form_8->schoolClass(), schoolClass);
    QCOMPARE(control<PageControl>(Form_1, "PageControl1")->activePageIndex(), 0);
}

// Enter right away presses the focused "Дальше": Level I starts with empty names.
void TestStartup::enterOnNameEntryStartsWithEmptyNames()
{
    Run run;
    Form_7->show();
    // Space on a focused push button presses it, like a click.
    QTest::keyClick(control(Form_7, "Button1"), Qt::Key_Space);
    QCOMPARE(visibleWindows(), QStringList {"TForm_8"});
    QTest::keyClick(Form_8->focusWidget(), Qt::Key_Return);
    QCOMPARE(visibleWindows(), QStringList {"TForm_1"});
    QCOMPARE(Form_8->surname(), QString());
    QCOMPARE(Form_8->schoolClass(), QString());
}

void TestStartup::exitConfirmation_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Yes") << "&Yes" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    // Return presses the default button, which the handler checks to be Yes.
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Esc") << "Esc" << false;
    // Closing the box by its close box counts as not ending, like Cancel and Esc.
    QTest::newRow("close box") << "close" << false;
}

// "Выход" asks "Вы хотите выйти сейчас?"; only Yes (or Enter, Yes being the default) ends the
// program; anything else leaves the page, the typed text and the tries as they were.
void TestStartup::exitConfirmation()
{
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    Run run;
    Form_7->show();
    click(control(Form_7, "Button1"));
    click(control(Form_8, "Button1"));
    Dialogs dialogs;
    // The handler runs when the box opens during the click on Button4; it checks the box's title,
    // icon, button count and default button before answering.
    dialogs.then([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Yes"));
        if (answer == "Enter")
            QTest::keyClick(modal, Qt::Key_Return);
        else if (answer == "Esc")
            QTest::keyClick(modal, Qt::Key_Escape);
        else if (answer == "close")
            modal->close();
        else
            click(buttonWithText(modal, answer));
    });
    click(control(Form_1, "Button4"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), QStringList {"Вы хотите выйти сейчас?"});
    QCOMPARE(run.terminated(), ends);
    QCOMPARE(visibleWindows(), QStringList {"TForm_1"});
    QCOMPARE(Stage, 1);
}

// Leaving mid-level writes nothing: a results file of an earlier run stays as it was.
void TestStartup::exitConfirmationKeepsEarlierResults()
{
    Run run;
    QFile old(run.file("results.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Written before the program starts, with a CRLF line end; the same bytes are compared at the
    // end.
    old.write("earlier run\r\n");
    old.close();
    Form_7->show();
    click(control(Form_7, "Button1"));
    click(control(Form_8, "Button1"));
    Dialogs dialogs;
    dialogs.press("&Yes");
    click(control(Form_1, "Button4"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(run.terminated());
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The file is compared byte for byte, so any appended or changed byte fails the test.
    QCOMPARE(old.readAll(), QByteArray("earlier run\r\n"));
}

void TestStartup::welcomeCloseBoxEndsWithoutAsking()
{
    Run run;
    Form_7->show();
    Dialogs dialogs;
    // The close is queued so that it happens inside exec() below.
    QTimer::singleShot(0, Form_7, [] { Form_7->close(); });
    // Fallback: if closing the welcome window does not end the event loop, this timer exits with 1
    // after two seconds, so the test fails instead of hanging.
    QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(1); });
    // A result of 0 rather than 1 shows the loop ended through the close, before the fallback
    // timer.
    QCOMPARE(QCoreApplication::exec(), 0);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // No box at all was shown on the way out.
    QCOMPARE(dialogs.seen(), QStringList());
}

void TestStartup::nameEntryCloseBoxAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Yes") << "&Yes" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
}

// Closing the name-entry window would leave nothing on screen, so the close box asks instead;
// after Cancel the window is still there with what the child typed.
void TestStartup::nameEntryCloseBoxAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    Run run;
    Form_7->show();
    click(control(Form_7, "Button1"));
    type(control<QLineEdit>(Form_8, "Edit1"), "Петров");
    Dialogs dialogs;
    // The answer is set up before close(), since the question opens during the close.
    dialogs.press(answer);
    Form_8->close();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), QStringList {"Вы хотите выйти сейчас?"});
    QCOMPARE(run.terminated(), ends);
    // TForm_8 stays visible after either answer; only run.terminated() tells Yes from Cancel.
    QCOMPARE(visibleWindows(), QStringList {"TForm_8"});
    // The surname typed before the question survives it.
    QCOMPARE(Form_8->surname(), QStringLiteral("Петров"));
}

void TestStartup::editMenuInRussian_data()
{
    QTest::addColumn<bool>("inLevelOne");
    QTest::newRow("surname box") << false;
    QTest::newRow("Level I answer box") << true;
}

// A right click into an edit opens its menu with Russian texts, the way the rest of the program speaks.
void TestStartup::editMenuInRussian()
{
    QFETCH(bool, inLevelOne);
    Run run;
    Form_7->show();
    click(control(Form_7, "Button1"));
    if (inLevelOne)
        click(control(Form_8, "Button1"));
    QWidget *window = inLevelOne ? static_cast<QWidget *>(Form_1) : Form_8;
    QLineEdit *edit = control<QLineEdit>(window, inLevelOne ? "Edit13" : "Edit1");
    type(edit, "7");
    QStringList texts;
    // The menu is read from a zero-timer callback that runs once events are processed after the
    // right click has opened it; if no popup menu is active then, texts stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const auto actions = menu->actions();
        for (const QAction *action : actions) {
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        menu->close();
    });
    // The click goes to the window handle at the edit's centre, mapped into window coordinates, so
    // it travels the same route as a real mouse press.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      edit->mapTo(window, edit->rect().center()));
    QCOMPARE(texts, (QStringList {"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                  "В&ставить", "Удалить", "Выделить всё"}));
    // The menu was closed without choosing an action, so the typed "7" is unchanged.
    QCOMPARE(edit->text(), QStringLiteral("7"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
