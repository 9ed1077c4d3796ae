#pragma once

#include <QIcon>
#include <QString>

namespace toolkit {

// The icon of the picture file `path` (with its "@2x" drawing where the screen wants one), decoded
// only when something first draws it: a window that is never shown costs nothing. Every call
// for the same file returns the same icon, so the windows sharing a face decode it once.
QIcon windowIcon(const QString &path);

} // namespace toolkit
