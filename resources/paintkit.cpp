/*
 * Supplies the drawing helpers the pictures share. deviceSize is where a logical size becomes
 * device pixels, and canvas, atRatio and cached all go through it; cached wraps atRatio in a store
 * guarded by a mutex and keyed by name, device size and ratio. Emoji are drawn once per text into
 * a sprite store of their own, also behind a mutex, and scaled at each use. emoji and outlinedText
 * draw on the caller's painter and restore its state; star only returns a path.
 */
#include "resources/paintkit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPen>
#include <QtMath>

namespace art::kit {

QFont comicFont(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("Comic Neue"));
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QPainterPath star(QPointF c, qreal r)
{
    // Inner radius of a regular five-pointed star: r * sin(18°) / sin(126°).
    const qreal inner = r * 0.381966;
    QPainterPath path;
    // Ten vertices alternate outer and inner radius 36° apart, starting at -90°, straight up in
    // y-down coordinates; even i are the five points.
    for (int i = 0; i < 10; ++i) {
        const qreal rad = (i % 2 == 0) ? r : inner;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF pt(c.x() + rad * qCos(a), c.y() + rad * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

namespace {

// One emoji drawn once at a large size on a transparent square. The colour
// font holds bitmaps of one size only, and small point sizes may draw
// nothing, so pictures scale this copy instead.
QImage emojiSprite(const QString& text)
{
    static QMutex mutex;
    static QHash<QString, QImage> sprites;
    QMutexLocker lock(&mutex);
    const auto it = sprites.constFind(text);
    if (it != sprites.constEnd())
        return *it;
    // The 136-pixel square leaves room round the 109-pixel glyph; emoji() scales by side/109, so a
    // size of 32 gives a square of 136 × 32 / 109 ≈ 39.9 pixels whose glyph is about 32 high.
    constexpr int side = 136;
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(109); // the font's own bitmap size
        QPainter p(&img);
        p.setFont(f);
        // Centre on the advance and the line box: ink bounds of colour glyphs
        // are unreliable (variation selectors add empty width).
        const QFontMetricsF fm(f);
        const qreal advance = fm.horizontalAdvance(text);
        p.drawText(QPointF((side - advance) / 2, side / 2.0 + (fm.ascent() - fm.descent()) / 2), text);
    }
    sprites.insert(text, img);
    return img;
}

} // namespace

void emoji(QPainter& p, const QString& text, QPointF c, qreal size)
{
    const QImage sprite = emojiSprite(text);
    const qreal side = size * sprite.width() / 109.0;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(c.x() - side / 2, c.y() - side / 2, side, side), sprite);
    p.restore();
}

void outlinedText(QPainter& p, const QString& text, const QFont& font, QPointF c,
                  const QColor& fill, const QColor& outline, qreal outlineWidth)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(c.x() - b.center().x(), c.y() - b.center().y());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (outlineWidth > 0) {
        // The pen is twice the outline width because a stroke straddles the path and fillPath
        // afterwards covers its inner half, leaving outlineWidth showing outside the letters.
        QPen pen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.fillPath(path, fill);
    p.restore();
}

QSize deviceSize(QSize size, qreal ratio)
{
    return QSize(qMax(1, qRound(size.width() * ratio)), qMax(1, qRound(size.height() * ratio)));
}

QImage canvas(QSize size, qreal ratio, const QColor& fill, QImage::Format format)
{
    QImage img(deviceSize(size, ratio), format);
    img.setDevicePixelRatio(ratio);
    img.fill(fill);
    return img;
}

QImage atRatio(QSize size, qreal ratio, const std::function<QImage(QSize)>& draw)
{
    QImage img = draw(deviceSize(size, ratio));
    img.setDevicePixelRatio(ratio);
    return img;
}

QImage cached(const char* key, QSize size, qreal ratio, const std::function<QImage(QSize)>& draw)
{
    static QMutex mutex;
    static QHash<QString, QImage> store;
    const QSize device = deviceSize(size, ratio);
    // The key holds the device size and the ratio, as "title/1856x1372@2" for 928 × 686 at 2, so
    // one logical size at two ratios is drawn and kept twice.
    const QString id =
        QStringLiteral("%1/%2x%3@%4").arg(QLatin1String(key)).arg(device.width()).arg(device.height()).arg(ratio);
    {
        QMutexLocker lock(&mutex);
        const auto it = store.constFind(id);
        if (it != store.constEnd())
            return *it;
    }
    // Drawing runs outside the lock so other lookups are not held up; if two threads miss the same
    // key, both draw and the later insert is kept.
    QImage img = atRatio(size, ratio, draw);
    QMutexLocker lock(&mutex);
    store.insert(id, img);
    return img;
}

} // namespace art::kit
