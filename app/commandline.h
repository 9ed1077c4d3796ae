#pragma once

#include "journal/serveraddress.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// What the command line asks for. No options: the child's program as always.
struct Options
{
    bool teacher = false;
    QString exportCsv;
    std::optional<journal::ServerAddress> server;
    bool help = false;
    QString helpText;
};

// Reads the arguments (the program's name first) and the STUPENI_JOURNAL value; the command
// line's --journal-url wins over it. A non-empty error means the program must not go on.
Options parseCommandLine(const QStringList &arguments, const QString &environmentUrl, QString *error);

// Writes all runs of the journal (the server's, or the working folder's) to a CSV file; returns
// the exit code, reporting a failure on standard error.
int exportCsv(const Options &options);

// The teacher's window over the server's journal or the working folder's; returns the exit code.
int runTeacher(const Options &options);

} // namespace app
