#pragma once

#include <QString>
#include <stdexcept>

namespace toolkit {

// An error that a handler may leave uncaught: the error box reports its text and the handler ends there.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

// A text that the strict integer conversion rejects.
class ConvertError : public Error
{
public:
    using Error::Error;
};

// A file that cannot be opened or read.
class FileOpenError : public Error
{
public:
    using Error::Error;
};

// A file that cannot be created or written; the text names the cause the way the runtime does.
class InOutError : public Error
{
public:
    using Error::Error;
};

// The runtime's wording for an operating-system error code ("File access denied", "I/O error 5").
QString inOutErrorText(int errnoCode);

// The standard error box: the program's title, an error icon, the text and an OK button; modal.
void showErrorBox(const QString &text);

// Runs one event handler; an error it leaves uncaught is shown in the error box and the run goes on.
template <typename F>
void runHandler(F &&handler)
{
    try {
        handler();
    } catch (const Error &e) {
        showErrorBox(e.text());
    } catch (const std::exception &e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace toolkit
