#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace toolkit {

// Lines as a text file: Windows-1251, each line ended by CR LF, the last one included.
QByteArray windows1251Lines(const QStringList &lines);

// Creates or replaces a file with the given content. The new content is written completely
// beside the old file and then takes its place in one step, so a failure never leaves a
// half-written file nor loses the old one. Where the folder itself cannot take a new file but
// the old file is writable, the file is rewritten in place. Failures throw InOutError.
void replaceFile(const QString &path, const QByteArray &content);

} // namespace toolkit
