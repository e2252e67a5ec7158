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

// Draws once per size and keeps the result: the menu asks for the same
// pictures each time it is shown. Thread-safe.
QImage cached(const char* key, QSize size, const std::function<QImage(QSize)>& draw);

} // namespace art::kit
