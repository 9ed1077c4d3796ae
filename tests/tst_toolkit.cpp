#include "childtest.h"

#include "app/startup.h"

#include "toolkit/cp1251.h"
#include "toolkit/edit.h"
#include "toolkit/errors.h"
#include "toolkit/gifanimator.h"
#include "toolkit/handlers.h"
#include "toolkit/jpeg.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/textfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#ifdef STUPENI_HAVE_ICONV
#include <iconv.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

using namespace childtest;

// The layer under the windows: pages, animations, edits, the error box, texts and files.
class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageChangeShowsNewBeforeHidingOld();
    void windowShowAndHideReachActivePage();
    void ctrlTabDoesNotChangePage();
    void animatorPlaysFramesWithTheirDelays();
    void animatorStopsKeepingItsFrame();
    void animatorRestsWhileHidden();
    void editLimitBindsTypingOnly();
    void errorBoxEndsHandlerRunGoesOn();
    void windows1251_data();
    void windows1251();
#ifdef STUPENI_HAVE_ICONV
    void windows1251AgreesWithIconv();
#endif
    void replaceFileWritesWhole();
    void replaceFileFailureKeepsOld();
    void replaceFileInReadOnlyFolder();
    void jpegDecodes();
    void jpegRejectsGarbage();

private:
    struct Pages
    {
        QStringList events; // outlives the window, whose end hides the pages
        QWidget window;
        PageControl *control;
    };
    static std::unique_ptr<Pages> makePages();
};

void TestToolkit::initTestCase()
{
    app::prepareApplication();
}

std::unique_ptr<TestToolkit::Pages> TestToolkit::makePages()
{
    auto pages = std::make_unique<Pages>();
    pages->control = new PageControl(&pages->window);
    pages->control->setGeometry(0, 0, 200, 100);
    for (int i = 1; i <= 3; ++i) {
        auto *page = new TabSheet(pages->control);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
        QObject::connect(page, &TabSheet::shown, [p = pages.get(), i] { p->events << QStringLiteral("show %1").arg(i); });
        QObject::connect(page, &TabSheet::hidden, [p = pages.get(), i] { p->events << QStringLiteral("hide %1").arg(i); });
    }
    return pages;
}

// A change of page shows the new page before it hides the old one; the same page again does nothing.
void TestToolkit::pageChangeShowsNewBeforeHidingOld()
{
    auto pages = makePages();
    pages->control->setActivePageIndex(0);
    pages->window.show();
    pages->events.clear();
    pages->control->setActivePageIndex(2);
    QCOMPARE(pages->events, (QStringList {"show 3", "hide 1"}));
    pages->control->setActivePageIndex(2);
    QCOMPARE(pages->events.size(), 2);
    QCOMPARE(pages->control->activePageIndex(), 2);
    QVERIFY(pages->control->pages().at(2)->isVisible());
    QCOMPARE(pages->control->pages().at(2)->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QVERIFY(!pages->control->pages().at(0)->isVisible());
}

// Showing or hiding the window runs the active page's show or hide, and no other page's.
void TestToolkit::windowShowAndHideReachActivePage()
{
    auto pages = makePages();
    pages->control->setActivePageIndex(1);
    QCOMPARE(pages->events, QStringList());
    pages->window.show();
    QCOMPARE(pages->events, QStringList {"show 2"});
    pages->window.hide();
    QCOMPARE(pages->events, (QStringList {"show 2", "hide 2"}));
}

void TestToolkit::ctrlTabDoesNotChangePage()
{
    auto pages = makePages();
    auto *edit = new QLineEdit(pages->control->pages().at(0));
    pages->control->setActivePageIndex(0);
    pages->window.show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(pages->control->activePageIndex(), 0);
}

// The right-answer bear: two frames of half a second, starting on the second.
void TestToolkit::animatorPlaysFramesWithTheirDelays()
{
    QWidget window;
    auto *animator = new GifAnimator(&window);
    animator->setFileName(QStringLiteral(":/pictures/flow/bear_right.gif"));
    animator->setFrameIndex(1);
    QCOMPARE(animator->frameCount(), 2);
    QCOMPARE(animator->frameDelay(0), 500);
    QCOMPARE(animator->frameDelay(1), 500);
    animator->setAnimate(true);
    window.show();
    QVERIFY(animator->isPlaying());
    QCOMPARE(animator->frameIndex(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(animator->frameIndex(), 0, 1500);
    QTRY_COMPARE_WITH_TIMEOUT(animator->frameIndex(), 1, 1500);
}

void TestToolkit::animatorStopsKeepingItsFrame()
{
    QWidget window;
    auto *animator = new GifAnimator(&window);
    animator->setFileName(QStringLiteral(":/pictures/level1/tiger.gif"));
    animator->setAnimate(true);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(animator->frameIndex(), 2, 2000);
    animator->setAnimate(false);
    const int frame = animator->frameIndex();
    QVERIFY(!animator->isPlaying());
    QTest::qWait(250);
    QCOMPARE(animator->frameIndex(), frame);
}

// An animation on a hidden window costs nothing: it neither decodes nor ticks.
void TestToolkit::animatorRestsWhileHidden()
{
    QWidget window;
    auto *animator = new GifAnimator(&window);
    animator->setFileName(QStringLiteral(":/pictures/flow/lion_cub.gif"));
    animator->setAnimate(true);
    QVERIFY(!animator->isPlaying());
    window.show();
    QVERIFY(animator->isPlaying());
    QCOMPARE(animator->frameCount(), 33);
    window.hide();
    QVERIFY(!animator->isPlaying());
}

// One character may be typed into a one-character edit, but the program's own text goes in whole.
void TestToolkit::editLimitBindsTypingOnly()
{
    QWidget window;
    auto *edit = new Edit(&window);
    edit->setTypingLimit(1);
    window.show();
    type(edit, QStringLiteral("12"));
    QCOMPARE(edit->text(), QStringLiteral("1"));
    edit->setText(QStringLiteral("10"));
    QCOMPARE(edit->text(), QStringLiteral("10"));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), QStringLiteral("10"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("1"));
}

// An error left uncaught in a handler shows the box with its text and ends that handler only.
void TestToolkit::errorBoxEndsHandlerRunGoesOn()
{
    QWidget window;
    auto *button = new QPushButton(&window);
    window.show();
    int steps = 0;
    struct Target : QObject
    {
        int *steps;
        void handler(QObject *)
        {
            ++*steps;
            throw toolkit::ConvertError(QStringLiteral("'05a' is not a valid integer value."));
        }
    } target;
    target.steps = &steps;
    toolkit::onEvent(button, &QPushButton::clicked, &target, &Target::handler);
    Dialogs dialogs;
    dialogs.then([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->windowTitle(), QStringLiteral("Ступени"));
        click(buttonWithText(modal, "OK"));
    });
    dialogs.press("OK");
    click(button);
    click(button);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QCOMPARE(dialogs.seen(), (QStringList {"'05a' is not a valid integer value.", "'05a' is not a valid integer value."}));
    QCOMPARE(steps, 2);
}

void TestToolkit::windows1251_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("latin") << "Ivanov 2b" << QByteArray("Ivanov 2b");
    QTest::newRow("cyrillic") << "Петров" << QByteArray("\xCF\xE5\xF2\xF0\xEE\xE2");
    QTest::newRow("latin k then cyrillic") << "kласс :" << QByteArray("k\xEB\xE0\xF1\xF1 :");
    QTest::newRow("yo and numero") << "Ёё№" << QByteArray("\xA8\xB8\xB9");
    QTest::newRow("chinese") << "Ли李" << QByteArray("\xCB\xE8?");
    QTest::newRow("emoji is one character") << "a😀b" << QByteArray("a?b");
    QTest::newRow("substitute control kept") << QString(QChar(0x1A)) << QByteArray("\x1A");
    QTest::newRow("euro") << "€" << QByteArray("\x88");
}

// Results are written in Windows-1251; a character it lacks becomes "?".
void TestToolkit::windows1251()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toolkit::toWindows1251(text), bytes);
}

#ifdef STUPENI_HAVE_ICONV
// The built-in code page agrees with the system converter on every character of the basic plane.
void TestToolkit::windows1251AgreesWithIconv()
{
    iconv_t cd = iconv_open("WINDOWS-1251", "UTF-16LE");
    QVERIFY(cd != iconv_t(-1));
    QStringList differences;
    for (char16_t c = 1; c < 0xD800; ++c) {
        char16_t in = c;
        char *inBuf = reinterpret_cast<char *>(&in);
        size_t inLeft = sizeof in;
        char converted[4];
        char *outBuf = converted;
        size_t outLeft = sizeof converted;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool ok = iconv(cd, &inBuf, &inLeft, &outBuf, &outLeft) != size_t(-1) && outBuf != converted;
        const QByteArray expected = ok ? QByteArray(converted, outBuf - converted) : QByteArray("?");
        if (toolkit::toWindows1251(QString(QChar(c))) != expected)
            differences << QString::number(c, 16);
    }
    iconv_close(cd);
    QCOMPARE(differences, QStringList());
}
#endif

void TestToolkit::replaceFileWritesWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("results.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("a much longer earlier content that must not shine through\r\n");
    old.close();
    toolkit::replaceFile(path, toolkit::windows1251Lines({"фамилия :", ""}));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("\xF4\xE0\xEC\xE8\xEB\xE8\xFF :\r\n\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"results.txt"});
}

// Runs a step in a child process as an ordinary user, since root may write into any folder;
// returns the step's exit code.
static int asOrdinaryUser(const std::function<int()> &step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(90);
        ::_exit(step());
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 91;
}

// A folder holding an earlier "results.txt", readable by everyone.
struct EarlierResults
{
    QTemporaryDir folder;
    QString path = folder.filePath("results.txt");

    EarlierResults(mode_t fileMode, mode_t folderMode)
    {
        QFile old(path);
        if (old.open(QIODevice::WriteOnly))
            old.write("earlier content\r\n");
        old.close();
        ::chmod(QFile::encodeName(path).constData(), fileMode);
        ::chmod(QFile::encodeName(folder.path()).constData(), folderMode);
    }
    ~EarlierResults() { ::chmod(QFile::encodeName(folder.path()).constData(), 0700); }

    QByteArray bytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

static int replaceAndReport(const QString &path)
{
    try {
        toolkit::replaceFile(path, "new\r\n");
        return 0;
    } catch (const toolkit::InOutError &error) {
        return error.text() == QStringLiteral("File access denied") ? 1 : 2;
    }
}

// A write that cannot happen reports why and leaves the earlier file as it was, with no
// half-written file beside it.
void TestToolkit::replaceFileFailureKeepsOld()
{
    EarlierResults results(0444, 0555);
    QCOMPARE(asOrdinaryUser([&] { return replaceAndReport(results.path); }), 1);
    QCOMPARE(results.bytes(), QByteArray("earlier content\r\n"));
    QCOMPARE(QDir(results.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"results.txt"});

    // A folder that does not exist.
    try {
        toolkit::replaceFile(results.folder.filePath("missing/results.txt"), "new\r\n");
        QFAIL("wrote into a missing folder");
    } catch (const toolkit::InOutError &error) {
        QCOMPARE(error.text(), QStringLiteral("File not found"));
    }
}

// Where the folder takes no new file but the old file is writable, the results still get written.
void TestToolkit::replaceFileInReadOnlyFolder()
{
    EarlierResults results(0666, 0555);
    QCOMPARE(asOrdinaryUser([&] { return replaceAndReport(results.path); }), 0);
    QCOMPARE(results.bytes(), QByteArray("new\r\n"));
}

void TestToolkit::jpegDecodes()
{
    QImage source(40, 30, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 40));
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            source.setPixelColor(x, y, QColor(30, 60, 220));
    QByteArray data;
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(source.save(&buffer, "JPG", 95));
    const QImage decoded = toolkit::decodeJpeg(data);
    QCOMPARE(decoded.size(), QSize(40, 30));
    const QColor left = decoded.pixelColor(5, 15);
    const QColor right = decoded.pixelColor(35, 15);
    QVERIFY(qAbs(left.red() - 200) < 12 && qAbs(left.blue() - 40) < 12);
    QVERIFY(qAbs(right.blue() - 220) < 12 && qAbs(right.red() - 30) < 12);
}

void TestToolkit::jpegRejectsGarbage()
{
    QVERIFY(toolkit::decodeJpeg(QByteArray()).isNull());
    QVERIFY(toolkit::decodeJpeg(QByteArray("\xFF\xD8\xFF\xE0 not really a jpeg")).isNull());
    QVERIFY(toolkit::loadJpeg(QStringLiteral("/nonexistent.jpg")).isNull());
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
