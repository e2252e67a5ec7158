#pragma once
// The frame the three single-player games share (Millionaire, Hangman,
// Jigsaw): the window with its centred panel, the five command buttons and
// their tooltips in the interface language, the opening tick that brings the
// ready state, Start and Stop, the random topic drawn and loaded for each
// question, word or puzzle, the key preview, the sound effects, and Leaving
// (back to the menu through the one return every game uses).
//
// These games play topics drawn at random, never one the learner chose, so
// Leaving forgets the topic in play: a topic game asks for its own again, and
// the menu's variant switch finds no topic to reload.
#include "games/game_frame.h"
#include "games/single/single_rules.h"

#include <QPoint>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QPushButton;
class Timer;

// What differs between the three windows' frames (twips).
struct SingleLayout {
    int game;               // CurrentGame: 5 Millionaire, 6 Hangman, 7 Jigsaw
    const char* windowName; // "Millionaire", "Hangman", "Jigsaw"
    const char* caption;
    std::uint32_t colour;   // window and panel, &H00BBGGRR&
    int backgroundHeight;   // the panel is 13935 wide
    QPoint start;           // "Start" (Command1); the other buttons stand alike in all three
};

class SingleScreen : public GameFrame {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 13935;

    explicit SingleScreen(const SingleLayout& layout, QWidget* parent = nullptr);

    const SingleLayout& layout() const { return layout_; }

    // Reset: the game's timers stopped, its board cleared, the ready buttons
    // shown and the focus on "Start". Run by the opening tick, by "Stop" and
    // after the result box (and after a topic that could not be loaded).
    void runReset();
    // "Menu": the board cleared, every timer of the window stopped, the
    // drawn topic forgotten, then back to the menu.
    void leave();

    // The name of the topic in play as the games show it ("Jobs" for
    // "Occupations (3)", "Colors" under American English). CurrentTopic keeps
    // the word-list key.
    static QString topicDisplayName();

protected:
    // Draws a topic and loads it: the random source is re-seeded, `draw`
    // (the game's model) picks a topic index other than the last one and
    // returns its key, which becomes CurrentTopic; then the built-in word
    // list is read. False after a load that failed: the loader has shown its
    // one message and the game must end quietly (runReset), asking nothing
    // from the words left behind.
    bool loadRandomTopic(const std::function<QString(const single::Rnd&)>& draw);

    // The game's hooks.
    // "Start": the ready buttons are hidden, "Stop" is shown and the focus
    // is on Background; the game begins.
    virtual void startGame() = 0;
    // Every timer of the game (the frame stops its own).
    virtual void stopGameTimers() {}
    // Reset's own steps: the board back to its resting look.
    virtual void resetBoard() {}
    // Leaving's own first step, before the return to the menu.
    virtual void clearForLeaving() {}

    void afterNotes() override;

private:
    void OpeningTimer_Timer();
    void Command1_Click();
    void Command2_Click();
    void showReadyButtons(bool show);
    void forgetDrawnTopic();

    SingleLayout layout_;
};
