#pragma once

#include "journal/runrecord.h"
#include "toolkit/errors.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace journal {

struct ServerAddress;

// The journal's file beside "results.txt".
QString localFileName();

// The local schema's versions: 1 kept runs and tasks, 2 marks runs still to be sent to the server.
constexpr int LocalSchemaVersion = 2;

// A journal that cannot be opened, read or written; the text says why.
class JournalError : public toolkit::Error
{
public:
    using Error::Error;
};

// One connection to a journal: the local SQLite file or the classroom's PostgreSQL server.
// Every value goes in through bound parameters. Failures throw JournalError.
class Database
{
public:
    // Opens or creates the SQLite journal, bringing its schema up to `version`.
    static Database local(const QString &path, int version = LocalSchemaVersion);
    static Database server(const ServerAddress &address);

    ~Database();
    Database(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    Database &operator=(Database &&) = delete;

    bool isServer() const { return m_server; }
    int schemaVersion();

    // Adds a run with its tasks in one transaction; a run whose id is there already stays as it
    // was. `pending` marks a local run still to be sent to the server.
    void insertRun(const RunRecord &run, bool pending = false);

    std::vector<RunSummary> runs();
    RunRecord run(const QString &id);

    // Local runs still to be sent, oldest first, and how many there are.
    std::vector<RunRecord> pendingRuns();
    int pendingCount();
    void markSent(const QString &id);

    QSqlDatabase &sql() { return m_db; }

private:
    Database(const QString &connection, bool server);
    static Database openLocal(const QString &path, int version);
    void migrate(int version);
    [[noreturn]] void fail(const QString &what, const QString &reason) const;

    QString m_connection;
    QSqlDatabase m_db;
    bool m_server = false;
};

} // namespace journal
