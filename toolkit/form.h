#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QEventLoop;

namespace toolkit {

// Font sizes in the layouts are pixel heights written where Designer writes points; this turns a
// widget's own point-sized font into the pixel-sized one it stands for. True when it did.
bool usePixelHeight(QWidget *widget);

} // namespace toolkit

// A window of the program: created once, shown and hidden, never destroyed while the program runs.
// It keeps the program's own idea of the active window, so that activation and deactivation
// follow what the child sees (a message box over a window deactivates it, closing the box
// activates it again), whatever the window system does.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // A handler connection of this window, ended as soon as the window starts being destroyed,
    // so that nothing its destruction sets off (pages hiding) reaches a half-destroyed window.
    void holdHandler(const QMetaObject::Connection &connection);

    // Shows the window modally and returns once it has been closed or hidden.
    void showModal();

signals:
    void activated();
    void deactivated();

protected:
    // Called by each window after its generated layout is set up: the window takes the icon its
    // layout names, font sizes in the layouts are pixel heights, and push buttons react to Enter
    // when they have the focus.
    void finishLayout();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class ModalScope;
    void activate();
    void deactivate();

    void watchFonts(QObject *child);

    QList<QMetaObject::Connection> m_handlers;
    bool m_layingOut = true;
    QEventLoop *m_modalLoop = nullptr;
    bool m_placed = false;
    static QPointer<Form> s_active;
};

// Marks a message box's lifetime: the active window is deactivated while the box is up and
// activated again afterwards if it is still on screen.
class ModalScope
{
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

private:
    QPointer<Form> m_previous;
};
