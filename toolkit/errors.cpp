/*
 * Defines the toolkit's error type, which carries its message as a QString, maps errno codes to
 * fixed runtime-style phrases and shows errors in an application-modal box with an OK button.
 */
#include "toolkit/errors.h"

#include "toolkit/form.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>

namespace toolkit {

// what() gets the UTF-8 bytes of the text, while text() returns the QString unchanged.
Error::Error(const QString &text)
    : std::runtime_error(text.toStdString())
    , m_text(text)
{
}

QString inOutErrorText(int errnoCode)
{
    switch (errnoCode) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return QStringLiteral("File access denied");
    case ENOENT:
        return QStringLiteral("File not found");
    case ENOTDIR:
        return QStringLiteral("Path not found");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Disk full");
    default:
        // A code not listed above keeps its number, so errno 5 gives "I/O error 5".
        return QStringLiteral("I/O error %1").arg(errnoCode);
    }
}

void showErrorBox(const QString &text)
{
    ModalScope scope;
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    // The box keeps its own wording whatever language Qt's texts are in.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace toolkit
