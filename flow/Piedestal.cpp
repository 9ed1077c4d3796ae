/*
 * Runs the pedestal window between levels. On each activation it sets the animation, position and
 * title for the current Stage. Its forward button opens the next level and advances Stage. Its
 * other button either asks to exit or, after Level III, opens the results window.
 */
#include "flow/Piedestal.h"

#include "app/stage.h"
#include "flow/Ozenka.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/handlers.h"

TForm_9 *Form_9 = nullptr;

TForm_9::TForm_9(QWidget *parent)
    : Form(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui.setupUi(this);
    finishLayout();
    ui.Button1->setFocus();
    toolkit::onEvent(this, &Form::activated, this, &TForm_9::FormActivate);
    toolkit::onEvent(this, &Form::deactivated, this, &TForm_9::FormDeactivate);
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_9::Button1Click);
    toolkit::onEvent(ui.Button2, &QPushButton::clicked, this, &TForm_9::Button2Click);
}

void TForm_9::FormActivate(QObject *)
{
    switch (Stage) {
    case 1:
        ui.RxGIFAnimator2->hide();
        ui.RxGIFAnimator1->setAnimate(true);
        setWindowTitle(QStringLiteral("Хорошо!!!"));
        break;
    case 2:
        ui.RxGIFAnimator2->hide();
        // At Stage 2 the first animator moves to the point kept in its secondStepPos property,
        // which is read from the window's layout.
        ui.RxGIFAnimator1->move(ui.RxGIFAnimator1->property("secondStepPos").toPoint());
        ui.RxGIFAnimator1->setAnimate(true);
        setWindowTitle(QStringLiteral("Молодец!!!"));
        break;
    // Any Stage other than 1 or 2 counts as the end of Level III: the second animator is shown and
    // the forward button is hidden.
    default:
        ui.RxGIFAnimator1->hide();
        ui.RxGIFAnimator2->setAnimate(true);
        ui.RxGIFAnimator2->show();
        setWindowTitle(QStringLiteral("Отлично!!!"));
        ui.Button1->hide();
        break;
    }
}

void TForm_9::FormDeactivate(QObject *)
{
    // Only the first animator is stopped; the second keeps animating.
    ui.RxGIFAnimator1->setAnimate(false);
}

void TForm_9::Button1Click(QObject *)
{
    switch (Stage) {
    case 1:
        hide();
        Form_2->show();
        // Stage rises only after the next level window is shown; from Stage 3 on, this button does
        // nothing.
        ++Stage;
        break;
    case 2:
        hide();
        Form_3->show();
        ++Stage;
        break;
    default:
        break;
    }
}

void TForm_9::Button2Click(QObject *)
{
    // Only at Stage 3 does this button lead to the results window; before that it asks before
    // leaving the program.
    if (Stage == 3) {
        hide();
        Form_6->show();
    } else {
        app::confirmExit();
    }
}
