#pragma once
// The computer's move in Three in a Row: complete its own line, block the
// other player's (Intermediate and Expert), fixed openings (Expert), else a
// random free cell.
#include "games/topic/connections_board.h"

namespace connections {

// Difficulty.
constexpr int Beginner = 1;
constexpr int Intermediate = 2;
constexpr int Expert = 3;

class ComputerPlayer {
public:
    // A snapshot of the board before the move. moveNumber is the move about
    // to be made (1 for a game's first); side is the player the computer
    // plays for, the other side being the human. Any other difficulty than
    // 1 to 3 plays as Intermediate.
    ComputerPlayer(const Board& cellOwner, int moveNumber, int difficulty, int side);

    // A free cell, or NoCell when none is left. Reads rnd only when the
    // choice is left to chance.
    int chooseCell(const Rnd& rnd) const;

private:
    bool isFree(int cell) const { return board_[cell] == Free; }
    bool owns(int player, int cell) const { return board_[cell] == player; }
    // The cell that completes a line of player's, by the patterns' precedence.
    int completing(int player) const;
    int opening(const Rnd& rnd) const;
    int secondMove() const;
    int thirdMove() const;
    int fourthMove() const;
    int fifthMove() const;
    int sixthMove() const;

    Board board_;
    int moveNumber_;
    bool blocks_;
    bool opens_;
    int me_;
    int human_;
};

} // namespace connections
