#pragma once
// The interface languages' tables for the windows every game shares: the
// topic chooser's 79 tooltips (Polish picture labels where the fonts lack
// the letters), and the tooltips and captions of the notes window, the
// result boxes, the player set-up, the menu and the options dialog. Each
// window holds its own rows (its applyLanguageTable); this is the one way
// to apply them all. The game windows set their own tooltips from
// InterfaceLanguage when their language timer ticks.
//
// Which windows hold rows is the composition root's knowledge, not this
// folder's: it lists them here once at start, so the notes and the language
// chooser can apply every table without knowing the windows.
#include <span>

namespace languages {

// Makes a window if need be (showing nothing) and applies its rows of a language.
using TableHolder = void (*)(int language);

// The windows holding rows, in the order they are applied; replaces any list before.
void setTableHolders(std::span<const TableHolder> holders);

// Applies the table of a language (1 English, 2 French, 3 German, 4 Polish)
// to every listed window, making any not made yet and showing none. The
// caller sets InterfaceLanguage first and shows the hourglass meanwhile.
void applyTable(int language);

} // namespace languages
