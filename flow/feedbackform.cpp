/*
 * Gives both feedback dialogs one finishing step, in which the OK button gets focus and its click
 * closes the dialog.
 */
#include "flow/feedbackform.h"

#include "toolkit/handlers.h"

#include <QPushButton>

FeedbackForm::FeedbackForm(QWidget *parent)
    : Form(parent)
{
}

void FeedbackForm::finishFeedback(QPushButton *ok)
{
    finishLayout();
    ok->setFocus();
    toolkit::onEvent(ok, &QPushButton::clicked, this, &FeedbackForm::Button1Click);
}

void FeedbackForm::Button1Click(QObject *)
{
    close();
}
