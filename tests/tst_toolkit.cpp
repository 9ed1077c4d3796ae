#include "childtest.h"

#include "app/startup.h"

#include "toolkit/cp1251.h"
#include "toolkit/edit.h"
#include "toolkit/errors.h"
#include "toolkit/gif.h"
#include "toolkit/gifanimator.h"
#include "toolkit/handlers.h"
#include "toolkit/jpeg.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/picture.h"
#include "toolkit/textfile.h"
#include "toolkit/windowicon.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

#include <csignal>
#include <sys/file.h>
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
    void hiddenPictureLetsGoOfItsDecoding();
    void hiddenPictureKeepsWhatWasDrawn();
    void pictureDecodedAhead();
    void windowIconsShared();
    void layoutFontsArriveInPixels();
    void editLimitBindsTypingOnly();
    void editLimitBindsEveryWayIn_data();
    void editLimitBindsEveryWayIn();
    void editHoldsOneLine_data();
    void editHoldsOneLine();
    void singleLine_data();
    void singleLine();
    void destroyedWindowRunsNoHandler();
    void hiddenWindowsButtonsDoNothing();
    void errorBoxEndsHandlerRunGoesOn();
    void windows1251_data();
    void windows1251();
#ifdef STUPENI_HAVE_ICONV
    void windows1251AgreesWithIconv();
#endif
    void replaceFileWritesWhole();
    void replaceFileFailureKeepsOld();
    void replaceFileInReadOnlyFolder();
    void replaceFileKeepsProtectedFile();
    void replaceFileThroughLink_data();
    void replaceFileThroughLink();
    void replaceFileFailsAtEachStep_data();
    void replaceFileFailsAtEachStep();
    void replaceFileKilledAtEachStep_data();
    void replaceFileKilledAtEachStep();
    void unfinishedWritesRemoved();
    void completeGif_data();
    void completeGif();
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

// A stored picture out of sight is decoded afresh when it comes back, looking the same.
void TestToolkit::hiddenPictureLetsGoOfItsDecoding()
{
    QWidget window;
    auto *picture = new Picture(&window);
    picture->setPicture(QStringLiteral(":/pictures/flow/dwarfs.png"));
    window.show();
    const QImage before = picture->image();
    QVERIFY(!before.isNull());
    QCOMPARE(picture->image().cacheKey(), before.cacheKey());
    window.hide();
    window.show();
    const QImage after = picture->image();
    QVERIFY(after.cacheKey() != before.cacheKey());
    QCOMPARE(after, before);
}

// What the canvas drew on a picture cannot be decoded again, so it stays through hiding.
void TestToolkit::hiddenPictureKeepsWhatWasDrawn()
{
    QWidget window;
    auto *picture = new Picture(&window);
    picture->setPicture(QStringLiteral(":/pictures/flow/dwarfs.png"));
    window.show();
    picture->canvas().pen.color = Qt::red;
    picture->canvas().moveTo(0, 0);
    picture->canvas().lineTo(20, 0);
    const QImage drawn = picture->image();
    QCOMPARE(drawn.pixelColor(10, 0), QColor(Qt::red));
    window.hide();
    window.show();
    QCOMPARE(picture->image(), drawn);
}

// A picture decoded on another thread before its window is shown is the picture itself; one
// given another picture meanwhile shows the new one.
void TestToolkit::pictureDecodedAhead()
{
    const QString dwarfs = QStringLiteral(":/pictures/flow/dwarfs.png");
    const QString puppies = QStringLiteral(":/pictures/flow/puppies.png");
    QWidget window;
    auto *ahead = new Picture(&window);
    ahead->setPicture(dwarfs);
    auto *replaced = new Picture(&window);
    replaced->setPicture(dwarfs);
    auto *plain = new Picture(&window);
    plain->setPicture(dwarfs);
    toolkit::decodePicturesAhead(&window);
    replaced->setPicture(puppies);
    window.show();
    QVERIFY(!plain->image().isNull());
    QCOMPARE(ahead->image(), plain->image());
    QCOMPARE(replaced->image().size(), QImage(puppies).size());
}

// Windows sharing a face share one icon, the same as Qt would make from the file.
void TestToolkit::windowIconsShared()
{
    const QString smile = QStringLiteral(":/pictures/flow/smile32.png");
    const QIcon first = toolkit::windowIcon(smile);
    QVERIFY(!first.isNull());
    QCOMPARE(toolkit::windowIcon(smile).cacheKey(), first.cacheKey());
    QVERIFY(toolkit::windowIcon(QStringLiteral(":/pictures/flow/sad32.png")).cacheKey() != first.cacheKey());
    QVERIFY(toolkit::windowIcon(QString()).isNull());
    QIcon qt;
    qt.addFile(smile);
    QCOMPARE(first.availableSizes(), qt.availableSizes());
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48)}) {
        QCOMPARE(first.actualSize(size), qt.actualSize(size));
        QCOMPARE(first.pixmap(size).toImage(), qt.pixmap(size).toImage());
    }
    QWidget window;
    window.setWindowIcon(first);
    window.show();
    QCOMPARE(window.windowIcon().pixmap(32).toImage(), qt.pixmap(32).toImage());
}

namespace {

// Notes the font of every font change a label measures its text for.
class FontNotingLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QList<QFont> seen;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            seen << font();
        QLabel::changeEvent(event);
    }
};

class LaidOutForm : public Form
{
public:
    FontNotingLabel *label = nullptr;

    LaidOutForm()
    {
        // What a generated layout does: the control first, then its point-sized font.
        auto *panel = new QWidget(this);
        label = new FontNotingLabel(panel);
        label->setText(QStringLiteral("Ступени"));
        QFont font;
        font.setFamily(QStringLiteral("MS Sans Serif"));
        font.setPointSize(13);
        label->setFont(font);
        finishLayout();
    }
};

} // namespace

// A control of a layout never lays out its text in the point size its layout writes: the font it
// gets is already the pixel height that size stands for.
void TestToolkit::layoutFontsArriveInPixels()
{
    LaidOutForm form;
    QCOMPARE(form.label->font().pixelSize(), 13);
    QVERIFY(!form.label->seen.isEmpty());
    for (const QFont &font : std::as_const(form.label->seen))
        QCOMPARE(font.pixelSize(), 13);
    // Once laid out, the window no longer watches its controls.
    QFont later = form.label->font();
    later.setPointSize(20);
    form.label->setFont(later);
    QCOMPARE(form.label->font().pointSize(), 20);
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

namespace {

// Puts text into an edit the way a child can: "type", "Ctrl+V", "Shift+Insert", "middle click"
// (the selection), "menu" (Paste from the right-click menu), "drop" or "input method".
void putIn(Edit *edit, const QString &way, const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    edit->setFocus();
    edit->end(false);
    if (way == "type") {
        type(edit, text);
    } else if (way == "Ctrl+V") {
        clipboard->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "Shift+Insert") {
        clipboard->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == "middle click") {
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, edit->rect().center());
    } else if (way == "menu") {
        clipboard->setText(text);
        const QPoint at = edit->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &rightClick);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            const QString name = action->text().remove('&');
            if (name.startsWith("Paste") || name.startsWith(QStringLiteral("Вставить")))
                paste = action;
        }
        QVERIFY(paste && paste->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
    } else if (way == "drop") {
        QMimeData data;
        data.setText(text);
        const QPoint at = edit->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QVERIFY(drop.isAccepted());
    } else if (way == "input method") {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(edit, &composed);
    } else {
        QFAIL("unknown way in");
    }
}

// Offscreen there is no selection to paste with the middle button; the X11 run of these tests has.
bool noSelection(const QString &way)
{
    return way == "middle click" && !QGuiApplication::clipboard()->supportsSelection();
}

const QStringList waysIn {"type", "Ctrl+V", "Shift+Insert", "middle click", "menu", "drop", "input method"};

} // namespace

void TestToolkit::editLimitBindsEveryWayIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    for (const QString &way : waysIn) {
        QTest::newRow(qPrintable(way + ", empty")) << way << "" << "5";
        QTest::newRow(qPrintable(way + ", program wrote 10")) << way << "10" << "10";
    }
}

// A one-character edit takes one character, however it comes in; once the program has written
// "10" there, nothing the child puts in lengthens it.
void TestToolkit::editLimitBindsEveryWayIn()
{
    QFETCH(QString, way);
    QFETCH(QString, written);
    QFETCH(QString, expected);
    if (noSelection(way))
        QSKIP("this window system has no selection to paste");
    QWidget window;
    auto *edit = new Edit(&window);
    edit->setGeometry(10, 10, 60, 21);
    edit->setTypingLimit(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setText(written);
    putIn(edit, way, QStringLiteral("5"));
    QCOMPARE(edit->text(), expected);
}

void TestToolkit::editHoldsOneLine_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    for (const QString &way : waysIn.mid(1)) {
        QTest::newRow(qPrintable(way + ", three lines"))
            << way << QStringLiteral("Иванов\nПетров\r\nСидоров") << QStringLiteral("Иванов Петров Сидоров");
        QTest::newRow(qPrintable(way + ", control bytes"))
            << way << QStringLiteral("2\x01\x07\x1B\x09б") << QStringLiteral("2 б");
    }
}

// Whatever is pasted, dropped or composed, an edit holds one line: line breaks and tabs become
// blanks and other control characters stay out.
void TestToolkit::editHoldsOneLine()
{
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    if (noSelection(way))
        QSKIP("this window system has no selection to paste");
    QWidget window;
    auto *edit = new Edit(&window);
    edit->setGeometry(10, 10, 200, 21);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    putIn(edit, way, text);
    QCOMPARE(edit->text(), expected);
}

void TestToolkit::singleLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Петров 2б" << "Петров 2б";
    QTest::newRow("LF") << "a\nb" << "a b";
    QTest::newRow("CR LF is one break") << "a\r\nb" << "a b";
    QTest::newRow("CR CR") << "a\r\rb" << "a  b";
    QTest::newRow("tab") << "a\tb" << "a b";
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b" << "a b";
    QTest::newRow("bell and escape dropped") << "a\x07\x1B" "b" << "ab";
    QTest::newRow("DEL dropped") << "a\x7F" "b" << "ab";
    QTest::newRow("emoji kept") << "a😀" << "a😀";
}

void TestToolkit::singleLine()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(toolkit::singleLine(text), expected);
}

namespace {

// A window with a page whose hiding is counted.
class PagedWindow : public Form
{
public:
    explicit PagedWindow(int *hides)
        : m_hides(hides)
    {
        auto *pages = new PageControl(this);
        auto *page = new TabSheet(pages);
        pages->setActivePage(page);
        toolkit::onEvent(page, &TabSheet::hidden, this, &PagedWindow::pageHide);
    }
    void pageHide(QObject *) { ++*m_hides; }

private:
    int *m_hides;
};

} // namespace

// A window being destroyed runs none of its handlers: its pages hide after its own part is gone.
void TestToolkit::destroyedWindowRunsNoHandler()
{
    int hides = 0;
    auto *window = new PagedWindow(&hides);
    window->show();
    window->hide();
    QCOMPARE(hides, 1);
    window->show();
    delete window;
    QCOMPARE(hides, 1);
}

// A button whose window has been hidden does nothing, whether a key or a click reaches it.
void TestToolkit::hiddenWindowsButtonsDoNothing()
{
    struct Target : Form
    {
        int clicks = 0;
        void Button1Click(QObject *) { ++clicks; hide(); }
    } window;
    auto *button = new QPushButton(&window);
    button->setAutoDefault(true);
    toolkit::onEvent(button, &QPushButton::clicked, &window, &Target::Button1Click);
    window.show();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Space);
    click(button);
    QCOMPARE(window.clicks, 1);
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

    EarlierResults(mode_t fileMode, mode_t folderMode, const QByteArray &content = "earlier content\r\n")
    {
        QFile old(path);
        if (old.open(QIODevice::WriteOnly))
            old.write(content);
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

// A "results.txt" the user may not write is not replaced behind its back, though the folder
// would let a new file take its place: the write fails and the file stays.
void TestToolkit::replaceFileKeepsProtectedFile()
{
    EarlierResults results(0444, 0777);
    QCOMPARE(asOrdinaryUser([&] { return replaceAndReport(results.path); }), 1);
    QCOMPARE(results.bytes(), QByteArray("earlier content\r\n"));
    QCOMPARE(QDir(results.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"results.txt"});
}

void TestToolkit::replaceFileThroughLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("relative link") << "target/kept.txt" << true;
    QTest::newRow("absolute link") << "<abs>" << true;
    QTest::newRow("link to a file not there yet") << "target/kept.txt" << false;
}

// Through a symbolic link the content goes to the file it names, replaced safely there; the
// link stays a link.
void TestToolkit::replaceFileThroughLink()
{
    QFETCH(QString, link);
    QFETCH(bool, targetExists);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("target"));
    const QString target = folder.filePath("target/kept.txt");
    if (targetExists) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier\r\n");
    }
    if (link == "<abs>")
        link = target;
    const QString path = folder.filePath("results.txt");
    QVERIFY(QFile::link(link, path));
    toolkit::replaceFile(path, "new\r\n");
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("new\r\n"));
    QCOMPARE(QDir(folder.filePath("target")).entryList(QDir::Files | QDir::Hidden), QStringList {"kept.txt"});
}

namespace {

// Where a write goes: beside the old file, or over it in a folder that takes no new file.
enum class Path { Beside, InPlace };

const QByteArray earlier = "earlier content, longer than the new one\r\n";
const QByteArray fresh = "new\r\n";

} // namespace

void TestToolkit::replaceFileFailsAtEachStep_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("oldKept");
    using S = toolkit::WriteStep;
    for (const auto &[name, step] : QList<std::pair<const char *, S>> {
             {"open", S::Open}, {"write", S::Write}, {"flush", S::Flush}, {"rename", S::Rename}})
        QTest::newRow(qPrintable(QString("beside, disk full at ") + name)) << int(Path::Beside) << int(step) << true;
    for (const auto &[name, step, kept] : QList<std::tuple<const char *, S, bool>> {
             {"open", S::Open, true}, {"reserve", S::Reserve, true}, {"write", S::Write, true},
             {"flush", S::Flush, false}, {"truncate", S::Truncate, false}})
        QTest::newRow(qPrintable(QString("in place, disk full at ") + name)) << int(Path::InPlace) << int(step) << kept;
}

// A disk that fills up at any step of the write is reported; the earlier file is untouched
// unless, rewritten in place, the new content already stands whole at its start; nothing is
// left beside it.
void TestToolkit::replaceFileFailsAtEachStep()
{
    QFETCH(int, path);
    QFETCH(int, step);
    QFETCH(bool, oldKept);
    EarlierResults results(0666, path == int(Path::InPlace) ? 0555 : 0777, earlier);
    QCOMPARE(results.bytes(), earlier);
    const int outcome = asOrdinaryUser([&] {
        toolkit::setWriteStepHook([step](toolkit::WriteStep at) { return int(at) == step ? ENOSPC : 0; });
        try {
            toolkit::replaceFile(results.path, fresh);
            return 0;
        } catch (const toolkit::InOutError &error) {
            return error.text() == QStringLiteral("Disk full") ? 1 : 2;
        }
    });
    QCOMPARE(outcome, 1);
    const QByteArray bytes = results.bytes();
    if (oldKept)
        QCOMPARE(bytes, earlier);
    else
        QVERIFY2(bytes.startsWith(fresh), bytes.constData());
    QCOMPARE(QDir(results.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"results.txt"});
}

void TestToolkit::replaceFileKilledAtEachStep_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("oldKept");
    using S = toolkit::WriteStep;
    const QList<std::tuple<const char *, S, bool>> beside {
        {"open", S::Open, true}, {"write", S::Write, true}, {"flush", S::Flush, true},
        {"rename", S::Rename, true}, {"close", S::Close, false}};
    for (const auto &[name, step, kept] : beside)
        QTest::newRow(qPrintable(QString("beside, killed before ") + name)) << int(Path::Beside) << int(step) << kept;
    const QList<std::tuple<const char *, S, bool>> inPlace {
        {"open", S::Open, true}, {"reserve", S::Reserve, true}, {"write", S::Write, true},
        {"flush", S::Flush, false}, {"truncate", S::Truncate, false}, {"close", S::Close, false}};
    for (const auto &[name, step, kept] : inPlace)
        QTest::newRow(qPrintable(QString("in place, killed before ") + name)) << int(Path::InPlace) << int(step) << kept;
}

// A writing process killed at any step leaves the earlier file untouched or the new content
// whole (rewritten in place it may still be followed by the rest of the longer earlier file);
// never an empty file. What a killed write leaves beside the file goes with the next write.
void TestToolkit::replaceFileKilledAtEachStep()
{
    QFETCH(int, path);
    QFETCH(int, step);
    QFETCH(bool, oldKept);
    EarlierResults results(0666, path == int(Path::InPlace) ? 0555 : 0777, earlier);
    QCOMPARE(results.bytes(), earlier);
    const pid_t writer = ::fork();
    if (writer == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(90);
        toolkit::setWriteStepHook([step](toolkit::WriteStep at) {
            if (int(at) == step)
                ::raise(SIGKILL);
            return 0;
        });
        try {
            toolkit::replaceFile(results.path, fresh);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(writer, &status, 0), writer);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const QByteArray bytes = results.bytes();
    if (oldKept)
        QCOMPARE(bytes, earlier);
    else if (path == int(Path::Beside))
        QCOMPARE(bytes, fresh);
    else
        QVERIFY2(bytes.startsWith(fresh), bytes.constData());
    QCOMPARE(asOrdinaryUser([&] { return replaceAndReport(results.path); }), 0);
    QCOMPARE(results.bytes(), QByteArray("new\r\n"));
    QCOMPARE(QDir(results.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"results.txt"});
}

// Only this file's own leftovers go, and not one a running write still holds.
void TestToolkit::unfinishedWritesRemoved()
{
    QTemporaryDir folder;
    const QStringList names {".results.txt.a1B2c3", ".results.txt.XyZ789", ".results.txt.abc", ".results.txt.abcdefg",
                             ".other.txt.a1B2c3", "results.txt.a1B2c3", ".results.txt.held00"};
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile held(folder.filePath(".results.txt.held00"));
    QVERIFY(held.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(held.handle(), LOCK_EX), 0);
    toolkit::removeUnfinishedWrites(folder.filePath("results.txt"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList {".other.txt.a1B2c3", ".results.txt.abc", ".results.txt.abcdefg", ".results.txt.held00",
                           "results.txt.a1B2c3"}));
}

void TestToolkit::completeGif_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("complete");
    for (const char *name : {"lion1.gif", "pegasus01.gif", "ala5.gif"}) {
        const QString file = gradePicturesFolder() + "/" + name;
        const int size = int(QFileInfo(file).size());
        QTest::newRow(qPrintable(QString(name) + " whole")) << file << size << true;
        QTest::newRow(qPrintable(QString(name) + " without trailer")) << file << size - 1 << false;
        QTest::newRow(qPrintable(QString(name) + " half")) << file << size / 2 << false;
        QTest::newRow(qPrintable(QString(name) + " header only")) << file << 13 << false;
    }
    QTest::newRow("animation whole") << ":/pictures/flow/lion_cub.gif" << -1 << true;
    QTest::newRow("empty") << ":/pictures/flow/lion_cub.gif" << 0 << false;
    QTest::newRow("PNG") << ":/pictures/flow/podium.png" << -1 << false;
}

// A GIF counts as whole only from its header through every block to its trailer.
void TestToolkit::completeGif()
{
    QFETCH(QString, file);
    QFETCH(int, cut);
    QFETCH(bool, complete);
    QFile picture(file);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    const QByteArray data = picture.readAll();
    QCOMPARE(toolkit::isCompleteGif(cut < 0 ? data : data.left(cut)), complete);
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
