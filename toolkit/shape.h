#pragma once

#include <QColor>
#include <QWidget>

// A drawn figure: a circle (or rectangle) filling the control's square, with an outline of the
// pen's colour and width and the brush's colour inside; outside the figure the control shows
// whatever lies beneath. It has no reaction of its own, yet a press anywhere on the control is
// its own and does not reach a control lying under it.
class Shape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ShapeType shape READ shape WRITE setShape)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    enum ShapeType { Rectangle, Circle };
    Q_ENUM(ShapeType)

    explicit Shape(QWidget *parent = nullptr);

    ShapeType shape() const { return m_shape; }
    void setShape(ShapeType shape);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShapeType m_shape = Rectangle;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QColor m_brushColor = Qt::white;
};
