#pragma once
// GIF files for the few pictures whose format is GIF (the notes' Polish
// pages), written with giflib: Qt reads GIF but cannot write it.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace gif {

// The picture as a GIF file. An image of at most 256 colours keeps them
// exactly; more are reduced to 256 by giflib's quantizer. Pixels with alpha
// 0 become the file's transparent colour (only when the image has some).
// An empty result and an error text when it cannot be encoded.
QByteArray encode(const QImage& image, QString* error = nullptr);

} // namespace gif
