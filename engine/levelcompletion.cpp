#include "engine/levelcompletion.h"

#include "engine/taskengine.h"
#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/fio.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/errors.h"

namespace levelcompletion {

namespace {

std::function<void()> &runFinished()
{
    // Starts empty and lives as long as the program, so a callback set once applies to every later
    // end of Level III.
    static std::function<void()> instance;
    return instance;
}

void finishRun()
{
    // With no callback set, nothing is called, so finishing a run never needs one.
    if (runFinished())
        runFinished()();
}

// Levels II and III add their counts to the lines Level I started.
void appendCounts(const TaskEngine &level)
{
    Form_6->setRightAnswers(Form_6->rightAnswers() + QStringLiteral("   ") + QString::number(level.RightCount));
    Form_6->setWrongAnswers(Form_6->wrongAnswers() + QStringLiteral("   ") + QString::number(level.WrongCount));
}

} // namespace

void endLevel1(const TaskEngine &level)
{
    Form_6->setRightAnswers(QStringLiteral("Количество правильных ответов  ") + QString::number(level.RightCount));
    Form_6->setWrongAnswers(QStringLiteral("Количество неправильных ответов  ") + QString::number(level.WrongCount));
    Form_9->show();
    Form_1->hide();
}

void endLevel2(const TaskEngine &level)
{
    appendCounts(level);
    Form_9->show();
    Form_2->hide();
}

void endLevel3(const TaskEngine &level)
{
    appendCounts(level);
    Form_6->setSurname(Form_8->surname());
    Form_6->setSchoolClass(Form_8->schoolClass());
    try {
        Form_6->loadGradePicture(level.RightCount);
    } catch (const toolkit::Error &error) {
        // A missing picture must not cost the child the results: say so, then carry on without it.
        toolkit::showErrorBox(error.text());
    }
    Form_9->show();
    Form_3->hide();
    // finishRun runs whether or not writing throws; on a failure the exception is passed on to the
    // caller afterwards.
    try {
        Form_6->writeResultsFile();
    } catch (...) {
        finishRun();
        throw;
    }
    finishRun();
}

void setRunFinished(std::function<void()> finished)
{
    runFinished() = std::move(finished);
}

} // namespace levelcompletion
