#pragma once
// The keyboard alone: Tab in the order the controls are laid out, no key
// lost without a sound, and a text caret that rests when nobody types.
#include <QList>

class QWidget;

// Whether Tab can give `w` the focus in `window` now: shown, enabled, taking
// Tab, of this window and not a child window's, and no proxy standing for it.
bool isTabStop(const QWidget* w, const QWidget* window);

// The controls Tab reaches in `window` now (shown, enabled, taking Tab), in
// the order they are laid out: row by row from the top, each row from the
// left. A control belongs to a row when its top is above the middle of the
// row's first control.
QList<QWidget*> layoutOrder(QWidget* window);

// Moves the focus to the next (or previous) control of layoutOrder(window)
// after the focused one, round from the last to the first; false when there
// is none to move to.
bool focusByLayout(QWidget* window, bool next);

// From now on a key that no control of a window took is answered with the
// refusal beep, not dropped unheard. Once per program, before any window is
// made, so that every window's own key preview sees a key before this does.
void refuseUnheardKeys();

// The text caret blinks while the program is used and rests, shown steadily,
// once CaretRestMs have passed without a key or a click, as desktops do: a
// caret blinking on its own is what would keep an idle program waking. The
// next key or click sets it blinking again. Once per program; the watcher is
// returned (deleting it ends the watch).
constexpr int CaretRestMs = 10000;
class QObject;
QObject* restCaretWhenIdle();
