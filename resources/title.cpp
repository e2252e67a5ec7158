// The title picture shown over the menu until the opening animation.
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QPainter>

namespace art {

QImage titlePicture(QSize size)
{
    return kit::cached("title", size, [](QSize s) {
        QImage img(s.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0xC0, 0xC0, 0xC0));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = img.width(), h = img.height();
        // A games box.
        const QRectF box(w * 0.25, h * 0.45, w * 0.5, h * 0.4);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(QColor(0x1E, 0x88, 0xE5));
        p.drawRoundedRect(box, 12, 12);
        kit::outlinedText(p, QStringLiteral("Pindlewick"), kit::comicFont(h * 0.16), QPointF(w / 2, h * 0.25),
                          QColor(0xFF, 0xD5, 0x00), QColor(0x20, 0x20, 0x60), h * 0.012);
        return img;
    });
}

} // namespace art
