// The menu's front pictures, one per English variant: a street scene in the
// free middle of the menu and a few motifs in the gaps between its buttons.
// Drawn in the menu's own pixel layout (929 x 687) and scaled to the size
// asked for, so the motifs stay clear of the buttons at any size.
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace art {
namespace {

// The design space every scene and motif below is placed in. drawFront scales the painter by the
// requested size over these numbers on each axis, so a 464 x 343 picture draws at about 0.5 in
// both directions, and any other aspect stretches the drawing rather than moving anything.
constexpr qreal DesignW = 929, DesignH = 687;

// The rounded window onto the street, between the two button columns and
// above the flag button.
const QRectF Panel(262, 18, 412, 548);
// The pavement runs from y 478 to 498 and the road from 498 to the panel's bottom at 566 (18 +
// 548). Buildings stand on PavementTop: each top is PavementTop minus the building's height.
constexpr qreal PavementTop = 478, RoadTop = 498;

// QPainter::fillRect paints with the given colour and uses neither the current pen nor the current
// brush, so the brush-based drawing around these calls keeps its settings.
void fillRect(QPainter& p, const QRectF& r, const QColor& c)
{
    p.fillRect(r, c);
}

void windows(QPainter& p, const QRectF& area, int cols, int rows, const QColor& glass, const QColor& frame)
{
    // Splits the area into cols x rows equal cells. For example, a 70-unit-wide area in 2 columns
    // gives 35-unit cells, each holding a pane 22.4 wide that starts 6.3 units in.
    const qreal cw = area.width() / cols, rh = area.height() / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QRectF pane(area.left() + c * cw + cw * 0.18, area.top() + r * rh + rh * 0.15, cw * 0.64, rh * 0.7);
            // The frame goes down first, 1.5 units larger on every side; the glass then covers its
            // middle, so only a thin border keeps the frame colour.
            p.fillRect(pane.adjusted(-1.5, -1.5, 1.5, 1.5), frame);
            p.fillRect(pane, glass);
        }
}

void cloud(QPainter& p, QPointF c, qreal s)
{
    // Four translucent ellipses around c, every size multiplied by s. The pen is left off and the
    // brush white, and later callers set their own.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c, 34 * s, 18 * s);
    p.drawEllipse(c + QPointF(-26 * s, 6 * s), 22 * s, 14 * s);
    p.drawEllipse(c + QPointF(28 * s, 5 * s), 24 * s, 14 * s);
    p.drawEllipse(c + QPointF(-4 * s, -12 * s), 22 * s, 16 * s);
}

void sun(QPainter& p, QPointF c, qreal r)
{
    p.setPen(QPen(QColor(0xFF, 0xC1, 0x07), 4, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, one every 30 degrees, run from 7 to 17 units beyond the disc's edge. This
    // leaves a gap between each ray and the disc.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * (r + 7), c + QPointF(qCos(a), qSin(a)) * (r + 17));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(c, r, r);
}

// A flag on a pole, waving: the picture is drawn in thin vertical slices
// shifted along a sine wave and shaded like folds of cloth.
void flagOnPole(QPainter& p, const QImage& flag, QPointF poleFoot, qreal poleHeight)
{
    const QPointF top(poleFoot.x(), poleFoot.y() - poleHeight);
    p.setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(poleFoot, top);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    p.drawEllipse(top, 4.5, 4.5);
    // Each 2-pixel column of the flag is drawn with its own vertical offset, and that is what
    // makes the wave.
    const int slice = 2;
    for (int x = 0; x < flag.width(); x += slice) {
        // The phase covers one full sine period across the flag's width.
        const qreal phase = x / qreal(flag.width()) * 2 * M_PI;
        // The wave grows from the pole outward: 6% of the height times a factor from 0.2 to 1.2.
        // For a 36-pixel-high flag, that is about 0.43 units at the pole and 2.6 at the free end.
        const qreal dy = qSin(phase) * flag.height() * 0.06 * (x / qreal(flag.width()) + 0.2);
        // Two units right of the pole and 4 below its top, clear of the 4.5-radius knob.
        const QPointF at(top.x() + 2 + x, top.y() + 4 + dy);
        p.drawImage(at, flag, QRect(x, 0, slice, flag.height()));
        // The shade is 40 * cos(phase), from -40 to 40. A positive value lightens the slice with
        // white of that alpha, and a negative one darkens it with black, so both ends are lightest
        // and the middle is darkest.
        const int shade = int(40 * qCos(phase));
        p.fillRect(QRectF(at, QSizeF(slice, flag.height())),
                   shade > 0 ? QColor(255, 255, 255, shade) : QColor(0, 0, 0, -shade));
    }
}

void wheel(QPainter& p, QPointF c, qreal r)
{
    // The wheel has a tyre, a hub at half the radius and a cap at 0.18 of it. Callers centre it on
    // the vehicle's bottom line, so half the wheel hangs below the body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x21, 0x21, 0x21));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0xBD, 0xBD, 0xBD));
    p.drawEllipse(c, r * 0.5, r * 0.5);
    p.setBrush(QColor(0x75, 0x75, 0x75));
    p.drawEllipse(c, r * 0.18, r * 0.18);
}

void road(QPainter& p)
{
    // The pavement is 20 units high with a darker 3-unit kerb along its top; the asphalt then runs
    // to the panel's bottom.
    fillRect(p, QRectF(Panel.left(), PavementTop, Panel.width(), RoadTop - PavementTop), QColor(0xBD, 0xBD, 0xBD));
    fillRect(p, QRectF(Panel.left(), PavementTop, Panel.width(), 3), QColor(0x9E, 0x9E, 0x9E));
    fillRect(p, QRectF(Panel.left(), RoadTop, Panel.width(), Panel.bottom() - RoadTop), QColor(0x55, 0x5A, 0x60));
    // Dashes 30 long every 56 units, starting at x 272. The last one, at 664, runs past the
    // panel's right edge and is trimmed by the clip path set in drawFront.
    for (qreal x = Panel.left() + 10; x < Panel.right(); x += 56)
        fillRect(p, QRectF(x, 543, 30, 5), Qt::white);
}

// --- British street ---------------------------------------------------------

void clockTower(QPainter& p, qreal cx)
{
    const QColor stone(0xD9, 0xB8, 0x6A), shade(0xB8, 0x95, 0x4A);
    // shaft
    fillRect(p, QRectF(cx - 26, 200, 52, PavementTop - 200), stone);
    // Gives four shade strips, at cx-18, -6, +6 and +18, since the next step (cx+30) fails the
    // test.
    for (qreal x = cx - 18; x < cx + 20; x += 12)
        fillRect(p, QRectF(x, 240, 3, PavementTop - 250), shade);
    // clock stage
    fillRect(p, QRectF(cx - 32, 140, 64, 64), stone);
    // A ledge along the bottom of the clock stage (y 140 to 204), where the shaft begins.
    fillRect(p, QRectF(cx - 32, 200, 64, 6), shade);
    p.setPen(QPen(QColor(0x4E, 0x34, 0x2E), 2.5));
    p.setBrush(QColor(0xFF, 0xF8, 0xE1));
    const QPointF face(cx, 172);
    p.drawEllipse(face, 24, 24);
    p.setPen(QPen(Qt::black, 2));
    // Hour marks from 19 to 22 units out on the 24-radius face.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        p.drawLine(face + QPointF(qCos(a), qSin(a)) * 19, face + QPointF(qCos(a), qSin(a)) * 22);
    }
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(face, face + QPointF(0, -15));   // twelve o'clock...
    p.drawLine(face, face + QPointF(10, 3));     // ...well, ten past three
    // belfry with arches
    fillRect(p, QRectF(cx - 28, 108, 56, 32), stone);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5D, 0x40, 0x37));
    // Three arches at cx-16, cx and cx+16. A corner radius of 5 on a 10-wide rect rounds their
    // tops fully.
    for (int i = -1; i <= 1; ++i) {
        QPainterPath arch;
        arch.addRoundedRect(QRectF(cx + i * 16 - 5, 114, 10, 22), 5, 5);
        p.drawPath(arch);
    }
    // spire
    QPainterPath spire;
    // The trapezoid narrows from 60 wide at y 110 to 8 wide at y 42, and its base overlaps the
    // belfry top (y 108) by 2 units.
    spire.moveTo(cx - 30, 110);
    spire.lineTo(cx + 30, 110);
    spire.lineTo(cx + 4, 42);
    spire.lineTo(cx - 4, 42);
    spire.closeSubpath();
    p.setBrush(QColor(0x45, 0x5A, 0x64));
    p.drawPath(spire);
    p.setPen(QPen(QColor(0xFF, 0xC1, 0x07), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, 44), QPointF(cx, 24));
}

void terraces(QPainter& p)
{
    struct House { qreal x, w, h; QColor wall; QColor roof; };
    // Each house starts where the previous one ends (318+78=396, … 614+64=678), so the terrace has
    // no gaps. The last 4 units pass the panel and are clipped.
    const House houses[] = {
        {318, 78, 150, QColor(0xC6, 0x7B, 0x5C), QColor(0x6D, 0x4C, 0x41)},
        {396, 70, 176, QColor(0xEF, 0xE3, 0xC8), QColor(0x54, 0x6E, 0x7A)},
        {466, 82, 138, QColor(0xB5, 0x65, 0x4A), QColor(0x5D, 0x40, 0x37)},
        {548, 66, 166, QColor(0xCF, 0xD8, 0xDC), QColor(0x45, 0x5A, 0x64)},
        {614, 64, 146, QColor(0xD7, 0x9A, 0x6B), QColor(0x6D, 0x4C, 0x41)},
    };
    for (const House& h : houses) {
        // Above the wall sit a 10-unit roof band, a chimney at 65% of the width that rises 26
        // units above the wall, and a chimney cap 30% darker.
        const qreal top = PavementTop - h.h;
        fillRect(p, QRectF(h.x, top, h.w, h.h), h.wall);
        fillRect(p, QRectF(h.x, top - 10, h.w, 10), h.roof);
        fillRect(p, QRectF(h.x + h.w * 0.65, top - 26, 12, 18), h.roof); // chimney
        fillRect(p, QRectF(h.x + h.w * 0.65 - 2, top - 28, 16, 5), h.roof.darker(130));
        // Three floors of two windows, from 10 units below the wall top to 20 above the pavement.
        windows(p, QRectF(h.x + 4, top + 10, h.w - 8, h.h - 30), 2, 3, QColor(0xB3, 0xE5, 0xFC), Qt::white);
    }
}

void doubleDecker(QPainter& p, qreal x, qreal bottom)
{
    const QColor red(0xD3, 0x2F, 0x2F), dark(0xA3, 0x1F, 0x1F);
    // The bottom is at 532, inside the road, and the wheels centred there reach down to 551.
    const qreal w = 250, h = 158, top = bottom - h;
    QPainterPath body;
    body.addRoundedRect(QRectF(x, top, w, h), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(body);
    // cream band between the decks
    fillRect(p, QRectF(x, top + 72, w, 8), QColor(0xFF, 0xF3, 0xE0));
    // upper and lower deck windows; the front is on the right
    const QColor glass(0xCF, 0xEC, 0xFA);
    // Five upper windows at a 44-unit pitch end at x+226. Only four fit on the lower deck (ending
    // at x+182), leaving room for the door at x+190 and the windscreen at x+214.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(glass);
        p.drawRoundedRect(QRectF(x + 14 + i * 44, top + 18, 36, 40), 6, 6);
    }
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(x + 14 + i * 44, top + 90, 36, 38), 6, 6);
    // passengers: heads behind a few windows
    p.setBrush(QColor(0x6D, 0x4C, 0x41));
    // Each head is centred on its window (14 + 36/2 = 32) in the window's lower part (top+18 to
    // top+58). Indices 0, 2, 3 have dark hair and 1, 4 light.
    for (int i : {0, 2, 3})
        p.drawEllipse(QPointF(x + 32 + i * 44, top + 48), 8, 9);
    p.setBrush(QColor(0xFF, 0xCC, 0x80));
    for (int i : {1, 4})
        p.drawEllipse(QPointF(x + 32 + i * 44, top + 48), 8, 9);
    // driver's windscreen and the entrance door
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(x + w - 36, top + 88, 30, 44), 6, 6);
    p.setBrush(QColor(0x37, 0x47, 0x4F));
    p.drawRoundedRect(QRectF(x + 190, top + 88, 14, 58), 3, 3);
    // destination blind (blank) and headlight
    fillRect(p, QRectF(x + w - 40, top + 4, 34, 10), QColor(0x21, 0x21, 0x21));
    p.setBrush(QColor(0xFF, 0xEB, 0x3B));
    p.drawEllipse(QPointF(x + w - 6, bottom - 20), 5, 5);
    // A dark skirt 10 units high over the body's lower edge.
    fillRect(p, QRectF(x, bottom - 10, w, 10), dark);
    wheel(p, QPointF(x + 50, bottom), 19);
    wheel(p, QPointF(x + w - 58, bottom), 19);
}

void phoneBox(QPainter& p, qreal x, qreal bottom)
{
    const QColor red(0xC6, 0x28, 0x28), dark(0x8E, 0x1B, 0x1B);
    // The box stands with its bottom 6 units into the pavement. The roof is 3 units wider on each
    // side and rounded by half its 18-unit height, and the body overlaps its lower 8 units.
    const qreal w = 44, h = 104, top = bottom - h;
    QPainterPath roof;
    roof.addRoundedRect(QRectF(x - 3, top, w + 6, 18), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawPath(roof);
    fillRect(p, QRectF(x, top + 10, w, h - 10), red);
    fillRect(p, QRectF(x + 5, top + 14, w - 10, 7), QColor(0xFA, 0xFA, 0xFA)); // lit sign, no words
    // the door's small panes: three across, six down
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            fillRect(p, QRectF(x + 7 + c * 10.5, top + 26 + r * 11, 8, 8.5), QColor(0xE1, 0xF5, 0xFE));
    fillRect(p, QRectF(x - 3, bottom - 6, w + 6, 6), dark);
}

void bunting(QPainter& p, const QColor* colours, int n)
{
    // A quadratic curve whose control point is 40 units below the string's ends. Its midpoint
    // therefore sags half that, to y0 + 20.
    const qreal y0 = Panel.top() + 14;
    QPainterPath line;
    line.moveTo(Panel.left(), y0);
    line.quadTo(Panel.center().x(), y0 + 40, Panel.right(), y0);
    p.setPen(QPen(QColor(0x61, 0x61, 0x61), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.setPen(Qt::NoPen);
    const int count = 16;
    for (int i = 0; i < count; ++i) {
        const qreal t = (i + 0.5) / count, t2 = (i + 1.0) / count;
        // pointAtPercent measures along the curve's length. The two top corners fall at
        // (i+0.05)/16 and (i+0.55)/16, so each pennant takes half of its sixteenth of the string
        // and leaves an equal gap.
        const QPointF a = line.pointAtPercent(t - 0.45 / count), b = line.pointAtPercent(t2 - 0.55 / count + 0.1 / count);
        const QPointF mid = (a + b) / 2 + QPointF(0, 20);
        // The colours repeat every n pennants. colours must hold at least n entries, and n must
        // not be zero.
        p.setBrush(colours[i % n]);
        p.drawPolygon(QPolygonF({a, b, mid}));
    }
}

void britishScene(QPainter& p)
{
    // Painted back to front: sky, sun, clouds, houses, flag, tower, road, then the street objects,
    // with the bunting over all. The gradient spans the panel top to the pavement; below that its
    // end colour is covered by the road.
    QLinearGradient sky(0, Panel.top(), 0, PavementTop);
    sky.setColorAt(0, QColor(0x81, 0xC7, 0xF5));
    sky.setColorAt(1, QColor(0xE3, 0xF2, 0xFD));
    p.fillRect(Panel, sky);
    sun(p, QPointF(612, 92), 26);
    cloud(p, QPointF(440, 96), 1.0);
    cloud(p, QPointF(560, 170), 0.75);
    terraces(p);
    // The pole's foot is at PavementTop - 176, the top of the second house (x 396 to 466, height
    // 176), so the flag stands on that roof.
    flagOnPole(p, britishFlag(QSize(54, 36)), QPointF(420, PavementTop - 176), 60);
    // Drawn after the terrace, so the tower (widest from 268 to 332) covers the first house's left
    // end.
    clockTower(p, 300);
    road(p);
    phoneBox(p, 618, PavementTop + 6);
    doubleDecker(p, 330, 532);
    kit::emoji(p, QStringLiteral("🐦"), QPointF(300, 492), 22);
    const QColor flags[] = {QColor(0xC8, 0x10, 0x2E), Qt::white, QColor(0x01, 0x21, 0x69)};
    bunting(p, flags, 3);
}

// --- American street ----------------------------------------------------------

void skyline(QPainter& p)
{
    struct Tower { qreal x, w, h; QColor wall; int cols; };
    // Window rows are int(h / 22): 11, 14, 13, 15 and 10 for these heights.
    const Tower back[] = {
        {268, 58, 250, QColor(0x90, 0xA4, 0xAE), 3}, {330, 50, 320, QColor(0x78, 0x90, 0x9C), 3},
        {520, 60, 290, QColor(0x8C, 0x9E, 0xC7), 3}, {584, 46, 350, QColor(0x60, 0x7D, 0x8B), 2},
        {626, 48, 230, QColor(0x9F, 0xA8, 0xDA), 3},
    };
    for (const Tower& t : back) {
        const qreal top = PavementTop - t.h;
        fillRect(p, QRectF(t.x, top, t.w, t.h), t.wall);
        windows(p, QRectF(t.x + 4, top + 8, t.w - 8, t.h - 16), t.cols, int(t.h / 22), QColor(0xFF, 0xF5, 0x9D),
                t.wall.darker(115));
    }
    // the tall stepped tower with its spire, in the middle
    const QColor deco(0x54, 0x6E, 0x7A);
    const qreal cx = 452;
    // Four blocks narrowing from 84 to 24 units. Each reaches a few units into the block above it
    // (the shaft starts at 170, under the block ending at 178), so no seam shows.
    fillRect(p, QRectF(cx - 42, 170, 84, PavementTop - 170), deco);
    fillRect(p, QRectF(cx - 32, 118, 64, 60), deco);
    fillRect(p, QRectF(cx - 22, 82, 44, 40), deco);
    fillRect(p, QRectF(cx - 12, 58, 24, 28), deco);
    QPainterPath spire;
    spire.moveTo(cx - 6, 60);
    spire.lineTo(cx + 6, 60);
    spire.lineTo(cx, 26);
    spire.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0xBE, 0xC5));
    p.drawPath(spire);
    windows(p, QRectF(cx - 38, 180, 76, PavementTop - 190), 5, 13, QColor(0xFF, 0xF1, 0x76), deco.darker(120));
    windows(p, QRectF(cx - 28, 124, 56, 48), 4, 3, QColor(0xFF, 0xF1, 0x76), deco.darker(120));
    // a low brick block in front
    fillRect(p, QRectF(376, 380, 120, PavementTop - 380), QColor(0xA1, 0x88, 0x7F));
    windows(p, QRectF(380, 388, 112, 82), 4, 3, QColor(0xE1, 0xF5, 0xFE), Qt::white);
}

void schoolBus(QPainter& p, qreal x, qreal bottom)
{
    const QColor yellow(0xFF, 0xC1, 0x07), black(0x26, 0x32, 0x38);
    const qreal w = 272, h = 96, top = bottom - h;
    p.setPen(Qt::NoPen);
    // body with the short bonnet at the front (right)
    p.setBrush(yellow);
    // The passenger box is w-44 = 228 long. The 56-wide bonnet, from x+216 to x+272, covers only
    // the lower part (from top+44).
    p.drawRoundedRect(QRectF(x, top, w - 44, h), 12, 12);
    p.drawRoundedRect(QRectF(x + w - 56, top + 44, 56, h - 44), 8, 8);
    // black rub rails
    fillRect(p, QRectF(x + 4, top + 62, w - 8, 4), black);
    fillRect(p, QRectF(x + 4, top + 74, w - 8, 4), black);
    // windows
    const QColor glass(0xCF, 0xEC, 0xFA);
    p.setBrush(glass);
    for (int i = 0; i < 5; ++i)
        p.drawRoundedRect(QRectF(x + 10 + i * 32, top + 12, 26, 32), 4, 4);
    p.drawRoundedRect(QRectF(x + 194, top + 8, 28, 36), 4, 4); // windscreen
    p.setBrush(QColor(0x37, 0x47, 0x4F));
    p.drawRoundedRect(QRectF(x + 171, top + 12, 16, h - 24), 3, 3); // folding door
    // children in the windows
    const QColor hair[] = {QColor(0x6D, 0x4C, 0x41), QColor(0xFF, 0xCC, 0x80), QColor(0x3E, 0x27, 0x23),
                           QColor(0xFF, 0xB7, 0x4D)};
    // Window 2 is left empty. hair[i % 4] gives window 4 the same hair as window 0.
    for (int i : {0, 1, 3, 4}) {
        p.setBrush(hair[i % 4]);
        p.drawEllipse(QPointF(x + 23 + i * 32, top + 36), 7, 8);
    }
    // the folding stop arm: a red octagon on the side
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right of the
        // octagon (radius 12).
        const qreal a = qDegreesToRadians(22.5 + i * 45.0);
        octagon << QPointF(x + 46 + 12 * qCos(a), top + 60 + 12 * qSin(a));
    }
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawPolygon(octagon);
    p.setPen(Qt::NoPen);
    // lights and bumper
    p.setBrush(QColor(0xFF, 0x57, 0x22));
    p.drawEllipse(QPointF(x + 20, top + 5), 4, 4);
    p.drawEllipse(QPointF(x + w - 60, top + 5), 4, 4);
    p.setBrush(QColor(0xFF, 0xF9, 0xC4));
    p.drawEllipse(QPointF(x + w - 5, bottom - 28), 5, 5);
    fillRect(p, QRectF(x - 2, bottom - 10, w + 4, 8), black);
    wheel(p, QPointF(x + 48, bottom), 18);
    wheel(p, QPointF(x + w - 66, bottom), 18);
}

void hydrant(QPainter& p, qreal x, qreal bottom)
{
    const QColor red(0xE5, 0x39, 0x35);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRoundedRect(QRectF(x - 8, bottom - 30, 16, 30), 3, 3);
    p.drawEllipse(QPointF(x, bottom - 30), 9, 8);
    p.drawRoundedRect(QRectF(x - 13, bottom - 22, 26, 7), 3, 3);
    fillRect(p, QRectF(x - 11, bottom - 4, 22, 4), red.darker(130));
}

void americanScene(QPainter& p)
{
    QLinearGradient sky(0, Panel.top(), 0, PavementTop);
    sky.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
    sky.setColorAt(1, QColor(0xFF, 0xF3, 0xE0));
    p.fillRect(Panel, sky);
    sun(p, QPointF(330, 84), 24);
    cloud(p, QPointF(560, 70), 0.9);
    skyline(p);
    road(p);
    // The pole stands on the pavement, 230 units high, so its top is at y 252; drawn after the
    // road, it stays visible.
    flagOnPole(p, americanFlag(QSize(72, 46)), QPointF(300, PavementTop + 4), 230);
    hydrant(p, 640, PavementTop + 10);
    schoolBus(p, 346, 532);
    const QColor flags[] = {QColor(0xB2, 0x22, 0x34), Qt::white, QColor(0x3C, 0x3B, 0x6E)};
    bunting(p, flags, 3);
}

QImage drawFront(QSize size, bool american)
{
    // Opaque RGB32 image, at least 1 x 1 so that a zero size still gives the painter an image to
    // draw on.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The x and y scales are separate, so the motifs keep their place between the buttons, however
    // the size's aspect differs from 929:687.
    p.scale(img.width() / DesignW, img.height() / DesignH);

    // soft shadow, then the street inside its rounded window
    QPainterPath frame;
    frame.addRoundedRect(Panel, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    // A translucent copy of the frame, offset 4 right and 5 down, drawn before clipping so it
    // shows as a shadow outside the panel.
    p.drawPath(frame.translated(4, 5));
    // The save and restore limit the clip to the scene. Without them, the border and the motifs
    // below would also be cut to the panel.
    p.save();
    p.setClipPath(frame);
    if (american)
        americanScene(p);
    else
        britishScene(p);
    p.restore();
    // The border is stroked after the restore, so it lies over the scene's clipped edge.
    p.setPen(QPen(QColor(0x37, 0x47, 0x4F), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);

    // motifs in the gaps under the button columns
    if (american) {
        // Both variants put their four motifs at the same points and sizes (74, 58, 120, 60
        // units).
        kit::emoji(p, QStringLiteral("🍔"), QPointF(128, 392), 74);
        kit::emoji(p, QStringLiteral("⚾"), QPointF(196, 462), 58);
        kit::emoji(p, QStringLiteral("🗽"), QPointF(780, 420), 120);
        kit::emoji(p, QStringLiteral("🦅"), QPointF(800, 530), 60);
    } else {
        kit::emoji(p, QStringLiteral("🫖"), QPointF(128, 392), 74);
        kit::emoji(p, QStringLiteral("☂️"), QPointF(196, 462), 58);
        kit::emoji(p, QStringLiteral("💂"), QPointF(780, 420), 120);
        kit::emoji(p, QStringLiteral("👑"), QPointF(800, 530), 60);
    }
    return img;
}

} // namespace

QImage frontPicture(QSize size, bool american)
{
    // Draws afresh on every call; unlike the flag functions, it does not go through kit::cached.
    return drawFront(size, american);
}

} // namespace art
