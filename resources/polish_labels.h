#pragma once
// Polish names the interface fonts cannot show as tooltips are drawn as small
// picture labels: black text on pale yellow with a thin black border, the
// look of a tooltip. Sizes are in pixels.
#include <QImage>
#include <QString>

namespace art {

// The label for a Polish text, just large enough for it.
QImage polishLabel(const QString& text);

// The label filling a box of the given size (pixels), the text made smaller
// until it fits the box.
QImage polishLabel(const QString& text, QSize size);

} // namespace art
