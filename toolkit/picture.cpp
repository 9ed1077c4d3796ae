/*
 * Shows an image that is either read from a path or set directly. A path is decoded only when
 * first needed, or earlier on a background thread that decodePicturesAhead starts and ensureLoaded
 * collects. Hiding drops a path-backed image that no canvas has drawn on, so it is decoded again
 * when next painted. A Canvas draws through surface(), which makes the image writable and keeps
 * it, then repaints the picture.
 */
#include "toolkit/picture.h"

#include "toolkit/jpeg.h"
#include "toolkit/scaledpicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setPicture(const QString &path)
{
    // Dropping a pending background decode waits for it to finish, as a future from std::async
    // blocks when it is released.
    m_ahead = {};
    m_path = path;
    m_image = QImage();
    // An empty path counts as loaded and as already looked up for a sharper variant, so nothing is
    // drawn.
    m_loaded = path.isEmpty();
    m_drawnOn = false;
    m_sharp = QImage();
    m_sharpLooked = path.isEmpty();
    update();
}

void Picture::setCenter(bool center)
{
    m_center = center;
    update();
}

void Picture::setImage(const QImage &image)
{
    // Without a path, hiding never drops this image and no sharper variant is sought.
    m_ahead = {};
    m_path.clear();
    m_image = image;
    m_loaded = true;
    m_drawnOn = false;
    m_sharp = QImage();
    m_sharpLooked = true;
    update();
}

QImage Picture::image() const
{
    ensureLoaded();
    return m_image;
}

namespace {

QImage loadPicture(const QString &path)
{
    QImage image = path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? toolkit::loadJpeg(path)
                                                                             : QImage(path);
    // Images with alpha take the premultiplied format, which surface() keeps unchanged.
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

void Picture::ensureLoaded() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    // get() waits for a decode that is still running; m_loaded, set just before, keeps this from
    // running twice.
    m_image = m_ahead.valid() ? m_ahead.get() : loadPicture(m_path);
}

void Picture::decodeAhead()
{
    if (m_loaded || m_ahead.valid())
        return;
    m_ahead = std::async(std::launch::async, loadPicture, m_path);
}

void toolkit::decodePicturesAhead(QWidget *window)
{
    const auto pictures = window->findChildren<Picture *>();
    for (Picture *picture : pictures) {
        // Pictures on hidden pages are not decoded ahead; they wait until they are painted.
        if (picture->isVisibleTo(window))
            picture->decodeAhead();
    }
}

const QImage &Picture::shownImage() const
{
    ensureLoaded();
    // Looked up once per load, and only on a high-density screen. A variant is kept only at
    // exactly twice the size, e.g. 160x120 for 80x60, and it is drawn at ratio 2 over the same
    // area.
    if (!m_sharpLooked && devicePixelRatioF() > 1.0) {
        m_sharpLooked = true;
        const QString variant = toolkit::sharperVariant(m_path, devicePixelRatioF());
        if (!variant.isEmpty())
            m_sharp = loadPicture(variant);
        if (m_sharp.size() == m_image.size() * 2)
            m_sharp.setDevicePixelRatio(2.0);
        else
            m_sharp = QImage();
    }
    return m_sharp.isNull() ? m_image : m_sharp;
}

void Picture::paintEvent(QPaintEvent *)
{
    const QImage &shown = shownImage();
    if (shown.isNull())
        return;
    QPainter painter(this);
    QPoint origin(0, 0);
    // A 100-wide widget and an 80-wide image give x = 10.
    if (m_center)
        origin = QPoint((width() - m_image.width()) / 2, (height() - m_image.height()) / 2);
    painter.drawImage(origin, shown);
}

// A stored picture nobody has drawn on is decoded again when next shown, so the pictures of
// windows and pages out of sight hold no memory.
void Picture::hideEvent(QHideEvent *event)
{
    // Drawn pixels exist nowhere else, and without a path nothing could reload the image.
    if (!m_path.isEmpty() && !m_drawnOn) {
        m_ahead = {};
        m_image = QImage();
        m_loaded = false;
        m_sharp = QImage();
        m_sharpLooked = false;
    }
    QWidget::hideEvent(event);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->position().toPoint(), event->modifiers());
    QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

QImage &Picture::surface()
{
    // From here on hiding keeps the image. An empty picture becomes a white canvas of the widget's
    // size, and any other image ends up in RGB32 or premultiplied ARGB32.
    ensureLoaded();
    m_drawnOn = true;
    // What the canvas draws exists at the picture's own size only.
    m_sharp = QImage();
    m_sharpLooked = true;
    if (m_image.isNull()) {
        m_path.clear();
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
    } else if (m_image.format() != QImage::Format_RGB32
               && m_image.format() != QImage::Format_ARGB32_Premultiplied) {
        m_image.convertTo(m_image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    }
    return m_image;
}

Canvas::Canvas(Picture &owner)
    : m_owner(owner)
{
}

QRgb Canvas::inkColor() const
{
    return pen.mode == PenMode::Black ? qRgb(0, 0, 0) : pen.color.rgb();
}

void Canvas::plot(QImage &surface, int x, int y, QRgb color)
{
    if (x >= 0 && y >= 0 && x < surface.width() && y < surface.height())
        surface.setPixel(x, y, color);
}

// One dab of a wide pen: a disc as wide as the pen, centred on the pixel.
void Canvas::stamp(QImage &surface, int x, int y, QRgb color)
{
    const int width = pen.width;
    // An even width has no middle pixel, so the disc centres half a pixel up and left: width 2
    // gives a 2x2 block reaching up and left, and width 4 gives a 4x4 square without its corners
    // (1.5²+1.5² > 4).
    const double centre = width % 2 ? 0.0 : -0.5;
    const double radius2 = width * width / 4.0;
    for (int dy = -(width / 2); dy <= (width - 1) / 2; ++dy) {
        for (int dx = -(width / 2); dx <= (width - 1) / 2; ++dx) {
            const double ex = dx - centre;
            const double ey = dy - centre;
            if (ex * ex + ey * ey <= radius2)
                plot(surface, x + dx, y + dy, color);
        }
    }
}

void Canvas::moveTo(int x, int y)
{
    m_position = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = m_position;
    m_position = QPoint(x, y);
    // The pen position moves even when the pen is clear, so the next line starts here.
    if (pen.style == PenStyle::Clear)
        return;
    QImage &surface = m_owner.surface();
    const QRgb color = inkColor();
    const bool wide = pen.width > 1;
    // Bresenham's line from the start towards the end point.
    int cx = from.x();
    int cy = from.y();
    const int dx = std::abs(x - cx);
    const int dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    // From (0,0) to (3,1) the error starts at 2, and the loop plots (0,0), (1,0) and (2,1). It
    // stops on the end point, which only a wide pen then stamps.
    int error = dx + dy;
    while (cx != x || cy != y) {
        if (wide)
            stamp(surface, cx, cy, color);
        else
            plot(surface, cx, cy, color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
    if (wide)
        stamp(surface, cx, cy, color);
    m_owner.update();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    QImage &surface = m_owner.surface();
    // The far corner is exclusive and the corners may come in either order: (4,3,0,0) covers
    // columns 0-3 and rows 0-2.
    const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (area.isEmpty())
        return;
    QPainter painter(&surface);
    painter.fillRect(area, brush.color);
    if (pen.style == PenStyle::Solid) {
        // A width below 1 still draws one pixel. Each side is clamped to the area, so width 3 on a
        // rectangle 2 high inks all of it.
        const int line = std::max(pen.width, 1);
        const QColor ink = QColor::fromRgb(inkColor());
        painter.fillRect(QRect(area.left(), area.top(), area.width(), std::min(line, area.height())), ink);
        painter.fillRect(QRect(area.left(), area.bottom() - std::min(line, area.height()) + 1, area.width(),
                               std::min(line, area.height())), ink);
        painter.fillRect(QRect(area.left(), area.top(), std::min(line, area.width()), area.height()), ink);
        painter.fillRect(QRect(area.right() - std::min(line, area.width()) + 1, area.top(),
                               std::min(line, area.width()), area.height()), ink);
    }
    painter.end();
    m_owner.update();
}
