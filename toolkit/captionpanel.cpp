#include "toolkit/captionpanel.h"

#include <QPainter>
#include <qdrawutil.h>

CaptionPanel::CaptionPanel(QWidget *parent)
    : QLabel(parent)
{
}

void CaptionPanel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The style draws a plain border in the caption's colour; the same pixels again, in black.
    if (frameShape() == QFrame::Box && frameShadow() == QFrame::Plain) {
        QPainter painter(this);
        qDrawPlainRect(&painter, frameRect(), Qt::black, lineWidth());
    }
}
