#include "toolkit/pagecontrol.h"

#include "toolkit/form.h"

#include <QApplication>
#include <QShowEvent>

TabSheet::TabSheet(QWidget *parent)
    : QWidget(parent)
{
    // A page stays hidden until the page control makes it the active one.
    setVisible(false);
    // Pages have the platform's own page colour, whatever colour their window has.
    QPalette page = palette();
    page.setBrush(QPalette::Window, QApplication::palette().brush(QPalette::Button));
    setPalette(page);
    setAutoFillBackground(true);
}

void TabSheet::changeEvent(QEvent *event)
{
    // A page's own font is in pixels before its controls are made.
    if (event->type() == QEvent::FontChange)
        toolkit::usePixelHeight(this);
    QWidget::changeEvent(event);
}

void TabSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        emit shown();
}

void TabSheet::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QList<TabSheet *> PageControl::pages() const
{
    return findChildren<TabSheet *>(Qt::FindDirectChildrenOnly);
}

int PageControl::activePageIndex() const
{
    return pages().indexOf(m_active);
}

void PageControl::setActivePage(TabSheet *page)
{
    if (page == m_active || !page || page->parentWidget() != this)
        return;
    TabSheet *old = m_active;
    m_active = page;
    page->setGeometry(rect());
    page->show();
    if (old)
        old->hide();
    keepFocusVisible();
}

// Qt moves the focus off a page it hides only in the active window; while a dialog is up the
// window's focus would stay on the old page, so it goes to the next control the Tab key reaches.
void PageControl::keepFocusVisible()
{
    QWidget *window = this->window();
    QWidget *focus = window->focusWidget();
    if (!focus || focus->isVisibleTo(window))
        return;
    for (QWidget *next = focus->nextInFocusChain(); next != focus; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->window() == window && next->isVisibleTo(window) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    focus->clearFocus();
}

void PageControl::setActivePageIndex(int index)
{
    setActivePage(pages().value(index));
}

void PageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const auto all = pages();
    for (TabSheet *page : all)
        page->setGeometry(rect());
}
