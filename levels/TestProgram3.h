#pragma once

#include "engine/levelform.h"
#include "ui_TestProgram3.h"

// Level III: five tasks on pages the child cannot switch, with "Готово", "Пропустить" and
// "Выход" beside them.
class TForm_3 : public LevelForm
{
    Q_OBJECT

public:
    explicit TForm_3(QWidget *parent = nullptr);

    void FormCreate(QObject *Sender);
    void Button2Click(QObject *Sender);

private:
    Ui::TForm_3 ui;
};

extern TForm_3 *Form_3;
