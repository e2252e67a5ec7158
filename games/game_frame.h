#pragma once
// What every game window shares, the four topic games and the three
// single-player games alike: the main-window frame, the five buttons every
// game has (Start, Stop, Options, Notes, Menu) and the tick that opens the
// game once its window is shown, the tooltips of the
// interface language on their own timer, the Polish hover labels, the
// Options and Notes dialogs with the game's own step after each, the sound
// effects, result boxes shown over the board with the verdict the game's
// rules give, and the one way back to the menu.
#include "platform/main_window.h"
#include "setup/result_boxes.h"

#include <QRect>

class HoverLabels;
class QKeyEvent;
class QPushButton;
class Timer;

// Where a game's five frame buttons stand (twips), and its opening tick.
struct FramePlaces {
    QRect start, stop, options, notes, menu;
    const char* openingTimerName; // "Timer1", or "Timer2" on Fastfinger
    int openingMs;
};

class GameFrame : public MainWindow {
    Q_OBJECT
public:
    GameFrame(const Look& look, const FramePlaces& places, QWidget* parent = nullptr);

    QPushButton* Command1; // "Start"
    QPushButton* Command2; // "Stop"
    QPushButton* Command5; // "Options" (opens the options, then the game's own step)
    QPushButton* Command7; // "Notes" (opens the notes, then the game's own step)
    QPushButton* Command8; // "Menu"
    Timer* OpeningTimer;   // the menu starts it; its tick opens the game

    Timer* LanguageTimer; // one tick: the tooltips of the interface language
    HoverLabels* Hover;   // the Polish picture labels and their delay

    // Back to the menu: it takes this window's state and its music resumes.
    void returnToMenu();
    // Hides every Polish label and stops their delay.
    void hidePolishLabels();
    // The tooltips of the interface language, now.
    void applyLanguageTable();

    // Plays an effect when sound effects are on: the one place every game's
    // effects go through.
    static void playEffect(Effect effect);

protected:
    // The verdict's effect, then the box with the verdict's lines, shown
    // modally over the board at an offset from the window's position plus
    // the panel's (twips).
    void showVerdict(ResultBox& box, const Verdict& verdict, QPoint at,
                     ResultBox::Place place = ResultBox::Place::LeftAndTop);
    // "Options" and "Notes", each followed by the game's own step.
    void openOptions();
    void openNotes();
    // A command button of the games' colour and font, at `at` (twips).
    QPushButton* makeCommand(const char* name, const QString& caption, const QRect& at);

    // The window's key preview: sees each key pressed in this window, while it
    // is shown and enabled, before the focused control does; true takes it.
    virtual bool previewKey(const QKeyEvent&) { return false; }

    // The game's hooks.
    // The game's own tooltips, language 1 to 4, after the frame buttons'.
    virtual void applyGameLanguage(int) {}
    virtual void afterOptions() {}
    virtual void afterNotes() {}

private:
    void LanguageTimer_Timer();
    class KeyPreview;
};
