#pragma once

#include <QLineEdit>

namespace toolkit {

// What a single-line field makes of text put into it: line breaks and tabs become one blank
// each (CR LF counts as one break), other control characters are dropped.
QString singleLine(const QString &text);

} // namespace toolkit

// A single-line edit. Whatever way the child puts text in (typing, pasting by key, mouse or
// menu, dropping, an input method) it stays one line, and the length limit binds it; text the
// program writes goes in whole, even when it is longer than the limit. A click reports itself.
class Edit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)

public:
    explicit Edit(QWidget *parent = nullptr);

    int typingLimit() const { return m_limit; }
    // 0 means no limit of the edit's own.
    void setTypingLimit(int limit);

    // True while a change of the child's is being made.
    bool childEditing() const { return m_childEditing > 0; }

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class ChildEditing;
    int m_limit = 0;
    int m_childEditing = 0;
};
