// The title picture shown over the menu until the opening animation cuts it
// away: the program's name in bouncing colourful letters over an open box of
// games (picture cards, dice and letter tiles) on a sunburst.
// Drawn in a 928 x 686 layout and scaled to the size asked for.
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>
#include <QtMath>

namespace art {
namespace {

// The space every drawing function below works in; drawTitle scales it to the picture asked for,
// so coordinates here are design pixels.
constexpr qreal DesignW = 928, DesignH = 686;

void sunburst(QPainter& p, QPointF c)
{
    p.fillRect(QRectF(0, 0, DesignW, DesignH), QColor(0xFF, 0xE0, 0x82));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xCA, 0x28));
    // Twenty-four 15° sectors with only the even ones filled give twelve rays alternating with the
    // pale ground.
    const int rays = 24;
    // Longer than the design's diagonal, about 1154, so each ray's outer end lies beyond the
    // picture wherever c stands inside it.
    const qreal far = DesignW + DesignH;
    for (int i = 0; i < rays; i += 2) {
        const qreal a0 = 2 * M_PI * i / rays, a1 = 2 * M_PI * (i + 1) / rays;
        p.drawPolygon(QPolygonF({c, c + QPointF(qCos(a0), qSin(a0)) * far, c + QPointF(qCos(a1), qSin(a1)) * far}));
    }
    // brighter in the middle, warmer at the edges
    QRadialGradient glow(c, DesignW * 0.7);
    // Drawn after the rays, so the glow's alpha tints rays and ground alike.
    glow.setColorAt(0, QColor(255, 255, 240, 200));
    glow.setColorAt(0.45, QColor(255, 255, 240, 40));
    glow.setColorAt(1, QColor(255, 143, 0, 90));
    p.fillRect(QRectF(0, 0, DesignW, DesignH), glow);
}

void confetti(QPainter& p)
{
    // fixed positions, so that every start shows the same picture
    struct Bit { qreal x, y, r; QRgb colour; bool star; };
    const Bit bits[] = {
        {60, 60, 16, 0xE53935, true},   {880, 70, 14, 0x1E88E5, true},  {150, 250, 9, 0x43A047, false},
        {800, 250, 10, 0x8E24AA, false}, {40, 400, 12, 0x1E88E5, true},  {890, 420, 15, 0xE53935, true},
        {110, 640, 10, 0x8E24AA, false}, {860, 640, 10, 0x43A047, false}, {230, 40, 8, 0xFB8C00, false},
        {700, 36, 8, 0x43A047, false},   {470, 30, 11, 0x8E24AA, true},  {70, 520, 8, 0xFB8C00, false},
        {820, 530, 9, 0x1E88E5, false},
    };
    // Every bit gets a white rim; for stars, r is the outer radius given to kit::star.
    p.setPen(QPen(Qt::white, 2.5));
    for (const Bit& b : bits) {
        p.setBrush(QColor(b.colour));
        if (b.star)
            p.drawPath(kit::star(QPointF(b.x, b.y), b.r));
        else
            p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }
}

void titleText(QPainter& p)
{
    const QString name = QStringLiteral("Pindlewick");
    const QRgb colours[] = {0xE53935, 0xFB8C00, 0x43A047, 0x1E88E5, 0x8E24AA,
                            0xE53935, 0xFB8C00, 0x43A047, 0x1E88E5, 0x8E24AA};
    const QFont font = kit::comicFont(158);
    // Lay the letters out along the word's own advances, then give each a
    // little tilt and bounce.
    QPainterPath whole;
    whole.addText(0, 0, font, name);
    const QRectF wb = whole.boundingRect();
    // Shrinks the word only when it is wider than the design less 60, that is 868: a 1000-wide
    // word gets 0.868, a narrower one keeps 1.
    const qreal scale = qMin(1.0, (DesignW - 60) / wb.width());
    // Puts the scaled word's ink centre on the design's centre line, with the baseline at y 190.
    const QPointF origin(DesignW / 2 - wb.center().x() * scale, 190);
    const QFontMetricsF fm(font);
    qreal x = 0;
    struct Letter { QPainterPath path; QColor colour; };
    QList<Letter> letters;
    for (int i = 0; i < name.size(); ++i) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, name.mid(i, 1));
        const QRectF gb = glyph.boundingRect();
        QTransform t;
        // The transform applies its steps last-first: each glyph is centred on x 0, scaled, tilted
        // about its baseline centre, then moved to where its centre falls along the word; odd
        // letters sit 8 lower tilted +5°, even ones 8 higher at -5°.
        t.translate(origin.x() + x * scale + gb.center().x() * scale, origin.y() + (i % 2 ? 8 : -8));
        t.rotate(i % 2 ? 5 : -5);
        t.scale(scale, scale);
        t.translate(-gb.center().x(), 0);
        letters.append({t.map(glyph), QColor(colours[i])});
        // Advances add up in unscaled font units and are scaled where they are used above.
        x += fm.horizontalAdvance(name.at(i));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Four passes over all letters, each finished before the next, so every shadow lies under
    // every outline; the dark 22-pixel stroke shows 6 pixels beyond the 10-pixel white one, and
    // the gradient fill covers both strokes' inner halves.
    for (const Letter& l : letters) // shadow
        p.fillPath(l.path.translated(6, 8), QColor(0, 0, 0, 60));
    for (const Letter& l : letters)
        p.strokePath(l.path, QPen(QColor(0x1A, 0x23, 0x7E), 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Letter& l : letters)
        p.strokePath(l.path, QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Letter& l : letters) {
        const QRectF b = l.path.boundingRect();
        QLinearGradient shine(0, b.top(), 0, b.bottom());
        shine.setColorAt(0, l.colour.lighter(135));
        shine.setColorAt(1, l.colour);
        p.fillPath(l.path, shine);
    }
}

// The cards' motifs are drawn here rather than taken from the colour emoji
// font: the title is drawn at start-up, and loading that font costs more than
// the whole picture.
enum class Motif { Apple, House, Fish, Star };

void drawMotif(QPainter& p, Motif m, QPointF c)
{
    // Coordinates are offsets from c; the pen is set afresh on each call because the apple and
    // star cases leave it off.
    p.setPen(QPen(QColor(0x37, 0x47, 0x4F), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (m) {
    case Motif::Apple: {
        p.setBrush(QColor(0xE5, 0x39, 0x35));
        QPainterPath apple;
        // Two overlapping ellipses make the apple's lobes; simplified() merges them into one
        // outline so the stroke does not cross the middle.
        apple.setFillRule(Qt::WindingFill);
        apple.addEllipse(c + QPointF(-11, 5), 17, 20);
        apple.addEllipse(c + QPointF(11, 5), 17, 20);
        p.drawPath(apple.simplified());
        p.drawLine(c + QPointF(0, -12), c + QPointF(3, -26));
        p.setBrush(QColor(0x43, 0xA0, 0x47));
        p.drawEllipse(QRectF(c.x() + 4, c.y() - 28, 16, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(c + QPointF(-14, -2), 5, 8);
        break;
    }
    case Motif::House:
        p.setBrush(QColor(0xFF, 0xCC, 0x80));
        p.drawRect(QRectF(c.x() - 24, c.y() - 4, 48, 34));
        p.setBrush(QColor(0xD3, 0x2F, 0x2F));
        p.drawPolygon(QPolygonF({c + QPointF(-32, -2), c + QPointF(0, -30), c + QPointF(32, -2)}));
        p.setBrush(QColor(0x6D, 0x4C, 0x41));
        p.drawRect(QRectF(c.x() - 7, c.y() + 10, 14, 20));
        p.setBrush(QColor(0x81, 0xD4, 0xFA));
        p.drawRect(QRectF(c.x() + 11, c.y() + 4, 9, 9));
        break;
    case Motif::Fish:
        p.setBrush(QColor(0xFF, 0x98, 0x00));
        p.drawPolygon(QPolygonF({c + QPointF(14, 0), c + QPointF(32, -15), c + QPointF(32, 15)}));
        p.drawEllipse(c + QPointF(-6, 0), 24, 15);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(-18, -3), 5, 5);
        p.setBrush(Qt::black);
        p.drawEllipse(c + QPointF(-18, -3), 2, 2);
        break;
    case Motif::Star:
        p.setBrush(QColor(0xFF, 0xCA, 0x28));
        p.drawPath(kit::star(c + QPointF(0, 4), 32));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x37, 0x47, 0x4F));
        p.drawEllipse(c + QPointF(-6, 4), 2.5, 3.5);
        p.drawEllipse(c + QPointF(6, 4), 2.5, 3.5);
        break;
    }
}

// The card spans y -150 to 0 from its foot, so it tilts round its bottom centre. Layers: white
// card, border colour 7 in, cream 13 in, motif 98 above the foot.
void pictureCard(QPainter& p, QPointF foot, qreal angle, Motif motif, QRgb border)
{
    p.save();
    p.translate(foot);
    p.rotate(angle);
    const QRectF card(-52, -150, 104, 150);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4F), 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(border));
    p.drawRoundedRect(card.adjusted(7, 7, -7, -7), 7, 7);
    p.setBrush(QColor(0xFF, 0xFD, 0xE7));
    p.drawRoundedRect(card.adjusted(13, 13, -13, -13), 5, 5);
    drawMotif(p, motif, QPointF(0, -98));
    p.restore();
}

// Order gives the depth: the dark inside first, then the cards, then the side and front, which
// hide the cards' lower parts so they seem to stand in the box.
void gamesBox(QPainter& p)
{
    const QColor red(0xD8, 0x1B, 0x60), side(0xA0, 0x10, 0x48), inside(0x5D, 0x0A, 0x2E);
    const qreal left = 270, right = 640, top = 440, bottom = 612, depth = 44;
    // back rim and the dark inside of the box
    p.setPen(QPen(QColor(0x37, 0x13, 0x24), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(inside);
    // The back rim leans up and right by depth across and 0.6 × depth up, the same slant as the
    // right side.
    p.drawPolygon(QPolygonF({{left, top}, {left + depth, top - depth * 0.6}, {right + depth, top - depth * 0.6},
                             {right, top}}));
    // cards standing up out of the box
    pictureCard(p, QPointF(350, 470), -18, Motif::Apple, 0x43A047);
    pictureCard(p, QPointF(430, 455), -6, Motif::House, 0x1E88E5);
    pictureCard(p, QPointF(515, 455), 6, Motif::Fish, 0xFB8C00);
    pictureCard(p, QPointF(595, 470), 18, Motif::Star, 0x8E24AA);
    // right side and front of the box
    p.setPen(QPen(QColor(0x37, 0x13, 0x24), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(side);
    p.drawPolygon(QPolygonF({{right, top}, {right + depth, top - depth * 0.6}, {right + depth, bottom - depth * 0.6},
                             {right, bottom}}));
    p.setBrush(red);
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    // a bright band with stars across the front
    p.setPen(Qt::NoPen);
    // The band spans top+58 to top+114; its stars sit on its middle line, top+86, at x 315, 385
    // and so on to 595.
    p.fillRect(QRectF(left + 1.5, top + 58, right - left - 3, 56), QColor(0xFF, 0xD5, 0x4F));
    const QRgb starColours[] = {0xE53935, 0x1E88E5, 0x43A047, 0x8E24AA, 0xFB8C00};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(starColours[i]));
        p.drawPath(kit::star(QPointF(left + 45 + i * 70, top + 86), 20));
    }
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRect(QRectF(left + 1.5, top + 1.5, right - left - 3, 14));
}

// Pips build up: an odd count adds the centre, two or more one diagonal, four or more the other,
// six the middle pair. So 5 is centre and four corners, 3 centre and one diagonal, 6 no centre.
void die(QPainter& p, QPointF c, qreal size, qreal angle, int pips)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QRectF face(-size / 2, -size / 2, size, size);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4F), 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(face, size * 0.18, size * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    const qreal d = size * 0.27, r = size * 0.09;
    QList<QPointF> at;
    if (pips % 2)
        at << QPointF(0, 0);
    if (pips >= 2)
        at << QPointF(-d, -d) << QPointF(d, d);
    if (pips >= 4)
        at << QPointF(d, -d) << QPointF(-d, d);
    if (pips == 6)
        at << QPointF(-d, 0) << QPointF(d, 0);
    for (const QPointF& pt : at)
        p.drawEllipse(pt, r, r);
    p.restore();
}

// A 70-pixel tile rotated about its centre, its shadow drawn first offset by (4, 6). An outline
// width of 0 makes outlinedText fill only; the letter sits just left of and above centre, the
// points at (24, 23) in the lower right.
void letterTile(QPainter& p, QPointF c, qreal angle, const QString& letter, int points)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    const qreal s = 70;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(QRectF(-s / 2 + 4, -s / 2 + 6, s, s), 9, 9);
    p.setPen(QPen(QColor(0x8D, 0x6E, 0x63), 3));
    p.setBrush(QColor(0xF6, 0xE3, 0xB4));
    p.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s), 9, 9);
    kit::outlinedText(p, letter, kit::comicFont(50), QPointF(-3, -2), QColor(0x3E, 0x27, 0x23), Qt::white, 0);
    kit::outlinedText(p, QString::number(points), kit::comicFont(16), QPointF(s / 2 - 11, s / 2 - 12),
                      QColor(0x3E, 0x27, 0x23), Qt::white, 0);
    p.restore();
}

// Everything is drawn in design coordinates after one scale to the image: a 464 × 343 picture gets
// 0.5 both ways. Layers go back to front, the title last so it covers the rest.
QImage drawTitle(QSize size)
{
    // The sunburst covers every pixel, so the image is not filled first.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(img.width() / DesignW, img.height() / DesignH);
    {
        // The soft background is drawn at half size and scaled up: it has no
        // fine detail, and this halves the start-up cost of the picture.
        QImage back(qCeil(DesignW / 2), qCeil(DesignH / 2), QImage::Format_RGB32);
        QPainter bp(&back);
        bp.setRenderHint(QPainter::Antialiasing);
        bp.scale(0.5, 0.5);
        sunburst(bp, QPointF(DesignW / 2, 470));
        bp.end();
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, DesignW, DesignH), back);
        p.restore();
    }
    confetti(p);
    gamesBox(p);
    die(p, QPointF(228, 600), 74, -14, 5);
    die(p, QPointF(312, 628), 62, 10, 3);
    letterTile(p, QPointF(612, 622), -8, QStringLiteral("A"), 1);
    letterTile(p, QPointF(690, 600), 6, QStringLiteral("B"), 3);
    letterTile(p, QPointF(762, 630), -4, QStringLiteral("C"), 3);
    titleText(p);
    return img;
}

} // namespace

// Draws the title once per device size and ratio under the key "title", then returns the kept
// copy.
QImage titlePicture(QSize size, qreal ratio)
{
    return kit::cached("title", size, ratio, drawTitle);
}

// Prefers the pictures the build made and falls back to drawing whenever one is missing or made
// for another size.
QImage builtTitlePicture(QSize size, qreal ratio)
{
    // The build draws it for the menu at ratios 1 and 2 (resources/CMakeLists.txt).
    const QSize device = kit::deviceSize(size, ratio);
    if (ratio == 1) {
        // Bare pixels, shown where they lie in the program: nothing decoded,
        // nothing copied. Their size tells that they were drawn for this one.
        const QResource pixels(QStringLiteral(":/title.pixels"));
        // The pixels are usable only uncompressed, since data() then holds the pixels themselves,
        // and only if their count matches: 928 × 686 needs 2,546,432 bytes.
        if (pixels.compressionAlgorithm() == QResource::NoCompression && !device.isEmpty()
            && pixels.size() == qint64(device.width()) * device.height() * 4)
            return QImage(pixels.data(), device.width(), device.height(), device.width() * 4, QImage::Format_RGB32);
        return titlePicture(size, ratio);
    }
    QImage built(QStringLiteral(":/title@%1x.jpg").arg(ratio));
    if (built.size() != device)
        return titlePicture(size, ratio);
    built.setDevicePixelRatio(ratio);
    return built;
}

} // namespace art
