#pragma once

#include <QImage>
#include <QWidget>

// A still picture: drawn at its own size from the top-left corner and cut off by the control,
// or centred when asked; transparent parts show whatever lies beneath. A stored picture is
// named by its resource path and decoded only when first painted.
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

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ensureLoaded() const;

    QString m_path;
    bool m_center = false;
    mutable QImage m_image;
    mutable bool m_loaded = true;
};
