// Renders the title picture at the menu's size when the program is built, so
// that start-up shows a finished picture instead of drawing it.
//
//   pw_artrender OUT WIDTH HEIGHT
// OUT ending in ".jpg" is a JPEG; any other name gets the bare pixels, rows of
// the toolkit's 32-bit RGB as they lie in memory, which the program shows
// from its own image without decoding or copying them.
#include "resources/art.h"

#include <QFile>
#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QSize size(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    const QImage picture = art::titlePicture(size, 1).convertToFormat(QImage::Format_RGB32);
    // JPEG: it decodes several times faster than PNG, and at this quality the
    // flat colours and outlined letters show no artefacts.
    if (out.endsWith(QLatin1String(".jpg")))
        return picture.save(out, "JPG", 95) ? 0 : 1;
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    for (int y = 0; y < picture.height(); ++y)
        if (file.write(reinterpret_cast<const char*>(picture.constScanLine(y)), qint64(picture.width()) * 4)
            != qint64(picture.width()) * 4)
            return 1;
    return file.flush() ? 0 : 1;
}
