// The menu's front pictures, one per English variant.
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QPainter>

namespace art {

QImage frontPicture(QSize size, bool american)
{
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF scene(255, 60, 425, 480);
    p.setPen(Qt::NoPen);
    p.setBrush(american ? QColor(0xFF, 0xC1, 0x07) : QColor(0xD3, 0x2F, 0x2F));
    p.drawRoundedRect(QRectF(scene.left() + 40, scene.bottom() - 140, 340, 110), 16, 16);
    return img;
}

} // namespace art
