#pragma once

#include <QList>
#include <QWidget>

// One page of a PageControl. It reports its own showing and hiding, which the tasks use to set
// themselves up when their page comes on screen and to tidy up when it goes.
class TabSheet : public QWidget
{
    Q_OBJECT

public:
    explicit TabSheet(QWidget *parent = nullptr);

signals:
    void shown();
    void hidden();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

// A stack of pages that only the program switches: it has no tabs, and no key or click of the
// child's changes the page. On a change the new page is shown before the old one is hidden;
// making the active page active again does nothing.
class PageControl : public QWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);

    QList<TabSheet *> pages() const;
    TabSheet *activePage() const { return m_active; }
    int activePageIndex() const;
    void setActivePage(TabSheet *page);
    void setActivePageIndex(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void keepFocusVisible();

    TabSheet *m_active = nullptr;
};
