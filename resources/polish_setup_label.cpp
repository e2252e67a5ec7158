/*
 * Maps the Keyboard button's state to its Polish words and draws them as a box-filling label.
 */
#include "resources/polish_setup_label.h"
#include "resources/polish_labels.h"

namespace art {

QString polishKeyboardText(int index)
{
    return index == 1 ? QStringLiteral("Ukryj klawiaturę") : QStringLiteral("Pokaż klawiaturę");
}

QImage polishKeyboardLabel(int index, QSize size) { return polishLabel(polishKeyboardText(index), size); }

} // namespace art
