// National flags for the English-variant buttons and the language chooser.
// Drawn in device pixels, band edges rounded to whole pixels, so that the
// flags stay crisp on the small buttons (60 x 40 px and less) at any ratio.
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace art {
namespace {

QImage blank(QSize size)
{
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

// Horizontal or vertical bands of equal size.
QImage bands(QSize size, std::initializer_list<QColor> colours, Qt::Orientation along)
{
    QImage img = blank(size);
    QPainter p(&img);
    const int n = int(colours.size());
    const int extent = along == Qt::Horizontal ? img.height() : img.width();
    int i = 0;
    for (const QColor& c : colours) {
        const int a = qRound(qreal(extent) * i / n);
        const int b = qRound(qreal(extent) * (i + 1) / n);
        if (along == Qt::Horizontal)
            p.fillRect(0, a, img.width(), b - a, c);
        else
            p.fillRect(a, 0, b - a, img.height(), c);
        ++i;
    }
    return img;
}

QImage drawBritish(QSize size)
{
    static const QColor blue(0x01, 0x21, 0x69);
    static const QColor red(0xC8, 0x10, 0x2E);
    QImage img = blank(size);
    const qreal w = img.width(), h = img.height();
    const qreal u = h / 30.0; // the flag's construction unit: a thirtieth of its height
    QPainter p(&img);
    p.fillRect(img.rect(), blue);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(img.rect());

    const QPointF c(w / 2, h / 2);
    const qreal far = w + h; // arms run past the corners; the clip trims them
    const QPointF corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};

    // White saltire, 6 units wide, corner to corner.
    for (int i = 0; i < 2; ++i) {
        QPointF d = corners[i + 2] - corners[i];
        d /= qSqrt(QPointF::dotProduct(d, d));
        const QPointF n(-d.y(), d.x());
        const QPointF a = c - d * far, b = c + d * far;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({a + n * 3 * u, b + n * 3 * u, b - n * 3 * u, a - n * 3 * u}));
    }
    // Red saltire, 2 units wide, lying on the anticlockwise side of each
    // white arm: broad white above the red next to the hoist at the top.
    p.setBrush(red);
    for (const QPointF& corner : corners) {
        QPointF d = corner - c;
        d /= qSqrt(QPointF::dotProduct(d, d));
        const QPointF ccw(d.y(), -d.x()); // anticlockwise as seen on screen (y down)
        const QPointF a = c, b = c + d * far;
        p.drawPolygon(QPolygonF({a, b, b + ccw * 2 * u, a + ccw * 2 * u}));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // St George's cross: red, 6 units, on a white border 10 units wide.
    auto cross = [&](qreal width, const QColor& col) {
        const int px = qRound(width);
        const int x0 = qRound((w - px) / 2), y0 = qRound((h - px) / 2);
        p.fillRect(QRect(x0, 0, px, img.height()), col);
        p.fillRect(QRect(0, y0, img.width(), px), col);
    };
    cross(10 * u, Qt::white);
    cross(6 * u, red);
    return img;
}

QImage drawAmerican(QSize size)
{
    static const QColor red(0xB2, 0x22, 0x34);
    static const QColor blue(0x3C, 0x3B, 0x6E);
    QImage img = blank(size);
    const int W = img.width(), H = img.height();
    QPainter p(&img);
    // Thirteen stripes, red at top and bottom.
    for (int i = 0; i < 13; i += 2) {
        const int a = qRound(qreal(H) * i / 13), b = qRound(qreal(H) * (i + 1) / 13);
        p.fillRect(0, a, W, b - a, red);
    }
    // The canton covers the top seven stripes and two fifths of the length.
    const int ch = qRound(qreal(H) * 7 / 13);
    const int cw = qRound(W * 0.4);
    p.fillRect(0, 0, cw, ch, blue);
    // Fifty stars: nine rows alternating six and five, on an 11 x 9 grid.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal r = 0.0308 * H;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 11; ++col) {
            if ((row + col) % 2)
                continue;
            const QPointF pos(cw * (col + 1) / 12.0, ch * (row + 1) / 10.0);
            // Below a few pixels a star's points blur into a grey smudge;
            // a round dot of similar size reads as a white star.
            if (r < 2.5)
                p.drawEllipse(pos, r * 0.8, r * 0.8);
            else
                p.drawPath(kit::star(pos, r));
        }
    }
    return img;
}

} // namespace

QImage britishFlag(QSize size, qreal ratio)
{
    return kit::cached("flag-gb", size, ratio, drawBritish);
}

QImage americanFlag(QSize size, qreal ratio)
{
    return kit::cached("flag-us", size, ratio, drawAmerican);
}

QImage frenchFlag(QSize size, qreal ratio)
{
    return kit::cached("flag-fr", size, ratio, [](QSize s) {
        return bands(s, {QColor(0x00, 0x55, 0xA4), Qt::white, QColor(0xEF, 0x41, 0x35)}, Qt::Vertical);
    });
}

QImage germanFlag(QSize size, qreal ratio)
{
    return kit::cached("flag-de", size, ratio, [](QSize s) {
        return bands(s, {Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, Qt::Horizontal);
    });
}

QImage polishFlag(QSize size, qreal ratio)
{
    return kit::cached("flag-pl", size, ratio, [](QSize s) {
        return bands(s, {Qt::white, QColor(0xDC, 0x14, 0x3C)}, Qt::Horizontal);
    });
}

} // namespace art
