#pragma once
// The one picture loader: JPEG, BMP and GIF files, recognised by their content.
#include <QImage>
#include <QString>

namespace picture {

// The decoded picture, or a null image when the file is missing or cannot be decoded.
QImage load(const QString& path);

} // namespace picture
