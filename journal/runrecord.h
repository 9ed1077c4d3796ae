#pragma once

#include <QDateTime>
#include <QString>

#include <array>

namespace journal {

constexpr int LevelCount = 3;
constexpr int TasksPerLevel = 5;
constexpr int TaskCount = LevelCount * TasksPerLevel;

// One task of a finished run: its verdict, the tries it took, how often it was skipped and how
// long its page was on screen, all visits together.
struct TaskRecord
{
    bool right = false;
    int tries = 0;
    int skips = 0;
    double seconds = 0;
};

// What the journal keeps of every run, with or without its task detail.
struct RunHeader
{
    QString id;   // a UUID without braces
    QDateTime started;
    QDateTime ended;
    QString computer;
    QString surname;
    QString schoolClass;
    std::array<int, LevelCount> right {};
    std::array<int, LevelCount> wrong {};
    QString grade;   // the grade picture the results window showed
};

// One finished run, as the journal keeps it.
struct RunRecord : RunHeader
{
    std::array<TaskRecord, TaskCount> tasks {};
};

// A run as the teacher's list shows it: the run without its task detail, plus which tasks were
// right (bit level*5+task, both counted from 0).
struct RunSummary : RunHeader
{
    quint32 rightTasks = 0;
};

} // namespace journal
