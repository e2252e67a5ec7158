/*
 * Measures a word against a box: the pixels its width leaves free, and the width of what it shows.
 */
#include "games/word_boxes.h"

#include "platform/twips.h"

#include <QFontMetrics>

namespace wordboxes {

int Box::roomPx() const { return tw::px(width) - sidePx; }

int Box::textPx(const QString& word, bool capitals) const
{
    return QFontMetrics(font(*this, word, capitals)).horizontalAdvance(shows(word));
}

} // namespace wordboxes
