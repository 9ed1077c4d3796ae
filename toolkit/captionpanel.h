#pragma once

#include <QLabel>

// A panel that shows a caption: its single-line border is drawn in the window-frame colour, black,
// like every other single-line border, whatever colour its caption has.
class CaptionPanel : public QLabel
{
    Q_OBJECT

public:
    explicit CaptionPanel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
