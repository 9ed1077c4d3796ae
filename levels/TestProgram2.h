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

    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void FormCreate(QObject *Sender);
    void TabSheet1Enter(QObject *Sender);
    void ImageMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void TabSheet1Exit(QObject *Sender);
    void TabSheet2Show(QObject *Sender);
    void TabSheet2Hide(QObject *Sender);
    void Button34Click(QObject *Sender);
    void TabSheet4Show(QObject *Sender);
    void TabSheet4Hide(QObject *Sender);

private:
    void showDoneOnTypedPages();
    QLabel *examplePanel(QLatin1String name) const;

    Ui::TForm_2 ui;
    // Page 1: the next route point expected, 1 to 18 (19 once the figure is closed).
    // Page 2: the example now to be answered, 1 to 6. Each page sets it to 1 when it comes on screen.
    int Step = 0;
};

extern TForm_2 *Form_2;
