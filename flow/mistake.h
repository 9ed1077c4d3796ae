#pragma once

#include "toolkit/form.h"
#include "ui_mistake.h"

// "Ошибка": the abashed bear, shown modally after every wrong try.
class TForm_5 : public Form
{
    Q_OBJECT

public:
    explicit TForm_5(QWidget *parent = nullptr);

    void Button1Click(QObject *Sender);

private:
    Ui::TForm_5 ui;
};

extern TForm_5 *Form_5;
