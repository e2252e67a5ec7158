#include "resources/polish_setup_label.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace art {
namespace {

QImage drawLabel(const QString& text, QSize size)
{
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xFF, 0xFF, 0xE1));
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));

    // The plain sans the tooltips use; it has every Polish letter.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    const int room = img.width() - 4;
    int pixels = qMax(6, img.height() - 5);
    for (; pixels > 6; --pixels) {
        f.setPixelSize(pixels);
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            break;
    }
    f.setPixelSize(pixels);
    p.setFont(f);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    return img;
}

} // namespace

QString polishKeyboardText(int index)
{
    return index == 1 ? QStringLiteral("Ukryj klawiaturę") : QStringLiteral("Pokaż klawiaturę");
}

QImage polishKeyboardLabel(int index, QSize size) { return drawLabel(polishKeyboardText(index), size); }

} // namespace art
