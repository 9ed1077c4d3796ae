/*
 * Builds the right-answer dialog and hands its OK button to the shared finishing step.
 */
#include "flow/trueanswer.h"

TForm_4 *Form_4 = nullptr;

TForm_4::TForm_4(QWidget *parent)
    : FeedbackForm(parent)
{
    ui.setupUi(this);
    finishFeedback(ui.Button1);
}
