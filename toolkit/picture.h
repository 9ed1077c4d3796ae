#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <future>

class Picture;

// Drawing on a picture at run time with a pen and a brush, the way the platform's canvas does.
// The first drawing on a picture without content gives it a white surface of the control's size,
// which it keeps; what is drawn stays until the content is replaced.
class Canvas
{
public:
    // Copy draws in the pen's colour; Black draws black whatever the pen's colour.
    enum class PenMode { Copy, Black };
    enum class PenStyle { Solid, Clear };

    struct Pen
    {
        // 0 and 1 both give a one-pixel line.
        int width = 1;
        PenStyle style = PenStyle::Solid;
        PenMode mode = PenMode::Copy;
        QColor color = Qt::black;
    };

    struct Brush
    {
        QColor color = Qt::white;
    };

    Pen pen;
    Brush brush;

    void moveTo(int x, int y);
    // A line from the pen's position to (x, y), where the pen then stays. A one-pixel line leaves
    // out its end point; a wider one is drawn with round ends, both ends included.
    void lineTo(int x, int y);
    // Fills x1 to x2 - 1 across and y1 to y2 - 1 down with the brush, with the pen's outline
    // along the inside edge of that area.
    void rectangle(int x1, int y1, int x2, int y2);

private:
    friend class Picture;
    explicit Canvas(Picture &owner);
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    QRgb inkColor() const;
    void plot(QImage &surface, int x, int y, QRgb color);
    void stamp(QImage &surface, int x, int y, QRgb color);

    Picture &m_owner;
    QPoint m_position;
};

// A still picture: drawn at its own size from the top-left corner and cut off by the control,
// or centred when asked; transparent parts show whatever lies beneath. A stored picture is
// named by its resource path and decoded only when first painted; on a screen with two device
// pixels to a pixel its @2x drawing is shown in the same place and size, while image() and the
// canvas keep working on the picture itself.
class Picture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool center READ center WRITE setCenter)

public:
    explicit Picture(QWidget *parent = nullptr);

    QString picture() const { return m_path; }
    void setPicture(const QString &path);
    bool center() const { return m_center; }
    void setCenter(bool center);

    // Replaces the content with a picture made at run time; a null image leaves the control empty.
    void setImage(const QImage &image);
    QImage image() const;
    Canvas &canvas() { return m_canvas; }

    // Starts decoding the stored picture on another thread, for a window that is about to be
    // shown while the program still has other work to do; the first paint takes the result.
    void decodeAhead();

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, QPoint position, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class Canvas;
    void ensureLoaded() const;
    const QImage &shownImage() const;
    QImage &surface();

    QString m_path;
    bool m_center = false;
    mutable QImage m_image;
    mutable bool m_loaded = true;
    mutable std::future<QImage> m_ahead;
    // Set once the canvas has drawn on the picture: from then on it cannot be decoded again.
    bool m_drawnOn = false;
    // The @2x drawing of a stored picture, looked for once at the first paint on such a screen.
    mutable QImage m_sharp;
    mutable bool m_sharpLooked = true;
    Canvas m_canvas {*this};
};

namespace toolkit {

// Decodes ahead the stored pictures that will be visible when `window` is shown.
void decodePicturesAhead(QWidget *window);

} // namespace toolkit
