#pragma once
// What a screen reader learns of the controls Qt does not know: picture boxes
// are pictures (or a panel that holds controls), and a board's boxes and
// words are buttons it can press. Qt's own buttons and labels speak for
// themselves: a button by its caption with its tooltip as the description, a
// label by its text.
class QWidget;

// Once per program, before a screen reader first asks about a window.
void installAccessibleControls();

// Tells a screen reader that what `w` says has changed (a turn, a score, a
// verdict), so that it reads it out as a sighted player sees it change.
void announceChange(QWidget* w);
