#pragma once
// Every window is created on first use and afterwards only shown and hidden,
// so its controls and state survive between showings. This registry creates
// each one on first touch.
class Menu;
class LanguageBox;
class Dummy;
class Timer;
class QWidget;

namespace Windows {

Menu& menu();
LanguageBox& languageBox();
Dummy& dummy();

// A game window as the menu opens it: the window and the timer that prepares
// it once it is on screen. Null window for a game that has none yet.
struct GameWindow {
    QWidget* window = nullptr;
    Timer* startTimer = nullptr;
};
GameWindow game(int currentGame);

// Tests: deletes every window created so far, so the next touch starts afresh.
void destroyAll();

} // namespace Windows
