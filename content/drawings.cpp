// Our own drawings for the words that no emoji shows well.
#include "paint.h"

#include <QPainterPath>

namespace paint {

void registerAllDrawings()
{
}

} // namespace paint
