#include "flow/trueanswer.h"

#include "toolkit/handlers.h"

TForm_4 *Form_4 = nullptr;

TForm_4::TForm_4(QWidget *parent)
    : Form(parent)
{
    ui.setupUi(this);
    finishLayout();
    ui.Button1->setFocus();
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_4::Button1Click);
}

void TForm_4::Button1Click(QObject *)
{
    Form_4->close();
}
