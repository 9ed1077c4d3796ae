#pragma once

#include <QByteArray>

namespace toolkit {

// Whether GIF data runs whole from its header to its trailer, every block complete. A file cut
// short would otherwise decode into a half-drawn picture.
bool isCompleteGif(const QByteArray &data);

} // namespace toolkit
