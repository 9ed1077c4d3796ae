#pragma once

#include <functional>

class TaskEngine;

// The steps that end a level once its fifth task is finished: the counts go to the results
// window, the pedestal window comes up and the level window goes. The end of Level III also
// completes the results window and writes the results file.
namespace levelcompletion {

void endLevel1(const TaskEngine &level);
void endLevel2(const TaskEngine &level);
void endLevel3(const TaskEngine &level);

// Called at the end of Level III once the results file is written, or has failed to be; it
// must not throw. Nothing by default.
void setRunFinished(std::function<void()> runFinished);

} // namespace levelcompletion
