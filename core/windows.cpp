#include "core/windows.h"

#include "core/dummy.h"
#include "menus/language_box.h"
#include "menus/menu.h"
#include "setup/topic_chooser.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"

#include <memory>

namespace Windows {
namespace {
struct Registry {
    std::unique_ptr<Menu> menu;
    std::unique_ptr<LanguageBox> languageBox;
    std::unique_ptr<Dummy> dummy;
    std::unique_ptr<GetWords> getWords;
    std::unique_ptr<GetNames> getNames;
    std::unique_ptr<WinPoints> winPoints;
    std::unique_ptr<WinGame> winGame;
    std::unique_ptr<MemMatch> memMatch;
};

Registry& registry()
{
    static Registry r;
    return r;
}

template <typename W>
W& touch(std::unique_ptr<W>& slot)
{
    if (!slot)
        slot = std::make_unique<W>();
    return *slot;
}
} // namespace

Menu& menu() { return touch(registry().menu); }
LanguageBox& languageBox() { return touch(registry().languageBox); }
Dummy& dummy() { return touch(registry().dummy); }
GetWords& getWords() { return touch(registry().getWords); }
GetNames& getNames() { return touch(registry().getNames); }
WinPoints& winPoints() { return touch(registry().winPoints); }
WinGame& winGame() { return touch(registry().winGame); }
MemMatch& memMatch() { return touch(registry().memMatch); }

namespace {
GameWindow (*gameTable[8])() = {};
}

GameWindow game(int currentGame)
{
    if (currentGame < 1 || currentGame > 7 || !gameTable[currentGame])
        return {};
    return gameTable[currentGame]();
}

void registerGame(int currentGame, GameWindow (*reach)())
{
    if (currentGame >= 1 && currentGame <= 7)
        gameTable[currentGame] = reach;
}

void destroyAll()
{
    Registry& r = registry();
    r.menu.reset();
    r.languageBox.reset();
    r.getNames.reset();
    r.winPoints.reset();
    r.winGame.reset();
    r.memMatch.reset();
    r.getWords.reset();
    r.dummy.reset();
}

} // namespace Windows
