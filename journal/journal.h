#pragma once

#include "journal/runrecord.h"
#include "journal/serveraddress.h"

#include <QString>

#include <optional>

// Where finished runs go: the SQLite journal in the working folder and, when a classroom server is
// set, that server, fed from the local journal's waiting runs on a thread of its own.
namespace journal {

void setServer(std::optional<ServerAddress> server);
const std::optional<ServerAddress> &server();

// Keeps a finished run in the folder's journal and, with a server set, starts sending it.
// Throws JournalError when the local journal cannot keep it (the run still goes to the server).
void record(const RunRecord &run, const QString &folder);

// Sends the folder's waiting runs to the server, if one is set, on the delivery thread.
void deliverLater(const QString &folder);
// Returns once the delivery thread has nothing more to do.
void waitForDelivery();

// Sends the folder's waiting runs to the server now; returns how many went. Each run goes in one
// transaction and is marked sent only after it; the server keeps a run it already has as it is,
// so sending twice changes nothing. Throws JournalError.
int deliver(const QString &folder, const ServerAddress &address);

// Closes the local journal kept open since the last run was recorded.
void closeLocalJournal();

// The journal's file in a folder.
QString localPath(const QString &folder);

} // namespace journal
