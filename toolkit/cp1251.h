#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

// Windows-1251 bytes for a text; a character that Windows-1251 lacks becomes "?".
QByteArray toWindows1251(const QString &text);

} // namespace toolkit
