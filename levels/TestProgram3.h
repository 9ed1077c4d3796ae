#pragma once

#include "engine/levelform.h"
#include "ui_TestProgram3.h"

#include <array>

// Level III: five tasks on pages the child cannot switch, with "Готово", "Пропустить" and
// "Выход" beside them.
class TForm_3 : public LevelForm
{
    Q_OBJECT

public:
    explicit TForm_3(QWidget *parent = nullptr);

    void FormCreate(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Button1Click(QObject *Sender);
    void TabSheet1Show(QObject *Sender);
    void TabSheet1Hide(QObject *Sender);
    void TabSheet2Show(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void BitBtn4Click(QObject *Sender);
    void TabSheet5Show(QObject *Sender);
    void BitBtn21Click(QObject *Sender);

    int oddFound() const { return OddFound; }
    const QLabel *currentLetterLabel() const { return CurrentLetterLabel; }

private:
    Ui::TForm_3 ui;
    // Page 2: odd ones out found, that is, odd-one-out buttons already blank.
    int OddFound = 0;
    // Page 5: the answer cells Label25 .. Label36, and the one the next letter goes into.
    std::array<QLabel *, 12> AnswerCells {};
    QLabel *CurrentLetterLabel = nullptr;
};

extern TForm_3 *Form_3;
