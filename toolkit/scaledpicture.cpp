/*
 * Finds the @2x drawing beside a picture: any resource one is taken as it is, a disk one only at
 * exactly double the size.
 */
#include "toolkit/scaledpicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace toolkit {

QString sharperVariant(const QString &path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0 || path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = path.left(path.size() - suffix.size() - (suffix.isEmpty() ? 0 : 1));
    const QString variant = base + QStringLiteral("@2x") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    if (!QFileInfo::exists(variant))
        return {};
    if (path.startsWith(QLatin1Char(':')))
        return variant;
    const QSize size = QImageReader(path).size();
    return size.isValid() && QImageReader(variant).size() == size * 2 ? variant : QString();
}

} // namespace toolkit
