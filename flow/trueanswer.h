#pragma once

#include "flow/feedbackform.h"
#include "ui_trueanswer.h"

// "Правильно": the waving bear, shown modally after a right answer.
class TForm_4 : public FeedbackForm
{
    Q_OBJECT

public:
    explicit TForm_4(QWidget *parent = nullptr);

private:
    Ui::TForm_4 ui;
};

extern TForm_4 *Form_4;
