#pragma once

#include "engine/levelform.h"
#include "ui_TestProgram.h"

#include <array>

// Level I: five tasks, one per page, each page with its own "Готово", "Пропустить" and "Выход".
class TForm_1 : public LevelForm
{
    Q_OBJECT

public:
    explicit TForm_1(QWidget *parent = nullptr);

    void FormCreate(QObject *Sender);
    void ButtonExit(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Truepicture(QObject *Sender);
    void Falsepicture(QObject *Sender);
    void perevodEdit(QObject *Sender);
    void ButtonClick_N3(QObject *Sender);
    void Button21Click(QObject *Sender);
    void Button23Click(QObject *Sender);
    void Button1Click(QObject *Sender);

private:
    Ui::TForm_1 ui;
    // Page 5's boxes: the six under the cards, then the six of the ascending row.
    std::array<QLineEdit *, 12> DigitEdits {};
    // Page 3's windows Edit16 .. Edit26, and the position of the one the caption buttons write to.
    std::array<QLineEdit *, 11> SignEdits {};
    int SignEditIndex = 1;
};

extern TForm_1 *Form_1;
