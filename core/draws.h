#pragma once
// Random draws as every game makes them. A whole number below n is the
// integer part of n x a uniform number in [0, 1); a value that does not fit is
// drawn again. A source that keeps giving values that do not fit (a test's
// script, a broken generator) must not hang the program, so a redraw gives up
// after MaxDraws tries and takes the lowest value that fits: a fair source
// gets there practically never (with one value in eighteen fitting, about
// once in 1e25), so the draw keeps its odds.
#include <functional>

namespace draws {

using Rnd = std::function<double()>;

constexpr int MaxDraws = 1000;

// The integer part of n x rnd(), kept within 0 .. n - 1 even for a source that
// strays outside [0, 1).
int below(int n, const Rnd& rnd);

// A value from 0 to n - 1 that fits, drawn as above; -1 (without drawing)
// when none fits.
int fitting(int n, const Rnd& rnd, const std::function<bool(int)>& fits);

} // namespace draws
