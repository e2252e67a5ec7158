/*
 * Judges a board: lineOwner scans every line for either player, and outcome turns that into a
 * winner, a draw or play going on.
 */
#include "games/topic/connections_board.h"

#include "core/draws.h"

namespace connections {

int lineOwner(const Board& board)
{
    int owner = Free;
    for (const Line& line : Lines)
        for (int player : {PlayerOne, PlayerTwo})
            if (board[line.a] == player && board[line.b] == player && board[line.c] == player)
                owner = player;
    return owner;
}

// After the ninth claim moveNumber is 10, so a board without a line gives NoOne rather than 0.
int outcome(const Board& board, int moveNumber)
{
    const int owner = lineOwner(board);
    if (owner != Free)
        return owner;
    return moveNumber == FullBoardMoveNumber ? NoOne : 0;
}

int drawUntil(const Rnd& rnd, const std::function<bool(int)>& accept) { return draws::fitting(Cells, rnd, accept); }

} // namespace connections
