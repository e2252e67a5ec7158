#pragma once
// Three in a Row: noughts and crosses on a grid of pictures, claimed by
// clicking the right word. The window is the common game screen; it shows
// what its model connections::Game holds and feeds it the word box clicks and
// the ticks of its timers. The computer's move comes from the model's
// computer player and is made by the same word box click.
#include "games/topic/connections_rules.h"
#include "games/topic/game_screen.h"

#include <array>

class PictureBox;
class QLabel;
class Shape;
class WordLabel;

class Connections : public GameScreen {
    Q_OBJECT
public:
    explicit Connections(QWidget* parent = nullptr);

    // The board. Cells and word boxes are numbered 0 1 2 / 3 4 5 / 6 7 8.
    ::PictureBox* Picture1;                         // the grid
    std::array< ::PictureBox*, 9> PictureBox{};     // a cell shown unstretched: grid-size picture, tile or square
    std::array<Shape*, 9> Shape1{};                 // flashing frame inside PictureBox(i)
    std::array< ::PictureBox*, 9> Image2{};         // a cell shown as a stretched picture
    std::array<Shape*, 9> Shape2{};                 // flashing frame over Image2(i)
    std::array<WordLabel*, 9> WordBox{};            // the words
    std::array<Shape*, 9> HighLight{};              // band behind a word while it flashes
    QLabel* PlayerName;                             // "Player: " and whose turn it is

    Timer* TimerFlash;  // flashes a Shape1 frame and a band
    Timer* TimerFlash2; // flashes a Shape2 frame and a band
    Timer* Timer4;      // the computer's delay before its move
    Timer* Timer2;      // from the deciding move to the result box

    // The computer's own click on a word box is let through.
    bool ComputerClicking = false;

    // The game's flow, as the window shows it.
    const connections::Game& game() const { return game_; }

    // A click on word box k (the computer's too, with ComputerClicking);
    // false when refused.
    bool WordBox_Click(int k);

protected:
    void startGame() override;
    void clearBoard() override;
    void stopGameTimers() override;
    void setBoardVisible(bool visible) override;
    void afterChangeWords() override;

private:
    void TimerFlash_Timer(Timer* timer);
    void Timer4_Timer();
    void Timer2_Timer();

    void showTiles();
    void showCellPicture(int cell);
    void showTurn();
    void claimCell();
    void stopFlashing();

    connections::Game game_;
    Shape* flashingFrame_ = nullptr; // the frame of the move that flashes
};
