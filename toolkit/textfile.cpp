#include "toolkit/textfile.h"

#include "toolkit/cp1251.h"
#include "toolkit/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

std::function<int(WriteStep)> &stepHook()
{
    static std::function<int(WriteStep)> hook;
    return hook;
}

// Runs the hook before a step; the step's own outcome follows only when the hook lets it.
int before(WriteStep step)
{
    return stepHook() ? stepHook()(step) : 0;
}

[[noreturn]] void fail(int code)
{
    throw InOutError(inOutErrorText(code));
}

// Writes all bytes from the given offset on; returns errno or 0.
int writeAll(int fd, const QByteArray &content)
{
    if (const int injected = before(WriteStep::Write))
        return injected;
    const char *data = content.constData();
    qsizetype left = content.size();
    off_t at = 0;
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(left), at);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
        at += written;
    }
    return 0;
}

int flush(int fd)
{
    if (const int injected = before(WriteStep::Flush))
        return injected;
    return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
}

int closeFile(int fd)
{
    const int injected = before(WriteStep::Close);
    const int result = ::close(fd);
    if (injected)
        return injected;
    return result == 0 ? 0 : errno;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a chain of symbolic links ends at, which need not exist yet.
QByteArray followLinks(QByteArray name)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return name;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            fail(errno);
        target.truncate(length);
        if (!target.startsWith('/')) {
            const qsizetype slash = name.lastIndexOf('/');
            target = (slash < 0 ? QByteArray() : name.left(slash + 1)) + target;
        }
        name = target;
    }
    fail(ELOOP);
}

// The old content is overwritten, flushed and only then cut to the new length, so the file
// never stands empty. The space is claimed first, so a full disk fails before anything changes.
void rewriteInPlace(const QByteArray &name, const QByteArray &content)
{
    int error = before(WriteStep::Open);
    const int fd = error ? -1 : ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (error == 0 && fd < 0)
        error = errno;
    if (error)
        fail(error);
    error = before(WriteStep::Reserve);
    if (error == 0 && !content.isEmpty()) {
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(content.size())) != 0)
            error = errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
    }
    if (error == 0)
        error = writeAll(fd, content);
    if (error == 0)
        error = flush(fd);
    if (error == 0) {
        error = before(WriteStep::Truncate);
        if (error == 0 && ::ftruncate(fd, off_t(content.size())) != 0)
            error = errno;
    }
    if (error == 0)
        error = flush(fd);
    const int closed = closeFile(fd);
    if (error == 0)
        error = closed;
    if (error)
        fail(error);
}

QByteArray temporaryPrefix(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return name.left(slash + 1) + '.' + name.mid(slash + 1) + '.';
}

} // namespace

void setWriteStepHook(std::function<int(WriteStep)> hook)
{
    stepHook() = std::move(hook);
}

QByteArray windows1251Lines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += toWindows1251(line);
        out += "\r\n";
    }
    return out;
}

void removeUnfinishedWrites(const QString &path)
{
    const QByteArray prefix = temporaryPrefix(followLinks(QFile::encodeName(QFileInfo(path).absoluteFilePath())));
    const qsizetype slash = prefix.lastIndexOf('/');
    const QString folder = QFile::decodeName(prefix.left(slash + 1));
    const QString start = QFile::decodeName(prefix.mid(slash + 1));
    // Exactly the names mkstemp gives: the prefix and six letters or digits.
    const QDir dir(folder, QString(), QDir::NoSort, QDir::Files | QDir::Hidden | QDir::System);
    const auto names = dir.entryList({start + QStringLiteral("??????")});
    for (const QString &entry : names) {
        const QString suffix = entry.mid(start.size());
        if (!std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
            continue;
        const QByteArray name = QFile::encodeName(dir.filePath(entry));
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat file {};
        // A write in progress holds its file locked.
        if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        ::close(fd);
    }
}

void replaceFile(const QString &path, const QByteArray &content)
{
    const QByteArray name = followLinks(QFile::encodeName(path));

    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        fail(EISDIR);
    // A file protected against writing stays as it is, though the folder would let it be replaced.
    if (exists && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        fail(errno);

    removeUnfinishedWrites(QFile::decodeName(name));
    QByteArray temporary = temporaryPrefix(name) + "XXXXXX";
    int error = before(WriteStep::Open);
    const int fd = error ? -1 : ::mkstemp(temporary.data());
    if (error == 0 && fd < 0)
        error = errno;
    if (fd < 0) {
        if (exists && (error == EACCES || error == EPERM || error == EROFS)) {
            rewriteInPlace(name, content);
            return;
        }
        fail(error);
    }
    // Locked while it exists, so that no other start takes it for the leftover of a crash.
    ::flock(fd, LOCK_EX);
    ::fchmod(fd, exists ? (old.st_mode & 07777) : newFileMode());
    error = writeAll(fd, content);
    if (error == 0)
        error = flush(fd);
    if (error == 0) {
        error = before(WriteStep::Rename);
        if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0)
            error = errno;
        if (error == 0) {
            // The content is on the disk already; closing can no longer lose it.
            closeFile(fd);
            return;
        }
    }
    ::unlink(temporary.constData());
    closeFile(fd);
    fail(error);
}

} // namespace toolkit
