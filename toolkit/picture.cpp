#include "toolkit/picture.h"

#include "toolkit/jpeg.h"

#include <QMouseEvent>
#include <QPainter>

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setPicture(const QString &path)
{
    m_path = path;
    m_image = QImage();
    m_loaded = path.isEmpty();
    update();
}

void Picture::setCenter(bool center)
{
    m_center = center;
    update();
}

void Picture::setImage(const QImage &image)
{
    m_path.clear();
    m_image = image;
    m_loaded = true;
    update();
}

QImage Picture::image() const
{
    ensureLoaded();
    return m_image;
}

void Picture::ensureLoaded() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_image = m_path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? toolkit::loadJpeg(m_path)
                                                                           : QImage(m_path);
    if (m_image.hasAlphaChannel())
        m_image.convertTo(QImage::Format_ARGB32_Premultiplied);
}

void Picture::paintEvent(QPaintEvent *)
{
    ensureLoaded();
    if (m_image.isNull())
        return;
    QPainter painter(this);
    QPoint origin(0, 0);
    if (m_center)
        origin = QPoint((width() - m_image.width()) / 2, (height() - m_image.height()) / 2);
    painter.drawImage(origin, m_image);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
