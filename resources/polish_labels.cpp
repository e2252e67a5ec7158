#include "resources/polish_labels.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace art {
namespace {
// A plain sans with every Polish letter; 12 px is the size of the tooltips.
QFont labelFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(12);
    return f;
}
constexpr QRgb PaleYellow = qRgb(0xFF, 0xFF, 0xE1);
constexpr int PadX = 4, PadY = 2;
} // namespace

QImage polishLabel(const QString& text)
{
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * PadX + 2, metrics.height() + 2 * PadY + 2);
    QImage image(size, QImage::Format_RGB32);
    image.fill(PaleYellow);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.setFont(font);
    p.drawText(QRect(1 + PadX, 1 + PadY, size.width() - 2 - 2 * PadX, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               text);
    return image;
}

QImage polishLabel(const QString& text, QSize size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(PaleYellow);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    // Start at the height the box allows, never above the tooltip size.
    QFont font = labelFont();
    const int room = image.width() - 2 - 2;
    int pixels = qBound(6, image.height() - 4, 12);
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    font.setPixelSize(pixels);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace art
