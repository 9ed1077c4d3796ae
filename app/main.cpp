#include "app/application.h"
#include "app/folders.h"
#include "app/fontwarmup.h"
#include "app/startup.h"
#include "flow/first.h"
#include "toolkit/textfile.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    app::FontWarmUp fonts;
    Application application(argc, argv);
    fonts.wait();
    app::prepareApplication();
    if (!app::enterWorkingFolder(QCoreApplication::arguments(), QCoreApplication::applicationDirPath()))
        return 1;
    // A write of the results that a crash cut short leaves its temporary file behind.
    toolkit::removeUnfinishedWrites(QStringLiteral("results.txt"));
    app::createWindows();
    Form_7->show();
    const int result = application.exec();
    // The windows live until the very end; leaving now spares them the handlers their
    // destruction would run.
    std::fflush(nullptr);
    std::_Exit(result);
}
