/*
 * Drives the program's flow between and after the levels through QtTest, from the welcome window
 * to the results window. Each test builds a Run, shows the welcome window Form_7 and enters names.
 * It then plays the levels, either by verdicts or with real clicks and typing. Finally it checks
 * the visible windows, the global Stage, the labels on the results window Form_6 and the raw bytes
 * of results.txt. A Dialogs object is loaded in advance with handlers or button presses for the
 * modal boxes that open during the run, and each test closes that handling with
 * CHILDTEST_DIALOGS_DONE. The fault tests add OrdinaryUser and FullDisk so that writing the
 * results can fail for real.
 */
#include "childtest.h"
#include "level2play.h"
#include "level3play.h"
#include "levelplay.h"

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
#include "toolkit/errors.h"
#include "toolkit/gifanimator.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/picture.h"
#include "toolkit/textfile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace childtest;

using Verdicts = std::array<bool, 5>;
// Registers the five-verdict array with Qt's meta-type system so it can serve as a QTest data
// column type.
Q_DECLARE_METATYPE(Verdicts)

namespace {

// Reads a whole file for byte-exact comparison; any file that cannot be opened, including a path
// that is a folder, yields the marker "<missing>", which the fault tests compare against.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

GifAnimator *playfulCub()
{
    return control<GifAnimator>(Form_9, "RxGIFAnimator1");
}

// The pedestal animator that the tests expect only after Level III.
GifAnimator *laughingCub()
{
    return control<GifAnimator>(Form_9, "RxGIFAnimator2");
}

// Text of a label on the results window, where names and counts are checked.
QString labelText(const char *name)
{
    return control<QLabel>(Form_6, name)->text();
}

} // namespace

// Between and after the levels: feedback dialogs, the pedestal window, the results window and
// the results file, and whole runs from the welcome window to the results.
class TestFlow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these private slots in declaration order, and each slot ending in _data fills
    // the rows for the slot of the same name without that suffix.
    void feedbackDialogLayouts();
    void feedbackDialogCloses_data();
    void feedbackDialogCloses();
    void feedbackDialogIgnoresEsc();
    void feedbackDialogStaysWhereLeft();
    void pedestalStages();
    void burstOnButtonThatHidesItsWindow_data();
    void burstOnButtonThatHidesItsWindow();
    void pedestalExitAsksAndCubRests_data();
    void pedestalExitAsksAndCubRests();
    void resultsLabels_data();
    void resultsLabels();
    void gradePicture_data();
    void gradePicture();
    void resultsFileBytes_data();
    void resultsFileBytes();
    void earlierResultsReplaced();
    void unwritableWorkingFolder();
    void missingGradePicture();
    void faultsAtEndOfRun_data();
    void faultsAtEndOfRun();
    void pastedNamesKeepFourLines();
    void wholeRun();
    void windowSystemCannotCloseWindowsWithoutCloseBox();
    void snapshots();

private:
    // From the welcome window through Levels I and II to the start of Level III.
    static void reachLevel3(const QString &surname, const QString &schoolClass, int right1, int right2,
                            Dialogs &dialogs);
    // From the welcome window to the pedestal after Level III, through every window in turn, all
    // three levels played with real clicks and typing.
    static void playRun(const QString &surname, const QString &schoolClass, int right1, int right2, int right3,
                        Dialogs &dialogs);
};

void TestFlow::reachLevel3(const QString &surname, const QString &schoolClass, int right1, int right2,
                           Dialogs &dialogs)
{
    Form_7->show();
    enterNames(surname, schoolClass);
    playByVerdicts(Form_1, rightFirst(right1), dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, rightFirst(right2), dialogs);
    click(control(Form_9, "Button1"));
}

// Unlike reachLevel3, it plays with playLevelN and checks between levels that only the pedestal
// Form_9 is on screen, so a stray window left by a level fails here.
void TestFlow::playRun(const QString &surname, const QString &schoolClass, int right1, int right2, int right3,
                       Dialogs &dialogs)
{
    Form_7->show();
    enterNames(surname, schoolClass);
    playLevel1(rightFirst(right1), dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    click(control(Form_9, "Button1"));
    playLevel2(rightFirst(right2), dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    click(control(Form_9, "Button1"));
    playLevel3(rightFirst(right3), dialogs);
}

// Checks the two feedback dialogs against fixed layouts; the expected client sizes are outer sizes
// less 8 wide and 27 high, the frame allowance also used in feedbackDialogStaysWhereLeft.
void TestFlow::feedbackDialogLayouts()
{
    Run run;
    QCOMPARE(Form_4->windowTitle(), QStringLiteral("Правильно"));
    QCOMPARE(Form_4->size(), QSize(238 - 8, 296 - 27));
    QCOMPARE(Form_5->windowTitle(), QStringLiteral("Ошибка"));
    QCOMPARE(Form_5->size(), QSize(239 - 8, 287 - 27));
    QCOMPARE(Form_4->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(Form_5->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!Form_4->windowIcon().isNull() && !Form_5->windowIcon().isNull());
    auto *right = control<GifAnimator>(Form_4, "RxGIFAnimator1");
    QCOMPARE(right->geometry(), QRect(48, 8, 151, 212));
    // The right-answer animation is expected to be on frame 1 before it plays.
    QCOMPARE(right->frameIndex(), 1);
    QVERIFY(right->animate() && !right->stretch() && !right->center());
    auto *wrong = control<GifAnimator>(Form_5, "RxGIFAnimator1");
    QCOMPARE(wrong->geometry(), QRect(72, 8, 105, 209));
    QCOMPARE(wrong->frameCount(), 2);
    QCOMPARE(wrong->frameDelay(0), 400);
    QCOMPARE(control<QPushButton>(Form_4, "Button1")->text(), QStringLiteral("OK"));
    QCOMPARE(control(Form_4, "Button1")->geometry(), QRect(80, 232, 75, 25));
    QCOMPARE(control(Form_5, "Button1")->geometry(), QRect(80, 224, 75, 25));
}

// Each row is a comma-separated list of presses made in turn on the open dialog.
void TestFlow::feedbackDialogCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Space") << "Space";
    QTest::newRow("close box") << "close";
    // A second press that comes before the screen has changed finds the dialog gone.
    QTest::newRow("Enter twice") << "Enter, Enter";
    QTest::newRow("Space twice") << "Space, Space";
    QTest::newRow("OK twice") << "OK, OK";
}

// "OK", Enter, Space and the close box close the dialog alike, and the engine goes on the same.
void TestFlow::feedbackDialogCloses()
{
    // Typing "9" into Edit13 and pressing Button3 is expected to give the right-answer dialog
    // Form_4, which the handler asserts.
    QFETCH(QString, how);
    Run run;
    Form_7->show();
    enterNames({}, {});
    type(control<QLineEdit>(Form_1, "Edit13"), "9");
    Dialogs dialogs;
    dialogs.then([&](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(Form_4));
        QVERIFY(control<GifAnimator>(Form_4, "RxGIFAnimator1")->isPlaying());
        // Nothing is counted while the dialog is up.
        QCOMPARE(Form_1->engine().RightCount, 0);
        QWidget *ok = control(Form_4, "Button1");
        QCOMPARE(Form_4->focusWidget(), ok);
        // For "Enter, Enter" the split gives two presses; the first closes the dialog, and the
        // second must not count a second answer, as RightCount ending at 1 shows.
        for (const QString &press : how.split(", ")) {
            if (press == "OK")
                click(ok);
            else if (press == "Enter")
                QTest::keyClick(ok, Qt::Key_Return);
            else if (press == "Space")
                QTest::keyClick(ok, Qt::Key_Space);
            else
                Form_4->close();
        }
    });
    click(control(Form_1, "Button3"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(!Form_4->isVisible());
    QCOMPARE(Form_1->engine().RightCount, 1);
    // Page index 1 means the engine moved on from the first page once the dialog closed.
    QCOMPARE(control<PageControl>(Form_1, "PageControl1")->activePageIndex(), 1);
    QCOMPARE(visibleWindows(), QStringList {"TForm_1"});
}

// No answer is typed, so Button3 brings up the wrong-answer dialog; Escape is sent both to the
// focused button and to the dialog itself, and the dialog must stay open with no attempt counted.
void TestFlow::feedbackDialogIgnoresEsc()
{
    Run run;
    Form_7->show();
    enterNames({}, {});
    Dialogs dialogs;
    dialogs.then([](QWidget *modal) {
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
        QTest::keyClick(modal, Qt::Key_Escape);
        QVERIFY(modal->isVisible());
        QCOMPARE(Form_1->engine().Attempts, 0);
        click(control(modal, "Button1"));
    });
    click(control(Form_1, "Button3"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), QStringList {"Ошибка"});
    // The attempt is counted only after OK, so Attempts goes from 0 inside the handler to 1 here.
    QCOMPARE(Form_1->engine().Attempts, 1);
}

// Centred on the screen the first time; after the child moves it, it opens where it was left.
void TestFlow::feedbackDialogStaysWhereLeft()
{
    // Two presses of Button3 with nothing typed bring up the wrong-answer dialog twice; the first
    // handler moves it 40 right and 30 down, and the second expects it there.
    Run run;
    Form_7->show();
    enterNames({}, {});
    QPoint first;
    Dialogs dialogs;
    dialogs.then([&](QWidget *modal) {
        first = modal->pos();
        modal->move(first + QPoint(40, 30));
        click(control(modal, "Button1"));
    });
    dialogs.then([&](QWidget *modal) {
        QCOMPARE(modal->pos(), first + QPoint(40, 30));
        click(control(modal, "Button1"));
    });
    click(control(Form_1, "Button3"));
    click(control(Form_1, "Button3"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    // Expected first position centres the outer frame in the available screen area; for example, a
    // 1920 by 1040 area at the origin and a 231 by 260 client, which is 239 by 287 outer, give
    // (840, 376).
    const QRect screen = Form_5->screen()->availableGeometry();
    const QSize outer = Form_5->size() + QSize(8, 27);
    QCOMPARE(first, QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                           screen.y() + (screen.height() - outer.height()) / 2));
}

// The pedestal window's three versions, chosen by Stage, and where its buttons lead.
void TestFlow::pedestalStages()
{
    // Walks Stage 1, 2 and 3 with different right counts, 5, 0 and 2, and checks the title,
    // animator and buttons that each stage shows.
    Run run;
    Form_7->show();
    enterNames({}, {});
    Dialogs dialogs;
    playByVerdicts(Form_1, rightFirst(5), dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    QVERIFY(Form_9->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(Form_9->size(), QSize(619, 464));
    QCOMPARE(Stage, 1);
    QCOMPARE(Form_9->windowTitle(), QStringLiteral("Хорошо!!!"));
    QVERIFY(playfulCub()->isVisible() && playfulCub()->isPlaying());
    QCOMPARE(playfulCub()->geometry(), QRect(154, 152, 173, 175));
    QVERIFY(!laughingCub()->isVisible());
    QVERIFY(control(Form_9, "Button1")->isVisible());

    click(control(Form_9, "Button1"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_2"});
    QCOMPARE(Stage, 2);
    // Leaving the pedestal is expected to stop the animator, and it plays again on the next visit.
    QVERIFY(!playfulCub()->isPlaying());
    playByVerdicts(Form_2, rightFirst(0), dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    QCOMPARE(Form_9->windowTitle(), QStringLiteral("Молодец!!!"));
    QCOMPARE(playfulCub()->geometry(), QRect(242, 88, 173, 175));
    QVERIFY(playfulCub()->isPlaying());
    QVERIFY(!laughingCub()->isVisible());

    click(control(Form_9, "Button1"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_3"});
    QCOMPARE(Stage, 3);
    playByVerdicts(Form_3, rightFirst(2), dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    QCOMPARE(Form_9->windowTitle(), QStringLiteral("Отлично!!!"));
    QVERIFY(!playfulCub()->isVisible());
    QVERIFY(laughingCub()->isVisible() && laughingCub()->isPlaying());
    QCOMPARE(laughingCub()->geometry(), QRect(368, 24, 105, 153));
    // At Stage 3 the "next level" button is hidden, leaving only Button2.
    QVERIFY(!control(Form_9, "Button1")->isVisible());
    // At the last stage "Выход" leads to the results window without asking.
    click(control(Form_9, "Button2"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_6"});
    QCOMPARE(Stage, 3);
    QVERIFY(!run.terminated());
}

// Fifteen rows: each of five windows with Enter, Space or a click, named for example "welcome,
// Enter twice"; shown and stage are what must hold after one press.
void TestFlow::burstOnButtonThatHidesItsWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("stage");
    // Each tuple gives a window, the single window expected after one press, and the Stage
    // expected then; Stage stays 3 after the last pedestal because the results window does not
    // advance it.
    const QList<std::tuple<const char *, QStringList, int>> windows {
        {"welcome", {"TForm_8"}, 0},
        {"name entry", {"TForm_1"}, 1},
        {"pedestal after Level I", {"TForm_2"}, 2},
        {"pedestal after Level II", {"TForm_3"}, 3},
        {"pedestal after Level III", {"TForm_6"}, 3}};
    for (const auto &[window, shown, stage] : windows) {
        for (const char *press : {"Enter", "Space", "click"})
            QTest::newRow(qPrintable(QString("%1, %2 twice").arg(window, press))) << window << press << shown << stage;
    }
}

// Two presses with no pause between them act once: the second reaches a button whose window is
// already hidden, and it does nothing, so the next window opens once and Stage steps by one.
void TestFlow::burstOnButtonThatHidesItsWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, press);
    QFETCH(QStringList, shown);
    QFETCH(int, stage);
    Run run;
    Dialogs dialogs;
    Form_7->show();
    // Walks forward one window at a time, reusing button for the next step, until button is the
    // one on the window named by the row.
    QWidget *button = control(Form_7, "Button1");
    if (window != "welcome") {
        click(button);
        button = control(Form_8, "Button1");
    }
    if (window.startsWith("pedestal")) {
        click(button);
        playByVerdicts(Form_1, rightFirst(5), dialogs);
        button = control(Form_9, "Button1");
    }
    // From the pedestal after Level I, button is still the pedestal's Button1, which opens Level
    // II; the same button opens Level III from the next pedestal.
    if (window.endsWith("Level II") || window.endsWith("Level III")) {
        click(button);
        playByVerdicts(Form_2, rightFirst(5), dialogs);
    }
    if (window.endsWith("Level III")) {
        click(button);
        playByVerdicts(Form_3, rightFirst(5), dialogs);
        button = control(Form_9, "Button2");
    }
    // Focus is set so that Return and Space reach the button as key presses.
    button->setFocus();
    for (int i = 0; i < 2; ++i) {
        if (press == "Enter")
            QTest::keyClick(button, Qt::Key_Return);
        else if (press == "Space")
            QTest::keyClick(button, Qt::Key_Space);
        else
            click(button);
    }
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), shown);
    QCOMPARE(int(Stage), stage);
    QVERIFY(!run.terminated());
}

// Only Stages 1 and 2 are covered, because at Stage 3 "Выход" does not ask (see pedestalStages).
void TestFlow::pedestalExitAsksAndCubRests_data()
{
    QTest::addColumn<int>("stage");
    QTest::newRow("after Level I") << 1;
    QTest::newRow("after Level II") << 2;
}

// Before the last stage "Выход" asks; the cub rests while the box is up and plays again after Cancel.
void TestFlow::pedestalExitAsksAndCubRests()
{
    QFETCH(int, stage);
    Run run;
    Form_7->show();
    enterNames({}, {});
    Dialogs dialogs;
    // Three right answers in Level I; for stage 2 the run goes on through Level II with three
    // right as well.
    playByVerdicts(Form_1, rightFirst(3), dialogs);
    if (stage == 2) {
        click(control(Form_9, "Button1"));
        playByVerdicts(Form_2, rightFirst(3), dialogs);
    }
    QVERIFY(playfulCub()->isPlaying());
    const QString caption = Form_9->windowTitle();
    bool restedWhileAsked = false;
    // Records whether the animator stopped while the question box is up, then cancels.
    dialogs.then([&](QWidget *modal) {
        restedWhileAsked = !playfulCub()->isPlaying();
        click(buttonWithText(modal, "Cancel"));
    });
    click(control(Form_9, "Button2"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(restedWhileAsked);
    QVERIFY(playfulCub()->isPlaying());
    QCOMPARE(Form_9->windowTitle(), caption);
    QCOMPARE(Stage, stage);
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    QVERIFY(!run.terminated());
    // A queued "&Yes" answers the next box, so the second press of Button2 ends the run.
    dialogs.press("&Yes");
    click(control(Form_9, "Button2"));
    QVERIFY(run.terminated());
}

void TestFlow::resultsLabels_data()
{
    // Each row gives the three levels' right counts and the full label lines expected at the end;
    // wrong counts are 5 minus right, for example 5, 0, 2 giving 0, 5, 3.
    QTest::addColumn<int>("right1");
    QTest::addColumn<int>("right2");
    QTest::addColumn<int>("right3");
    QTest::addColumn<QString>("rightLine");
    QTest::addColumn<QString>("wrongLine");
    QTest::newRow("5, 0, 2") << 5 << 0 << 2 << "Количество правильных ответов  5   0   2"
                             << "Количество неправильных ответов  0   5   3";
    QTest::newRow("4, 3, 5") << 4 << 3 << 5 << "Количество правильных ответов  4   3   5"
                             << "Количество неправильных ответов  1   2   0";
}

// Each level's end writes its counts; the results window shows them only at the end.
void TestFlow::resultsLabels()
{
    QFETCH(int, right1);
    QFETCH(int, right2);
    QFETCH(int, right3);
    QFETCH(QString, rightLine);
    QFETCH(QString, wrongLine);
    Run run;
    Dialogs dialogs;
    Form_7->show();
    enterNames({}, {});
    playByVerdicts(Form_1, rightFirst(right1), dialogs);
    QCOMPARE(labelText("Label5"), rightLine.section("   ", 0, 0));
    QCOMPARE(labelText("Label6"), wrongLine.section("   ", 0, 0));
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, rightFirst(right2), dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_3, rightFirst(right3), dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // After Level III the pedestal is up and the results window not yet shown, while its labels
    // already hold all three counts.
    QVERIFY(!Form_6->isVisible());
    QCOMPARE(labelText("Label5"), rightLine);
    QCOMPARE(labelText("Label6"), wrongLine);
    // The labels fit their text.
    auto *label = control<QLabel>(Form_6, "Label6");
    QVERIFY(label->width() >= label->sizeHint().width());
}

// Rows pair Level III right counts with pictures: 0 and 1 give lion1.gif, 2 and 3 give
// pegasus01.gif, and 4 and 5 give ala5.gif.
void TestFlow::gradePicture_data()
{
    QTest::addColumn<int>("right3");
    QTest::addColumn<QString>("file");
    QTest::newRow("0 right") << 0 << "lion1.gif";
    QTest::newRow("1 right") << 1 << "lion1.gif";
    QTest::newRow("2 right") << 2 << "pegasus01.gif";
    QTest::newRow("3 right") << 3 << "pegasus01.gif";
    QTest::newRow("4 right") << 4 << "ala5.gif";
    QTest::newRow("5 right") << 5 << "ala5.gif";
}

// Level III's right count alone chooses the grade picture, shown still.
void TestFlow::gradePicture()
{
    QFETCH(int, right3);
    QFETCH(QString, file);
    // Checks the choice both through the function directly and through a played run below.
    QCOMPARE(results::gradePictureFile(right3), file);
    Run run;
    Dialogs dialogs;
    reachLevel3({}, {}, 5, 5, dialogs);
    playByVerdicts(Form_3, rightFirst(right3), dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // The expected image is the file's first frame read by Qt, and a null image would make the
    // comparison meaningless, hence the check.
    const QImage expected = QImageReader(run.file(file)).read();
    QVERIFY(!expected.isNull());
    QCOMPARE(control<Picture>(Form_6, "Image2")->image(), expected);
}

// The same counts 4, 3, 5 are played in every row, so only the two name lines differ between rows.
void TestFlow::resultsFileBytes_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("schoolClass");
    QTest::addColumn<QByteArray>("bytes");
    // The two count lines in byte form, shared by all rows, each ended by CR LF.
    const QByteArray counts = "\xCA\xEE\xEB\xE8\xF7\xE5\xF1\xF2\xE2\xEE \xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xF5 "
                              "\xEE\xF2\xE2\xE5\xF2\xEE\xE2  4   3   5\r\n"
                              "\xCA\xEE\xEB\xE8\xF7\xE5\xF1\xF2\xE2\xEE \xED\xE5\xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xF5 "
                              "\xEE\xF2\xE2\xE5\xF2\xEE\xE2  1   2   0\r\n";
    const QByteArray surnameLabel = "\xF4\xE0\xEC\xE8\xEB\xE8\xFF :";
    const QByteArray classLabel = "k\xEB\xE0\xF1\xF1 :";
    QTest::newRow("worked example") << "Петров" << "2б"
                                    << surnameLabel + "\xCF\xE5\xF2\xF0\xEE\xE2\r\n" + classLabel + "2\xE1\r\n" + counts;
    QTest::newRow("empty") << "" << "" << surnameLabel + "\r\n" + classLabel + "\r\n" + counts;
    QTest::newRow("latin with blanks") << " Smith " << "3 A" << surnameLabel + " Smith \r\n" + classLabel + "3 A\r\n" + counts;
    // Characters that the single-byte encoding cannot hold are expected as '?' bytes.
    QTest::newRow("outside windows-1251") << "Ли李" << "1€✓" << surnameLabel + "\xCB\xE8?\r\n" + classLabel + "1\x88?\r\n" + counts;
}

// "results.txt": four lines in Windows-1251, each ended by CR LF, names exactly as typed.
void TestFlow::resultsFileBytes()
{
    QFETCH(QString, surname);
    QFETCH(QString, schoolClass);
    QFETCH(QByteArray, bytes);
    Run run;
    Dialogs dialogs;
    // Plays the levels with real input to Level III's pedestal; the file is expected written by
    // then, before the results window is opened.
    playRun(surname, schoolClass, 4, 3, 5, dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(fileBytes(run.file("results.txt")), bytes);
    QCOMPARE(labelText("Label7"), surname);
    QCOMPARE(labelText("Label8"), schoolClass);
}

// A file from an earlier run is replaced, not appended to.
void TestFlow::earlierResultsReplaced()
{
    Run run;
    // A 500-byte file stands in the folder before the run; it is longer than the new contents, so
    // anything left over would show.
    QFile old(run.file("results.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500, 'x'));
    old.close();
    Dialogs dialogs;
    Form_7->show();
    enterNames("A", "1");
    playByVerdicts(Form_1, rightFirst(5), dialogs);
    QCOMPARE(fileBytes(run.file("results.txt")), QByteArray(500, 'x'));
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_3, rightFirst(5), dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(fileBytes(run.file("results.txt")).startsWith("\xF4\xE0\xEC\xE8\xEB\xE8\xFF :A\r\n"));
    // Exactly four line ends shows the old bytes were not kept after the new lines.
    QCOMPARE(fileBytes(run.file("results.txt")).count("\r\n"), 4);
}

// A results file that cannot be written is reported; the run goes on from the pedestal window.
void TestFlow::unwritableWorkingFolder()
{
    Run run;
    // The file's name is taken by a folder, so no file can take its place.
    QVERIFY(QDir(run.folder()).mkdir("results.txt"));
    Dialogs dialogs;
    reachLevel3("A", "1", 5, 5, dialogs);
    // Five queued answers for the five feedback dialogs brought up by the five checks below.
    dialogs.right().right().right().right().right();
    dialogs.then([](QWidget *modal) {
        // Reported once the pedestal window is up and Level III gone.
        QVERIFY(Form_9->isVisible() && !Form_3->isVisible());
        click(buttonWithText(modal, "OK"));
    });
    for (int i = 0; i < 5; ++i)
        toolkit::runHandler([] { Form_3->ProverkaOtveta(true); });
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen().last(), QStringLiteral("File access denied"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    QCOMPARE(labelText("Label5"), QStringLiteral("Количество правильных ответов  5   5   5"));
    // Neither the file nor any leftover file with "results" in its name may stand in the folder,
    // hidden ones included.
    QCOMPARE(QDir(run.folder()).entryList(QDir::Files | QDir::Hidden).filter("results"), QStringList());
    click(control(Form_9, "Button2"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_6"});
}

// A missing grade picture is reported, and the child still gets the results window and file.
void TestFlow::missingGradePicture()
{
    // A run in which ala5.gif is expected missing, as the error box text checked below shows.
    Run run(false);
    Dialogs dialogs;
    reachLevel3("A", "1", 5, 5, dialogs);
    dialogs.right().right().right().right().right();
    dialogs.then([](QWidget *modal) {
        // The box comes while Level III is still on screen.
        QVERIFY(Form_3->isVisible());
        click(buttonWithText(modal, "OK"));
    });
    for (int i = 0; i < 5; ++i)
        toolkit::runHandler([] { Form_3->ProverkaOtveta(true); });
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen().last(), QStringLiteral("Cannot open file ala5.gif"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    QVERIFY(control<Picture>(Form_6, "Image2")->image().isNull());
    // The file is still written whole, ending with the counts of three perfect levels followed by
    // a wrong-count line of zeros.
    QVERIFY(fileBytes(run.file("results.txt")).endsWith("5   5   5\r\n\xCA\xEE\xEB\xE8\xF7\xE5\xF1\xF2\xE2\xEE \xED\xE5\xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xF5 \xEE\xF2\xE2\xE5\xF2\xEE\xE2  0   0   0\r\n"));
    // The step ran once: Level III's counts stand once in the labels.
    QCOMPARE(labelText("Label5"), QStringLiteral("Количество правильных ответов  5   5   5"));
    click(control(Form_9, "Button2"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_6"});
}

namespace {

// Makes the process an ordinary user while it lives, since the tests run as root, for whom no
// permission bits count.
struct OrdinaryUser
{
    // Group is dropped before user, since once the effective user is no longer root the process
    // could not change its group.
    OrdinaryUser()
    {
        if (::geteuid() == 0)
            active = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~OrdinaryUser()
    {
        // Restores in the reverse order, user first so that root may then set the group; failing
        // to regain root would spoil every later test, so it aborts.
        if (active && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot become root again");
    }
    bool active = false;
};

// A small file system of its own mounted over a folder, to be filled up.
struct FullDisk
{
    // A 64 KiB tmpfs; mounted stays false when mounting is refused, and the caller then skips the
    // test.
    explicit FullDisk(const QString &folder)
        : where(QFile::encodeName(folder))
    {
        mounted = ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    // Writes 4096-byte blocks until one is written short or flush fails, so at most about sixteen
    // blocks fit before the file system is full.
    void fill() const
    {
        QFile filler(QFile::decodeName(where) + "/filler");
        if (filler.open(QIODevice::WriteOnly)) {
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
    }
    // A lazy detach, so the unmount goes ahead even if something still holds the mount.
    ~FullDisk()
    {
        if (mounted)
            ::umount2(where.constData(), MNT_DETACH);
    }
    QByteArray where;
    bool mounted = false;
};

} // namespace

void TestFlow::faultsAtEndOfRun_data()
{
    // The after column names the expected file: "none" for no file, "directory" for the folder in
    // its place, "earlier" for the old bytes kept, and "new" for a whole fresh file.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("after");
    QTest::newRow("folder read-only") << "folder read-only" << "File access denied" << "none";
    QTest::newRow("folder read-only, file writable") << "folder read-only, file writable" << "" << "new";
    QTest::newRow("file read-only") << "file read-only" << "File access denied" << "earlier";
    QTest::newRow("file a directory") << "file a directory" << "File access denied" << "directory";
    QTest::newRow("disk full") << "disk full" << "Disk full" << "none";
    QTest::newRow("disk full at the write") << "disk full at the write" << "Disk full" << "earlier";
    QTest::newRow("grade picture missing") << "picture missing" << "Cannot open file ala5.gif" << "new";
    QTest::newRow("grade picture empty") << "picture empty" << "ala5.gif is not a valid GIF picture" << "new";
    QTest::newRow("grade picture truncated")
        << "picture truncated" << "ala5.gif is not a valid GIF picture" << "new";
    QTest::newRow("grade picture a PNG named .gif")
        << "picture another format" << "ala5.gif is not a valid GIF picture" << "new";
}

// What goes wrong at the end of a run is reported in the error box, and the run goes on from
// the pedestal; the earlier results stay or the new ones are whole, with nothing left beside.
void TestFlow::faultsAtEndOfRun()
{
    QFETCH(QString, fault);
    QFETCH(QString, box);
    QFETCH(QString, after);
    Run run;
    // Pre-written contents that the "earlier" rows must find unchanged.
    const QByteArray earlier = "earlier results\r\n";
    const QString results = run.file("results.txt");
    const QString picture = run.file("ala5.gif");
    const auto writeFile = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // A file is written first when it must survive, or when the folder is read-only but the file
    // itself is writable and can still be replaced in place.
    if (after == "earlier" || fault.endsWith("file writable"))
        writeFile(results, earlier);
    ::chmod(QFile::encodeName(run.folder()).constData(), fault.startsWith("folder read-only") ? 0555 : 0777);
    ::chmod(QFile::encodeName(results).constData(), fault == "file read-only" ? 0444 : 0666);
    if (fault == "file a directory")
        QVERIFY(QDir(run.folder()).mkdir("results.txt"));
    // Changes into the root before mounting, so the working folder is not the directory about to
    // be covered; after changing back, relative paths reach the new file system, which needs its
    // own copy of the grade picture before it is filled.
    std::unique_ptr<FullDisk> full;
    if (fault == "disk full") {
        QDir::setCurrent(QDir::rootPath());
        full = std::make_unique<FullDisk>(run.folder());
        if (!full->mounted)
            QSKIP("no file system may be mounted here");
        QDir::setCurrent(run.folder());
        QVERIFY(QFile::copy(gradePicturesFolder() + "/ala5.gif", picture));
        full->fill();
    }
    // Fails only the write step, with ENOSPC, so the disk looks full at the moment of writing
    // rather than from the start.
    if (fault == "disk full at the write")
        toolkit::setWriteStepHook([](toolkit::WriteStep step) { return step == toolkit::WriteStep::Write ? ENOSPC : 0; });
    // Taken before any picture change, so the truncated case can keep the first half of the real
    // bytes.
    const QByteArray gif = fileBytes(picture);
    if (fault == "picture missing")
        QFile::remove(picture);
    else if (fault == "picture empty")
        writeFile(picture, {});
    else if (fault == "picture truncated")
        writeFile(picture, gif.left(gif.size() / 2));
    else if (fault == "picture another format")
        writeFile(picture, fileBytes(STUPENI_SOURCE_DIR "/assets/pictures/flow/podium.png"));

    Dialogs dialogs;
    reachLevel3("Петров", "2б", 5, 5, dialogs);
    dialogs.right().right().right().right().right();
    // A folder that takes no new file cannot hold the class journal either; its box comes first.
    const bool journalFails = fault.startsWith("folder read-only") || fault == "disk full";
    if (journalFails)
        dialogs.press("OK");
    if (!box.isEmpty())
        dialogs.press("OK");
    {
        // Permission bits take effect only for a non-root user, so the five answers run in this
        // scope; it ends before the write hook is cleared.
        OrdinaryUser user;
        for (int i = 0; i < 5; ++i)
            toolkit::runHandler([] { Form_3->ProverkaOtveta(true); });
    }
    toolkit::setWriteStepHook({});
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen().filter("stupeni-journal.sqlite").size(), journalFails ? 1 : 0);
    if (!box.isEmpty())
        QCOMPARE(dialogs.seen().last(), box);
    else
        QCOMPARE(dialogs.seen().at(dialogs.seen().size() - (journalFails ? 2 : 1)), QStringLiteral("Правильно"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    if (fault.startsWith("picture"))
        QVERIFY(control<Picture>(Form_6, "Image2")->image().isNull());
    else
        QCOMPARE(control<Picture>(Form_6, "Image2")->image().size(), QImage(gradePicturesFolder() + "/ala5.gif").size());
    const QByteArray bytes = fileBytes(results);
    if (after == "earlier")
        QCOMPARE(bytes, earlier);
    else if (after == "none" || after == "directory")
        QCOMPARE(bytes, QByteArray("<missing>"));
    else
        QVERIFY2(bytes.startsWith("\xF4\xE0\xEC\xE8\xEB\xE8\xFF :\xCF\xE5\xF2\xF0\xEE\xE2\r\n")
                     && bytes.endsWith("\xEE\xE2  0   0   0\r\n") && bytes.count("\r\n") == 4,
                 bytes.constData());
    // No hidden files named after results.txt with a dotted suffix may be left in the folder.
    QCOMPARE(QDir(run.folder()).entryList({".results.txt.*"}, QDir::Files | QDir::Hidden), QStringList());
    click(control(Form_9, "Button2"));
    QCOMPARE(visibleWindows(), QStringList {"TForm_6"});
    // Leaves the mount point before unmounting, then returns to the folder.
    QDir::setCurrent(QDir::rootPath());
    full.reset();
    QDir::setCurrent(run.folder());
    ::chmod(QFile::encodeName(run.folder()).constData(), 0700);
}

// Names pasted with line breaks and control characters still give a file of four lines.
void TestFlow::pastedNamesKeepFourLines()
{
    Run run;
    Form_7->show();
    click(control(Form_7, "Button1"));
    // Puts text on the clipboard and pastes it with Ctrl+V into a name field, as a child would.
    const auto paste = [](const char *name, const QString &text) {
        auto *edit = control<QLineEdit>(Form_8, name);
        click(edit);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    };
    paste("Edit1", QStringLiteral("Иванов\nПетров\r\nСидоров"));
    paste("Edit2", QStringLiteral("2\x01\x07\x1B\x09б"));
    click(control(Form_8, "Button1"));
    Dialogs dialogs;
    playByVerdicts(Form_1, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_3, rightFirst(5), dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // Expected results: line breaks become blanks, and the run of control characters in the class
    // name ends up as a single blank.
    QCOMPARE(labelText("Label7"), QStringLiteral("Иванов Петров Сидоров"));
    QCOMPARE(labelText("Label8"), QStringLiteral("2 б"));
    const QByteArray bytes = fileBytes(run.file("results.txt"));
    // Four line ends means no pasted break reached the file as a line break of its own.
    QCOMPARE(bytes.count("\r\n"), 4);
    QVERIFY(bytes.startsWith("\xF4\xE0\xEC\xE8\xEB\xE8\xFF :\xC8\xE2\xE0\xED\xEE\xE2 \xCF\xE5\xF2\xF0\xEE\xE2 "
                             "\xD1\xE8\xE4\xEE\xF0\xEE\xE2\r\nk\xEB\xE0\xF1\xF1 :2 \xE1\r\n"));
}

// A whole run as a child plays it, through every window in order, to the results window.
void TestFlow::wholeRun()
{
    Run run;
    Dialogs dialogs;
    QStringList shown;
    playRun("Петров", "2б", 4, 3, 5, dialogs);
    QCOMPARE(Stage, 3);
    click(control(Form_9, "Button2"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_6"});
    QCOMPARE(Form_6->windowTitle(), QStringLiteral("Результаты"));
    QCOMPARE(Form_6->size(), QSize(462 - 8, 532 - 27));
    QCOMPARE(labelText("Label7"), QStringLiteral("Петров"));
    QCOMPARE(labelText("Label8"), QStringLiteral("2б"));
    QCOMPARE(labelText("Label5"), QStringLiteral("Количество правильных ответов  4   3   5"));
    QVERIFY(!control<Picture>(Form_6, "Image2")->image().isNull());
    // Only "Выход" and Yes leave the results window.
    dialogs.press("Cancel");
    click(control(Form_6, "Button1"));
    QVERIFY(!run.terminated());
    QCOMPARE(visibleWindows(), QStringList {"TForm_6"});
    dialogs.press("&Yes");
    click(control(Form_6, "Button1"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(run.terminated());
    // 12 right-answer dialogs, one for each right answer: 4 + 3 + 5.
    QCOMPARE(dialogs.seen().count("Правильно"), 12);
}

// Level, pedestal and results windows have no close box; Alt+F4 or the window system cannot
// close them either, so the child is never left with nothing on screen.
void TestFlow::windowSystemCannotCloseWindowsWithoutCloseBox()
{
    Run run;
    Dialogs dialogs;
    Form_7->show();
    enterNames({}, {});
    QVERIFY(Form_1->windowHandle());
    // Asks through the window handle, as the window system would, and the window must stay.
    Form_1->windowHandle()->close();
    QCOMPARE(visibleWindows(), QStringList {"TForm_1"});
    playByVerdicts(Form_1, rightFirst(5), dialogs);
    Form_9->windowHandle()->close();
    QCOMPARE(visibleWindows(), QStringList {"TForm_9"});
    click(control(Form_9, "Button1"));
    Form_2->windowHandle()->close();
    QCOMPARE(visibleWindows(), QStringList {"TForm_2"});
    playByVerdicts(Form_2, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    Form_3->windowHandle()->close();
    QCOMPARE(visibleWindows(), QStringList {"TForm_3"});
    playByVerdicts(Form_3, rightFirst(5), dialogs);
    click(control(Form_9, "Button2"));
    Form_6->windowHandle()->close();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(visibleWindows(), QStringList {"TForm_6"});
    QVERIFY(!run.terminated());
    // A feedback dialog's close box closes it like its OK.
    dialogs.then([](QWidget *modal) { modal->windowHandle()->close(); });
    Form_5->showModal();
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(!Form_5->isVisible());
}

// Pictures of the flow windows for a look by eye, in build/snapshots.
void TestFlow::snapshots()
{
    Run run;
    Form_7->show();
    // Writes each window to an image file for inspection; only the first and the results snapshot
    // are checked in code.
    QVERIFY(!snapshot(Form_7, "welcome").isEmpty());
    click(control(Form_7, "Button1"));
    type(control<QLineEdit>(Form_8, "Edit1"), "Петров");
    type(control<QLineEdit>(Form_8, "Edit2"), "2б");
    snapshot(Form_8, "name_entry");
    Form_4->show();
    snapshot(Form_4, "dialog_right");
    Form_4->hide();
    Form_5->show();
    snapshot(Form_5, "dialog_wrong");
    Form_5->hide();
    click(control(Form_8, "Button1"));
    Dialogs dialogs;
    playByVerdicts(Form_1, rightFirst(4), dialogs);
    snapshot(Form_9, "pedestal_1");
    click(control(Form_9, "Button1"));
    snapshot(Form_2, "level2_frame");
    playByVerdicts(Form_2, rightFirst(3), dialogs);
    snapshot(Form_9, "pedestal_2");
    click(control(Form_9, "Button1"));
    snapshot(Form_3, "level3_frame");
    playByVerdicts(Form_3, rightFirst(5), dialogs);
    snapshot(Form_9, "pedestal_3");
    click(control(Form_9, "Button2"));
    const QImage results = QImage(snapshot(Form_6, "results"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    // The saved results picture must be the size of the window's client area.
    QCOMPARE(results.size(), Form_6->size());
}

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
