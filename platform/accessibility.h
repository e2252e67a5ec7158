#pragma once
// What a screen reader learns of the controls Qt does not know: picture boxes
// are pictures (or a panel that holds controls), and a board's boxes and
// words are buttons it can press. Qt's own buttons and labels speak for
// themselves: a button by its caption with its tooltip as the description, a
// label by its text.
class QWidget;

// Once per program, before a screen reader first asks about a window.
void installAccessibleControls();
// A label's new text reaches a screen reader as a change of its name, which
// Qt tells by itself; a result box is named by its lines as it comes up.
