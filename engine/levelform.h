#pragma once

#include "engine/taskengine.h"
#include "toolkit/form.h"

class PageControl;

// What the three level windows share: the task engine with its two dialogs, the page control
// the engine drives, and the entry points their task handlers and skip buttons call.
class LevelForm : public Form
{
    Q_OBJECT

public:
    const TaskEngine &engine() const { return m_engine; }
    // Who is told what happens on this level's tasks.
    void setTaskObserver(TaskObserver *observer) { m_engine.setObserver(observer); }

    // Takes one verdict of the page shown; returns once the dialog is closed and the engine
    // has counted and moved on.
    void ProverkaOtveta(bool Right);
    // "Пропустить".
    void ButtonPropuskClick(QObject *Sender);

protected:
    explicit LevelForm(std::function<void()> endOfLevel, QWidget *parent = nullptr);

    // Called from the window's FormCreate once its layout is set up.
    void createEngine(PageControl *pages);

private:
    PageControl *m_pages = nullptr;
    TaskEngine m_engine;
};
