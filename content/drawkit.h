#pragma once
// Small helpers shared by the drawings: filled shapes with the dark outline
// that every drawn picture uses, so drawn and emoji pictures look alike.
#include "paint.h"

#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

namespace kit {

inline const QColor kInk(45, 40, 40);
constexpr qreal kPen = 2.6;

inline QColor c(const char* hex) { return QColor(QLatin1String(hex)); }

inline void path(QPainter& p, const QPainterPath& pp, const QColor& fill, qreal pen = kPen)
{
    paint::outlined(p, pp, fill, pen, kInk);
}

inline void rect(QPainter& p, qreal x, qreal y, qreal w, qreal h, const QColor& fill, qreal r = 0,
                 qreal pen = kPen)
{
    QPainterPath pp;
    if (r > 0)
        pp.addRoundedRect(QRectF(x, y, w, h), r, r);
    else
        pp.addRect(QRectF(x, y, w, h));
    path(p, pp, fill, pen);
}

inline void ellipse(QPainter& p, qreal cx, qreal cy, qreal rx, qreal ry, const QColor& fill,
                    qreal pen = kPen)
{
    QPainterPath pp;
    pp.addEllipse(QPointF(cx, cy), rx, ry);
    path(p, pp, fill, pen);
}

inline void poly(QPainter& p, std::initializer_list<QPointF> pts, const QColor& fill,
                 qreal pen = kPen)
{
    QPainterPath pp;
    pp.addPolygon(QPolygonF(pts));
    pp.closeSubpath();
    path(p, pp, fill, pen);
}

inline void line(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2, const QColor& col = kInk,
                 qreal w = kPen)
{
    p.save();
    p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.restore();
}

inline void stroke(QPainter& p, const QPainterPath& pp, const QColor& col = kInk, qreal w = kPen)
{
    p.save();
    p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pp);
    p.restore();
}

inline void emoji(QPainter& p, const QString& e, qreal x, qreal y, qreal h, bool mirror = false)
{
    paint::EmojiStyle s;
    s.mirror = mirror;
    paint::emoji(p, e, QPointF(x, y), h, s);
}

// A highlight ring that points a learner at one part of a drawing.
inline void ring(QPainter& p, qreal cx, qreal cy, qreal r)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 30, 30), 4.5));
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.restore();
}

// Digits and symbols (never words) in a bold rounded face.
void digits(QPainter& p, const QString& text, QRectF box, const QColor& fill, qreal pen = 3);

// Background pieces used by several scenes.
void sky(QPainter& p, qreal groundY, const QColor& ground);

} // namespace kit

namespace draw {
// Registration functions of each drawing file.
void registerGeneral();
void registerObjects();
void registerPlaces();
void registerVehicles();
void registerPeople();
} // namespace draw
