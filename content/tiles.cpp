/*
 * Paints three pictures in memory with Qt and returns each as a new QImage; they share no state.
 * The plaster texture takes two passes: four wrapping noise grids of rising detail are summed into
 * a height field, then each pixel is shaded from its height and a diagonal slope. The player tile
 * and the card back are drawn directly with QPainter.
 */
#include "tiles.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <vector>

namespace tiles {

namespace {

// Value noise on a grid that wraps at the tile's edge, so the texture repeats
// without seams.
struct WrapNoise {
    int cells;
    std::vector<double> v;
    // Holds cells × cells random values in [0, 1) from a fixed seed, so a given seed always gives
    // the same texture; cells must be positive.
    WrapNoise(int cells, quint32 seed) : cells(cells), v(size_t(cells * cells))
    {
        QRandomGenerator rng(seed);
        for (double& x : v)
            x = rng.generateDouble();
    }
    double at(int x, int y) const
    {
        // The double modulo also wraps negatives: with cells 4, x = -1 gives 3 and x = 4 gives 0,
        // so the last column blends into the first.
        x = ((x % cells) + cells) % cells;
        y = ((y % cells) + cells) % cells;
        return v[size_t(y * cells + x)];
    }
    // u, v in [0, 1)
    double sample(double u, double w) const
    {
        const double x = u * cells, y = w * cells;
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        double fx = x - x0, fy = y - y0;
        // Smoothstep easing hides the grid lines, for example fx 0.2 becomes 0.104.
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        return a + (b - a) * fy;
    }
};

} // namespace

QImage stucco()
{
    constexpr int N = 256;
    // Trowel marks are broad soft swells; the sand in the plaster is fine grain.
    const WrapNoise broad(4, 11), mid(16, 23), fine(64, 37), grain(256, 51);
    std::vector<double> height(N * N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const double u = x / double(N), w = y / double(N);
            height[size_t(y * N + x)] = 0.5 * broad.sample(u, w) + 0.3 * mid.sample(u, w)
                                        + 0.15 * fine.sample(u, w) + 0.05 * grain.sample(u, w);
        }
    QImage img(N, N, QImage::Format_RGB32);
    const double base[3] = {196, 104, 70}; // terracotta
    for (int y = 0; y < N; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < N; ++x) {
            auto h = [&](int xx, int yy) { return height[size_t(((yy + N) % N) * N + (xx + N) % N)]; };
            // Light from the upper left picks out the relief.
            const double slope = (h(x - 2, y - 2) - h(x + 2, y + 2)) * 2.2;
            const double tone = 0.86 + 0.28 * (h(x, y) - 0.5) + slope;
            // At each pixel the finest grid falls exactly on a grid point, so this reads one raw
            // value; about 7% of them exceed 0.93 and become dark specks.
            const double speck = grain.sample(x / double(N), y / double(N)) > 0.93 ? -18 : 0;
            int c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = std::clamp(int(base[i] * tone + speck + (i == 1 ? 6 * (h(x, y) - 0.5) : 0)), 0, 255);
            row[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    return img;
}

QImage playerSquare(bool playerTwo)
{
    const QSize size(186, 140);
    QImage img(size, QImage::Format_RGB32);
    const QColor main = playerTwo ? QColor(235, 20, 20) : QColor(20, 40, 235);
    const QColor light = main.lighter(150), dark = main.darker(160);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // This dark fill stays visible only in the lower-right strip, which becomes the shadowed
    // bevel; the shapes below use literal 186 and 140, so they must change along with size.
    p.fillRect(img.rect(), dark);
    // A raised tile: light upper-left bevel, dark lower-right, a soft face.
    const int b = 8;
    QPolygonF top{{0, 0}, {186, 0}, {186 - b, b}, {b, b}, {b, 140 - b}, {0, 140}};
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPolygon(top);
    QLinearGradient face(0, b, 0, 140 - b);
    face.setColorAt(0, main.lighter(118));
    face.setColorAt(1, main.darker(112));
    p.fillRect(QRect(b, b, 186 - 2 * b, 140 - 2 * b), face);
    return img;
}

QImage questionMark()
{
    QImage img(250, 180, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The corners lie about 154 px from the centre, inside the 170 radius, so they never fully
    // reach the outer colour.
    QRadialGradient bg(125, 90, 170);
    bg.setColorAt(0, QColor(120, 90, 220));
    bg.setColorAt(1, QColor(45, 25, 120));
    p.fillRect(img.rect(), bg);
    // Faint small question marks behind the big one, like the back of a card.
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setBold(true);
    small.setPixelSize(22);
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, 40));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            p.drawText(QPointF(x * 27 + (y % 2) * 13 - 4, y * 24 + 18), QStringLiteral("?"));
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setBold(true);
    big.setPixelSize(150);
    QPainterPath mark;
    mark.addText(0, 0, big, QStringLiteral("?"));
    const QRectF r = mark.boundingRect();
    mark.translate(125 - r.center().x(), 90 - r.center().y());
    p.setPen(QPen(QColor(60, 30, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 205, 40));
    p.drawPath(mark);
    // Filling again without a pen covers the inner half of the 7 px outline, so only about 3.5 px
    // of it shows outside the glyph.
    p.setPen(Qt::NoPen);
    p.drawPath(mark);
    return img;
}

} // namespace tiles
