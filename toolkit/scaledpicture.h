#pragma once

#include <QString>

namespace toolkit {

// The picture drawn at twice the size under Qt's name "a@2x.png", for a screen with more than
// one device pixel to a pixel; empty when the ratio is 1, when there is no such file, or when a
// file outside the resources is not exactly twice the size of `path` (a teacher's own picture
// must not be hidden behind an old larger one).
QString sharperVariant(const QString &path, qreal devicePixelRatio);

} // namespace toolkit
