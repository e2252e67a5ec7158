#include "resources/art.h"
#include "resources/paintkit.h"

#include <QPainter>
#include <QPainterPath>

namespace art {
namespace {

QImage drawRecorderButton(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // A microphone: rounded head, a cradle below it, a stand, and a red
    // recording dot so it reads as "record" at a glance.
    const QRectF head(w * 0.34, h * 0.06, w * 0.32, h * 0.52);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(head, w * 0.16, w * 0.16);
    p.setPen(QPen(QColor(40, 40, 48), std::max<qreal>(1.2, w * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(w * 0.24, h * 0.22, w * 0.52, h * 0.5), 200 * 16, 140 * 16);
    p.drawLine(QPointF(w * 0.5, h * 0.72), QPointF(w * 0.5, h * 0.88));
    p.drawLine(QPointF(w * 0.32, h * 0.9), QPointF(w * 0.68, h * 0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRectF(w * 0.68, h * 0.02, w * 0.3, h * 0.3));
    return image;
}

} // namespace

QImage recorderButton(QSize size, qreal ratio) { return kit::atRatio(size, ratio, drawRecorderButton); }

} // namespace art
