#pragma once
// What the four topic games' rules share: who the computer plays for, and
// how a game ends when someone has won it.
#include "core/verdict.h"

#include <QString>
#include <optional>

namespace topicgames {

// Who the computer plays for: the player named "Computer". The player set-up
// gives player two that name in a one-player game; a human who takes it in a
// two-player game hands their turns to the computer, and their win is the
// computer's, with its laugh.
bool playedByComputer(const QString& name);

// The game box when a player has won: `firstLine` above "<name> wins that
// game!", the second line in the winner's colour when `player` (1 or 2) is
// given, the computer's win laughed at, any other cheered.
Verdict gameWon(const QString& firstLine, const QString& winnerName, std::optional<int> player);

} // namespace topicgames
