#pragma once
// The rules of the options dialog, free of widgets: the speed scale and which
// groups of the dialog a game shows, greys or hides. (The computer's reaction
// time that follows from the speed is Fastfinger's own rule.)
#include <cstdint>

namespace optionrules {

// The speed scroll bar: "Slow" at the left (value 1000, 2500 ms per deal) to
// "Fast" at the right (value 2500, 1000 ms per deal).
constexpr int ScrollMinimum = 1000, ScrollMaximum = 2500;
constexpr int ScrollSmallStep = 30, ScrollLargeStep = 200;
constexpr int ScrollSum = 3500; // scroll value + GameSpeed

constexpr int scrollValueFor(int gameSpeed) { return ScrollSum - gameSpeed; }
constexpr int gameSpeedFor(int scrollValue) { return ScrollSum - scrollValue; }

// Wording of the hide/keep panel.
enum class PanelWording {
    None,      // panel hidden
    UsedWords, // Three in a Row: " Hide used words" / " Keep used words"
    ShowWords, // Guess what!: " Show words" / " Hide words"
};

// What the dialog looks like for a game (CurrentGame 1..7) and player count.
struct Groups {
    bool speedShown = false;     // the "Speed" frame (Fastfinger)
    PanelWording panel = PanelWording::None;
    bool keyboardShown = false;  // " Show keyboard" (Guess what!, Jigsaw)
    bool levelsCleared = false;  // no level selected (two players)
    bool levelsEnabled = false;  // the level buttons can be chosen
    bool lettersEnabled = false; // the letter buttons can be chosen (not Matchmaker)
};
Groups groupsFor(int currentGame, bool twoPlayers);

} // namespace optionrules
