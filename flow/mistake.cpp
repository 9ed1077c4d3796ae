#include "flow/mistake.h"

#include "toolkit/handlers.h"

TForm_5 *Form_5 = nullptr;

TForm_5::TForm_5(QWidget *parent)
    : Form(parent)
{
    ui.setupUi(this);
    finishLayout();
    ui.Button1->setFocus();
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_5::Button1Click);
}

void TForm_5::Button1Click(QObject *)
{
    Form_5->close();
}
