/*
 * Runs the welcome window: its button shows the name-entry window and hides this one, and its
 * close box quits the application at once.
 */
#include "flow/first.h"

#include "flow/fio.h"
#include "toolkit/handlers.h"

#include <QCloseEvent>
#include <QCoreApplication>

TForm_7 *Form_7 = nullptr;

TForm_7::TForm_7(QWidget *parent)
    : Form(parent)
{
    ui.setupUi(this);
    finishLayout();
    ui.Button1->setFocus();
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_7::Button1Click);
}

void TForm_7::Button1Click(QObject *)
{
    Form_8->show();
    hide();
}

void TForm_7::closeEvent(QCloseEvent *event)
{
    // The main window's close box ends the program without asking.
    event->accept();
    QCoreApplication::quit();
}
