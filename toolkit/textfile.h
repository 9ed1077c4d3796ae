#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace toolkit {

// Lines as a text file: Windows-1251, each line ended by CR LF, the last one included.
QByteArray windows1251Lines(const QStringList &lines);

// Creates or replaces a file with the given content. The new content is written completely
// beside the old file and then takes its place in one step, so a failure never leaves a
// half-written file nor loses the old one. A file the user may not write is not replaced; a
// symbolic link keeps pointing where it did, and the file it names gets the content. Where the
// folder itself cannot take a new file but the old file is writable, the file is overwritten in
// place and then cut to the new length. Failures throw InOutError.
void replaceFile(const QString &path, const QByteArray &content);

// Removes what writes of this file that never finished left beside it (".results.txt.XXXXXX"),
// unless a running write still holds it.
void removeUnfinishedWrites(const QString &path);

// The steps of a write, in order.
enum class WriteStep { Open, Reserve, Write, Flush, Truncate, Close, Rename };

// Called before each step of replaceFile; a nonzero result fails that step with this error code.
// For tests that stop or fail a write at each step; empty by default.
void setWriteStepHook(std::function<int(WriteStep)> hook);

} // namespace toolkit
