#pragma once
// Fastfinger: two cards are dealt in turn; the first player to press their own
// key when they match wins the points in play. The window is the common game
// screen; the board, the deal, the keys and the computer player plug into its
// hooks. The rules themselves are in fastfinger_rules.h.
#include "games/topic/fastfinger_rules.h"
#include "games/topic/game_screen.h"

#include <array>
#include <cstdint>

class Snap : public GameScreen {
    Q_OBJECT
public:
    explicit Snap(QWidget* parent = nullptr);

    // The board.
    std::array< ::PictureBox*, 2> PictureBox{}; // left and right card frames
    std::array< ::PictureBox*, 2> Image1{};  // auto-sizing pictures inside them
    std::array<QLabel*, 2> WordBox{};        // left and right card words
    QLabel* Label1;                          // "Points:"
    QLabel* Played;                          // the pot
    QLabel* PlayA;                           // player one's name and key
    QLabel* PlayB;                           // player two's name and key
    std::array<QLabel*, 2> ScoreBox{};
    QPushButton* Command10;                  // "Pause" / "Continue"

    // The Options dialog sets these two intervals (and may call applySpeed()).
    Timer* Timer1;      // the deal, at GameSpeed
    Timer* Timer4;      // the computer's press, its reaction time after a matching deal
    Timer* SoundTimer1; // the left card's recording
    Timer* SoundTimer2; // the right card's recording

    // The game's flow: the window draws it and feeds it keys and ticks.
    const fastfinger::Game& game() const { return game_; }

    // Deal interval := GameSpeed; computer's reaction time from GameSpeed and Difficulty.
    void applySpeed();
    // Player labels and the score boxes beside them (also after the player set-up's OK).
    void refreshPlayers();
    // Handles a key press by its character code (the computer presses with 1).
    void keyPress(int code);

protected:
    void startGame() override;
    void clearBoard() override;
    void stopGameTimers() override;
    void setBoardVisible(bool visible) override;
    void afterChangePlayers() override;
    void afterChangeWords() override;
    void afterOptions() override;
    void afterNotes() override;
    void applyBoardLanguage(int language) override;
    bool previewKey(const QKeyEvent& event) override;

private:
    void Timer1_Timer();
    void Timer4_Timer();
    void SoundTimer_Timer(fastfinger::Side side);
    void Command10_Click();

    // Draws what a deal did; false when it ended the game instead.
    bool showDeal(const fastfinger::Deal& deal);
    void showCard(fastfinger::Side side, int word);
    void emptyCards();
    void showPoint(const fastfinger::Press& press);
    void refreshScores();
    void setPauseCaption(bool pause);

    fastfinger::Game game_;
};
