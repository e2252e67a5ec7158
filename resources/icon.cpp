// The program's icon: a letter tile with a "P".
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QPainter>
#include <QPixmap>

namespace art {

void paintProgramIcon(QPainter& p, int px)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A wooden letter tile seen from the front, its lower edge in shade.
    const qreal m = px * 0.06, radius = px * 0.16;
    const QRectF face(m, m, px - 2 * m, px - 2 * m - px * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB2, 0x7B, 0x2C));
    p.drawRoundedRect(face.translated(0, px * 0.06), radius, radius);
    p.setBrush(QColor(0xF6, 0xC3, 0x4A));
    p.drawRoundedRect(face, radius, radius);
    if (px >= 32) {
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(QRectF(face.left() + px * 0.08, face.top() + px * 0.05, face.width() - px * 0.16, px * 0.1),
                          px * 0.05, px * 0.05);
    }
    kit::outlinedText(p, QStringLiteral("P"), kit::comicFont(px * 0.78), face.center() + QPointF(0, px * 0.01),
                      QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0xF8, 0xE1), px >= 32 ? px * 0.025 : 0);
    if (px >= 48) // a star in the corner, as on the title's games box
        p.fillPath(kit::star(QPointF(face.right() - px * 0.14, face.bottom() - px * 0.15), px * 0.08),
                   QColor(0x1E, 0x88, 0xE5));
    p.restore();
}

QIcon programIcon()
{
    // Every window hands the window manager each size. One of 256 pixels
    // alone passes the X server's largest request and took 8 ms of every
    // window's opening (1 ms for all the others together); a desktop's large
    // icons come from the installed icon theme, drawn up to 512.
    QIcon icon;
    for (int px : {16, 24, 32, 48, 64, 128}) {
        QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        paintProgramIcon(p, px);
        p.end();
        icon.addPixmap(QPixmap::fromImage(img));
    }
    return icon;
}

} // namespace art
