// Our own drawings for the words that no single emoji shows: numbers, clocks,
// colours, shapes, directions, positions and other composed scenes.
#include "drawkit.h"

#include <QFont>
#include <QtMath>

using namespace kit;

namespace kit {

// Renders text as a filled outline fitted into box. The glyphs are laid out once at a 100 px size,
// then scaled by the smaller of the width and height ratios, so the aspect is kept and one side
// touches the box. For example, text 60 wide and 72 tall in a 24 by 18 box gives s = min(0.4,
// 0.25) = 0.25, so the outline is 15 by 18.
void digits(QPainter& p, const QString& text, QRectF box, const QColor& fill, qreal pen)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(100);
    QPainterPath pp;
    // addText puts the baseline at y = 0, so the glyphs sit mostly above the origin. That is why
    // the transform centres on the bounding box and not on the origin.
    pp.addText(0, 0, f, text);
    const QRectF r = pp.boundingRect();
    const qreal s = std::min(box.width() / r.width(), box.height() / r.height());
    // QTransform applies its operations to points in reverse order of the calls. The text's centre
    // is moved to the origin, then scaled, then moved to the box centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-r.center().x(), -r.center().y());
    path(p, t.map(pp), fill, pen);
}

// The rectangles reach 60 beyond each edge of paint::W by paint::H. The sky ends exactly at
// groundY and the ground starts there, so there is no seam and no uncovered margin.
void sky(QPainter& p, qreal groundY, const QColor& ground)
{
    p.fillRect(QRectF(-60, -60, paint::W + 120, groundY + 60), QColor(214, 236, 255));
    p.fillRect(QRectF(-60, groundY, paint::W + 120, paint::H - groundY + 60), ground);
}

} // namespace kit

namespace {

// Base cardboard colour; box() derives its lit, shaded and inside faces from it with lighter() and
// darker().
const QColor kBox(205, 150, 90);

// Shorthand for paint::registerDrawing that takes a C string name; kinds defaults to an empty
// list.
void reg(const char* name, paint::Drawing d, const QStringList& kinds = {})
{
    paint::registerDrawing(QLatin1String(name), std::move(d), kinds);
}

// Reads argument i as a number. A missing index leaves ok false, and so does text that does not
// parse, and both give fallback: with a = {"0.3"}, num(a, 1, .5) is .5 and num(a, 0) is 0.3.
qreal num(const QStringList& a, int i, qreal fallback = 0)
{
    bool ok = false;
    const qreal v = i < a.size() ? a[i].toDouble(&ok) : fallback;
    return ok ? v : fallback;
}

// A cardboard box seen a little from above; open boxes show their flaps.
void box(QPainter& p, qreal x, qreal y, qreal w, qreal h, bool open = false, bool frontOnly = false)
{
    // Depth of the oblique top and side faces, 22% of the height: a box 68 tall gets d = 14.96,
    // its top raised and shifted right by that much.
    const qreal d = h * 0.22;
    // frontOnly skips the top, the flaps and the tape, redrawing only the side and front. Drawn
    // after something placed inside an open box, it covers that thing's lower part.
    if (!frontOnly) {
        // Top face as a parallelogram. An open box shows its darker inside here, a closed one its
        // lit lid.
        poly(p, {{x, y}, {x + d, y - d}, {x + w + d, y - d}, {x + w, y}}, open ? kBox.darker(150) : kBox.lighter(112));
        if (open) {
            // The two flaps, folded back left and right from the open top, each rising 1.6 to 1.8
            // times d.
            poly(p, {{x, y}, {x - d * 0.6, y - d * 1.6}, {x + w * 0.45, y - d * 1.6}, {x + w * 0.5, y}}, kBox.lighter(110));
            poly(p, {{x + w * 0.5, y}, {x + w * 0.55, y - d * 1.8}, {x + w + d * 0.6, y - d * 1.8}, {x + w, y}}, kBox.lighter(110));
        }
    }
    // Right side face, drawn before the front so the front's edge lies over it.
    poly(p, {{x + w, y}, {x + w + d, y - d}, {x + w + d, y + h - d}, {x + w, y + h}}, kBox.darker(118));
    rect(p, x, y, w, h, kBox);
    // Tape along the middle of a closed lid, from the back edge to the front edge.
    if (!open && !frontOnly)
        line(p, x + d / 2 + w / 2, y - d / 2, x + w / 2, y, QColor(150, 110, 60), 4);
}

// Legs first, starting 8 below the top, so the 12-high top board drawn last covers where they meet
// it.
void table(QPainter& p, qreal x, qreal y, qreal w, qreal legH)
{
    const QColor wood(170, 110, 60);
    rect(p, x + 10, y + 8, 9, legH, wood.darker(115));
    rect(p, x + w - 19, y + 8, 9, legH, wood.darker(115));
    rect(p, x, y, w, 12, wood, 3);
}

// faceRight is passed on to emoji, which takes it as the flip for the glyph.
void cat(QPainter& p, qreal x, qreal y, qreal h, bool faceRight = false)
{
    emoji(p, QStringLiteral("🐈"), x, y, h, faceRight);
}

// part picks which feature is shown and circled: "hair" and "eyebrow" are recognised, and any
// other value draws a plain face with nothing highlighted.
void drawFace(QPainter& p, const QString& part)
{
    const QColor skin(250, 214, 178), hair(120, 70, 35);
    // Hair behind the face, then the face, then the fringe. Asked for the
    // hair, it is long and flowing, with strands, so it is the thing seen.
    QPainterPath back;
    // For hair, the back shape is a long curtain from the crown down to y = 178 on both sides. For
    // anything else it is just an ellipse behind the head.
    if (part == "hair") {
        back.moveTo(125, 14);
        back.cubicTo(40, 14, 50, 120, 22, 178);
        back.lineTo(228, 178);
        back.cubicTo(200, 120, 210, 14, 125, 14);
        back.closeSubpath();
    } else {
        back.addEllipse(QPointF(125, 84), 66, 74);
    }
    path(p, back, part == "hair" ? QColor(200, 90, 20) : hair);
    if (part == "hair")
        for (int i = 0; i < 6; ++i) {
            QPainterPath strand;
            const qreal side = i < 3 ? -1 : 1, k = i % 3;
            strand.moveTo(125 + side * (50 + k * 8), 60);
            strand.cubicTo(125 + side * (62 + k * 10), 110, 125 + side * (58 + k * 12), 140,
                           125 + side * (70 + k * 12), 176);
            stroke(p, strand, QColor(150, 60, 10), 2);
        }
    // Ears before the face ellipse, which covers their inner halves.
    ellipse(p, 62, 96, 10, 16, skin);
    ellipse(p, 188, 96, 10, 16, skin);
    ellipse(p, 125, 100, 58, 70, skin);
    // The fringe is drawn over the face, a dome from ear to ear with a scalloped lower edge. It
    // takes the highlighted orange when the hair is asked for.
    QPainterPath fringe;
    fringe.moveTo(66, 90);
    fringe.cubicTo(66, 20, 184, 20, 184, 90);
    fringe.cubicTo(170, 60, 140, 52, 125, 54);
    fringe.cubicTo(110, 58, 80, 62, 66, 90);
    path(p, fringe, part == "hair" ? QColor(200, 90, 20) : hair);
    // Eyebrows
    const QColor brow = part == "eyebrow" ? QColor(200, 60, 20) : hair.darker(130);
    QPainterPath b1, b2;
    b1.moveTo(88, 82);
    b1.quadTo(102, 72, 116, 80);
    b2.moveTo(134, 80);
    b2.quadTo(148, 72, 162, 82);
    stroke(p, b1, brow, part == "eyebrow" ? 7 : 5);
    stroke(p, b2, brow, part == "eyebrow" ? 7 : 5);
    // Eye whites, then irises shifted 1 px right, so the eyes look slightly to one side.
    ellipse(p, 102, 96, 9, 7, Qt::white, 2);
    ellipse(p, 148, 96, 9, 7, Qt::white, 2);
    ellipse(p, 103, 96, 4.5, 4.5, QColor(60, 90, 140), 0);
    ellipse(p, 149, 96, 4.5, 4.5, QColor(60, 90, 140), 0);
    QPainterPath nose;
    nose.moveTo(125, 100);
    nose.quadTo(118, 122, 126, 124);
    stroke(p, nose, QColor(190, 130, 100), 3);
    QPainterPath mouth;
    mouth.moveTo(108, 140);
    mouth.quadTo(125, 152, 142, 140);
    stroke(p, mouth, QColor(190, 60, 60), 4);
    // The highlight ring is placed on the flowing hair at the lower right, or around the left
    // eyebrow.
    if (part == "hair")
        ring(p, 206, 146, 24);
    else if (part == "eyebrow")
        ring(p, 102, 80, 22);
}

// Painting order builds the figure: legs, shorts over the leg tops, arms, shirt over the
// shoulders, any highlight, then neck and head. part chooses the highlight, and unknown parts draw
// the figure plain.
void drawBody(QPainter& p, const QString& part)
{
    const QColor skin(250, 214, 178), shirt(90, 150, 230), shorts(60, 70, 120);
    const QColor hot(240, 120, 40);
    const qreal cx = 125;
    // Legs
    auto limb = [&](qreal x1, qreal y1, qreal x2, qreal y2, qreal w, const QColor& col) {
        line(p, x1, y1, x2, y2, kInk, w + 5);
        line(p, x1, y1, x2, y2, col, w);
    };
    limb(cx - 14, 118, cx - 18, 170, 14, skin);
    limb(cx + 14, 118, cx + 18, 170, 14, skin);
    if (part == "knee") {
        ellipse(p, cx - 16, 146, 9, 8, hot, 2);
        ellipse(p, cx + 16, 146, 9, 8, hot, 2);
    }
    rect(p, cx - 28, 104, 56, 22, shorts, 4);
    // Arms
    const QColor armCol = part == "arm" ? hot : skin;
    limb(cx - 30, 58, cx - 52, 112, 12, armCol);
    limb(cx + 30, 58, cx + 52, 112, 12, armCol);
    // Body
    rect(p, cx - 32, 50, 64, 60, shirt, 10);
    if (part == "stomach")
        ellipse(p, cx, 90, 18, 14, hot, 2);
    if (part == "shoulder") {
        ellipse(p, cx - 28, 56, 10, 9, hot, 2);
        ellipse(p, cx + 28, 56, 10, 9, hot, 2);
    }
    rect(p, cx - 7, 38, 14, 14, skin, 2, 2);
    ellipse(p, cx, 24, 18, 20, skin);
    QPainterPath hair;
    hair.moveTo(cx - 18, 22);
    hair.cubicTo(cx - 18, 0, cx + 18, 0, cx + 18, 22);
    hair.quadTo(cx, 12, cx - 18, 22);
    path(p, hair, QColor(110, 70, 40), 2);
    ellipse(p, cx - 6, 24, 2, 2, kInk, 0);
    ellipse(p, cx + 6, 24, 2, 2, kInk, 0);
    // Rings sit on the right-hand arm, knee or shoulder, or on the stomach, matching the patches
    // drawn above.
    if (part == "arm")
        ring(p, cx + 44, 86, 30);
    else if (part == "knee")
        ring(p, cx + 17, 146, 18);
    else if (part == "shoulder")
        ring(p, cx + 29, 57, 18);
    else if (part == "stomach")
        ring(p, cx, 90, 26);
}

// Builds a flat arrow pointing along +x from the origin, its length being the distance from to.
// width is the shaft's width, the head is 1.9 widths long and spans 2.2 widths. For width 26 the
// head is 49.4 long and reaches 28.6 either side.
void arrowShape(QPainter& p, QPointF from, QPointF to, const QColor& fill, qreal width)
{
    const QLineF l(from, to);
    const qreal head = width * 1.9;
    QPainterPath pp;
    pp.moveTo(0, -width / 2);
    pp.lineTo(l.length() - head, -width / 2);
    pp.lineTo(l.length() - head, -width * 1.1);
    pp.lineTo(l.length(), 0);
    pp.lineTo(l.length() - head, width * 1.1);
    pp.lineTo(l.length() - head, width / 2);
    pp.lineTo(0, width / 2);
    pp.closeSubpath();
    QTransform t;
    t.translate(from.x(), from.y());
    // QLineF::angle counts degrees anticlockwise with y pointing down, while QTransform::rotate
    // turns clockwise on screen. The negation points the arrow at to, and the translate then moves
    // its tail onto from.
    t.rotate(-l.angle());
    path(p, t.map(pp), fill, 3);
}

// h and m are the hour and minute. h may run past 12, since only h % 12 is used. extra chooses the
// sky: "sun", "moon", or anything else for none.
void drawClock(QPainter& p, int h, int m, const QString& extra)
{
    // Twelve o'clock twice a day: the sky around the clock tells midday from
    // midnight, the hands cannot.
    if (extra == "sun") {
        // A rectangle well beyond the 250 by 180 region the face and numbers occupy, so the sky
        // fills the whole background.
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(140, 200, 250));
        for (const QPointF& at : {QPointF(30, 150), QPointF(222, 156)}) {
            ellipse(p, at.x(), at.y(), 26, 14, Qt::white, 0);
            ellipse(p, at.x() + 14, at.y() - 10, 16, 12, Qt::white, 0);
        }
    } else if (extra == "moon") {
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(20, 26, 60));
        // Stars at (i*71) % 250 and (i*43) % 180 scatter over the area, and the same pattern comes
        // out every time.
        for (int i = 0; i < 18; ++i)
            ellipse(p, (i * 71) % 250, (i * 43) % 180, 2.2, 2.2, QColor(250, 245, 200), 0);
    }
    const QPointF c(125, 90);
    const qreal r = 82;
    ellipse(p, c.x(), c.y(), r + 6, r + 6, QColor(60, 120, 200), 3);
    ellipse(p, c.x(), c.y(), r, r, QColor(255, 255, 250), 2);
    // The minutes "past" the hour shaded green from twelve to the minute
    // hand, the minutes still "to" the next hour orange: the two halves of
    // the face that the words name.
    if (m > 0) {
        const bool past = m <= 30;
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, past ? -m * 6.0 : (60 - m) * 6.0);
        wedge.closeSubpath();
        path(p, wedge, past ? QColor(190, 235, 180) : QColor(255, 210, 160), 0);
    }
    // Sixty ticks, each 6 degrees apart. Using sin for x and minus cos for y puts zero degrees at
    // twelve and turns clockwise. Every fifth tick is twice as long and thicker.
    for (int i = 0; i < 60; ++i) {
        const qreal a = qDegreesToRadians(i * 6.0);
        const qreal inner = i % 5 ? r - 5 : r - 10;
        line(p, c.x() + inner * std::sin(a), c.y() - inner * std::cos(a), c.x() + (r - 2) * std::sin(a),
             c.y() - (r - 2) * std::cos(a), kInk, i % 5 ? 1 : 2.5);
    }
    for (int n = 1; n <= 12; ++n) {
        const qreal a = qDegreesToRadians(n * 30.0);
        // Numerals on a circle 23 inside the rim, each fitted into a 24 by 18 box centred on its
        // angle.
        const qreal rr = r - 23;
        const QPointF at(c.x() + rr * std::sin(a), c.y() - rr * std::cos(a));
        digits(p, QString::number(n), QRectF(at.x() - 12, at.y() - 9, 24, 18), kInk, 0);
    }
    const qreal ma = qDegreesToRadians(m * 6.0);
    // The hour hand advances half a degree per minute between the numerals: 3:30 gives 90 + 15 =
    // 105 degrees.
    const qreal ha = qDegreesToRadians((h % 12) * 30.0 + m * 0.5);
    // Broad hands, so the time still reads when the picture is small.
    line(p, c.x(), c.y(), c.x() + 46 * std::sin(ha), c.y() - 46 * std::cos(ha), kInk, 13);
    // Minute hand as a 10 px ink line under a 6 px red one that is 1 shorter, so the ink outlines
    // its tip as well as its sides.
    line(p, c.x(), c.y(), c.x() + 70 * std::sin(ma), c.y() - 70 * std::cos(ma), kInk, 10);
    line(p, c.x(), c.y(), c.x() + 69 * std::sin(ma), c.y() - 69 * std::cos(ma), QColor(200, 40, 40), 6);
    ellipse(p, c.x(), c.y(), 6, 6, kInk, 0);
    if (extra == "sun")
        emoji(p, QStringLiteral("☀️"), 220, 36, 64);
    else if (extra == "moon")
        emoji(p, QStringLiteral("🌙"), 220, 36, 60);
}

// Each known name sets a path and a colour. An unknown name returns before anything is painted.
void drawShape(QPainter& p, const QString& s)
{
    QPainterPath pp;
    QColor fill;
    if (s == "circle") {
        pp.addEllipse(QPointF(125, 90), 72, 72);
        fill = c("#e53935");
    } else if (s == "square") {
        pp.addRect(QRectF(55, 20, 140, 140));
        fill = c("#1e88e5");
    } else if (s == "triangle") {
        pp.addPolygon(QPolygonF({QPointF(125, 12), QPointF(210, 165), QPointF(40, 165)}));
        fill = c("#43a047");
    } else if (s == "rectangle") {
        pp.addRect(QRectF(20, 45, 210, 90));
        fill = c("#fb8c00");
    } else if (s == "star") {
        QPolygonF star;
        // Ten points 36 degrees apart, starting at the top: even i on the outer radius 84 and odd
        // i on the inner 36, giving five points.
        for (int i = 0; i < 10; ++i) {
            const qreal a = qDegreesToRadians(i * 36.0);
            const qreal rr = i % 2 ? 36 : 84;
            star << QPointF(125 + rr * std::sin(a), 96 - rr * std::cos(a));
        }
        pp.addPolygon(star);
        fill = c("#fdd835");
    } else if (s == "heart") {
        // The heart is two cubic curves from the bottom tip up to the dip at y = 50 and back. It
        // is left open, and the closeSubpath below closes it.
        pp.moveTo(125, 165);
        pp.cubicTo(30, 100, 40, 10, 125, 50);
        pp.cubicTo(210, 10, 220, 100, 125, 165);
        fill = c("#e91e63");
    } else if (s == "oval") {
        pp.addEllipse(QPointF(125, 90), 108, 58);
        fill = c("#8e24aa");
    } else if (s == "diamond") {
        pp.addPolygon(QPolygonF({QPointF(125, 8), QPointF(195, 90), QPointF(125, 172), QPointF(55, 90)}));
        fill = c("#00acc1");
    } else if (s == "hexagon") {
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts vertices at straight down (125, 172) and straight up
            // (125, 8), so the hexagon stands on a point with vertical sides.
            const qreal a = qDegreesToRadians(i * 60.0 + 30);
            hex << QPointF(125 + 82 * std::cos(a), 90 + 82 * std::sin(a));
        }
        pp.addPolygon(hex);
        fill = c("#6d4c41");
    } else {
        return;
    }
    pp.closeSubpath();
    path(p, pp, fill, 4);
}

// A floor band from y = 150. The order of painting decides what hides what: behind draws the cat
// first so the box covers it, and front draws the box first. Unknown k leaves just the floor.
void drawPosition(QPainter& p, const QString& k)
{
    p.fillRect(QRectF(-60, 150, 400, 100), QColor(225, 232, 238));
    if (k == "in") {
        // Open box, then the cat, then the front faces again over the cat's lower half, so it sits
        // inside.
        box(p, 70, 92, 110, 68, true);
        cat(p, 125, 80, 80);
        box(p, 70, 92, 110, 68, true, true);
    } else if (k == "on") {
        box(p, 75, 106, 100, 56);
        cat(p, 127, 66, 82);
    } else if (k == "under") {
        table(p, 40, 62, 170, 96);
        cat(p, 125, 122, 62);
    } else if (k == "behind") {
        cat(p, 160, 70, 110);
        box(p, 40, 84, 130, 78);
    } else if (k == "front") {
        box(p, 88, 48, 110, 90);
        cat(p, 100, 128, 72);
    } else if (k == "next") {
        box(p, 40, 86, 100, 74);
        cat(p, 190, 124, 66);
    } else if (k == "between") {
        box(p, 8, 96, 70, 64);
        box(p, 166, 96, 70, 64);
        cat(p, 122, 126, 62);
    } else if (k == "above") {
        box(p, 75, 108, 100, 54);
        emoji(p, QStringLiteral("🐦"), 126, 40, 56);
    } else if (k == "opposite") {
        // Across a road from the box, facing it: not beside it, not between.
        p.fillRect(QRectF(96, -40, 58, 260), QColor(120, 120, 125));
        for (int i = 0; i < 5; ++i)
            p.fillRect(QRectF(122, 4 + i * 36, 6, 20), Qt::white);
        line(p, 96, -40, 96, 220, kInk, 2);
        line(p, 154, -40, 154, 220, kInk, 2);
        box(p, 12, 96, 70, 64);
        cat(p, 200, 124, 66);
        QPainterPath look;
        look.moveTo(170, 100);
        look.lineTo(90, 100);
        p.save();
        p.setPen(QPen(QColor(230, 30, 30), 3, Qt::DashLine, Qt::RoundCap));
        p.drawPath(look);
        p.restore();
        poly(p, {{90, 92}, {78, 100}, {90, 108}}, QColor(230, 30, 30), 0);
    }
}

// The colour comes from palette by the last digit of n. One-digit numbers get the digit on the
// left and a die face on the right. Larger numbers are written alone across the whole picture.
void drawNumber(QPainter& p, int n)
{
    static const char* palette[] = {"#e53935", "#fb8c00", "#fdd835", "#43a047", "#00acc1",
                                    "#1e88e5", "#5e35b1", "#d81b60", "#6d4c41", "#3949ab"};
    const QColor col = c(palette[n % 10]);
    if (n < 10) {
        digits(p, QString::number(n), QRectF(22, 16, 104, 148), col, 4);
        // The same number as dots, as on dice, so the digit has a meaning.
        static const int grid[10][9] = {
            {0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
            {1, 0, 1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1},
            {1, 0, 1, 1, 1, 1, 1, 0, 1}, {1, 1, 1, 1, 0, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
        rect(p, 136, 40, 96, 96, Qt::white, 14, 3);
        // Pip i sits in column i % 3 and row i / 3, 31 apart from (153, 57).
        for (int i = 0; i < 9; ++i)
            if (grid[n][i])
                ellipse(p, 153 + (i % 3) * 31, 57 + (i / 3) * 31, 11, 11, col, 2);
    } else {
        // A multiple of ten would always take palette[0]. Instead it takes the colour of its tens
        // digit: 20 gets palette[2] and 10 gets palette[1].
        digits(p, QString::number(n), QRectF(24, 22, 202, 136), n % 10 ? col : QColor(palette[(n / 10) % 10]), 4);
    }
}

// month is 1-based, and a value outside 1 to 12 lights no cell. e is the emoji shown to the left
// of the calendar.
void drawMonth(QPainter& p, int month, const QString& e)
{
    // The year as a 4 x 3 calendar, the month's place lit, beside its season.
    emoji(p, e, 60, 90, 96);
    const qreal x0 = 110, y0 = 22, w = 30, h = 40;
    rect(p, x0 - 6, y0 - 6, 4 * w + 12, 3 * h + 12, QColor(240, 240, 240), 6, 2);
    for (int i = 0; i < 12; ++i) {
        // Cell i is in column i % 4 and row i / 4. July, i = 6, is the third cell of the second
        // row.
        const qreal x = x0 + (i % 4) * w, y = y0 + (i / 4) * h;
        const bool lit = i + 1 == month;
        rect(p, x + 2, y + 2, w - 4, h - 4, lit ? QColor(230, 50, 50) : Qt::white, 3, 2);
        digits(p, QString::number(i + 1), QRectF(x + 6, y + 10, w - 12, h - 20), lit ? Qt::white : QColor(120, 120, 120), 0);
    }
}

void drawCompass(QPainter& p, const QString& d)
{
    // A plain rose with north marked, and one broad red arrow from its middle
    // out past the rim: the direction asked for is the only thing in colour.
    const QPointF c(125, 92);
    ellipse(p, c.x(), c.y(), 84, 84, QColor(245, 235, 210), 3);
    ellipse(p, c.x(), c.y(), 72, 72, Qt::white, 1.5);
    // Four grey kite-shaped points at 0, 90, 180 and 270 degrees. Each runs from the centre out to
    // a tip 60 away, with its two side corners 9 from the centre at right angles to it.
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(i * 90.0);
        const QPointF tip(c.x() + 60 * std::sin(a), c.y() - 60 * std::cos(a));
        const QPointF l(c.x() + 9 * std::sin(a - M_PI / 2), c.y() - 9 * std::cos(a - M_PI / 2));
        const QPointF r(c.x() + 9 * std::sin(a + M_PI / 2), c.y() - 9 * std::cos(a + M_PI / 2));
        poly(p, {c, l, tip, r}, QColor(215, 215, 215), 1.5);
    }
    digits(p, QStringLiteral("N"), QRectF(c.x() - 9, c.y() - 82, 18, 14), kInk, 0);
    // Any value other than north, east or south is drawn as west.
    const int idx = d == "north" ? 0 : d == "east" ? 1 : d == "south" ? 2 : 3;
    const qreal a = qDegreesToRadians(idx * 90.0);
    // East and west reach 120, past the rim. South reaches 86, just past it. North reaches 66, so
    // its head stays under the N at the top.
    const qreal reach = idx % 2 ? 120 : idx ? 86 : 66; // to the edge; north stops below its N
    arrowShape(p, c, QPointF(c.x() + reach * std::sin(a), c.y() - reach * std::cos(a)), QColor(230, 40, 40), 26);
    ellipse(p, c.x(), c.y(), 9, 9, kInk, 0);
}

// Four kinds of scene: a road sign, stairs, or a crossroads for straight. An unknown direction
// paints nothing.
void drawArrow(QPainter& p, const QString& d)
{
    const QColor green(40, 160, 70);
    if (d == "left" || d == "right") {
        // A road sign at a junction: the road turns.
        const bool left = d == "left";
        rect(p, 119, 120, 12, 60, QColor(150, 150, 150), 0, 2);
        QPainterPath sign;
        sign.addRoundedRect(QRectF(40, 14, 170, 112), 16, 16);
        path(p, sign, QColor(30, 90, 200), 3);
        // The white arrow runs across the sign towards the turn, and the walker stands on the side
        // the arrow points to, facing that way.
        arrowShape(p, left ? QPointF(180, 70) : QPointF(70, 70), left ? QPointF(62, 70) : QPointF(188, 70), Qt::white, 30);
        emoji(p, QStringLiteral("🚶"), left ? 222 : 28, 150, 52, !left);
    } else if (d == "up" || d == "down") {
        // Stairs, and someone going up or down them.
        QPainterPath st;
        st.moveTo(20, 175);
        // Six steps, each 35 wide and 26 high, climbing to the right. The last step's top is at y
        // = 19, and the shape is then closed down to the ground at x = 240.
        for (int i = 0; i < 6; ++i) {
            st.lineTo(20 + i * 35, 175 - (i + 1) * 26);
            st.lineTo(20 + (i + 1) * 35, 175 - (i + 1) * 26);
        }
        st.lineTo(240, 175);
        st.closeSubpath();
        path(p, st, QColor(210, 190, 160), 2.5);
        const bool up = d == "up";
        arrowShape(p, up ? QPointF(50, 120) : QPointF(190, 20), up ? QPointF(190, 20) : QPointF(50, 120), green, 22);
        // Someone on the way: still at the foot of the stairs going up, near
        // the top coming down.
        emoji(p, QStringLiteral("🚶"), up ? 40 : 204, up ? 128 : 30, up ? 56 : 48, up);
    } else if (d == "straight") {
        // A crossroads seen from above, with the way straight on marked.
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(120, 190, 100));
        p.fillRect(QRectF(95, -20, 60, 220), QColor(110, 110, 110));
        p.fillRect(QRectF(-20, 70, 290, 50), QColor(110, 110, 110));
        arrowShape(p, QPointF(125, 170), QPointF(125, 12), Qt::white, 24);
    }
}

void drawSwatch(QPainter& p, const QColor& col)
{
    // A splash of paint: a round blob with a few drops around it.
    QPainterPath blob;
    const QPointF c(125, 90);
    const int n = 14;
    // Fifteen points around an ellipse widened 1.25 times across, the last at the same angle as
    // the first. Their radii alternate between 74 and 58, with a small sine wobble. Each point
    // joins the last through a control point at the mid-angle and radius 80, so every edge bulges
    // outward.
    for (int i = 0; i <= n; ++i) {
        const qreal a = 2 * M_PI * i / n;
        const qreal r = (i % 2 ? 58 : 74) + 6 * std::sin(i * 1.7);
        const QPointF pt(c.x() + r * std::cos(a) * 1.25, c.y() + r * std::sin(a));
        if (i == 0)
            blob.moveTo(pt);
        else {
            const qreal am = 2 * M_PI * (i - 0.5) / n;
            const qreal rm = 80;
            blob.quadTo(QPointF(c.x() + rm * std::cos(am) * 1.25, c.y() + rm * std::sin(am)), pt);
        }
    }
    path(p, blob, col, 3);
    ellipse(p, 30, 30, 9, 9, col, 2);
    ellipse(p, 224, 150, 11, 11, col, 2);
    ellipse(p, 214, 26, 6, 6, col, 2);
    // A soft shine keeps dark colours from looking like holes.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(95, 62), 26, 14);
    p.restore();
}

// fill is a percentage of the cup's 150 px height. side, when given, is an emoji placed beside the
// glass, which then moves left to x = 100.
void drawGlass(QPainter& p, int fill, const QColor& drink, const QString& side)
{
    const bool withSide = !side.isEmpty();
    const qreal cx = withSide ? 100 : 125;
    const QPolygonF cup({QPointF(cx - 46, 16), QPointF(cx + 46, 16), QPointF(cx + 36, 166), QPointF(cx - 36, 166)});
    if (fill > 0) {
        // The liquid's surface is measured from the base. t is how far down the cup it sits, from
        // 0 at the rim to 1 at the base. The cup narrows by 10 on each side over that height, so
        // at fill 50 the top is at 91, t is 0.5 and the surface spans cx - 41 to cx + 41.
        const qreal top = 166 - (150 * fill / 100.0);
        const qreal t = (top - 16) / 150.0;
        QPolygonF liquid({QPointF(cx - 46 + 10 * t, top), QPointF(cx + 46 - 10 * t, top), QPointF(cx + 36, 166),
                          QPointF(cx - 36, 166)});
        QPainterPath lp;
        lp.addPolygon(liquid);
        lp.closeSubpath();
        path(p, lp, drink, 0);
        line(p, liquid[0].x(), top, liquid[1].x(), top, drink.darker(125), 2);
    }
    QPainterPath gp;
    gp.addPolygon(cup);
    gp.closeSubpath();
    p.save();
    // The glass is drawn after the liquid. It uses a fully transparent brush when there is liquid,
    // so the liquid shows through, and a faint blue tint when empty.
    p.setBrush(QColor(200, 225, 245, fill > 0 ? 0 : 90));
    p.setPen(QPen(QColor(90, 110, 130), 3.5));
    p.drawPath(gp);
    p.restore();
    // A pale highlight stripe down the left side of the glass.
    line(p, cx - 34, 30, cx - 28, 140, QColor(255, 255, 255, 200), 5);
    if (withSide)
        emoji(p, side, 195, 118, 80);
}

} // namespace

namespace draw {

void registerGeneral()
{
    // Each drawing is a lambda that gets the painter and the argument list. It returns false for
    // arguments it cannot use, in most cases before painting anything.
    reg("number", [](QPainter& p, const QStringList& a) {
        if (a.size() != 1)
            return false;
        drawNumber(p, a[0].toInt());
        return true;
    });
    reg("clock", [](QPainter& p, const QStringList& a) {
        if (a.size() < 2)
            return false;
        // a.value(2) is empty when there is no third argument, which gives a clock with no sky.
        drawClock(p, a[0].toInt(), a[1].toInt(), a.value(2));
        return true;
    });
    reg("shape", [](QPainter& p, const QStringList& a) {
        drawShape(p, a.value(0));
        // The shape is painted first, but the result is true only for exactly one argument.
        return a.size() == 1;
    }, {"circle", "square", "triangle", "rectangle", "star", "heart", "oval", "diamond", "hexagon"});
    reg("swatch", [](QPainter& p, const QStringList& a) {
        // QColor parses a name such as "#e53935"; anything it cannot parse is rejected.
        const QColor col(a.value(0));
        if (!col.isValid())
            return false;
        drawSwatch(p, col);
        return true;
    });
    reg("month", [](QPainter& p, const QStringList& a) {
        if (a.size() != 2)
            return false;
        drawMonth(p, a[0].toInt(), a[1]);
        return true;
    });
    reg("compass", [](QPainter& p, const QStringList& a) {
        drawCompass(p, a.value(0));
        return true;
    }, {"north", "south", "east", "west"});
    reg("arrow", [](QPainter& p, const QStringList& a) {
        drawArrow(p, a.value(0));
        return true;
    }, {"left", "right", "up", "down", "straight"});
    reg("position", [](QPainter& p, const QStringList& a) {
        drawPosition(p, a.value(0));
        return true;
    }, {"in", "on", "under", "behind", "front", "next", "between", "above", "opposite"});
    reg("body", [](QPainter& p, const QStringList& a) {
        drawBody(p, a.value(0));
        return true;
    }, {"arm", "knee", "shoulder", "stomach"});
    reg("face", [](QPainter& p, const QStringList& a) {
        drawFace(p, a.value(0));
        return true;
    }, {"hair", "eyebrow"});
    reg("glass", [](QPainter& p, const QStringList& a) {
        // With fewer than two arguments a.value(1) is empty and the colour is invalid. The size
        // check also guards the a[0] below.
        const QColor col(a.value(1));
        if (a.size() < 2 || !col.isValid())
            return false;
        drawGlass(p, a[0].toInt(), col, a.value(2));
        return true;
    });
    reg("flag", [](QPainter& p, const QStringList& a) {
        // A flag on a pole, so it reads as a country's flag and not a pattern.
        rect(p, 36, 14, 8, 166, QColor(160, 160, 160), 2, 2);
        ellipse(p, 40, 12, 7, 7, QColor(230, 190, 60), 2);
        // The flag emoji is drawn through paint::emoji with its own argument form, centred to the
        // right of the pole.
        paint::emoji(p, a.value(0), QPointF(140, 70), 118, {}, 190);
        return true;
    });
    reg("baby", [](QPainter& p, const QStringList& a) {
        // The young one in front, its mother behind it for size.
        emoji(p, a.value(0), 88, 78, 128);
        emoji(p, a.value(1), 186, 128, 70);
        return true;
    });
    reg("think", [](QPainter& p, const QStringList& a) {
        emoji(p, a.value(0), 70, 118, 100);
        ellipse(p, 122, 62, 6, 6, Qt::white, 2);
        ellipse(p, 136, 46, 9, 9, Qt::white, 2);
        ellipse(p, 190, 52, 54, 44, Qt::white, 2.5);
        emoji(p, a.value(1), 190, 52, 62);
        return true;
    });
    reg("speed", [](QPainter& p, const QStringList& a) {
        emoji(p, a.value(0), 110, 92, 120);
        for (int i = 0; i < 4; ++i)
            line(p, 190 + (i % 2) * 10, 60 + i * 22, 244, 60 + i * 22, QColor(120, 120, 120), 4);
        return true;
    });
    reg("heat", [](QPainter& p, const QStringList&) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath w;
            const qreal x = 70 + i * 22;
            w.moveTo(x, 30);
            w.cubicTo(x - 8, 22, x + 8, 14, x, 4);
            stroke(p, w, QColor(240, 90, 30), 3.5);
        }
        return true;
    });
    reg("rain", [](QPainter& p, const QStringList&) {
        for (int i = 0; i < 26; ++i) {
            const qreal x = (i * 37) % 250, y = (i * 53) % 170;
            line(p, x, y, x - 5, y + 14, QColor(80, 140, 220), 2.5);
        }
        return true;
    });
    reg("drips", [](QPainter& p, const QStringList& a) {
        // Position arguments are fractions of paint::W and paint::H, defaulting to the middle. a =
        // {"0.2"} puts the drops around (0.2 W, 0.5 H).
        const qreal x = num(a, 0, .5) * paint::W, y = num(a, 1, .5) * paint::H;
        const QPointF d[] = {{-70, -40}, {60, -50}, {-80, 20}, {75, 10}, {-30, 60}, {40, 55}};
        for (const QPointF& o : d) {
            QPainterPath drop;
            const QPointF c(x + o.x(), y + o.y());
            drop.moveTo(c.x(), c.y() - 11);
            drop.quadTo(c.x() + 8, c.y() + 2, c.x(), c.y() + 6);
            drop.quadTo(c.x() - 8, c.y() + 2, c.x(), c.y() - 11);
            path(p, drop, QColor(90, 160, 240), 1.5);
        }
        return true;
    });
    reg("waves", [](QPainter& p, const QStringList& a) {
        const qreal x = num(a, 0, .7) * paint::W, y = num(a, 1, .5) * paint::H;
        for (int i = 0; i < 3; ++i) {
            const qreal r = 22 + i * 18;
            QPainterPath arc;
            // Each arc starts at -40 degrees and sweeps 80, so it spans the right-hand side of its
            // circle. Radii 22, 40 and 58 give three nested arcs spreading out to the right.
            arc.arcMoveTo(QRectF(x - r, y - r, 2 * r, 2 * r), -40);
            arc.arcTo(QRectF(x - r, y - r, 2 * r, 2 * r), -40, 80);
            stroke(p, arc, QColor(230, 60, 40), 5);
        }
        return true;
    });
    reg("mud", [](QPainter& p, const QStringList&) {
        const QPointF spots[] = {{100, 70}, {150, 110}, {120, 130}, {160, 60}, {90, 120}};
        const qreal rs[] = {16, 20, 12, 10, 9};
        for (int i = 0; i < 5; ++i)
            ellipse(p, spots[i].x(), spots[i].y(), rs[i] * 1.3, rs[i], QColor(110, 75, 40, 230), 0);
        return true;
    });
    reg("breeze", [](QPainter& p, const QStringList&) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath w;
            w.moveTo(20, 50 + i * 40);
            w.cubicTo(60, 30 + i * 40, 90, 70 + i * 40, 130, 50 + i * 40);
            stroke(p, w, QColor(150, 190, 230), 3);
        }
        return true;
    });
    reg("longtrain", [](QPainter& p, const QStringList&) {
        p.fillRect(QRectF(-20, 120, 300, 80), QColor(200, 225, 190));
        line(p, -10, 132, 260, 132, QColor(120, 100, 80), 4);
        // Six carriages from x = 222 leftward, 40 apart, with the engine at the left end.
        for (int i = 0; i < 6; ++i)
            emoji(p, QStringLiteral("🚃"), 222 - i * 40, 110, 40);
        emoji(p, QStringLiteral("🚂"), 18, 108, 44);
        return true;
    });
    reg("notes", [](QPainter& p, const QStringList& a) {
        const qreal x = num(a, 0, .8) * paint::W, y = num(a, 1, .4) * paint::H;
        emoji(p, QStringLiteral("🎵"), x, y, 46);
        emoji(p, QStringLiteral("🎶"), x - 8, y + 58, 36);
        return true;
    });
    reg("zzz", [](QPainter& p, const QStringList& a) {
        emoji(p, QStringLiteral("💤"), num(a, 0, .8) * paint::W, num(a, 1, .3) * paint::H, 56);
        return true;
    });
    reg("motion", [](QPainter& p, const QStringList& a) {
        const qreal x = num(a, 0, .5) * paint::W, y = num(a, 1, .5) * paint::H;
        for (int i = -1; i <= 1; ++i)
            line(p, x - 24, y + i * 14, x + 14, y + i * 14 - 4, QColor(140, 140, 140), 3);
        return true;
    });
    reg("dust", [](QPainter& p, const QStringList& a) {
        const qreal x = num(a, 0, .7) * paint::W, y = num(a, 1, .8) * paint::H;
        for (int i = 0; i < 9; ++i)
            ellipse(p, x + ((i * 13) % 36) - 18, y + ((i * 7) % 14) - 7, 3.5, 3, QColor(150, 130, 100), 0);
        return true;
    });
    reg("water", [](QPainter& p, const QStringList&) {
        for (int i = 0; i < 7; ++i)
            line(p, 105 + i * 7, 70, 100 + i * 9, 92, QColor(90, 160, 240), 2.5);
        return true;
    });
    reg("ache", [](QPainter& p, const QStringList& a) {
        emoji(p, a.value(0), 110, 98, 120);
        // A lightning bolt as a seven-point polygon from (x, y), its size scaled by s.
        auto bolt = [&](qreal x, qreal y, qreal s) {
            poly(p, {{x, y}, {x + 10 * s, y}, {x + 4 * s, y + 12 * s}, {x + 12 * s, y + 12 * s},
                     {x - 2 * s, y + 30 * s}, {x + 2 * s, y + 16 * s}, {x - 6 * s, y + 16 * s}},
                 QColor(250, 200, 30), 2);
        };
        // A second argument "tooth" adds a tooth with one bolt beside the emoji. Anything else
        // puts three bolts above it.
        if (a.value(1) == "tooth") {
            emoji(p, QStringLiteral("🦷"), 206, 110, 66);
            bolt(210, 20, 1.4);
        } else {
            bolt(40, 8, 1.3);
            bolt(172, 4, 1.3);
            bolt(108, -6, 1.0);
        }
        return true;
    });
    reg("maths", [](QPainter& p, const QStringList&) {
        rect(p, 10, 12, 230, 156, QColor(40, 80, 60), 8, 4);
        digits(p, QStringLiteral("2+3=5"), QRectF(30, 40, 190, 46), Qt::white, 0);
        digits(p, QStringLiteral("7×2=14"), QRectF(30, 100, 190, 46), QColor(250, 240, 160), 0);
        return true;
    });
    reg("english", [](QPainter& p, const QStringList&) {
        // A reading book with the alphabet's first letters, beside the flag.
        emoji(p, QStringLiteral("📖"), 90, 100, 120);
        digits(p, QStringLiteral("ABC"), QRectF(40, 10, 110, 36), QColor(40, 80, 200), 2);
        emoji(p, QStringLiteral("🇬🇧"), 200, 50, 56);
        emoji(p, QStringLiteral("🇺🇸"), 200, 130, 56);
        return true;
    });
    reg("chess", [](QPainter& p, const QStringList&) {
        // Four rows by six columns in perspective. Each row's upper and lower edges use a scale
        // that grows 0.08 per row, from 0.76 at the back to 1.08 at the front. x() spreads columns
        // 36 apart around x = 125, so farther rows are narrower. Squares alternate colour by (r +
        // k) % 2.
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 6; ++k) {
                const qreal y0 = 110 + r * 16, y1 = y0 + 16;
                const qreal s0 = 1 - (3 - r) * 0.08, s1 = 1 - (2 - r) * 0.08;
                auto x = [&](qreal col, qreal s) { return 125 + (col - 3) * 36 * s; };
                QPainterPath q;
                q.addPolygon(QPolygonF({QPointF(x(k, s0), y0), QPointF(x(k + 1, s0), y0), QPointF(x(k + 1, s1), y1),
                                        QPointF(x(k, s1), y1)}));
                q.closeSubpath();
                path(p, q, (r + k) % 2 ? QColor(120, 80, 50) : QColor(240, 220, 180), 1);
            }
        emoji(p, QStringLiteral("♟️"), 90, 90, 86);
        emoji(p, QStringLiteral("♟️"), 170, 84, 70);
        return true;
    });
    reg("pitch", [](QPainter& p, const QStringList&) {
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(80, 170, 80));
        // Lighter stripes 30 wide every 60 across the grass, then the halfway line, centre circle
        // and two boxes in white.
        for (int i = 0; i < 6; ++i)
            p.fillRect(QRectF(-40 + i * 60, -40, 30, 260), QColor(90, 180, 90));
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(125, -10), QPointF(125, 190));
        p.drawEllipse(QPointF(125, 90), 60, 60);
        p.drawRect(QRectF(-10, 40, 40, 100));
        p.drawRect(QRectF(220, 40, 40, 100));
        return true;
    });
    reg("easteregg", [](QPainter& p, const QStringList& a) {
        const qreal x = num(a, 0, .7) * paint::W, y = num(a, 1, .6) * paint::H;
        const QColor cols[] = {QColor(240, 120, 160), QColor(120, 180, 240), QColor(250, 210, 80)};
        for (int i = 0; i < 3; ++i) {
            // Three eggs 34 apart, the middle one raised 14 and the others lowered 10. A white
            // zigzag crosses each egg in six steps of 6.3, alternately 6 up and level.
            const qreal ex = x - 34 + i * 34, ey = y + (i == 1 ? -14 : 10);
            ellipse(p, ex, ey, 20, 26, cols[i], 2);
            QPainterPath zig;
            zig.moveTo(ex - 19, ey);
            for (int j = 0; j < 6; ++j)
                zig.lineTo(ex - 19 + (j + 1) * 6.3, ey + (j % 2 ? 0 : -6));
            stroke(p, zig, Qt::white, 3);
        }
        return true;
    });
}

} // namespace draw

namespace paint {

void registerAllDrawings()
{
    // The general drawings of this file are registered first, then each further group in turn.
    draw::registerGeneral();
    draw::registerObjects();
    draw::registerPlaces();
    draw::registerVehicles();
    draw::registerPeople();
}

} // namespace paint
