#pragma once
// Small window services the windows share.
#include <QWidget>
#include <functional>

// Sets or clears a window's always-on-top state without moving or resizing it.
void KeepOnTop(QWidget* window, bool on);

// The main windows (the menu and the games): caption, colour, icon, the laid-out
// client size in twips, centred on the screen. The border is fixed but the
// window may be maximised, so it cannot be made smaller than laid out.
void setUpMainWindow(QWidget* window, const QString& caption, const QColor& colour, int widthTwips,
                     int heightTwips);

// The dialogs: colour, a fixed client size in twips, centred on the screen.
void setUpDialogWindow(QWidget* dialog, const QColor& colour, int widthTwips, int heightTwips);

// Dialogs with neither a title nor a control box. Window managers would give
// them a title bar with a close box that must do nothing, so they get none:
// the dialog draws its own fixed border, just inside its edge, over its panels.
void useOwnBorder(QWidget* dialog);

// Small tool windows with a title and a close box only. Openbox draws
// minimise and maximise on every normal, dialog or utility window whatever
// the hints say, and the buttons squeeze a short caption to "Voice... corder";
// a window typed as a toolbar gets its caption and a close box alone.
void useCloseBoxOnly(QWidget* window);

// A window's or panel's back colour.
void setWindowColour(QWidget* window, const QColor& colour);

// Passes one window's state on to another: maximised stays maximised, normal
// stays normal, a minimised window passes nothing on.
void passWindowState(const QWidget* from, QWidget* to);

// Keeps a main window's panel centred: its top becomes half the client height
// minus halfHeight, its left half the client width minus halfWidth (twips,
// halves rounded to the even neighbour).
void centrePanel(QWidget* panel, const QWidget* window, int halfWidth, int halfHeight);

// Runs `work` once, just after `window` (shown, so that it has its native
// window) is first drawn on screen: for start-up work that must not stand
// between the start and the first window seen. Work queued for the next turn
// of the event loop would still run before the window reaches the X server,
// and a window that is never exposed would not need it yet.
void afterFirstExposure(QWidget* window, std::function<void()> work);

// The hourglass over the program while some work runs (scope-bound).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
