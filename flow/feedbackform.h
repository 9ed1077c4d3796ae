#pragma once

#include "toolkit/form.h"

class QPushButton;

// A feedback dialog after an answer: a bear animation and "OK", shown modally; "OK", Enter,
// Space and the close box all close it. Each dialog brings its own layout.
class FeedbackForm : public Form
{
    Q_OBJECT

public:
    void Button1Click(QObject *Sender);

protected:
    explicit FeedbackForm(QWidget *parent = nullptr);

    // Called by each dialog once its generated layout is set up, with the layout's "OK" button.
    void finishFeedback(QPushButton *ok);
};
