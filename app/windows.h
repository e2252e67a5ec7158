#pragma once
// The composition root's tables of windows: which window plays which game
// (adding a game window is one row here), and which windows hold rows of the
// interface languages' tables.
namespace app {

// Fills the window registry's game table (CurrentGame 1 to 7) and lists the
// windows with language rows.
void registerWindows();

} // namespace app
