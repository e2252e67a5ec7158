#pragma once
// The composition root's table of the game windows: which window plays which
// game. Adding a game window is one row here.
namespace app {

// Fills the window registry's game table (CurrentGame 1 to 7).
void registerWindows();

} // namespace app
