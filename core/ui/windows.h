#pragma once
// Every window is created on first use and afterwards only shown and hidden,
// so its controls and state survive between showings. This registry makes
// each window on first touch and keeps it until the run ends or a test resets
// them all. It knows no window: a window's type is its key, so a new window
// needs no entry here.
#include <QWidget>
#include <typeindex>

class Timer;

namespace Windows {

namespace detail {
QWidget* find(std::type_index type);
void keep(std::type_index type, QWidget* window);
} // namespace detail

// The one window of type W, made on first touch.
template <class W>
W& get()
{
    if (QWidget* w = detail::find(typeid(W)))
        return *static_cast<W*>(w);
    auto* w = new W;
    detail::keep(typeid(W), w);
    return *w;
}

// The window of type W if it has been made, else null (asking makes nothing).
template <class W>
W* existing()
{
    return static_cast<W*>(detail::find(typeid(W)));
}

// Lets go of a window that unloads itself, without deleting it: the next
// touch of its type makes a new one. A window not kept here is left alone.
void forget(QWidget* window);

// Deletes every window made so far, the latest first, so that the next touch
// starts afresh.
void destroyAll();

// The game windows by game number (CurrentGame, from 1) as other windows
// reach them: the window and the timer that prepares it once it is on screen.
// The program's composition root fills this table; tests may put stand-ins in.
struct GameWindow {
    QWidget* window = nullptr;
    Timer* startTimer = nullptr;
};
using GameReach = GameWindow (*)();
void registerGame(int currentGame, GameReach reach); // nullptr: no window for that game
GameWindow game(int currentGame);                     // null window when none is registered

} // namespace Windows
