#pragma once
// Where the arrow keys lead on a board of boxes (Three in a Row's words,
// Matchmaker's pictures): plain rules, so the windows only pass the key on.
#include <QPoint>
#include <functional>
#include <vector>

namespace boardkeys {

enum class Arrow { Left, Right, Up, Down };

// The box an arrow moves to from box `from`, on a board whose box i stands at
// column places[i].x(), row places[i].y(). Only boxes for which `open` is true
// count: a hidden or taken box is stepped over. The nearest open box in the
// arrow's direction on the same row (or column) wins; failing that, the
// nearest line beyond it, the box closest across. -1 when there is none: the
// key leads nowhere and is refused. From no box (-1) any arrow goes to the
// first open box.
int step(const std::vector<QPoint>& places, int from, Arrow arrow, const std::function<bool(int)>& open);

} // namespace boardkeys
