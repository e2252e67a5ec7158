// Draws the program's icon for the desktop when the program is built, from
// the code that draws its window icon: a PNG for each size asked for, in the
// icon theme's folder layout, and the same drawing as SVG.
// Usage: pw_iconrender <theme folder> <size>...
#include "resources/art.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

namespace {
constexpr int SvgSize = 256; // the drawing with every detail
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int px = QString::fromLocal8Bit(argv[i]).toInt();
        if (px <= 0)
            return 2;
        const QString folder = QStringLiteral("%1x%1/apps").arg(px);
        if (!theme.mkpath(folder))
            return 1;
        QImage img(px, px, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        art::paintProgramIcon(p, px);
        p.end();
        if (!img.save(theme.filePath(folder + QStringLiteral("/pindlewick.png")), "PNG"))
            return 1;
    }
    // Text in the drawing is laid down as outlines, so the SVG needs no font.
    if (!theme.mkpath(QStringLiteral("scalable/apps")))
        return 1;
    QSvgGenerator svg;
    svg.setFileName(theme.filePath(QStringLiteral("scalable/apps/pindlewick.svg")));
    svg.setSize(QSize(SvgSize, SvgSize));
    svg.setViewBox(QRect(0, 0, SvgSize, SvgSize));
    svg.setResolution(96); // so that its width in mm is SvgSize CSS pixels
    svg.setTitle(QStringLiteral("Pindlewick"));
    svg.setDescription(QStringLiteral("The Pindlewick icon: a letter tile with a P"));
    QPainter p(&svg);
    art::paintProgramIcon(p, SvgSize);
    return p.end() ? 0 : 1;
}
