#include "app/windows.h"

#include "core/ui/windows.h"
#include "games/single/hangman.h"
#include "games/single/jigsaw.h"
#include "games/single/millionaire.h"
#include "games/topic/connections.h"
#include "games/topic/guessing.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "menus/help.h"
#include "menus/language_tables.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"
#include "setup/topic_chooser.h"
#include "setup/word_list_maker.h"

namespace app {
namespace {
template <class Game>
Windows::GameWindow reach()
{
    Game& w = Windows::get<Game>();
    return {&w, w.OpeningTimer};
}

struct Row {
    int currentGame;
    Windows::GameReach reach;
};
// CurrentGame, and how to reach its window.
constexpr Row Games[] = {
    {1, reach<Snap>},
    {2, reach<Memory>},
    {3, reach<Connections>},
    {4, reach<Guessing>},
    {5, reach<Millionaire>},
    {6, reach<Hangman>},
    {7, reach<Jigsaw>},
};

template <class Window>
void applyRows(int language)
{
    Windows::get<Window>().applyLanguageTable(language);
}
// The windows holding rows of the interface languages' tables, in the order
// they are applied (the game windows apply their own on their language timer).
constexpr languages::TableHolder TableHolders[] = {
    applyRows<GetWords>, applyRows<Help>,    applyRows<MemMatch>, applyRows<WinPoints>,
    applyRows<GetNames>, applyRows<Menu>,    applyRows<Options>,
};
} // namespace

void registerWindows()
{
    for (const Row& r : Games)
        Windows::registerGame(r.currentGame, r.reach);
    languages::setTableHolders(TableHolders);
    Help::setMakerOpener([] { WordListMaker::make(false); });
}

} // namespace app
