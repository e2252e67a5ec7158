#pragma once
// What every game window shares, the four topic games and the three
// single-player games alike: the main-window frame, the tooltips of the
// interface language on their own timer, the Polish hover labels, the
// Options and Notes dialogs with the game's own step after each, result
// boxes shown over the board, and the one way back to the menu.
#include "platform/main_window.h"
#include "setup/result_boxes.h"

class HoverLabels;
class QKeyEvent;
class Timer;

class GameFrame : public MainWindow {
    Q_OBJECT
public:
    explicit GameFrame(const Look& look, QWidget* parent = nullptr);

    Timer* LanguageTimer; // one tick: the tooltips of the interface language
    HoverLabels* Hover;   // the Polish picture labels and their delay

    // Back to the menu: it takes this window's state and its music resumes.
    void returnToMenu();
    // Hides every Polish label and stops their delay.
    void hidePolishLabels();
    // The tooltips of the interface language, now.
    void applyLanguageTable();

protected:
    // Shows a result box modally over the board, at an offset from the
    // window's position plus the panel's (twips).
    void showResult(ResultBox& box, QPoint at, ResultBox::Place place = ResultBox::Place::LeftAndTop);
    // "Options" and "Notes", each followed by the game's own step.
    void openOptions();
    void openNotes();

    // The window's key preview: sees each key pressed in this window, while it
    // is shown and enabled, before the focused control does; true takes it.
    virtual bool previewKey(const QKeyEvent&) { return false; }

    // The game's hooks.
    virtual void applyGameLanguage(int language) = 0; // language 1 to 4
    virtual void afterOptions() {}
    virtual void afterNotes() {}

private:
    void LanguageTimer_Timer();
    class KeyPreview;
};
