#pragma once
// Guess what!: hidden pictures come in a random order and the players type the
// word of the next one. The window is the common game screen; the board, the
// two keyboards and the computer's typing plug into its hooks. The rules are
// in guessing_rules.h: the window draws what the model reports and feeds it
// keys and ticks.
#include "games/topic/game_screen.h"
#include "games/topic/guessing_rules.h"

class OnScreenKeyboard;
class QLineEdit;

class Guessing : public GameScreen {
    Q_OBJECT
public:
    explicit Guessing(QWidget* parent = nullptr);

    // The board. The picture frame and the word label are the viewer's own.
    ::PictureBox* PictureBox; // the frame, white
    ::PictureBox* Image1;     // the picture inside it, centred
    QLabel* WordBox;          // empty during play: it frames the answer
    QLineEdit* TextBox;       // a human player's answer
    QLabel* AnswerBox;        // the computer's answer
    QLabel* PlayerName;       // "Player: " and the name, in the player's colour
    QLabel* PlayA;            // player one's name
    QLabel* PlayB;            // player two's name
    QLabel* ScoreA;
    QLabel* ScoreB;
    ::PictureBox* Picture1;   // the word list panel
    QLabel* WordList;
    ::PictureBox* Picture2;   // the on-screen keyboard's panel
    OnScreenKeyboard* Keyboard;
    QPushButton* Command10;   // "Next": the next turn

    Timer* Timer2; // the ninth right answer to the end of the game
    Timer* Timer4; // the computer types its answer
    Timer* Timer5; // entering an answer to its verdict

    // Letter(n): the on-screen key that types character n (0 to 3: Enter,
    // cursor left, cursor right, delete).
    QPushButton* Letter(int code) const;

    // The game's flow: the window draws it and feeds it keys and ticks.
    const guessing::Game& game() const { return game_; }

protected:
    void startGame() override;
    void clearBoard() override;
    void stopGameTimers() override;
    void setBoardVisible(bool visible) override;
    void afterChangePlayers() override;
    void afterOptions() override;
    void applyBoardLanguage(int language) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Timer2_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Command10_Click();
    void Letter_Click(int code);
    // A key typed into TextBox; true when it was handled here.
    bool TextBox_KeyPress(QKeyEvent* key);

    void beginTurn();
    // The answer is in: no more typing, the picture uncovered, the verdict due.
    void enterAnswer();
    void showPicture(guessing::Picture picture);
    void refreshPlayers();
    void refreshScores();
    void captionLetters();
    void showWordList();
    // Focus on the panel, or on the word list, goes on to the answer while
    // it can be typed.
    bool passFocusToAnswer();

    guessing::Game game_;
};
