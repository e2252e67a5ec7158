/*
 * Draws a word as black, antialiased, centred text wrapped at its spaces on a white canvas of the
 * given logical size and pixel ratio. The font's pixel size drops one step at a time until the
 * wrapped text fits.
 */
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QFontMetrics>
#include <QPainter>

namespace art {

QImage wordFace(const QString& word, QSize size, const QFont& font, qreal ratio)
{
    const QSize logical = size.expandedTo(QSize(1, 1));
    QImage image = kit::canvas(logical, ratio, Qt::white, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const QRect room = QRect(QPoint(0, 0), logical).adjusted(4, 4, -4, -4);
    QFont f = font;
    // Smaller until the word fits, wrapped at its spaces; never below 6 px.
    for (int px = f.pixelSize() > 0 ? f.pixelSize() : 24; px >= 6; --px) {
        f.setPixelSize(px);
        // This box is measured inside room, a 4 px margin in from each edge. If nothing fits, the
        // loop ends at 6 px and the text is drawn at that size anyway.
        const QRect needed = QFontMetrics(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, word);
        if (room.contains(needed))
            break;
    }
    p.setFont(f);
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, word);
    return image;
}

} // namespace art
