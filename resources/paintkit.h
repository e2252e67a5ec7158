#pragma once
// Small drawing helpers shared by the pictures in this folder.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <functional>

class QPainter;

namespace art::kit {

// The interface font ("Comic Sans MS" stands in as Comic Neue here) at a pixel size.
QFont comicFont(qreal pixelSize, bool bold = true);

// A five-pointed star centred on c with the given outer radius, one point up.
QPainterPath star(QPointF c, qreal outerRadius);

// One colour emoji centred on c, about `size` pixels high.
void emoji(QPainter& p, const QString& text, QPointF c, qreal size);

// Text drawn with a coloured outline (outline width in pixels), centred on c.
void outlinedText(QPainter& p, const QString& text, const QFont& font, QPointF c,
                  const QColor& fill, const QColor& outline, qreal outlineWidth);

// The number of device pixels a picture of `size` logical pixels needs at
// `ratio` (at least one each way).
QSize deviceSize(QSize size, qreal ratio);

// A blank picture of `size` logical pixels for `ratio`, filled with `fill`:
// a painter on it works in logical pixels (pens, fonts, rectangles), and
// the result shows at `size` and is sharp at `ratio`. For pictures laid out
// in logical pixels, such as text at a fixed pixel size.
QImage canvas(QSize size, qreal ratio, const QColor& fill,
              QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// A picture that `draw` makes in proportion to the size it is given, made at
// the device size for `ratio` and then marked with that ratio. For pictures
// whose every measure follows from their pixel size (flags, the title).
QImage atRatio(QSize size, qreal ratio, const std::function<QImage(QSize)>& draw);

// atRatio() once per size and ratio, the result kept: the menu asks for the
// same pictures each time it is shown. Thread-safe.
QImage cached(const char* key, QSize size, qreal ratio, const std::function<QImage(QSize)>& draw);

} // namespace art::kit
