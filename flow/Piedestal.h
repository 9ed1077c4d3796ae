#pragma once

#include "toolkit/form.h"
#include "ui_Piedestal.h"

// The pedestal window between the levels: a podium with a lion cub on the step of the level just
// finished. What it shows and where its buttons lead depends only on Stage.
class TForm_9 : public Form
{
    Q_OBJECT

public:
    explicit TForm_9(QWidget *parent = nullptr);

    void FormActivate(QObject *Sender);
    void FormDeactivate(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);

private:
    Ui::TForm_9 ui;
};

extern TForm_9 *Form_9;
