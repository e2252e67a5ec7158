/*
 * Keeps a registry of windows keyed by their type and a table of game windows indexed by game
 * number. Windows::get looks a type up with detail::find and, on a miss, makes the window and
 * stores it with detail::keep. forget drops an entry without deleting it. destroyAll deletes the
 * windows in reverse order of making.
 */
#include "core/ui/windows.h"

#include <vector>

namespace Windows {
namespace {
struct Kept {
    std::type_index type;
    QWidget* window;
};

std::vector<Kept>& kept()
{
    static std::vector<Kept> k;
    return k;
}

// Indexed by CurrentGame; slot 0 stays empty (no game).
std::vector<GameReach>& games()
{
    static std::vector<GameReach> g;
    return g;
}
} // namespace

namespace detail {
QWidget* find(std::type_index type)
{
    // A linear search that returns the first entry of the type. get calls keep only after find has
    // missed, so each type is stored once.
    for (const Kept& k : kept())
        if (k.type == type)
            return k.window;
    return nullptr;
}

void keep(std::type_index type, QWidget* window) { kept().push_back({type, window}); }
} // namespace detail

void forget(QWidget* window)
{
    // Only the registry entry goes; the window itself is not deleted here.
    std::erase_if(kept(), [window](const Kept& k) { return k.window == window; });
}

void destroyAll()
{
    // Latest first: a window may hold on to one made before it.
    while (!kept().empty()) {
        // The entry is popped before the delete, so a destructor that calls forget on itself finds
        // nothing left to erase.
        QWidget* w = kept().back().window;
        kept().pop_back();
        delete w;
    }
}

void registerGame(int currentGame, GameReach reach)
{
    if (currentGame < 1)
        return;
    // The table grows so that the index equals the game number: registering game 7 in an empty
    // table resizes it to 8 slots.
    if (std::size_t(currentGame) >= games().size())
        games().resize(std::size_t(currentGame) + 1);
    games()[std::size_t(currentGame)] = reach;
}

GameWindow game(int currentGame)
{
    // A number out of range, or a slot left empty, gives a GameWindow whose window and timer are
    // both null.
    if (currentGame >= 1 && std::size_t(currentGame) < games().size() && games()[std::size_t(currentGame)])
        return games()[std::size_t(currentGame)]();
    return {};
}

} // namespace Windows
