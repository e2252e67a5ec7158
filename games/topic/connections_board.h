#pragma once
// Three in a Row's board: cells, owners, lines and the one bounded draw of a
// cell. The game's rules and its computer player both stand on it.
#include <array>
#include <functional>

namespace connections {

// A uniform number in [0, 1) for each call.
using Rnd = std::function<double()>;

// Cells are numbered 0 1 2 / 3 4 5 / 6 7 8 row by row; word boxes the same way.
constexpr int Cells = 9;
constexpr int NoCell = -1;

// Owners of a cell, and the values of LastWinner.
constexpr int Free = 0;
constexpr int PlayerOne = 1;
constexpr int PlayerTwo = 2;
constexpr int NoOne = 3; // a full board without a line

constexpr int other(int player) { return player == PlayerOne ? PlayerTwo : PlayerOne; }

constexpr int FirstMoveNumber = 1;
constexpr int FullBoardMoveNumber = 10; // MoveNumber once all nine cells are claimed
constexpr int FlashTicksPerMove = 9;    // a move's flash ends, and its cell is claimed, on the ninth tick

using Board = std::array<int, Cells>; // CellOwner: Free, PlayerOne or PlayerTwo
using Order = std::array<int, Cells>; // a permutation of 0..8

struct Line {
    int a, b, c;
};
// The order in which a board is searched for a line: rows, columns, diagonals.
inline constexpr std::array<Line, 8> Lines{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},
    {0, 4, 8}, {2, 4, 6},
}};

// The owner of a whole line, or Free. Each line is tested for player one and
// then player two, and a later find replaces an earlier one (only one player
// can hold a line in a game, which ends at its first line).
int lineOwner(const Board& board);

// LastWinner after a claim that left MoveNumber at moveNumber: the owner of a
// line, else NoOne when the board is full, else 0 (the game goes on).
int outcome(const Board& board, int moveNumber);

// A cell from 0 to 8 that accept() takes, drawn as every game draws
// (draws::fitting: bounded, so a scripted source cannot hang the game);
// NoCell when accept() takes none.
int drawUntil(const Rnd& rnd, const std::function<bool(int)>& accept);

} // namespace connections
