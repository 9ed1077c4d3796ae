#pragma once

#include "childtest.h"

#include <array>

// Level II played the way a child plays it, for the tests of whole runs.
namespace childtest {

// The pixel of the route grid's point (column, row) on the drawing surface.
QPoint gridPixel(int column, int row);
// A press of a mouse button on the route grid, at a pixel of the drawing surface.
void pressGrid(QPoint pixel, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});

// Answers the task shown right through its own controls, from a fresh page; queues "Правильно".
void answerLevel2Right(int task, Dialogs &dialogs);

// Plays Level II with real clicks and typing, task by task: a right answer where `right` says so,
// otherwise three wrong tries. Queues the dialogs it expects on `dialogs`.
void playLevel2(const std::array<bool, 5> &right, Dialogs &dialogs);

} // namespace childtest
