/*
 * Keeps finished runs in the folder's SQLite journal and copies them to the classroom server on
 * one background thread. record writes through a journal opened once and then held open in a
 * holder that is never destroyed, marking the run pending when a server is set. A run the local
 * write rejects is queued in memory instead. deliverLater starts the thread, or asks a thread
 * already running for one more pass with the latest folder. Each pass calls deliver, which sends
 * the queued runs first and then the journal's pending ones, marking each one sent only after the
 * server has taken it.
 */
#include "journal/journal.h"

#include "journal/database.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace journal {

namespace {

// The address given to setServer. An empty optional means no server, and then nothing is marked
// pending or sent.
std::optional<ServerAddress> &configuredServer()
{
    static std::optional<ServerAddress> instance;
    return instance;
}

// The one delivery thread, and the runs the local journal could not keep. Never destroyed: the
// program may end with the thread still sending, and a later start sends again.
struct Delivery
{
    std::mutex mutex;
    std::thread thread;
    // running stays true until a pass ends with again unset. again asks the thread for one more
    // pass, and folder is where that pass reads from.
    bool running = false;
    bool again = false;
    QString folder;
    // Runs the local journal refused; the next deliver sends them before the file's pending runs.
    std::vector<RunRecord> unsaved;
};

// The local journal stays open after a run is kept: closing it would fold its write-ahead log
// back into the file while the pedestal window waits. The next opening finishes that instead.
struct KeptJournal
{
    QString path;
    std::unique_ptr<Database> database;
};

KeptJournal &kept()
{
    // Allocated on the heap and never deleted, so no destructor closes the journal at program
    // exit.
    static KeptJournal *instance = new KeptJournal;
    return *instance;
}

Database &localJournal(const QString &path)
{
    KeptJournal &journal = kept();
    // Reopens when nothing is open, the folder changed, or the file no longer exists. The old
    // connection is released before the new one is made.
    if (!journal.database || journal.path != path || !QFileInfo::exists(path)) {
        journal.database.reset();
        journal.database = std::make_unique<Database>(Database::local(path));
        journal.path = path;
    }
    return *journal.database;
}

Delivery &delivery()
{
    static Delivery *instance = new Delivery;
    return *instance;
}

void sendUnsaved(Database &server)
{
    std::vector<RunRecord> runs;
    {
        std::lock_guard lock(delivery().mutex);
        // The swap empties the shared list under the lock, so the slow sending runs unlocked while
        // record may queue more.
        runs.swap(delivery().unsaved);
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        try {
            server.insertRun(runs[i]);
        } catch (const JournalError &) {
            std::lock_guard lock(delivery().mutex);
            // Run i and every run after it go back to the end of the queue, and the earlier ones,
            // already sent, stay out. With three runs and the second failing, the second and third
            // return.
            delivery().unsaved.insert(delivery().unsaved.end(), runs.begin() + qsizetype(i), runs.end());
            throw;
        }
    }
}

} // namespace

void closeLocalJournal()
{
    kept().database.reset();
}

void setServer(std::optional<ServerAddress> address)
{
    configuredServer() = std::move(address);
}

const std::optional<ServerAddress> &server()
{
    return configuredServer();
}

QString localPath(const QString &folder)
{
    return QDir(folder).filePath(localFileName());
}

void record(const RunRecord &run, const QString &folder)
{
    const bool toServer = server().has_value();
    try {
        localJournal(localPath(folder)).insertRun(run, toServer);
    } catch (const JournalError &) {
        // Dropping the kept journal makes the next record open the file afresh.
        kept().database.reset();
        if (toServer) {
            {
                std::lock_guard lock(delivery().mutex);
                delivery().unsaved.push_back(run);
            }
            deliverLater(folder);
        }
        // The caller still learns of the local failure even though the run is queued for the
        // server.
        throw;
    }
    if (toServer)
        deliverLater(folder);
}

int deliver(const QString &folder, const ServerAddress &address)
{
    const QString path = localPath(folder);
    Database remote = Database::server(address);
    // If the server cannot be reached, Database::server throws before anything is taken from the
    // queue.
    sendUnsaved(remote);
    // Without a journal file only queued runs go, and the return value counts only runs taken from
    // the file.
    if (!QFileInfo(path).isFile())
        return 0;
    Database local = Database::local(path);
    int sent = 0;
    for (const RunRecord &run : local.pendingRuns()) {
        remote.insertRun(run);
        // A failure after insertRun leaves the run pending, and sending it again leaves the
        // server's copy unchanged.
        local.markSent(run.id);
        ++sent;
    }
    return sent;
}

void deliverLater(const QString &folder)
{
    if (!server())
        return;
    Delivery &d = delivery();
    std::lock_guard lock(d.mutex);
    d.folder = folder;
    if (d.running) {
        d.again = true;
        return;
    }
    // A finished thread must be joined before a new std::thread is assigned over it; assigning
    // over a joinable thread calls std::terminate.
    if (d.thread.joinable())
        d.thread.join();
    d.running = true;
    d.again = false;
    const ServerAddress address = *server();
    d.thread = std::thread([address] {
        Delivery &state = delivery();
        for (;;) {
            QString target;
            {
                std::lock_guard guard(state.mutex);
                target = state.folder;
                // Clearing again before the pass means any request that arrives during the pass
                // causes another one.
                state.again = false;
            }
            try {
                deliver(target, address);
            } catch (const JournalError &) {
                // The runs wait for the next start or the next run's end.
            }
            // running is cleared under the same lock deliverLater takes. A request therefore
            // either sets again or starts a fresh thread, and is never lost.
            std::lock_guard guard(state.mutex);
            if (!state.again) {
                state.running = false;
                return;
            }
        }
    });
}

void waitForDelivery()
{
    std::thread finished;
    {
        std::lock_guard lock(delivery().mutex);
        // The join happens outside the lock, so the thread can still take the mutex to finish its
        // pass.
        finished = std::move(delivery().thread);
    }
    if (finished.joinable())
        finished.join();
}

} // namespace journal
