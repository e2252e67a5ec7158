#pragma once
// The one picture loader: JPEG, BMP and GIF files, recognised by their content
// (and PNG and WebP, which a teacher's pictures come in).
#include <QImage>
#include <QSize>
#include <QString>

namespace picture {

// The decoded picture, or a null image when the file is missing or cannot be decoded.
QImage load(const QString& path);

enum class Fault {
    None,
    Missing,  // no regular file at the path
    TooLarge, // a picture, but of more pixels than the decoder takes on
    Damaged,  // no picture the decoder can read
};
struct Reading {
    QImage image;
    Fault fault = Fault::None;
    QSize size; // as the file gives it, also when it is too large to decode
};
// The picture, or why there is none.
Reading read(const QString& path);
// Whether the picture decodes, with the fault read() would give, decoding no
// more than that needs: every byte of a JPEG is decoded, but to an eighth of
// its width and height. The image is for no one to see.
Reading readToTest(const QString& path);

// A JPEG file image whose data ends before the picture's end marker (a
// download or a copy cut off): it still decodes, with the missing part grey.
bool cutShort(const QByteArray& file);

// The picture scaled to fit `box` whole, keeping its proportions, and centred
// on white in a picture of exactly that size: the games stretch every picture
// to their frame, so one of another shape would come out distorted.
QImage fitted(const QImage& image, QSize box);
// The picture at path, fitted to box as above, turned upright as a camera
// marked it. A large photo is decoded at little more than the size needed.
Reading readFitted(const QString& path, QSize box);
// The same pixels in less memory: an opaque picture of 32 bits a pixel
// kept in 24, converted in place when nothing else shares it. For a large
// picture drawn as it is (the menu's front and title pictures): drawing it
// converts a line at a time, never the whole picture.
QImage compact(QImage image);
// A JPEG file image of the picture.
QByteArray jpeg(const QImage& image, int quality = 90);

} // namespace picture
