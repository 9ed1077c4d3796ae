#pragma once

#include "journal/database.h"
#include "teacher/runsmodel.h"
#include "ui_TeacherWindow.h"

#include <QWidget>

namespace teacher {

// The teacher's window: the journal's runs with a filter by class and date and sorting by any
// column, the share of right answers per task over the runs shown, one run opened task by task,
// and the runs shown saved as CSV. Never reachable from the child's windows.
class TeacherWindow : public QWidget
{
    Q_OBJECT

public:
    // `pending`: the runs of this computer still waiting for the server, or -1 without a server.
    TeacherWindow(journal::Database database, int pending, QWidget *parent = nullptr);

    // Opens the selected run task by task.
    void openRunClick();
    // Asks for a file and writes the runs shown there as CSV.
    void exportClick();

private:
    void applyFilter();

    Ui::TeacherWindow ui;
    journal::Database m_database;
    RunsModel m_runs;
    RunsFilter m_filter;
};

// One run's fifteen tasks: verdict, tries, skips and time.
QDialog *runDialog(const journal::RunRecord &run, QWidget *parent);

} // namespace teacher
