// Vehicles, people at work and everyday scenes, each drawn as a British and
// an American learner would see them (police and fire colours, buses, taxis,
// lorries and trucks, post boxes, money, which side the driver sits on).
#include "drawkit.h"

#include <QtMath>

using namespace kit;

namespace {

// Shared glass, tyre, metal-trim and road colours, reused by many drawings, so changing one
// recolours all of them at once.
const QColor kGlass(190, 225, 250), kTyre(40, 40, 40), kMetal(190, 195, 200), kRoad(120, 120, 125);
// Skin, high-visibility yellow, and the navy that Look uses as its default jacket and hat colour.
const QColor kSkin(246, 208, 170), kHiVis(220, 240, 40), kNavy(30, 45, 90);

// Converts the name with QLatin1String and moves the drawing into paint::registerDrawing, passing
// kinds through unchanged; kinds defaults to an empty list, and the cash drawing passes none.
void reg(const char* name, paint::Drawing d, const QStringList& kinds = {})
{
    paint::registerDrawing(QLatin1String(name), std::move(d), kinds);
}

// A wheel centred at (x, y): the tyre sized r, then a metal hub at 0.45 of that, drawn in this
// order so the hub lies on top.
void wheel(QPainter& p, qreal x, qreal y, qreal r)
{
    ellipse(p, x, y, r, r, kTyre);
    ellipse(p, x, y, r * 0.45, r * 0.45, kMetal, 1.5);
}

// Splits width w into n equal panes with gap between them: w 204, n 5, gap 5 gives panes (204 −
// 20) / 5 = 36.8 wide. n must be at least 1.
void windows(QPainter& p, qreal x, qreal y, qreal w, qreal h, int n, qreal gap = 5)
{
    const qreal each = (w - gap * (n - 1)) / n;
    for (int i = 0; i < n; ++i)
        rect(p, x + i * (each + gap), y, each, h, kGlass, 3, 2);
}

// A small fixed-size roof light; the colour defaults to blue, and the American ambulance and fire
// engine pass red.
void blueLight(QPainter& p, qreal x, qreal y, const QColor& col = QColor(40, 90, 250))
{
    rect(p, x, y, 14, 8, col, 3, 1.5);
}

// Squares of two colours, as on British emergency vehicles.
void chequers(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& a, const QColor& b, int n)
{
    // Each of n columns holds two half-height cells, and (i + r) % 2 alternates them, so the
    // top-left cell takes colour b. For example, w 90 with n 12 gives squares 7.5 wide.
    const qreal s = w / n;
    for (int i = 0; i < n; ++i)
        for (int r = 0; r < 2; ++r)
            p.fillRect(QRectF(x + i * s, y + r * h / 2, s, h / 2), (i + r) % 2 ? a : b);
    // Save/restore scopes the frame's pen and empty brush so they do not leak into later drawing.
    p.save();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x, y, w, h));
    p.restore();
}

// A road strip 100 high starting at y and wide enough (−40 to 290) to overfill the picture, with
// six white dashes 48 apart, 16 below its top; the last dash spans 250 to 276.
void road(QPainter& p, qreal y = 150)
{
    p.fillRect(QRectF(-40, y, 330, 100), kRoad);
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(10 + i * 48, y + 16, 26, 4), Qt::white);
}

// A van or car-sized body with a cab at the left.
void vanBody(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& col)
{
    // The outline has a flat back and floor and a sloped nose running from 45% of the height at
    // the front up to the roof, 12% of the way along. The quad drawn after it is the windscreen
    // set inside the nose.
    QPainterPath b;
    b.moveTo(x, y + h);
    b.lineTo(x, y + h * 0.45);
    b.lineTo(x + w * 0.12, y);
    b.lineTo(x + w, y);
    b.lineTo(x + w, y + h);
    b.closeSubpath();
    path(p, b, col);
    poly(p, {{x + 6, y + h * 0.42}, {x + w * 0.13, y + 8}, {x + w * 0.26, y + 8}, {x + w * 0.26, y + h * 0.42}}, kGlass, 2);
}

// Three bars rotated 0, 60 and 120 degrees about the centre make six arms; each bar gets its own
// save/restore so the rotations do not accumulate.
void starOfLife(QPainter& p, qreal cx, qreal cy, qreal r)
{
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(cx, cy);
        p.rotate(i * 60);
        rect(p, -r * 0.28, -r, r * 0.56, 2 * r, QColor(30, 90, 200), 0, 1.5);
        p.restore();
    }
    ellipse(p, cx, cy, r * 0.2, r * 0.2, Qt::white, 0);
}

// Body height is 0.36 of the width: w 222 gives about 80, so a sedan placed at y 70 sits on a road
// at 150. The wheels are centred on the bottom edge at 20% and 80% of the width.
void sedan(QPainter& p, qreal x, qreal y, qreal w, const QColor& body, const QColor& doors = QColor())
{
    const qreal h = w * 0.36;
    QPainterPath b;
    b.moveTo(x, y + h);
    b.lineTo(x, y + h * 0.5);
    b.quadTo(x + 2, y + h * 0.36, x + w * 0.18, y + h * 0.34);
    b.lineTo(x + w * 0.3, y);
    b.lineTo(x + w * 0.7, y);
    b.lineTo(x + w * 0.82, y + h * 0.34);
    b.quadTo(x + w, y + h * 0.36, x + w, y + h * 0.5);
    b.lineTo(x + w, y + h);
    b.closeSubpath();
    path(p, b, body);
    // The default QColor() is invalid, so only callers that pass a door colour get the contrasting
    // door panel.
    if (doors.isValid())
        rect(p, x + w * 0.3, y + h * 0.4, w * 0.4, h * 0.55, doors, 0, 1.5);
    poly(p, {{x + w * 0.22, y + h * 0.36}, {x + w * 0.32, y + 5}, {x + w * 0.49, y + 5}, {x + w * 0.49, y + h * 0.36}}, kGlass, 1.8);
    poly(p, {{x + w * 0.52, y + h * 0.36}, {x + w * 0.52, y + 5}, {x + w * 0.68, y + 5}, {x + w * 0.78, y + h * 0.36}}, kGlass, 1.8);
    wheel(p, x + w * 0.2, y + h, w * 0.085);
    wheel(p, x + w * 0.8, y + h, w * 0.085);
}

// Draws vehicle k in its British or American form; a k that matches no branch draws nothing. Most
// branches lay the road first so that wheels centred near y 150 sit on its top edge.
void drawVehicle(QPainter& p, const QString& k, bool us)
{
    if (k == "bus") {
        road(p);
        if (!us) {
            // A red double-decker.
            rect(p, 14, 8, 224, 142, QColor(210, 30, 35), 16);
            windows(p, 24, 20, 204, 36, 5);
            windows(p, 58, 78, 170, 36, 4);
            rect(p, 24, 74, 28, 70, kGlass, 2, 2);
            rect(p, 14, 126, 224, 6, QColor(240, 200, 60), 0, 0);
            wheel(p, 56, 150, 18);
            wheel(p, 196, 150, 18);
        } else {
            // A single-deck city bus.
            rect(p, 8, 44, 234, 104, QColor(245, 245, 240), 14);
            rect(p, 8, 112, 234, 12, QColor(30, 90, 180), 0, 0);
            windows(p, 54, 56, 180, 42, 5);
            rect(p, 16, 54, 30, 86, kGlass, 2, 2);
            rect(p, 16, 46, 46, 8, QColor(250, 170, 40), 2, 1.5);
            wheel(p, 50, 150, 17);
            wheel(p, 200, 150, 17);
        }
    } else if (k == "taxi") {
        road(p);
        if (!us) {
            // The tall, rounded London cab.
            QPainterPath b;
            b.moveTo(20, 140);
            b.lineTo(20, 98);
            b.quadTo(24, 84, 56, 82);
            b.lineTo(74, 40);
            b.quadTo(130, 30, 196, 40);
            b.lineTo(218, 86);
            b.quadTo(232, 92, 232, 104);
            b.lineTo(232, 140);
            b.closeSubpath();
            path(p, b, QColor(30, 30, 35));
            windows(p, 82, 48, 126, 34, 3, 6);
            rect(p, 116, 28, 30, 12, QColor(250, 170, 30), 3, 1.5);
            wheel(p, 62, 142, 19);
            wheel(p, 194, 142, 19);
        } else {
            // No door colour is passed, so the sedan stays plain; the chequered band and the white
            // roof box are laid on its side and roof.
            sedan(p, 14, 70, 222, QColor(250, 200, 20));
            chequers(p, 80, 118, 90, 10, kInk, Qt::white, 12);
            rect(p, 104, 56, 42, 14, Qt::white, 3, 1.5);
        }
    } else if (k == "train") {
        // Rail cars use no road; this ballast strip and the rail line at 152 take its place, and
        // the four wheels after the branch sit on the rail.
        p.fillRect(QRectF(-40, 150, 330, 60), QColor(170, 150, 130));
        kit::line(p, -20, 152, 270, 152, QColor(90, 90, 90), 4);
        if (!us) {
            // Yellow nose at the front, as on British trains.
            QPainterPath b;
            b.moveTo(250, 50);
            b.lineTo(60, 50);
            b.quadTo(10, 56, 6, 120);
            b.lineTo(6, 146);
            b.lineTo(250, 146);
            b.closeSubpath();
            path(p, b, QColor(240, 240, 245));
            QPainterPath nose;
            nose.moveTo(60, 50);
            nose.quadTo(10, 56, 6, 120);
            nose.lineTo(6, 146);
            nose.lineTo(44, 146);
            nose.lineTo(44, 50);
            nose.closeSubpath();
            // The nose path repeats the body's front curve and closes at x 44, so the yellow fills
            // exactly the front of the white body drawn just before it.
            path(p, nose, QColor(250, 210, 30));
            rect(p, 44, 116, 206, 14, QColor(40, 80, 170), 0, 0);
            windows(p, 60, 64, 190, 34, 5);
        } else {
            // A long-nosed diesel with stripes.
            rect(p, 40, 56, 210, 90, QColor(200, 205, 210), 4);
            poly(p, {{40, 56}, {0, 80}, {0, 146}, {40, 146}}, QColor(200, 205, 210));
            rect(p, 0, 112, 250, 10, QColor(200, 30, 40), 0, 0);
            rect(p, 0, 124, 250, 8, QColor(30, 60, 160), 0, 0);
            rect(p, 50, 64, 30, 28, kGlass, 2, 2);
            windows(p, 100, 70, 150, 28, 4);
            rect(p, 120, 40, 20, 16, QColor(80, 80, 80), 2, 2);
        }
        // Both trains share the same four wheels, drawn last so they lie over the body.
        for (qreal x : {40.0, 80.0, 180.0, 220.0})
            wheel(p, x, 150, 10);
    } else if (k == "tube") {
        if (!us) {
            // A round-roofed Tube train in a round tunnel, and the roundel.
            p.fillRect(QRectF(-40, -40, 330, 260), QColor(90, 80, 75));
            QPainterPath tunnel;
            tunnel.addEllipse(QPointF(150, 118), 100, 86);
            // The train shape is drawn after the dark tunnel ellipse so it stands inside it.
            path(p, tunnel, QColor(40, 35, 35));
            QPainterPath train;
            train.moveTo(70, 176);
            train.lineTo(70, 90);
            train.quadTo(150, 30, 230, 90);
            train.lineTo(230, 176);
            train.closeSubpath();
            path(p, train, QColor(235, 235, 240));
            rect(p, 70, 150, 160, 14, QColor(220, 30, 40), 0, 0);
            rect(p, 96, 86, 34, 40, kGlass, 3, 2);
            rect(p, 170, 86, 34, 40, kGlass, 3, 2);
            rect(p, 134, 96, 32, 50, QColor(40, 80, 170), 0, 2);
            // Red disc, then white centre, then the blue bar across; the bar must come last so it
            // crosses the ring.
            ellipse(p, 44, 44, 30, 30, QColor(220, 30, 40), 3);
            ellipse(p, 44, 44, 18, 18, Qt::white, 0);
            rect(p, 6, 37, 76, 14, QColor(30, 50, 150), 0, 2);
        } else {
            // The street cut away: steps lead down from the sidewalk, under
            // the ground a silver car waits in its tunnel at the platform.
            p.fillRect(QRectF(-40, -40, 330, 260), QColor(200, 225, 250));
            rect(p, 150, -10, 50, 52, QColor(200, 150, 110), 0, 2);
            rect(p, 204, 6, 50, 36, QColor(170, 170, 190), 0, 2);
            rect(p, -10, 0, 60, 42, QColor(160, 120, 100), 0, 2);
            // Brown ground from y 42 down, with the pavement strip laid over its top edge;
            // everything below it is drawn as if seen underground.
            p.fillRect(QRectF(-40, 42, 330, 160), QColor(150, 110, 75));
            rect(p, -20, 40, 290, 8, QColor(120, 120, 125), 0, 2);
            // The entrance: green posts with their lamps, the stairs going down.
            for (qreal x : {60.0, 120.0}) {
                kit::line(p, x, 40, x, 14, kInk, 6);
                kit::line(p, x, 40, x, 14, QColor(40, 120, 70), 3.5);
                ellipse(p, x, 10, 7, 7, QColor(80, 200, 110), 2);
            }
            QPainterPath stairs;
            stairs.moveTo(64, 48);
            // Each pass adds a riser of 11 and a tread of 9, ending at (118, 114); the line back
            // up to (118, 48) then closes the flight.
            for (int i = 0; i < 6; ++i) {
                stairs.lineTo(64 + i * 9, 48 + (i + 1) * 11);
                stairs.lineTo(64 + (i + 1) * 9, 48 + (i + 1) * 11);
            }
            stairs.lineTo(118, 48);
            stairs.closeSubpath();
            path(p, stairs, QColor(200, 200, 200), 2);
            // The tunnel and the platform.
            QPainterPath tunnel;
            // Tunnel, platform and yellow edge strip come before the car so the car is drawn over
            // them.
            tunnel.addRoundedRect(QRectF(-20, 98, 290, 80), 34, 34);
            path(p, tunnel, QColor(45, 42, 45), 3);
            rect(p, -20, 150, 290, 30, QColor(150, 150, 150), 0, 2);
            p.fillRect(QRectF(-20, 150, 290, 5), QColor(250, 210, 40));
            rect(p, 10, 106, 236, 44, QColor(200, 205, 212), 6, 2.5);
            windows(p, 20, 112, 82, 20, 3, 4);
            rect(p, 112, 110, 30, 38, QColor(180, 185, 192), 2, 2);
            windows(p, 152, 112, 82, 20, 3, 4);
            rect(p, 10, 136, 236, 5, QColor(120, 30, 160), 0, 0);
        }
    } else if (k == "tram") {
        // Both trams share this ground, the running rail at 160 and the overhead wire at y 8,
        // which the pantograph or trolley pole reaches.
        p.fillRect(QRectF(-40, 150, 330, 60), QColor(170, 170, 170));
        kit::line(p, -20, 160, 270, 160, QColor(90, 90, 90), 3);
        kit::line(p, -20, 8, 270, 8, kInk, 1.5);
        if (!us) {
            // A modern tram with a pantograph.
            QPainterPath b;
            b.moveTo(6, 150);
            b.lineTo(6, 70);
            b.quadTo(10, 40, 40, 40);
            b.lineTo(250, 40);
            b.lineTo(250, 150);
            b.closeSubpath();
            path(p, b, QColor(140, 200, 70));
            rect(p, 6, 110, 244, 16, QColor(60, 60, 70), 0, 0);
            windows(p, 30, 52, 220, 48, 4, 8);
            // A transparent fill leaves only the triangle's outline, running from the roof at 40
            // up to the wire.
            poly(p, {{110, 40}, {130, 10}, {150, 40}}, Qt::transparent, 2.5);
        } else {
            // A classic streetcar with a trolley pole.
            rect(p, 14, 48, 222, 102, QColor(200, 40, 40), 6);
            rect(p, 14, 40, 222, 12, QColor(245, 230, 190), 4);
            rect(p, 14, 110, 222, 40, QColor(245, 230, 190), 0, 2);
            windows(p, 24, 58, 202, 40, 6, 6);
            kit::line(p, 180, 40, 110, 8, kInk, 3);
        }
        // Shared wheels, drawn after either body.
        wheel(p, 50, 152, 10);
        wheel(p, 200, 152, 10);
    } else if (k == "car") {
        road(p);
        if (!us) {
            // A small hatchback with a yellow rear plate.
            QPainterPath b;
            b.moveTo(30, 140);
            b.lineTo(30, 104);
            b.quadTo(34, 90, 70, 86);
            b.lineTo(96, 52);
            b.lineTo(196, 52);
            b.lineTo(220, 100);
            b.lineTo(220, 140);
            b.closeSubpath();
            path(p, b, QColor(40, 130, 200));
            poly(p, {{100, 86}, {118, 60}, {152, 60}, {152, 86}}, kGlass, 2);
            poly(p, {{158, 60}, {192, 60}, {206, 86}, {158, 86}}, kGlass, 2);
            // The small plate sits at the back of the car and is drawn after the body so it
            // overlaps the rear edge.
            rect(p, 204, 110, 18, 10, QColor(250, 215, 40), 1, 1.5);
            wheel(p, 70, 140, 20);
            wheel(p, 186, 140, 20);
        } else {
            // A big sedan.
            sedan(p, 4, 74, 242, QColor(150, 40, 50));
            rect(p, 232, 104, 16, 10, Qt::white, 1, 1.5);
        }
    } else if (k == "van") {
        road(p);
        // One shape serves both countries; only the body colour differs.
        vanBody(p, 16, 50, 220, 92, us ? QColor(140, 100, 60) : Qt::white);
        kit::line(p, 80, 60, 80, 140, kInk, 2);
        wheel(p, 60, 144, 19);
        wheel(p, 196, 144, 19);
    } else if (k == "lorry") {
        road(p);
        if (!us) {
            // A flat-fronted cab pulling a box trailer.
            rect(p, 76, 30, 170, 104, QColor(230, 230, 235), 2);
            rect(p, 8, 44, 64, 96, QColor(40, 90, 170), 6);
            rect(p, 14, 54, 44, 36, kGlass, 2, 2);
            rect(p, 66, 120, 14, 14, kInk, 0, 1.5);
            wheel(p, 36, 146, 17);
            wheel(p, 170, 146, 17);
            wheel(p, 210, 146, 17);
        } else {
            // A long-nosed semi with chrome stacks.
            rect(p, 100, 30, 146, 104, QColor(230, 230, 235), 2);
            rect(p, 44, 50, 60, 90, QColor(190, 30, 30), 6);
            poly(p, {{4, 88}, {48, 84}, {48, 140}, {4, 140}}, QColor(190, 30, 30));
            rect(p, 2, 96, 8, 36, kMetal, 2, 1.5);
            rect(p, 54, 60, 40, 30, kGlass, 2, 2);
            rect(p, 92, 10, 8, 80, kMetal, 2, 1.5);
            wheel(p, 28, 146, 16);
            wheel(p, 80, 146, 16);
            wheel(p, 190, 146, 16);
            wheel(p, 226, 146, 16);
        }
    } else if (k == "ambulance") {
        road(p);
        if (!us) {
            // Yellow van with green-and-yellow squares and a blue light bar.
            vanBody(p, 14, 40, 222, 104, QColor(245, 225, 40));
            // Twelve squares across 168 give cells 14 wide, in two rows 12 high.
            chequers(p, 68, 100, 168, 24, QColor(40, 160, 80), QColor(245, 225, 40), 12);
            blueLight(p, 40, 32);
            blueLight(p, 200, 32);
            wheel(p, 60, 146, 19);
            wheel(p, 196, 146, 19);
        } else {
            // A red cab with a white box body, red stripe and blue star.
            rect(p, 80, 30, 158, 112, Qt::white, 4);
            rect(p, 80, 98, 158, 12, QColor(220, 40, 40), 0, 0);
            // The star is centred on the box above the red stripe, its arms reaching 22 out.
            starOfLife(p, 160, 66, 22);
            vanBody(p, 10, 60, 74, 82, QColor(220, 40, 40));
            blueLight(p, 84, 22, QColor(230, 40, 40));
            blueLight(p, 220, 22, QColor(230, 40, 40));
            wheel(p, 46, 146, 18);
            wheel(p, 200, 146, 18);
        }
    } else if (k == "fire") {
        road(p);
        if (!us) {
            // A red engine, ladder on the roof, blue lights.
            vanBody(p, 10, 50, 230, 94, QColor(220, 30, 30));
            // Yellow band, then the ladder: a metal bar with twelve rungs 13 apart, from x 76 to
            // 219.
            rect(p, 70, 116, 170, 10, QColor(245, 225, 40), 0, 0);
            rect(p, 70, 40, 160, 10, kMetal, 2, 2);
            for (int i = 0; i < 12; ++i)
                kit::line(p, 76 + i * 13, 40, 76 + i * 13, 50, kInk, 2);
            blueLight(p, 30, 42);
            wheel(p, 56, 146, 18);
            wheel(p, 196, 146, 18);
        } else {
            // A long ladder truck with chrome and a white cab roof.
            rect(p, 60, 70, 186, 74, QColor(200, 20, 30), 4);
            rect(p, 6, 56, 60, 88, QColor(200, 20, 30), 8);
            rect(p, 6, 56, 60, 12, Qt::white, 4, 2);
            rect(p, 12, 72, 40, 30, kGlass, 2, 2);
            rect(p, 60, 120, 186, 8, kMetal, 0, 1.5);
            // The ladder rises from the cab end toward the rear; each rung steps 13 right and 2.8
            // up to follow its slope.
            poly(p, {{80, 64}, {250, 28}, {252, 38}, {84, 72}}, kMetal, 2);
            for (int i = 0; i < 12; ++i)
                kit::line(p, 96 + i * 13, 61 - i * 2.8, 98 + i * 13, 68 - i * 2.8, kInk, 2);
            blueLight(p, 14, 48, QColor(230, 40, 40));
            wheel(p, 38, 146, 17);
            wheel(p, 170, 146, 17);
            wheel(p, 212, 146, 17);
        }
    } else if (k == "police") {
        road(p);
        if (!us) {
            // An estate car with blue-and-yellow squares.
            sedan(p, 8, 70, 234, Qt::white);
            chequers(p, 30, 108, 196, 16, QColor(30, 60, 180), QColor(245, 225, 40), 14);
            blueLight(p, 110, 62);
            blueLight(p, 126, 62);
        } else {
            // Black and white, with a red-and-blue light bar and a star.
            sedan(p, 8, 70, 234, QColor(25, 25, 30), Qt::white);
            rect(p, 100, 60, 24, 10, QColor(230, 40, 40), 3, 1.5);
            rect(p, 124, 60, 24, 10, QColor(40, 80, 240), 3, 1.5);
            QPolygonF star;
            // Ten points alternate between radius 12 and 5 every 36 degrees, starting straight up,
            // giving a five-pointed star centred at (125, 110).
            for (int i = 0; i < 10; ++i) {
                const qreal a = qDegreesToRadians(i * 36.0);
                const qreal r = i % 2 ? 5 : 12;
                star << QPointF(125 + r * std::sin(a), 110 - r * std::cos(a));
            }
            QPainterPath sp;
            sp.addPolygon(star);
            sp.closeSubpath();
            path(p, sp, QColor(230, 190, 60), 1.5);
        }
    } else if (k == "bin") {
        road(p);
        // A cab with a tall rounded body and a lifter at the back.
        const QColor bodyCol = us ? QColor(40, 120, 60) : QColor(245, 245, 245);
        // The body path is drawn before the cab so the cab covers its front edge.
        QPainterPath b;
        b.moveTo(78, 144);
        b.lineTo(78, 40);
        b.lineTo(210, 34);
        b.quadTo(240, 60, 240, 144);
        b.closeSubpath();
        path(p, b, bodyCol);
        vanBody(p, 8, 60, 76, 84, us ? Qt::white : QColor(40, 140, 60));
        if (!us)
            chequers(p, 80, 110, 150, 10, QColor(250, 200, 30), kInk, 14);
        emoji(p, us ? QStringLiteral("🗑️") : QStringLiteral("🗑️"), 236, 126, 40);
        wheel(p, 44, 146, 17);
        wheel(p, 190, 146, 17);
    } else if (k == "school") {
        road(p);
        if (!us) {
            // A white coach with the square "children" sign.
            rect(p, 10, 40, 232, 106, Qt::white, 16);
            rect(p, 10, 108, 232, 10, QColor(40, 100, 200), 0, 0);
            windows(p, 56, 52, 180, 42, 5);
            rect(p, 18, 52, 30, 80, kGlass, 3, 2);
            rect(p, 200, 104, 30, 30, QColor(250, 210, 40), 2, 2);
            emoji(p, QStringLiteral("🚸"), 215, 119, 24);
            wheel(p, 54, 148, 17);
            wheel(p, 200, 148, 17);
        } else {
            // The yellow school bus with its stop arm.
            rect(p, 60, 36, 184, 112, QColor(250, 185, 20), 10);
            poly(p, {{60, 80}, {10, 86}, {10, 148}, {60, 148}}, QColor(250, 185, 20));
            rect(p, 60, 100, 184, 5, kInk, 0, 0);
            rect(p, 60, 116, 184, 5, kInk, 0, 0);
            windows(p, 84, 48, 154, 36, 5);
            rect(p, 62, 48, 18, 92, kGlass, 2, 2);
            rect(p, 14, 94, 36, 40, kInk, 3, 1.5);
            QPolygonF oct;
            // Eight vertices 45 degrees apart, offset by 22.5 so two edges lie flat at top and
            // bottom, form an octagon of radius 15 at (48, 70).
            for (int i = 0; i < 8; ++i) {
                const qreal a = qDegreesToRadians(i * 45.0 + 22.5);
                oct << QPointF(48 + 15 * std::cos(a), 70 + 15 * std::sin(a));
            }
            QPainterPath op;
            op.addPolygon(oct);
            op.closeSubpath();
            path(p, op, QColor(220, 30, 30), 2);
            wheel(p, 36, 148, 17);
            wheel(p, 206, 148, 17);
        }
    } else if (k == "caravan") {
        road(p);
        if (!us) {
            // A white caravan behind a small car.
            rect(p, 90, 40, 150, 100, QColor(250, 250, 245), 14);
            rect(p, 90, 96, 150, 8, QColor(40, 150, 190), 0, 0);
            rect(p, 110, 56, 50, 30, kGlass, 4, 2);
            rect(p, 184, 56, 32, 70, QColor(220, 220, 220), 3, 2);
            kit::line(p, 70, 132, 90, 132, kInk, 4);
            sedan(p, 0, 100, 76, QColor(200, 60, 60));
            wheel(p, 170, 144, 16);
        } else {
            // A silver trailer behind a pickup.
            QPainterPath t;
            // A 44 radius on a box 94 high rounds nearly the whole front and back.
            t.addRoundedRect(QRectF(104, 46, 142, 94), 44, 44);
            path(p, t, QColor(200, 205, 212));
            // Five horizontal seams 15 apart run across the trailer's side.
            for (int i = 0; i < 5; ++i)
                kit::line(p, 110, 64 + i * 15, 240, 64 + i * 15, QColor(170, 175, 182), 1.5);
            rect(p, 128, 66, 44, 26, kGlass, 8, 2);
            kit::line(p, 86, 132, 104, 132, kInk, 4);
            // The pickup is one polygon: a bonnet at the front, a raised cab from 40 to 62, and a
            // low bed behind that reaches the tow bar.
            poly(p, {{0, 144}, {0, 110}, {30, 108}, {40, 88}, {62, 88}, {66, 110}, {92, 110}, {92, 144}},
                 QColor(40, 90, 60));
            rect(p, 42, 92, 18, 16, kGlass, 2, 1.5);
            wheel(p, 20, 146, 13);
            wheel(p, 74, 146, 13);
            wheel(p, 176, 144, 16);
        }
    }
}

// The upper half of a person in a uniform, on the left of a picture.
struct Look {
    // The defaults give a navy jacket and a pale shirt with no extras; each worker kind overrides
    // only the fields it needs.
    QColor jacket = kNavy;
    QColor shirt = QColor(230, 235, 245);
    // person() also recognises boater, bakercap and none; an empty or none value draws short hair
    // instead, and any other unrecognised name draws neither hair nor hat.
    QString hat;           // custodian, peaked, firehelmet, firehelmet-us, pith, hard, cap, white-cap
    QColor hatColour = kNavy;
    bool hiVis = false;
    bool badge = false;    // a star badge
    bool tie = false;
    // Used for the short hair when there is no hat, and for long hair whatever the hat.
    QColor hair = QColor(110, 70, 40);
    // Long hair is a rounded block drawn behind the head, so it still shows under any hat.
    bool longHair = false;
    QColor apron;          // an apron over the jacket (none when invalid)
    bool stripedApron = false; // the butcher's blue-and-white stripes
};

// Draws at (cx, base) scaled by s; the coordinates below are relative, with negative y going up,
// and save/restore keeps the transform from reaching the caller. The layer order is torso, shirt,
// tie, apron, vest, badge, neck, hair, face, hat, so each later layer covers the earlier ones.
void person(QPainter& p, const Look& l, qreal cx = 66, qreal base = 180, qreal s = 1.0)
{
    p.save();
    p.translate(cx, base);
    p.scale(s, s);
    // Body from y -100 to 0, head around -126.
    QPainterPath torso;
    torso.moveTo(-52, 0);
    torso.lineTo(-48, -70);
    torso.quadTo(-44, -94, -18, -98);
    torso.lineTo(18, -98);
    torso.quadTo(44, -94, 48, -70);
    torso.lineTo(52, 0);
    torso.closeSubpath();
    path(p, torso, l.jacket);
    // The shirt shows as a V at the neck opening.
    poly(p, {{-14, -98}, {14, -98}, {0, -70}}, l.shirt, 2);
    if (l.tie)
        poly(p, {{-4, -94}, {4, -94}, {7, -66}, {0, -58}, {-7, -66}}, QColor(30, 30, 40), 1.5);
    if (l.apron.isValid()) {
        QPainterPath a;
        a.moveTo(-24, -80);
        a.lineTo(24, -80);
        a.lineTo(38, 0);
        a.lineTo(-38, 0);
        a.closeSubpath();
        path(p, a, l.apron, 2);
        // The stripes are clipped to the apron shape; restoring drops the clip, and the outline is
        // stroked again because the stripes covered it. Eleven stripes 8 apart cover x −42 to 42.
        if (l.stripedApron) {
            p.save();
            p.setClipPath(a);
            for (int i = -5; i <= 5; ++i)
                p.fillRect(QRectF(i * 8 - 2, -82, 4, 84), QColor(40, 70, 150));
            p.restore();
            stroke(p, a, kInk, 2);
        }
        // Straps run from the bib's top corners up to the neck, slightly darker than the apron.
        kit::line(p, -24, -80, -14, -98, l.apron.darker(130), 3);
        kit::line(p, 24, -80, 14, -98, l.apron.darker(130), 3);
    }
    // The vest is drawn after the apron, so a Look that sets both shows the vest on top.
    if (l.hiVis) {
        QPainterPath v;
        v.moveTo(-46, 0);
        v.lineTo(-42, -72);
        v.lineTo(-16, -94);
        v.lineTo(-6, -60);
        v.lineTo(6, -60);
        v.lineTo(16, -94);
        v.lineTo(42, -72);
        v.lineTo(46, 0);
        v.closeSubpath();
        path(p, v, kHiVis, 2);
        rect(p, -45, -34, 90, 7, QColor(200, 200, 210), 0, 1);
        rect(p, -45, -16, 90, 7, QColor(200, 200, 210), 0, 1);
    }
    // The same ten-point star pattern as the police car, smaller and on the left chest at (−26,
    // −70).
    if (l.badge) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal a = qDegreesToRadians(i * 36.0);
            const qreal r = i % 2 ? 4 : 9;
            star << QPointF(-26 + r * std::sin(a), -70 - r * std::cos(a));
        }
        QPainterPath sp;
        sp.addPolygon(star);
        sp.closeSubpath();
        path(p, sp, QColor(235, 195, 60), 1.5);
    }
    // Neck first, then long hair, then the face, so the hair frames the head from behind.
    rect(p, -9, -110, 18, 14, kSkin, 3, 2);
    if (l.longHair)
        rect(p, -30, -150, 60, 56, l.hair, 20, 2);
    ellipse(p, 0, -130, 26, 29, kSkin);
    ellipse(p, -9, -130, 2.5, 2.5, kInk, 0);
    ellipse(p, 9, -130, 2.5, 2.5, kInk, 0);
    QPainterPath smile;
    smile.moveTo(-9, -116);
    smile.quadTo(0, -109, 9, -116);
    stroke(p, smile, QColor(170, 70, 60), 2);
    const QString& h = l.hat;
    // Only an empty or none hat draws the short hair; each hat below takes its place.
    if (h.isEmpty() || h == "none") {
        QPainterPath hair;
        hair.moveTo(-27, -128);
        hair.cubicTo(-30, -170, 30, -170, 27, -128);
        hair.quadTo(10, -150, -27, -128);
        path(p, hair, l.hair, 2);
    } else if (h == "custodian") {
        // The tall domed helmet of British police on the beat.
        QPainterPath dome;
        dome.moveTo(-30, -142);
        dome.cubicTo(-28, -200, 28, -200, 30, -142);
        dome.closeSubpath();
        path(p, dome, l.hatColour);
        rect(p, -32, -146, 64, 8, l.hatColour.darker(130), 3, 2);
        ellipse(p, 0, -168, 7, 9, QColor(220, 220, 230), 1.5);
        ellipse(p, 0, -192, 4, 4, QColor(220, 220, 230), 1.5);
    } else if (h == "peaked" || h == "white-cap") {
        // white-cap keeps the hatColour band and the gold badge but forces a white crown.
        const QColor top = h == "white-cap" ? Qt::white : l.hatColour;
        poly(p, {{-30, -146}, {-36, -164}, {36, -164}, {30, -146}}, top);
        rect(p, -30, -150, 60, 8, l.hatColour.darker(120), 2, 2);
        poly(p, {{-30, -142}, {30, -142}, {36, -134}, {-20, -134}}, QColor(20, 20, 20), 2);
        ellipse(p, 0, -154, 5, 5, QColor(235, 195, 60), 1.5);
    } else if (h == "firehelmet") {
        QPainterPath dome;
        dome.moveTo(-32, -138);
        dome.cubicTo(-32, -188, 32, -188, 32, -138);
        dome.closeSubpath();
        path(p, dome, l.hatColour);
        rect(p, -34, -142, 68, 6, l.hatColour.darker(120), 3, 2);
        kit::line(p, 0, -176, 0, -144, l.hatColour.darker(140), 4);
        // A translucent visor over the eyes, below the brim.
        poly(p, {{-22, -138}, {22, -138}, {18, -122}, {-18, -122}}, QColor(180, 200, 230, 160), 1.5);
    } else if (h == "firehelmet-us") {
        // The traditional helmet: long back brim and a front shield.
        QPainterPath brim;
        brim.moveTo(-34, -138);
        brim.lineTo(54, -132);
        brim.lineTo(30, -146);
        brim.closeSubpath();
        path(p, brim, l.hatColour);
        QPainterPath dome;
        dome.moveTo(-30, -140);
        dome.cubicTo(-30, -190, 30, -190, 30, -140);
        dome.closeSubpath();
        path(p, dome, l.hatColour);
        // The gold front shield, drawn over the dome.
        rect(p, -14, -176, 28, 26, QColor(235, 195, 60), 5, 2);
    } else if (h == "pith") {
        QPainterPath dome;
        dome.moveTo(-40, -140);
        dome.cubicTo(-30, -190, 30, -190, 40, -140);
        dome.closeSubpath();
        path(p, dome, l.hatColour);
    } else if (h == "hard") {
        QPainterPath dome;
        dome.moveTo(-30, -140);
        dome.cubicTo(-30, -186, 30, -186, 30, -140);
        dome.closeSubpath();
        path(p, dome, l.hatColour);
        rect(p, -38, -144, 76, 7, l.hatColour, 3, 2);
    } else if (h == "boater") {
        // The flat straw hat of a traditional butcher.
        ellipse(p, 0, -150, 44, 8, QColor(235, 205, 120));
        rect(p, -28, -174, 56, 24, QColor(235, 205, 120), 4);
        rect(p, -28, -160, 56, 8, QColor(40, 70, 150), 0, 1.5);
    } else if (h == "bakercap") {
        // A baker's low white cap, not the cook's tall hat.
        QPainterPath cap;
        cap.moveTo(-29, -142);
        cap.cubicTo(-36, -176, 36, -176, 29, -142);
        cap.closeSubpath();
        path(p, cap, Qt::white);
        rect(p, -30, -148, 60, 9, QColor(240, 240, 240), 3, 2);
    } else if (h == "cap") {
        QPainterPath dome;
        dome.moveTo(-28, -140);
        dome.cubicTo(-28, -180, 28, -180, 28, -140);
        dome.closeSubpath();
        path(p, dome, l.hatColour);
        // The peak extends 56 to the left of the head's centre.
        poly(p, {{-28, -142}, {-56, -138}, {-54, -132}, {-26, -134}}, l.hatColour.darker(120), 2);
    }
    p.restore();
}

// A vehicle drawn small in the background, right of the person.
void vehicleBehind(QPainter& p, const QString& k, bool us, qreal x = 100, qreal y = 40, qreal s = 0.62)
{
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    p.setClipRect(QRectF(-30, -60, 320, 220));
    drawVehicle(p, k, us);
    p.restore();
}

// A plain sky fill that overfills the picture; every worker and act scene starts with it, and
// later fills may cover it.
void street(QPainter& p) { p.fillRect(QRectF(-40, -40, 330, 260), QColor(222, 236, 248)); }

// The pole is a white line with a narrower yellow one over it; the sign is then centred on the
// pole's top end at (x, y).
void lollipop(QPainter& p, qreal x, qreal y, bool us)
{
    kit::line(p, x, y, x, y + 120, QColor(250, 250, 250), 8);
    kit::line(p, x, y, x, y + 120, QColor(250, 200, 30), 4);
    if (!us) {
        ellipse(p, x, y, 34, 34, Qt::white, 2);
        ellipse(p, x, y, 30, 30, Qt::white, 0);
        // Two ellipses in one path: under a path's default odd-even fill the inner one becomes a
        // hole, leaving a red ring 6 wide.
        QPainterPath r;
        r.addEllipse(QPointF(x, y), 30, 30);
        r.addEllipse(QPointF(x, y), 24, 24);
        path(p, r, QColor(220, 30, 30), 1);
        emoji(p, QStringLiteral("🚸"), x, y, 32);
    } else {
        QPolygonF oct;
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(i * 45.0 + 22.5);
            oct << QPointF(x + 32 * std::cos(a), y + 32 * std::sin(a));
        }
        QPainterPath op;
        op.addPolygon(oct);
        op.closeSubpath();
        path(p, op, QColor(220, 30, 30), 2.5);
        QPainterPath inner;
        // A second, smaller octagon of radius 27, stroked in white, forms the sign's inner border.
        QPolygonF oct2;
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(i * 45.0 + 22.5);
            oct2 << QPointF(x + 27 * std::cos(a), y + 27 * std::sin(a));
        }
        inner.addPolygon(oct2);
        inner.closeSubpath();
        stroke(p, inner, Qt::white, 2);
    }
}

// In Britain the post runs from y to y + 118; in America it starts 40 higher to carry the arm, and
// the board hangs to the right of it.
void saleBoard(QPainter& p, qreal x, qreal y, bool us)
{
    // The board's shape says "for sale" without words: a house sign on a
    // post (British) or hanging from an arm (American), with a house on it.
    auto house = [&](qreal cx, qreal cy, const QColor& col) {
        // A roof triangle and a square body in one seven-point outline, 28 wide, centred on (cx,
        // cy).
        poly(p, {{cx - 14, cy}, {cx, cy - 14}, {cx + 14, cy}, {cx + 10, cy}, {cx + 10, cy + 14}, {cx - 10, cy + 14},
                 {cx - 10, cy}}, col, 1.5);
    };
    if (!us) {
        // A thick ink line with a thinner light one over it gives an outlined post; the same
        // two-pass trick recurs throughout the drawings.
        kit::line(p, x, y, x, y + 118, kInk, 10);
        kit::line(p, x, y, x, y + 118, QColor(240, 240, 240), 6);
        rect(p, x - 46, y - 50, 92, 60, QColor(220, 40, 60), 3, 2.5);
        rect(p, x - 40, y - 44, 80, 48, Qt::white, 2, 0);
        house(x, y - 24, QColor(220, 40, 60));
    } else {
        kit::line(p, x, y - 40, x, y + 118, kInk, 10);
        kit::line(p, x, y - 40, x, y + 118, Qt::white, 6);
        kit::line(p, x, y - 36, x + 74, y - 36, kInk, 8);
        kit::line(p, x, y - 36, x + 74, y - 36, Qt::white, 5);
        kit::line(p, x + 12, y - 34, x + 12, y - 20, kInk, 1.5);
        kit::line(p, x + 64, y - 34, x + 64, y - 20, kInk, 1.5);
        rect(p, x + 2, y - 20, 74, 50, QColor(30, 70, 160), 2, 2.5);
        rect(p, x + 8, y - 14, 62, 38, Qt::white, 2, 0);
        house(x + 39, y + 2, QColor(30, 70, 160));
    }
}

// Two notes: the first rotated −10 degrees, the second after a further +20, so it lies at +10 and
// overlaps the first. Scale s sizes both, and us picks the colour and sign.
void money(QPainter& p, qreal x, qreal y, bool us, qreal s = 1)
{
    // Notes in each country's colours with its currency sign.
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    const QColor note = us ? QColor(150, 190, 140) : QColor(180, 120, 200);
    p.rotate(-10);
    rect(p, -44, -22, 88, 44, note, 4, 2);
    ellipse(p, 0, 0, 14, 14, note.lighter(130), 1.5);
    kit::digits(p, us ? QStringLiteral("$") : QStringLiteral("£"), QRectF(-10, -12, 20, 24), kInk, 0);
    p.rotate(20);
    rect(p, -30, 16, 60, 30, note.darker(110), 4, 2);
    kit::digits(p, us ? QStringLiteral("$") : QStringLiteral("£"), QRectF(-8, 22, 16, 18), kInk, 0);
    p.restore();
}

// Paints the scene for kind k, fills a Look, draws the person over the scene, then runs held so
// that hand-held things land on top of the person. An unknown k leaves the plain street and a
// default person.
void worker(QPainter& p, const QString& k, bool us)
{
    street(p);
    Look l;
    // It captures the painter by reference and is only called before worker returns, while p is
    // still alive.
    std::function<void()> held; // what the worker holds, drawn over the person
    if (k == "police") {
        if (!us) {
            // The car sits behind at 0.6 scale, clipped by vehicleBehind.
            vehicleBehind(p, "police", false, 100, 56, 0.6);
            l.hat = "custodian";
            l.hiVis = true;
        } else {
            vehicleBehind(p, "police", true, 100, 56, 0.6);
            l.hat = "peaked";
            l.badge = true;
            l.jacket = QColor(25, 35, 70);
            l.shirt = QColor(25, 35, 70);
        }
    } else if (k == "fire") {
        vehicleBehind(p, "fire", us, 100, 50, 0.62);
        if (!us) {
            l.hat = "firehelmet";
            l.hatColour = QColor(245, 240, 80);
            l.jacket = QColor(40, 40, 50);
            l.hiVis = false;
        } else {
            l.hat = "firehelmet-us";
            l.hatColour = QColor(30, 30, 30);
            l.jacket = QColor(200, 170, 110);
        }
        // The shirt matches the jacket, so no contrasting V shows at the neck.
        l.shirt = l.jacket;
    } else if (k == "post") {
        if (!us) {
            // Red post box and red van.
            vehicleBehind(p, "van", false, 110, 50, 0.58);
            p.save();
            p.translate(110, 50);
            p.scale(0.58, 0.58);
            vanBody(p, 16, 50, 220, 92, QColor(220, 30, 30));
            wheel(p, 60, 144, 19);
            wheel(p, 196, 144, 19);
            p.restore();
            l.jacket = QColor(60, 80, 130);
            l.shirt = QColor(150, 180, 220);
        } else {
            // A white mail truck, the pith helmet, blue-grey shirt.
            p.save();
            p.translate(110, 50);
            p.scale(0.58, 0.58);
            road(p);
            vanBody(p, 16, 40, 200, 102, Qt::white);
            rect(p, 80, 100, 136, 10, QColor(220, 40, 40), 0, 0);
            rect(p, 80, 112, 136, 10, QColor(30, 70, 160), 0, 0);
            wheel(p, 60, 144, 19);
            wheel(p, 180, 144, 19);
            p.restore();
            l.hat = "pith";
            l.hatColour = QColor(150, 160, 175);
            l.jacket = QColor(120, 150, 190);
            l.shirt = QColor(120, 150, 190);
        }
        // A bag full of letters at the hip, a bundle of them in hand.
        held = [&p, us] {
            const QColor bag = us ? QColor(120, 80, 50) : QColor(200, 40, 40);
            kit::line(p, 36, 86, 108, 132, kInk, 8);
            kit::line(p, 36, 86, 108, 132, bag.darker(120), 5);
            for (int i = 0; i < 4; ++i) {
                p.save();
                p.translate(92 + i * 13, 124);
                p.rotate(-16 + i * 10);
                rect(p, -10, -18, 20, 26, Qt::white, 1, 1.5);
                kit::line(p, -10, -18, 0, -8, kInk, 1);
                kit::line(p, 10, -18, 0, -8, kInk, 1);
                p.restore();
            }
            rect(p, 80, 126, 66, 48, bag, 6, 2.5);
            rect(p, 80, 126, 66, 14, bag.darker(115), 4, 2);
            for (int i = 0; i < 3; ++i) {
                p.save();
                p.translate(186 + i * 8, 140 - i * 10);
                p.rotate(-12 + i * 12);
                rect(p, -24, -16, 48, 32, QColor(250, 250, 245), 2, 2);
                kit::line(p, -24, -16, 0, 2, kInk, 1.5);
                kit::line(p, 24, -16, 0, 2, kInk, 1.5);
                rect(p, 12, -12, 8, 9, QColor(220, 60, 60), 0, 1);
                p.restore();
            }
        };
    } else if (k == "bus") {
        vehicleBehind(p, "bus", us, 96, 30, 0.66);
        l.jacket = us ? QColor(40, 60, 110) : QColor(60, 60, 70);
        // The British driver gets no hat, so person() draws the short hair.
        l.hat = us ? "peaked" : "";
        l.hatColour = QColor(40, 60, 110);
        l.tie = true;
    } else if (k == "bin") {
        vehicleBehind(p, "bin", us, 100, 50, 0.6);
        l.jacket = us ? QColor(60, 110, 60) : QColor(250, 140, 30);
        // Only the British worker wears the vest; the American gets a green cap instead.
        l.hiVis = !us;
        l.hat = us ? "cap" : "";
        l.hatColour = QColor(60, 110, 60);
    } else if (k == "lorry") {
        vehicleBehind(p, "lorry", us, 96, 44, 0.64);
        l.jacket = us ? QColor(120, 60, 50) : QColor(70, 100, 160);
        l.hat = us ? "cap" : "";
        l.hatColour = QColor(200, 40, 40);
    } else if (k == "taxi") {
        vehicleBehind(p, "taxi", us, 100, 56, 0.6);
        l.jacket = QColor(90, 90, 100);
        l.hat = us ? "cap" : "";
        l.hatColour = QColor(250, 200, 20);
    } else if (k == "paramedic") {
        vehicleBehind(p, "ambulance", us, 100, 50, 0.6);
        l.jacket = us ? QColor(30, 40, 80) : QColor(40, 110, 70);
        l.shirt = l.jacket;
        if (!us)
            l.hiVis = true;
        emoji(p, QStringLiteral("🩺"), 120, 148, 30);
    } else if (k == "lifeguard") {
        // Sky, then sea from 90, then sand from 130, each laid over the last.
        p.fillRect(QRectF(-40, -40, 330, 140), QColor(160, 210, 250));
        p.fillRect(QRectF(-40, 90, 330, 40), QColor(60, 140, 220));
        p.fillRect(QRectF(-40, 130, 330, 100), QColor(245, 220, 160));
        if (!us) {
            // Red-and-yellow flags and tops on British beaches.
            for (qreal x : {140.0, 220.0}) {
                kit::line(p, x, 60, x, 160, kInk, 3);
                rect(p, x, 60, 30, 10, QColor(220, 30, 30), 0, 1.5);
                rect(p, x, 70, 30, 10, QColor(250, 210, 30), 0, 1.5);
            }
            l.jacket = QColor(250, 210, 30);
            l.shirt = QColor(250, 210, 30);
        } else {
            // A tower and the red rescue float.
            rect(p, 150, 40, 80, 40, QColor(250, 250, 250), 2);
            poly(p, {{144, 40}, {190, 18}, {236, 40}}, QColor(220, 60, 60));
            kit::line(p, 160, 80, 150, 150, QColor(140, 100, 60), 5);
            kit::line(p, 220, 80, 230, 150, QColor(140, 100, 60), 5);
            rect(p, 100, 110, 60, 18, QColor(230, 30, 30), 9);
            l.jacket = QColor(220, 30, 30);
            l.shirt = QColor(220, 30, 30);
        }
        emoji(p, QStringLiteral("🛟"), 120, 150, 36);
    } else if (k == "chemist") {
        // A shop with medicines; British chemists hang out a green cross.
        rect(p, 110, 20, 136, 150, QColor(245, 245, 240), 2);
        // Three shelf boards 38 apart inside the shop front.
        for (int r = 0; r < 3; ++r)
            rect(p, 116, 52 + r * 38, 124, 4, QColor(170, 140, 100), 0, 1);
        emoji(p, QStringLiteral("💊"), 140, 40, 24);
        emoji(p, QStringLiteral("🧴"), 200, 78, 30);
        emoji(p, QStringLiteral("🩹"), 150, 118, 24);
        if (!us) {
            // Two crossing bars, 16 by 46, make the cross.
            rect(p, 196, 22, 16, 46, QColor(40, 170, 80), 1, 2);
            rect(p, 181, 37, 46, 16, QColor(40, 170, 80), 1, 2);
        } else {
            // The orange prescription bottle.
            rect(p, 190, 104, 36, 50, QColor(250, 150, 40, 220), 4, 2);
            rect(p, 186, 96, 44, 12, Qt::white, 3, 2);
            rect(p, 194, 120, 28, 18, Qt::white, 1, 1);
        }
        l.jacket = Qt::white;
        l.shirt = QColor(150, 200, 240);
    } else if (k == "caretaker") {
        if (!us) {
            // The school's caretaker: brown work coat, a broom, a toolbox and
            // the big ring of keys to every door.
            p.fillRect(QRectF(-40, 130, 330, 100), QColor(200, 190, 170));
            emoji(p, QStringLiteral("🏫"), 196, 64, 96);
            kit::line(p, 146, 20, 170, 150, QColor(150, 110, 70), 6);
            poly(p, {{154, 146}, {190, 150}, {196, 172}, {150, 168}}, QColor(200, 160, 80));
            emoji(p, QStringLiteral("🧰"), 226, 154, 38);
            QPainterPath keyRing;
            keyRing.addEllipse(QPointF(132, 118), 11, 11);
            stroke(p, keyRing, QColor(150, 150, 160), 3);
            for (int i = 0; i < 3; ++i) {
                paint::EmojiStyle s;
                // Each of the three keys turns 40 degrees more than the last: 50, 90 and 130.
                s.rotate = 50 + i * 40;
                paint::emoji(p, QStringLiteral("🔑"), QPointF(126 + i * 10, 140), 26, s);
            }
            l.jacket = QColor(130, 90, 50);
        } else {
            // Grey work clothes and a yellow mop bucket on wheels.
            p.fillRect(QRectF(-40, 130, 330, 100), QColor(200, 190, 170));
            // An immediately called lambda builds the bucket as a closed trapezoid so it can be
            // passed straight to path().
            path(p, [] {
                QPainterPath b;
                b.addPolygon(QPolygonF({QPointF(150, 110), QPointF(226, 110), QPointF(220, 160), QPointF(156, 160)}));
                b.closeSubpath();
                return b;
            }(), QColor(250, 200, 20));
            wheel(p, 162, 166, 7);
            wheel(p, 214, 166, 7);
            kit::line(p, 178, 30, 196, 140, QColor(150, 110, 70), 6);
            l.jacket = QColor(110, 120, 130);
            l.hat = "cap";
            l.hatColour = QColor(70, 80, 100);
        }
    } else if (k == "crossing") {
        // The road starts at 130 here; six white stripes 20 apart cross it.
        road(p, 130);
        for (int i = 0; i < 6; ++i)
            p.fillRect(QRectF(120 + i * 20, 134, 12, 46), Qt::white);
        emoji(p, QStringLiteral("🧒"), 150, 100, 50);
        emoji(p, QStringLiteral("👧"), 196, 104, 44);
        if (!us) {
            lollipop(p, 104, 54, false);
            l.jacket = QColor(245, 240, 90);
            l.hat = "white-cap";
            l.hatColour = QColor(30, 40, 60);
            l.longHair = true;
        } else {
            lollipop(p, 104, 54, true);
            l.jacket = QColor(70, 80, 110);
            l.hiVis = true;
        }
    } else if (k == "agent") {
        p.fillRect(QRectF(-40, 140, 330, 100), QColor(120, 190, 90));
        emoji(p, QStringLiteral("🏠"), 206, 96, 90);
        // The American board hangs 74 to the right of its post, so that post stands further left,
        // at 108 rather than 134.
        saleBoard(p, us ? 108 : 134, 62, us);
        l.jacket = QColor(50, 50, 60);
        l.tie = true;
        // The keys to the house, held up on their ring.
        held = [&p] {
            // The ring is drawn first; the two keys at different angles and the small tag then
            // overlap it.
            QPainterPath ringPath;
            ringPath.addEllipse(QPointF(112, 110), 9, 9);
            kit::stroke(p, ringPath, QColor(150, 150, 160), 3.5);
            paint::EmojiStyle a, b;
            a.rotate = 60;
            b.rotate = 110;
            paint::emoji(p, QStringLiteral("🔑"), QPointF(106, 138), 40, a);
            paint::emoji(p, QStringLiteral("🔑"), QPointF(124, 136), 36, b);
            rect(p, 120, 112, 18, 12, QColor(250, 250, 250), 2, 1.5);
        };
    } else if (k == "cashier") {
        rect(p, 100, 110, 150, 70, QColor(200, 170, 130), 2);
        rect(p, 150, 70, 70, 44, QColor(60, 60, 70), 4);
        rect(p, 158, 78, 54, 16, QColor(120, 220, 140), 2, 1.5);
        emoji(p, QStringLiteral("🛒"), 124, 86, 40);
        // The notes are scaled to 0.7 to sit on the counter beside the till.
        money(p, 190, 140, us, 0.7);
        l.jacket = us ? QColor(200, 40, 40) : QColor(40, 110, 180);
    } else if (k == "plumber") {
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(230, 238, 245));
        QPainterPath pipe;
        pipe.moveTo(250, 40);
        pipe.lineTo(170, 40);
        pipe.lineTo(170, 130);
        pipe.lineTo(120, 130);
        // Stroking twice, 18 wide in ink and then 13 in metal, outlines the pipe with 2.5 of ink
        // on each side.
        stroke(p, pipe, kInk, 18);
        stroke(p, pipe, kMetal, 13);
        emoji(p, QStringLiteral("💧"), 124, 150, 22);
        emoji(p, QStringLiteral("🔧"), 212, 110, 44);
        l.jacket = QColor(40, 80, 160);
        l.hat = "cap";
        l.hatColour = QColor(220, 40, 40);
    } else if (k == "mechanic") {
        emoji(p, QStringLiteral("🚗"), 186, 110, 90);
        emoji(p, QStringLiteral("🔧"), 124, 150, 34);
        l.jacket = QColor(40, 60, 110);
        l.hat = "cap";
        l.hatColour = QColor(40, 60, 110);
    } else if (k == "electrician") {
        emoji(p, QStringLiteral("💡"), 190, 50, 60);
        emoji(p, QStringLiteral("🔌"), 180, 130, 50);
        emoji(p, QStringLiteral("⚡"), 226, 110, 34);
        l.jacket = QColor(250, 150, 30);
        l.hat = "hard";
        l.hatColour = Qt::white;
    } else if (k == "baker") {
        // A bread oven glowing behind, a shelf of loaves, a tray in hand.
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(245, 230, 205));
        QPainterPath oven;
        oven.moveTo(140, 110);
        oven.lineTo(140, 60);
        oven.quadTo(140, 20, 190, 20);
        oven.quadTo(240, 20, 240, 60);
        oven.lineTo(240, 110);
        oven.closeSubpath();
        path(p, oven, QColor(180, 90, 60));
        // Four brick courses 20 apart across the oven face, drawn before the glowing mouth covers
        // their lower part.
        for (int r = 0; r < 4; ++r)
            kit::line(p, 142, 40 + r * 20, 238, 40 + r * 20, QColor(150, 70, 45), 1.5);
        QPainterPath mouth;
        mouth.moveTo(160, 108);
        mouth.lineTo(160, 76);
        mouth.quadTo(160, 56, 190, 56);
        mouth.quadTo(220, 56, 220, 76);
        mouth.lineTo(220, 108);
        mouth.closeSubpath();
        path(p, mouth, QColor(250, 150, 40));
        emoji(p, QStringLiteral("🔥"), 190, 94, 24);
        rect(p, 104, 112, 146, 8, QColor(150, 100, 60), 1, 2);
        emoji(p, QStringLiteral("🍞"), 142, 98, 26);
        emoji(p, QStringLiteral("🥐"), 226, 100, 22);
        // The tray of fresh loaves held out in front.
        rect(p, 84, 142, 120, 10, QColor(170, 170, 175), 2, 2);
        emoji(p, QStringLiteral("🥖"), 118, 132, 24);
        emoji(p, QStringLiteral("🍞"), 150, 128, 26);
        emoji(p, QStringLiteral("🥖"), 184, 132, 24);
        l.jacket = Qt::white;
        l.shirt = Qt::white;
        l.apron = QColor(235, 225, 200);
        l.hat = "bakercap";
    } else if (k == "butcher") {
        // Meat hanging from a rail, a block and a cleaver.
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(235, 240, 240));
        // A row of eight tiles 20 wide, alternating white and pale blue.
        for (int i = 0; i < 8; ++i)
            rect(p, 100 + i * 20, 0, 20, 20, i % 2 ? Qt::white : QColor(200, 220, 225), 0, 1);
        kit::line(p, 110, 26, 246, 26, QColor(140, 140, 150), 5);
        for (qreal x : {140.0, 186.0, 230.0}) {
            kit::line(p, x, 26, x, 40, QColor(120, 120, 130), 2.5);
            emoji(p, QStringLiteral("🍖"), x, 62, 42);
        }
        // A string of sausages.
        for (int i = 0; i < 5; ++i)
            ellipse(p, 124 + i * 24, 104 + (i % 2) * 4, 13, 8, QColor(200, 110, 90), 2);
        rect(p, 112, 130, 134, 50, QColor(190, 140, 90), 4);
        emoji(p, QStringLiteral("🥩"), 150, 126, 30);
        // The cleaver gets its own translate and −20 degree turn inside save/restore, so the
        // person is unaffected.
        p.save();
        p.translate(214, 118);
        p.rotate(-20);
        rect(p, -20, -16, 40, 28, QColor(200, 205, 215), 3, 2);
        rect(p, 18, -6, 24, 8, QColor(90, 60, 40), 3, 2);
        p.restore();
        l.jacket = Qt::white;
        l.shirt = Qt::white;
        // A white apron with the stripe flag set, so person() paints blue stripes over it.
        l.apron = Qt::white;
        l.stripedApron = true;
        l.hat = "boater";
    } else if (k == "gardener") {
        // A flower bed, a hedge and a wheelbarrow of plants.
        sky(p, 96, QColor(120, 190, 90));
        QPainterPath h;
        h.addRoundedRect(QRectF(100, 40, 160, 62), 16, 16);
        path(p, h, QColor(50, 120, 50), 2);
        // Eighteen leaves are placed by modular steps rather than at random, so the hedge is the
        // same every time: i = 5 gives x 110 + 185 % 140 = 155 and y 50 + 115 % 46 = 73.
        for (int i = 0; i < 18; ++i)
            ellipse(p, 110 + (i * 37) % 140, 50 + (i * 23) % 46, 7, 5, QColor(80, 150, 60), 0);
        ellipse(p, 170, 160, 90, 18, QColor(120, 80, 50), 2);
        for (int i = 0; i < 5; ++i)
            emoji(p, QString::fromUtf8(i % 2 ? "🌼" : "🌷"), 106 + i * 30, 146, 26);
        // The wheelbarrow.
        poly(p, {{176, 104}, {244, 104}, {234, 132}, {186, 132}}, QColor(40, 140, 70));
        ellipse(p, 192, 138, 9, 9, kTyre, 2);
        kit::line(p, 180, 114, 150, 122, kInk, 4);
        emoji(p, QStringLiteral("🪴"), 212, 94, 26);
        // A spade in the soil.
        kit::line(p, 128, 96, 128, 150, QColor(150, 100, 60), 4);
        rect(p, 120, 146, 16, 16, kMetal, 2, 2);
        kit::line(p, 120, 96, 136, 96, QColor(150, 100, 60), 4);
        l.jacket = QColor(70, 110, 60);
        l.shirt = QColor(220, 200, 160);
        l.apron = QColor(60, 90, 50);
        l.hat = "cap";
        l.hatColour = QColor(60, 90, 50);
    } else if (k == "builder") {
        p.fillRect(QRectF(-40, 140, 330, 100), QColor(200, 170, 120));
        emoji(p, QStringLiteral("🏗️"), 196, 70, 110);
        emoji(p, QStringLiteral("🧱"), 130, 150, 34);
        l.jacket = QColor(90, 90, 100);
        l.hiVis = true;
        l.hat = "hard";
        l.hatColour = QColor(250, 200, 30);
    } else if (k == "tailor") {
        // A dummy wearing the jacket being made; the tape measure round the
        // tailor's neck, scissors at hand.
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(240, 230, 215));
        p.fillRect(QRectF(-40, 160, 330, 60), QColor(170, 120, 80));
        // The dummy's stand: a post and a foot, drawn before the jacket hides its top.
        kit::line(p, 190, 120, 190, 170, kInk, 6);
        kit::line(p, 170, 172, 210, 172, kInk, 6);
        const QColor cloth(60, 65, 90);
        QPainterPath jacket;
        jacket.moveTo(154, 40);
        jacket.quadTo(190, 26, 226, 40);
        jacket.lineTo(232, 128);
        jacket.lineTo(148, 128);
        jacket.closeSubpath();
        path(p, jacket, cloth);
        rect(p, 182, 20, 16, 16, QColor(235, 220, 190), 3, 2);
        poly(p, {{178, 34}, {202, 34}, {190, 90}}, Qt::white, 2);
        // The two lapels, lighter than the cloth, meeting at the V's point at (190, 90).
        poly(p, {{178, 34}, {168, 64}, {184, 74}, {190, 90}}, cloth.lighter(130), 2);
        poly(p, {{202, 34}, {212, 64}, {196, 74}, {190, 90}}, cloth.lighter(130), 2);
        for (int i = 0; i < 3; ++i)
            ellipse(p, 186, 100 + i * 10, 2.5, 2.5, kInk, 0);
        QPainterPath chalk;
        chalk.moveTo(216, 60);
        chalk.lineTo(220, 110);
        p.save();
        // The dashed chalk pen is scoped by save/restore so later lines stay solid.
        p.setPen(QPen(Qt::white, 2, Qt::DashLine));
        p.drawPath(chalk);
        p.restore();
        l.jacket = QColor(150, 110, 80);
        l.shirt = Qt::white;
        l.tie = true;
        held = [&p] {
            const QColor tape(250, 210, 40);
            // Two tape ends hang from the neck at (54, 82) and (78, 82); each becomes an outlined
            // yellow band with eight ticks at ninths of its length, and the short line after joins
            // them behind the neck.
            for (const auto& side : {QLineF(54, 82, 44, 178), QLineF(78, 82, 88, 178)}) {
                kit::line(p, side.x1(), side.y1(), side.x2(), side.y2(), kInk, 11);
                kit::line(p, side.x1(), side.y1(), side.x2(), side.y2(), tape, 8);
                for (int i = 1; i < 9; ++i) {
                    const QPointF at = side.pointAt(i / 9.0);
                    kit::line(p, at.x() - 3, at.y(), at.x() + 1, at.y(), kInk, 1.2);
                }
            }
            kit::line(p, 54, 82, 78, 82, tape, 7);
            emoji(p, QStringLiteral("✂️"), 130, 146, 40);
        };
    } else if (k == "librarian") {
        // Shelves of books behind, the desk in front, a date stamp coming
        // down on an open book.
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(236, 226, 205));
        const QColor shelf(140, 95, 55);
        // Six spine colours, indexed modulo 6 below.
        const QColor spines[] = {QColor(200, 60, 60), QColor(60, 120, 190), QColor(70, 150, 80), QColor(230, 180, 50),
                                 QColor(130, 80, 160), QColor(220, 120, 50)};
        for (int r = 0; r < 3; ++r) {
            const qreal y = 8 + r * 42;
            for (int i = 0; i < 26; ++i) {
                // Heights run from 30 to 37, from (7i + 3r) % 8, with books standing on the board
                // at y + 36; the colour index steps by two per shelf, so shelves do not repeat.
                const qreal x = -6 + i * 10.5, h = 30 + (i * 7 + r * 3) % 8;
                rect(p, x, y + 36 - h, 9, h, spines[(i + r * 2) % 6], 1, 1.2);
            }
            rect(p, -20, y + 36, 290, 6, shelf, 0, 2);
        }
        l.jacket = QColor(120, 60, 90);
        l.shirt = QColor(240, 240, 230);
        l.longHair = true;
        l.hair = QColor(70, 50, 40);
        // Runs after person(), so the desk covers the librarian's lower body and the arm reaches
        // over it.
        held = [&p] {
            rect(p, -10, 138, 270, 50, QColor(170, 115, 65), 2, 2.5);
            rect(p, -10, 132, 270, 10, QColor(190, 135, 80), 2, 2.5);
            // The open book on the desk, a fresh stamp on its page.
            poly(p, {{130, 132}, {170, 124}, {172, 136}, {132, 142}}, Qt::white, 2);
            poly(p, {{172, 136}, {212, 128}, {214, 140}, {174, 146}}, Qt::white, 2);
            poly(p, {{170, 124}, {210, 116}, {212, 128}, {172, 136}}, Qt::white, 2);
            ellipse(p, 190, 128, 8, 3, QColor(90, 60, 180, 200), 0);
            // The arm bringing the stamp down.
            kit::line(p, 96, 104, 152, 84, kInk, 14);
            kit::line(p, 96, 104, 152, 84, QColor(120, 60, 90), 9);
            ellipse(p, 158, 82, 8, 8, kSkin, 2);
            rect(p, 176, 100, 28, 8, QColor(60, 60, 60), 2, 2);
            rect(p, 184, 74, 12, 28, QColor(150, 100, 60), 3, 2);
            ellipse(p, 190, 70, 10, 8, QColor(200, 50, 50), 2);
            kit::line(p, 160, 82, 184, 80, QColor(150, 100, 60), 6);
            for (int i = 0; i < 3; ++i)
                kit::line(p, 212 + i * 6, 84 + i * 4, 222 + i * 6, 92 + i * 4, QColor(120, 120, 120), 2.5);
        };
    }
    // The person comes after the scene and held items after the person; this order decides what
    // covers what.
    person(p, l);
    if (held)
        held();
}

// Everyday actions where the two countries look different.
void act(QPainter& p, const QString& k, bool us)
{
    // Every action starts from the street fill, and some cover it completely.
    street(p);
    if (k == "drive") {
        // From inside the car: the wheel on the right in Britain, left in America.
        p.fillRect(QRectF(-40, -40, 330, 260), QColor(60, 60, 70));
        rect(p, 10, 10, 230, 92, QColor(170, 210, 240), 8, 2);
        road(p, 70);
        p.fillRect(QRectF(-40, 102, 330, 120), QColor(60, 60, 70));
        // The steering wheel is on the left (x 70) for America and on the right (x 180) for
        // Britain; the empty seat goes on the other side.
        const qreal wx = us ? 70 : 180;
        QPainterPath rim;
        // Two ellipses make a rim ring 10 thick under the path's odd-even fill.
        rim.addEllipse(QPointF(wx, 140), 48, 48);
        rim.addEllipse(QPointF(wx, 140), 38, 38);
        path(p, rim, QColor(30, 30, 30), 2);
        rect(p, wx - 38, 134, 76, 10, QColor(30, 30, 30), 3, 1.5);
        emoji(p, QStringLiteral("🤚"), wx - 44, 130, 34);
        emoji(p, QStringLiteral("✋"), wx + 44, 130, 34);
        // The other front seat is empty.
        rect(p, us ? 160 : 40, 120, 60, 60, QColor(90, 90, 100), 10, 2);
    } else if (k == "post") {
        emoji(p, QStringLiteral("✉️"), 70, 60, 50);
        kit::line(p, 100, 60, 140, 80, QColor(140, 140, 140), 3);
        if (!us) {
            // The red pillar box.
            rect(p, 150, 40, 70, 130, QColor(210, 30, 30), 4);
            QPainterPath cap;
            cap.moveTo(144, 44);
            cap.cubicTo(144, 4, 226, 4, 226, 44);
            cap.closeSubpath();
            path(p, cap, QColor(210, 30, 30));
            rect(p, 162, 70, 46, 8, kInk, 2, 1.5);
            rect(p, 164, 94, 42, 30, QColor(240, 240, 240), 2, 1.5);
        } else {
            // The blue mailbox on legs.
            QPainterPath box;
            box.moveTo(146, 150);
            box.lineTo(146, 60);
            box.cubicTo(146, 20, 224, 20, 224, 60);
            box.lineTo(224, 150);
            box.closeSubpath();
            path(p, box, QColor(30, 70, 160));
            rect(p, 160, 62, 50, 10, QColor(20, 40, 100), 2, 1.5);
            rect(p, 150, 150, 10, 24, QColor(30, 70, 160), 0, 2);
            rect(p, 210, 150, 10, 24, QColor(30, 70, 160), 0, 2);
        }
        emoji(p, QStringLiteral("🧍"), 70, 130, 80);
    } else if (k == "queue" || k == "wait") {
        // queue and wait share the road and the bus stop; only the glyphs placed after it differ.
        road(p, 150);
        // A bus stop: round red-and-white sign in Britain, a rectangular blue
        // sign in America.
        kit::line(p, 214, 40, 214, 152, kInk, 5);
        if (!us) {
            ellipse(p, 214, 36, 26, 26, Qt::white, 2);
            QPainterPath r;
            r.addEllipse(QPointF(214, 36), 24, 24);
            r.addEllipse(QPointF(214, 36), 17, 17);
            path(p, r, QColor(220, 30, 30), 1);
            rect(p, 188, 31, 52, 10, QColor(220, 30, 30), 0, 1);
        } else {
            rect(p, 192, 14, 44, 54, QColor(30, 80, 170), 3, 2);
            emoji(p, QStringLiteral("🚌"), 214, 40, 28);
        }
        if (k == "queue") {
            // UTF-8 literals converted with fromUtf8; the four are spaced 40 apart, moving left
            // from x 170.
            const char* people[] = {"🧍", "🧍‍♀️", "🧍‍♂️", "🧍"};
            for (int i = 0; i < 4; ++i)
                emoji(p, QString::fromUtf8(people[i]), 170 - i * 40, 116, 76);
        } else {
            emoji(p, QStringLiteral("🧍"), 150, 112, 84);
            emoji(p, QStringLiteral("⌚"), 90, 56, 40);
            emoji(p, QStringLiteral("⏳"), 50, 110, 44);
        }
    } else if (k == "phone") {
        if (!us) {
            // The red telephone box.
            rect(p, 130, 20, 90, 156, QColor(210, 30, 30), 6);
            QPainterPath top;
            top.moveTo(126, 26);
            top.cubicTo(140, 4, 210, 4, 224, 26);
            top.closeSubpath();
            path(p, top, QColor(210, 30, 30));
            // Four rows of three panes 22 across and 24 down.
            for (int r = 0; r < 4; ++r)
                for (int c2 = 0; c2 < 3; ++c2)
                    rect(p, 144 + c2 * 22, 48 + r * 24, 18, 20, kGlass, 1, 1.5);
        } else {
            // A silver payphone on a post.
            rect(p, 150, 30, 70, 110, QColor(180, 185, 190), 6);
            rect(p, 160, 40, 50, 20, kGlass, 2, 1.5);
            for (int r = 0; r < 3; ++r)
                for (int c2 = 0; c2 < 3; ++c2)
                    rect(p, 164 + c2 * 16, 70 + r * 14, 12, 10, Qt::white, 2, 1.2);
            rect(p, 180, 140, 10, 40, kInk, 0, 1.5);
        }
        emoji(p, QStringLiteral("🧑"), 66, 100, 100);
        emoji(p, QStringLiteral("📱"), 102, 96, 36);
        emoji(p, QStringLiteral("🗨️"), 26, 30, 36);
    } else if (k == "pay") {
        emoji(p, QStringLiteral("🤲"), 80, 130, 70);
        money(p, 150, 80, us, 1.4);
        emoji(p, QStringLiteral("🪙"), 70, 50, 34);
    } else if (k == "cross") {
        road(p, 60);
        p.fillRect(QRectF(-40, 150, 330, 60), QColor(200, 200, 200));
        p.fillRect(QRectF(-40, 0, 330, 60), QColor(200, 200, 200));
        if (!us) {
            // A zebra crossing with its flashing orange beacons.
            for (int i = 0; i < 5; ++i)
                p.fillRect(QRectF(80, 64 + i * 18, 90, 10), Qt::white);
            // Each beacon pole is six bands 12 high, alternating ink and white from y 150 up to
            // 78, with an orange globe on top at 74.
            for (qreal x : {66.0, 184.0}) {
                for (int i = 0; i < 6; ++i)
                    rect(p, x - 3, 150 - i * 12 - 12, 6, 12, i % 2 ? Qt::white : kInk, 0, 1);
                ellipse(p, x, 74, 11, 11, QColor(250, 150, 20), 2);
            }
        } else {
            // A crosswalk and the walk signal.
            for (int i = 0; i < 2; ++i)
                p.fillRect(QRectF(70 + i * 100, 60, 8, 90), Qt::white);
            // Faint lines across the crosswalk, between the two white edge lines.
            for (int i = 0; i < 5; ++i)
                p.fillRect(QRectF(70, 64 + i * 18, 108, 2), QColor(220, 220, 220));
            rect(p, 200, 20, 36, 44, kInk, 3, 2);
            emoji(p, QStringLiteral("🚶"), 218, 42, 32);
        }
        emoji(p, QStringLiteral("🚶"), 125, 104, 80);
    } else if (k == "shop") {
        emoji(p, QStringLiteral("🛒"), 90, 112, 110);
        emoji(p, QStringLiteral("🧑"), 200, 100, 90);
        // Two price tags; us picks the currency sign.
        for (int i = 0; i < 2; ++i) {
            rect(p, 20 + i * 70, 10, 56, 28, Qt::white, 4, 2);
            kit::digits(p, us ? QStringLiteral("$2") : QStringLiteral("£2"), QRectF(26 + i * 70, 14, 44, 20), QColor(200, 30, 30), 0);
        }
    } else if (k == "park") {
        road(p, 120);
        if (!us) {
            // Parked on the left of the road, by a blue P sign.
            sedan(p, 40, 96, 150, QColor(40, 130, 200));
            kit::line(p, 220, 40, 220, 150, kInk, 4);
            rect(p, 196, 10, 48, 48, QColor(30, 80, 190), 4, 2);
        } else {
            // Beside a parking meter on the right.
            sedan(p, 20, 96, 150, QColor(150, 40, 50));
            kit::line(p, 210, 70, 210, 150, kInk, 5);
            rect(p, 196, 30, 28, 44, QColor(150, 150, 160), 8, 2);
            rect(p, 201, 38, 18, 12, kGlass, 2, 1.5);
            // The American sign sits top left at (30, 8); the shared P drawn last goes into
            // whichever sign the flag selects.
            rect(p, 30, 8, 44, 44, QColor(30, 80, 190), 4, 2);
        }
        // The sign's letter is the sign; it is not the word.
        kit::digits(p, QStringLiteral("P"), us ? QRectF(38, 14, 28, 32) : QRectF(204, 16, 32, 36), Qt::white, 0);
    }
}

} // namespace

namespace draw {

// Registers four drawings. The vehicle, worker and act lambdas paint first and then return
// variantOk(a); cash checks its argument first and returns false without painting.
void registerVehicles()
{
    // Every one of these is drawn for Britain ("uk") or America ("us").
    auto variantOk = [](const QStringList& a) { return a.size() == 2 && (a[1] == "uk" || a[1] == "us"); };
    // The street is painted first because most drawVehicle branches lay only ground and road.
    reg("vehicle", [variantOk](QPainter& p, const QStringList& a) {
        street(p);
        // value() gives an empty string for a missing argument, which matches no kind; any second
        // argument other than us selects the British form.
        drawVehicle(p, a.value(0), a.value(1) == "us");
        return variantOk(a);
    }, {"bus", "taxi", "train", "tube", "tram", "car", "van", "lorry", "ambulance", "fire", "police", "bin",
        "school", "caravan"});
    reg("worker", [variantOk](QPainter& p, const QStringList& a) {
        worker(p, a.value(0), a.value(1) == "us");
        return variantOk(a);
    }, {"police", "fire", "post", "bus", "bin", "lorry", "taxi", "paramedic", "lifeguard", "chemist", "caretaker",
        "crossing", "agent", "cashier", "plumber", "mechanic", "electrician", "builder", "baker", "butcher",
        "gardener", "tailor", "librarian"});
    reg("cash", [](QPainter& p, const QStringList& a) {
        // Notes in a fan with the currency's sign.
        if (a.size() != 1 || (a[0] != "uk" && a[0] != "us"))
            return false;
        // The single argument picks the notes' colour and sign; the fan is drawn at 1.9 scale.
        money(p, 96, 70, a[0] == "us", 1.9);
        return true;
    });
    reg("act", [variantOk](QPainter& p, const QStringList& a) {
        act(p, a.value(0), a.value(1) == "us");
        return variantOk(a);
    }, {"drive", "post", "queue", "phone", "pay", "cross", "shop", "wait", "park"});
}

} // namespace draw
