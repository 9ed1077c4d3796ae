#include "childtest.h"
#include "level2play.h"
#include "level3play.h"
#include "levelplay.h"

#include "flow/fio.h"
#include "flow/first.h"
#include "flow/Piedestal.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/cp1251.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>

using namespace childtest;

namespace {

// A page whose edits all take the hostile text before its check is pressed.
struct HostilePage
{
    QWidget *window;
    int task;
    QStringList edits;
    QString check;
    // The page reads its first edit with the strict integer conversion.
    bool strict;
};

QList<HostilePage> hostilePages()
{
    return {
        {Form_1, 0, {"Edit13"}, "Button3", false},
        {Form_1, 2, {"Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26"},
         "Button21", false},
        {Form_1, 3, {"Edit14", "Edit15"}, "Button23", false},
        {Form_1, 4, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"},
         "Button1", false},
        {Form_2, 2, {"Edit13", "Edit16", "Edit17"}, "Button33", true},
        {Form_2, 4, {"Edit1", "Edit2"}, "Button33", true},
        {Form_3, 0, {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"}, "Button9", true},
        {Form_3, 3, {"Edit12", "Edit13", "Edit14"}, "Button9", false},
    };
}

// Clicks into the edit, empties it as a child would, and types or pastes the text. Typed text
// arrives as one key event, the way an input method hands over what was composed.
void enter(QLineEdit *edit, const QString &text, bool paste)
{
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    if (text.isEmpty())
        return;
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, text, Qt::NoModifier);
    }
}

bool oneLine(const QString &text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

// Answers the task shown right from where the hostile try left it.
void answerRight(QWidget *window, int task, Dialogs &dialogs)
{
    if (window == Form_2) {
        answerLevel2Right(task, dialogs);
        return;
    }
    if (window == Form_3) {
        doLevel3Steps(level3RightSteps(task));
        dialogs.right();
        click(control(Form_3, "Button9"));
        return;
    }
    const QStringList entries = level1RightEntries(task);
    for (const QString &entry : entries) {
        const qsizetype split = entry.indexOf(QLatin1Char('='));
        auto *edit = control<QLineEdit>(Form_1, entry.left(split));
        edit->clear();
        type(edit, entry.mid(split + 1));
    }
    dialogs.right();
    click(control(Form_1, task == 1 ? "Image12" : task == 0 ? "Button3" : task == 2 ? "Button21" : task == 3 ? "Button23" : "Button1"));
}

} // namespace

// Whatever a child types or pastes into any edit, the program answers with a wrong verdict or
// the conversion error box, never breaks, and the run still ends in a four-line results file.
class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void hostileTextInEveryEdit_data();
    void hostileTextInEveryEdit();
};

void TestHostile::hostileTextInEveryEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");

    QString digits;
    for (int i = 0; i < 10000; ++i)
        digits += QStringLiteral("1234567890");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("100 000 digits typed") << digits << false;
    QTest::newRow("100 000 letters pasted") << QStringLiteral("Жz").repeated(50000) << true;
    QTest::newRow("emoji pasted") << QStringLiteral("😀🐻‍❄️") << true;
    QTest::newRow("CJK typed") << QStringLiteral("学校") << false;
    QTest::newRow("combining marks typed") << QStringLiteral("и\u0306e\u0301a\u0338") << false;
    QTest::newRow("right-to-left pasted") << QStringLiteral("\u202Eשלום مرحبا") << true;
    QTest::newRow("control characters pasted") << QStringLiteral("\x01\x07\x1b\t.") << true;
    QTest::newRow("line breaks pasted") << QStringLiteral("Иванов\nПетров\r\nСидоров") << true;
}

void TestHostile::hostileTextInEveryEdit()
{
    QFETCH(QString, text);
    QFETCH(bool, paste);
    const bool number = text.isEmpty();   // the strict reading sees "0"
    Run run;
    Dialogs dialogs;
    Form_7->show();
    click(control(Form_7, "Button1"));
    enter(control<QLineEdit>(Form_8, "Edit1"), text, paste);
    enter(control<QLineEdit>(Form_8, "Edit2"), text, paste);
    QVERIFY(oneLine(Form_8->surname()));
    click(control(Form_8, "Button1"));

    QWidget *level = Form_1;
    for (const HostilePage &page : hostilePages()) {
        // Reach the page's window, playing the pages without edits right on the way.
        while (level != page.window || static_cast<LevelForm *>(level)->engine().CurrentTask != page.task) {
            auto *form = static_cast<LevelForm *>(level);
            if (!form->isVisible()) {
                click(control(Form_9, "Button1"));
                level = page.window;
                continue;
            }
            answerRight(level, form->engine().CurrentTask, dialogs);
        }
        QLineEdit *first = nullptr;
        for (const QString &name : page.edits) {
            auto *edit = control<QLineEdit>(page.window, name);
            enter(edit, text, paste);
            if (!first)
                first = edit;
        }
        if (page.strict && !number) {
            const QString error = QStringLiteral("'0%1' is not a valid integer value.").arg(first->text());
            dialogs.then([error](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                QCOMPARE(box->text(), error);
                click(buttonWithText(box, "OK"));
            });
        } else {
            dialogs.wrong();
        }
        click(control(page.window, page.check));
        CHILDTEST_DIALOGS_DONE(dialogs);
        const auto *form = static_cast<LevelForm *>(page.window);
        // A conversion error counts no try; a wrong verdict counts one.
        QCOMPARE(form->engine().Attempts, page.strict && !number ? 0 : 1);
        answerRight(page.window, page.task, dialogs);
    }
    // Level III's last page ends the run.
    while (Form_3->isVisible())
        answerRight(Form_3, Form_3->engine().CurrentTask, dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(Form_9->isVisible());

    QFile file(run.file("results.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.takeLast(), QByteArray());
    for (QByteArray &line : lines) {
        QVERIFY(line.endsWith('\r'));
        line.chop(1);
    }
    QCOMPARE(lines.at(0), toolkit::toWindows1251(QStringLiteral("фамилия :") + Form_8->surname()));
    QCOMPARE(lines.at(1), toolkit::toWindows1251(QStringLiteral("kласс :") + Form_8->schoolClass()));
    QCOMPARE(lines.at(2), toolkit::toWindows1251(QStringLiteral("Количество правильных ответов  5   5   5")));
    QCOMPARE(lines.at(3), toolkit::toWindows1251(QStringLiteral("Количество неправильных ответов  0   0   0")));
    // Only the line ends are control bytes.
    QVERIFY(std::none_of(lines.begin(), lines.end(), [](const QByteArray &line) {
        return std::any_of(line.begin(), line.end(), [](char c) { return quint8(c) < 0x20; });
    }));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
