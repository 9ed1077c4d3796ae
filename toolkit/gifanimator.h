#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

// Plays the frames of a GIF picture in a loop, each for its own delay. It plays only while
// Animate is on and the control is on screen; a stopped animation keeps showing its current
// frame. Transparent parts of the picture show whatever lies beneath. The frames are decoded
// the first time they are needed and dropped when the control is hidden, so a window that is
// not on screen costs nothing. On a screen with two device pixels to a pixel the frames come
// from the picture's @2x drawing, shown at the picture's own size.
class GifAnimator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)
    Q_PROPERTY(bool Animate READ animate WRITE setAnimate)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool Center READ center WRITE setCenter)
    Q_PROPERTY(int FrameIndex READ frameIndex WRITE setFrameIndex)

public:
    explicit GifAnimator(QWidget *parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    bool center() const { return m_center; }
    void setCenter(bool center);
    int frameIndex() const { return m_frameIndex; }
    void setFrameIndex(int index);

    int frameCount() const;
    // Delay of a frame in milliseconds.
    int frameDelay(int index) const;
    bool isPlaying() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void load() const;
    void schedule();
    void advance();

    struct Frame
    {
        QImage image;
        int delay;
        QImage scaled;
    };

    QString m_fileName;
    bool m_animate = false;
    bool m_stretch = false;
    bool m_center = false;
    int m_frameIndex = 0;
    mutable bool m_loaded = true;
    mutable QList<Frame> m_frames;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_shownAt = -1;   // when the frame shown was due, or -1 while not playing
    qint64 m_nextAt = 0;
};
