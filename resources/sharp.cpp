// What every picture needs to be sharp on a high-density screen.
#include "resources/art.h"
#include "resources/paintkit.h"

#include <QGuiApplication>

namespace art {

qreal pixelRatio()
{
    // Drawn for the finest screen: on a coarser one Qt scales it down
    // smoothly, which looks far better than a coarse picture scaled up.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage canvas(QSize size, const QColor& fill, qreal ratio)
{
    return kit::canvas(size.expandedTo(QSize(1, 1)), ratio, fill,
                       fill.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

QSize logicalSize(const QImage& picture) { return picture.deviceIndependentSize().toSize(); }

QImage cut(const QImage& picture, const QRect& logical)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                       qRound(logical.height() * ratio));
    QImage part = picture.copy(device);
    part.setDevicePixelRatio(ratio);
    return part;
}

} // namespace art
