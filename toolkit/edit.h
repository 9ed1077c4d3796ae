#pragma once

#include <QLineEdit>

// A single-line edit whose length limit binds only what the child types or pastes: text the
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

signals:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_limit = 0;
};
