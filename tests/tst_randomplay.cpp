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
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSet>

#include <memory>

using namespace childtest;

namespace {

// Texts a child might paste: blanks, line breaks, tabs, control characters, letters of both
// alphabets, digits and signs, emoji.
const QStringList pastes {
    "7", "12", "-3", "0", " ", "Иванов", "2б", "abc", "4+10=14(п)", "Иванов\nПетров\r\nСидоров",
    "a\tb", QString::fromUtf8("\x01\x07\x1b"), "99999999999", "😀", "\u2028", "",
};

const QString cyrillic = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QString latin = QStringLiteral("abcxyzABCXYZ");

// The program's main windows, in the order a run passes them; the feedback dialogs are not among them.
QList<QWidget *> mainWindows()
{
    return {Form_7, Form_8, Form_1, Form_9, Form_2, Form_3, Form_6};
}

QList<LevelForm *> levels()
{
    return {Form_1, Form_2, Form_3};
}

bool oneLine(const QString &text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

// Answers every modal window as it comes up: the feedback dialogs by OK, Enter or Space, the
// error box by OK, the exit confirmation always by Cancel.
class Answerer
{
public:
    explicit Answerer(QRandomGenerator &random)
        : m_random(random)
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    QSet<QString> seen;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen << box->text();
            const bool exitQuestion = box->text() == QStringLiteral("Вы хотите выйти сейчас?");
            QAbstractButton *button = buttonWithText(box, exitQuestion ? QStringLiteral("Cancel") : QStringLiteral("OK"));
            if (button && m_random.bounded(2))
                click(button);
            else if (exitQuestion)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        seen << modal->windowTitle();
        QWidget *ok = modal->findChild<QWidget *>(QStringLiteral("Button1"));
        if (!ok) {
            modal->close();
            return;
        }
        switch (m_random.bounded(3)) {
        case 0:
            click(ok);
            break;
        case 1:
            QTest::keyClick(ok, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(ok, Qt::Key_Space);
            break;
        }
    }

    QRandomGenerator &m_random;
    QTimer m_timer;
};

} // namespace

// Random clicks, keys and pastes over whatever the child can see never break the run's rules.
class TestRandomPlay : public QObject
{
    Q_OBJECT

private slots:
    void randomActionsKeepTheRules();

private:
    // One action of the child on the window shown: a click, a key, typing or a paste; a burst
    // sends two of them to the same targets with no event handled between.
    void act(QWidget *window);
    void actOn(QWidget *target, int kind, QWidget *window);
    // The rules; an empty text when they hold.
    QString broken(int previousStage) const;

    QRandomGenerator m_random;
};

void TestRandomPlay::act(QWidget *window)
{
    QList<QWidget *> targets;
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || w->inherits("TabSheet") || w->inherits("PageControl"))
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || w->inherits("Picture")
            || w->inherits("Shape") || w->inherits("GifAnimator") || qobject_cast<QLabel *>(w))
            targets << w;
    }
    if (targets.isEmpty())
        targets << window;
    QWidget *target = targets.at(m_random.bounded(targets.size()));
    const bool burst = m_random.bounded(8) == 0;
    const int kind = int(m_random.bounded(7));
    if (!burst) {
        actOn(target, kind, window);
        return;
    }
    // Both parts of a burst go to the controls picked before the first, as queued input would;
    // half the time the second repeats the first exactly, as a double press does.
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
    const QRandomGenerator replay = m_random;
    actOn(target, kind, window);
    if (m_random.bounded(2)) {
        m_random = replay;
        actOn(target, kind, window);
    } else {
        actOn(m_random.bounded(2) ? target : focus, int(m_random.bounded(7)), window);
    }
}

void TestRandomPlay::actOn(QWidget *target, int kind, QWidget *window)
{
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
    switch (kind) {
    case 0:
    case 1:
        // A click anywhere on the control, most often on a button.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                          QPoint(m_random.bounded(qMax(1, target->width())), m_random.bounded(qMax(1, target->height()))));
        break;
    case 2: {
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab,
                                       Qt::Key_Backtab, Qt::Key_Backspace};
        QTest::keyClick(focus, keys[m_random.bounded(int(std::size(keys)))]);
        break;
    }
    case 3: {
        // One typed character: a digit, a Cyrillic or a Latin letter, a sign.
        QString character;
        switch (m_random.bounded(4)) {
        case 0:
            character = QString::number(m_random.bounded(10));
            break;
        case 1:
            character = cyrillic.at(m_random.bounded(cyrillic.size()));
            break;
        case 2:
            character = latin.at(m_random.bounded(latin.size()));
            break;
        default:
            character = QStringLiteral("+-=()").at(m_random.bounded(5));
            break;
        }
        QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_unknown, character, Qt::NoModifier);
        break;
    }
    case 4:
        QGuiApplication::clipboard()->setText(pastes.at(m_random.bounded(pastes.size())));
        QTest::keyClick(qobject_cast<QLineEdit *>(target) ? target : focus, Qt::Key_V, Qt::ControlModifier);
        break;
    case 5:
        QTest::mouseClick(target, Qt::LeftButton);
        break;
    default:
        // The child empties an edit: all selected, then deleted.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Delete);
        break;
    }
}

QString TestRandomPlay::broken(int previousStage) const
{
    QStringList shown;
    for (QWidget *window : mainWindows()) {
        if (window->isVisible())
            shown << window->objectName();
    }
    if (shown.size() != 1)
        return QStringLiteral("main windows shown: ") + shown.join(QLatin1Char(' '));
    if (Stage < previousStage || Stage > previousStage + 1)
        return QStringLiteral("Stage went from %1 to %2").arg(previousStage).arg(Stage);
    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal window stayed open");
    for (LevelForm *level : levels()) {
        const TaskEngine &engine = level->engine();
        const int finished = int(std::count(engine.TaskDone.begin(), engine.TaskDone.end(), true));
        if (engine.Attempts > 2)
            return level->objectName() + QStringLiteral(": Attempts %1").arg(engine.Attempts);
        if (engine.RightCount + engine.WrongCount != finished)
            return level->objectName() + QStringLiteral(": %1 right + %2 wrong for %3 finished")
                                             .arg(engine.RightCount).arg(engine.WrongCount).arg(finished);
        if (level->isVisible()) {
            const int page = level->findChild<PageControl *>(QStringLiteral("PageControl1"))->activePageIndex();
            if (page != engine.CurrentTask || engine.TaskDone.at(engine.CurrentTask))
                return level->objectName() + QStringLiteral(": page %1 shown, CurrentTask %2").arg(page).arg(engine.CurrentTask);
        }
    }
    for (QWidget *window : mainWindows()) {
        const auto edits = window->findChildren<QLineEdit *>();
        for (QLineEdit *edit : edits) {
            if (!oneLine(edit->text()))
                return window->objectName() + QLatin1Char('.') + edit->objectName() + QStringLiteral(" holds more than one line: ") + edit->text();
        }
    }
    return {};
}

void TestRandomPlay::randomActionsKeepTheRules()
{
    const quint32 seed = qEnvironmentVariableIsSet("STUPENI_SEED") ? qEnvironmentVariableIntValue("STUPENI_SEED")
                                                                   : QRandomGenerator::global()->generate();
    const int actions = qEnvironmentVariableIsSet("STUPENI_ACTIONS") ? qEnvironmentVariableIntValue("STUPENI_ACTIONS") : 10000;
    qInfo("random play: STUPENI_SEED=%u, %d actions", seed, actions);
    m_random.seed(seed);
    Answerer answerer(m_random);
    QSet<QString> visited;
    int runs = 0;
    int onResults = 0;
    std::unique_ptr<Run> run;
    for (int action = 0; action < actions; ++action) {
        // A run that has stayed a while on the results window starts again from the welcome window.
        if (!run || onResults > 30) {
            run.reset();
            run = std::make_unique<Run>();
            Form_7->show();
            ++runs;
            onResults = 0;
        }
        QWidget *window = nullptr;
        for (QWidget *w : mainWindows()) {
            if (w->isVisible())
                window = w;
        }
        QVERIFY(window);
        visited << window->objectName();
        if (window == Form_6)
            ++onResults;
        const int previousStage = Stage;
        act(window);
        QCoreApplication::processEvents();
        const QString rule = broken(previousStage);
        QVERIFY2(rule.isEmpty(), qPrintable(QStringLiteral("action %1 of STUPENI_SEED=%2 on %3: %4")
                                                .arg(action).arg(seed).arg(window->objectName(), rule)));
        QVERIFY2(!run->terminated(), "the exit confirmation was answered Cancel, yet the program ended");
    }
    qInfo("random play: %d runs, windows visited: %s", runs, qPrintable(QStringList(visited.values()).join(' ')));
    qInfo("random play: modal windows seen: %s", qPrintable(QStringList(answerer.seen.values()).join(" | ")));
    // Enough actions pass every window of the run, dialogs included.
    if (actions >= 10000) {
        QCOMPARE(visited.size(), mainWindows().size());
        QVERIFY(answerer.seen.contains(QStringLiteral("Ошибка")));
    }
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
