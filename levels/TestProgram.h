#pragma once

#include "engine/levelform.h"
#include "ui_TestProgram.h"

// Level I: five tasks, one per page, each page with its own "Готово", "Пропустить" and "Выход".
class TForm_1 : public LevelForm
{
    Q_OBJECT

public:
    explicit TForm_1(QWidget *parent = nullptr);

    void FormCreate(QObject *Sender);
    void ButtonExit(QObject *Sender);

private:
    Ui::TForm_1 ui;
};

extern TForm_1 *Form_1;
