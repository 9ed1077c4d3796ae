/*
 * Builds made-up run records for the journal's tests and starts several journal_writer processes
 * that record at the same moment. recordAtOnce releases all writers with one start file that each
 * of them waits for. testServerFolder, testServerUrl and controlTestServer locate the test
 * PostgreSQL server through its folder, read its port from a file there, and start or stop it with
 * a script.
 */
#include "journalcheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>

#include <memory>
#include <vector>

namespace childtest {

journal::RunRecord madeUpRun(const QString &surname, const QString &schoolClass, int right, const QDateTime &ended)
{
    journal::RunRecord run;
    // A fresh UUID keeps every made-up run distinct, even when two of them have the same names and
    // times.
    run.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    run.ended = ended;
    // Each run lasts ten minutes (600 seconds).
    run.started = ended.addSecs(-600);
    run.computer = QStringLiteral("класс-3");
    run.surname = surname;
    run.schoolClass = schoolClass;
    for (int task = 0; task < journal::TaskCount; ++task) {
        journal::TaskRecord &record = run.tasks[task];
        // Tasks 0 to right−1 are right with one try; the rest are wrong with three. With right =
        // 9, tasks 0–8 are right. Tasks 3, 7 and 11 get one skip each, and task n takes 10 + n
        // seconds.
        record.right = task < right;
        record.tries = record.right ? 1 : 3;
        record.skips = task % 4 == 3 ? 1 : 0;
        record.seconds = 10 + task;
        const int level = task / journal::TasksPerLevel;
        (record.right ? run.right : run.wrong)[level] += 1;
    }
    // The grade depends on level III's right count: 0–1 gives lion1, 2–3 gives pegasus01, and 4 or
    // more gives ala5.
    run.grade = run.right[2] < 2 ? QStringLiteral("lion1.gif") : run.right[2] < 4 ? QStringLiteral("pegasus01.gif")
                                                                                  : QStringLiteral("ala5.gif");
    return run;
}

bool recordAtOnce(const QStringList &folders, const QStringList &surnames, const QString &url)
{
    // A unique start-file name keeps writers from other test runs from reacting to this file.
    const QString go = QDir::temp().filePath(QStringLiteral("stupeni-go-%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
    std::vector<std::unique_ptr<QProcess>> writers;
    for (qsizetype i = 0; i < surnames.size(); ++i) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::ForwardedChannels);
        // folders is indexed in step with surnames, so it needs at least as many entries.
        writer->start(QStringLiteral(JOURNAL_WRITER), {folders[i], surnames[i], go, url});
        if (!writer->waitForStarted())
            return false;
        writers.push_back(std::move(writer));
    }
    // Every writer waits for this file, so all record at the same moment.
    QThread::msleep(300);
    // Creating the empty start file releases every waiting writer.
    QFile(go).open(QIODevice::WriteOnly);
    bool ok = true;
    for (auto &writer : writers)
        ok = writer->waitForFinished(120000) && writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0 && ok;
    // Removes the start file once every writer has been waited for.
    QFile::remove(go);
    return ok;
}

QString testServerFolder()
{
    return qEnvironmentVariable("STUPENI_TEST_PG");
}

QString testServerUrl(const QString &role)
{
    QFile port(QDir(testServerFolder()).filePath(QStringLiteral("port")));
    // The port is the trimmed content of the file named "port" in the server folder.
    port.open(QIODevice::ReadOnly);
    // The host is the server folder; for an absolute path PostgreSQL clients take it as the socket
    // directory.
    return QStringLiteral("postgresql://%1@/stupeni?host=%2&port=%3")
        .arg(role, testServerFolder(), QString::fromLatin1(port.readAll().trimmed()));
}

bool controlTestServer(const QString &action)
{
    // True only when the script exits with 0.
    return QProcess::execute(QStringLiteral("bash"), {QStringLiteral(STUPENI_SOURCE_DIR "/scripts/postgres.sh"), action,
                                                     testServerFolder()}) == 0;
}

} // namespace childtest
