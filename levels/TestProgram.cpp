#include "levels/TestProgram.h"

#include "app/stage.h"
#include "engine/levelcompletion.h"
#include "toolkit/handlers.h"

TForm_1 *Form_1 = nullptr;

TForm_1::TForm_1(QWidget *parent)
    : LevelForm([this] { levelcompletion::endLevel1(engine()); }, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui.setupUi(this);
    finishLayout();

    for (QPushButton *skip : {ui.Button27, ui.Propusk, ui.Button29, ui.Button30, ui.Button26})
        toolkit::onEvent(skip, &QPushButton::clicked, this, &TForm_1::ButtonPropuskClick);
    for (QPushButton *exit : {ui.Button4, ui.Button6, ui.Button22, ui.Button24, ui.Button2})
        toolkit::onEvent(exit, &QPushButton::clicked, this, &TForm_1::ButtonExit);

    FormCreate(this);
}

void TForm_1::FormCreate(QObject *)
{
    createEngine(ui.PageControl1);
    ui.Button3->setFocus();
}

void TForm_1::ButtonExit(QObject *)
{
    app::confirmExit();
}
