/*
 * Drives Level II's window Form_2 the way a child would: each task is either answered right
 * through its own edits, buttons or route grid, or tried wrong three times. playLevel2 walks tasks
 * 0 to 4 in order, so the page on show must match the task index it passes. Each right answer
 * queues the expected verdict on Dialogs just before the click or press that raises it. Grid
 * presses go through gridPixel and pressGrid, which turn a route point into a click on the "Image"
 * control.
 */
#include "level2play.h"

#include "levels/TestProgram2.h"
#include "levels/level2checks.h"

namespace childtest {

namespace {

// Clears the edit first so the typed text replaces, rather than adds to, whatever an earlier try
// left in it.
void typeInto(const char *edit, const QString &text)
{
    auto *box = control<QLineEdit>(Form_2, edit);
    box->clear();
    type(box, text);
}

// The eighteen moves of the route, the last one closing the figure.
void traceRoute(Dialogs &dialogs)
{
    // Steps run from 1 up to RouteLength inclusive, so RoutePoints is read up to index RouteLength
    // and its entry 0 is never pressed by this loop.
    for (int step = 1; step <= level2::RouteLength; ++step) {
        // The right verdict is queued only before the last press, the one that closes the figure;
        // the earlier presses are expected to raise no dialog.
        if (step == level2::RouteLength)
            dialogs.right();
        const level2::GridPoint point = level2::RoutePoints[step];
        pressGrid(gridPixel(point.column, point.row));
    }
}

void solveChain(Dialogs &dialogs)
{
    // "6", "5", "1", "4", "2", "3": each answer opens the example that begins with it.
    const QStringList numbers {"Button4", "Button3", "Button34", "Button6", "Button28", "Button27"};
    // As with the route, only the final click of the chain is expected to bring up a dialog.
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i == numbers.size() - 1)
            dialogs.right();
        click(control(Form_2, numbers[i]));
    }
}

} // namespace

void answerLevel2Right(int task, Dialogs &dialogs)
{
    // Task numbers follow the page order; default takes task 4.
    switch (task) {
    case 0:
        traceRoute(dialogs);
        return;
    case 1:
        solveChain(dialogs);
        return;
    case 2:
        typeInto("Edit13", "6");
        typeInto("Edit16", "8");
        typeInto("Edit17", "5");
        dialogs.right();
        click(control(Form_2, "Button33"));
        return;
    case 3:
        dialogs.right();
        click(control(Form_2, "Button8"));
        return;
    default:
        typeInto("Edit1", "4");
        typeInto("Edit2", "6");
        dialogs.right();
        click(control(Form_2, "Button33"));
        return;
    }
}

namespace {

// Tasks 2 and 4 get a wrong number typed once before the tries, so every "Button33" click checks
// that same wrong value; the other tasks need only the wrong click.
void answerWrongThrice(int task, Dialogs &dialogs)
{
    if (task == 2)
        typeInto("Edit13", "7");
    if (task == 4)
        typeInto("Edit1", "3");
    // The try number is ignored, so every try repeats the same action.
    threeWrongTries(dialogs, [task](int) {
        switch (task) {
        case 0:
            pressGrid(gridPixel(level2::StartPoint.column, level2::StartPoint.row));
            break;
        case 1:
            click(control(Form_2, "Button34"));
            break;
        case 3:
            click(control(Form_2, "Button5"));
            break;
        default:
            click(control(Form_2, "Button33"));
            break;
        }
    });
}

} // namespace

QPoint gridPixel(int column, int row)
{
    // Example: column 2, row 3 gives (2·CellWidth+1, 3·CellHeight+1), one pixel right of and below
    // the multiple of the cell size.
    return {level2::CellWidth * column + 1, level2::CellHeight * row + 1};
}

void pressGrid(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The press lands on the "Image" control, with pixel taken in that control's own coordinates.
    QTest::mouseClick(control(Form_2, "Image"), button, modifiers, pixel);
}

void playLevel2(const std::array<bool, 5> &right, Dialogs &dialogs)
{
    for (int task = 0; task < 5; ++task) {
        if (right[task])
            answerLevel2Right(task, dialogs);
        else
            answerWrongThrice(task, dialogs);
    }
}

} // namespace childtest
