// The program's side of bench/run that plays it; each mode is one fresh process:
//   run     memory on the last pedestal after a whole run played with real clicks, then the
//           processor time over ten seconds there and the frame intervals of its animations
//   frames  the frame intervals of every animation of the program, each on its window alone
// (Start-up is measured by startup_benchmark, which loads only what the program loads.)
#include "bench/measure.h"

#include "app/application.h"
#include "app/fontwarmup.h"
#include "app/stage.h"
#include "app/startup.h"
#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/fio.h"
#include "flow/first.h"
#include "flow/mistake.h"
#include "flow/trueanswer.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "childtest.h"
#include "level2play.h"
#include "level3play.h"
#include "levelplay.h"
#include "toolkit/gifanimator.h"
#include "toolkit/pagecontrol.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

using namespace childtest;
using FrameClock = bench::FrameClockOf<GifAnimator>;

namespace {

// The scripted whole run: every task right, from the welcome window to the last pedestal.
class WholeRun : public QObject
{
    Q_OBJECT

private slots:
    void play()
    {
        Dialogs dialogs;
        Form_7->show();
        enterNames(QStringLiteral("Петров"), QStringLiteral("2б"));
        playLevel1({true, true, true, true, true}, dialogs);
        click(control(Form_9, "Button1"));
        playLevel2({true, true, true, true, true}, dialogs);
        click(control(Form_9, "Button1"));
        playLevel3({true, true, true, true, true}, dialogs);
        CHILDTEST_DIALOGS_DONE(dialogs);
        QVERIFY(Form_9->isVisible() && Stage == 3);
    }
};

QList<GifAnimator *> animators(QWidget *window)
{
    QList<GifAnimator *> found;
    const auto all = window->findChildren<GifAnimator *>();
    for (GifAnimator *animator : all) {
        if (animator->frameCount() > 1)
            found << animator;
    }
    return found;
}

int run(int argc, char *argv[])
{
    auto played = std::make_unique<Run>();
    WholeRun script;
    if (QTest::qExec(&script, QStringList {QString::fromLocal8Bit(argv[0]), QStringLiteral("-silent")}) != 0)
        return 1;
    Q_UNUSED(argc);
    // The animations settle, then the pedestal stays on screen untouched.
    bench::settle(1000);
    bench::printMemory("run");
    QList<FrameClock *> clocks;
    for (GifAnimator *animator : animators(Form_9)) {
        if (animator->isVisible() && animator->animate())
            clocks << new FrameClock(animator, Form_9->objectName() + '.' + animator->objectName());
    }
    bench::printCpu("run", 10000);
    for (FrameClock *clock : clocks)
        clock->print();
    std::fflush(stdout);
    std::_Exit(0);
}

int frames()
{
    Run played;
    Stage = 1;
    const QList<QWidget *> windows {Form_7, Form_8, Form_1, Form_2, Form_3, Form_4, Form_5, Form_9, Form_6};
    for (QWidget *window : windows) {
        for (GifAnimator *animator : animators(window)) {
            window->show();
            // An animation on a page of a level is measured with its page shown.
            for (QWidget *w = animator->parentWidget(); w && w != window; w = w->parentWidget()) {
                if (auto *page = qobject_cast<TabSheet *>(w))
                    static_cast<PageControl *>(page->parentWidget())->setActivePage(page);
            }
            const bool wasShown = animator->isVisibleTo(window);
            animator->show();
            animator->setAnimate(true);
            FrameClock clock(animator, window->objectName() + '.' + animator->objectName());
            bench::settle(qMax(3000, 13 * animator->frameDelay(0)));
            clock.print();
            animator->setAnimate(false);
            animator->setVisible(wasShown);
            window->hide();
        }
    }
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "run";
    app::FontWarmUp fonts;
    Application application(argc, argv);
    fonts.wait();
    if (std::strcmp(mode, "run") == 0)
        return run(argc, argv);
    if (std::strcmp(mode, "frames") == 0)
        return frames();
    std::fprintf(stderr, "usage: run_benchmark run|frames\n");
    return 2;
}

#include "run_benchmark.moc"
