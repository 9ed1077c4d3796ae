#pragma once

#include "childtest.h"

#include <array>

class LevelForm;

// Whole levels played through, for the tests of the run from the welcome window to the results.
namespace childtest {

// The entries that answer a Level I task right, "Edit13=9" typing 9 into Edit13; none for task 1,
// which is answered by a click on a picture.
QStringList level1RightEntries(int task);

// A level's verdicts with so many right answers: the first `count` tasks right, the rest wrong.
std::array<bool, 5> rightFirst(int count);

// Plays Level I with real clicks and typing, task by task: a right answer where `right` says so,
// otherwise three wrong tries. Queues the dialogs it expects on `dialogs`.
void playLevel1(const std::array<bool, 5> &right, Dialogs &dialogs);

// Gives a level whose pages hold no tasks yet its verdicts directly, the way a task handler does:
// a right answer, or three wrong ones, for each task in turn.
void playByVerdicts(LevelForm *level, const std::array<bool, 5> &right, Dialogs &dialogs);

// The welcome window's and the name-entry window's "Дальше", with the names typed between.
void enterNames(const QString &surname, const QString &schoolClass);

} // namespace childtest
