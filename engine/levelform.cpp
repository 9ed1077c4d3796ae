/*
 * Connects each level window's task engine to the shared feedback dialogs and to the window's page
 * control; the engine's end-of-level step is the one the window supplies.
 */
#include "engine/levelform.h"

#include "flow/mistake.h"
#include "flow/trueanswer.h"
#include "toolkit/pagecontrol.h"

LevelForm::LevelForm(std::function<void()> endOfLevel, QWidget *parent)
    : Form(parent)
    , m_engine({
          [](bool right) {
              if (right)
                  Form_4->showModal();
              else
                  Form_5->showModal();
          },
          [this](int task) { m_pages->setActivePageIndex(task); },
          std::move(endOfLevel),
      })
{
}

void LevelForm::createEngine(PageControl *pages)
{
    // m_pages must be set before FormCreate, because FormCreate shows task 0 through the hook that
    // uses it.
    m_pages = pages;
    m_engine.FormCreate();
}

void LevelForm::ProverkaOtveta(bool Right)
{
    m_engine.ProverkaOtveta(Right);
}

void LevelForm::ButtonPropuskClick(QObject *)
{
    m_engine.ButtonPropuskClick();
}
