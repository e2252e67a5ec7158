#pragma once
// Matchmaker: eighteen face-down boxes hide nine pairs of pictures. The
// window is the common game screen; the board, the turns, the messages and
// the computer player plug into its hooks. The rules themselves are in
// memory_rules.h: the window draws what the model reports and runs the timer
// that the model's state names.
#include "games/topic/game_screen.h"
#include "games/topic/memory_rules.h"

#include <QHash>
#include <QImage>
#include <array>

class Memory : public GameScreen {
    Q_OBJECT
public:
    explicit Memory(QWidget* parent = nullptr);

    // The board: a panel over the frame's background, under its buttons and
    // PlayerName, holding the eighteen boxes.
    ::PictureBox* Picture1;
    std::array< ::PictureBox*, memory::BoxCount> PictureBox{};
    QLabel* PlayerName; // "Player: " and the name of the player whose turn it is

    Timer* Timer2; // the second box to the verdict
    Timer* Timer4; // the computer's turn: its choice and first box
    Timer* Timer5; // the computer's second box
    Timer* Timer6; // a pair, scored

    // The game's flow (the deal, the turns, the computer's memory).
    const memory::Game& game() const { return game_; }

    // A click on box n, as the box passes it on.
    void PictureBox_Click(int n);

protected:
    void startGame() override;
    void clearBoard() override;
    void stopGameTimers() override;
    void setBoardVisible(bool visible) override;

private:
    void Timer2_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();

    // Box n face up: the word's picture, and its recording.
    void showFace(int n);
    // Box n face down again.
    void showBack(int n);
    void showTile(int n, const QString& file, std::uint32_t fallbackBgr);
    QImage tile(const QString& path);
    void showPlayerName();
    // After a turn's message: the turn passes or the same player goes again.
    void afterMessage();
    void showMessage(const Verdict& message);
    void endGame();
    // The next step the model's state asks the window to time.
    void runStateTimer();

    memory::Game game_;
    QHash<QString, QImage> tiles_; // the decoded tiles by path
};
