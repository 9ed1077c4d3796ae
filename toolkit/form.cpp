#include "toolkit/form.h"

#include "toolkit/windowicon.h"
#include "toolkit/windowtitle.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

QPointer<Form> Form::s_active;

namespace {

// A framed window's outer size exceeds its client area by a standard frame.
constexpr QSize frameExtra(8, 27);

} // namespace

bool toolkit::usePixelHeight(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return false;
    QFont font = widget->font();
    if (!(font.resolveMask() & QFont::SizeResolved) || font.pointSize() <= 0)
        return false;
    font.setPixelSize(font.pointSize());
    widget->setFont(font);
    return true;
}

Form::Form(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
}

Form::~Form()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_handlers))
        QObject::disconnect(connection);
}

void Form::holdHandler(const QMetaObject::Connection &connection)
{
    m_handlers.append(connection);
}

void Form::finishLayout()
{
    // The layouts name their icon's file; windows sharing a face share one icon, decoded when
    // a window first shows it.
    const QString icon = property("iconFile").toString();
    if (!icon.isEmpty())
        setWindowIcon(toolkit::windowIcon(icon));
    m_layingOut = false;
    toolkit::usePixelHeight(this);
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        child->removeEventFilter(this);
        toolkit::usePixelHeight(child);
    }
    const auto buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        button->setAutoDefault(true);
    // The layouts place a bordered panel's controls in its client area, inside the border.
    const auto frames = findChildren<QFrame *>();
    for (QFrame *panel : frames) {
        if (panel->metaObject() != &QFrame::staticMetaObject || panel->frameShape() != QFrame::Box)
            continue;
        const QPoint client = panel->contentsRect().topLeft();
        const auto controls = panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls)
            control->move(control->pos() + client);
    }
}

// While the generated layout is being set up, every control's font is turned into its pixel
// height the moment it is set, so that no control lays out its text in a size it never shows
// (an edit measures its font as soon as it gets one, which means finding and opening it).
void Form::watchFonts(QObject *child)
{
    if (m_layingOut && child->isWidgetType())
        child->installEventFilter(this);
}

void Form::childEvent(QChildEvent *event)
{
    if (event->added())
        watchFonts(event->child());
    QWidget::childEvent(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (m_layingOut) {
        if (event->type() == QEvent::ChildAdded)
            watchFonts(static_cast<QChildEvent *>(event)->child());
        // The control has already taken its pixel-sized font when this returns true; the
        // point-sized one it was first given is never seen by it.
        else if (event->type() == QEvent::FontChange && watched->isWidgetType()
                 && toolkit::usePixelHeight(static_cast<QWidget *>(watched)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form::showModal()
{
    QPointer<Form> previous = s_active;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_modalLoop = &loop;
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    if (previous && previous != this && previous->isVisible())
        previous->activate();
}

void Form::changeEvent(QEvent *event)
{
    // Converted at once, before the layout adds the controls, so they never measure the
    // point-sized font.
    if (event->type() == QEvent::FontChange)
        toolkit::usePixelHeight(this);
    QWidget::changeEvent(event);
}

void Form::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        if (!m_placed) {
            // Labels that are not of fixed size fit their text as this platform's fonts measure
            // it; measured only now, so that windows not yet shown cost nothing at start-up.
            const auto labels = findChildren<QLabel *>();
            for (QLabel *label : labels) {
                if (label->property("autoSize").toBool())
                    label->adjustSize();
            }
            // Centred on the screen the first time; afterwards where it was left.
            m_placed = true;
            const bool framed = !(windowFlags() & Qt::FramelessWindowHint);
            const QSize outer = framed ? size() + frameExtra : size();
            if (const QScreen *scr = screen()) {
                const QRect area = scr->availableGeometry();
                move(area.x() + (area.width() - outer.width()) / 2,
                     area.y() + (area.height() - outer.height()) / 2);
            }
        }
        activate();
        if (windowTitle().isEmpty())
            toolkit::showEmptyTitle(this);
    }
    QWidget::showEvent(event);
}

void Form::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous()) {
        if (s_active == this)
            deactivate();
        if (m_modalLoop)
            m_modalLoop->quit();
    }
    QWidget::hideEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A window without a close box (or without any frame) cannot be closed by the window system
    // either, Alt+F4 included: the program hides such windows and never closes them.
    const Qt::WindowFlags flags = windowFlags();
    const bool noCloseBox = (flags & Qt::FramelessWindowHint)
        || ((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowCloseButtonHint));
    if (noCloseBox) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Form::activate()
{
    if (s_active == this)
        return;
    if (s_active)
        s_active->deactivate();
    s_active = this;
    emit activated();
}

void Form::deactivate()
{
    if (s_active != this)
        return;
    s_active = nullptr;
    emit deactivated();
}

ModalScope::ModalScope()
    : m_previous(Form::s_active)
{
    if (m_previous)
        m_previous->deactivate();
}

ModalScope::~ModalScope()
{
    if (m_previous && m_previous->isVisible())
        m_previous->activate();
}
