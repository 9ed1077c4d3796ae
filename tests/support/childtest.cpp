/*
 * Helpers that drive the program's windows from tests. Run makes a fresh temporary folder the
 * working folder, sends the program's terminator to a flag, and creates the windows; its
 * destructor undoes these steps in reverse. Dialogs checks every 5 ms for the active modal widget
 * and hands each new one to the next queued answer, recording what came up. Other helpers click,
 * type, list the visible windows and the Tab order, find buttons and save pictures of widgets.
 */
#include "childtest.h"

#include "app/stage.h"
#include "app/startup.h"
#include "flow/mistake.h"
#include "flow/trueanswer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMessageBox>

namespace childtest {

QString gradePicturesFolder()
{
    return QStringLiteral(STUPENI_SOURCE_DIR "/assets/grades");
}

// The previous folder is taken in the initializer, before the working folder changes.
Run::Run(bool withGradePictures)
    : m_previousFolder(QDir::currentPath())
{
    app::prepareApplication();
    if (withGradePictures) {
        const QDir grades(gradePicturesFolder());
        for (const QString &name : grades.entryList({QStringLiteral("*.gif")}, QDir::Files))
            QFile::copy(grades.filePath(name), m_folder.filePath(name));
    }
    // The working folder changes before the windows are created, so anything they do with relative
    // paths happens in the temporary folder.
    QDir::setCurrent(m_folder.path());
    // Exiting only sets the flag, so a test can check terminated() instead of losing the process.
    app::setTerminator([this] { m_terminated = true; });
    app::createWindows();
}

Run::~Run()
{
    // Windows go first. Then the terminator goes back to std::_Exit(0), which ends the process
    // without running exit handlers. The temporary folder member is destroyed after this body,
    // once the old working folder is current again.
    app::destroyWindows();
    app::setTerminator([] { std::_Exit(0); });
    QDir::setCurrent(m_previousFolder);
}

QPoint placeOnParent(const QWidget *widget)
{
    const auto *frame = qobject_cast<const QFrame *>(widget->parentWidget());
    // For a QFrame parent the border is subtracted: with a 2-pixel frame, pos (10,10) becomes
    // (8,8).
    return widget->pos() - (frame ? frame->contentsRect().topLeft() : QPoint());
}

QStringList visibleWindows()
{
    QStringList names;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            names << window->objectName();
    }
    // Sorted, so the result does not depend on the order Qt lists top-level widgets.
    names.sort();
    return names;
}

QStringList tabCycle(QWidget *start)
{
    QStringList names {start->objectName()};
    QWidget *window = start->window();
    // Follows the focus chain until it returns to the start. The 100-name cap ends the walk if it
    // never comes back.
    for (QWidget *w = start->nextInFocusChain(); w != start && names.size() < 100; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            names << w->objectName();
    }
    return names;
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void type(QLineEdit *edit, const QString &text)
{
    click(edit);
    // QTest types Latin-1 only; other letters go as key events that carry their text, the way a
    // Russian keyboard layout sends them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text.at(i));
        // A surrogate pair is joined so that a character outside the basic plane goes out as one
        // key event.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

QAbstractButton *buttonWithText(QWidget *window, const QString &text)
{
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        // Returns the first visible button whose text matches exactly.
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

Dialogs::Dialogs()
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

Dialogs::~Dialogs() = default;

Dialogs &Dialogs::then(Answer answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

Dialogs &Dialogs::right()
{
    return then([](QWidget *modal) {
        // Answers only the Form_4 modal. On a mismatch QCOMPARE returns from this lambda without
        // clicking, and poll then closes the window.
        QCOMPARE(modal, static_cast<QWidget *>(Form_4));
        click(control(modal, QStringLiteral("Button1")));
    });
}

Dialogs &Dialogs::wrong()
{
    return then([](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(Form_5));
        click(control(modal, QStringLiteral("Button1")));
    });
}

void threeWrongTries(Dialogs &dialogs, const std::function<void(int attempt)> &tryOnce)
{
    // Each wrong answer is queued before its try, so it is waiting when the try's modal appears.
    for (int attempt = 0; attempt < 3; ++attempt) {
        dialogs.wrong();
        tryOnce(attempt);
    }
}

Dialogs &Dialogs::press(const QString &buttonText)
{
    return then([buttonText](QWidget *modal) {
        QAbstractButton *button = buttonWithText(modal, buttonText);
        QVERIFY2(button, qPrintable(QStringLiteral("no button ") + buttonText));
        click(button);
    });
}

Dialogs &Dialogs::key(Qt::Key key)
{
    return then([key](QWidget *modal) {
        // The key goes to the modal's focused control, or to the modal itself when none has focus.
        QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(target, key);
    });
}

void Dialogs::poll()
{
    // QPointer also becomes null when the window is deleted; a hidden window is forgotten so the
    // next modal is handled.
    if (m_current && !m_current->isVisible())
        m_current = nullptr;
    QWidget *modal = QApplication::activeModalWidget();
    // The timer keeps firing inside a modal's event loop. Skipping the window already being
    // handled keeps it from getting a second answer.
    if (!modal || modal == m_current || !modal->isVisible())
        return;
    m_current = modal;
    auto *box = qobject_cast<QMessageBox *>(modal);
    m_seen << (box ? box->text() : modal->windowTitle());
    // A modal with no answer left is recorded as unexpected and dismissed, so the test does not
    // hang on it.
    if (m_answers.empty()) {
        m_unexpected << m_seen.last();
        if (box)
            box->reject();
        else
            modal->close();
    } else {
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer(modal);
        // A check that failed inside the answer must not leave the test waiting on the window.
        if (modal->isVisible() && QTest::currentTestFailed()) {
            if (box)
                box->reject();
            else
                modal->close();
        }
    }
    // A window the answer has closed is forgotten at once.
    if (!modal->isVisible())
        m_current = nullptr;
}

QString snapshot(QWidget *widget, const QString &name)
{
    // Pictures go to the folder in STUPENI_SNAPSHOTS, or to the current folder; the folder is
    // created if needed.
    QString folder = qEnvironmentVariable("STUPENI_SNAPSHOTS");
    if (folder.isEmpty())
        folder = QDir::currentPath();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

} // namespace childtest
