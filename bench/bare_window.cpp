// The yardstick of bench/run: a bare Qt Widgets window of the welcome window's size and nothing
// else. `bare_window paint` prints its first paint, `start` its memory, `idle` its processor use,
// and `animate` its processor use while a child of the laughing lion cub's place and size shows a
// new picture every 100 ms, as the cub does: what Qt itself spends on such an animation.
#include "bench/measure.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class Flipper : public QWidget
{
public:
    explicit Flipper(QWidget *parent)
        : QWidget(parent)
    {
        for (int i = 0; i < 2; ++i) {
            m_frames[i] = QImage(105, 153, QImage::Format_ARGB32_Premultiplied);
            m_frames[i].fill(i == 0 ? Qt::darkYellow : Qt::darkGreen);
        }
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_shown ^= 1;
            update();
        });
        m_timer.start(100);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_frames[m_shown]); }

private:
    QImage m_frames[2];
    int m_shown = 0;
    QTimer m_timer;
};

} // namespace

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "paint";
    QApplication application(argc, argv);
    QWidget window;
    window.resize(535, 305);
    if (std::strcmp(mode, "idle") == 0 || std::strcmp(mode, "animate") == 0) {
        if (std::strcmp(mode, "animate") == 0) {
            window.resize(535, 450);
            (new Flipper(&window))->setGeometry(368, 24, 105, 153);
        }
        window.show();
        bench::settle(1000);
        bench::printCpu("bare", 10000);
        return 0;
    }
    bench::FirstPaint firstPaint(&window, std::strcmp(mode, "start") == 0);
    window.show();
    return application.exec();
}
