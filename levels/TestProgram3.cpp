#include "levels/TestProgram3.h"

#include "app/stage.h"
#include "engine/levelcompletion.h"
#include "toolkit/handlers.h"

TForm_3 *Form_3 = nullptr;

TForm_3::TForm_3(QWidget *parent)
    : LevelForm([this] { levelcompletion::endLevel3(engine()); }, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui.setupUi(this);
    finishLayout();

    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_3::ButtonPropuskClick);
    toolkit::onEvent(ui.Button2, &QPushButton::clicked, this, &TForm_3::Button2Click);

    FormCreate(this);
}

void TForm_3::FormCreate(QObject *)
{
    createEngine(ui.PageControl1);
    ui.Button1->setFocus();
}

void TForm_3::Button2Click(QObject *)
{
    app::confirmExit();
}
