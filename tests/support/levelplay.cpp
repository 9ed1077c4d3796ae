#include "levelplay.h"

#include "engine/levelform.h"
#include "flow/fio.h"
#include "flow/first.h"
#include "levels/TestProgram.h"
#include "toolkit/errors.h"

namespace childtest {

namespace {

struct Level1Task
{
    QStringList rightEntries; // "Edit13=9": an edit, then what is typed into it
    // Empty for task 1, where the wrong try is a click alone.
    QString wrongEntry;
    QString done;             // the button that answers; on page 2 the choice picture clicked
    // Only task 1 clicks a different control for a wrong try (Image10 against Image12); the other
    // tasks press the same button and differ only in what was typed.
    QString wrongDone;
};

// Indexed by task number in page order.
const Level1Task level1Tasks[5] = {
    {{"Edit13=9"}, "Edit13=8", "Button3", "Button3"},
    {{}, {}, "Image12", "Image10"},
    {{"Edit16=<", "Edit17==", "Edit18=3", "Edit19=7", "Edit20=4", "Edit21=4", "Edit22=-", "Edit23=+",
      "Edit24=0", "Edit25=7", "Edit26=10"},
     "Edit16=>", "Button21", "Button21"},
    {{"Edit14=3", "Edit15=10"}, "Edit14=4", "Button23", "Button23"},
    {{"Edit1=3", "Edit2=1", "Edit3=5", "Edit4=2", "Edit5=4", "Edit6=6", "Edit7=1", "Edit8=2", "Edit9=3",
      "Edit10=4", "Edit11=5", "Edit12=6"},
     "Edit1=9", "Button1", "Button1"},
};

void typeEntry(const QString &entry)
{
    // Splits at the first '=', so "Edit17==" types "=" into Edit17.
    const qsizetype split = entry.indexOf(QLatin1Char('='));
    auto *edit = control<QLineEdit>(Form_1, entry.left(split));
    edit->clear();
    type(edit, entry.mid(split + 1));
}

} // namespace

QStringList level1RightEntries(int task)
{
    // task must lie in 0 to 4, the table's range.
    return level1Tasks[task].rightEntries;
}

void enterNames(const QString &surname, const QString &schoolClass)
{
    // The welcome window's button comes first, so the name-entry window is up before its edits are
    // typed into.
    click(control(Form_7, "Button1"));
    type(control<QLineEdit>(Form_8, "Edit1"), surname);
    type(control<QLineEdit>(Form_8, "Edit2"), schoolClass);
    click(control(Form_8, "Button1"));
}

void playLevel1(const std::array<bool, 5> &right, Dialogs &dialogs)
{
    for (int task = 0; task < 5; ++task) {
        const Level1Task &steps = level1Tasks[task];
        if (right[task]) {
            for (const QString &entry : steps.rightEntries)
                typeEntry(entry);
            dialogs.right();
            click(control(Form_1, steps.done));
        } else {
            if (!steps.wrongEntry.isEmpty())
                typeEntry(steps.wrongEntry);
            // Each of the three wrong tries queues its own dialog before its click.
            for (int i = 0; i < 3; ++i) {
                dialogs.wrong();
                click(control(Form_1, steps.wrongDone));
            }
        }
    }
}

void playByVerdicts(LevelForm *level, const std::array<bool, 5> &right, Dialogs &dialogs)
{
    for (bool verdict : right) {
        if (verdict) {
            dialogs.right();
            // Each verdict goes through toolkit::runHandler, as a task handler's call would,
            // rather than being called bare.
            toolkit::runHandler([level] { level->ProverkaOtveta(true); });
        } else {
            for (int i = 0; i < 3; ++i) {
                dialogs.wrong();
                toolkit::runHandler([level] { level->ProverkaOtveta(false); });
            }
        }
    }
}

std::array<bool, 5> rightFirst(int count)
{
    // Example: count 2 gives {true, true, false, false, false}; a count of 0 or less gives all
    // false, 5 or more all true.
    std::array<bool, 5> verdicts {};
    for (int i = 0; i < 5; ++i)
        verdicts[i] = i < count;
    return verdicts;
}

} // namespace childtest
