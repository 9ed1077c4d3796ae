#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Plays the program the way a child does: all nine windows made as start-up makes them, controls
// found by name, clicks and typing through QTest, modal dialogs answered as they come up.
namespace childtest {

// One run of the program in a fresh working folder. Ending the program through the exit
// confirmation is recorded instead of ending the test.
class Run
{
public:
    // withGradePictures: put the three grade pictures into the working folder, as ./run does.
    explicit Run(bool withGradePictures = true);
    ~Run();
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    QString folder() const { return m_folder.path(); }
    QString file(const QString &name) const { return m_folder.filePath(name); }
    bool terminated() const { return m_terminated; }

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    bool m_terminated = false;
};

// The three grade pictures of the repository.
QString gradePicturesFolder();

// A control of a window by its name; fails the test when there is none.
template <typename T = QWidget>
T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

// Where a control sits on its parent as the layouts measure it: from the parent's client area,
// which for a bordered panel lies inside the border.
QPoint placeOnParent(const QWidget *widget);

// The windows the child can see now (modal ones included).
QStringList visibleWindows();

// The names of the controls the Tab key visits, starting at one, until it comes round again.
QStringList tabCycle(QWidget *start);

// A left click in the middle of a control.
void click(QWidget *widget);
// Clicks into an edit and types the text key by key.
void type(QLineEdit *edit, const QString &text);

// Answers the modal windows that come up while the test clicks, in order: each answer gets the
// modal window. A modal window with no answer left is closed and reported as unexpected.
class Dialogs
{
public:
    using Answer = std::function<void(QWidget *modal)>;

    Dialogs();
    ~Dialogs();

    Dialogs &then(Answer answer);
    // Shorthands for what a child does.
    Dialogs &right();            // "Правильно" comes up; the child presses OK
    Dialogs &wrong();            // "Ошибка" comes up; the child presses OK
    Dialogs &press(const QString &buttonText);   // a message box; the child presses a button
    Dialogs &key(Qt::Key key);   // the child presses a key in the modal window

    int pending() const { return int(m_answers.size()); }
    // Texts of the modal windows seen so far: a window's title, or a message box's text.
    QStringList seen() const { return m_seen; }
    QStringList unexpected() const { return m_unexpected; }

private:
    void poll();

    std::deque<Answer> m_answers;
    QStringList m_seen;
    QStringList m_unexpected;
    QPointer<QWidget> m_current;
    QTimer m_timer;
};

// A task given up after three wrong tries: each try (0, 1, 2) is made by `tryOnce` and answered by
// "Ошибка" with OK; the third finishes the task as wrong.
void threeWrongTries(Dialogs &dialogs, const std::function<void(int attempt)> &tryOnce);

// The button of a modal window with this text.
QAbstractButton *buttonWithText(QWidget *window, const QString &text);

// Saves a picture of a widget as PNG in the snapshot folder (STUPENI_SNAPSHOTS, or the
// current folder); returns the file's path.
QString snapshot(QWidget *widget, const QString &name);

} // namespace childtest

// Checks that every answer was used and nothing unexpected came up.
#define CHILDTEST_DIALOGS_DONE(dialogs)                                                            \
    do {                                                                                           \
        QCOMPARE((dialogs).unexpected(), QStringList());                                           \
        QCOMPARE((dialogs).pending(), 0);                                                          \
    } while (false)
