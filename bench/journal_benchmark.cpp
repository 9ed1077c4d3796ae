// Measures the journal on this machine: the time recording a run adds at the end of Level III
// (into a new journal and into one of 10 000 runs), and opening the teacher's window on 10 000 runs
// (150 000 task rows) and filtering it.
//     journal_benchmark [RUNS]
#include "app/startup.h"
#include "journal/database.h"
#include "journal/journal.h"
#include "journal/recorder.h"
#include "teacher/TeacherWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

// Builds a run that ended at the given time and began 900 s, fifteen minutes, earlier. Each
// level's right and wrong counts are summed from its own task records, so they always agree.
journal::RunRecord generatedRun(QRandomGenerator &random, const QDateTime &ended)
{
    static const QStringList surnames {"Иванов", "Петрова", "Сидоров", "Кузнецова", "Смирнов", "Попова",
                                       "Лебедев", "Козлова", "Новиков", "Морозова", "Волков", "Соколова"};
    static const QStringList classes {"1а", "1б", "2а", "2б", "2в", "3а", "3б", "4а", "4б", "4в"};
    journal::RunRecord run;
    run.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    run.ended = ended;
    run.started = ended.addSecs(-900);
    run.computer = QStringLiteral("класс-%1").arg(random.bounded(12));
    run.surname = surnames[random.bounded(surnames.size())] + QString::number(random.bounded(1000));
    run.schoolClass = classes[random.bounded(classes.size())];
    for (int task = 0; task < journal::TaskCount; ++task) {
        journal::TaskRecord &record = run.tasks[task];
        // Later tasks are harder, so the chart has something to show.
        record.right = random.bounded(100) < 90 - task * 4;
        // A right task took 1 to 3 tries, since bounded(3) gives 0 to 2; a wrong one always took
        // 3.
        record.tries = record.right ? 1 + random.bounded(3) : 3;
        record.skips = random.bounded(10) == 0 ? 1 : 0;
        record.seconds = 5 + random.bounded(120);
        (record.right ? run.right : run.wrong)[task / journal::TasksPerLevel] += 1;
    }
    // Level III's right count picks the grade: below 2 gives lion1, 2 or 3 gives pegasus01, 4 or
    // more gives ala5.
    run.grade = run.right[2] < 2 ? "lion1.gif" : run.right[2] < 4 ? "pegasus01.gif" : "ala5.gif";
    return run;
}

// Takes a copy because it sorts. Index size/2 is the middle of an odd count (index 2 of 5) and the
// upper middle of an even count (index 2 of 4).
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Processor time of this process, which the machine's other load does not inflate.
double cpuMilliseconds()
{
    timespec now {};
    // Counts processor time across all of this process's threads.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// What the end of Level III adds: the recorder closes the run and the journal keeps it.
double timeRecording(const QString &folder, QRandomGenerator &random, std::vector<double> &cpu)
{
    // Each run ends in a program of its own, which opens the journal afresh.
    journal::closeLocalJournal();
    const double cpuStart = cpuMilliseconds();
    journal::RunRecorder recorder;
    // Gives the recorder a shown level and task, as a played run would have before finish.
    recorder.levelShown(0, 0);
    QElapsedTimer timer;
    // The wall clock starts after the recorder is set up, so it times only finish and record. The
    // processor figure started earlier and includes the setup.
    timer.start();
    journal::RunRecord run = recorder.finish();
    // The generated run only lends surname, class and id; times and tasks stay those the recorder
    // produced.
    const journal::RunRecord made = generatedRun(random, QDateTime::currentDateTimeUtc());
    run.surname = made.surname;
    run.schoolClass = made.schoolClass;
    run.id = made.id;
    // The same call recordRun makes at the end of Level III.
    journal::record(run, folder);
    cpu.push_back(cpuMilliseconds() - cpuStart);
    return milliseconds(timer);
}

} // namespace

int main(int argc, char *argv[])
{
    // Uses offscreen rendering when there is no display, so the benchmark runs without a screen; a
    // QT_QPA_PLATFORM already set is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::prepareApplication();
    // atoi gives 0 for a non-number and std::max raises that to 1 run.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    // A fixed seed repeats the same surnames, classes and task results on every invocation; only
    // the ids differ.
    QRandomGenerator random(2026);
    QTemporaryDir folder;

    std::vector<double> fresh;
    std::vector<double> freshCpu;
    {
        // The first opening of a journal loads the SQLite driver; the program pays it once too.
        QTemporaryDir warm;
        // The warm-up's time is discarded and its processor sample cleared, so the driver's
        // one-time load stays out of the medians.
        timeRecording(warm.path(), random, freshCpu);
        freshCpu.clear();
    }
    // Five samples, each in its own empty folder, so every one records into a new journal.
    for (int i = 0; i < 5; ++i) {
        QTemporaryDir empty;
        fresh.push_back(timeRecording(empty.path(), random, freshCpu));
    }

    QElapsedTimer timer;
    timer.start();
    {
        journal::Database db = journal::Database::local(journal::localPath(folder.path()));
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-365);
        QSqlQuery(db.sql()).exec("PRAGMA synchronous=OFF");
        for (int i = 0; i < count; ++i)
            db.insertRun(generatedRun(random, start.addSecs(qint64(i) * 365 * 86400 / count)));
    }
    std::printf("generated %d runs (%d task rows) in %.0f ms\n", count, count * journal::TaskCount, milliseconds(timer));

    std::vector<double> full;
    std::vector<double> fullCpu;
    // Each of the 15 recordings adds a run, so the journal grows to count + 15 during the samples.
    for (int i = 0; i < 15; ++i)
        full.push_back(timeRecording(folder.path(), random, fullCpu));
    std::printf("recording a run, new journal:          median %.1f ms (processor %.1f ms), worst %.1f ms\n",
                median(fresh), median(freshCpu), *std::max_element(fresh.begin(), fresh.end()));
    std::printf("recording a run, journal of %d runs: median %.1f ms (processor %.1f ms), worst %.1f ms\n", count,
                median(full), median(fullCpu), *std::max_element(full.begin(), full.end()));

    std::vector<double> reading;
    // Three rounds, each opening the journal afresh and reading every run.
    for (int round = 0; round < 3; ++round) {
        timer.restart();
        const auto runs = journal::Database::local(journal::localPath(folder.path())).runs();
        reading.push_back(milliseconds(timer));
    }
    std::printf("reading %d runs from the journal:         median %.0f ms\n", count, median(reading));

    std::vector<double> opening;
    std::vector<double> openingCpu;
    std::vector<double> filtering;
    for (int round = 0; round < 3; ++round) {
        timer.restart();
        const double cpuStart = cpuMilliseconds();
        // -1 as the pending count, as runTeacher passes for a local journal.
        teacher::TeacherWindow window(journal::Database::local(journal::localPath(folder.path())), -1);
        window.show();
        // Handling events and repainting makes the time include the window's first full paint, not
        // just its construction.
        QApplication::processEvents();
        window.repaint();
        opening.push_back(milliseconds(timer));
        openingCpu.push_back(cpuMilliseconds() - cpuStart);
        // Looked up by object name; the loop below starts at index 1, so every entry but the first
        // is timed once per round.
        auto *classes = window.findChild<QComboBox *>("classFilter");
        auto *from = window.findChild<QDateEdit *>("dateFrom");
        for (int i = 1; i < classes->count(); ++i) {
            timer.restart();
            classes->setCurrentIndex(i);
            window.repaint();
            filtering.push_back(milliseconds(timer));
        }
        timer.restart();
        // Moves the start date 180 days later, adding one more filter sample per round.
        from->setDate(from->date().addDays(180));
        window.repaint();
        filtering.push_back(milliseconds(timer));
    }
    std::printf("opening the teacher's window on %d runs: median %.0f ms (processor %.0f ms), worst %.0f ms\n", count,
                median(opening), median(openingCpu), *std::max_element(opening.begin(), opening.end()));
    std::printf("one filter change:                        median %.1f ms, worst %.1f ms\n", median(filtering),
                *std::max_element(filtering.begin(), filtering.end()));
    return 0;
}
