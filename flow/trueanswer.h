#pragma once

#include "toolkit/form.h"
#include "ui_trueanswer.h"

// "Правильно": the waving bear, shown modally after a right answer.
class TForm_4 : public Form
{
    Q_OBJECT

public:
    explicit TForm_4(QWidget *parent = nullptr);

    void Button1Click(QObject *Sender);

private:
    Ui::TForm_4 ui;
};

extern TForm_4 *Form_4;
