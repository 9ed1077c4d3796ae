/*
 * Paints a circle or rectangle with the pen's outline over the brush's fill; each setter stores
 * its value and schedules a repaint, and paintEvent lays out the figure anew each time.
 */
#include "toolkit/shape.h"

#include <QPainter>

#include <algorithm>

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
}

void Shape::setShape(ShapeType shape)
{
    m_shape = shape;
    update();
}

void Shape::setPenColor(const QColor &color)
{
    m_penColor = color;
    update();
}

void Shape::setPenWidth(int width)
{
    m_penWidth = width;
    update();
}

void Shape::setBrushColor(const QColor &color)
{
    m_brushColor = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_shape == Circle);
    // A width of 0 or below draws as 1.
    const int pen = std::max(m_penWidth, 1);
    // The outline lies inside the control: its middle runs half a pen width in from the edge.
    const qreal inset = pen / 2.0;
    QRectF area(rect());
    if (m_shape == Circle) {
        const qreal side = std::min(area.width(), area.height());
        // A 100×60 control gives a 60-pixel square from x 20; a 3-pixel pen then insets it 1.5 on
        // each side, leaving it 57 across.
        area = QRectF(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side);
    }
    area.adjust(inset, inset, -inset, -inset);
    painter.setPen(QPen(m_penColor, pen));
    painter.setBrush(m_brushColor);
    if (m_shape == Circle)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);
}
