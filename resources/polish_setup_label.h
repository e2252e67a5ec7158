#pragma once
// The Polish hover labels of the player set-up's Keyboard button: the words
// the interface fonts cannot show as tooltips, drawn as black text on pale
// yellow. Sizes are in pixels.
#include <QImage>
#include <QString>

namespace art {

// "Pokaż klawiaturę" (index 0, the keyboard is hidden) or "Ukryj klawiaturę"
// (index 1, it is shown).
QString polishKeyboardText(int index);
// The label for that text, filling the given size; the text is made smaller
// until it fits.
QImage polishKeyboardLabel(int index, QSize size);

} // namespace art
