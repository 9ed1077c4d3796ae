#include "toolkit/edit.h"

#include "toolkit/form.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QValidator>

QString toolkit::singleLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\r':
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
            break;
        case '\n':
        case '\t':
        case '\v':
        case '\f':
        case 0x85:
        case 0x2028:
        case 0x2029:
            out += QLatin1Char(' ');
            break;
        default:
            if (c.category() != QChar::Other_Control)
                out += c;
        }
    }
    return out;
}

// Marks the span in which a change to the edit comes from the child.
class ChildEditing
{
public:
    explicit ChildEditing(Edit *edit)
        : m_edit(edit)
    {
        ++m_edit->m_childEditing;
    }
    ~ChildEditing() { --m_edit->m_childEditing; }
    ChildEditing(const ChildEditing &) = delete;
    ChildEditing &operator=(const ChildEditing &) = delete;

private:
    Edit *m_edit;
};

namespace {

// Every change of the text passes here, whichever way it came in: the text is kept to one line,
// and a change of the child's that adds characters beyond the limit is refused. A change that
// only removes characters is always taken, so the child can shorten what the program wrote.
class InputRules : public QValidator
{
public:
    explicit InputRules(Edit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const QString clean = toolkit::singleLine(input);
        if (clean != input) {
            pos = qBound(0, pos - int(input.size() - clean.size()), int(clean.size()));
            input = clean;
        }
        const int limit = m_edit->typingLimit();
        if (limit > 0 && m_edit->childEditing() && input.size() > limit && adds(input))
            return Invalid;
        m_last = input;
        return Acceptable;
    }

private:
    // Whether the new text holds characters the last accepted one did not have at that place.
    bool adds(const QString &input) const
    {
        qsizetype prefix = 0;
        const qsizetype shorter = qMin(input.size(), m_last.size());
        while (prefix < shorter && input.at(prefix) == m_last.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && input.at(input.size() - 1 - suffix) == m_last.at(m_last.size() - 1 - suffix))
            ++suffix;
        return input.size() - prefix - suffix > 0;
    }

    Edit *m_edit;
    mutable QString m_last;
};

} // namespace

Edit::Edit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new InputRules(this));
}

void Edit::setTypingLimit(int limit)
{
    m_limit = limit;
}

bool Edit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        ChildEditing editing(this);
        return QLineEdit::event(event);
    }
    default:
        return QLineEdit::event(event);
    }
}

void Edit::changeEvent(QEvent *event)
{
    // The text is laid out once, in the pixel-sized font, not first in the point-sized one.
    if (event->type() == QEvent::FontChange && toolkit::usePixelHeight(this))
        return;
    QLineEdit::changeEvent(event);
}

void Edit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The menu's commands run after the click that opened it is over; they edit as the child.
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        const auto rewire = [&](void (QLineEdit::*command)(), const char *slot) {
            // The menu may have been wired either way, depending on the toolkit's version.
            if (disconnect(action, &QAction::triggered, this, command) || disconnect(action, SIGNAL(triggered()), this, slot))
                connect(action, &QAction::triggered, this, [this, command] {
                    ChildEditing editing(this);
                    (this->*command)();
                });
        };
        rewire(&QLineEdit::paste, SLOT(paste()));
        rewire(&QLineEdit::undo, SLOT(undo()));
        rewire(&QLineEdit::redo, SLOT(redo()));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Edit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // What a click sets off is the program's doing, not the child's typing.
        const int editing = std::exchange(m_childEditing, 0);
        emit clicked();
        m_childEditing = editing;
    }
}
