#include "flow/fio.h"

#include "app/stage.h"
#include "levels/TestProgram.h"
#include "toolkit/handlers.h"

#include <QCloseEvent>

TForm_8 *Form_8 = nullptr;

TForm_8::TForm_8(QWidget *parent)
    : Form(parent)
{
    ui.setupUi(this);
    finishLayout();
    ui.Button1->setFocus();
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_8::Button1Click);
}

void TForm_8::Button1Click(QObject *)
{
    Stage = 1;
    hide();
    Form_1->show();
}

void TForm_8::closeEvent(QCloseEvent *event)
{
    // The welcome window is gone by now, so hiding this one would leave a running program with
    // nothing on screen. The close box asks instead, as the "Выход" buttons do.
    event->ignore();
    toolkit::runHandler([] { app::confirmExit(); });
}
