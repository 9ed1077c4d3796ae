#pragma once

#include "childtest.h"

#include <QStringList>

#include <array>

// Level III played the way a child plays it, for the tests of Level III and of whole runs.
namespace childtest {

// A task's right answer without "Готово": "Edit3=7" types 7 into Edit3, a bare name is a click.
QStringList level3RightSteps(int task);

// Types "Edit3=7" into Level III, replacing what the edit held.
void typeLevel3Entry(const QString &entry);

// Types the entries and clicks the controls of such a list, in order.
void doLevel3Steps(const QStringList &steps);

// Each task right or three wrong tries, by real clicks and typing; the last ends the level and writes results.txt.
void playLevel3(const std::array<bool, 5> &right, Dialogs &dialogs);

} // namespace childtest
