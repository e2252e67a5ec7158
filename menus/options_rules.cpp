#include "menus/options_rules.h"

namespace optionrules {

Groups groupsFor(int currentGame, bool twoPlayers)
{
    Groups g;
    g.speedShown = currentGame == 1;
    g.panel = currentGame == 3 ? PanelWording::UsedWords
            : currentGame == 4 ? PanelWording::ShowWords
                               : PanelWording::None;
    g.keyboardShown = currentGame == 4 || currentGame == 7;
    g.levelsCleared = twoPlayers;
    // The one-player games (5 to 7) have no computer player to set.
    g.levelsEnabled = !twoPlayers && currentGame <= 4;
    g.lettersEnabled = currentGame != 2;
    return g;
}

} // namespace optionrules
