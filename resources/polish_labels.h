#pragma once
// Polish names the interface fonts cannot show as tooltips are drawn as small
// picture labels: black text on pale yellow with a thin black border, the
// look of a tooltip. Sizes are in logical pixels; the labels are drawn for
// the device pixel ratio, as every picture of art.h.
#include "resources/art.h"

#include <QImage>
#include <QString>

namespace art {

// The label for a Polish text, just large enough for it.
QImage polishLabel(const QString& text, qreal ratio = pixelRatio());

// The label filling a box of the given size (pixels), the text made smaller
// until it fits the box.
QImage polishLabel(const QString& text, QSize size, qreal ratio = pixelRatio());

} // namespace art
