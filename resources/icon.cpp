// The program's icon: a letter tile with a "P".
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QPainter>
#include <QPixmap>

namespace art {
namespace {

QImage tile(int px)
{
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = px * 0.06;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xC4, 0x30));
    p.drawRoundedRect(QRectF(m, m, px - 2 * m, px - 2 * m), px * 0.18, px * 0.18);
    kit::outlinedText(p, QStringLiteral("P"), kit::comicFont(px * 0.8), QPointF(px / 2.0, px / 2.0),
                      QColor(0xC6, 0x28, 0x28), Qt::white, 0);
    return img;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int px : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(tile(px)));
    return icon;
}

} // namespace art
