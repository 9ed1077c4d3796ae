// One more program finishing a run: records a made-up run into a folder's journal (and sends it to
// the server when a URI is given) as soon as a start file appears, so that many record at once.
#include "journalcheck.h"

#include "journal/database.h"
#include "journal/journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4)
        return 2;
    const QString folder = arguments[1];
    if (arguments.size() > 4 && !arguments[4].isEmpty()) {
        QString error;
        journal::setServer(journal::ServerAddress::parse(arguments[4], &error));
        if (!error.isEmpty())
            return 2;
    }
    const journal::RunRecord run =
        childtest::madeUpRun(arguments[2], QStringLiteral("4а"), 9, QDateTime::currentDateTimeUtc());
    while (!QFileInfo::exists(arguments[3]))
        QThread::usleep(500);
    try {
        journal::record(run, folder);
    } catch (const journal::JournalError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.text()));
        return 1;
    }
    journal::waitForDelivery();
    return 0;
}
