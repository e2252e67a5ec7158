// Drawn things: clothes, furniture, kitchen and household tools, nursery
// things, instruments and other objects that have no emoji of their own.
#include "drawkit.h"

#include <QtMath>

using namespace kit;

namespace {

// Adapts a drawing that takes no arguments to the registry's form: any arguments in the recipe are
// ignored and the drawing always reports success.
void reg(const char* name, std::function<void(QPainter&)> f)
{
    paint::registerDrawing(QLatin1String(name), [f](QPainter& p, const QStringList&) {
        f(p);
        return true;
    });
}

// Colours shared by several drawings: wood for furniture and handles, a light metal and a darker
// steel.
const QColor kWood(176, 118, 66), kMetal(185, 192, 200), kSteel(130, 138, 148);

// Returns the closed, straight-sided outline instead of drawing it, so the caller can pass it to
// path() with its own fill and pen.
QPainterPath smooth(std::initializer_list<QPointF> pts)
{
    QPainterPath pp;
    pp.addPolygon(QPolygonF(pts));
    pp.closeSubpath();
    return pp;
}

// The body and sleeves are one twelve-point outline. The hem band and cuffs come afterwards in a
// darker wool, so they sit over the body's and sleeves' ends.
void jumper(QPainter& p)
{
    const QColor wool(200, 50, 60);
    path(p, smooth({{90, 22}, {160, 22}, {214, 52}, {236, 150}, {206, 156}, {186, 80}, {182, 168}, {68, 168},
                    {64, 80}, {44, 156}, {14, 150}, {36, 52}}),
         wool);
    // Ribbed cuffs, hem and neck say "knitted".
    rect(p, 68, 152, 114, 16, wool.darker(120), 0, 2);
    poly(p, {{14, 150}, {44, 156}, {42, 168}, {12, 162}}, wool.darker(120), 2);
    poly(p, {{206, 156}, {236, 150}, {238, 162}, {208, 168}}, wool.darker(120), 2);
    QPainterPath neck;
    neck.moveTo(98, 22);
    neck.quadTo(125, 50, 152, 22);
    stroke(p, neck, wool.darker(140), 8);
    // Five rib lines at x = 88, 106, …, 160, running from below the neck down into the hem band.
    for (int i = 0; i < 5; ++i)
        line(p, 88 + i * 18, 60, 88 + i * 18, 148, wool.lighter(115), 2);
}

void skirt(QPainter& p)
{
    // The waistband comes first, then the flared trapezoid that hangs from its lower edge at y 38.
    const QColor cloth(60, 110, 200);
    rect(p, 82, 20, 86, 18, cloth.darker(130), 3);
    path(p, smooth({{82, 38}, {168, 38}, {222, 166}, {28, 166}}), cloth);
    // Each pleat joins the point a fraction t along the waist (82 to 168) to the point the same
    // fraction along the hem (28 to 222). For i = 3, t = 0.5 gives a line from x 125 to x 125,
    // straight down the middle.
    for (int i = 1; i < 6; ++i) {
        const qreal t = i / 6.0;
        line(p, 82 + 86 * t, 40, 28 + 194 * t, 164, cloth.darker(125), 2);
    }
}

void pyjamas(QPainter& p)
{
    // The top is on the left and the trousers on the right, both in one stripe colour. The stripes
    // are drawn after each outline, so they lie over its fill.
    const QColor stripes(140, 180, 240);
    // Top
    path(p, smooth({{38, 20}, {92, 20}, {122, 44}, {112, 60}, {102, 52}, {100, 120}, {30, 120}, {28, 52}, {18, 60},
                    {8, 44}}),
         stripes);
    for (int i = 0; i < 5; ++i)
        line(p, 32 + i * 15, 28, 32 + i * 15, 118, QColor(60, 90, 180), 3);
    // The button placket, then four white buttons from y 40 to y 100 just right of it.
    line(p, 65, 22, 65, 120, kInk, 2);
    for (int i = 0; i < 4; ++i)
        ellipse(p, 70, 40 + i * 20, 3, 3, Qt::white, 1.5);
    // Trousers
    path(p, smooth({{140, 30}, {228, 30}, {238, 170}, {200, 170}, {184, 80}, {168, 170}, {130, 170}}), stripes);
    for (int i = 0; i < 6; ++i)
        line(p, 146 + i * 15, 34, 140 + i * 16, 166, QColor(60, 90, 180), 3);
    rect(p, 140, 22, 88, 12, QColor(60, 90, 180), 2, 2);
}

void dressingGown(QPainter& p)
{
    // Drawn back to front: the gown, then the lighter lapels over its neck, the front edge, the
    // belt, and last the two loose ends of the knot.
    const QColor towel(120, 190, 170);
    path(p, smooth({{92, 12}, {158, 12}, {206, 40}, {232, 120}, {204, 128}, {188, 84}, {196, 172}, {54, 172},
                    {62, 84}, {46, 128}, {18, 120}, {44, 40}}),
         towel);
    // Wrap-over front, shawl collar and the tied belt.
    poly(p, {{92, 12}, {125, 90}, {158, 12}, {144, 12}, {125, 60}, {106, 12}}, towel.lighter(120), 2);
    line(p, 125, 90, 150, 172, kInk, 2);
    rect(p, 58, 100, 134, 12, towel.darker(140), 4, 2);
    QPainterPath knot;
    knot.moveTo(140, 110);
    knot.lineTo(132, 150);
    knot.moveTo(146, 110);
    knot.lineTo(158, 146);
    stroke(p, knot, towel.darker(140), 7);
}

void tie(QPainter& p)
{
    const QColor silk(200, 40, 50);
    // The knot is a separate, darker trapezoid, and the blade hangs from its lower edge at y 40.
    poly(p, {{108, 14}, {142, 14}, {134, 40}, {116, 40}}, silk.darker(115));
    path(p, smooth({{116, 40}, {134, 40}, {158, 140}, {125, 172}, {92, 140}}), silk);
    // Five light diagonal stripes down the blade, each 22 lower than the last and rising to the
    // right.
    for (int i = 0; i < 5; ++i)
        line(p, 108 + i * 4, 60 + i * 22, 142 - i * 2, 48 + i * 22, silk.lighter(135), 4);
}

void memoryStick(QPainter& p)
{
    // From here on, coordinates are about (125, 90) and turned 20 degrees anticlockwise. The body,
    // the metal plug with its two contacts, a ring hole and a small light all use that frame.
    p.translate(125, 90);
    p.rotate(-20);
    rect(p, -90, -30, 130, 60, QColor(40, 110, 200), 14);
    rect(p, 40, -20, 56, 40, kMetal, 2);
    rect(p, 58, -10, 12, 8, kInk, 0, 0);
    rect(p, 76, -10, 12, 8, kInk, 0, 0);
    ellipse(p, -70, 0, 8, 8, Qt::white, 2);
    ellipse(p, 10, 0, 4, 4, QColor(120, 240, 120), 1);
}

void bottle(QPainter& p)
{
    const QColor glass(60, 150, 90);
    // Neck and shoulders are one outline: straight sides from the neck down to y 56, then a
    // quadratic curve out to the full width.
    QPainterPath b;
    b.moveTo(110, 16);
    b.lineTo(140, 16);
    b.lineTo(140, 56);
    b.quadTo(168, 70, 168, 100);
    b.lineTo(168, 168);
    b.lineTo(82, 168);
    b.lineTo(82, 100);
    b.quadTo(82, 70, 110, 56);
    b.closeSubpath();
    path(p, b, glass);
    rect(p, 108, 8, 34, 14, QColor(200, 160, 60), 2);
    // A translucent white line gives the glass a highlight.
    line(p, 94, 100, 94, 156, QColor(255, 255, 255, 150), 6);
}

void jug(QPainter& p)
{
    const QColor china(230, 240, 250);
    QPainterPath body;
    body.moveTo(70, 30);
    body.lineTo(160, 30);
    body.lineTo(186, 14);
    body.lineTo(176, 44);
    body.quadTo(196, 110, 168, 168);
    body.lineTo(78, 168);
    body.quadTo(50, 110, 70, 30);
    body.closeSubpath();
    QPainterPath handle;
    handle.moveTo(68, 54);
    handle.cubicTo(10, 54, 16, 140, 64, 132);
    // The handle is stroked twice, 16 wide in ink and then 10 wide in the jug's colour, which
    // leaves a 3-pixel outline on each side. It is drawn before the body so the body covers its
    // ends. Other drawings here use the same two-stroke tube.
    stroke(p, handle, kInk, 16);
    stroke(p, handle, china, 10);
    path(p, body, china);
    rect(p, 70, 80, 100, 14, QColor(70, 120, 210), 0, 0);
}

void milkshake(QPainter& p)
{
    // The glass first, then three cream dabs over its rim, and the cherry and straw last, on top.
    path(p, smooth({{86, 50}, {164, 50}, {150, 168}, {100, 168}}), QColor(250, 170, 200));
    ellipse(p, 125, 48, 42, 18, Qt::white, 2.5);
    ellipse(p, 110, 36, 18, 14, Qt::white, 2.5);
    ellipse(p, 140, 36, 18, 14, Qt::white, 2.5);
    ellipse(p, 125, 26, 10, 10, QColor(220, 30, 60), 2);
    rect(p, 150, 0, 8, 60, QColor(240, 80, 120), 2, 2);
}

void flower(QPainter& p, int petals, qreal rx, qreal ry, const QColor& petal, const QColor& centre, qreal cr,
            QPointF at)
{
    // Stem and leaf come first so the petals and centre cover their ends. Each petal is an ellipse
    // centred ry above the centre, in a frame turned i × 360 / petals degrees, so its inner tip
    // touches the centre. A daisy's 16 petals are 22.5 degrees apart; a poppy's 5 are 72 apart.
    // The leaf sits at y 150 whatever at.y is.
    line(p, at.x(), at.y(), at.x() + 6, 178, QColor(60, 140, 60), 7);
    ellipse(p, at.x() + 26, 150, 22, 8, QColor(80, 160, 70), 2);
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(at);
        p.rotate(i * 360.0 / petals);
        ellipse(p, 0, -ry, rx, ry, petal, 2);
        p.restore();
    }
    ellipse(p, at.x(), at.y(), cr, cr, centre, 2);
}

void daffodil(QPainter& p)
{
    const QPointF at(125, 76);
    line(p, at.x(), at.y(), at.x() + 6, 178, QColor(60, 140, 60), 7);
    QPainterPath leaf;
    leaf.moveTo(100, 178);
    leaf.quadTo(80, 120, 96, 90);
    leaf.quadTo(100, 140, 112, 178);
    path(p, leaf, QColor(80, 160, 70), 2);
    // Six kite-shaped petals 60 degrees apart, each reaching 62 from the centre. Stem, leaf and
    // petals all come before the trumpet, so it lies on top.
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(at);
        p.rotate(i * 60.0);
        path(p, smooth({{0, 0}, {-20, -30}, {0, -62}, {20, -30}}), QColor(255, 226, 60), 2);
        p.restore();
    }
    // The trumpet is what makes a daffodil.
    ellipse(p, at.x(), at.y(), 26, 26, QColor(250, 150, 30), 3);
    ellipse(p, at.x(), at.y(), 15, 15, QColor(230, 110, 20), 2);
}

void plum(QPainter& p)
{
    const QColor skin(110, 40, 120);
    // The stalk and leaf go before the fruit, so the fruit covers the stalk's foot. The crease and
    // a translucent white highlight go on top.
    line(p, 126, 40, 134, 14, QColor(110, 80, 40), 6);
    QPainterPath leaf;
    leaf.moveTo(132, 22);
    leaf.quadTo(170, 0, 196, 22);
    leaf.quadTo(166, 40, 132, 22);
    path(p, leaf, QColor(80, 160, 70), 2);
    ellipse(p, 122, 104, 64, 70, skin);
    QPainterPath crease;
    crease.moveTo(120, 40);
    crease.quadTo(100, 100, 120, 170);
    stroke(p, crease, skin.darker(140), 3);
    ellipse(p, 150, 78, 14, 20, QColor(255, 255, 255, 80), 0);
}

void table(QPainter& p)
{
    const QColor top = kWood.lighter(110);
    // A tabletop in perspective: top face, front edge and right side. The leg behind at x 214 is
    // darker than the two front legs, so it reads as further away.
    poly(p, {{30, 70}, {70, 40}, {230, 40}, {200, 70}}, top);
    rect(p, 30, 70, 170, 12, kWood);
    poly(p, {{200, 70}, {230, 40}, {230, 52}, {200, 82}}, kWood.darker(120));
    for (qreal x : {38.0, 184.0})
        rect(p, x, 82, 10, 88, kWood.darker(115), 0, 2);
    rect(p, 214, 52, 8, 88, kWood.darker(130), 0, 2);
}

void armchair(QPainter& p)
{
    const QColor cloth(70, 130, 90);
    // Back, then the seat cushion, the arms over its sides, the front of the base and two feet.
    // Each later piece covers the edges of the earlier ones.
    rect(p, 62, 16, 126, 100, cloth, 26);
    rect(p, 70, 96, 110, 40, cloth.lighter(115), 10);
    rect(p, 30, 70, 44, 90, cloth.darker(110), 18);
    rect(p, 176, 70, 44, 90, cloth.darker(110), 18);
    rect(p, 62, 134, 126, 26, cloth.darker(115), 4);
    rect(p, 44, 160, 10, 14, kWood.darker(140), 2, 2);
    rect(p, 196, 160, 10, 14, kWood.darker(140), 2, 2);
}

void wardrobe(QPainter& p)
{
    // A tall cupboard for clothes, doors open: coats and shirts on hangers,
    // shoes below. It fills the wall from floor to ceiling, as a closet does.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(236, 226, 210));
    p.fillRect(QRectF(-40, 170, 330, 60), QColor(180, 140, 100));
    rect(p, 64, -4, 122, 176, QColor(245, 240, 230));
    rect(p, 72, 4, 106, 160, QColor(150, 110, 80), 0, 2);
    line(p, 74, 30, 176, 30, kSteel, 4);
    const QColor clothes[] = {QColor(200, 60, 60), QColor(60, 110, 200), QColor(240, 200, 60), QColor(70, 150, 90),
                              QColor(130, 80, 160)};
    // Five hangers at x 86 to 166, 20 apart. Garment lengths alternate between 70 and 94 by i % 2.
    for (int i = 0; i < 5; ++i) {
        const qreal x = 86 + i * 20;
        QPainterPath hook;
        hook.moveTo(x, 36);
        hook.quadTo(x, 24, x + 4, 26);
        stroke(p, hook, kSteel, 2);
        line(p, x - 9, 42, x + 9, 42, kSteel, 2.5);
        line(p, x - 9, 42, x, 36, kSteel, 2.5);
        line(p, x + 9, 42, x, 36, kSteel, 2.5);
        rect(p, x - 10, 42, 20, 70 + (i % 2) * 24, clothes[i], 4, 2);
    }
    ellipse(p, 94, 152, 12, 6, QColor(80, 50, 40), 2);
    ellipse(p, 118, 152, 12, 6, QColor(80, 50, 40), 2);
    ellipse(p, 152, 152, 12, 6, QColor(200, 60, 60), 2);
    // The two doors swung open.
    poly(p, {{64, -4}, {30, 10}, {30, 168}, {64, 172}}, kWood.lighter(110));
    poly(p, {{186, -4}, {220, 10}, {220, 168}, {186, 172}}, kWood.lighter(110));
    rect(p, 52, 80, 4, 20, kMetal, 1, 1.5);
    rect(p, 194, 80, 4, 20, kMetal, 1, 1.5);
}

void desk(QPainter& p)
{
    // The desktop, then the drawer unit under its right end and a single leg under its left. The
    // three drawers are 28 apart, each with a metal pull.
    rect(p, 20, 70, 210, 14, kWood.lighter(112), 2);
    rect(p, 150, 84, 74, 90, kWood);
    for (int i = 0; i < 3; ++i) {
        rect(p, 156, 90 + i * 28, 62, 24, kWood.lighter(115), 2, 2);
        rect(p, 180, 100 + i * 28, 14, 4, kMetal, 1, 1);
    }
    rect(p, 28, 84, 10, 90, kWood.darker(115), 0, 2);
    // A lamp and a book say "desk" rather than "table".
    line(p, 60, 68, 70, 30, kSteel, 4);
    line(p, 70, 30, 96, 38, kSteel, 4);
    poly(p, {{86, 30}, {112, 36}, {106, 52}, {84, 46}}, QColor(240, 200, 60), 2);
    rect(p, 50, 64, 24, 8, kSteel, 2, 2);
    emoji(p, QStringLiteral("📚"), 128, 50, 40);
}

void bookcase(QPainter& p)
{
    rect(p, 50, 4, 150, 172, kWood);
    static const char* cols[] = {"#d32f2f", "#1976d2", "#388e3c", "#fbc02d", "#7b1fa2", "#f57c00", "#455a64"};
    // Four shelves 41 apart, each filled left to right with books until the next book would pass x
    // 188.
    for (int shelf = 0; shelf < 4; ++shelf) {
        const qreal y = 12 + shelf * 41;
        rect(p, 58, y, 134, 36, kWood.darker(150), 0, 1.5);
        qreal x = 62;
        int i = shelf * 3;
        while (x < 180) {
            // Width and height cycle with the book index: widths 9 to 16 by (i × 7) % 8 and
            // heights 26 to 34 by (i × 5) % 9. So book 0 is 9 × 26 and book 1 is 16 × 31. Each
            // shelf starts at index shelf × 3, so its run begins at a different point of the
            // cycle. Books stand on the shelf floor at y + 36.
            const qreal w = 9 + (i * 7) % 8;
            const qreal h = 26 + (i * 5) % 9;
            if (x + w > 188)
                break;
            rect(p, x, y + 36 - h, w, h, c(cols[i % 7]), 1, 1.2);
            x += w + 1.5;
            ++i;
        }
    }
}

void lamp(QPainter& p)
{
    // Base, pole, shade, then a translucent cone of light painted with no pen, starting just below
    // the shade's lower edge at y 72.
    ellipse(p, 125, 168, 40, 8, kSteel);
    rect(p, 121, 60, 8, 108, kSteel, 2, 2);
    path(p, smooth({{90, 14}, {160, 14}, {186, 72}, {64, 72}}), QColor(250, 210, 120));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 150, 120));
    p.drawPolygon(QPolygonF({QPointF(70, 74), QPointF(180, 74), QPointF(210, 150), QPointF(40, 150)}));
    p.restore();
}

void saucepan(QPainter& p)
{
    // The handle is drawn first so the pan covers its end; the rim ellipse and a darker inner one
    // make the open top.
    rect(p, 140, 70, 100, 16, QColor(40, 40, 40), 8);
    path(p, smooth({{30, 60}, {150, 60}, {144, 160}, {36, 160}}), kMetal);
    ellipse(p, 90, 60, 60, 12, kSteel);
    ellipse(p, 90, 60, 52, 8, QColor(90, 95, 100), 1);
}

void rollingPin(QPainter& p)
{
    // The handles go first, then the roller over their inner ends, all turned 15 degrees
    // anticlockwise about (125, 90).
    p.translate(125, 90);
    p.rotate(-15);
    rect(p, -120, -10, 40, 20, kWood.darker(110), 8);
    rect(p, 80, -10, 40, 20, kWood.darker(110), 8);
    rect(p, -84, -28, 168, 56, QColor(230, 200, 150), 20);
}

void whisk(QPainter& p)
{
    p.translate(125, 90);
    p.rotate(-35);
    rect(p, -14, 20, 28, 70, QColor(220, 60, 60), 10);
    // Five wire loops of growing width, w = 10, 19, 28, 37, 46. Each is two mirrored cubics going
    // from the handle's top at y 22 up to y -96 and back.
    for (int i = 0; i < 5; ++i) {
        const qreal w = 10 + i * 9;
        QPainterPath loop;
        loop.moveTo(-4, 22);
        loop.cubicTo(-w, -30, -w * 0.8, -96, 0, -96);
        loop.cubicTo(w * 0.8, -96, w, -30, 4, 22);
        stroke(p, loop, kSteel, 3);
    }
}

void ladle(QPainter& p)
{
    QPainterPath h;
    h.moveTo(70, 12);
    h.quadTo(130, 40, 150, 110);
    // The handle is a two-stroke tube, 13 wide in ink under 8 in metal. The bowl is drawn after it
    // and covers the handle's lower end; the hanging ring sits at its top.
    stroke(p, h, kInk, 13);
    stroke(p, h, kMetal, 8);
    QPainterPath bowl;
    bowl.moveTo(104, 112);
    bowl.lineTo(196, 112);
    bowl.quadTo(196, 170, 150, 170);
    bowl.quadTo(104, 170, 104, 112);
    path(p, bowl, kMetal);
    ellipse(p, 64, 10, 8, 8, kMetal);
}

void grater(QPainter& p)
{
    path(p, smooth({{92, 30}, {158, 30}, {186, 170}, {64, 170}}), kMetal);
    rect(p, 104, 6, 42, 26, QColor(50, 50, 50), 10);
    rect(p, 112, 12, 26, 14, Qt::white, 6, 1);
    // Rows of holes widen with the grater: row r has 4 + r / 2 holes (4, 4, 5, 5, 6, 6), spread
    // evenly over a span of 60 + 10r. In row 0, hole 0 is at x = 125 - 30 + 0.5 × 15 = 102.5.
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 4 + r / 2; ++k) {
            const qreal y = 50 + r * 20;
            const qreal span = 60 + r * 10;
            const qreal x = 125 - span / 2 + (k + 0.5) * span / (4 + r / 2);
            ellipse(p, x, y, 5, 3, kSteel.darker(140), 1);
        }
}

void mop(QPainter& p)
{
    // The handle is a thick ink line under a thinner wood line, then the blue head it ends in.
    line(p, 160, 2, 118, 112, kInk, 11);
    line(p, 160, 2, 118, 112, kWood.lighter(120), 6);
    rect(p, 100, 106, 40, 16, QColor(60, 120, 200), 4, 2);
    // A thick bunch of cotton strands hanging from the head.
    for (int i = 0; i < 9; ++i) {
        QPainterPath strand;
        const qreal x0 = 104 + i * 4;
        strand.moveTo(x0, 120);
        strand.cubicTo(x0 - 20 + i * 2, 140, x0 - 30 + i * 6, 160, x0 - 40 + i * 9, 176);
        stroke(p, strand, kInk, 12);
    }
    // All dark strands are stroked before any light one. Stroking each strand dark then light in
    // turn would let the next strand's dark pass cover the light core just drawn. This way only
    // the outside of the bunch keeps a dark edge.
    for (int i = 0; i < 9; ++i) {
        QPainterPath strand;
        const qreal x0 = 104 + i * 4;
        strand.moveTo(x0, 120);
        strand.cubicTo(x0 - 20 + i * 2, 140, x0 - 30 + i * 6, 160, x0 - 40 + i * 9, 176);
        stroke(p, strand, QColor(235, 235, 225), 8);
    }
    // And its bucket.
    path(p, smooth({{176, 110}, {240, 110}, {232, 174}, {184, 174}}), QColor(250, 200, 40));
}

void iron(QPainter& p)
{
    QPainterPath body;
    body.moveTo(30, 140);
    body.lineTo(200, 140);
    body.quadTo(206, 90, 160, 70);
    body.lineTo(90, 70);
    body.quadTo(50, 90, 30, 140);
    body.closeSubpath();
    // Body, then the metal sole plate under it, then the handle as a two-stroke tube from the
    // body's back to its front; steam rises on the left, beyond the point.
    path(p, body, QColor(100, 160, 230));
    rect(p, 24, 140, 182, 14, kMetal, 4);
    QPainterPath handle;
    handle.moveTo(90, 70);
    handle.quadTo(90, 30, 120, 30);
    handle.lineTo(180, 30);
    handle.quadTo(196, 30, 176, 70);
    stroke(p, handle, kInk, 14);
    stroke(p, handle, QColor(60, 100, 170), 9);
    // A puff of steam.
    for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        w.moveTo(10 + i * 14, 120);
        w.cubicTo(2 + i * 14, 104, 18 + i * 14, 96, 10 + i * 14, 80);
        stroke(p, w, QColor(170, 190, 210), 3);
    }
}

void hoover(QPainter& p)
{
    // A cylinder cleaner on wheels; its hose and long tube end in a wide
    // brush head that lies on the carpet.
    p.fillRect(QRectF(-40, 150, 330, 80), QColor(190, 160, 200));
    const QColor body(215, 40, 50);
    QPainterPath hose;
    hose.moveTo(96, 104);
    hose.cubicTo(140, 96, 150, 40, 172, 36);
    stroke(p, hose, kInk, 13);
    stroke(p, hose, QColor(90, 90, 95), 9);
    // Seven ribs at 1/8 to 7/8 of the hose. pointAtPercent measures along the curve's length, so
    // the ribs are evenly spaced on it.
    for (int i = 1; i < 8; ++i) {
        const QPointF pt = hose.pointAtPercent(i / 8.0);
        ellipse(p, pt.x(), pt.y(), 3.5, 3.5, QColor(70, 70, 75), 0);
    }
    // The tube down to the floor head.
    line(p, 170, 34, 214, 146, kInk, 9);
    line(p, 170, 34, 214, 146, kMetal, 5.5);
    rect(p, 164, 22, 16, 18, QColor(60, 60, 65), 4, 2);
    poly(p, {{180, 140}, {246, 140}, {250, 156}, {176, 156}}, QColor(60, 60, 65));
    for (int i = 0; i < 10; ++i)
        line(p, 180 + i * 7, 156, 180 + i * 7, 161, QColor(240, 200, 60), 2);
    // The body: a round drum with a handle on top and big wheels.
    QPainterPath drum;
    drum.addRoundedRect(QRectF(14, 74, 96, 74), 34, 34);
    // The hose and tube were drawn first, so the drum now covers the hose's near end.
    path(p, drum, body);
    rect(p, 22, 64, 80, 14, body.darker(120), 7);
    QPainterPath handle;
    handle.moveTo(42, 66);
    handle.quadTo(62, 40, 82, 66);
    stroke(p, handle, kInk, 9);
    stroke(p, handle, QColor(60, 60, 65), 5);
    ellipse(p, 36, 148, 15, 15, QColor(50, 50, 55));
    ellipse(p, 36, 148, 6, 6, kMetal, 1.5);
    ellipse(p, 90, 148, 15, 15, QColor(50, 50, 55));
    ellipse(p, 90, 148, 6, 6, kMetal, 1.5);
    ellipse(p, 94, 106, 8, 8, QColor(60, 60, 65), 2);
}

void appliance(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& col = QColor(240, 242, 245))
{
    // Shared cabinet for the white goods: a box with corners of radius 6, off-white unless a
    // colour is given.
    rect(p, x, y, w, h, col, 6);
}

void cooker(QPainter& p)
{
    // Cabinet, control strip with four knobs, and an oven door with a glowing window and a handle.
    // The hob is drawn last, in perspective on top.
    appliance(p, 60, 30, 130, 146);
    rect(p, 60, 30, 130, 26, QColor(60, 60, 60), 4);
    for (int i = 0; i < 4; ++i)
        ellipse(p, 80 + i * 30, 43, 5, 5, kMetal, 1.5);
    rect(p, 72, 66, 106, 96, QColor(60, 60, 60), 6);
    rect(p, 84, 80, 82, 56, QColor(250, 150, 60, 200), 4, 2);
    rect(p, 86, 70, 78, 6, kMetal, 2, 1.5);
    // Rings on top, seen in perspective.
    poly(p, {{60, 30}, {80, 6}, {210, 6}, {190, 30}}, QColor(40, 40, 40));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            ellipse(p, 100 + i * 56 + j * 10, 13 + j * 10, 18, 4, QColor(220, 80, 40), 2);
}

void fridge(QPainter& p)
{
    appliance(p, 70, 4, 110, 172);
    // A line at y 64 splits the upper door from the lower one, each with its own handle.
    line(p, 70, 64, 180, 64, kInk, 2.5);
    rect(p, 160, 20, 7, 34, kSteel, 3, 1.5);
    rect(p, 160, 80, 7, 60, kSteel, 3, 1.5);
    emoji(p, QStringLiteral("🧲"), 100, 34, 22);
    emoji(p, QStringLiteral("❄️"), 120, 110, 40);
}

void sink(QPainter& p)
{
    // Cabinet, worktop, basin and plug hole. Then the tap as a two-stroke tube with four blue
    // lines of running water, and the two cabinet doors last.
    rect(p, 10, 80, 230, 100, QColor(170, 130, 90));
    rect(p, 4, 70, 242, 14, QColor(220, 220, 220), 2);
    path(p, smooth({{60, 76}, {190, 76}, {180, 120}, {70, 120}}), kMetal);
    ellipse(p, 125, 110, 8, 3, kInk, 0);
    QPainterPath tap;
    tap.moveTo(125, 70);
    tap.lineTo(125, 30);
    tap.quadTo(125, 18, 150, 18);
    tap.lineTo(155, 40);
    stroke(p, tap, kInk, 11);
    stroke(p, tap, kMetal, 7);
    for (int i = 0; i < 4; ++i)
        line(p, 153 + i * 2, 46, 150 + i * 3, 72, QColor(90, 160, 240), 2);
    rect(p, 50, 100, 140, 0, kInk, 0, 0);
    rect(p, 30, 100, 84, 70, QColor(190, 150, 110), 3, 2);
    rect(p, 136, 100, 84, 70, QColor(190, 150, 110), 3, 2);
}

void microwave(QPainter& p)
{
    // The door window is on the left, with a turntable and a dish inside. The right side has a
    // display, a 3 × 3 keypad 12 apart and a green start button.
    appliance(p, 16, 36, 218, 118);
    rect(p, 28, 48, 146, 94, QColor(40, 50, 60), 4);
    ellipse(p, 101, 120, 50, 10, QColor(120, 130, 140), 1.5);
    emoji(p, QStringLiteral("🍲"), 101, 98, 44);
    rect(p, 184, 48, 40, 22, QColor(40, 60, 40), 2, 1.5);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            rect(p, 186 + k * 12, 78 + r * 14, 10, 10, kMetal, 2, 1);
    rect(p, 190, 124, 28, 12, QColor(60, 160, 70), 3, 1.5);
}

void kettle(QPainter& p)
{
    // A stove-top kettle: round body, spout rising from the side, arched handle.
    const QColor body(120, 180, 230);
    QPainterPath spout;
    spout.moveTo(78, 128);
    spout.quadTo(40, 112, 22, 70);
    // Spout and handle are tubes stroked before the body, so the body covers where they join it.
    stroke(p, spout, kInk, 20);
    stroke(p, spout, body, 14);
    QPainterPath handle;
    handle.moveTo(86, 76);
    handle.cubicTo(86, 4, 164, 4, 164, 76);
    stroke(p, handle, kInk, 14);
    stroke(p, handle, QColor(40, 40, 45), 9);
    QPainterPath b;
    b.moveTo(56, 168);
    b.cubicTo(40, 100, 80, 70, 125, 70);
    b.cubicTo(170, 70, 210, 100, 194, 168);
    b.closeSubpath();
    path(p, b, body);
    ellipse(p, 125, 72, 22, 7, body.darker(120), 2);
    ellipse(p, 125, 64, 7, 6, QColor(40, 40, 45), 2);
    rect(p, 50, 164, 150, 10, body.darker(130), 4);
    // Steam from the spout.
    for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        w.moveTo(20 + i * 10, 56);
        w.cubicTo(10 + i * 10, 40, 30 + i * 10, 30, 20 + i * 10, 12);
        stroke(p, w, QColor(170, 190, 210), 3);
    }
}

void toaster(QPainter& p)
{
    rect(p, 40, 64, 170, 106, kMetal, 28);
    rect(p, 70, 56, 40, 14, QColor(60, 60, 60), 3, 2);
    rect(p, 140, 56, 40, 14, QColor(60, 60, 60), 3, 2);
    // Two slices popping up.
    rect(p, 74, 16, 32, 50, QColor(220, 170, 100), 10);
    rect(p, 144, 10, 32, 56, QColor(210, 150, 80), 10);
    rect(p, 204, 96, 16, 8, kInk, 2, 1.5);
    line(p, 60, 110, 190, 110, QColor(255, 255, 255, 140), 5);
}

void cupboard(QPainter& p)
{
    const QColor paintCol(150, 200, 230);
    // A darker carcass shows as a frame round two doors 90 wide, with knobs near the meeting edges
    // at x 112 and 138.
    rect(p, 24, 10, 202, 160, paintCol.darker(110));
    rect(p, 32, 18, 90, 144, paintCol, 4, 2);
    rect(p, 128, 18, 90, 144, paintCol, 4, 2);
    ellipse(p, 112, 90, 5, 5, kSteel, 2);
    ellipse(p, 138, 90, 5, 5, kSteel, 2);
}

void tambourine(QPainter& p)
{
    ellipse(p, 125, 90, 80, 80, kWood.lighter(115), 3);
    ellipse(p, 125, 90, 66, 66, QColor(245, 235, 215), 2);
    // Six pairs of jingles every 60 degrees, starting at 30, on a radius of 73. That places them
    // between the skin's edge at 66 and the rim at 80. The first sits at about (125 + 73 cos 30°,
    // 90 + 73 sin 30°) ≈ (188, 126.5).
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(i * 60.0 + 30);
        const QPointF c(125 + 73 * std::cos(a), 90 + 73 * std::sin(a));
        rect(p, c.x() - 11, c.y() - 7, 22, 14, QColor(50, 40, 30), 2, 1.5);
        ellipse(p, c.x() - 5, c.y(), 6, 6, QColor(240, 200, 60), 1.5);
        ellipse(p, c.x() + 5, c.y(), 6, 6, QColor(240, 200, 60), 1.5);
    }
}

void harp(QPainter& p)
{
    const QColor gold(214, 168, 60);
    // Column, neck and sound box; strings between them.
    QPainterPath frame;
    frame.moveTo(60, 176);
    frame.lineTo(60, 20);
    frame.cubicTo(110, -6, 150, 60, 206, 40);
    stroke(p, frame, kInk, 16);
    stroke(p, frame, gold, 11);
    QPainterPath boxp;
    boxp.moveTo(206, 40);
    boxp.lineTo(70, 176);
    stroke(p, boxp, kInk, 22);
    stroke(p, boxp, kWood, 17);
    // Eleven strings, each rising from the sound-box line at t = i/12 and stopping at min(bottom.y
    // - 8, topY + 10(1 - t) + 10). For i = 6, t = 0.5: the bottom is (138, 108), topY = 20 + 10 +
    // 14 = 44, and the string ends at min(100, 59) = 59.
    for (int i = 1; i < 12; ++i) {
        const qreal t = i / 12.0;
        const QPointF bottom(206 - 136 * t, 40 + 136 * t);
        const qreal topY = 20 + (t < 0.5 ? 20 * t : 20 * (1 - t)) + 28 * t;
        line(p, bottom.x(), bottom.y(), bottom.x(), std::min(bottom.y() - 8, topY + 10 * (1 - t) + 10), QColor(110, 80, 40), 1.8);
    }
}

void piano(QPainter& p)
{
    // A grand piano from the side, lid up, keys showing.
    QPainterPath bodyp;
    bodyp.moveTo(20, 92);
    bodyp.lineTo(120, 92);
    bodyp.cubicTo(160, 92, 170, 70, 220, 78);
    bodyp.cubicTo(246, 82, 246, 124, 220, 126);
    bodyp.lineTo(20, 126);
    bodyp.closeSubpath();
    path(p, bodyp, QColor(30, 30, 35));
    poly(p, {{40, 92}, {200, 20}, {214, 30}, {110, 92}}, QColor(40, 40, 45));
    line(p, 150, 92, 176, 40, kSteel, 3);
    for (qreal x : {36.0, 200.0})
        rect(p, x, 126, 10, 46, QColor(30, 30, 35), 2, 2);
    rect(p, 8, 100, 60, 14, Qt::white, 1, 2);
    // Eight dividers 7 apart across the 60-wide keyboard, then black keys over six of the seven
    // gaps, skipping i = 2.
    for (int i = 0; i < 8; ++i)
        line(p, 12 + i * 7, 100, 12 + i * 7, 114, kInk, 1);
    for (int i = 0; i < 7; ++i)
        if (i != 2)
            rect(p, 14 + i * 7, 100, 4, 8, kInk, 0, 0);
}

void cello(QPainter& p)
{
    const QColor varnish(170, 80, 30);
    // Upright on its spike and nearly as tall as the picture: a cello, not a
    // violin.
    p.fillRect(QRectF(-40, 172, 330, 40), QColor(200, 170, 130));
    // The floor was drawn in picture coordinates. From here everything is about (125, 74) and 12
    // percent larger, so the spike's foot at y 96 lands near 74 + 96 × 1.12 ≈ 181.
    p.translate(125, 74);
    p.scale(1.12, 1.12);
    line(p, 0, 80, 0, 96, kSteel, 4);
    QPainterPath body;
    body.moveTo(0, -40);
    body.cubicTo(40, -44, 42, -4, 26, 8);
    body.cubicTo(48, 20, 50, 80, 0, 82);
    body.cubicTo(-50, 80, -48, 20, -26, 8);
    body.cubicTo(-42, -4, -40, -44, 0, -40);
    path(p, body, varnish);
    rect(p, -5, -92, 10, 60, QColor(40, 30, 25), 2, 2);
    ellipse(p, 0, -96, 7, 9, varnish.darker(130), 2);
    // Four strings at x -4.5, -1.5, 1.5 and 4.5 run from the pegbox down to y 60.
    for (int i = -1; i <= 2; ++i)
        line(p, i * 3 - 1.5, -88, i * 3 - 1.5, 60, QColor(230, 220, 200), 1);
    rect(p, -10, 44, 20, 6, QColor(40, 30, 25), 1, 1.5);
    QPainterPath f1, f2;
    f1.moveTo(-14, 10);
    f1.quadTo(-20, 28, -12, 44);
    f2.moveTo(14, 10);
    f2.quadTo(20, 28, 12, 44);
    stroke(p, f1, kInk, 2.5);
    stroke(p, f2, kInk, 2.5);
    // The bow goes last, turned a further 25 degrees anticlockwise, across the strings.
    p.rotate(-25);
    line(p, -30, 20, 110, 20, QColor(120, 80, 40), 4);
}

void triangleInstrument(QPainter& p)
{
    QPainterPath tri;
    // The frame path stops at (108, 52), short of its starting corner, which leaves the open
    // corner of a triangle. It is a two-stroke tube like the other metal parts; a string hangs it
    // from above and the beater crosses it on the right.
    tri.moveTo(120, 30);
    tri.lineTo(200, 166);
    tri.lineTo(48, 166);
    tri.lineTo(108, 52);
    stroke(p, tri, kInk, 10);
    stroke(p, tri, kMetal, 6);
    line(p, 120, 30, 120, 4, kInk, 2);
    line(p, 150, 120, 226, 60, kInk, 7);
    line(p, 150, 120, 226, 60, kMetal, 3);
    // Three sound arcs, each 60 degrees long from 120, in boxes 10 larger on every side than the
    // one before.
    for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        w.arcMoveTo(QRectF(10 - i * 10, 40 - i * 10, 60 + i * 20, 80 + i * 20), 120);
        w.arcTo(QRectF(10 - i * 10, 40 - i * 10, 60 + i * 20, 80 + i * 20), 120, 60);
        stroke(p, w, QColor(120, 160, 220), 3);
    }
}

void xylophone(QPainter& p)
{
    static const char* cols[] = {"#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#5e35b1", "#d81b60"};
    rect(p, 14, 70, 222, 10, kWood.darker(120), 3, 2);
    rect(p, 14, 124, 222, 10, kWood.darker(120), 3, 2);
    // Seven bars shrinking by 9, from 120 to 66 high. All are centred on y 102 and 31 apart, each
    // pinned to both rails; the mallet lies on top.
    for (int i = 0; i < 7; ++i) {
        const qreal h = 120 - i * 9;
        rect(p, 20 + i * 31, 102 - h / 2, 26, h, c(cols[i]), 4, 2);
        ellipse(p, 33 + i * 31, 75, 2.5, 2.5, kSteel, 0);
        ellipse(p, 33 + i * 31, 129, 2.5, 2.5, kSteel, 0);
    }
    line(p, 150, 6, 210, 40, kWood, 5);
    ellipse(p, 148, 6, 9, 9, QColor(220, 40, 40), 2);
}

void cot(QPainter& p)
{
    const QColor w(245, 240, 230);
    // Posts, rails and mattress, then a toy on the mattress, and the eleven bars last so they
    // stand in front of the toy.
    rect(p, 26, 20, 14, 156, w, 3);
    rect(p, 210, 20, 14, 156, w, 3);
    rect(p, 40, 124, 170, 14, w, 2);
    rect(p, 40, 40, 170, 10, w, 2);
    rect(p, 44, 112, 162, 14, QColor(150, 200, 240), 6, 2);
    emoji(p, QStringLiteral("🧸"), 160, 96, 40);
    for (int i = 0; i < 11; ++i)
        rect(p, 48 + i * 15, 50, 6, 74, w, 2, 1.8);
}

void pushchair(QPainter& p)
{
    const QColor fabric(60, 130, 200);
    QPainterPath hood;
    hood.moveTo(60, 96);
    hood.cubicTo(60, 20, 140, 16, 150, 40);
    hood.lineTo(110, 96);
    hood.closeSubpath();
    // The hood goes before the seat so the seat covers its lower edge. The wheels are drawn last,
    // over the ends of the legs.
    path(p, hood, fabric.darker(115));
    path(p, smooth({{60, 96}, {170, 96}, {160, 130}, {70, 130}}), fabric);
    QPainterPath handle;
    handle.moveTo(150, 100);
    handle.lineTo(200, 30);
    handle.lineTo(222, 30);
    stroke(p, handle, kInk, 6);
    line(p, 80, 128, 70, 156, kInk, 4);
    line(p, 150, 128, 168, 156, kInk, 4);
    for (qreal x : {70.0, 168.0}) {
        ellipse(p, x, 160, 16, 16, QColor(60, 60, 60), 2);
        ellipse(p, x, 160, 6, 6, kMetal, 1.5);
    }
}

void dummy(QPainter& p)
{
    // The ring, then the guard that covers its lower edge, then the teat below the guard.
    ellipse(p, 125, 60, 34, 34, QColor(240, 150, 180), 3);
    ellipse(p, 125, 60, 22, 22, Qt::white, 0);
    path(p, smooth({{60, 96}, {190, 96}, {176, 124}, {74, 124}}), QColor(120, 190, 240));
    p.save();
    QPainterPath teat;
    teat.moveTo(110, 124);
    teat.cubicTo(100, 176, 150, 176, 140, 124);
    path(p, teat, QColor(250, 220, 160));
    p.restore();
}

void nappy(QPainter& p)
{
    // One outline from the waistband down to the narrow middle. Then the waistband, two fastening
    // tabs and a star on the front.
    QPainterPath n;
    n.moveTo(30, 40);
    n.lineTo(220, 40);
    n.lineTo(206, 90);
    n.cubicTo(170, 100, 150, 150, 140, 170);
    n.lineTo(110, 170);
    n.cubicTo(100, 150, 80, 100, 44, 90);
    n.closeSubpath();
    path(p, n, Qt::white, 3);
    rect(p, 30, 40, 190, 14, QColor(150, 210, 240), 3, 2);
    rect(p, 34, 56, 22, 18, QColor(250, 220, 90), 3, 2);
    rect(p, 194, 56, 22, 18, QColor(250, 220, 90), 3, 2);
    emoji(p, QStringLiteral("⭐"), 125, 100, 22);
}

void rattle(QPainter& p)
{
    // A baby's rattle: two coloured balls on a short handle, beads inside
    // the big one, shaken so that it sounds.
    p.save();
    p.translate(125, 94);
    p.rotate(-35);
    rect(p, -8, -6, 16, 62, QColor(250, 200, 60), 6);
    ellipse(p, 0, 64, 22, 22, QColor(90, 170, 240));
    ellipse(p, -6, 58, 6, 4, QColor(200, 230, 255), 0);
    ellipse(p, 0, -40, 42, 42, QColor(255, 200, 225));
    const QColor beads[] = {QColor(240, 80, 80), QColor(250, 210, 40), QColor(60, 170, 90), QColor(70, 130, 230),
                            QColor(150, 90, 210)};
    // Eight beads scattered by modulo steps inside the big ball. Bead 3 sits at (-20 + 51 % 40,
    // -28 - 39 % 28) = (-9, -39).
    for (int i = 0; i < 8; ++i)
        ellipse(p, -20 + (i * 17) % 40, -28 - (i * 13) % 28, 6, 6, beads[i % 5], 1.5);
    QPainterPath stripe;
    stripe.addEllipse(QPointF(0, -40), 42, 12);
    stroke(p, stripe, QColor(240, 120, 160), 4);
    ellipse(p, -16, -60, 8, 5, QColor(255, 255, 255, 200), 0);
    rect(p, -14, -6, 28, 8, QColor(240, 120, 160), 3, 2);
    rect(p, -14, 36, 28, 8, QColor(240, 120, 160), 3, 2);
    p.restore();
    // Two arcs on each side about (104, 66), with radii 58 and 70, each 40 degrees long. Those on
    // the left start at 140 degrees and those on the right at -10.
    for (int side : {-1, 1})
        for (int i = 0; i < 2; ++i) {
            const qreal r = 58 + i * 12;
            QPainterPath a;
            const QRectF box(104 - r, 66 - r, 2 * r, 2 * r);
            const qreal start = side < 0 ? 140 : -10;
            a.arcMoveTo(box, start);
            a.arcTo(box, start, 40);
            stroke(p, a, QColor(150, 150, 160), 3);
        }
}

void stapler(QPainter& p)
{
    QPainterPath base;
    base.moveTo(20, 150);
    base.lineTo(230, 150);
    base.lineTo(230, 166);
    base.lineTo(20, 166);
    base.closeSubpath();
    // Base, then the red top arm over it, then the metal strike edge and a highlight.
    path(p, base, QColor(60, 60, 60));
    QPainterPath top;
    top.moveTo(30, 146);
    top.lineTo(40, 96);
    top.quadTo(50, 80, 90, 80);
    top.lineTo(226, 96);
    top.quadTo(236, 106, 226, 120);
    top.lineTo(60, 146);
    top.closeSubpath();
    path(p, top, QColor(210, 40, 50));
    rect(p, 50, 124, 170, 6, kMetal, 2, 1.5);
    line(p, 100, 92, 210, 104, QColor(255, 255, 255, 140), 4);
}

void tape(QPainter& p)
{
    // A tape dispenser holding a roll.
    QPainterPath d;
    d.moveTo(20, 150);
    d.lineTo(210, 150);
    d.lineTo(230, 110);
    d.quadTo(200, 40, 120, 40);
    d.quadTo(40, 40, 20, 110);
    d.closeSubpath();
    path(p, d, QColor(220, 60, 60));
    // The roll is translucent over the dispenser, and the tape runs from it to the steel cutter at
    // the right.
    ellipse(p, 120, 98, 48, 48, QColor(230, 230, 200, 220), 2.5);
    ellipse(p, 120, 98, 26, 26, QColor(200, 170, 120), 2);
    line(p, 168, 100, 226, 110, QColor(230, 230, 200), 5);
    poly(p, {{220, 102}, {238, 104}, {234, 116}, {218, 114}}, kSteel, 1.5);
}

void goldfishBowl(QPainter& p)
{
    QPainterPath b;
    b.addEllipse(QPointF(125, 100), 78, 72);
    // Clipping to y 70 and below fills only the lower part of the ellipse, so the bowl looks part
    // full; the whole glass edge is stroked later, on top.
    p.save();
    p.setClipRect(QRectF(0, 70, 250, 120));
    path(p, b, QColor(160, 210, 250, 200), 0);
    p.restore();
    // Noto's fish is blue; turning its hue makes it a goldfish.
    QImage fish = paint::emojiImage(QStringLiteral("🐟"));
    // With no fish image there is no fish, but the rest of the bowl is still drawn.
    if (!fish.isNull()) {
        QImage g = fish.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < g.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(g.scanLine(y));
            for (int x = 0; x < g.width(); ++x) {
                // Only pixels that show are changed. Any colour with saturation over 40 takes hue
                // 28, and every shown pixel gets 40 more saturation, up to 255. Greys and whites
                // keep their hue.
                if (!qAlpha(row[x]))
                    continue;
                QColor col = QColor::fromRgba(row[x]);
                int h, sat, v, a;
                col.getHsv(&h, &sat, &v, &a);
                if (sat > 40)
                    h = 28;
                col.setHsv(h, std::min(255, sat + 40), v, a);
                row[x] = col.rgba();
            }
        }
        // The fish is 94 wide and keeps its proportions. The height uses integer division, so an
        // image of 100 × 80 gives 94 × 80 / 100 = 75.
        p.drawImage(QRectF(78, 82, 94, 94 * g.height() / g.width()), g);
    }
    QPainterPath glass;
    glass.addEllipse(QPointF(125, 100), 78, 72);
    stroke(p, glass, QColor(90, 130, 170), 3);
    rect(p, 86, 22, 78, 10, QColor(200, 230, 250), 4, 2.5);
}

void wallet(QPainter& p)
{
    const QColor leather(120, 70, 40);
    // Back, then a banknote sticking out, then the front flap over the note's lower part. A fold
    // line and a dashed stitch line finish it.
    rect(p, 36, 40, 178, 116, leather, 12);
    rect(p, 50, 30, 120, 40, QColor(120, 200, 130), 4, 2);
    rect(p, 36, 60, 178, 96, leather.lighter(115), 12);
    line(p, 44, 70, 206, 70, leather.darker(130), 2);
    QPainterPath stitch;
    stitch.addRoundedRect(QRectF(44, 68, 162, 80), 8, 8);
    p.save();
    p.setPen(QPen(QColor(230, 200, 150), 2, Qt::DashLine));
    p.drawPath(stitch);
    p.restore();
}

void comb(QPainter& p)
{
    // A spine and 26 teeth 8.2 apart, from x -104 to 101, turned 10 degrees anticlockwise about
    // (125, 90).
    p.translate(125, 90);
    p.rotate(-10);
    rect(p, -110, -40, 220, 30, QColor(60, 140, 220), 8);
    for (int i = 0; i < 26; ++i)
        rect(p, -104 + i * 8.2, -14, 4.5, 54 - (i < 10 ? 0 : 0), QColor(60, 140, 220), 1.5, 1.5);
}

void rubber(QPainter& p)
{
    p.translate(125, 95);
    p.rotate(-15);
    rect(p, -90, -34, 180, 68, QColor(250, 170, 180), 10);
    rect(p, 10, -34, 80, 68, QColor(90, 150, 230), 6);
    // Crumbs of rubbed-out pencil.
    p.rotate(15);
    // rotate(15) undoes the earlier turn, so the crumbs lie level below the rubber, still about
    // (125, 95).
    for (int i = 0; i < 5; ++i)
        ellipse(p, -60 + i * 26, 64 + (i % 2) * 6, 5, 3, QColor(250, 170, 180), 1.5);
}

// One crisp: a thin, curled golden slice, a little darker at the edge.
void crisp(QPainter& p, qreal x, qreal y, qreal r, qreal angle)
{
    // save/restore keep each crisp's translate and rotate from reaching the next one.
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    QPainterPath c;
    c.moveTo(-r, 0);
    c.cubicTo(-r, -r * 0.9, r * 0.6, -r * 0.8, r, -r * 0.1);
    c.cubicTo(r * 1.1, r * 0.6, -r * 0.4, r * 0.8, -r, 0);
    c.closeSubpath();
    path(p, c, QColor(250, 205, 90), 1.6);
    QPainterPath fold;
    fold.moveTo(-r * 0.6, -r * 0.1);
    fold.quadTo(0, r * 0.25, r * 0.7, -r * 0.2);
    stroke(p, fold, QColor(215, 150, 50), 1.5);
    ellipse(p, -r * 0.2, -r * 0.35, r * 0.12, r * 0.1, QColor(230, 170, 60), 0);
    p.restore();
}

void crisps(QPainter& p)
{
    // A torn-open packet on its side, crisps spilling out into a heap.
    p.save();
    p.translate(78, 82);
    p.rotate(-24);
    QPainterPath bag;
    bag.moveTo(-56, -64);
    // Along the seal the points alternate between y -64 and y -70, which makes the crimp.
    for (int i = 0; i <= 8; ++i) // the crimped seal along the bottom
        bag.lineTo(-56 + i * 14, -64 - (i % 2) * 6);
    bag.lineTo(58, 56);
    for (int i = 0; i <= 8; ++i) // the torn top, jagged
        bag.lineTo(58 - i * 14.25, 62 + ((i * 5) % 3) * 4);
    bag.closeSubpath();
    path(p, bag, QColor(40, 110, 200));
    rect(p, -40, -30, 80, 42, QColor(250, 220, 60), 18, 2);
    ellipse(p, 0, -9, 18, 14, QColor(200, 150, 90), 2); // a potato on the front
    ellipse(p, -6, -12, 3, 2, QColor(150, 100, 60), 0);
    ellipse(p, 6, -5, 3, 2, QColor(150, 100, 60), 0);
    line(p, -44, 30, 44, 30, QColor(120, 180, 240), 3);
    // The restore returns the heap to picture coordinates.
    p.restore();
    // Each entry is a crisp's centre, size and turn in degrees.
    const struct { qreal x, y, r, a; } heap[] = {
        {128, 154, 20, 10}, {166, 160, 22, -20}, {204, 156, 20, 30}, {148, 136, 20, -40}, {186, 134, 21, 15},
        {224, 138, 18, -10}, {166, 112, 19, 50}, {204, 114, 18, -30}, {120, 118, 17, 70}, {186, 92, 17, 5},
        {138, 96, 16, -60}, {230, 168, 15, 80}};
    for (const auto& c : heap)
        crisp(p, c.x, c.y, c.r, c.a);
}

void forkDrawing(QPainter& p)
{
    // Handle, neck and four tines 12.3 apart, turned 30 degrees clockwise about (125, 90).
    p.translate(125, 90);
    p.rotate(30);
    rect(p, -8, 0, 16, 92, kMetal, 6);
    path(p, smooth({{-22, -30}, {22, -30}, {14, 4}, {-14, 4}}), kMetal);
    for (int i = 0; i < 4; ++i)
        rect(p, -22 + i * 12.3, -88, 7, 60, kMetal, 3, 2);
}

void plate(QPainter& p)
{
    // Rim and well, then a dashed blue band drawn with a plain pen rather than through the
    // outlined helpers.
    ellipse(p, 125, 96, 110, 70, Qt::white, 3);
    ellipse(p, 125, 96, 74, 46, QColor(245, 248, 252), 2);
    QPainterPath rim;
    rim.addEllipse(QPointF(125, 96), 94, 58);
    p.save();
    p.setPen(QPen(QColor(60, 120, 200), 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rim);
    p.restore();
}

void bowl(QPainter& p)
{
    // The body, then the pale open top at y 70 over it, and a foot below.
    QPainterPath b;
    b.moveTo(20, 70);
    b.lineTo(230, 70);
    b.cubicTo(230, 150, 180, 166, 125, 166);
    b.cubicTo(70, 166, 20, 150, 20, 70);
    b.closeSubpath();
    path(p, b, QColor(250, 200, 80));
    ellipse(p, 125, 70, 105, 20, QColor(250, 230, 160));
    rect(p, 100, 162, 50, 10, QColor(230, 180, 60), 3, 2);
}

void cup(QPainter& p)
{
    // The saucer first, then the handle, the body over the handle's ends, the top ellipse and a
    // blue band.
    ellipse(p, 125, 160, 96, 16, Qt::white);
    QPainterPath handle;
    handle.moveTo(182, 70);
    handle.cubicTo(234, 60, 234, 130, 176, 126);
    stroke(p, handle, kInk, 16);
    stroke(p, handle, Qt::white, 10);
    QPainterPath b;
    b.moveTo(60, 50);
    b.lineTo(190, 50);
    b.cubicTo(190, 130, 160, 156, 125, 156);
    b.cubicTo(90, 156, 60, 130, 60, 50);
    b.closeSubpath();
    path(p, b, Qt::white);
    ellipse(p, 125, 50, 65, 12, QColor(245, 245, 245));
    rect(p, 70, 80, 110, 10, QColor(60, 120, 200), 0, 0);
}

void napkin(QPainter& p)
{
    // A cloth napkin folded in four, one corner turned back, with a ring.
    const QColor cloth(250, 210, 225);
    poly(p, {{30, 40}, {190, 30}, {220, 150}, {40, 160}}, cloth);
    poly(p, {{190, 30}, {220, 150}, {150, 110}}, cloth.darker(110), 2);
    line(p, 36, 100, 205, 90, cloth.darker(125), 2);
    line(p, 110, 35, 130, 155, cloth.darker(125), 2);
    // A dotted border set just inside the napkin's outline, drawn with a plain pen.
    QPainterPath dots;
    dots.addPolygon(QPolygonF({QPointF(42, 50), QPointF(182, 41), QPointF(208, 142), QPointF(50, 150)}));
    dots.closeSubpath();
    p.save();
    p.setPen(QPen(QColor(220, 80, 130), 2.5, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dots);
    p.restore();
}

void drill(QPainter& p)
{
    const QColor body(250, 190, 30);
    // Body, chuck and bit, the handle below with the battery at its foot, the trigger, and four
    // vents in the body.
    rect(p, 40, 40, 140, 56, body, 18);
    rect(p, 180, 56, 24, 24, kInk, 4);
    line(p, 204, 68, 244, 68, kSteel, 6);
    path(p, smooth({{70, 90}, {110, 90}, {120, 160}, {78, 160}}), body.darker(115));
    rect(p, 70, 150, 56, 24, QColor(60, 60, 60), 4);
    rect(p, 112, 96, 10, 18, QColor(220, 60, 40), 2, 2);
    for (int i = 0; i < 4; ++i)
        line(p, 54 + i * 8, 54, 54 + i * 8, 82, body.darker(140), 2);
}

void spade(QPainter& p)
{
    // Turned 20 degrees clockwise about (125, 90): shaft, grip across its top, blade, and the
    // socket where they meet.
    p.translate(125, 90);
    p.rotate(20);
    rect(p, -6, -96, 12, 110, kWood, 3);
    rect(p, -26, -100, 52, 12, QColor(60, 60, 60), 5);
    path(p, smooth({{-30, 10}, {30, 10}, {30, 70}, {0, 92}, {-30, 70}}), kSteel);
    rect(p, -8, 2, 16, 16, kSteel.darker(120), 2, 2);
}

void passport(QPainter& p)
{
    p.translate(125, 90);
    p.rotate(-8);
    rect(p, -60, -80, 120, 160, QColor(90, 20, 40), 8);
    ellipse(p, 0, -16, 28, 28, QColor(220, 180, 60), 3);
    ellipse(p, 0, -16, 16, 16, QColor(90, 20, 40), 0);
    rect(p, -30, 34, 60, 8, QColor(220, 180, 60), 2, 0);
    rect(p, -18, 56, 36, 6, QColor(220, 180, 60), 2, 0);
    // Its shape and the crest say "passport"; a stamp beside it says "travel".
    p.rotate(8);
    rect(p, 60, 10, 54, 40, Qt::white, 2, 2);
    emoji(p, QStringLiteral("✈️"), 87, 30, 26);
}

void postcard(QPainter& p)
{
    // The picture half is on the left, with a stamp at the top right and four address lines, all
    // turned 6 degrees anticlockwise.
    p.translate(125, 90);
    p.rotate(-6);
    rect(p, -110, -74, 220, 148, QColor(255, 253, 245), 4);
    rect(p, -104, -68, 100, 136, QColor(140, 200, 250), 2, 2);
    emoji(p, QStringLiteral("🏖️"), -54, 0, 90);
    rect(p, 60, -62, 40, 46, QColor(240, 120, 100), 2, 2);
    for (int i = 0; i < 4; ++i)
        line(p, 12, -4 + i * 18, 98, -4 + i * 18, QColor(170, 170, 170), 2);
}

void courgette(QPainter& p)
{
    // Turned 18 degrees anticlockwise: body, stripes along it, and the stalk at the right end.
    p.translate(125, 90);
    p.rotate(-18);
    QPainterPath c1;
    c1.addRoundedRect(QRectF(-110, -26, 210, 52), 26, 26);
    path(p, c1, QColor(40, 110, 40));
    for (int i = 0; i < 4; ++i)
        line(p, -90, -14 + i * 9, 80, -14 + i * 9, QColor(100, 170, 80), 1.5);
    rect(p, 96, -10, 24, 20, QColor(120, 150, 80), 4);
    // Cut end shows the pale flesh.
    ellipse(p, -106, 0, 10, 24, QColor(230, 240, 190), 2);
}

void cabbage(QPainter& p)
{
    // Outer and inner heads, then five pale veins fanning from the base at (125, 150), and a loose
    // leaf over the left side.
    ellipse(p, 125, 98, 84, 74, QColor(120, 180, 90));
    ellipse(p, 125, 92, 60, 56, QColor(160, 210, 120));
    for (int i = 0; i < 5; ++i) {
        QPainterPath v;
        v.moveTo(125, 150);
        v.quadTo(70 + i * 28, 100, 60 + i * 32, 44);
        stroke(p, v, QColor(220, 240, 200), 2.5);
    }
    QPainterPath leaf;
    leaf.moveTo(40, 120);
    leaf.quadTo(10, 60, 70, 40);
    leaf.quadTo(60, 100, 40, 120);
    path(p, leaf, QColor(90, 150, 70), 2);
}

void steeringWheel(QPainter& p)
{
    // Both circles go into one path. QPainterPath's default odd-even fill leaves the inner one as
    // a hole, so the rim is a ring 16 wide that lets the background show through.
    QPainterPath rim;
    rim.addEllipse(QPointF(125, 90), 82, 82);
    rim.addEllipse(QPointF(125, 90), 66, 66);
    path(p, rim, QColor(50, 50, 55), 3);
    ellipse(p, 125, 96, 26, 22, QColor(70, 70, 75));
    poly(p, {{60, 84}, {102, 88}, {102, 104}, {62, 100}}, QColor(70, 70, 75), 2);
    poly(p, {{190, 84}, {148, 88}, {148, 104}, {188, 100}}, QColor(70, 70, 75), 2);
    poly(p, {{116, 118}, {134, 118}, {138, 158}, {112, 158}}, QColor(70, 70, 75), 2);
    ellipse(p, 125, 96, 10, 8, kMetal, 1.5);
}

void seatBelt(QPainter& p)
{
    // A car seat with its belt across it: the strap over the shoulder and the
    // lap, clicked into the buckle, which is ringed.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(225, 230, 238));
    const QColor seat(70, 80, 100);
    rect(p, 92, 2, 66, 34, seat, 14);
    rect(p, 106, 34, 12, 10, kSteel, 1, 1.5);
    rect(p, 132, 34, 12, 10, kSteel, 1, 1.5);
    rect(p, 70, 40, 110, 104, seat, 24);
    rect(p, 56, 130, 140, 40, seat.lighter(115), 16);
    for (int i = 0; i < 3; ++i)
        line(p, 90 + i * 35, 50, 90 + i * 35, 132, seat.darker(125), 2);
    // The anchor at the top, the straps, the buckle.
    rect(p, 170, 26, 26, 20, kSteel, 6);
    // Both straps end at (88, 146), where the buckle drawn next covers the join.
    QPainterPath shoulder;
    shoulder.moveTo(182, 36);
    shoulder.lineTo(88, 146);
    stroke(p, shoulder, kInk, 22);
    stroke(p, shoulder, QColor(110, 110, 115), 17);
    QPainterPath lap;
    lap.moveTo(40, 150);
    lap.lineTo(88, 146);
    stroke(p, lap, kInk, 22);
    stroke(p, lap, QColor(110, 110, 115), 17);
    rect(p, 70, 134, 46, 26, kMetal, 5);
    rect(p, 84, 142, 14, 10, QColor(220, 40, 40), 3, 1.5);
    rect(p, 112, 140, 34, 14, QColor(40, 40, 45), 4, 2);
    // ring() points the learner at the buckle.
    ring(p, 100, 147, 32);
}

void skipRope(QPainter& p)
{
    // Someone in the air, the rope passing under their feet.
    ellipse(p, 125, 170, 34, 5, QColor(200, 200, 200), 0);
    // The upper half of the rope is drawn before the figure and the lower half after it, so the
    // rope seems to pass behind at the top and in front at the bottom.
    QPainterPath back;
    back.moveTo(92, 92);
    back.cubicTo(80, -20, 170, -20, 158, 92);
    stroke(p, back, QColor(220, 40, 100), 4);
    emoji(p, QStringLiteral("🧍"), 125, 90, 128);
    QPainterPath front;
    front.moveTo(92, 92);
    front.cubicTo(70, 190, 180, 190, 158, 92);
    stroke(p, front, QColor(220, 40, 100), 4);
    rect(p, 84, 80, 12, 24, QColor(250, 200, 40), 4, 2);
    rect(p, 154, 80, 12, 24, QColor(250, 200, 40), 4, 2);
    // Three grey motion lines at the left.
    for (int i = 0; i < 3; ++i)
        line(p, 60 + i * 6, 120 + i * 12, 74 + i * 6, 120 + i * 12, QColor(150, 150, 150), 3);
}

void bricks(QPainter& p, qreal cx)
{
    // A pyramid of 3, 2 and 1 blocks of side 44, centred on cx and standing on y 176. Row 0 starts
    // at cx - 66 and y 132, row 1 at cx - 44 and y 88, and row 2 at cx - 22 and y 44. The six
    // colours cycle once over the six blocks.
    static const char* cols[] = {"#e53935", "#1e88e5", "#fdd835", "#43a047", "#fb8c00", "#8e24aa"};
    const qreal s = 44;
    int i = 0;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3 - row; ++k) {
            const qreal x = cx - (3 - row) * s / 2 + k * s, y = 176 - (row + 1) * s;
            rect(p, x, y, s - 2, s - 2, c(cols[i++ % 6]), 3);
            ellipse(p, x + (s - 2) / 2, y + (s - 2) / 2, 7, 7, QColor(255, 255, 255, 120), 1.5);
        }
}

void cage(QPainter& p, const QString& bird)
{
    const QColor wire(180, 150, 60);
    QPainterPath dome;
    dome.moveTo(50, 160);
    dome.lineTo(50, 70);
    dome.cubicTo(50, 0, 200, 0, 200, 70);
    dome.lineTo(200, 160);
    stroke(p, dome, wire, 4);
    // Seven bars 18.75 apart. Each starts at 70 - 52 sin(πi/8), a sine standing in for the dome,
    // so the middle bar (i = 4) starts at y 18 and the outer ones near 50.
    for (int i = 1; i < 8; ++i) {
        const qreal x = 50 + i * 150.0 / 8;
        const qreal top = 70 - 52 * std::sin(M_PI * i / 8);
        line(p, x, top, x, 160, wire, 2.5);
    }
    line(p, 70, 110, 180, 110, kWood, 4);
    // The bird is whatever emoji text the recipe supplied.
    emoji(p, bird, 125, 82, 60);
    rect(p, 40, 158, 170, 14, wire.darker(120), 4);
    ellipse(p, 125, 10, 8, 8, wire, 2.5);
}


void raincoat(QPainter& p)
{
    // The yellow hooded coat that says "rain" at a glance.
    const QColor yellow(250, 205, 30);
    // The hood sits behind the coat, then the coat over its lower edge, a front opening, four
    // toggles and two pocket flaps.
    QPainterPath hood;
    hood.moveTo(90, 46);
    hood.cubicTo(84, 0, 166, 0, 160, 46);
    hood.closeSubpath();
    path(p, hood, yellow.darker(108));
    path(p, smooth({{88, 40}, {162, 40}, {206, 62}, {226, 150}, {200, 156}, {186, 96}, {192, 176}, {58, 176},
                    {64, 96}, {50, 156}, {24, 150}, {44, 62}}),
         yellow);
    line(p, 125, 48, 125, 176, kInk, 2.5);
    for (int i = 0; i < 4; ++i)
        rect(p, 112, 64 + i * 26, 26, 6, QColor(120, 80, 40), 3, 1.5);
    rect(p, 74, 124, 30, 6, yellow.darker(130), 2, 1.5);
    rect(p, 146, 124, 30, 6, yellow.darker(130), 2, 1.5);
}

void tyre(QPainter& p)
{
    // A car tyre: black rubber with tread, a silver wheel inside.
    ellipse(p, 125, 90, 84, 84, QColor(35, 35, 38), 3);
    // 24 tread marks every 15 degrees, from radius 72 out to the tyre's edge at 84.
    for (int i = 0; i < 24; ++i) {
        const qreal a = qDegreesToRadians(i * 15.0);
        line(p, 125 + 72 * std::cos(a), 90 + 72 * std::sin(a), 125 + 84 * std::cos(a), 90 + 84 * std::sin(a),
             QColor(80, 80, 85), 4);
    }
    ellipse(p, 125, 90, 50, 50, kMetal, 2.5);
    // Five spokes 72 degrees apart, each drawn in a frame turned about the hub.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(125, 90);
        p.rotate(i * 72);
        rect(p, -6, -46, 12, 30, kSteel, 3, 1.5);
        p.restore();
    }
    ellipse(p, 125, 90, 14, 14, kSteel, 2);
}

void suit(QPainter& p)
{
    // A jacket and trousers on a hanger.
    const QColor cloth(60, 65, 80);
    // Hanger, then the jacket, shirt front, tie and the two lapels over them; the trousers hang
    // below the jacket's hem at y 150.
    QPainterPath hook;
    hook.moveTo(125, 26);
    hook.cubicTo(125, 6, 145, 6, 142, 18);
    stroke(p, hook, kSteel, 4);
    line(p, 70, 40, 125, 26, kSteel, 4);
    line(p, 180, 40, 125, 26, kSteel, 4);
    path(p, smooth({{70, 38}, {110, 30}, {140, 30}, {180, 38}, {196, 150}, {54, 150}}), cloth);
    poly(p, {{110, 30}, {140, 30}, {125, 110}}, Qt::white, 2);
    poly(p, {{120, 36}, {130, 36}, {133, 90}, {125, 100}, {117, 90}}, QColor(200, 40, 50), 1.5);
    poly(p, {{110, 30}, {100, 62}, {118, 72}, {125, 110}}, cloth.lighter(125), 2);
    poly(p, {{140, 30}, {150, 62}, {132, 72}, {125, 110}}, cloth.lighter(125), 2);
    for (int i = 0; i < 2; ++i)
        ellipse(p, 120, 120 + i * 16, 3, 3, kInk, 0);
    path(p, smooth({{80, 150}, {170, 150}, {176, 178}, {74, 178}}), cloth.darker(110));
}

void soup(QPainter& p)
{
    // The bowl, then the soup's surface as an ellipse on its rim and two flecks. A spoon handle is
    // drawn as a two-stroke line, then three wisps of steam.
    QPainterPath b;
    b.moveTo(24, 80);
    b.lineTo(226, 80);
    b.cubicTo(226, 150, 180, 170, 125, 170);
    b.cubicTo(70, 170, 24, 150, 24, 80);
    b.closeSubpath();
    path(p, b, Qt::white);
    ellipse(p, 125, 80, 101, 20, QColor(230, 110, 40));
    ellipse(p, 100, 78, 10, 4, QColor(250, 160, 80), 0);
    ellipse(p, 150, 84, 8, 3, QColor(120, 170, 60), 0);
    line(p, 160, 80, 220, 20, kInk, 10);
    line(p, 160, 80, 220, 20, kMetal, 6);
    for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        w.moveTo(80 + i * 24, 56);
        w.cubicTo(70 + i * 24, 40, 90 + i * 24, 30, 80 + i * 24, 12);
        stroke(p, w, QColor(170, 180, 190), 3);
    }
}

void pumpkin(QPainter& p)
{
    const QColor orange(240, 130, 30);
    // Five lobes 30 apart, with widths 36, 40, 44, 40, 36, shrinking by 4 per step from the
    // middle. They are drawn left to right, so the two right lobes overlap the lighter middle one.
    for (int i = 0; i < 5; ++i) {
        const qreal off = (i - 2) * 30;
        ellipse(p, 125 + off, 104, 44 - std::abs(i - 2) * 4, 64, i == 2 ? orange.lighter(110) : orange, 2.5);
    }
    rect(p, 116, 24, 16, 22, QColor(100, 120, 50), 4);
    QPainterPath leaf;
    leaf.moveTo(130, 34);
    leaf.quadTo(160, 16, 176, 34);
    leaf.quadTo(150, 44, 130, 34);
    path(p, leaf, QColor(90, 160, 70), 2);
}

void calendar(QPainter& p)
{
    // A wall calendar: rings on top, a red band, a grid of days.
    rect(p, 40, 18, 170, 156, Qt::white, 8);
    rect(p, 40, 18, 170, 36, QColor(220, 50, 50), 8);
    for (int i = 0; i < 4; ++i)
        rect(p, 66 + i * 36, 8, 8, 22, kSteel, 3, 1.5);
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 7; ++k) {
            // Days fill five rows of seven. Since day = r × 7 + k + 1, the last row holds 29 to 31
            // and its other four cells are skipped. Day 17 gets a yellow square behind its number.
            const int day = r * 7 + k + 1;
            if (day > 31)
                continue;
            const QRectF cell(48 + k * 22.5, 60 + r * 22, 20, 18);
            if (day == 17)
                rect(p, cell.x(), cell.y(), cell.width(), cell.height(), QColor(250, 210, 60), 3, 1.5);
            // digits() writes the number into the cell inset by 3 on each side.
            digits(p, QString::number(day), cell.adjusted(3, 3, -3, -3), kInk, 0);
        }
}

void cola(QPainter& p)
{
    // A glass of dark, fizzing cola with ice and a straw, its red can beside.
    const qreal cx = 92;
    const QPolygonF cup({QPointF(cx - 44, 24), QPointF(cx + 44, 24), QPointF(cx + 34, 168), QPointF(cx - 34, 168)});
    QPainterPath liquid;
    liquid.addPolygon(QPolygonF({QPointF(cx - 41, 44), QPointF(cx + 41, 44), QPointF(cx + 34, 168),
                                 QPointF(cx - 34, 168)}));
    liquid.closeSubpath();
    // The cola fills from y 44, below the glass's top at 24. The glass outline is stroked
    // afterwards with a plain pen, over the liquid's edges.
    path(p, liquid, QColor(70, 30, 15), 0);
    rect(p, cx - 26, 40, 22, 20, QColor(220, 235, 245, 220), 4, 1.5);
    rect(p, cx + 4, 46, 20, 18, QColor(220, 235, 245, 220), 4, 1.5);
    // Twelve bubbles scattered by modulo steps: bubble i sits at x offset (17i) % 52 and y 80 +
    // (29i) % 80.
    for (int i = 0; i < 12; ++i)
        ellipse(p, cx - 26 + (i * 17) % 52, 80 + (i * 29) % 80, 2.5, 2.5, QColor(190, 140, 110), 0);
    line(p, cx + 10, 60, cx + 30, -4, QColor(230, 50, 50), 6);
    QPainterPath gp;
    gp.addPolygon(cup);
    gp.closeSubpath();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 110, 130), 3.5));
    p.drawPath(gp);
    p.restore();
    line(p, cx - 32, 40, cx - 27, 150, QColor(255, 255, 255, 120), 5);
    // The can: red with a white wave, no name on it.
    const qreal x = 164, y = 60, w = 60, h = 110;
    rect(p, x, y, w, h, QColor(210, 20, 30), 10);
    ellipse(p, x + w / 2, y + 2, w / 2 - 2, 6, kMetal, 2);
    QPainterPath wave;
    wave.moveTo(x + 2, y + 70);
    wave.cubicTo(x + 20, y + 40, x + 40, y + 90, x + w - 2, y + 56);
    stroke(p, wave, Qt::white, 7);
    line(p, x + 10, y + 14, x + 10, y + h - 10, QColor(255, 255, 255, 110), 4);
}

void knitting(QPainter& p)
{
    // Two needles crossed in a half-knitted piece, the ball of wool beside.
    const QColor wool(220, 70, 110);
    // The yarn is drawn first, so the ball and the knitted piece cover its ends.
    QPainterPath yarn;
    yarn.moveTo(60, 140);
    yarn.cubicTo(80, 170, 130, 170, 150, 110);
    stroke(p, yarn, wool.darker(120), 3);
    emoji(p, QStringLiteral("🧶"), 56, 130, 76);
    // The knitted piece hanging from the needles: rows of little v stitches.
    QPainterPath piece;
    piece.addRoundedRect(QRectF(112, 46, 96, 72), 6, 6);
    path(p, piece, wool, 2.5);
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 7; ++k) {
            const qreal x = 120 + k * 12.5, y = 54 + r * 13;
            QPainterPath v;
            v.moveTo(x, y);
            v.lineTo(x + 5, y + 9);
            v.lineTo(x + 10, y);
            stroke(p, v, wool.darker(135), 2);
        }
    // The needles, crossing above the work.
    line(p, 86, 30, 238, 70, kInk, 7);
    line(p, 86, 30, 238, 70, QColor(170, 175, 185), 4);
    ellipse(p, 238, 70, 7, 7, QColor(80, 170, 220), 2);
    line(p, 92, 74, 230, 22, kInk, 7);
    line(p, 92, 74, 230, 22, QColor(170, 175, 185), 4);
    ellipse(p, 230, 22, 7, 7, QColor(80, 170, 220), 2);
}

// A fluffy duckling facing left, its back at (x, y) scale s: downy outline,
// darker back, the flat rounded bill of a duck.
void oneDuckling(QPainter& p, qreal x, qreal y, qreal s)
{
    // save/restore keep this duckling's translate and scale from reaching what is drawn after it.
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    const QColor down(250, 215, 70), back(170, 130, 60);
    QPainterPath body;
    const int n = 26;
    // 27 points round an ellipse of 34 × 22, with every even one pushed out by 9 percent, give a
    // fluffy zigzag edge. Point 26 lands on point 0, so the outline closes cleanly.
    for (int i = 0; i <= n; ++i) {
        const qreal a = 2 * M_PI * i / n;
        const qreal r = (i % 2 ? 1.0 : 1.09);
        const QPointF pt(34 * r * std::cos(a), 22 * r * std::sin(a));
        if (i == 0)
            body.moveTo(pt);
        else
            body.lineTo(pt);
    }
    body.closeSubpath();
    path(p, body, down, 2.2);
    QPainterPath b2;
    b2.moveTo(-14, -12);
    b2.quadTo(10, -26, 34, -4);
    b2.quadTo(10, -6, -14, -12);
    path(p, b2, back, 1.8);
    QPainterPath head;
    // The head uses the same zigzag about (-30, -30), up and to the left of the body's centre.
    for (int i = 0; i <= n; ++i) {
        const qreal a = 2 * M_PI * i / n;
        const qreal r = (i % 2 ? 1.0 : 1.1);
        const QPointF pt(-30 + 19 * r * std::cos(a), -30 + 18 * r * std::sin(a));
        if (i == 0)
            head.moveTo(pt);
        else
            head.lineTo(pt);
    }
    head.closeSubpath();
    path(p, head, down, 2.2);
    QPainterPath cap;
    cap.moveTo(-44, -38);
    cap.quadTo(-30, -52, -14, -38);
    cap.quadTo(-30, -44, -44, -38);
    path(p, cap, back, 1.5);
    QPainterPath bill;
    bill.moveTo(-46, -30);
    bill.quadTo(-66, -32, -66, -24);
    bill.quadTo(-64, -18, -46, -22);
    bill.closeSubpath();
    path(p, bill, QColor(235, 140, 40), 2);
    ellipse(p, -36, -33, 3.2, 3.2, kInk, 0);
    p.restore();
}

void lavender(QPainter& p)
{
    // A bunch of thin grey-green stems, each ending in a long spike of tiny
    // purple flowers in whorls: not one dense cone.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(248, 246, 238));
    const QColor stem(120, 150, 110), leaf(140, 165, 130);
    // Four narrow leaves at the foot of the bunch.
    for (int i = 0; i < 4; ++i) {
        const qreal x = 100 + i * 16;
        poly(p, {{x, 178}, {x - 30 + i * 8, 130}, {x + 4, 172}}, leaf, 1.2);
    }
    // Nine stems fan from (125, 176) between -40 and 40 degrees, 10 apart; the odd ones reach 92
    // percent as high.
    for (int i = 0; i < 9; ++i) {
        const qreal a = qDegreesToRadians(-40.0 + i * 10);
        const QPointF base(125, 176), top(125 + 150 * std::sin(a), 176 - 150 * std::cos(a) * (i % 2 ? 0.92 : 1));
        line(p, base.x(), base.y(), top.x(), top.y(), kInk, 4);
        line(p, base.x(), base.y(), top.x(), top.y(), stem, 2.2);
        for (int k = 0; k < 9; ++k) {
            // Whorls sit a fraction t + gap of the way from the tip to the base, with t = 0.02 +
            // 0.045k. The gap of 0.06, 0.04 and 0.02 for the first three gives 0.08, 0.105, 0.13
            // and then 0.155. So the first four whorls are 0.025 apart and the rest 0.045. Each
            // whorl narrows from 4.5 by 0.15.
            const qreal t = 0.02 + k * 0.045, gap = k < 3 ? 0.02 * (3 - k) : 0;
            const QPointF at = top + (base - top) * (t + gap);
            const qreal w = 4.5 - k * 0.15;
            const QColor purple = k % 2 ? QColor(130, 90, 200) : QColor(160, 120, 220);
            ellipse(p, at.x() - w * 0.6, at.y(), w * 0.7, 3.2, purple, 0.8);
            ellipse(p, at.x() + w * 0.6, at.y(), w * 0.7, 3.2, purple.darker(110), 0.8);
        }
    }
    // Tied with a ribbon.
    rect(p, 112, 150, 26, 8, QColor(150, 100, 200), 2, 1.5);
}

void hen(QPainter& p)
{
    // The whole bird, brown and round, with a small comb and a short tail,
    // standing on straw beside her eggs.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(235, 245, 225));
    p.fillRect(QRectF(-40, 150, 330, 60), QColor(230, 200, 120));
    // Sixteen straw strokes scattered by modulo steps: stroke i starts at x (37i) % 250.
    for (int i = 0; i < 16; ++i)
        line(p, (i * 37) % 250, 152 + (i * 11) % 24, (i * 37) % 250 + 18, 156 + (i * 7) % 24, QColor(190, 150, 70), 2);
    const QColor feather(175, 100, 45), dark(130, 70, 30);
    line(p, 110, 136, 104, 164, QColor(230, 170, 40), 5);
    line(p, 136, 136, 140, 164, QColor(230, 170, 40), 5);
    line(p, 104, 164, 94, 168, QColor(230, 170, 40), 4);
    line(p, 140, 164, 130, 168, QColor(230, 170, 40), 4);
    // Tail, body, wing.
    poly(p, {{176, 92}, {214, 42}, {222, 60}, {204, 100}}, dark, 2.5);
    poly(p, {{184, 100}, {226, 64}, {230, 86}, {200, 112}}, feather, 2.5);
    QPainterPath body;
    body.moveTo(76, 84);
    body.cubicTo(70, 130, 110, 150, 150, 144);
    body.cubicTo(196, 138, 210, 100, 190, 82);
    body.cubicTo(160, 70, 110, 100, 96, 70);
    body.closeSubpath();
    path(p, body, feather, 2.8);
    QPainterPath wing;
    wing.moveTo(118, 102);
    wing.cubicTo(140, 90, 180, 94, 184, 108);
    wing.cubicTo(170, 130, 136, 132, 118, 102);
    path(p, wing, dark, 2);
    // Neck and head, facing left.
    ellipse(p, 86, 60, 22, 24, feather, 2.8);
    poly(p, {{66, 56}, {48, 64}, {66, 68}}, QColor(240, 180, 40), 2);
    for (int i = 0; i < 3; ++i)
        ellipse(p, 74 + i * 8, 38 - (i == 1 ? 3 : 0), 5, 6, QColor(220, 40, 40), 1.5);
    ellipse(p, 68, 76, 5, 7, QColor(220, 40, 40), 1.5);
    ellipse(p, 80, 56, 3.5, 3.5, Qt::white, 1);
    ellipse(p, 79, 56, 2, 2, kInk, 0);
    // Eggs.
    ellipse(p, 200, 156, 12, 15, QColor(250, 240, 225), 2);
    ellipse(p, 224, 160, 12, 15, QColor(240, 220, 190), 2);
}

void blouse(QPainter& p)
{
    // Soft, with a frilled collar, a bow, a row of small buttons and gathered
    // long sleeves with cuffs: not a T-shirt.
    const QColor silk(245, 190, 210), edge(225, 150, 180);
    path(p, smooth({{92, 26}, {158, 26}, {196, 40}, {240, 150}, {216, 160}, {180, 82}, {182, 170}, {68, 170},
                    {70, 82}, {34, 160}, {10, 150}, {54, 40}}),
         silk);
    rect(p, 8, 146, 28, 16, edge, 3, 2);
    rect(p, 214, 146, 28, 16, edge, 3, 2);
    for (int i = 0; i < 3; ++i) {
        line(p, 40 + i * 6, 70, 26 + i * 6, 140, edge, 1.5);
        line(p, 210 - i * 6, 70, 224 - i * 6, 140, edge, 1.5);
    }
    // Frilled collar: scallops around the neck.
    for (int i = 0; i < 7; ++i) {
        // Seven scallops for a from 200 to 338 degrees. Since cos(a + π) = -cos a and -sin(a + π)
        // = sin a, each sits at (125 - 34 cos a, 34 + 18 sin a). The first is at about (157, 28)
        // and the middle one, a = 269, at about (126, 16).
        const qreal a = qDegreesToRadians(200.0 + i * 23);
        ellipse(p, 125 + 34 * std::cos(a + M_PI), 34 + 18 * std::sin(a + M_PI) * -1, 9, 7, Qt::white, 1.5);
    }
    QPainterPath neck;
    neck.moveTo(100, 26);
    neck.quadTo(125, 52, 150, 26);
    path(p, neck, QColor(250, 250, 250), 2);
    poly(p, {{125, 56}, {106, 46}, {106, 66}}, QColor(200, 60, 110), 2);
    poly(p, {{125, 56}, {144, 46}, {144, 66}}, QColor(200, 60, 110), 2);
    ellipse(p, 125, 56, 5, 5, QColor(200, 60, 110), 2);
    line(p, 125, 62, 125, 170, edge, 2);
    for (int i = 0; i < 5; ++i)
        ellipse(p, 125, 80 + i * 19, 3.5, 3.5, Qt::white, 1.5);
}

void cub(QPainter& p)
{
    // A lion cub: a cat's face without a mane, spotted, with whisker pads and
    // a broad pink nose; the lion behind it gives the family and the size.
    emoji(p, QStringLiteral("🦁"), 196, 112, 92);
    // The lion was drawn first so the cub's face overlaps it. The ears come before the face, so
    // the face covers their inner halves.
    const QColor fur(226, 172, 92), light(252, 236, 205), dark(150, 95, 40);
    // Round ears set on the sides, dark at the back.
    for (qreal side : {-1.0, 1.0}) {
        ellipse(p, 98 + side * 56, 44, 19, 17, dark, 2.5);
        ellipse(p, 98 + side * 56, 47, 10, 9, QColor(240, 200, 170), 0);
    }
    QPainterPath face;
    face.moveTo(98, 34);
    face.cubicTo(150, 34, 172, 70, 166, 110);
    face.cubicTo(160, 150, 130, 166, 98, 166);
    face.cubicTo(66, 166, 36, 150, 30, 110);
    face.cubicTo(24, 70, 46, 34, 98, 34);
    path(p, face, fur, 3);
    // Seven faint spots on the brow and cheeks.
    for (const QPointF& s : {QPointF(80, 56), QPointF(96, 48), QPointF(114, 56), QPointF(50, 100), QPointF(146, 100),
                             QPointF(56, 118), QPointF(140, 120)})
        ellipse(p, s.x(), s.y(), 4.5, 3.5, fur.darker(125), 0);
    // Eyes: amber, with a dark line running down from each inner corner.
    for (qreal side : {-1.0, 1.0}) {
        ellipse(p, 98 + side * 28, 88, 13, 11, QColor(230, 170, 40), 2.2);
        ellipse(p, 98 + side * 28, 88, 4, 9, kInk, 0);
        ellipse(p, 98 + side * 26, 84, 2, 2, Qt::white, 0);
        line(p, 98 + side * 16, 96, 98 + side * 12, 112, dark, 2);
    }
    // Whisker pads, whiskers and the nose.
    ellipse(p, 84, 128, 16, 13, light, 2);
    ellipse(p, 112, 128, 16, 13, light, 2);
    for (const QPointF& d : {QPointF(80, 126), QPointF(88, 132), QPointF(108, 132), QPointF(116, 126)})
        ellipse(p, d.x(), d.y(), 1.6, 1.6, kInk, 0);
    for (int i = 0; i < 3; ++i) {
        line(p, 70, 124 + i * 6, 20, 114 + i * 12, kInk, 1.4);
        line(p, 126, 124 + i * 6, 176, 114 + i * 12, kInk, 1.4);
    }
    poly(p, {{84, 108}, {112, 108}, {98, 122}}, QColor(210, 120, 120), 2.2);
    ellipse(p, 98, 146, 9, 6, light, 1.5);
}

void history(QPainter& p)
{
    // Times long past along a time line: an amphora, a castle, a steam train,
    // each over its year.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(246, 236, 208));
    emoji(p, QStringLiteral("🏺"), 40, 70, 82);
    emoji(p, QStringLiteral("🏰"), 126, 66, 86);
    emoji(p, QStringLiteral("🚂"), 208, 72, 70);
    const QColor brown(120, 80, 40);
    line(p, 8, 132, 232, 132, brown, 6);
    poly(p, {{230, 122}, {248, 132}, {230, 142}}, brown, 1.5);
    // Each mark pairs an emoji's x with the year written under the time line at that x.
    const struct { qreal x; const char* year; } marks[] = {{40, "300"}, {126, "1200"}, {208, "1850"}};
    for (const auto& m : marks) {
        ellipse(p, m.x, 132, 7, 7, QColor(200, 60, 40), 2);
        digits(p, QLatin1String(m.year), QRectF(m.x - 26, 146, 52, 22), brown, 0);
    }
}

void duckling(QPainter& p)
{
    // Ducklings swimming in a line behind their mother on a pond.
    p.fillRect(QRectF(-40, -40, 330, 120), QColor(220, 238, 250));
    p.fillRect(QRectF(-40, 80, 330, 140), QColor(110, 170, 230));
    // The mother is drawn through paint::emoji with the default style, then two ducklings of scale
    // 0.9 and 0.62 trail her.
    paint::emoji(p, QStringLiteral("🦆"), QPointF(52, 70), 72);
    oneDuckling(p, 140, 120, 0.9);
    oneDuckling(p, 222, 104, 0.62);
    // Water round their bodies and a few ripples.
    for (const QPointF& c : {QPointF(140, 131), QPointF(222, 112)})
        line(p, c.x() - 30, c.y(), c.x() + 30, c.y(), QColor(180, 215, 245), 3);
    line(p, 20, 100, 84, 100, QColor(180, 215, 245), 3);
    for (int i = 0; i < 4; ++i)
        line(p, 10 + i * 64, 160 + (i % 2) * 8, 40 + i * 64, 160 + (i % 2) * 8, QColor(180, 215, 245), 2.5);
}

void monitor(QPainter& p)
{
    // A flat screen on its stand, alone, lit with a picture.
    rect(p, 90, 140, 70, 10, QColor(70, 70, 75), 3, 2);
    rect(p, 118, 124, 14, 20, QColor(90, 90, 95), 2, 2);
    rect(p, 14, 10, 222, 124, QColor(40, 40, 45), 8);
    QLinearGradient g(0, 18, 0, 126);
    g.setColorAt(0, QColor(90, 170, 240));
    g.setColorAt(1, QColor(190, 230, 255));
    p.fillRect(QRectF(22, 18, 206, 108), g);
    poly(p, {{22, 126}, {80, 70}, {120, 104}, {160, 60}, {228, 126}}, QColor(70, 150, 90), 0);
    ellipse(p, 190, 42, 12, 12, QColor(255, 230, 90), 0);
    // A transparent rectangle redraws only the outline round the screen, over the picture's edges.
    rect(p, 22, 18, 206, 108, Qt::transparent, 0, 1.5);
    ellipse(p, 125, 130, 2, 2, QColor(120, 220, 140), 0);
}

void trousers(QPainter& p)
{
    // Smart trousers: pressed creases, a waistband with belt loops, no jeans
    // stitching.
    const QColor cloth(80, 90, 110);
    QPainterPath t;
    t.moveTo(78, 22);
    t.lineTo(172, 22);
    t.lineTo(190, 172);
    t.lineTo(140, 172);
    t.lineTo(126, 64);
    t.lineTo(110, 172);
    t.lineTo(60, 172);
    t.closeSubpath();
    path(p, t, cloth);
    rect(p, 76, 14, 98, 14, cloth.darker(125), 2);
    // Four belt loops across the waistband.
    for (qreal x : {86.0, 108.0, 142.0, 164.0})
        rect(p, x - 3, 12, 6, 18, cloth.darker(110), 1, 1.5);
    ellipse(p, 125, 21, 3, 3, QColor(60, 60, 60), 1);
    line(p, 125, 28, 125, 60, cloth.darker(140), 2);
    line(p, 96, 34, 86, 168, cloth.lighter(125), 2);
    line(p, 156, 34, 166, 168, cloth.lighter(125), 2);
    QPainterPath pocket;
    pocket.moveTo(82, 30);
    pocket.quadTo(100, 40, 104, 28);
    stroke(p, pocket, cloth.darker(140), 2);
    QPainterPath pocket2;
    pocket2.moveTo(168, 30);
    pocket2.quadTo(150, 40, 146, 28);
    stroke(p, pocket2, cloth.darker(140), 2);
}

void flowerpot(QPainter& p)
{
    // A big terracotta pot with its rim, only a little plant in it: the pot
    // is the thing; two more pots stand stacked beside it.
    const QColor clay(200, 100, 60);
    emoji(p, QStringLiteral("🌱"), 108, 40, 44);
    poly(p, {{56, 76}, {160, 76}, {146, 172}, {70, 172}}, clay);
    rect(p, 48, 58, 120, 24, clay.lighter(110), 3);
    ellipse(p, 108, 60, 56, 5, QColor(110, 70, 40), 0);
    line(p, 70, 90, 78, 164, clay.lighter(130), 3);
    // Two smaller pots stacked at y 110 and 120, each with its own rim.
    for (int i = 0; i < 2; ++i) {
        const qreal y = 110 + i * 10;
        poly(p, {{184, y}, {236, y}, {230, y + 50}, {190, y + 50}}, clay.darker(105), 2);
        rect(p, 180, y - 10, 60, 14, clay.lighter(105), 2, 2);
    }
}

void tap(QPainter& p)
{
    // A kitchen tap seen close: the curved spout, hot and cold handles, and
    // water running from it.
    p.fillRect(QRectF(-40, 140, 330, 80), QColor(200, 205, 212));
    line(p, -40, 140, 290, 140, kInk, 2);
    rect(p, 98, 104, 40, 40, kMetal, 6);
    QPainterPath spout;
    spout.moveTo(118, 110);
    spout.lineTo(118, 40);
    spout.quadTo(118, 14, 146, 14);
    spout.quadTo(176, 14, 176, 44);
    spout.lineTo(176, 52);
    stroke(p, spout, kInk, 17);
    stroke(p, spout, kMetal, 12);
    rect(p, 168, 50, 16, 10, kSteel, 3, 2);
    // The red-marked handle is on the left and the blue-marked one on the right, 48 either side of
    // the spout.
    for (int side : {-1, 1}) {
        const qreal x = 118 + side * 48;
        rect(p, x - 9, 92, 18, 26, kMetal, 4, 2);
        rect(p, x - 22, 80, 44, 14, kMetal, 6, 2);
        ellipse(p, x, 87, 6, 6, side < 0 ? QColor(220, 40, 40) : QColor(40, 100, 230), 1.5);
    }
    for (int i = 0; i < 4; ++i)
        line(p, 171 + i * 3, 62, 170 + i * 3.5, 136, QColor(110, 170, 240), 2.5);
    ellipse(p, 176, 138, 16, 4, QColor(150, 200, 250), 1.5);
}

void electricKeyboard(QPainter& p)
{
    // An electronic keyboard on its X-shaped stand: knobs, a small display,
    // speaker grilles and a lead, so it is not taken for a piano.
    line(p, 60, 176, 190, 108, kInk, 7);
    line(p, 60, 176, 190, 108, QColor(90, 90, 95), 4);
    line(p, 190, 176, 60, 108, kInk, 7);
    line(p, 190, 176, 60, 108, QColor(90, 90, 95), 4);
    rect(p, 6, 56, 238, 56, QColor(40, 40, 45), 8);
    rect(p, 14, 62, 32, 22, QColor(70, 70, 75), 3, 1.5);
    rect(p, 204, 62, 32, 22, QColor(70, 70, 75), 3, 1.5);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 5; ++k) {
            ellipse(p, 19 + k * 5.5, 67 + r * 6, 1.4, 1.4, QColor(30, 30, 30), 0);
            ellipse(p, 209 + k * 5.5, 67 + r * 6, 1.4, 1.4, QColor(30, 30, 30), 0);
        }
    rect(p, 104, 62, 42, 16, QColor(110, 220, 160), 2, 1.5);
    for (int i = 0; i < 3; ++i)
        ellipse(p, 62 + i * 13, 70, 4.5, 4.5, QColor(200, 200, 205), 1.5);
    for (int i = 0; i < 5; ++i)
        rect(p, 156 + i * 9, 65, 6, 10, i % 2 ? QColor(240, 90, 70) : QColor(250, 200, 60), 1, 1);
    // The 222-wide keyboard holds 22 white keys, about 10.1 each. Black keys sit over each divider
    // except where i % 7 is 2 or 6, which leaves two gaps in each group of seven.
    const qreal kx = 14, kw = 222;
    rect(p, kx, 88, kw, 22, Qt::white, 1, 1.5);
    const int n = 22;
    for (int i = 1; i < n; ++i)
        line(p, kx + i * kw / n, 88, kx + i * kw / n, 110, kInk, 1);
    for (int i = 0; i < n - 1; ++i)
        if (i % 7 != 2 && i % 7 != 6)
            rect(p, kx + (i + 0.65) * kw / n, 88, kw / n * 0.7, 13, kInk, 0, 0);
    QPainterPath lead;
    lead.moveTo(236, 100);
    lead.cubicTo(256, 120, 226, 160, 246, 178);
    stroke(p, lead, QColor(40, 40, 45), 3);
}

void lettuce(QPainter& p)
{
    // A loose head of pale green leaves with frilly edges.
    auto leaf = [&](qreal cx, qreal cy, qreal rx, qreal ry, const QColor& col) {
        QPainterPath l;
        const int n = 22;
        for (int i = 0; i <= n; ++i) {
            const qreal a = 2 * M_PI * i / n;
            const qreal w = 1 + 0.08 * ((i % 2) ? 1 : -1);
            const QPointF pt(cx + rx * w * std::cos(a), cy + ry * w * std::sin(a));
            if (i == 0)
                l.moveTo(pt);
            else
                l.lineTo(pt);
        }
        l.closeSubpath();
        path(p, l, col, 2);
    };
    // The outer leaves go first, with smaller, paler ones on top toward the heart.
    leaf(80, 106, 60, 50, QColor(120, 190, 70));
    leaf(170, 106, 60, 50, QColor(120, 190, 70));
    leaf(125, 120, 80, 52, QColor(150, 210, 90));
    leaf(125, 92, 62, 50, QColor(180, 225, 110));
    leaf(125, 88, 38, 32, QColor(210, 240, 150));
    for (int i = -2; i <= 2; ++i) {
        QPainterPath v;
        v.moveTo(125, 150);
        v.quadTo(125 + i * 20, 110, 125 + i * 38, 70);
        stroke(p, v, QColor(235, 250, 200), 2);
    }
}

void mushroom(QPainter& p)
{
    // Two brown-white button mushrooms, one cut to show its gills.
    auto one = [&](qreal x, qreal y, qreal s) {
        rect(p, x - 16 * s, y, 32 * s, 52 * s, QColor(245, 240, 228), 10 * s);
        QPainterPath cap;
        cap.moveTo(x - 58 * s, y + 6 * s);
        cap.cubicTo(x - 58 * s, y - 62 * s, x + 58 * s, y - 62 * s, x + 58 * s, y + 6 * s);
        cap.quadTo(x, y - 4 * s, x - 58 * s, y + 6 * s);
        path(p, cap, QColor(215, 185, 150));
        ellipse(p, x - 20 * s, y - 30 * s, 12 * s, 7 * s, QColor(235, 215, 190), 0);
    };
    one(86, 96, 1.0);
    // The cut one: the section shows the pale flesh and the gills.
    const qreal x = 182, y = 118;
    QPainterPath half;
    half.moveTo(x - 44, y);
    half.cubicTo(x - 44, y - 50, x + 44, y - 50, x + 44, y);
    half.closeSubpath();
    path(p, half, QColor(200, 165, 125));
    QPainterPath flesh;
    flesh.moveTo(x - 36, y - 2);
    flesh.cubicTo(x - 36, y - 38, x + 36, y - 38, x + 36, y - 2);
    flesh.closeSubpath();
    path(p, flesh, QColor(250, 245, 232), 1.5);
    rect(p, x - 11, y - 4, 22, 46, QColor(250, 245, 232), 6, 2);
    // Six gill lines under the cut cap, none at the centre where the stem is.
    for (int i = -3; i <= 3; ++i)
        if (i)
            line(p, x + i * 8, y - 2, x + i * 9, y + 5, QColor(130, 90, 60), 2);
}

void kitchenScales(QPainter& p)
{
    // Kitchen scales: a bowl of flour on top, the dial with its needle.
    rect(p, 54, 84, 142, 88, QColor(230, 80, 70), 18);
    ellipse(p, 125, 126, 36, 36, Qt::white, 2.5);
    // Twelve ticks every 30 degrees. x uses sin and y uses -cos, so tick 0 is at twelve o'clock,
    // from (125, 98) to (125, 92).
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        line(p, 125 + 28 * std::sin(a), 126 - 28 * std::cos(a), 125 + 34 * std::sin(a), 126 - 34 * std::cos(a), kInk, 2);
    }
    line(p, 125, 126, 146, 110, QColor(220, 40, 40), 3);
    ellipse(p, 125, 126, 3, 3, kInk, 0);
    rect(p, 116, 72, 18, 14, kSteel, 2, 2);
    QPainterPath bowl;
    bowl.moveTo(54, 42);
    bowl.lineTo(196, 42);
    bowl.quadTo(190, 76, 125, 76);
    bowl.quadTo(60, 76, 54, 42);
    bowl.closeSubpath();
    path(p, bowl, kMetal);
    QPainterPath flour;
    flour.moveTo(62, 42);
    flour.quadTo(125, 8, 188, 42);
    flour.closeSubpath();
    path(p, flour, QColor(250, 248, 240), 2);
}

void postOffice(QPainter& p)
{
    // A post office: an envelope hangs as its sign, parcels and letters in
    // the window, a red post box by the door.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(215, 232, 248));
    p.fillRect(QRectF(-40, 160, 330, 60), QColor(180, 180, 185));
    rect(p, 20, 30, 210, 134, QColor(230, 215, 190));
    poly(p, {{10, 34}, {125, 2}, {240, 34}}, QColor(170, 70, 50));
    rect(p, 20, 30, 210, 14, QColor(200, 40, 40), 0, 2);
    // The sign: a big envelope.
    rect(p, 92, 48, 66, 40, Qt::white, 3);
    poly(p, {{92, 48}, {125, 72}, {158, 48}}, QColor(240, 240, 240), 2);
    // A window with a parcel and a letter, then a blue door with a knob.
    rect(p, 34, 96, 80, 56, QColor(200, 230, 250), 2);
    emoji(p, QStringLiteral("📦"), 58, 132, 30);
    emoji(p, QStringLiteral("✉️"), 92, 126, 24);
    rect(p, 136, 96, 44, 68, QColor(60, 100, 170), 2);
    ellipse(p, 172, 132, 2.5, 2.5, QColor(240, 210, 80), 1);
    // The post box out front.
    rect(p, 196, 104, 36, 62, QColor(210, 30, 30), 6);
    QPainterPath top;
    top.moveTo(192, 108);
    top.quadTo(214, 84, 236, 108);
    top.closeSubpath();
    path(p, top, QColor(190, 25, 25));
    rect(p, 204, 118, 20, 5, kInk, 1, 0);
    rect(p, 192, 162, 44, 8, QColor(40, 40, 40), 1, 2);
}

void smallThing(QPainter& p)
{
    // The same doll in three sizes: the big ones pale, the small one in
    // colour and ringed, so the size is what stands out.
    paint::EmojiStyle faded;
    faded.faded = true;
    paint::emoji(p, QStringLiteral("🪆"), QPointF(54, 96), 132, faded);
    paint::emoji(p, QStringLiteral("🪆"), QPointF(140, 118), 88, faded);
    paint::emoji(p, QStringLiteral("🪆"), QPointF(208, 140), 42);
    ring(p, 208, 140, 30);
}

} // namespace

namespace draw {

void registerObjects()
{
    // Each name is what a recipe uses to ask for the drawing, and it need not match the function:
    // "bowl" draws the goldfish bowl and "bowl2" the plain bowl. "daisy" and "poppy" share
    // flower() with different petals. "bricks" and "cage" read arguments, so they register
    // directly.
    reg("jumper", jumper);
    reg("skirt", skirt);
    reg("pyjamas", pyjamas);
    reg("dressinggown", dressingGown);
    reg("tie", tie);
    reg("memorystick", memoryStick);
    reg("bottle", bottle);
    reg("jug", jug);
    reg("milkshake", milkshake);
    reg("daisy", [](QPainter& p) {
        flower(p, 16, 8, 28, Qt::white, QColor(250, 200, 30), 20, QPointF(125, 74));
    });
    reg("poppy", [](QPainter& p) { flower(p, 5, 34, 34, QColor(225, 30, 30), QColor(30, 30, 30), 14, QPointF(125, 76)); });
    reg("daffodil", daffodil);
    reg("plum", plum);
    reg("table", table);
    reg("armchair", armchair);
    reg("wardrobe", wardrobe);
    reg("desk", desk);
    reg("bookcase", bookcase);
    reg("lamp", lamp);
    reg("saucepan", saucepan);
    reg("rollingpin", rollingPin);
    reg("whisk", whisk);
    reg("ladle", ladle);
    reg("grater", grater);
    reg("mop", mop);
    reg("iron", iron);
    reg("hoover", hoover);
    reg("cooker", cooker);
    reg("fridge", fridge);
    reg("sink", sink);
    reg("microwave", microwave);
    reg("kettle", kettle);
    reg("toaster", toaster);
    reg("cupboard", cupboard);
    reg("tambourine", tambourine);
    reg("harp", harp);
    reg("piano", piano);
    reg("cello", cello);
    reg("triangle", triangleInstrument);
    reg("xylophone", xylophone);
    reg("cot", cot);
    reg("pushchair", pushchair);
    reg("dummy", dummy);
    reg("nappy", nappy);
    reg("rattle", rattle);
    reg("stapler", stapler);
    reg("tape", tape);
    reg("bowl", goldfishBowl);
    reg("wallet", wallet);
    reg("comb", comb);
    reg("rubber", rubber);
    reg("crisps", crisps);
    reg("fork", forkDrawing);
    reg("plate", plate);
    reg("bowl2", bowl);
    reg("cup", cup);
    reg("napkin", napkin);
    reg("drill", drill);
    reg("spade", spade);
    reg("passport", passport);
    reg("postcard", postcard);
    reg("courgette", courgette);
    reg("cabbage", cabbage);
    reg("steeringwheel", steeringWheel);
    reg("seatbelt", seatBelt);
    reg("skiprope", skipRope);
    reg("tyre", tyre);
    reg("raincoat", raincoat);
    reg("suit", suit);
    reg("soup", soup);
    reg("pumpkin", pumpkin);
    reg("calendar", calendar);
    reg("cola", cola);
    reg("knitting", knitting);
    reg("duckling", duckling);
    reg("lavender", lavender);
    reg("hen", hen);
    reg("blouse", blouse);
    reg("cub", cub);
    reg("history", history);
    reg("monitor", monitor);
    reg("trousers", trousers);
    reg("flowerpot", flowerpot);
    reg("tap", tap);
    reg("electrickeyboard", electricKeyboard);
    reg("lettuce", lettuce);
    reg("mushroom", mushroom);
    reg("kitchenscales", kitchenScales);
    reg("postoffice", postOffice);
    reg("small", smallThing);
    paint::registerDrawing(QStringLiteral("bricks"), [](QPainter& p, const QStringList& a) {
        bool ok = false;
        // With no argument the pyramid is centred at 0.5. A number is used as given, and anything
        // unparsable falls back to 0.5. The result is scaled by paint::W, so "bricks 0.3" builds
        // around 0.3 × paint::W.
        const qreal x = a.isEmpty() ? 0.5 : a[0].toDouble(&ok);
        bricks(p, (a.isEmpty() || ok ? x : 0.5) * paint::W);
        return true;
    });
    paint::registerDrawing(QStringLiteral("cage"), [](QPainter& p, const QStringList& a) {
        // The bird is the first argument, or an empty string when there is none. The drawing
        // reports success only when exactly one argument was given.
        cage(p, a.value(0));
        return a.size() == 1;
    });
}

} // namespace draw
