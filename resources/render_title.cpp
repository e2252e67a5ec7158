// Renders the title picture at the menu's size when the program is built, so
// that start-up loads a finished picture instead of drawing it.
#include "resources/art.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QSize size(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    // JPEG: it decodes several times faster than PNG, and at this quality the
    // flat colours and outlined letters show no artefacts.
    return art::titlePicture(size).save(QString::fromLocal8Bit(argv[1]), "JPG", 95) ? 0 : 1;
}
