/*
 * Builds the wrong-try dialog and hands its OK button to the shared finishing step.
 */
#include "flow/mistake.h"

TForm_5 *Form_5 = nullptr;

TForm_5::TForm_5(QWidget *parent)
    : FeedbackForm(parent)
{
    ui.setupUi(this);
    finishFeedback(ui.Button1);
}
