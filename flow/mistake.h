#pragma once

#include "flow/feedbackform.h"
#include "ui_mistake.h"

// "Ошибка": the abashed bear, shown modally after every wrong try.
class TForm_5 : public FeedbackForm
{
    Q_OBJECT

public:
    explicit TForm_5(QWidget *parent = nullptr);

private:
    Ui::TForm_5 ui;
};

extern TForm_5 *Form_5;
