/*
 * Keeps one window of each kind in a static registry. Each is owned by a unique_ptr, made by touch
 * on the first call to its accessor, and kept until destroyAll. game() looks first in a table that
 * registerGame fills for games 1 to 7, then falls back to the four topic game windows for games 1
 * to 4. Any other number gives an empty GameWindow.
 */
#include "core/windows.h"

#include "core/dummy.h"
#include "menus/language_box.h"
#include "games/topic/connections.h"
#include "games/topic/guessing.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"
#include "setup/topic_chooser.h"

#include <memory>

namespace Windows {
namespace {
// Each slot is null until its accessor is first called.
struct Registry {
    std::unique_ptr<Menu> menu;
    std::unique_ptr<LanguageBox> languageBox;
    std::unique_ptr<Dummy> dummy;
    std::unique_ptr<GetNames> getNames;
    std::unique_ptr<WinPoints> winPoints;
    std::unique_ptr<WinGame> winGame;
    std::unique_ptr<MemMatch> memMatch;
    std::unique_ptr<GetWords> getWords;
    std::unique_ptr<Snap> snap;
    std::unique_ptr<Memory> memory;
    std::unique_ptr<Connections> connections;
    std::unique_ptr<Guessing> guessing;
    std::unique_ptr<Options> options;
};

Registry& registry()
{
    static Registry r;
    return r;
}

template <typename W>
W& touch(std::unique_ptr<W>& slot)
{
    // Every call after the first returns the same window.
    if (!slot)
        slot = std::make_unique<W>();
    return *slot;
}
} // namespace

Menu& menu() { return touch(registry().menu); }
LanguageBox& languageBox() { return touch(registry().languageBox); }
Dummy& dummy() { return touch(registry().dummy); }
GetNames& getNames() { return touch(registry().getNames); }
WinPoints& winPoints() { return touch(registry().winPoints); }
WinGame& winGame() { return touch(registry().winGame); }
MemMatch& memMatch() { return touch(registry().memMatch); }
GetWords& getWords() { return touch(registry().getWords); }
Snap& snap() { return touch(registry().snap); }
Memory& memory() { return touch(registry().memory); }
Connections& connections() { return touch(registry().connections); }
Guessing& guessing() { return touch(registry().guessing); }
Options& options() { return touch(registry().options); }
// This accessor never makes a window and always returns null.
QWidget* voiceRecorder() { return nullptr; }

namespace {
// Indexed directly by game number, so slot 0 is never used. Slots stay null until registered.
GameWindow (*gameTable[8])() = {};

GameWindow reach(GameScreen& w) { return {&w, w.OpeningTimer, w.Timer3}; }
} // namespace

GameWindow game(int currentGame)
{
    // A registered entry takes precedence over the built-in windows below, even for games 1 to 4.
    if (currentGame >= 1 && currentGame <= 7 && gameTable[currentGame])
        return gameTable[currentGame]();
    // Games 5 to 7 have no built-in window and give an empty GameWindow unless they are
    // registered.
    switch (currentGame) {
    case 1: return reach(snap());
    case 2: return reach(memory());
    case 3: return reach(connections());
    case 4: return reach(guessing());
    default: return {};
    }
}

void registerGame(int currentGame, GameWindow (*reach)())
{
    // Numbers outside 1 to 7 are ignored. Passing null clears a slot, which brings back the
    // fallback.
    if (currentGame >= 1 && currentGame <= 7)
        gameTable[currentGame] = reach;
}

void destroyAll()
{
    // The windows are reset one at a time, with the dummy last. After this, each accessor makes a
    // fresh window.
    Registry& r = registry();
    r.menu.reset();
    r.languageBox.reset();
    r.getNames.reset();
    r.winPoints.reset();
    r.winGame.reset();
    r.memMatch.reset();
    r.getWords.reset();
    r.snap.reset();
    r.memory.reset();
    r.connections.reset();
    r.guessing.reset();
    r.options.reset();
    r.dummy.reset();
}

} // namespace Windows
