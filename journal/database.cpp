/*
 * Keeps the journal of finished runs in a local SQLite file or on a PostgreSQL server, through one
 * Database class. Each Database owns a uniquely named Qt SQL connection, opened by local() or
 * server() and removed by the destructor. Local files are switched to WAL and brought up to the
 * requested schema by numbered steps recorded in user_version. insertRun writes a run and its task
 * rows in one transaction; the other methods read runs back and track which local runs are still
 * pending. Every failure throws JournalError naming the action and the store.
 */
#include "journal/database.h"

#include "journal/serveraddress.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>

namespace journal {

namespace {

// The atomic counter gives every call a new number, so connections opened together, even on
// different threads, never share a name; e.g. the third call yields stupeni-journal-2.
QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("stupeni-journal-%1").arg(counter.fetchAndAddRelaxed(1));
}

// What each local schema version adds to the one before.
const QStringList &localMigration(int version)
{
    // Version 1 creates the runs table and the per-task table, with one task row per run, level
    // and task.
    static const QStringList v1 {
        QStringLiteral("CREATE TABLE runs (run_id TEXT PRIMARY KEY, started TEXT NOT NULL, ended TEXT NOT NULL, "
                       "computer TEXT NOT NULL, surname TEXT NOT NULL, school_class TEXT NOT NULL, "
                       "right1 INTEGER NOT NULL, wrong1 INTEGER NOT NULL, right2 INTEGER NOT NULL, "
                       "wrong2 INTEGER NOT NULL, right3 INTEGER NOT NULL, wrong3 INTEGER NOT NULL, "
                       "grade TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE tasks (run_id TEXT NOT NULL REFERENCES runs(run_id), level INTEGER NOT NULL, "
                       "task INTEGER NOT NULL, correct INTEGER NOT NULL, tries INTEGER NOT NULL, "
                       "skips INTEGER NOT NULL, seconds REAL NOT NULL, PRIMARY KEY (run_id, level, task)) "
                       "WITHOUT ROWID"),
    };
    // Which tasks were right is kept with the run too, so the teacher's list needs no task rows.
    static const QStringList v2 {
        QStringLiteral("ALTER TABLE runs ADD COLUMN pending INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("CREATE INDEX runs_pending ON runs (pending) WHERE pending = 1"),
        QStringLiteral("ALTER TABLE runs ADD COLUMN right_tasks INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("UPDATE runs SET right_tasks = (SELECT COALESCE(SUM(correct * (1 << ((level - 1) * 5 + task - 1))), 0) "
                       "FROM tasks WHERE tasks.run_id = runs.run_id)"),
    };
    static const QStringList none;
    // A version past 2 has no statements, so migrating to it only raises user_version.
    return version == 1 ? v1 : version == 2 ? v2 : none;
}

// A null text would go in as NULL; the journal keeps an empty one.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QString iso(const QDateTime &time)
{
    // In the local file, times are kept as UTC ISO text with milliseconds, so sorting by ended as
    // text matches sorting by time.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeFrom(const QVariant &value)
{
    // A driver may return a QDateTime directly; otherwise the value is parsed as the text iso
    // writes, and text that does not parse gives an invalid time.
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toUTC();
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return time.toUTC();
}

// Thirteen columns, which readRunColumns reads by index 0 to 12; runs() adds the task mask as
// index 13.
const QString runColumns = QStringLiteral(
    "r.run_id, r.started, r.ended, r.computer, r.surname, r.school_class, r.right1, r.wrong1, r.right2, "
    "r.wrong2, r.right3, r.wrong3, r.grade");

void readRunColumns(const QSqlQuery &query, RunHeader &run)
{
    const QVariant id = query.value(0);
    // A uuid column arrives as QUuid and is written without braces, so ids look alike whichever
    // store they come from.
    run.id = id.metaType().id() == QMetaType::QUuid ? id.toUuid().toString(QUuid::WithoutBraces) : id.toString();
    run.started = timeFrom(query.value(1));
    run.ended = timeFrom(query.value(2));
    run.computer = query.value(3).toString();
    run.surname = query.value(4).toString();
    run.schoolClass = query.value(5).toString();
    for (int level = 0; level < LevelCount; ++level) {
        // Level L's counts sit at columns 6+2L and 7+2L; e.g. Level III (L=2) reads columns 10 and
        // 11.
        run.right[level] = query.value(6 + 2 * level).toInt();
        run.wrong[level] = query.value(7 + 2 * level).toInt();
    }
    run.grade = query.value(12).toString();
}

} // namespace

QString localFileName()
{
    return QStringLiteral("stupeni-journal.sqlite");
}

Database::Database(const QString &connection, bool server)
    : m_connection(connection)
    , m_db(QSqlDatabase::addDatabase(server ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), connection))
    , m_server(server)
{
    // An invalid handle means the driver could not be loaded, and the constructor throws at once.
    if (!m_db.isValid())
        fail(QStringLiteral("open"), server ? QStringLiteral("the PostgreSQL driver of Qt SQL is not installed")
                                            : QStringLiteral("the SQLite driver of Qt SQL is not installed"));
}

Database::Database(Database &&other) noexcept
    : m_connection(std::move(other.m_connection))
    , m_db(std::move(other.m_db))
    , m_server(other.m_server)
{
    // Clearing the name makes the moved-from destructor skip removeDatabase, so the connection
    // stays with the new owner.
    other.m_connection.clear();
    other.m_db = QSqlDatabase();
}

Database::~Database()
{
    if (m_connection.isEmpty())
        return;
    // The handle is closed and released before removeDatabase, because Qt removes a connection
    // cleanly only when no QSqlDatabase still refers to it.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

void Database::fail(const QString &what, const QString &reason) const
{
    const QString where = m_server ? QStringLiteral("the journal server") : localFileName();
    // Gives messages such as "Cannot write stupeni-journal.sqlite: database is locked".
    throw JournalError(QStringLiteral("Cannot %1 %2: %3").arg(what, where, reason.trimmed()));
}

Database Database::local(const QString &path, int version)
{
    // Switching a new file to WAL and making its schema take locks that SQLite's busy timeout
    // does not always wait for; a second program doing the same at that moment tries again.
    for (int attempt = 1;; ++attempt) {
        try {
            return openLocal(path, version);
        } catch (const JournalError &error) {
            const bool busy = error.text().contains(QLatin1String("locked")) || error.text().contains(QLatin1String("busy"));
            // Errors that mention neither "locked" nor "busy" are thrown at once. Lock errors are
            // retried up to 200 attempts, with a wait of 10 to 29 ms between them; e.g. 21 ms
            // after attempt 11.
            if (!busy || attempt == 200)
                throw;
            QThread::msleep(10 + attempt % 20);
        }
    }
}

Database Database::openLocal(const QString &path, int version)
{
    // Each attempt opens a new connection, and a failed attempt's connection is removed as its
    // Database unwinds.
    Database database(newConnectionName(), false);
    // A folder at the path is refused before SQLite tries to open it.
    if (QFileInfo(path).isDir())
        database.fail(QStringLiteral("open"), QStringLiteral("a folder has its name"));
    database.m_db.setDatabaseName(path);
    // Two programs finishing at once wait for each other instead of failing.
    database.m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!database.m_db.open())
        database.fail(QStringLiteral("open"), database.m_db.lastError().text());
    QSqlQuery query(database.m_db);
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        database.fail(QStringLiteral("open"), query.lastError().text());
    // The mode is read first so that a file already in WAL is not switched again. The switch must
    // report wal back. An empty error text is reported as a lock, so local() retries it.
    if (query.value(0).toString() != QLatin1String("wal")) {
        if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()
            || query.value(0).toString() != QLatin1String("wal"))
            database.fail(QStringLiteral("open"), query.lastError().text().isEmpty()
                                                      ? QStringLiteral("database is locked")
                                                      : query.lastError().text());
    }
    query.finish();
    // SQLite leaves foreign keys off by default, so task rows are held to an existing run only
    // after this.
    query.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    query.finish();
    database.migrate(version);
    return database;
}

Database Database::server(const ServerAddress &address)
{
    Database database(newConnectionName(), true);
    // Host, credentials and other settings come from the address; the server's schema is not
    // migrated here.
    address.applyTo(database.m_db);
    if (!database.m_db.open())
        database.fail(QStringLiteral("reach"), database.m_db.lastError().text());
    return database;
}

int Database::schemaVersion()
{
    QSqlQuery query(m_db);
    // A new file reports 0, so its first open runs every step from 1.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        fail(QStringLiteral("read"), query.lastError().text());
    return query.value(0).toInt();
}

void Database::migrate(int version)
{
    // A file at or past the requested version, including a newer one, is left untouched.
    if (schemaVersion() >= version)
        return;
    QSqlQuery query(m_db);
    // The write lock comes first, so a second program opening the file at the same moment finds
    // the schema finished or waits for it.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        fail(QStringLiteral("write"), query.lastError().text());
    // The version is read again under the lock, so steps that another program committed in between
    // are not repeated.
    for (int step = schemaVersion() + 1; step <= version; ++step) {
        for (const QString &statement : localMigration(step)) {
            if (!query.exec(statement)) {
                const QString reason = query.lastError().text();
                query.exec(QStringLiteral("ROLLBACK"));
                fail(QStringLiteral("write"), reason);
            }
        }
        // Each step records its number inside the same transaction, so a rollback also undoes the
        // version change.
        query.exec(QStringLiteral("PRAGMA user_version=%1").arg(step));
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        fail(QStringLiteral("write"), query.lastError().text());
}

void Database::insertRun(const RunRecord &run, bool pending)
{
    QSqlQuery query(m_db);
    // SQLite takes its write lock at the start, so a busy journal is waited for before any change.
    const bool begun = m_server ? m_db.transaction() : query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begun)
        fail(QStringLiteral("write"), m_server ? m_db.lastError().text() : query.lastError().text());
    // rollBack undoes the whole transaction and throws, so no statement runs after a failed one.
    const auto rollBack = [&](const QSqlQuery &failed) {
        const QString reason = failed.lastError().text();
        if (m_server)
            m_db.rollback();
        else
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        fail(QStringLiteral("write"), reason);
    };
    // Only the local table gets pending and right_tasks; for the server the mask is computed from
    // task rows when read.
    const QString pendingColumn = m_server ? QString() : QStringLiteral(", pending, right_tasks");
    const QString pendingValue = m_server ? QString() : QStringLiteral(", :pending, :mask");
    query.prepare(QStringLiteral("INSERT INTO runs (run_id, started, ended, computer, surname, school_class, "
                                 "right1, wrong1, right2, wrong2, right3, wrong3, grade%1) VALUES (:id, :started, "
                                 ":ended, :computer, :surname, :class, :r1, :w1, :r2, :w2, :r3, :w3, :grade%2) "
                                 "ON CONFLICT DO NOTHING")
                      .arg(pendingColumn, pendingValue));
    // With ON CONFLICT DO NOTHING, a run id that is already stored leaves its first copy
    // unchanged, and its task rows are skipped the same way.
    query.bindValue(QStringLiteral(":id"), run.id);
    query.bindValue(QStringLiteral(":started"), iso(run.started));
    query.bindValue(QStringLiteral(":ended"), iso(run.ended));
    query.bindValue(QStringLiteral(":computer"), text(run.computer));
    query.bindValue(QStringLiteral(":surname"), text(run.surname));
    query.bindValue(QStringLiteral(":class"), text(run.schoolClass));
    for (int level = 0; level < LevelCount; ++level) {
        query.bindValue(QStringLiteral(":r%1").arg(level + 1), run.right[level]);
        query.bindValue(QStringLiteral(":w%1").arg(level + 1), run.wrong[level]);
    }
    query.bindValue(QStringLiteral(":grade"), text(run.grade));
    if (!m_server) {
        // Bit i holds task i's verdict; e.g. right answers on tasks 0 and 6 give mask 65.
        qint64 mask = 0;
        for (int i = 0; i < TaskCount; ++i)
            mask |= qint64(run.tasks[i].right) << i;
        query.bindValue(QStringLiteral(":pending"), pending ? 1 : 0);
        query.bindValue(QStringLiteral(":mask"), mask);
    }
    if (!query.exec())
        rollBack(query);

    QSqlQuery task(m_db);
    task.prepare(QStringLiteral("INSERT INTO tasks (run_id, level, task, correct, tries, skips, seconds) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"));
    for (int i = 0; i < TaskCount; ++i) {
        const TaskRecord &record = run.tasks[i];
        task.addBindValue(run.id);
        // The flat index splits into a 1-based level and task; e.g. when TasksPerLevel is 5, index
        // 7 becomes level 2, task 3.
        task.addBindValue(i / TasksPerLevel + 1);
        task.addBindValue(i % TasksPerLevel + 1);
        task.addBindValue(record.right ? 1 : 0);
        task.addBindValue(record.tries);
        task.addBindValue(record.skips);
        task.addBindValue(record.seconds);
        if (!task.exec())
            rollBack(task);
    }
    // A failed commit is rolled back and thrown like any other failed statement.
    const bool committed = m_server ? m_db.commit() : query.exec(QStringLiteral("COMMIT"));
    if (!committed)
        rollBack(query);
}

std::vector<RunSummary> Database::runs()
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // On the server, each correct task adds bit (level-1)*5 + task-1, e.g. Level II task 3 adds
    // 128; the LEFT JOIN with COALESCE gives 0 to a run with no task rows. The local file reads
    // the stored right_tasks instead.
    const QString sql = m_server
        ? QStringLiteral("SELECT %1, COALESCE(t.mask, 0) FROM runs r LEFT JOIN (SELECT run_id, "
                         "SUM(correct * (1 << ((level - 1) * 5 + task - 1))) AS mask FROM tasks GROUP BY run_id) t "
                         "ON t.run_id = r.run_id ORDER BY r.ended").arg(runColumns)
        : QStringLiteral("SELECT %1, r.right_tasks FROM runs r ORDER BY r.ended").arg(runColumns);
    if (!query.exec(sql))
        fail(QStringLiteral("read"), query.lastError().text());
    std::vector<RunSummary> result;
    while (query.next()) {
        RunSummary run;
        readRunColumns(query, run);
        // The mask is narrowed to 32 bits, enough for one bit per task.
        run.rightTasks = quint32(query.value(13).toLongLong());
        result.push_back(std::move(run));
    }
    return result;
}

RunRecord Database::run(const QString &id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT %1 FROM runs r WHERE r.run_id = ?").arg(runColumns));
    query.addBindValue(id);
    if (!query.exec())
        fail(QStringLiteral("read"), query.lastError().text());
    RunRecord run;
    // An unknown id throws instead of returning an empty run.
    if (!query.next())
        fail(QStringLiteral("read"), QStringLiteral("no run %1").arg(id));
    readRunColumns(query, run);
    QSqlQuery tasks(m_db);
    tasks.prepare(QStringLiteral("SELECT level, task, correct, tries, skips, seconds FROM tasks WHERE run_id = ?"));
    tasks.addBindValue(id);
    if (!tasks.exec())
        fail(QStringLiteral("read"), tasks.lastError().text());
    while (tasks.next()) {
        // Each row maps to its flat task index; e.g. level 3, task 2 is index 11 when
        // TasksPerLevel is 5. Rows outside the range are skipped, and a task with no row keeps its
        // default values.
        const int index = (tasks.value(0).toInt() - 1) * TasksPerLevel + tasks.value(1).toInt() - 1;
        if (index < 0 || index >= TaskCount)
            continue;
        TaskRecord &task = run.tasks[index];
        task.right = tasks.value(2).toInt() != 0;
        task.tries = tasks.value(3).toInt();
        task.skips = tasks.value(4).toInt();
        task.seconds = tasks.value(5).toDouble();
    }
    return run;
}

std::vector<RunRecord> Database::pendingRuns()
{
    QSqlQuery query(m_db);
    // Oldest first by end time; insertRun sets pending only in the local file.
    if (!query.exec(QStringLiteral("SELECT run_id FROM runs WHERE pending = 1 ORDER BY ended")))
        fail(QStringLiteral("read"), query.lastError().text());
    QStringList ids;
    // All ids are gathered before run() makes its own two queries per id.
    while (query.next())
        ids << query.value(0).toString();
    std::vector<RunRecord> result;
    for (const QString &id : ids)
        result.push_back(run(id));
    return result;
}

int Database::pendingCount()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM runs WHERE pending = 1")) || !query.next())
        fail(QStringLiteral("read"), query.lastError().text());
    return query.value(0).toInt();
}

void Database::markSent(const QString &id)
{
    QSqlQuery query(m_db);
    // Clearing the flag removes the run from pendingRuns and pendingCount; an unknown id changes
    // nothing and raises no error.
    query.prepare(QStringLiteral("UPDATE runs SET pending = 0 WHERE run_id = ?"));
    query.addBindValue(id);
    if (!query.exec())
        fail(QStringLiteral("write"), query.lastError().text());
}

} // namespace journal
