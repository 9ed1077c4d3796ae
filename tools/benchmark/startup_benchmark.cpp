// Measures how long the welcome window takes to paint for the first time, and the memory in use
// then, against a bare window of the same size: `startup_benchmark` or `startup_benchmark bare`.
// Each run is a fresh process; compare the medians of several runs. `startup_benchmark idle`
// (pedestal and dialog) and `startup_benchmark idle3` (Level III's first page) report the
// processor time used while animations play for five seconds.
#include "app/application.h"
#include "app/fontwarmup.h"
#include "app/startup.h"
#include "app/stage.h"
#include "flow/Piedestal.h"
#include "flow/first.h"
#include "flow/trueanswer.h"
#include "levels/TestProgram3.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

namespace {

QElapsedTimer clock_;

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::printf("%.2f ms %ld kB\n", clock_.nsecsElapsed() / 1e6, residentKilobytes());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace

int idle(bool level3)
{
    // The laughing cub (33 frames, ten a second, scaled) and the waving bear side by side; or
    // Level III's first page, whose creature flies at sixteen frames a second.
    Stage = 3;
    if (level3) {
        Form_3->show();
    } else {
        Form_9->show();
        Form_4->show();
    }
    QTimer::singleShot(1000, [] {
        const std::clock_t start = std::clock();
        QTimer::singleShot(5000, [start] {
            const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
            std::printf("%.2f %% of one core\n", seconds / 5.0 * 100.0);
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
    return QCoreApplication::exec();
}

int main(int argc, char *argv[])
{
    clock_.start();
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    // The same steps as the program's main(); a bare window needs no fonts.
    std::optional<app::FontWarmUp> fonts;
    if (!bare)
        fonts.emplace();
    Application application(argc, argv);
    if (fonts)
        fonts->wait();
    FirstPaint firstPaint;
    QWidget *window = nullptr;
    if (bare) {
        window = new QWidget;
        window->resize(535, 305);
    } else {
        app::prepareApplication();
        app::createWindows();
        if (argc > 1 && std::strncmp(argv[1], "idle", 4) == 0)
            return idle(std::strcmp(argv[1], "idle3") == 0);
        window = Form_7;
    }
    window->installEventFilter(&firstPaint);
    window->show();
    return application.exec();
}
