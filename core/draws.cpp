/*
 * Turns a uniform number into an index, and redraws until a value passes a test, giving up after
 * MaxDraws tries.
 */
#include "core/draws.h"

#include <algorithm>

namespace draws {

// n = 0 gives 0, because the upper bound is max(-1, 0).
int below(int n, const Rnd& rnd) { return std::clamp(static_cast<int>(n * rnd()), 0, std::max(n - 1, 0)); }

int fitting(int n, const Rnd& rnd, const std::function<bool(int)>& fits)
{
    int lowest = -1;
    for (int k = 0; k < n && lowest < 0; ++k)
        if (fits(k))
            lowest = k;
    if (lowest < 0)
        return -1;
    for (int tries = 0; tries < MaxDraws; ++tries) {
        const int k = below(n, rnd);
        if (fits(k))
            return k;
    }
    return lowest;
}

} // namespace draws
