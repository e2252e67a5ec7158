// Drawn places and their parts: the garden, rooms, a house with its parts, a
// car with its parts, landscapes and shop fronts.
#include "drawkit.h"

#include <QHash>
#include <QtMath>

using namespace kit;

namespace {

// Colours shared by several drawings below. kLawn also serves as the ground colour handed to sky()
// for the garden scenes. kWood and kBrick are varied with lighter() and darker() rather than given
// new shades.
const QColor kLawn(120, 190, 90), kWood(176, 118, 66), kBrick(190, 90, 60), kHot(250, 150, 30);

// Every drawing is registered through this wrapper, so names must be plain Latin-1 literals. kinds
// defaults to empty for drawings that take no argument, and the drawing is moved into the
// registry.
void reg(const char* name, paint::Drawing d, const QStringList& kinds = {})
{
    paint::registerDrawing(QLatin1String(name), std::move(d), kinds);
}

// Sky and lawn behind every garden picture.
void garden(QPainter& p) { sky(p, 120, kLawn); }

// Sixty blades are spread with modular arithmetic instead of randomness, so the picture comes out
// the same every time it is drawn.
void grass(QPainter& p)
{
    sky(p, 70, kLawn);
    for (int i = 0; i < 60; ++i) {
        // Base x runs from -5 to 254 and y from 141 to 180. For i = 3, x = 123 - 5 = 118 and y =
        // 180 - 51 % 40 = 169.
        const qreal x = (i * 41) % 260 - 5, y = 180 - (i * 17) % 40;
        QPainterPath blade;
        blade.moveTo(x - 5, y + 4);
        // The tip leans left, stays straight or leans right by (i % 3 - 1) * 10, and rises 70 to
        // 100 above the base. For i = 3 the tip lands at (108, 69) with the control point at y 85.
        // The second curve brings the blade back down to a base 10 wide.
        blade.quadTo(x - 2, y - 60 - (i % 5) * 8, x + ((i % 3) - 1) * 10, y - 70 - (i % 4) * 10);
        blade.quadTo(x + 2, y - 40, x + 5, y + 4);
        // Green and red cycle on different periods (3 and 4), so neighbouring blades rarely share
        // a shade.
        path(p, blade, QColor(60 + (i % 4) * 20, 150 + (i % 3) * 20, 50), 1.2);
    }
}

void hedge(QPainter& p)
{
    // A clipped hedge along the garden, leafy all over, taller than the gate
    // set into it.
    const QColor dark(40, 100, 40), leaf1(70, 140, 55), leaf2(100, 170, 70);
    // Draws one hedge section between x0 and x1: the dark body first, then leaves clipped to it,
    // then the outline last so no leaf covers the edge.
    auto block = [&](qreal x0, qreal x1) {
        QPainterPath h;
        h.moveTo(x0, 160);
        h.lineTo(x0, 44);
        // Scalloped top, one bump per 12 units. std::min stops the last bump at x1 when the width
        // is not a multiple of 12. Both calls below are 108 wide, so each gets nine bumps ending
        // exactly at x1.
        for (qreal x = x0; x < x1; x += 12)
            h.quadTo(x + 6, 34, std::min(x + 12, x1), 44);
        h.lineTo(x1, 160);
        h.closeSubpath();
        path(p, h, dark);
        // The clip is saved and restored so it limits only the leaves, not the outline stroked
        // afterwards or anything drawn later.
        p.save();
        p.setClipPath(h);
        for (int i = 0; i < 90; ++i) {
            // Leaf x wraps at the section width plus one (109 here), so every leaf centre lies
            // between x0 and x1, and y covers 40 to 159. The clip trims any leaf poking above the
            // scallops, and each leaf is turned by (i * 37) % 180 degrees.
            const qreal x = x0 + (i * 29) % int(x1 - x0 + 1), y = 40 + (i * 47) % 120;
            p.save();
            p.translate(x, y);
            p.rotate((i * 37) % 180);
            ellipse(p, 0, 0, 6, 3.5, i % 3 ? leaf1 : leaf2, 0.8);
            p.restore();
        }
        p.restore();
        stroke(p, h, kInk, 2.6);
    };
    // The two sections leave a gap from 98 to 152, where the gate rails (100 to 152) sit.
    block(-10, 98);
    block(152, 260);
    // The little gate in the gap.
    for (int i = 0; i < 5; ++i)
        rect(p, 104 + i * 9.5, 104, 6, 56, kWood.lighter(115), 1, 1.5);
    rect(p, 100, 112, 52, 6, kWood, 1, 1.5);
    rect(p, 100, 142, 52, 6, kWood, 1, 1.5);
    // The path is drawn last, along y 160, so it runs across the foot of both hedge sections and
    // the gate.
    p.fillRect(QRectF(-40, 160, 330, 60), QColor(190, 170, 140));
}

void fence(QPainter& p)
{
    // Rails come before the pickets so the pickets stand in front of them.
    const QColor w(245, 240, 225);
    rect(p, 0, 80, 250, 10, w, 0, 2);
    rect(p, 0, 130, 250, 10, w, 0, 2);
    for (int i = 0; i < 9; ++i) {
        // Nine pickets 28 apart: x runs from 6 to 230, so the last one ends at 248, inside the
        // 250-long rails. Each is a five-point outline with its point at x + 9, y 44.
        const qreal x = 6 + i * 28;
        path(p, [&] {
            QPainterPath pp;
            pp.addPolygon(QPolygonF({QPointF(x, 160), QPointF(x, 56), QPointF(x + 9, 44), QPointF(x + 18, 56),
                                     QPointF(x + 18, 160)}));
            pp.closeSubpath();
            return pp;
        }(), w);
    }
}

void pond(QPainter& p)
{
    ellipse(p, 125, 136, 110, 36, QColor(90, 160, 220));
    ellipse(p, 100, 130, 40, 10, QColor(150, 200, 240), 0);
    // Nine stones 27 apart, from x 20 to 236. Their y swings above or below 136 as the sign flips
    // with i. For i = 1 the offset is 34 * sin(0.7) ≈ +21.9; for i = 2 it is -(34 * sin(1.4)) ≈
    // -33.5.
    for (int i = 0; i < 9; ++i)
        ellipse(p, 20 + i * 27, 136 + 34 * std::sin(i * 0.7) * ((i % 2) ? 1 : -1), 10, 7, QColor(150, 150, 140), 1.5);
    emoji(p, QStringLiteral("🦆"), 150, 124, 38);
    emoji(p, QStringLiteral("🪷"), 80, 142, 24);
}

void shed(QPainter& p)
{
    rect(p, 50, 70, 150, 100, kWood);
    // Seven plank joints, 13 apart from y 84 to 162, across the wall from x 50 to 200.
    for (int i = 0; i < 7; ++i)
        line(p, 50, 84 + i * 13, 200, 84 + i * 13, kWood.darker(125), 1.5);
    // The roof overhangs the wall by 14 on each side (36 to 214), with its peak over the centre at
    // x 125.
    poly(p, {{36, 74}, {125, 20}, {214, 74}}, QColor(90, 70, 60));
    rect(p, 104, 100, 42, 70, kWood.darker(120), 2);
    ellipse(p, 138, 136, 3, 3, QColor(220, 200, 80), 1);
    rect(p, 62, 96, 30, 26, QColor(200, 230, 250), 1, 2);
    rect(p, 158, 96, 30, 26, QColor(200, 230, 250), 1, 2);
}

void bench(QPainter& p)
{
    const QColor w = kWood.lighter(110);
    // Three back slats at y 60, 78 and 96, then the seat. The legs follow last so they are painted
    // over the slats.
    for (int i = 0; i < 3; ++i)
        rect(p, 30, 60 + i * 18, 190, 12, w, 3, 2);
    rect(p, 24, 118, 202, 14, w, 3, 2);
    for (qreal x : {40.0, 196.0}) {
        rect(p, x, 56, 12, 120, QColor(60, 60, 60), 2, 2);
    }
}

void swing(QPainter& p, const QString& rider)
{
    const QColor frame(200, 60, 60);
    // Each frame bar is drawn twice, a 9-wide ink line under a 5-wide red one, which leaves a dark
    // edge 2 wide on each side.
    line(p, 30, 176, 70, 14, kInk, 9);
    line(p, 30, 176, 70, 14, frame, 5);
    line(p, 220, 176, 180, 14, kInk, 9);
    line(p, 220, 176, 180, 14, frame, 5);
    line(p, 56, 16, 194, 16, kInk, 9);
    line(p, 56, 16, 194, 16, frame, 5);
    // The seat hangs forward when someone swings.
    const bool moving = !rider.isEmpty();
    // With no rider the seat hangs centred at x 125. With one it swings to 158, so the chains run
    // from their fixed tops at 106 and 144 down to 136 and 180.
    const qreal sx = moving ? 158 : 125, sy = 132;
    line(p, 106, 16, sx - 22, sy, QColor(90, 90, 90), 2.5);
    line(p, 144, 16, sx + 22, sy, QColor(90, 90, 90), 2.5);
    // The rider is drawn before the seat, so the seat plank covers the lower part of the figure.
    if (moving)
        emoji(p, rider, sx, sy - 26, 62);
    rect(p, sx - 28, sy, 56, 9, kWood, 2, 2);
}

// Rooms: a wall and a floor with the things that name the room.
void room(QPainter& p, const QString& kind)
{
    // Living, dining and any unrecognised kind keep this default cream wall.
    QColor wall(250, 235, 200);
    if (kind == "kitchen")
        wall = QColor(220, 240, 220);
    else if (kind == "bathroom")
        wall = QColor(210, 235, 250);
    else if (kind == "bedroom")
        wall = QColor(235, 220, 250);
    // Wall above y 130 and floor below it, both reaching well past the shapes on every side. An
    // unknown kind gets only these and the skirting line.
    p.fillRect(QRectF(-40, -40, 330, 170), wall);
    p.fillRect(QRectF(-40, 130, 330, 100), QColor(190, 150, 110));
    line(p, -40, 130, 290, 130, kInk, 2);
    // Shorthand for placing an emoji from a UTF-8 literal at a position and size.
    auto e = [&](const char* s, qreal x, qreal y, qreal h) { emoji(p, QString::fromUtf8(s), x, y, h); };
    if (kind == "kitchen") {
        rect(p, 20, 70, 150, 70, QColor(240, 240, 240), 2);
        rect(p, 20, 64, 150, 8, QColor(120, 120, 120), 1);
        e("🍳", 60, 56, 30);
        e("🫖", 120, 50, 36);
        // A tall box beside the counter, split by the line at y 66 into two doors.
        rect(p, 186, 26, 50, 114, QColor(245, 245, 250), 6);
        line(p, 186, 66, 236, 66, kInk, 2);
    } else if (kind == "bathroom") {
        e("🛁", 80, 110, 80);
        e("🚽", 190, 108, 70);
        e("🪞", 190, 40, 40);
    } else if (kind == "bedroom") {
        e("🛏️", 110, 104, 100);
        e("🖼️", 110, 30, 38);
        e("🧸", 214, 126, 34);
    } else if (kind == "living") {
        e("🛋️", 80, 106, 90);
        e("📺", 200, 96, 60);
        e("🪴", 234, 126, 30);
        e("🖼️", 80, 30, 36);
    } else if (kind == "dining") {
        rect(p, 50, 96, 150, 10, kWood, 2);
        rect(p, 60, 106, 8, 44, kWood.darker(120), 0, 2);
        rect(p, 182, 106, 8, 44, kWood.darker(120), 0, 2);
        e("🪑", 26, 116, 60);
        // The right-hand chair goes through paint::emoji directly because the shorthand cannot
        // pass a style. Mirroring makes the pair face opposite ways across the table.
        paint::EmojiStyle m;
        m.mirror = true;
        paint::emoji(p, QStringLiteral("🪑"), QPointF(224, 116), 60, m);
        e("🍽️", 95, 86, 26);
        e("🍽️", 155, 86, 26);
        e("🕯️", 125, 76, 32);
        e("💡", 125, 14, 26);
    }
}

void stairs(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(250, 240, 220));
    QPainterPath st;
    st.moveTo(0, 180);
    // Each pass adds a riser 24 high and a tread 30 wide. For i = 0 the outline goes to (20, 180)
    // then up to (20, 156); for i = 6 it reaches (200, 12). Seven risers lift 168 in all, and the
    // last two lines close the block down the right side at x 250.
    for (int i = 0; i < 7; ++i) {
        st.lineTo(20 + i * 30, 180 - i * 24);
        st.lineTo(20 + i * 30, 180 - (i + 1) * 24);
    }
    st.lineTo(250, 180 - 7 * 24);
    st.lineTo(250, 180);
    st.closeSubpath();
    path(p, st, QColor(180, 120, 70));
    // Nosing strips 34 wide, 4 longer than each 30-wide tread.
    for (int i = 0; i < 7; ++i)
        rect(p, 20 + i * 30, 180 - (i + 1) * 24, 34, 5, QColor(150, 90, 50), 0, 1);
    // The banister.
    line(p, 10, 120, 230, -40, kWood.darker(130), 6);
    // Balusters rise from each tread to 106 - 22i, which meets the rail. At i = 0, x = 30 and the
    // rail is at 120 - 0.727 * 20 ≈ 105.5. At i = 6, x = 210 and the rail is at about -25.5,
    // against -26.
    for (int i = 0; i < 7; ++i)
        line(p, 30 + i * 30, 180 - (i + 1) * 24, 30 + i * 30, 106 - i * 22, kWood.darker(110), 3);
}

// A house cut open: attic under the roof, cellar under the ground.
void section(QPainter& p, const QString& part)
{
    sky(p, 120, kLawn);
    p.fillRect(QRectF(-40, 130, 330, 100), QColor(140, 100, 70));
    // The attic roof is filled yellow only for attic, and the cellar only for cellar. The ring,
    // though, goes to the cellar for every part except attic.
    const bool attic = part == "attic", cellar = part == "cellar";
    poly(p, {{40, 62}, {125, 4}, {210, 62}}, attic ? QColor(255, 225, 120) : QColor(240, 230, 210), 3);
    path(p, [] {
        QPainterPath r;
        r.addPolygon(QPolygonF({QPointF(30, 66), QPointF(125, 0), QPointF(220, 66)}));
        return r;
    }(), Qt::transparent, 0);
    line(p, 30, 66, 125, 0, QColor(150, 60, 40), 8);
    line(p, 125, 0, 220, 66, QColor(150, 60, 40), 8);
    // The ground floor runs from y 62 to 130 and is split at x 125 into two rooms, each marked by
    // one of the emoji drawn below.
    rect(p, 50, 62, 150, 68, QColor(245, 240, 230), 0, 3);
    line(p, 125, 62, 125, 130, kInk, 2);
    // The cellar lies under the ground line at 130, inside the brown earth filled above.
    rect(p, 50, 130, 150, 44, cellar ? QColor(255, 225, 120) : QColor(200, 190, 170), 0, 3);
    emoji(p, QStringLiteral("🛋️"), 86, 112, 28);
    emoji(p, QStringLiteral("🛏️"), 164, 112, 28);
    if (attic) {
        emoji(p, QStringLiteral("📦"), 108, 48, 20);
        emoji(p, QStringLiteral("🧳"), 140, 50, 18);
        ring(p, 125, 40, 34);
    } else {
        emoji(p, QStringLiteral("📦"), 90, 156, 24);
        emoji(p, QStringLiteral("🛢️"), 160, 156, 24);
        ring(p, 125, 152, 32);
    }
}

// Bricks in their courses over a rectangle, the joints showing as mortar.
void brickwork(QPainter& p, const QRectF& area, qreal bw, qreal bh, const QColor& brick)
{
    // Clipping to the area cuts the bricks that run past its edges into part-bricks. The restore
    // lifts the clip for later shapes.
    p.save();
    p.setClipRect(area);
    // The area is filled with mortar colour first. Each brick is inset 1.2 on every side, so a 2.4
    // joint of mortar shows between neighbours.
    p.fillRect(area, QColor(215, 205, 190));
    // One spare row and column beyond the area, plus a start at i = -1, keep the half-brick offset
    // of odd rows from leaving gaps at the edges. For the garden wall (270 by 140, bricks 34 by
    // 15) this makes 11 rows of 10 bricks.
    for (int r = 0; r * bh < area.height() + bh; ++r)
        for (int i = -1; i * bw < area.width() + bw; ++i) {
            const qreal x = area.left() + i * bw + (r % 2) * bw / 2, y = area.top() + r * bh;
            // Colour varies by position. r = 0, i = 0 gives 0 % 5 == 0, a darker brick. r = 1, i =
            // 3 gives 16 % 5 = 1, then (1 + 3) % 4 == 0, a lighter one. r = 0, i = 1 falls through
            // to the plain brick.
            const QColor b = (r * 7 + i * 3) % 5 == 0 ? brick.darker(112) : (r + i) % 4 == 0 ? brick.lighter(110) : brick;
            rect(p, x + 1.2, y + 1.2, bw - 2.4, bh - 2.4, b, 0, 0.8);
        }
    p.restore();
}

// Each part of a house gets its own close-up: shown on a whole house, a small
// part is a detail that a learner's eye slides over.
void roof(QPainter& p)
{
    sky(p, 180, kLawn);
    const QColor tile(170, 70, 45);
    // Trapezoid roof from eaves at y 150 to a flat top at y 24, 130 wide.
    QPainterPath r;
    r.moveTo(-20, 150);
    r.lineTo(60, 24);
    r.lineTo(190, 24);
    r.lineTo(270, 150);
    r.closeSubpath();
    path(p, r, tile, 3);
    // Rows of rounded tiles, each row overlapping the one below.
    p.save();
    p.setClipPath(r);
    // Nine rows, 14 apart from y 30. Odd rows shift 10 right so the tiles stagger by half a tile,
    // and columns start at i = -1 so the shifted rows still reach the left slope.
    for (int row = 0; row < 9; ++row) {
        const qreal y = 30 + row * 14;
        for (int i = -1; i < 14; ++i) {
            const qreal x = i * 20 + (row % 2) * 10;
            QPainterPath t;
            t.moveTo(x, y);
            t.lineTo(x, y + 8);
            // The quad curve rounds the tile's lower edge, dipping to y + 13 at its middle from y
            // + 8 at the sides.
            t.quadTo(x + 10, y + 18, x + 20, y + 8);
            t.lineTo(x + 20, y);
            // Tiles where (row + i) % 3 == 0 fall on diagonals and are drawn lighter.
            path(p, t, (row + i) % 3 ? tile : tile.lighter(115), 1.2);
        }
    }
    p.restore();
    // The outline is stroked after the clip is lifted, so it is not trimmed and sits over the tile
    // edges.
    stroke(p, r, kInk, 3);
    rect(p, 54, 18, 142, 10, tile.darker(125), 3, 2.5);
    // The gutter and the top of the wall below it.
    p.fillRect(QRectF(-40, 156, 330, 40), QColor(245, 235, 210));
    rect(p, -10, 148, 270, 9, QColor(235, 235, 235), 3, 2);
    rect(p, 40, 164, 44, 30, QColor(190, 225, 250), 0, 2);
    rect(p, 166, 164, 44, 30, QColor(190, 225, 250), 0, 2);
}

void chimney(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(200, 228, 252));
    // A slated roof slope along the bottom.
    poly(p, {{-20, 190}, {-20, 150}, {270, 112}, {270, 190}}, QColor(85, 90, 105), 3);
    // Slate joints run parallel to the roof edge. The edge falls from y 150 at x -20 to 112 at x
    // 270, and each joint keeps that slope, starting 12 + 10i below it.
    for (int i = 0; i < 4; ++i)
        line(p, -20, 162 + i * 10, 270, 124 + i * 10, QColor(60, 64, 76), 1.5);
    // The stack of bricks with two pots, smoke curling from one.
    brickwork(p, QRectF(78, 74, 96, 90), 24, 11, kBrick);
    rect(p, 78, 74, 96, 90, Qt::transparent, 0, 3);
    rect(p, 72, 66, 108, 12, QColor(200, 190, 175), 2, 2.5);
    rect(p, 92, 40, 24, 28, QColor(200, 110, 60), 2, 2.5);
    rect(p, 136, 46, 24, 22, QColor(200, 110, 60), 2, 2.5);
    rect(p, 89, 38, 30, 6, QColor(180, 95, 50), 2, 2);
    rect(p, 133, 44, 30, 6, QColor(180, 95, 50), 2, 2);
    // Smoke rises from the left pot, centred at x 104, and drifts right. Each puff is larger than
    // the last, from 12 by 9 at i = 0 to 27 by 21 at i = 3.
    const QPointF puffs[] = {{108, 26}, {124, 14}, {148, 8}, {178, 8}};
    for (int i = 0; i < 4; ++i)
        ellipse(p, puffs[i].x(), puffs[i].y(), 12 + i * 5, 9 + i * 4, QColor(150, 150, 158), 2);
}

void window(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(245, 225, 170));
    // Curtains inside, then the frame with its four panes, a sill and a
    // box of flowers.
    rect(p, 48, 12, 154, 136, QColor(245, 245, 245), 4, 3);
    rect(p, 60, 24, 130, 112, QColor(170, 215, 245), 0, 2);
    poly(p, {{60, 24}, {92, 24}, {80, 80}, {86, 136}, {60, 136}}, QColor(200, 60, 70), 2);
    poly(p, {{190, 24}, {158, 24}, {170, 80}, {164, 136}, {190, 136}}, QColor(200, 60, 70), 2);
    line(p, 98, 40, 84, 70, QColor(255, 255, 255, 210), 6);
    line(p, 112, 40, 104, 56, QColor(255, 255, 255, 210), 4);
    // A vertical bar from 119 to 131, centred on x 125, and a horizontal bar from 74 to 84 split
    // the glass into four panes. They are drawn after the glints, so they cross over them.
    rect(p, 119, 24, 12, 112, QColor(245, 245, 245), 0, 2);
    rect(p, 60, 74, 130, 10, QColor(245, 245, 245), 0, 2);
    rect(p, 40, 146, 170, 10, QColor(225, 225, 220), 2, 2.5);
    rect(p, 56, 156, 138, 22, QColor(150, 100, 60), 3, 2.5);
    // Five flowers 27 apart from x 72 to 180, alternating kinds with i % 2, standing in the box
    // below the sill.
    for (int i = 0; i < 5; ++i)
        emoji(p, QString::fromUtf8(i % 2 ? "🌼" : "🌷"), 72 + i * 27, 148, 24);
}

void door(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(236, 238, 242));
    p.fillRect(QRectF(-40, 166, 330, 60), QColor(170, 170, 170));
    // A panelled front door under its fanlight, on a step.
    rect(p, 64, 156, 122, 14, QColor(200, 200, 195), 2, 2.5);
    rect(p, 74, 4, 102, 154, QColor(250, 250, 250), 2, 3);
    QPainterPath fan;
    fan.moveTo(82, 40);
    // Half-ellipse fanlight. The arc starts at the left end (82, 40) and sweeps -180 degrees over
    // the top to (168, 40), so its centre is (125, 40) with radii 43 and 32. closeSubpath adds the
    // flat base.
    fan.arcTo(QRectF(82, 8, 86, 64), 180, -180);
    fan.closeSubpath();
    path(p, fan, QColor(190, 225, 250), 2.5);
    // Spokes at 45, 90 and 135 degrees end on the arc. For i = 2, cos is 0 and sin is 1, giving
    // (125, 8), the top of the fanlight. For i = 1 the end is about (155.4, 17.4).
    for (int i = 1; i < 4; ++i)
        line(p, 125, 40, 125 + 43 * std::cos(M_PI * i / 4), 40 - 32 * std::sin(M_PI * i / 4), kInk, 2);
    const QColor paint(40, 110, 70);
    // The door leaf spans x 82 to 168, matching the fanlight's width, with four raised panels
    // spaced 40 across and 52 down.
    rect(p, 82, 42, 86, 114, paint, 2, 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            rect(p, 90 + c * 40, 50 + r * 52, 30, 44, paint.lighter(118), 2, 2);
    const QColor brass(230, 190, 60);
    rect(p, 108, 104, 34, 8, brass, 2, 2);
    ellipse(p, 125, 64, 7, 7, brass, 2);
    ellipse(p, 158, 110, 5, 5, brass, 2);
    emoji(p, QStringLiteral("🪴"), 34, 140, 56);
    emoji(p, QStringLiteral("🪴"), 216, 140, 56);
}

void wall(QPainter& p)
{
    // A garden wall, near enough to see every brick; its coping on top.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(200, 228, 252));
    // Bricks 34 by 15 over a 270 by 140 area, laid out as in brickwork. The coping is drawn after,
    // so it covers the top edge.
    brickwork(p, QRectF(-10, 30, 270, 140), 34, 15, kBrick);
    rect(p, -10, 20, 270, 12, QColor(190, 185, 175), 0, 2.5);
    p.fillRect(QRectF(-40, 168, 330, 60), kLawn);
    line(p, -40, 168, 290, 168, kInk, 2);
    emoji(p, QStringLiteral("🌿"), 226, 150, 44);
}

void garage(QPainter& p)
{
    sky(p, 150, kLawn);
    p.fillRect(QRectF(40, 150, 170, 60), QColor(160, 160, 165));
    // Flat-roofed garage, its up-and-over door half raised on a car.
    rect(p, 22, 30, 206, 126, QColor(235, 225, 205), 0, 3);
    rect(p, 14, 20, 222, 14, QColor(120, 120, 130), 2, 2.5);
    rect(p, 44, 54, 162, 102, QColor(45, 45, 50), 0, 2.5);
    // The car's nose in the dark: bumper and both headlights.
    rect(p, 62, 108, 126, 44, QColor(200, 50, 50), 10, 2.5);
    ellipse(p, 84, 124, 12, 8, QColor(255, 250, 200), 2);
    ellipse(p, 166, 124, 12, 8, QColor(255, 250, 200), 2);
    rect(p, 104, 118, 42, 14, QColor(60, 60, 60), 3, 2);
    rect(p, 58, 140, 134, 10, QColor(90, 90, 95), 4, 2);
    rect(p, 44, 54, 162, 50, QColor(225, 228, 232), 0, 2.5);
    // Four ribs 10 apart across the door panel.
    for (int i = 1; i < 5; ++i)
        line(p, 46, 54 + i * 10, 204, 54 + i * 10, QColor(170, 175, 182), 1.5);
    rect(p, 116, 94, 18, 6, QColor(120, 120, 130), 2, 1.5);
}

void gate(QPainter& p)
{
    sky(p, 120, kLawn);
    const QColor hedge(60, 130, 55);
    rect(p, -20, 40, 74, 120, hedge, 14, 2.5);
    rect(p, 196, 40, 74, 120, hedge, 14, 2.5);
    // A path through the gateway between two brick pillars.
    poly(p, {{80, 150}, {170, 150}, {210, 190}, {40, 190}}, QColor(215, 200, 170), 2);
    // Each pillar is 30 wide, with bricks 15 by 10, and is capped by a slab and a ball. At x 50
    // and 170 the pillars frame an opening from 80 to 170.
    for (qreal x : {50.0, 170.0}) {
        brickwork(p, QRectF(x, 36, 30, 128), 15, 10, kBrick);
        rect(p, x, 36, 30, 128, Qt::transparent, 0, 2.5);
        rect(p, x - 4, 28, 38, 10, QColor(200, 195, 185), 2, 2);
        ellipse(p, x + 15, 20, 10, 10, QColor(200, 195, 185), 2);
    }
    // The wooden gate itself: pickets on two rails and a brace.
    const QColor w(120, 80, 45);
    // Six pointed pickets 14 apart from x 86 to 156, each 10 wide, filling 86 to 166 inside the
    // opening.
    for (int i = 0; i < 6; ++i) {
        const qreal x = 86 + i * 14;
        poly(p, {{x, 154}, {x, 66}, {x + 5, 58}, {x + 10, 66}, {x + 10, 154}}, QColor(170, 120, 70), 2);
    }
    rect(p, 82, 80, 86, 9, w, 1, 2);
    rect(p, 82, 132, 86, 9, w, 1, 2);
    // The brace runs from the bottom rail near the left end up to the top rail near the right.
    line(p, 88, 136, 162, 86, w, 7);
    ellipse(p, 162, 110, 4, 4, kInk, 0);
}

void balcony(QPainter& p)
{
    // Seen from the street below: an upper floor, its glass doors and the
    // balcony in front of them, with flowers along the railing.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(235, 215, 190));
    // The door frame runs from 78 to 172 and holds two glass doors 36 wide, with a 6 gap between
    // them at x 122 to 128.
    rect(p, 78, 0, 94, 120, QColor(250, 250, 250), 0, 2.5);
    rect(p, 86, 8, 36, 112, QColor(170, 215, 245), 0, 2);
    rect(p, 128, 8, 36, 112, QColor(170, 215, 245), 0, 2);
    // The balcony slab, then its underside as a trapezoid tapering beneath it.
    rect(p, 20, 114, 210, 16, QColor(180, 180, 185), 0, 3);
    poly(p, {{20, 130}, {230, 130}, {214, 146}, {36, 146}}, QColor(150, 150, 155), 2.5);
    const QColor iron(40, 40, 45);
    line(p, 20, 58, 230, 58, iron, 6);
    // Fifteen balusters 14.5 apart from x 24 to 227, hanging from the top rail at 58 down to the
    // slab at 114.
    for (int i = 0; i < 15; ++i)
        line(p, 24 + i * 14.5, 58, 24 + i * 14.5, 114, iron, 3);
    // Six flowers 35 apart from x 38 to 213, alternating by i % 2, set along the top rail.
    for (int i = 0; i < 6; ++i)
        emoji(p, QString::fromUtf8(i % 2 ? "🌺" : "🌸"), 38 + i * 35, 50, 22);
    emoji(p, QStringLiteral("🪴"), 44, 96, 40);
    emoji(p, QStringLiteral("🪴"), 206, 96, 40);
}

void aerial(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(190, 222, 250));
    // The ridge of a roof, and the aerial on its mast high above it.
    poly(p, {{-20, 190}, {-20, 170}, {125, 140}, {270, 170}, {270, 190}}, QColor(150, 60, 40), 3);
    const QColor metal(120, 125, 135);
    // Mast and boom are each drawn as a wide ink line under a narrower light one, giving outlined
    // tubes.
    line(p, 125, 150, 125, 40, kInk, 9);
    line(p, 125, 150, 125, 40, QColor(200, 205, 212), 5);
    // Two stay wires run from the mast foot down to the roof.
    line(p, 125, 150, 60, 168, kInk, 2);
    line(p, 125, 150, 190, 168, kInk, 2);
    line(p, 30, 44, 230, 44, kInk, 8);
    line(p, 30, 44, 230, 44, QColor(200, 205, 212), 4);
    // Nine elements 22 apart from x 40 to 216. The half length shrinks by 2 each step, from 30 to
    // 14, so the elements shorten toward the box end. Each slants 10 across its length and is
    // drawn ink first, then metal, like the mast.
    for (int i = 0; i < 9; ++i) {
        const qreal x = 40 + i * 22, half = 30 - i * 2;
        line(p, x - 5, 44 - half, x + 5, 44 + half, kInk, 5);
        line(p, x - 5, 44 - half, x + 5, 44 + half, metal.lighter(140), 2.5);
    }
    rect(p, 208, 34, 26, 20, QColor(90, 95, 105), 3, 2);
    line(p, 125, 60, 140, 150, QColor(40, 40, 40), 2);
    emoji(p, QStringLiteral("🐦"), 152, 26, 30);
}

void house(QPainter& p, const QString& part)
{
    using Part = void (*)(QPainter&);
    // Built once, on the first call. value() returns a null pointer for a name not in the table,
    // so an unknown part draws nothing. The keys must stay in step with the kinds list in
    // registerPlaces.
    static const QHash<QString, Part> parts = {
        {"roof", roof},       {"chimney", chimney}, {"window", window},   {"door", door},     {"wall", wall},
        {"garage", garage},   {"gate", gate},       {"balcony", balcony}, {"aerial", aerial}};
    if (const Part f = parts.value(part))
        f(p);
}

// A car seen from the front, for the parts a side view hides or confuses:
// the windscreen (with its wipers, not a side window) and the number plate
// (white, as both countries have it at the front).
void carFront(QPainter& p, const QString& part)
{
    // Road first, then the wheels, so the body shell drawn after covers their upper parts.
    p.fillRect(QRectF(-40, 156, 330, 60), QColor(190, 190, 190));
    const QColor body(70, 130, 200), glass(190, 225, 250), dark(50, 50, 55);
    rect(p, 36, 140, 30, 30, dark, 6);
    rect(p, 184, 140, 30, 30, dark, 6);
    // Body outline, symmetric about x 125: straight sides from 150 up to 104, curved shoulders,
    // then slopes up to a flat roof at y 30.
    QPainterPath shell;
    shell.moveTo(24, 150);
    shell.lineTo(24, 104);
    shell.quadTo(26, 88, 44, 84);
    shell.lineTo(62, 40);
    shell.quadTo(66, 30, 80, 30);
    shell.lineTo(170, 30);
    shell.quadTo(184, 30, 188, 40);
    shell.lineTo(206, 84);
    shell.quadTo(224, 88, 226, 104);
    shell.lineTo(226, 150);
    shell.closeSubpath();
    path(p, shell, body);
    // Mirrors, windscreen and its wipers.
    rect(p, 10, 74, 24, 14, body.darker(115), 4, 2);
    rect(p, 216, 74, 24, 14, body.darker(115), 4, 2);
    poly(p, {{74, 38}, {176, 38}, {196, 82}, {54, 82}}, glass, 2.5);
    line(p, 82, 46, 70, 74, QColor(255, 255, 255, 200), 5);
    line(p, 96, 46, 90, 60, QColor(255, 255, 255, 200), 4);
    // Wipers lie along the foot of the screen, angled up to the right.
    line(p, 90, 80, 130, 56, dark, 3.5);
    line(p, 150, 80, 190, 58, dark, 3.5);
    // Bonnet line, headlights, grille, bumper, plate.
    line(p, 44, 86, 206, 86, body.darker(130), 2);
    ellipse(p, 50, 108, 17, 10, QColor(255, 250, 200), 2);
    ellipse(p, 200, 108, 17, 10, QColor(255, 250, 200), 2);
    rect(p, 82, 100, 86, 18, dark, 6, 2);
    for (int i = 0; i < 5; ++i)
        line(p, 88, 104 + i * 3, 162, 104 + i * 3, QColor(110, 110, 115), 1);
    rect(p, 24, 126, 202, 14, dark.lighter(130), 6, 2);
    // Plate on the bumper, its text fitted into the inner rectangle.
    rect(p, 92, 128, 66, 16, Qt::white, 2, 2);
    kit::digits(p, QStringLiteral("AB 123"), QRectF(98, 131, 54, 10), kInk, 0);
    // Only windscreen and plate reach here (see car), so the else branch serves plate. It shows a
    // large copy above the car, joined to the small one by a red line from y 36 to 124, with the
    // ring at the bottom.
    if (part == "windscreen") {
        ring(p, 125, 60, 58);
    } else {
        // The plate matters here: show it big above the car.
        rect(p, 60, 0, 130, 36, Qt::white, 4, 3);
        kit::digits(p, QStringLiteral("AB 123"), QRectF(70, 6, 110, 24), kInk, 0);
        line(p, 125, 36, 125, 124, QColor(230, 30, 30), 3);
        ring(p, 125, 136, 22);
    }
}

// The front of a car from the side, its bonnet propped open on the engine.
void carBonnet(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(225, 232, 240));
    p.fillRect(QRectF(-40, 160, 330, 60), QColor(170, 170, 175));
    const QColor body(70, 130, 200), glass(190, 225, 250);
    // Body from the front bumper (left) to the windscreen (right edge).
    QPainterPath shell;
    // Shell from the front bumper on the left, along the bonnet from y 84 to 80, then up the
    // screen to the roof at x 260.
    shell.moveTo(8, 150);
    shell.lineTo(8, 104);
    shell.quadTo(10, 86, 36, 84);
    shell.lineTo(196, 80);
    shell.lineTo(260, 20);
    shell.lineTo(260, 150);
    shell.closeSubpath();
    path(p, shell, body);
    poly(p, {{200, 80}, {260, 26}, {260, 80}}, glass, 2.5);
    // The engine bay and what sits in it.
    poly(p, {{30, 86}, {196, 82}, {190, 96}, {36, 100}}, QColor(40, 40, 45), 2.5);
    rect(p, 70, 62, 70, 30, QColor(150, 155, 165), 4, 2.5);
    rect(p, 150, 66, 30, 24, QColor(40, 40, 45), 3, 2);
    ellipse(p, 56, 76, 12, 12, QColor(240, 200, 40), 2);
    for (int i = 0; i < 4; ++i)
        ellipse(p, 84 + i * 14, 62, 4, 4, QColor(90, 90, 95), 1.5);
    // The lid, wide open and held up by its stay.
    poly(p, {{196, 82}, {40, 10}, {52, 0}, {204, 70}}, body.lighter(112), 3);
    line(p, 70, 22, 74, 66, QColor(90, 90, 95), 3);
    // Headlight, bumper and wheel are drawn last, over the shell.
    ellipse(p, 22, 110, 12, 9, QColor(255, 250, 200), 2);
    rect(p, 4, 128, 48, 12, QColor(60, 60, 65), 4, 2);
    ellipse(p, 110, 150, 34, 34, QColor(40, 40, 40));
    ellipse(p, 110, 150, 15, 15, QColor(190, 190, 200), 2);
}

// One headlight, close to and switched on at night, its beam on the road.
void carHeadlight(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(25, 30, 55));
    // Ten stars placed by modular arithmetic. For i = 4, x = 268 % 250 = 18 and y = 116 % 60 + 6 =
    // 62. y stays within 6 to 65.
    for (int i = 0; i < 10; ++i)
        ellipse(p, (i * 67) % 250, (i * 29) % 60 + 6, 1.6, 1.6, QColor(250, 245, 200), 0);
    p.fillRect(QRectF(-40, 150, 330, 60), QColor(60, 60, 65));
    // Pen and brush are set on the painter directly for the beam, so they are saved and restored
    // around it to leave later drawing unaffected.
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient runs along x from 140 to 260, with alpha going from 230 to 40. The beam
    // therefore fades as it widens from 48 high at x 150 to 170 high at x 270.
    QLinearGradient beam(QPointF(140, 0), QPointF(260, 0));
    beam.setColorAt(0, QColor(255, 245, 170, 230));
    beam.setColorAt(1, QColor(255, 245, 170, 40));
    p.setBrush(beam);
    // Drawn before the wing, so the body covers the beam's narrow end and the lamp then sits over
    // where it starts.
    p.drawPolygon(QPolygonF({QPointF(150, 70), QPointF(270, 20), QPointF(270, 190), QPointF(150, 118)}));
    p.restore();
    const QColor body(70, 130, 200);
    QPainterPath wing;
    wing.moveTo(-20, 40);
    wing.lineTo(120, 46);
    wing.quadTo(170, 50, 172, 96);
    wing.lineTo(172, 150);
    wing.lineTo(-20, 150);
    wing.closeSubpath();
    path(p, wing, body);
    // The lamp is three nested ellipses, followed by three vertical lens lines at x 82, 102 and
    // 122.
    ellipse(p, 112, 94, 50, 36, QColor(210, 215, 222), 3);
    ellipse(p, 112, 94, 40, 28, QColor(255, 252, 215), 2);
    ellipse(p, 112, 94, 16, 12, Qt::white, 0);
    for (int i = 0; i < 3; ++i)
        line(p, 82 + i * 20, 74, 82 + i * 20, 114, QColor(230, 225, 190), 1.5);
    rect(p, -20, 132, 192, 14, QColor(60, 60, 65), 4, 2.5);
}

// The back of the car with its boot open and the luggage inside.
void carBoot(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(225, 232, 240));
    p.fillRect(QRectF(-40, 156, 330, 60), QColor(170, 170, 175));
    const QColor body(70, 130, 200), dark(50, 50, 55);
    rect(p, 36, 140, 30, 30, dark, 6);
    rect(p, 184, 140, 30, 30, dark, 6);
    QPainterPath shell;
    shell.moveTo(24, 150);
    shell.lineTo(24, 80);
    shell.quadTo(26, 66, 44, 64);
    shell.lineTo(206, 64);
    shell.quadTo(224, 66, 226, 80);
    shell.lineTo(226, 150);
    shell.closeSubpath();
    path(p, shell, body);
    // Inside the open boot: suitcases and a bag.
    rect(p, 44, 70, 162, 56, QColor(40, 40, 45), 4, 2.5);
    rect(p, 52, 84, 60, 42, QColor(200, 120, 40), 5, 2);
    rect(p, 72, 78, 20, 8, QColor(120, 70, 30), 2, 1.5);
    rect(p, 118, 92, 40, 34, QColor(60, 150, 90), 5, 2);
    rect(p, 162, 80, 38, 46, QColor(190, 60, 70), 5, 2);
    // The lid swung up above the roof line.
    poly(p, {{46, 64}, {204, 64}, {196, 8}, {54, 8}}, body.lighter(108), 3);
    poly(p, {{66, 16}, {184, 16}, {188, 44}, {62, 44}}, QColor(190, 225, 250), 2);
    // Rear lights, bumper and plate.
    rect(p, 26, 96, 16, 30, QColor(220, 40, 40), 3, 2);
    rect(p, 208, 96, 16, 30, QColor(220, 40, 40), 3, 2);
    rect(p, 24, 126, 202, 14, dark.lighter(130), 6, 2);
    // The rear plate is yellow, unlike the white one on the front view.
    rect(p, 96, 128, 58, 14, QColor(250, 210, 40), 2, 2);
}

void car(QPainter& p, const QString& part)
{
    // Chooses the view that shows the part. An unknown part draws nothing, though the registered
    // lambda still returns true.
    if (part == "windscreen" || part == "plate")
        carFront(p, part);
    else if (part == "bonnet")
        carBonnet(p);
    else if (part == "headlight")
        carHeadlight(p);
    else if (part == "boot")
        carBoot(p);
}

// A bank: a stone hall with columns, the currency's sign over the door.
void bank(QPainter& p)
{
    sky(p, 160, QColor(170, 170, 170));
    const QColor stone(235, 228, 210);
    // Two steps across the front, the lower one wider.
    rect(p, 20, 150, 210, 10, stone.darker(110), 0, 2);
    rect(p, 10, 160, 230, 10, stone.darker(115), 0, 2);
    rect(p, 30, 66, 190, 84, stone, 0, 2.5);
    rect(p, 26, 56, 198, 12, stone.darker(108), 0, 2.5);
    // Pediment triangle over the entablature, with the gold disc and its sign near its centre.
    poly(p, {{18, 56}, {125, 6}, {232, 56}}, stone, 3);
    ellipse(p, 125, 36, 16, 16, QColor(240, 200, 60), 2.5);
    kit::digits(p, QStringLiteral("£"), QRectF(116, 25, 18, 22), kInk, 0);
    rect(p, 106, 100, 38, 50, QColor(90, 60, 40), 2, 2.5);
    // Six columns in two groups of three: x 38, 60 and 82 on the left, 154, 176 and 198 on the
    // right. This leaves the door at 106 to 144 clear between them. Each column gets a wider
    // capital and base.
    for (int i = 0; i < 6; ++i) {
        const qreal x = i < 3 ? 38 + i * 22 : 154 + (i - 3) * 22;
        rect(p, x, 70, 14, 80, stone.lighter(104), 0, 2);
        rect(p, x - 3, 68, 20, 5, stone.darker(110), 0, 1.5);
        rect(p, x - 3, 146, 20, 5, stone.darker(110), 0, 1.5);
    }
}

void desert(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(250, 225, 160));
    // Antialiasing is switched on only for the dune and restored afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dune1;
    dune1.moveTo(-40, 150);
    // Two swells: one from the left edge over a control at (60, 90) down to (160, 140), another on
    // to the right edge at 150.
    dune1.quadTo(60, 90, 160, 140);
    dune1.quadTo(220, 110, 290, 150);
    dune1.lineTo(290, 220);
    dune1.lineTo(-40, 220);
    dune1.closeSubpath();
    path(p, dune1, QColor(230, 180, 100), 0);
    p.restore();
    emoji(p, QStringLiteral("☀️"), 214, 34, 46);
    emoji(p, QStringLiteral("🌵"), 40, 110, 60);
}

void lake(QPainter& p)
{
    sky(p, 80, QColor(110, 170, 90));
    // A range with two peaks, at (50, 20) and (150, 10), each topped by a small white triangle
    // sharing its apex.
    poly(p, {{-10, 84}, {50, 20}, {100, 70}, {150, 10}, {220, 70}, {260, 84}}, QColor(140, 150, 170), 2);
    poly(p, {{38, 32}, {50, 20}, {62, 32}}, Qt::white, 0);
    poly(p, {{138, 22}, {150, 10}, {162, 22}}, Qt::white, 0);
    ellipse(p, 125, 128, 118, 40, QColor(70, 140, 210));
    ellipse(p, 90, 118, 40, 6, QColor(150, 200, 240), 0);
    emoji(p, QStringLiteral("🌲"), 14, 90, 40);
    emoji(p, QStringLiteral("🌲"), 236, 96, 44);
    emoji(p, QStringLiteral("🛶"), 160, 126, 26);
}

void waterfall(QPainter& p)
{
    sky(p, 150, QColor(110, 170, 90));
    // Two rock walls leave a channel from about x 84 to 166 for the falling water.
    poly(p, {{-10, 30}, {80, 20}, {90, 160}, {-10, 170}}, QColor(130, 120, 110), 2);
    poly(p, {{170, 24}, {260, 30}, {260, 170}, {160, 160}}, QColor(130, 120, 110), 2);
    rect(p, 84, 22, 82, 132, QColor(120, 180, 240), 0, 0);
    // Nine white streaks 9 apart from x 90 to 162, inside the water.
    for (int i = 0; i < 9; ++i)
        line(p, 90 + i * 9, 24, 90 + i * 9, 150, QColor(230, 245, 255), 2.5);
    ellipse(p, 125, 160, 90, 18, QColor(90, 160, 230), 2);
    // Foam at the foot, alternating up and down by 4.
    for (int i = 0; i < 6; ++i)
        ellipse(p, 90 + i * 14, 150 + (i % 2) * 4, 10, 6, Qt::white, 0);
    emoji(p, QStringLiteral("🌲"), 30, 10, 36);
    emoji(p, QStringLiteral("🌲"), 220, 12, 36);
}

// A shop front: coloured awning, a window with its goods, a door.
void shop(QPainter& p, const QStringList& a)
{
    // a[0] is the colour; the registration in registerPlaces checks that it parses and that at
    // least one good follows. Goods come from a[1] to a[3].
    const QColor col(a.value(0));
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(225, 235, 245));
    rect(p, 16, 20, 218, 156, QColor(245, 238, 225));
    rect(p, 16, 20, 218, 26, col.darker(120));
    // Striped awning
    QPainterPath awning;
    awning.addPolygon(QPolygonF({QPointF(8, 46), QPointF(242, 46), QPointF(232, 76), QPointF(18, 76)}));
    awning.closeSubpath();
    path(p, awning, col);
    // Eight white stripes narrow from 14 wide at the top to 12 at the foot, stepping 29 and then
    // 27.5. This follows the awning's taper from 234 wide to 214.
    for (int i = 0; i < 8; ++i)
        poly(p, {{14 + i * 29.0, 46}, {28.0 + i * 29, 46}, {30 + i * 27.5, 76}, {18 + i * 27.5, 76}}, Qt::white, 0);
    // Scalloped edge: nine discs 25 apart from x 25 to 225, alternating shop colour and white.
    for (int i = 0; i < 9; ++i)
        ellipse(p, 25 + i * 25, 76, 12.5, 6, i % 2 ? col : Qt::white, 1.5);
    rect(p, 28, 90, 136, 76, QColor(200, 230, 250));
    rect(p, 176, 90, 46, 86, col.darker(140));
    ellipse(p, 184, 134, 3, 3, QColor(240, 210, 80), 1);
    // At most three goods, centred in thirds of the window from 28 to 164. x = 28 + 136(2i - 1)/6
    // gives about 50.7, 96 and 141.3. Extra arguments are ignored.
    for (int i = 1; i < a.size() && i <= 3; ++i)
        paint::emoji(p, a[i], QPointF(28 + 136.0 * (2 * i - 1) / 6, 128), 44, {}, 42);
}

void cinema(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(30, 30, 50));
    // The screen and the seats in front of it.
    rect(p, 20, 14, 210, 96, QColor(250, 250, 240), 2, 3);
    emoji(p, QStringLiteral("🦖"), 125, 62, 80);
    // Two rows of seven seats; the second row shifts 10 right and 24 lower, so the seats stagger.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 7; ++i)
            rect(p, 14 + i * 33 + r * 10, 128 + r * 24, 28, 28, QColor(190, 30, 40), 6, 1.5);
    emoji(p, QStringLiteral("🍿"), 222, 150, 40);
}

} // namespace

namespace draw {

void registerPlaces()
{
    // Every lambda here returns true except shop's. a.value(0) yields an empty string when no
    // argument is given, which swing reads as no rider.
    reg("garden", [](QPainter& p, const QStringList&) { garden(p); return true; });
    reg("grass", [](QPainter& p, const QStringList&) { grass(p); return true; });
    reg("hedge", [](QPainter& p, const QStringList&) { hedge(p); return true; });
    reg("fence", [](QPainter& p, const QStringList&) { fence(p); return true; });
    reg("pond", [](QPainter& p, const QStringList&) { pond(p); return true; });
    reg("shed", [](QPainter& p, const QStringList&) { shed(p); return true; });
    reg("bench", [](QPainter& p, const QStringList&) { bench(p); return true; });
    reg("swing", [](QPainter& p, const QStringList& a) { swing(p, a.value(0)); return true; });
    // The kinds list names the accepted arguments. For any other word, room draws only the bare
    // wall and floor.
    reg("room", [](QPainter& p, const QStringList& a) { room(p, a.value(0)); return true; },
        {"kitchen", "bathroom", "bedroom", "living", "dining"});
    reg("stairs", [](QPainter& p, const QStringList&) { stairs(p); return true; });
    reg("section", [](QPainter& p, const QStringList& a) { section(p, a.value(0)); return true; }, {"attic", "cellar"});
    reg("house", [](QPainter& p, const QStringList& a) { house(p, a.value(0)); return true; },
        {"roof", "chimney", "window", "door", "wall", "garage", "gate", "balcony", "aerial"});
    reg("car", [](QPainter& p, const QStringList& a) { car(p, a.value(0)); return true; },
        {"boot", "bonnet", "windscreen", "headlight", "plate"});
    reg("desert", [](QPainter& p, const QStringList&) { desert(p); return true; });
    reg("lake", [](QPainter& p, const QStringList&) { lake(p); return true; });
    reg("waterfall", [](QPainter& p, const QStringList&) { waterfall(p); return true; });
    reg("shop", [](QPainter& p, const QStringList& a) {
        // A shop needs a colour QColor can parse and at least one good. Otherwise the lambda
        // returns false without drawing.
        if (a.size() < 2 || !QColor(a[0]).isValid())
            return false;
        shop(p, a);
        return true;
    });
    reg("cinema", [](QPainter& p, const QStringList&) { cinema(p); return true; });
    reg("bank", [](QPainter& p, const QStringList&) { bank(p); return true; });
}

} // namespace draw
