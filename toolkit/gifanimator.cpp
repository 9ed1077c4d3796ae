#include "toolkit/gifanimator.h"

#include "toolkit/scaledpicture.h"

#include <QImageReader>
#include <QPainter>

namespace {

// Browsers and the original players treat a delay this short as "as fast as sensible".
constexpr int shortestDelay = 20;

} // namespace

GifAnimator::GifAnimator(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire a twentieth of the delay early or late; frames keep their delays.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_clock.start();
    connect(&m_timer, &QTimer::timeout, this, &GifAnimator::advance);
}

void GifAnimator::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    m_frames.clear();
    m_loaded = fileName.isEmpty();
    schedule();
    update();
}

void GifAnimator::setAnimate(bool animate)
{
    m_animate = animate;
    schedule();
}

void GifAnimator::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void GifAnimator::setCenter(bool center)
{
    m_center = center;
    update();
}

void GifAnimator::setFrameIndex(int index)
{
    m_frameIndex = index;
    if (m_loaded && !m_frames.isEmpty())
        m_frameIndex = qBound(0, index, int(m_frames.size()) - 1);
    schedule();
    update();
}

int GifAnimator::frameCount() const
{
    load();
    return int(m_frames.size());
}

int GifAnimator::frameDelay(int index) const
{
    load();
    return (index >= 0 && index < m_frames.size()) ? m_frames.at(index).delay : 0;
}

void GifAnimator::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    const QString sharper = toolkit::sharperVariant(m_fileName, devicePixelRatioF());
    QImageReader reader(sharper.isEmpty() ? m_fileName : sharper, "gif");
    while (reader.canRead()) {
        QImage image = reader.read();
        if (image.isNull())
            break;
        // Painting premultiplied pixels needs no conversion at every tick.
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(sharper.isEmpty() ? 1.0 : 2.0);
        m_frames.append({image, qMax(shortestDelay, reader.nextImageDelay()), {}});
    }
    if (!m_frames.isEmpty())
        const_cast<GifAnimator *>(this)->m_frameIndex = qBound(0, m_frameIndex, int(m_frames.size()) - 1);
}

void GifAnimator::schedule()
{
    if (!m_animate || !isVisible()) {
        m_timer.stop();
        m_shownAt = -1;
        return;
    }
    if (m_timer.isActive())
        return;
    load();
    if (m_frames.size() <= 1)
        return;
    // The next frame is due its delay after the current one was due, so a late tick does not
    // lengthen the frames after it; an animation that fell a whole frame behind starts afresh.
    const qint64 now = m_clock.elapsed();
    const int delay = m_frames.at(m_frameIndex).delay;
    if (m_shownAt < 0 || m_shownAt + delay < now)
        m_shownAt = now;
    m_nextAt = m_shownAt + delay;
    m_timer.start(int(m_nextAt - now));
}

void GifAnimator::advance()
{
    if (m_frames.isEmpty())
        return;
    m_shownAt = m_nextAt;
    m_frameIndex = (m_frameIndex + 1) % int(m_frames.size());
    update();
    schedule();
}

void GifAnimator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    schedule();
}

void GifAnimator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
    m_shownAt = -1;
    // A hidden animation keeps only its place; its frames are decoded again when next painted.
    if (!m_fileName.isEmpty()) {
        m_frames = {};
        m_loaded = false;
    }
}

void GifAnimator::paintEvent(QPaintEvent *)
{
    load();
    if (m_frames.isEmpty())
        return;
    Frame &frame = m_frames[m_frameIndex];
    const QImage &image = frame.image;
    QPainter painter(this);
    if (m_stretch) {
        // Each frame is scaled once, not at every tick, to the device pixels it covers.
        const qreal ratio = image.devicePixelRatio();
        if (frame.scaled.deviceIndependentSize() != QSizeF(size())) {
            frame.scaled = image.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            frame.scaled.setDevicePixelRatio(ratio);
        }
        painter.drawImage(QPoint(0, 0), frame.scaled);
    } else if (m_center) {
        const QSize shown = image.deviceIndependentSize().toSize();
        painter.drawImage(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), image);
    } else {
        painter.drawImage(QPoint(0, 0), image);
    }
}
