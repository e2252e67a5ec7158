// Drawn people doing things, and scenes whose word is a state or an activity
// (foggy, icy, wet, gardening, cooking, photography) rather than one object.
#include "drawkit.h"

#include <QtMath>

using namespace kit;

namespace {

const QColor kSkin(246, 208, 170), kHair(110, 70, 40), kSteel(150, 158, 168);

void reg(const char* name, std::function<void(QPainter&)> f)
{
    paint::registerDrawing(QLatin1String(name), [f](QPainter& p, const QStringList&) {
        f(p);
        return true;
    });
}

// A limb or a piece of clothing along a line: thick, with the dark outline.
void limb(QPainter& p, std::initializer_list<QPointF> pts, qreal w, const QColor& col)
{
    QPainterPath pp;
    auto it = pts.begin();
    pp.moveTo(*it);
    for (++it; it != pts.end(); ++it)
        pp.lineTo(*it);
    stroke(p, pp, kInk, w + 5);
    stroke(p, pp, col, w);
}

// A round head with short hair and a smile, facing the viewer.
void head(QPainter& p, qreal x, qreal y, qreal r, const QColor& hair = kHair)
{
    ellipse(p, x, y, r, r * 1.08, kSkin);
    QPainterPath h;
    h.moveTo(x - r, y - r * 0.05);
    h.cubicTo(x - r * 1.1, y - r * 1.5, x + r * 1.1, y - r * 1.5, x + r, y - r * 0.05);
    h.quadTo(x + r * 0.3, y - r * 0.7, x - r, y - r * 0.05);
    path(p, h, hair, 2);
    ellipse(p, x - r * 0.35, y + r * 0.05, r * 0.1, r * 0.1, kInk, 0);
    ellipse(p, x + r * 0.35, y + r * 0.05, r * 0.1, r * 0.1, kInk, 0);
    QPainterPath m;
    m.moveTo(x - r * 0.35, y + r * 0.45);
    m.quadTo(x, y + r * 0.7, x + r * 0.35, y + r * 0.45);
    stroke(p, m, QColor(170, 70, 60), 2);
}

void witch(QPainter& p)
{
    // Flying on her broom across the full moon, the classic picture.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(40, 40, 90));
    for (int i = 0; i < 14; ++i)
        ellipse(p, (i * 53) % 250, (i * 31) % 170, 1.8, 1.8, QColor(250, 245, 200), 0);
    ellipse(p, 150, 80, 66, 66, QColor(250, 230, 140), 0);
    const QColor cloak(40, 30, 50), hat(30, 25, 40), face(140, 200, 110);
    // The broom: a long stick, bristles at the back.
    QPainterPath bristles;
    bristles.moveTo(196, 112);
    bristles.lineTo(246, 98);
    bristles.lineTo(250, 128);
    bristles.lineTo(200, 122);
    bristles.closeSubpath();
    path(p, bristles, QColor(220, 170, 80), 2);
    for (int i = 0; i < 4; ++i)
        line(p, 204, 114 + i * 2.5, 246, 104 + i * 7, QColor(170, 120, 50), 1.5);
    line(p, 30, 136, 204, 116, kInk, 8);
    line(p, 30, 136, 204, 116, QColor(140, 90, 50), 4.5);
    // Cloak flowing back, body leaning forward.
    QPainterPath c;
    c.moveTo(96, 64);
    c.quadTo(130, 60, 150, 90);
    c.quadTo(176, 104, 196, 96);
    c.quadTo(170, 122, 138, 124);
    c.lineTo(98, 128);
    c.quadTo(84, 100, 96, 64);
    c.closeSubpath();
    path(p, c, cloak);
    // A leg and a pointed boot below the broom.
    limb(p, {{104, 126}, {92, 146}, {74, 150}}, 8, QColor(60, 40, 70));
    poly(p, {{78, 144}, {58, 152}, {64, 140}}, hat, 2);
    // Arm reaching forward to hold the broom.
    limb(p, {{100, 84}, {82, 110}, {70, 128}}, 8, cloak);
    ellipse(p, 68, 131, 6, 6, face);
    // Long orange hair, green face with a long nose, the pointed hat.
    QPainterPath hair;
    hair.moveTo(98, 44);
    hair.quadTo(124, 50, 128, 86);
    hair.quadTo(112, 80, 104, 66);
    hair.closeSubpath();
    path(p, hair, QColor(230, 110, 30), 2);
    ellipse(p, 96, 56, 15, 16, face);
    poly(p, {{84, 56}, {68, 64}, {84, 62}}, face, 2);
    ellipse(p, 90, 52, 2.5, 2.5, kInk, 0);
    QPainterPath brim;
    brim.addEllipse(QPointF(100, 42), 30, 6);
    path(p, brim, hat, 2);
    QPainterPath cone;
    cone.moveTo(84, 42);
    cone.quadTo(96, 14, 128, 2);
    cone.quadTo(116, 20, 118, 42);
    cone.closeSubpath();
    path(p, cone, hat, 2);
    rect(p, 84, 34, 34, 6, QColor(150, 60, 170), 1, 1.5);
    // Her black cat rides behind her.
    emoji(p, QStringLiteral("🐈‍⬛"), 176, 96, 30);
}

void gettingDressed(QPainter& p)
{
    // Standing by the open wardrobe, trousers already on, putting on a shirt:
    // one arm in its sleeve, the other hand pulling the second sleeve round.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(238, 232, 250));
    p.fillRect(QRectF(-40, 166, 330, 60), QColor(200, 170, 130));
    // The wardrobe, doors open on hanging clothes.
    const QColor wood(170, 115, 65);
    rect(p, 150, 10, 90, 160, wood.darker(115), 3, 2.5);
    rect(p, 158, 18, 74, 144, QColor(90, 60, 35), 0, 2);
    line(p, 158, 30, 232, 30, QColor(200, 200, 200), 3);
    const QColor hung[] = {QColor(200, 60, 70), QColor(60, 150, 90), QColor(240, 200, 60), QColor(80, 110, 200)};
    for (int i = 0; i < 4; ++i)
        poly(p, {{168 + i * 17.0, 32}, {160 + i * 17.0, 44}, {162 + i * 17.0, 110}, {180 + i * 17.0, 110},
                 {182 + i * 17.0, 44}, {174 + i * 17.0, 32}}, hung[i], 1.5);
    poly(p, {{150, 10}, {124, 20}, {124, 162}, {150, 170}}, wood, 2.5);
    emoji(p, QStringLiteral("👟"), 214, 156, 26);
    const QColor trousers(60, 90, 170), shirt(240, 240, 245), vest(250, 250, 250), sleeve(90, 160, 230);
    // Legs in trousers, feet in socks.
    limb(p, {{62, 112}, {58, 164}}, 18, trousers);
    limb(p, {{82, 112}, {88, 164}}, 18, trousers);
    ellipse(p, 54, 168, 12, 5, QColor(230, 80, 80), 2);
    ellipse(p, 92, 168, 12, 5, QColor(230, 80, 80), 2);
    rect(p, 50, 102, 44, 16, trousers, 4, 2.5);
    // The vest under the open shirt.
    rect(p, 54, 48, 36, 58, vest, 8, 2.5);
    // The shirt: on the left arm, hanging open at the front.
    poly(p, {{52, 48}, {66, 46}, {68, 106}, {48, 108}}, sleeve, 2.5);
    limb(p, {{54, 54}, {36, 88}, {40, 114}}, 11, sleeve);
    ellipse(p, 41, 118, 6, 6, kSkin, 2);
    poly(p, {{66, 46}, {60, 60}, {70, 64}}, shirt, 1.5);
    // The right arm, bare, reaching back for the empty sleeve.
    limb(p, {{90, 54}, {108, 80}, {124, 70}}, 10, kSkin);
    poly(p, {{78, 48}, {92, 46}, {96, 104}, {80, 106}}, sleeve, 2.5);
    limb(p, {{94, 52}, {112, 92}, {116, 118}}, 12, sleeve.lighter(110));
    ellipse(p, 116, 124, 7, 7, sleeve.darker(140), 1.5);
    ellipse(p, 126, 70, 6, 6, kSkin, 2);
    rect(p, 66, 36, 12, 12, kSkin, 2, 2);
    head(p, 72, 22, 17);
}

void catching(QPainter& p)
{
    // A ball flies in from the left and lands between two open hands.
    sky(p, 150, QColor(120, 190, 90));
    QPainterPath arc;
    arc.moveTo(8, 140);
    arc.quadTo(50, 10, 112, 46);
    p.save();
    p.setPen(QPen(QColor(120, 120, 140), 3, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.restore();
    limb(p, {{128, 156}, {124, 176}}, 12, QColor(60, 80, 140));
    limb(p, {{146, 156}, {150, 176}}, 12, QColor(60, 80, 140));
    path(p, [] {
        QPainterPath t;
        t.addRoundedRect(QRectF(118, 106, 38, 54), 10, 10);
        return t;
    }(), QColor(230, 70, 70), 2.5);
    limb(p, {{122, 112}, {106, 88}, {114, 62}}, 8, QColor(230, 70, 70));
    limb(p, {{152, 112}, {168, 88}, {160, 62}}, 8, QColor(230, 70, 70));
    head(p, 137, 90, 14);
    emoji(p, QStringLiteral("⚽"), 137, 46, 32);
    ellipse(p, 117, 54, 7, 9, kSkin, 2);
    ellipse(p, 157, 54, 7, 9, kSkin, 2);
    for (int i = 0; i < 3; ++i)
        line(p, 84 - i * 8, 30 + i * 9, 104 - i * 8, 33 + i * 9, QColor(140, 140, 140), 3);
}

void wet(QPainter& p)
{
    // A dog just out of the water: dripping, shaking, standing in a puddle.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(236, 244, 252));
    ellipse(p, 125, 160, 100, 16, QColor(120, 180, 240), 2);
    ellipse(p, 100, 156, 30, 4, QColor(200, 230, 255), 0);
    paint::emoji(p, QStringLiteral("🐕"), QPointF(125, 100), 110);
    auto drop = [&](qreal x, qreal y, qreal s) {
        QPainterPath d;
        d.moveTo(x, y - 11 * s);
        d.quadTo(x + 8 * s, y + 2 * s, x, y + 6 * s);
        d.quadTo(x - 8 * s, y + 2 * s, x, y - 11 * s);
        path(p, d, QColor(70, 150, 240), 1.5);
    };
    const QPointF drops[] = {{40, 50}, {30, 96}, {210, 40}, {226, 88}, {72, 20}, {176, 18}, {120, 14},
                             {96, 150}, {150, 150}, {60, 132}, {196, 130}};
    for (int i = 0; i < 11; ++i)
        drop(drops[i].x(), drops[i].y(), i < 7 ? 1.2 : 0.9);
    for (int i = 0; i < 3; ++i) {
        const qreal r = 62 + i * 10;
        QPainterPath a;
        a.arcMoveTo(QRectF(125 - r, 100 - r, 2 * r, 2 * r), 150);
        a.arcTo(QRectF(125 - r, 100 - r, 2 * r, 2 * r), 150, 40);
        stroke(p, a, QColor(120, 170, 230), 2.5);
        QPainterPath b;
        b.arcMoveTo(QRectF(125 - r, 100 - r, 2 * r, 2 * r), -10);
        b.arcTo(QRectF(125 - r, 100 - r, 2 * r, 2 * r), -10, 40);
        stroke(p, b, QColor(120, 170, 230), 2.5);
    }
}

void foggy(QPainter& p)
{
    // A road into thick grey mist: near trees are dim, far ones almost gone,
    // and a car's headlights glow through.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(190, 196, 202));
    p.fillRect(QRectF(-40, 96, 330, 130), QColor(120, 140, 110));
    poly(p, {{118, 96}, {132, 96}, {230, 190}, {20, 190}}, QColor(100, 100, 105), 0);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(124 - i * 0.4, 104 + i * 20, 2 + i, 8 + i * 2), QColor(230, 230, 230));
    const struct { qreal x, y, h; } trees[] = {{98, 94, 18}, {80, 100, 32}, {52, 110, 56}, {8, 128, 96},
                                              {152, 94, 18}, {172, 100, 32}, {200, 110, 56}, {244, 128, 96}};
    for (const auto& t : trees)
        emoji(p, QStringLiteral("🌳"), t.x, t.y - t.h * 0.4, t.h);
    // The mist: thickest at the horizon, thinner close by.
    QLinearGradient g(0, 30, 0, 180);
    g.setColorAt(0, QColor(236, 238, 240, 250));
    g.setColorAt(0.45, QColor(236, 238, 240, 215));
    g.setColorAt(1, QColor(236, 238, 240, 120));
    p.fillRect(QRectF(-40, -40, 330, 260), g);
    // Soft drifting banks.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const QPointF c(30 + i * 50, 70 + (i % 3) * 34);
        QRadialGradient r(c, 70);
        r.setColorAt(0, QColor(250, 250, 252, 170));
        r.setColorAt(1, QColor(250, 250, 252, 0));
        p.setBrush(r);
        p.drawEllipse(c, 90, 26);
    }
    p.restore();
    for (qreal x : {114.0, 136.0}) {
        QRadialGradient r(QPointF(x, 126), 16);
        r.setColorAt(0, QColor(255, 250, 200, 255));
        r.setColorAt(0.3, QColor(255, 245, 180, 200));
        r.setColorAt(1, QColor(255, 245, 180, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(r);
        p.drawEllipse(QPointF(x, 126), 16, 16);
    }
}

void icy(QPainter& p)
{
    // Icicles from a frozen roof edge over a glassy, slippery path.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(225, 240, 255));
    rect(p, -10, -10, 270, 30, QColor(150, 90, 70), 0, 2.5);
    rect(p, -10, 16, 270, 8, QColor(240, 248, 255), 3, 2);
    const qreal len[] = {38, 62, 30, 80, 46, 70, 34, 58, 44, 74, 36};
    for (int i = 0; i < 11; ++i) {
        const qreal x = 8 + i * 23;
        poly(p, {{x - 7, 22}, {x + 7, 22}, {x, 22 + len[i]}}, QColor(190, 225, 250), 2);
        line(p, x - 2, 26, x - 1, 16 + len[i] * 0.7, Qt::white, 2);
    }
    // The ice on the ground shines; someone slips on it.
    ellipse(p, 125, 160, 120, 18, QColor(170, 215, 245), 2.5);
    line(p, 40, 156, 110, 152, Qt::white, 3);
    line(p, 150, 166, 200, 162, Qt::white, 3);
    paint::EmojiStyle s;
    s.rotate = -35;
    paint::emoji(p, QStringLiteral("🚶"), QPointF(130, 126), 62, s);
    emoji(p, QStringLiteral("❄️"), 222, 122, 24);
}

void snowy(QPainter& p)
{
    // Big flakes falling from a grey sky onto white ground, a snowy tree and
    // deep snow on everything: nothing like rain.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(150, 165, 185));
    QPainterPath ground;
    ground.moveTo(-20, 190);
    ground.lineTo(-20, 128);
    ground.quadTo(60, 110, 130, 130);
    ground.quadTo(200, 146, 270, 124);
    ground.lineTo(270, 190);
    ground.closeSubpath();
    path(p, ground, QColor(250, 252, 255), 2.5);
    emoji(p, QStringLiteral("🌲"), 52, 86, 92);
    for (const QPointF& c : {QPointF(42, 60), QPointF(62, 84), QPointF(36, 104), QPointF(54, 46)})
        ellipse(p, c.x(), c.y(), 12, 5, Qt::white, 1.5);
    emoji(p, QStringLiteral("⛄"), 186, 110, 64);
    // Flakes: white six-armed stars with a dark edge, so they show on the sky.
    const QPointF flakes[] = {{20, 20}, {90, 14}, {150, 30}, {222, 18}, {118, 70}, {200, 66},
                              {96, 112}, {240, 96}, {150, 104}, {20, 136}, {130, 160}, {236, 150}};
    for (int i = 0; i < 12; ++i) {
        const QPointF c = flakes[i];
        const qreal r = i % 3 ? 8 : 11;
        for (int k = 0; k < 3; ++k) {
            const qreal a = qDegreesToRadians(k * 60.0 + i * 7);
            line(p, c.x() - r * std::cos(a), c.y() - r * std::sin(a), c.x() + r * std::cos(a), c.y() + r * std::sin(a),
                 QColor(60, 70, 90), 4.5);
        }
        for (int k = 0; k < 3; ++k) {
            const qreal a = qDegreesToRadians(k * 60.0 + i * 7);
            line(p, c.x() - r * std::cos(a), c.y() - r * std::sin(a), c.x() + r * std::cos(a), c.y() + r * std::sin(a),
                 Qt::white, 2.2);
        }
    }
}

void flute(QPainter& p)
{
    // A player holding a silver flute out sideways from the lips, hands
    // along it, fingers on the keys.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(240, 236, 228));
    path(p, [] {
        QPainterPath t;
        t.moveTo(30, 180);
        t.quadTo(34, 104, 70, 100);
        t.lineTo(110, 100);
        t.quadTo(146, 104, 150, 180);
        t.closeSubpath();
        return t;
    }(), QColor(40, 40, 60), 2.5);
    head(p, 90, 62, 30);
    // The flute from the mouth out to the right, a little down.
    p.save();
    p.translate(82, 80);
    p.rotate(6);
    rect(p, -10, -6, 178, 12, QColor(205, 210, 218), 5, 2.5);
    line(p, 0, -3, 164, -3, Qt::white, 2);
    rect(p, 4, -8, 16, 5, QColor(170, 175, 185), 2, 1.5);
    for (int i = 0; i < 7; ++i)
        ellipse(p, 40 + i * 16, 0, 4, 4, QColor(150, 155, 165), 1.5);
    rect(p, 150, -7, 6, 14, QColor(170, 175, 185), 1, 1.5);
    p.restore();
    // Arms up to the flute, hands on it.
    limb(p, {{52, 110}, {76, 140}, {118, 92}}, 12, QColor(40, 40, 60));
    limb(p, {{128, 110}, {168, 124}, {178, 100}}, 12, QColor(40, 40, 60));
    ellipse(p, 118, 88, 9, 8, kSkin, 2);
    ellipse(p, 178, 96, 9, 8, kSkin, 2);
    emoji(p, QStringLiteral("🎵"), 226, 40, 36);
}

void gardening(QPainter& p)
{
    // Planting in a bed of earth, the watering can and trowel at work.
    sky(p, 90, QColor(120, 190, 90));
    QPainterPath bed;
    bed.moveTo(-20, 180);
    bed.quadTo(125, 90, 270, 180);
    bed.closeSubpath();
    path(p, bed, QColor(120, 80, 50), 2);
    emoji(p, QStringLiteral("🌷"), 70, 128, 40);
    emoji(p, QStringLiteral("🌱"), 112, 132, 30);
    emoji(p, QStringLiteral("🌷"), 150, 126, 40);
    // A trowel digging a hole.
    p.save();
    p.translate(196, 130);
    p.rotate(30);
    poly(p, {{-10, 0}, {10, 0}, {0, 30}}, kSteel, 2);
    rect(p, -4, -34, 8, 34, QColor(40, 140, 70), 3, 2);
    p.restore();
    // A green watering can pouring on the flowers.
    const QColor can(40, 150, 80);
    rect(p, 24, 22, 60, 46, can, 8);
    QPainterPath spout;
    spout.moveTo(82, 52);
    spout.lineTo(124, 26);
    stroke(p, spout, kInk, 9);
    stroke(p, spout, can, 5);
    poly(p, {{118, 20}, {132, 18}, {130, 34}}, can, 2);
    QPainterPath handle;
    handle.moveTo(30, 24);
    handle.quadTo(54, -4, 78, 24);
    stroke(p, handle, kInk, 8);
    stroke(p, handle, can, 4);
    for (int i = 0; i < 5; ++i)
        line(p, 128 + i * 4, 36 + i * 2, 122 + i * 8, 80 + i * 4, QColor(90, 160, 240), 2);
}

void cooking(QPainter& p)
{
    // A pot on the hob, steaming and stirred, vegetables being chopped.
    p.fillRect(QRectF(-40, -40, 330, 260), QColor(250, 244, 232));
    rect(p, -10, 130, 270, 60, QColor(200, 200, 205), 0, 2.5);
    ellipse(p, 80, 134, 56, 8, QColor(60, 60, 60), 2);
    emoji(p, QStringLiteral("🔥"), 80, 140, 20);
    QPainterPath pot;
    pot.moveTo(34, 70);
    pot.lineTo(126, 70);
    pot.lineTo(120, 130);
    pot.lineTo(40, 130);
    pot.closeSubpath();
    path(p, pot, QColor(200, 60, 50));
    ellipse(p, 80, 70, 46, 9, QColor(230, 150, 60), 2.5);
    rect(p, 18, 78, 18, 8, QColor(60, 60, 60), 3, 2);
    rect(p, 124, 78, 18, 8, QColor(60, 60, 60), 3, 2);
    // The wooden spoon in the pot.
    line(p, 96, 70, 138, 8, kInk, 8);
    line(p, 96, 70, 138, 8, QColor(200, 150, 90), 4.5);
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        const qreal x = 50 + i * 20;
        s.moveTo(x, 56);
        s.cubicTo(x - 10, 44, x + 10, 34, x, 20);
        stroke(p, s, QColor(180, 180, 190), 3);
    }
    // The chopping board with a knife and a carrot cut in slices.
    rect(p, 150, 112, 96, 22, QColor(210, 160, 100), 6);
    emoji(p, QStringLiteral("🥕"), 184, 100, 34);
    for (int i = 0; i < 3; ++i)
        ellipse(p, 218 + (i % 2) * 8, 112 + i * 6, 7, 4, QColor(250, 140, 40), 1.5);
    emoji(p, QStringLiteral("🍅"), 220, 80, 26);
}

void photography(QPainter& p)
{
    // A camera with its flash, and the prints it took spread out beside it.
    auto print = [&](qreal x, qreal y, qreal angle, const QString& what, const QColor& sky) {
        p.save();
        p.translate(x, y);
        p.rotate(angle);
        rect(p, -36, -30, 72, 64, Qt::white, 2, 2);
        p.fillRect(QRectF(-30, -24, 60, 44), sky);
        paint::emoji(p, what, QPointF(0, -2), 36);
        p.restore();
    };
    print(174, 52, 10, QStringLiteral("🏔️"), QColor(190, 220, 250));
    print(206, 120, -8, QStringLiteral("🌻"), QColor(200, 235, 200));
    print(146, 138, 14, QStringLiteral("🐈"), QColor(250, 225, 200));
    emoji(p, QStringLiteral("📸"), 72, 86, 110);
}

void horseRiding(QPainter& p)
{
    // Out in the country on a horse: a rider in a riding hat sits on its
    // back, holding the reins, the fields and a fence behind.
    sky(p, 110, QColor(130, 195, 100));
    for (int i = 0; i < 6; ++i)
        rect(p, -6 + i * 52, 82, 7, 40, QColor(170, 120, 70), 1, 1.5);
    rect(p, -20, 88, 290, 6, QColor(190, 140, 80), 1, 1.5);
    rect(p, -20, 104, 290, 6, QColor(190, 140, 80), 1, 1.5);
    emoji(p, QStringLiteral("🌳"), 222, 70, 60);
    paint::EmojiStyle m;
    m.mirror = true;
    paint::emoji(p, QStringLiteral("🐎"), QPointF(122, 122), 112, m);
    // The rider: leg down the horse's side, body upright, hands forward.
    limb(p, {{116, 84}, {130, 104}, {122, 124}}, 11, QColor(60, 80, 140));
    rect(p, 114, 120, 16, 8, QColor(60, 40, 30), 3, 2);
    path(p, [] {
        QPainterPath t;
        t.addRoundedRect(QRectF(104, 40, 28, 46), 8, 8);
        return t;
    }(), QColor(200, 50, 60), 2.5);
    limb(p, {{126, 50}, {144, 66}, {160, 70}}, 7, QColor(200, 50, 60));
    ellipse(p, 162, 70, 4.5, 4.5, kSkin, 2);
    line(p, 162, 70, 186, 80, kInk, 1.8);
    ellipse(p, 118, 28, 12, 13, kSkin);
    QPainterPath hat;
    hat.moveTo(105, 26);
    hat.cubicTo(104, 8, 132, 8, 131, 26);
    hat.closeSubpath();
    path(p, hat, QColor(40, 40, 60), 2);
    line(p, 128, 24, 138, 24, kInk, 3);
    ellipse(p, 123, 28, 1.8, 1.8, kInk, 0);
}

} // namespace

namespace draw {

void registerPeople()
{
    reg("witch", witch);
    reg("gettingdressed", gettingDressed);
    reg("catching", catching);
    reg("wet", wet);
    reg("foggy", foggy);
    reg("icy", icy);
    reg("snowy", snowy);
    reg("flute", flute);
    reg("gardening", gardening);
    reg("cooking", cooking);
    reg("photography", photography);
    reg("horseriding", horseRiding);
}

} // namespace draw
