#include "app/application.h"
#include "app/commandline.h"
#include "app/folders.h"
#include "app/fontwarmup.h"
#include "app/startup.h"
#include "flow/first.h"
#include "journal/journal.h"
#include "toolkit/errors.h"
#include "toolkit/textfile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

app::Options readOptions(const QStringList &arguments, QString *error)
{
    app::Options options = app::parseCommandLine(arguments, qEnvironmentVariable("STUPENI_JOURNAL"), error);
    if (!error->isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(*error));
    else if (options.help)
        std::fprintf(stdout, "%s", qPrintable(options.helpText));
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    QString error;
    // Exporting needs no window system, so it starts without one.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--export-csv", 12) == 0) {
            QCoreApplication core(argc, argv);
            const app::Options options = readOptions(core.arguments(), &error);
            if (!error.isEmpty())
                return 2;
            return options.help ? 0 : app::exportCsv(options);
        }
    }

    app::FontWarmUp fonts;
    Application application(argc, argv);
    fonts.wait();
    const app::Options options = readOptions(application.arguments(), &error);
    if (options.help && error.isEmpty())
        return 0;
    app::prepareApplication();
    if (!error.isEmpty()) {
        toolkit::showErrorBox(error);
        return 2;
    }
    if (!app::enterWorkingFolder(application.arguments(), QCoreApplication::applicationDirPath()))
        return 1;
    journal::setServer(options.server);
    if (options.teacher)
        return app::runTeacher(options);
    // A write of the results that a crash cut short leaves its temporary file behind.
    toolkit::removeUnfinishedWrites(QStringLiteral("results.txt"));
    // Runs an earlier start could not send leave now, while the child reads the welcome window.
    journal::deliverLater(QDir::currentPath());
    app::createWindows();
    Form_7->show();
    const int result = application.exec();
    // The windows live until the very end; leaving now spares them the handlers their
    // destruction would run.
    std::fflush(nullptr);
    std::_Exit(result);
}
