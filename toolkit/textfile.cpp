#include "toolkit/textfile.h"

#include "toolkit/cp1251.h"
#include "toolkit/errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

[[noreturn]] void fail(int code)
{
    throw InOutError(inOutErrorText(code));
}

// Writes all bytes to an open descriptor and flushes them to the disk; returns errno or 0.
int writeAll(int fd, const QByteArray &content)
{
    const char *data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void rewriteInPlace(const QByteArray &name, const QByteArray &content)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    const int error = writeAll(fd, content);
    if (::close(fd) != 0 && error == 0)
        fail(errno);
    if (error)
        fail(error);
}

} // namespace

QByteArray windows1251Lines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += toWindows1251(line);
        out += "\r\n";
    }
    return out;
}

void replaceFile(const QString &path, const QByteArray &content)
{
    const QByteArray name = QFile::encodeName(path);
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());

    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        fail(EISDIR);

    QByteArray temporary = folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM || error == EROFS) && ::access(name.constData(), W_OK) == 0) {
            rewriteInPlace(name, content);
            return;
        }
        fail(error);
    }
    ::fchmod(fd, exists ? (old.st_mode & 07777) : newFileMode());
    int error = writeAll(fd, content);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        fail(error);
    }
}

} // namespace toolkit
