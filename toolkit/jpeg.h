#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace toolkit {

// Decodes a baseline or progressive JPEG with libjpeg; a null image when the data is not one.
QImage decodeJpeg(const QByteArray &data);

// Reads and decodes a JPEG file or resource.
QImage loadJpeg(const QString &path);

} // namespace toolkit
