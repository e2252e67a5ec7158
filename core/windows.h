#pragma once
// Every window is created on first use and afterwards only shown and hidden,
// so its controls and state survive between showings. This registry creates
// each one on first touch.
class Menu;
class LanguageBox;
class Dummy;
class GetWords;
class WinPoints;
class WinGame;
class MemMatch;
class GetNames;
class Snap;
class Memory;
class Connections;
class Guessing;
class Options;
class Timer;
class QWidget;

namespace Windows {

Menu& menu();
LanguageBox& languageBox();
Dummy& dummy();
GetNames& getNames();
WinPoints& winPoints();
WinGame& winGame();
MemMatch& memMatch();
GetWords& getWords();
Snap& snap();
Memory& memory();
Connections& connections();
Guessing& guessing();
Options& options();
// The voice recorder window; null until the program has one.
QWidget* voiceRecorder();

// A game window as other windows reach it: the window, the timer that
// prepares it once it is on screen, and (topic games) the timer that takes it
// back to the menu. Null window for a game that has none yet.
struct GameWindow {
    QWidget* window = nullptr;
    Timer* startTimer = nullptr;
    Timer* backToMenuTimer = nullptr;
};
GameWindow game(int currentGame);
// Tests put a stand-in in place of a game's window (nullptr restores it).
void registerGame(int currentGame, GameWindow (*reach)());

// Tests: deletes every window created so far, so the next touch starts afresh.
void destroyAll();

} // namespace Windows
