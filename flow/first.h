#pragma once

#include "app/stage.h"
#include "toolkit/form.h"
#include "ui_first.h"

// The welcome window, the program's main window: closing it ends the program.
class TForm_7 : public Form
{
    Q_OBJECT

public:
    explicit TForm_7(QWidget *parent = nullptr);

    void Button1Click(QObject *Sender);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::TForm_7 ui;
};

extern TForm_7 *Form_7;
