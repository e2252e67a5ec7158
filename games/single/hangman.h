#pragma once
// Hangman: the letters of a word drawn at random from a random topic, guessed
// on the 26 letter keys or the keyboard before the drawing of the hanged man
// is complete. The window is the single-player frame; it renders its model
// (hangman::Game), draws the gallows and the man, speaks every letter pressed
// and paces the game with its timers.
#include "games/single/hangman_rules.h"
#include "games/single/single_screen.h"

#include <array>

class Shape;
class Line;
class OnScreenKeyboard;
class PictureBox;
class QLabel;

class Hangman : public SingleScreen {
    Q_OBJECT
public:
    explicit Hangman(QWidget* parent = nullptr);

    static constexpr int FigureCount = 5; // Man(0) grows by stages; Man(1)..Man(4) swing

    ::PictureBox* HangmanFrame;          // the gallows and the man
    std::array<Line*, 5> Gallows{};      // base, post, beam, brace, rope
    std::array< ::PictureBox*, FigureCount> Man{};
    Shape* Head;                        // in Man(0), as the stages below
    std::array<Line*, 3> Face{};         // left eye, right eye, nose
    std::array<Line*, 7> HangHim{};      // body, left leg, right leg, left arm, right arm, left foot, right foot
    ::PictureBox* PictureBox;            // the topic's name during play, the word's picture at the end
    QLabel* Label2;                      // "Topic:"
    QLabel* Label3;                      // the topic's name
    QLabel* Label1;                      // the masked word
    ::PictureBox* Picture1;              // holds the letter keys
    OnScreenKeyboard* Keyboard;          // Letter(65)..Letter(90)

    Timer* TimerVoice;   // the letter pressed is spoken, 200 ms after the press
    Timer* TimerCheck;   // the letter is checked, 900 ms after the press
    Timer* TimerEndGame; // the word and its picture, 1200 ms after the last letter
    Timer* TimerFinal;   // the result box, 1200 ms after that
    Timer* TimerSwing;   // the lost man swings, every 200 ms until Reset

    QPushButton* Letter(int code) const;
    const hangman::Game& game() const { return game_; }

    // A letter key clicked or typed (65..90): spoken, and checked when the
    // game takes a letter now. A used letter does nothing at all.
    void Letter_Click(int code);

protected:
    void startGame() override;
    void stopGameTimers() override;
    void resetBoard() override;
    bool previewKey(const QKeyEvent& key) override;
    void afterOptions() override;

private:
    void TimerVoice_Timer();
    void TimerCheck_Timer();
    void TimerEndGame_Timer();
    void TimerFinal_Timer();
    void TimerSwing_Timer();

    void buildDrawing();
    void showMask();
    void showStage();
    void setLetterCaptions();

    hangman::Game game_{shared()};
};

extern const SingleLayout HangmanLayout;
