// The program's start-up for bench/run, with the same steps as its main() and linked against
// exactly what the program is linked against; each mode is one fresh process:
//   paint   the welcome window's first paint ("painted")
//   start   memory once the welcome window is painted
#include "bench/measure.h"

#include "app/application.h"
#include "app/fontwarmup.h"
#include "app/startup.h"
#include "flow/first.h"
#include "journal/journal.h"
#include "toolkit/textfile.h"

#include <QDir>

#include <cstring>

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "paint";
    app::FontWarmUp fonts;
    Application application(argc, argv);
    fonts.wait();
    app::prepareApplication();
    toolkit::removeUnfinishedWrites(QStringLiteral("results.txt"));
    journal::deliverLater(QDir::currentPath());
    app::createWindows();
    bench::FirstPaint firstPaint(Form_7, std::strcmp(mode, "start") == 0);
    Form_7->show();
    return application.exec();
}
