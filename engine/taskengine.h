#pragma once

#include <array>
#include <functional>

class TaskObserver;

// Counts the tries on the task shown, tells the child after every try whether it was right,
// counts the tasks finished right and wrong, and moves to the next unfinished task after a final
// answer or a skip. When all five are finished it runs the level's end-of-level step, once.
// Every level window owns one; the window supplies the dialogs, its pages and its last step.
class TaskEngine
{
public:
    static constexpr int TaskCount = 5;

    struct Hooks
    {
        // Shows "Правильно" (true) or "Ошибка" (false) modally and returns once it is closed.
        std::function<void(bool right)> showFeedback;
        // Makes the page of a task the active page.
        std::function<void(int task)> showTask;
        // The level's end-of-level step.
        std::function<void()> endLevel;
    };

    explicit TaskEngine(Hooks hooks);

    // The engine's share of the level window's creation: everything open, the first task shown.
    void FormCreate();
    // One call per try, with the verdict of the level's check.
    void ProverkaOtveta(bool Right);
    // "Пропустить", and the step after a final answer: on to the next unfinished task.
    void ButtonPropuskClick();

    bool levelEnded() const { return m_levelEnded; }

    // Who is told of shown pages, tries and skips; none by default.
    void setObserver(TaskObserver *observer) { m_observer = observer; }

    int Attempts = 0;
    int RightCount = 0;
    int WrongCount = 0;
    int CurrentTask = 0;
    std::array<bool, TaskCount> TaskDone {};

private:
    void showTask(int task);
    // On to the next unfinished task, or the end of the level.
    void moveOn();

    Hooks m_hooks;
    TaskObserver *m_observer = nullptr;
    bool m_levelEnded = false;
};
