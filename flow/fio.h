#pragma once

#include "toolkit/form.h"
#include "ui_fio.h"

// The name-entry window: the child's surname and class, kept exactly as typed.
class TForm_8 : public Form
{
    Q_OBJECT

public:
    explicit TForm_8(QWidget *parent = nullptr);

    void Button1Click(QObject *Sender);

    QString surname() const { return ui.Edit1->text(); }
    QString schoolClass() const { return ui.Edit2->text(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::TForm_8 ui;
};

extern TForm_8 *Form_8;
