#include "levels/TestProgram2.h"

#include "app/stage.h"
#include "engine/levelcompletion.h"
#include "toolkit/handlers.h"

TForm_2 *Form_2 = nullptr;

TForm_2::TForm_2(QWidget *parent)
    : LevelForm([this] { levelcompletion::endLevel2(engine()); }, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui.setupUi(this);
    finishLayout();

    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_2::ButtonPropuskClick);
    toolkit::onEvent(ui.Button2, &QPushButton::clicked, this, &TForm_2::Button2Click);
    toolkit::onEvent(ui.TabSheet1, &TabSheet::shown, this, &TForm_2::TabSheet1Enter);
    toolkit::onEvent(ui.TabSheet1, &TabSheet::hidden, this, &TForm_2::TabSheet1Exit);
    toolkit::onEvent(ui.TabSheet2, &TabSheet::shown, this, &TForm_2::TabSheet2Show);
    toolkit::onEvent(ui.TabSheet2, &TabSheet::hidden, this, &TForm_2::TabSheet2Hide);
    toolkit::onEvent(ui.TabSheet4, &TabSheet::shown, this, &TForm_2::TabSheet4Show);
    toolkit::onEvent(ui.TabSheet4, &TabSheet::hidden, this, &TForm_2::TabSheet4Hide);

    FormCreate(this);
}

void TForm_2::Button2Click(QObject *)
{
    app::confirmExit();
}

void TForm_2::FormCreate(QObject *)
{
    createEngine(ui.PageControl1);
    ui.Button1->setFocus();
}

// A page that takes its answer by clicks hides "Готово" while it is on screen. The new page is
// shown before the old one is hidden, so a hide handler checks what is on screen now.
void TForm_2::TabSheet1Enter(QObject *)
{
    ui.Button33->hide();
}

void TForm_2::TabSheet1Exit(QObject *)
{
    const int shown = ui.PageControl1->activePageIndex();
    ui.Button33->setVisible(shown == 2 || shown == 4);
}

void TForm_2::TabSheet2Show(QObject *)
{
    ui.Button33->hide();
}

void TForm_2::TabSheet2Hide(QObject *Sender)
{
    TabSheet1Exit(Sender);
}

void TForm_2::TabSheet4Show(QObject *)
{
    ui.Button33->hide();
}

void TForm_2::TabSheet4Hide(QObject *Sender)
{
    TabSheet1Exit(Sender);
}
