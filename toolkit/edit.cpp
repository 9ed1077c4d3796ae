#include "toolkit/edit.h"

#include "toolkit/form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

namespace {

// Refuses any typed change that would make the text longer than the limit; the program's own
// setText() is not validated, so it is never cut.
class LengthLimit : public QValidator
{
public:
    LengthLimit(int limit, QObject *parent)
        : QValidator(parent)
        , m_limit(limit)
    {
    }

    State validate(QString &input, int &) const override
    {
        return input.size() > m_limit ? Invalid : Acceptable;
    }

private:
    int m_limit;
};

} // namespace

Edit::Edit(QWidget *parent)
    : QLineEdit(parent)
{
}

void Edit::setTypingLimit(int limit)
{
    m_limit = limit;
    delete validator();
    setValidator(limit > 0 ? new LengthLimit(limit, this) : nullptr);
}

void Edit::changeEvent(QEvent *event)
{
    // The text is laid out once, in the pixel-sized font, not first in the point-sized one.
    if (event->type() == QEvent::FontChange && toolkit::usePixelHeight(this))
        return;
    QLineEdit::changeEvent(event);
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    // The validator lets typing go on once the program has written past the limit; the limit
    // still binds every key and paste that would lengthen the text.
    if (m_limit > 0) {
        const QString added = event->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text()
                                                                  : event->text();
        const bool inserts = !added.isEmpty() && added.at(0).isPrint();
        if (inserts && text().size() - selectedText().size() + added.size() > m_limit) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
