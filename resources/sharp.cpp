// What every picture needs to be sharp on a high-density screen.
#include "resources/art.h"

#include <QGuiApplication>

namespace art {

qreal pixelRatio()
{
    // Drawn for the finest screen: on a coarser one Qt scales it down
    // smoothly, which looks far better than a coarse picture scaled up.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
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
