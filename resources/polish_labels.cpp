#include "resources/polish_labels.h"
#include "resources/paintkit.h"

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

QImage polishLabel(const QString& text, qreal ratio)
{
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * PadX + 2, metrics.height() + 2 * PadY + 2);
    QImage image = kit::canvas(size, ratio, Qt::black, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1), QColor(PaleYellow));
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(QRect(1 + PadX, 1 + PadY, size.width() - 2 - 2 * PadX, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               text);
    return image;
}

QImage polishLabel(const QString& text, QSize size, qreal ratio)
{
    const QRect box(QPoint(0, 0), size.expandedTo(QSize(1, 1)));
    // The border is the black ground round a filled inside: a drawn line
    // would fall half outside the picture at some ratios.
    QImage image = kit::canvas(box.size(), ratio, Qt::black, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(box.adjusted(1, 1, -1, -1), QColor(PaleYellow));
    p.setPen(Qt::black);
    // Start at the height the box allows, never above the tooltip size.
    QFont font = labelFont();
    const int room = box.width() - 2 - 2;
    int pixels = qBound(6, box.height() - 4, 12);
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    font.setPixelSize(pixels);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
    return image;
}

} // namespace art
