/*
 * Plays Level III on Form_3 from step lists: a step "Name=text" types text into that edit, and a
 * bare name clicks that control. A right answer comes from level3RightSteps and is followed by
 * queueing the right dialog and clicking "Button9". A wrong answer comes from wrongTries: an
 * optional entry typed once, then one click repeated by threeWrongTries. Tasks are played 0 to 4
 * in order.
 */
#include "level3play.h"

#include "levels/TestProgram3.h"

namespace childtest {

namespace {

// The cipher's letters in cell order, as the buttons under the numbers 1, 6, 9, 10, 2, 3, 8, 7, 9, 6, 5, 3.
const QStringList cipherClicks {"BitBtn21", "BitBtn26", "BitBtn29", "BitBtn30", "BitBtn22", "BitBtn23",
                                "BitBtn28", "BitBtn27", "BitBtn29", "BitBtn26", "BitBtn25", "BitBtn23"};

// A wrong try of each task, repeated three times: a wrong number on page 2 is a try by itself.
struct WrongTry
{
    // Empty when nothing is typed before the tries.
    QString entry;
    QString click;
};

// Indexed by task number, so it must keep five entries in page order.
const WrongTry wrongTries[5] = {
    {"Edit3=5", "Button9"},
    {{}, "BitBtn1"},
    {{}, "Button9"},
    {"Edit12=4+10=14", "Button9"},
    {{}, "Button9"},
};

} // namespace

QStringList level3RightSteps(int task)
{
    switch (task) {
    case 0:
        return {"Edit3=7", "Edit4=7", "Edit5=9", "Edit6=1", "Edit7=2", "Edit8=4", "Edit9=10", "Edit10=14", "Edit11=13"};
    case 1:
        return {"BitBtn4", "BitBtn6", "BitBtn15", "BitBtn18"};
    case 2:
        return {"CheckBox1", "CheckBox3", "CheckBox7"};
    case 3:
        return {"Edit12=4+10=14(п)", "Edit13=12-4=8(кг)", "Edit14=12+8=20(кг)"};
    case 4:
        return cipherClicks;
    default:
        // Any other task number gives an empty list, which doLevel3Steps plays as nothing.
        return {};
    }
}

void typeLevel3Entry(const QString &entry)
{
    // Splits at the first '=', so "Edit12=4+10=14(п)" types "4+10=14(п)" into Edit12.
    const qsizetype split = entry.indexOf(QLatin1Char('='));
    auto *edit = control<QLineEdit>(Form_3, entry.left(split));
    edit->clear();
    type(edit, entry.mid(split + 1));
}

void doLevel3Steps(const QStringList &steps)
{
    for (const QString &step : steps) {
        // Any '=' in the step makes it an entry; a control name must therefore never contain one.
        if (step.contains(QLatin1Char('=')))
            typeLevel3Entry(step);
        else
            click(control(Form_3, step));
    }
}

void playLevel3(const std::array<bool, 5> &right, Dialogs &dialogs)
{
    for (int task = 0; task < 5; ++task) {
        if (right[task]) {
            doLevel3Steps(level3RightSteps(task));
            dialogs.right();
            click(control(Form_3, "Button9"));
        } else {
            const WrongTry &wrong = wrongTries[task];
            if (!wrong.entry.isEmpty())
                typeLevel3Entry(wrong.entry);
            // Capturing `wrong` by reference is sound because it refers into the static table.
            threeWrongTries(dialogs, [&](int) { click(control(Form_3, wrong.click)); });
        }
    }
}

} // namespace childtest
