#include "childtest.h"
#include "level3play.h"
#include "levelplay.h"

#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/fio.h"
#include "flow/first.h"
#include "flow/mistake.h"
#include "flow/trueanswer.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/gifanimator.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/picture.h"
#include "toolkit/shape.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace childtest;

namespace {

// What a child can use or read, and so what a screen reader must be able to name.
bool needsName(QAccessibleInterface *item)
{
    static const QList<QAccessible::Role> usable {
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
        QAccessible::ComboBox, QAccessible::SpinBox, QAccessible::Slider, QAccessible::PageTab,
        QAccessible::Graphic, QAccessible::Animation};
    if (usable.contains(item->role()))
        return true;
    QObject *object = item->object();
    if (auto *label = qobject_cast<QLabel *>(object))
        return !label->text().trimmed().isEmpty();
    return qobject_cast<Picture *>(object) || qobject_cast<GifAnimator *>(object) || qobject_cast<Shape *>(object);
}

// The visible controls under an accessible item that need a name and have none, by path of names;
// `seen` gathers the paths of all that need one.
void collectUnnamed(QAccessibleInterface *item, const QString &path, QStringList &unnamed, QStringList &seen)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QAccessibleInterface *child = item->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString childPath = path + QLatin1Char('/') + (child->object() ? child->object()->objectName() : QString());
        if (needsName(child)) {
            seen << childPath;
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << childPath;
        }
        collectUnnamed(child, childPath, unnamed, seen);
    }
}

QStringList unnamedIn(QWidget *window, QStringList *seen = nullptr)
{
    QStringList unnamed;
    QStringList checked;
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(window);
    if (!item)
        return {window->objectName() + QStringLiteral(": no accessible interface")};
    if (item->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << window->objectName();
    collectUnnamed(item, window->objectName(), unnamed, checked);
    if (seen)
        *seen << checked;
    return unnamed;
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(widget);
    return item ? item->text(QAccessible::Name) : QString();
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focusedName()
{
    return focused() ? focused()->objectName() : QStringLiteral("<none>");
}

// A key pressed where the focus is, as on a keyboard.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget *target = focused())
        QTest::keyClick(target, key, modifiers);
}

// Typed where the focus is, one key at a time, in whatever layout the letters need.
void typeKeys(const QString &text)
{
    for (const QChar character : text) {
        QWidget *target = focused();
        if (!target)
            return;
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// The feedback dialog comes up and the child closes it with Enter.
Dialogs &enterCloses(Dialogs &dialogs, QWidget *expected)
{
    return dialogs.then([expected](QWidget *modal) {
        QCOMPARE(modal, expected);
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    });
}

} // namespace

// Screen readers and the keyboard: every control has a name to read out, and the tasks that are
// answered by typing can be played without a mouse.
class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void finderCatchesUnnamedEdit();
    void everyControlNamed();
    void names_data();
    void names();
    void level1Page1ByKeyboard();
    void level3Page1ByKeyboard();
    void focusFollowsPages_data();
    void focusFollowsPages();
};

void TestAccess::initTestCase()
{
    QAccessible::setActive(true);
}

// The check below fails on what it must: an edit with no name.
void TestAccess::finderCatchesUnnamedEdit()
{
    QWidget window;
    window.setObjectName("window");
    window.setAccessibleName("window");
    auto *edit = new QLineEdit(&window);
    edit->setObjectName("edit");
    window.show();
    QCOMPARE(unnamedIn(&window), QStringList {"window/edit"});
    edit->setAccessibleName("answer");
    QCOMPARE(unnamedIn(&window), QStringList());
}

// Every window, and every page of the level windows, names each control a child can use or read.
void TestAccess::everyControlNamed()
{
    Run run;
    QStringList unnamed;
    QStringList seen;
    for (QWidget *window : std::initializer_list<QWidget *> {Form_7, Form_8, Form_4, Form_5, Form_9, Form_6}) {
        window->show();
        unnamed << unnamedIn(window, &seen);
        window->hide();
    }
    for (QWidget *level : std::initializer_list<QWidget *> {Form_1, Form_2, Form_3}) {
        level->show();
        auto *pages = control<PageControl>(level, "PageControl1");
        for (int page = 0; page < pages->pages().size(); ++page) {
            pages->setActivePageIndex(page);
            unnamed << unnamedIn(level, &seen);
        }
        level->hide();
    }
    unnamed.removeDuplicates();
    QCOMPARE(unnamed, QStringList());
    // The walk reached into the pages and the frames on them.
    for (const char *path : {"TForm_1/PageControl1/TabSheet1/Edit13", "TForm_3/PageControl1/TabSheet3/Panel10/CheckBox7",
                             "TForm_2/PageControl1/TabSheet5/Panel13/Edit2", "TForm_9/RxGIFAnimator2", "TForm_6/Button1"})
        QVERIFY2(seen.contains(QLatin1String(path)), path);
}

void TestAccess::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("right answer dialog") << "TForm_4" << "TForm_4" << "Правильно";
    QTest::newRow("wrong answer dialog") << "TForm_5" << "TForm_5" << "Ошибка";
    QTest::newRow("surname") << "TForm_8" << "Edit1" << "Ваша фамилия";
    QTest::newRow("edit asks its question") << "TForm_1" << "Edit13" << "Сколько квадратов изображено на рисунке";
    QTest::newRow("answer picture") << "TForm_1" << "Image12" << "Круг с пятью точками";
    QTest::newRow("sign button") << "TForm_1" << "Button17" << "Меньше";
    QTest::newRow("number button") << "TForm_1" << "Button15" << "10";
    QTest::newRow("label its text") << "TForm_1" << "Label5" << "Сколько квадратов изображено на рисунке";
    QTest::newRow("level III question") << "TForm_3" << "Edit7" << "На сколько 8 больше 6?";
    QTest::newRow("letter button") << "TForm_3" << "BitBtn21" << "Буква у, ответ 1";
    QTest::newRow("check box") << "TForm_3" << "CheckBox7" << "Круг";
}

// Names are Russian and say what a control is for: a label's text, an edit's question, a
// picture's meaning, a button's number or letter.
void TestAccess::names()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Run run;
    QWidget *top = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == window)
            top = w;
    }
    QVERIFY(top);
    QWidget *widget = top->objectName() == control ? top : childtest::control(top, control);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
    if (top == widget && (window == "TForm_4" || window == "TForm_5")) {
        const QString description = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
        QVERIFY2(description.startsWith(name), qPrintable(description));
    }
}

// From the welcome window to Level I's first task answered, with the keyboard alone.
void TestAccess::level1Page1ByKeyboard()
{
    Run run;
    Dialogs dialogs;
    Form_7->show();
    QVERIFY(QTest::qWaitForWindowActive(Form_7));
    QCOMPARE(focusedName(), QStringLiteral("Button1"));
    press(Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(Form_8));
    QCOMPARE(focusedName(), QStringLiteral("Button1"));
    press(Qt::Key_Tab);
    typeKeys("Петров");
    press(Qt::Key_Tab);
    typeKeys("2б");
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("Button1"));
    press(Qt::Key_Return);
    QCOMPARE(visibleWindows(), QStringList {"TForm_1"});
    QCOMPARE(Form_8->surname(), QStringLiteral("Петров"));
    QCOMPARE(Form_8->schoolClass(), QStringLiteral("2б"));

    QVERIFY(QTest::qWaitForWindowActive(Form_1));
    QCOMPARE(focusedName(), QStringLiteral("Button3"));
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("Edit13"));
    typeKeys("9");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QStringLiteral("Button3"));
    enterCloses(dialogs, Form_4);
    press(Qt::Key_Space);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(control<PageControl>(Form_1, "PageControl1")->activePageIndex(), 1);
    // The window's focus, which it gets back when the dialog has gone, sits on the new page.
    QVERIFY(Form_1->focusWidget() && Form_1->focusWidget()->isVisible());
}

// Level III's first task, nine answers typed and "Готово" pressed, with the keyboard alone.
void TestAccess::level3Page1ByKeyboard()
{
    Run run;
    Dialogs dialogs;
    Form_7->show();
    enterNames("Петров", "2б");
    playByVerdicts(Form_1, {true, true, true, true, true}, dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, {true, true, true, true, true}, dialogs);
    click(control(Form_9, "Button1"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_3"});
    QVERIFY(QTest::qWaitForWindowActive(Form_3));
    QCOMPARE(focusedName(), QStringLiteral("Button1"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    for (const QString &step : level3RightSteps(0)) {
        QCOMPARE(focusedName(), step.section(QLatin1Char('='), 0, 0));
        typeKeys(step.section(QLatin1Char('='), 1));
        press(Qt::Key_Tab);
    }
    QCOMPARE(focusedName(), QStringLiteral("Button9"));
    enterCloses(dialogs, Form_4);
    press(Qt::Key_Space);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(control<PageControl>(Form_3, "PageControl1")->activePageIndex(), 1);
    // The window's focus, which it gets back when the dialog has gone, sits on the new page.
    QVERIFY(Form_3->focusWidget() && Form_3->focusWidget()->isVisible());
}

void TestAccess::focusFollowsPages_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("skipButtons");
    QTest::newRow("level I") << 1 << QStringList {"Button27", "Propusk", "Button29", "Button30", "Button26"};
    QTest::newRow("level II") << 2 << QStringList {"Button1", "Button1", "Button1", "Button1", "Button1"};
    QTest::newRow("level III") << 3 << QStringList {"Button1", "Button1", "Button1", "Button1", "Button1"};
}

// "Пропустить" pressed from the keyboard moves to the next page; the focus is never left on a
// control of the page that went away.
void TestAccess::focusFollowsPages()
{
    QFETCH(int, level);
    QFETCH(QStringList, skipButtons);
    Run run;
    Dialogs dialogs;
    Form_7->show();
    enterNames("A", "1");
    if (level > 1) {
        playByVerdicts(Form_1, {true, true, true, true, true}, dialogs);
        click(control(Form_9, "Button1"));
    }
    if (level > 2) {
        playByVerdicts(Form_2, {true, true, true, true, true}, dialogs);
        click(control(Form_9, "Button1"));
    }
    CHILDTEST_DIALOGS_DONE(dialogs);
    QWidget *window = level == 1 ? static_cast<QWidget *>(Form_1) : level == 2 ? static_cast<QWidget *>(Form_2) : Form_3;
    auto *pages = control<PageControl>(window, "PageControl1");
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (int page = 0; page < 5; ++page) {
        QCOMPARE(pages->activePageIndex(), page);
        control(window, skipButtons[page])->setFocus();
        press(Qt::Key_Space);
        QVERIFY2(focused() && focused()->isVisible() && focused()->window() == window, qPrintable(focusedName()));
    }
    QCOMPARE(pages->activePageIndex(), 0);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
