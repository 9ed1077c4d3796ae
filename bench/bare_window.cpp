// The yardstick of bench/run: a bare Qt Widgets window of the welcome window's size and nothing
// else. `bare_window paint` prints its first paint, `start` its memory, `idle` its processor use.
#include "bench/measure.h"

#include <QApplication>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "paint";
    QApplication application(argc, argv);
    QWidget window;
    window.resize(535, 305);
    if (std::strcmp(mode, "idle") == 0) {
        window.show();
        bench::settle(1000);
        bench::printCpu("bare", 10000);
        return 0;
    }
    bench::FirstPaint firstPaint(&window, std::strcmp(mode, "start") == 0);
    window.show();
    return application.exec();
}
