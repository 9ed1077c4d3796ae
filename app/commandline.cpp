/*
 * Turns the arguments and the STUPENI_JOURNAL value into Options, and does the work of the two
 * modes besides the child's run: CSV export and the teacher's window. parseCommandLine reports
 * failure only through the error string and returns Options filled as far as it got. exportCsv and
 * runTeacher open the journal through openJournal. openJournal prefers the server and otherwise
 * needs a journal file in the current folder, so the working folder must already be entered.
 */
#include "app/commandline.h"

#include "app/folders.h"
#include "journal/csv.h"
#include "journal/database.h"
#include "journal/journal.h"
#include "teacher/TeacherWindow.h"
#include "toolkit/errors.h"
#include "toolkit/textfile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace app {

Options parseCommandLine(const QStringList &arguments, const QString &environmentUrl, QString *error)
{
    Options options;
    // Cleared first because callers treat any non-empty text as failure, so a message left over
    // from before would stop the program.
    error->clear();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ступени: a test in mathematics and logic for children."));
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption teacher(QStringLiteral("teacher"), QStringLiteral("Opens the teacher's window on the journal."));
    const QCommandLineOption exportCsv(QStringLiteral("export-csv"),
                                       QStringLiteral("Writes all runs of the journal to a CSV file and ends."),
                                       QStringLiteral("file"));
    const QCommandLineOption journalUrl(
        QStringLiteral("journal-url"),
        QStringLiteral("The classroom's PostgreSQL server (postgresql://user@host/database); also STUPENI_JOURNAL."),
        QStringLiteral("uri"));
    // The name is the shared switch without its leading "--": "--user-folder" becomes
    // "user-folder". The parser therefore accepts the same switch that enterWorkingFolder looks
    // for in the raw arguments.
    const QCommandLineOption userFolder(QString::fromLatin1(userFolderSwitch).mid(2),
                                        QStringLiteral("Works in the folder \"Ступени\" in the home folder, as the menu entry does."));
    parser.addOptions({help, teacher, exportCsv, journalUrl, userFolder});
    // parse, not process, so a bad option comes back as errorText and the caller decides the exit
    // code; help is also left to the caller.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return options;
    }
    // The positional list holds no program name, so any entry here is a stray word such as
    // "teachr".
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unknown argument: %1").arg(parser.positionalArguments().first());
        return options;
    }
    options.help = parser.isSet(help);
    // Kept even when help was not asked for, so main can print it whenever options.help is set.
    options.helpText = parser.helpText();
    options.teacher = parser.isSet(teacher);
    options.exportCsv = parser.value(exportCsv);
    // A given --journal-url wins even when empty: "--journal-url=" yields an empty url, and the
    // run uses the local journal despite STUPENI_JOURNAL.
    const QString url = parser.isSet(journalUrl) ? parser.value(journalUrl) : environmentUrl;
    if (!url.isEmpty()) {
        const journal::ServerAddress address = journal::ServerAddress::parse(url, error);
        // ServerAddress::parse reports through the same error string; on failure the address is
        // dropped and options.server stays empty.
        if (!error->isEmpty())
            return options;
        options.server = address;
    }
    return options;
}

namespace {

// The server wins when one is set. Otherwise the file is checked first, so a missing journal is
// reported with the folder's name.
journal::Database openJournal(const Options &options)
{
    if (options.server)
        return journal::Database::server(*options.server);
    const QString path = journal::localPath(QDir::currentPath());
    if (!QFileInfo(path).isFile())
        throw journal::JournalError(QStringLiteral("There is no journal in %1").arg(QDir::currentPath()));
    return journal::Database::local(path);
}

} // namespace

int exportCsv(const Options &options)
{
    try {
        journal::Database database = openJournal(options);
        // All runs are read and turned into CSV text in memory before replaceFile writes the file.
        toolkit::replaceFile(options.exportCsv, journal::csv(database.runs()));
    } catch (const toolkit::Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.text()));
        // Exit code 1 for a journal or file failure; main returns 2 for bad arguments.
        return 1;
    }
    return 0;
}

int runTeacher(const Options &options)
{
    // Optional, so the window can be built inside the try while show and exec run outside it.
    // Errors during exec then go through Application::notify.
    std::optional<teacher::TeacherWindow> window;
    try {
        // -1 when the journal is the local one. For a server, it is the local journal's
        // pendingCount, or 0 when the folder has no journal file.
        int pending = -1;
        if (options.server) {
            const QString local = journal::localPath(QDir::currentPath());
            pending = QFileInfo(local).isFile() ? journal::Database::local(local).pendingCount() : 0;
        }
        // openJournal may throw here, before any window exists, and the error box is all the user
        // sees.
        window.emplace(openJournal(options), pending);
    } catch (const toolkit::Error &error) {
        toolkit::showErrorBox(error.text());
        return 1;
    }
    window->show();
    return QApplication::exec();
}

} // namespace app
