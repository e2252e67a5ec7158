// Drawn places and their parts: the garden, rooms, a house with its parts, a
// car with its parts, landscapes and shop fronts.
#include "drawkit.h"

#include <QtMath>

using namespace kit;

namespace {

const QColor kLawn(120, 190, 90), kWood(176, 118, 66), kBrick(190, 90, 60), kHot(250, 150, 30);

void reg(const char* name, paint::Drawing d, const QStringList& kinds = {})
{
    paint::registerDrawing(QLatin1String(name), std::move(d), kinds);
}

// Sky and lawn behind every garden picture.
void garden(QPainter& p) { sky(p, 120, kLawn); }

void grass(QPainter& p)
{
    sky(p, 70, kLawn);
    for (int i = 0; i < 60; ++i) {
        const qreal x = (i * 41) % 260 - 5, y = 180 - (i * 17) % 40;
        QPainterPath blade;
        blade.moveTo(x - 5, y + 4);
        blade.quadTo(x - 2, y - 60 - (i % 5) * 8, x + ((i % 3) - 1) * 10, y - 70 - (i % 4) * 10);
        blade.quadTo(x + 2, y - 40, x + 5, y + 4);
        path(p, blade, QColor(60 + (i % 4) * 20, 150 + (i % 3) * 20, 50), 1.2);
    }
}

void hedge(QPainter& p)
{
    // A clipped hedge along the garden, leafy all over, taller than the gate
    // set into it.
    const QColor dark(40, 100, 40), leaf1(70, 140, 55), leaf2(100, 170, 70);
    auto block = [&](qreal x0, qreal x1) {
        QPainterPath h;
        h.moveTo(x0, 160);
        h.lineTo(x0, 44);
        for (qreal x = x0; x < x1; x += 12)
            h.quadTo(x + 6, 34, std::min(x + 12, x1), 44);
        h.lineTo(x1, 160);
        h.closeSubpath();
        path(p, h, dark);
        p.save();
        p.setClipPath(h);
        for (int i = 0; i < 90; ++i) {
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
    block(-10, 98);
    block(152, 260);
    // The little gate in the gap.
    for (int i = 0; i < 5; ++i)
        rect(p, 104 + i * 9.5, 104, 6, 56, kWood.lighter(115), 1, 1.5);
    rect(p, 100, 112, 52, 6, kWood, 1, 1.5);
    rect(p, 100, 142, 52, 6, kWood, 1, 1.5);
    p.fillRect(QRectF(-40, 160, 330, 60), QColor(190, 170, 140));
}

void fence(QPainter& p)
{
    const QColor w(245, 240, 225);
    rect(p, 0, 80, 250, 10, w, 0, 2);
    rect(p, 0, 130, 250, 10, w, 0, 2);
    for (int i = 0; i < 9; ++i) {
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
    for (int i = 0; i < 9; ++i)
        ellipse(p, 20 + i * 27, 136 + 34 * std::sin(i * 0.7) * ((i % 2) ? 1 : -1), 10, 7, QColor(150, 150, 140), 1.5);
    emoji(p, QStringLiteral("🦆"), 150, 124, 38);
    emoji(p, QStringLiteral("🪷"), 80, 142, 24);
}

void shed(QPainter& p)
{
    rect(p, 50, 70, 150, 100, kWood);
    for (int i = 0; i < 7; ++i)
        line(p, 50, 84 + i * 13, 200, 84 + i * 13, kWood.darker(125), 1.5);
    poly(p, {{36, 74}, {125, 20}, {214, 74}}, QColor(90, 70, 60));
    rect(p, 104, 100, 42, 70, kWood.darker(120), 2);
    ellipse(p, 138, 136, 3, 3, QColor(220, 200, 80), 1);
    rect(p, 62, 96, 30, 26, QColor(200, 230, 250), 1, 2);
    rect(p, 158, 96, 30, 26, QColor(200, 230, 250), 1, 2);
}

void bench(QPainter& p)
{
    const QColor w = kWood.lighter(110);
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
    line(p, 30, 176, 70, 14, kInk, 9);
    line(p, 30, 176, 70, 14, frame, 5);
    line(p, 220, 176, 180, 14, kInk, 9);
    line(p, 220, 176, 180, 14, frame, 5);
    line(p, 56, 16, 194, 16, kInk, 9);
    line(p, 56, 16, 194, 16, frame, 5);
    // The seat hangs forward when someone swings.
    const bool moving = !rider.isEmpty();
    const qreal sx = moving ? 158 : 125, sy = 132;
    line(p, 106, 16, sx - 22, sy, QColor(90, 90, 90), 2.5);
    line(p, 144, 16, sx + 22, sy, QColor(90, 90, 90), 2.5);
    if (moving)
        emoji(p, rider, sx, sy - 26, 62);
    rect(p, sx - 28, sy, 56, 9, kWood, 2, 2);
}

// Rooms: a wall and a floor with the things that name the room.
void room(QPainter& p, const QString& kind)
{
    QColor wall(250, 235, 200);
    if (kind == "kitchen")
        wall = QColor(220, 240, 220);
    else if (kind == "bathroom")
        wall = QColor(210, 235, 250);
    else if (kind == "bedroom")
        wall = QColor(235, 220, 250);
    p.fillRect(QRectF(-40, -40, 330, 170), wall);
    p.fillRect(QRectF(-40, 130, 330, 100), QColor(190, 150, 110));
    line(p, -40, 130, 290, 130, kInk, 2);
    auto e = [&](const char* s, qreal x, qreal y, qreal h) { emoji(p, QString::fromUtf8(s), x, y, h); };
    if (kind == "kitchen") {
        rect(p, 20, 70, 150, 70, QColor(240, 240, 240), 2);
        rect(p, 20, 64, 150, 8, QColor(120, 120, 120), 1);
        e("🍳", 60, 56, 30);
        e("🫖", 120, 50, 36);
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
    for (int i = 0; i < 7; ++i) {
        st.lineTo(20 + i * 30, 180 - i * 24);
        st.lineTo(20 + i * 30, 180 - (i + 1) * 24);
    }
    st.lineTo(250, 180 - 7 * 24);
    st.lineTo(250, 180);
    st.closeSubpath();
    path(p, st, QColor(180, 120, 70));
    for (int i = 0; i < 7; ++i)
        rect(p, 20 + i * 30, 180 - (i + 1) * 24, 34, 5, QColor(150, 90, 50), 0, 1);
    // The banister.
    line(p, 10, 120, 230, -40, kWood.darker(130), 6);
    for (int i = 0; i < 7; ++i)
        line(p, 30 + i * 30, 180 - (i + 1) * 24, 30 + i * 30, 106 - i * 22, kWood.darker(110), 3);
}

// A house cut open: attic under the roof, cellar under the ground.
void section(QPainter& p, const QString& part)
{
    sky(p, 120, kLawn);
    p.fillRect(QRectF(-40, 130, 330, 100), QColor(140, 100, 70));
    const bool attic = part == "attic", cellar = part == "cellar";
    poly(p, {{40, 62}, {125, 4}, {210, 62}}, attic ? QColor(255, 225, 120) : QColor(240, 230, 210), 3);
    path(p, [] {
        QPainterPath r;
        r.addPolygon(QPolygonF({QPointF(30, 66), QPointF(125, 0), QPointF(220, 66)}));
        return r;
    }(), Qt::transparent, 0);
    line(p, 30, 66, 125, 0, QColor(150, 60, 40), 8);
    line(p, 125, 0, 220, 66, QColor(150, 60, 40), 8);
    rect(p, 50, 62, 150, 68, QColor(245, 240, 230), 0, 3);
    line(p, 125, 62, 125, 130, kInk, 2);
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

// The front of a house; the named part is painted bright and ringed.
void house(QPainter& p, const QString& part)
{
    sky(p, 150, kLawn);
    auto lit = [&](const QString& name, const QColor& normal) { return part == name ? kHot : normal; };
    // Aerial and chimney behind the roof line.
    rect(p, 150, 10, 18, 36, lit("chimney", kBrick), 0);
    if (part == "aerial") {
        line(p, 80, 40, 80, 2, kInk, 5);
        for (int i = 0; i < 4; ++i)
            line(p, 66 + i * 2, 6 + i * 7, 94 - i * 2, 6 + i * 7, kHot, 4);
    } else {
        line(p, 80, 40, 80, 6, kInk, 3);
        for (int i = 0; i < 4; ++i)
            line(p, 68 + i * 2, 8 + i * 7, 92 - i * 2, 8 + i * 7, kInk, 2);
    }
    poly(p, {{20, 66}, {60, 26}, {190, 26}, {230, 66}}, lit("roof", QColor(150, 60, 40)));
    rect(p, 30, 66, 190, 92, lit("wall", QColor(240, 220, 180)));
    if (part == "wall") {
        // Bricks in their rows make the wall the thing to look at.
        p.save();
        p.setClipRect(QRectF(30, 66, 190, 92));
        for (int r = 0; r < 10; ++r)
            for (int i = -1; i < 12; ++i) {
                const qreal x = 30 + i * 20 + (r % 2) * 10, y = 66 + r * 9.2;
                rect(p, x, y, 20, 9.2, r % 3 ? kBrick : kBrick.lighter(112), 0, 1.2);
            }
        p.restore();
        rect(p, 30, 66, 190, 92, Qt::transparent);
    }
    // Garage to the right, door in the middle, windows above.
    rect(p, 154, 104, 60, 54, lit("garage", QColor(200, 200, 210)));
    for (int i = 0; i < 4; ++i)
        line(p, 156, 114 + i * 11, 212, 114 + i * 11, QColor(150, 150, 160), 1.5);
    rect(p, 98, 108, 32, 50, lit("door", QColor(60, 110, 180)));
    ellipse(p, 124, 134, 2.5, 2.5, QColor(240, 200, 60), 1);
    rect(p, 44, 108, 40, 30, lit("window", QColor(190, 225, 250)));
    line(p, 64, 108, 64, 138, kInk, 2);
    rect(p, 44, 74, 40, 26, QColor(190, 225, 250));
    rect(p, 160, 74, 40, 24, lit("window", QColor(190, 225, 250)));
    line(p, 180, 74, 180, 98, kInk, 2);
    // A balcony at the upper middle window.
    rect(p, 98, 72, 32, 24, QColor(190, 225, 250));
    rect(p, 92, 94, 44, 4, lit("balcony", QColor(110, 110, 110)), 0, 2);
    for (int i = 0; i < 6; ++i)
        line(p, 94 + i * 8, 84, 94 + i * 8, 94, part == "balcony" ? kHot : QColor(110, 110, 110), 2.5);
    line(p, 92, 84, 136, 84, part == "balcony" ? kHot : QColor(110, 110, 110), 3);
    // Gate in the front wall.
    rect(p, 0, 160, 96, 14, QColor(190, 90, 60), 0, 2);
    rect(p, 132, 160, 118, 14, QColor(190, 90, 60), 0, 2);
    for (int i = 0; i < 5; ++i)
        line(p, 100 + i * 7, 156, 100 + i * 7, 178, part == "gate" ? kHot : QColor(60, 60, 60), 3);
    line(p, 98, 160, 130, 160, part == "gate" ? kHot : QColor(60, 60, 60), 3);
    if (part == "roof")
        ring(p, 100, 44, 22);
    else if (part == "chimney")
        ring(p, 159, 26, 22);
    else if (part == "window")
        ring(p, 64, 123, 26);
    else if (part == "door")
        ring(p, 114, 133, 30);
    else if (part == "garage")
        ring(p, 184, 131, 36);
    else if (part == "gate")
        ring(p, 114, 166, 22);
    else if (part == "balcony")
        ring(p, 114, 88, 26);
    else if (part == "aerial")
        ring(p, 80, 22, 22);
    else if (part == "wall")
        ring(p, 145, 84, 15);
}

// A car seen from the front, for the parts a side view hides or confuses:
// the windscreen (with its wipers, not a side window) and the number plate
// (white, as both countries have it at the front).
void carFront(QPainter& p, const QString& part)
{
    p.fillRect(QRectF(-40, 156, 330, 60), QColor(190, 190, 190));
    const QColor body(70, 130, 200), glass(190, 225, 250), dark(50, 50, 55);
    rect(p, 36, 140, 30, 30, dark, 6);
    rect(p, 184, 140, 30, 30, dark, 6);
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
    rect(p, 92, 128, 66, 16, Qt::white, 2, 2);
    kit::digits(p, QStringLiteral("AB 123"), QRectF(98, 131, 54, 10), kInk, 0);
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

// A car from the side (front to the left); the named part is lit and ringed.
void car(QPainter& p, const QString& part)
{
    if (part == "windscreen" || part == "plate") {
        carFront(p, part);
        return;
    }
    p.fillRect(QRectF(-40, 150, 330, 60), QColor(190, 190, 190));
    // Smaller than the picture, so the rings at either end stay inside it.
    p.translate(125, 150);
    p.scale(0.84, 0.84);
    p.translate(-125, -150);
    const QColor body(70, 130, 200), glass(190, 225, 250);
    auto col = [&](const QString& name, const QColor& normal) { return part == name ? kHot : normal; };
    QPainterPath shell;
    shell.moveTo(14, 128);
    shell.lineTo(14, 102);
    shell.quadTo(16, 90, 40, 88);
    shell.lineTo(74, 84);
    shell.lineTo(104, 50);
    shell.lineTo(176, 50);
    shell.lineTo(206, 84);
    shell.quadTo(236, 88, 238, 102);
    shell.lineTo(238, 128);
    shell.closeSubpath();
    path(p, shell, body);
    // Bonnet and boot lids drawn over the shell.
    QPainterPath bonnet;
    bonnet.moveTo(14, 102);
    bonnet.quadTo(16, 90, 40, 88);
    bonnet.lineTo(80, 84);
    bonnet.lineTo(80, 96);
    bonnet.lineTo(14, 104);
    bonnet.closeSubpath();
    path(p, bonnet, col("bonnet", body.lighter(112)), 2);
    QPainterPath boot;
    boot.moveTo(200, 84);
    boot.quadTo(236, 88, 238, 102);
    boot.lineTo(238, 106);
    boot.lineTo(200, 98);
    boot.closeSubpath();
    path(p, boot, col("boot", body.lighter(112)), 2);
    if (part == "boot")
        poly(p, {{204, 84}, {226, 40}, {244, 50}, {238, 100}}, kHot, 2);
    poly(p, {{80, 84}, {106, 54}, {120, 54}, {120, 84}}, col("windscreen", glass), 2);
    poly(p, {{126, 54}, {172, 54}, {196, 84}, {126, 84}}, glass, 2);
    // Lights and the plate.
    poly(p, {{14, 104}, {32, 102}, {32, 112}, {14, 114}}, col("headlight", QColor(255, 250, 200)), 2);
    if (part == "headlight") {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 120, 150));
        p.drawPolygon(QPolygonF({QPointF(14, 104), QPointF(-20, 84), QPointF(-20, 140), QPointF(14, 114)}));
        p.restore();
    }
    poly(p, {{232, 104}, {238, 104}, {238, 114}, {232, 114}}, QColor(230, 40, 40), 1.5);
    rect(p, 214, 112, 22, 9, Qt::white, 1, 1.5);
    rect(p, 16, 116, 20, 8, Qt::white, 1, 1.5);
    for (qreal x : {60.0, 190.0}) {
        ellipse(p, x, 130, 22, 22, QColor(40, 40, 40));
        ellipse(p, x, 130, 10, 10, QColor(190, 190, 200), 2);
    }
    if (part == "bonnet")
        ring(p, 46, 94, 30);
    else if (part == "boot")
        ring(p, 224, 72, 34);
    else if (part == "headlight")
        ring(p, 20, 108, 18);
}

void desert(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(250, 225, 160));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dune1;
    dune1.moveTo(-40, 150);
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
    poly(p, {{-10, 30}, {80, 20}, {90, 160}, {-10, 170}}, QColor(130, 120, 110), 2);
    poly(p, {{170, 24}, {260, 30}, {260, 170}, {160, 160}}, QColor(130, 120, 110), 2);
    rect(p, 84, 22, 82, 132, QColor(120, 180, 240), 0, 0);
    for (int i = 0; i < 9; ++i)
        line(p, 90 + i * 9, 24, 90 + i * 9, 150, QColor(230, 245, 255), 2.5);
    ellipse(p, 125, 160, 90, 18, QColor(90, 160, 230), 2);
    for (int i = 0; i < 6; ++i)
        ellipse(p, 90 + i * 14, 150 + (i % 2) * 4, 10, 6, Qt::white, 0);
    emoji(p, QStringLiteral("🌲"), 30, 10, 36);
    emoji(p, QStringLiteral("🌲"), 220, 12, 36);
}

// A shop front: coloured awning, a window with its goods, a door.
void shop(QPainter& p, const QStringList& a)
{
    const QColor col(a.value(0));
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(225, 235, 245));
    rect(p, 16, 20, 218, 156, QColor(245, 238, 225));
    rect(p, 16, 20, 218, 26, col.darker(120));
    // Striped awning
    QPainterPath awning;
    awning.addPolygon(QPolygonF({QPointF(8, 46), QPointF(242, 46), QPointF(232, 76), QPointF(18, 76)}));
    awning.closeSubpath();
    path(p, awning, col);
    for (int i = 0; i < 8; ++i)
        poly(p, {{14 + i * 29.0, 46}, {28.0 + i * 29, 46}, {30 + i * 27.5, 76}, {18 + i * 27.5, 76}}, Qt::white, 0);
    for (int i = 0; i < 9; ++i)
        ellipse(p, 25 + i * 25, 76, 12.5, 6, i % 2 ? col : Qt::white, 1.5);
    rect(p, 28, 90, 136, 76, QColor(200, 230, 250));
    rect(p, 176, 90, 46, 86, col.darker(140));
    ellipse(p, 184, 134, 3, 3, QColor(240, 210, 80), 1);
    for (int i = 1; i < a.size() && i <= 3; ++i)
        paint::emoji(p, a[i], QPointF(28 + 136.0 * (2 * i - 1) / 6, 128), 44, {}, 42);
}

void cinema(QPainter& p)
{
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(30, 30, 50));
    // The screen and the seats in front of it.
    rect(p, 20, 14, 210, 96, QColor(250, 250, 240), 2, 3);
    emoji(p, QStringLiteral("🦖"), 125, 62, 80);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 7; ++i)
            rect(p, 14 + i * 33 + r * 10, 128 + r * 24, 28, 28, QColor(190, 30, 40), 6, 1.5);
    emoji(p, QStringLiteral("🍿"), 222, 150, 40);
}

} // namespace

namespace draw {

void registerPlaces()
{
    reg("garden", [](QPainter& p, const QStringList&) { garden(p); return true; });
    reg("grass", [](QPainter& p, const QStringList&) { grass(p); return true; });
    reg("hedge", [](QPainter& p, const QStringList&) { hedge(p); return true; });
    reg("fence", [](QPainter& p, const QStringList&) { fence(p); return true; });
    reg("pond", [](QPainter& p, const QStringList&) { pond(p); return true; });
    reg("shed", [](QPainter& p, const QStringList&) { shed(p); return true; });
    reg("bench", [](QPainter& p, const QStringList&) { bench(p); return true; });
    reg("swing", [](QPainter& p, const QStringList& a) { swing(p, a.value(0)); return true; });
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
        if (a.size() < 2 || !QColor(a[0]).isValid())
            return false;
        shop(p, a);
        return true;
    });
    reg("cinema", [](QPainter& p, const QStringList&) { cinema(p); return true; });
}

} // namespace draw
