/*
 * Picks the box an arrow leads to by scanning every open box ahead of the start. It keeps the one
 * nearest across the arrow's line, and ties go to the one nearest along it.
 */
#include "games/board_keys.h"

#include <cstdlib>
#include <limits>

namespace boardkeys {

int step(const std::vector<QPoint>& places, int from, Arrow arrow, const std::function<bool(int)>& open)
{
    const int count = int(places.size());
    // With an out-of-range start such as -1, the arrow is ignored and the lowest-indexed open box
    // is taken, or -1 if none is open.
    if (from < 0 || from >= count) {
        for (int i = 0; i < count; ++i)
            if (open(i))
                return i;
        return -1;
    }
    const QPoint at = places[std::size_t(from)];
    int best = -1;
    long bestAcross = std::numeric_limits<long>::max(), bestAlong = std::numeric_limits<long>::max();
    for (int i = 0; i < count; ++i) {
        if (i == from || !open(i))
            continue;
        const QPoint d = places[std::size_t(i)] - at;
        // Distance in the arrow's direction (must be ahead) and across it.
        long along = 0, across = 0;
        switch (arrow) {
        case Arrow::Left: along = -d.x(); across = std::abs(d.y()); break;
        case Arrow::Right: along = d.x(); across = std::abs(d.y()); break;
        case Arrow::Up: along = -d.y(); across = std::abs(d.x()); break;
        case Arrow::Down: along = d.y(); across = std::abs(d.x()); break;
        }
        if (along <= 0)
            continue;
        // From (2,1) going Right, a box at (5,1) (across 0, along 3) beats one at (3,2) (across 1,
        // along 1): staying on the row outweighs being close.
        if (across < bestAcross || (across == bestAcross && along < bestAlong)) {
            best = i;
            bestAcross = across;
            bestAlong = along;
        }
    }
    return best;
}

} // namespace boardkeys
