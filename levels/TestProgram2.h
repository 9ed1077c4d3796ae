#pragma once

#include "engine/levelform.h"
#include "ui_TestProgram2.h"

// Level II: five tasks on pages the child cannot switch, with "Готово", "Пропустить" and
// "Выход" beside them. "Готово" shows only on the pages whose answer is typed.
class TForm_2 : public LevelForm
{
    Q_OBJECT

public:
    explicit TForm_2(QWidget *parent = nullptr);

    void Button2Click(QObject *Sender);
    void FormCreate(QObject *Sender);
    void TabSheet1Enter(QObject *Sender);
    void TabSheet1Exit(QObject *Sender);
    void TabSheet2Show(QObject *Sender);
    void TabSheet2Hide(QObject *Sender);
    void TabSheet4Show(QObject *Sender);
    void TabSheet4Hide(QObject *Sender);

private:
    Ui::TForm_2 ui;
};

extern TForm_2 *Form_2;
