#include "games/topic/connections_computer.h"

#include <initializer_list>

namespace connections {

namespace {

// Two cells of a line held, the third free: take the third. The three ways
// of completing each of the eight lines, in precedence order.
struct Completion {
    int a, b, take;
};
constexpr std::array<Completion, 24> Completions{{
    {7, 8, 6}, {6, 8, 7}, {6, 7, 8}, {5, 8, 2}, {4, 8, 0}, {4, 6, 2},
    {4, 7, 1}, {4, 5, 3}, {3, 5, 4}, {3, 4, 5}, {3, 6, 0}, {2, 6, 4},
    {2, 4, 6}, {2, 8, 5}, {2, 5, 8}, {1, 7, 4}, {1, 4, 7}, {1, 2, 0},
    {0, 8, 4}, {0, 4, 8}, {0, 6, 3}, {0, 3, 6}, {0, 2, 1}, {0, 1, 2},
}};

// Expert's fifth move, having started: two cells held, the cells of a line
// through the chosen one free. NoCell marks an unused second free cell.
struct Fork {
    int ownA, ownB, freeA, freeB, take;
};
constexpr std::array<Fork, 20> Forks{{
    {0, 4, 1, 2, 2}, {0, 4, 3, 6, 6}, {2, 4, 1, 0, 0}, {2, 4, 5, 8, 8},
    {6, 4, 3, 0, 0}, {6, 4, 7, 8, 8}, {8, 4, 7, 6, 6}, {8, 4, 5, 2, 2},
    {0, 8, 2, NoCell, 2}, {0, 8, 6, NoCell, 6}, {0, 6, 2, NoCell, 2}, {0, 6, 8, NoCell, 8},
    {0, 2, 6, NoCell, 6}, {0, 2, 8, NoCell, 8}, {2, 6, 0, NoCell, 0}, {2, 6, 8, NoCell, 8},
    {2, 8, 0, NoCell, 0}, {2, 8, 6, NoCell, 6}, {6, 8, 0, NoCell, 0}, {6, 8, 2, NoCell, 2},
}};

constexpr std::array<int, 4> Corners{0, 2, 6, 8};
constexpr int Centre = 4;

constexpr bool isCorner(int cell) { return cell == 0 || cell == 2 || cell == 6 || cell == 8; }

} // namespace

ComputerPlayer::ComputerPlayer(const Board& cellOwner, int moveNumber, int difficulty, int side)
    : board_(cellOwner), moveNumber_(moveNumber), me_(side), human_(other(side))
{
    switch (difficulty) {
    case Beginner: blocks_ = false; opens_ = false; break;
    case Expert: blocks_ = true; opens_ = true; break;
    default: blocks_ = true; opens_ = false; break;
    }
}

int ComputerPlayer::chooseCell(const Rnd& rnd) const
{
    int cell = completing(me_);
    if (cell == NoCell && blocks_)
        cell = completing(human_);
    if (cell == NoCell && opens_)
        cell = opening(rnd);
    // The openings read positions a fair game reaches; whatever the board,
    // never hand back a taken cell.
    if (cell == NoCell || !isFree(cell))
        cell = drawUntil(rnd, [this](int c) { return isFree(c); });
    return cell;
}

int ComputerPlayer::completing(int player) const
{
    for (const Completion& p : Completions)
        if (owns(player, p.a) && owns(player, p.b) && isFree(p.take))
            return p.take;
    return NoCell;
}

int ComputerPlayer::opening(const Rnd& rnd) const
{
    switch (moveNumber_) {
    case 1: return drawUntil(rnd, [this](int c) { return isCorner(c) && isFree(c); });
    case 2: return secondMove();
    case 3: return thirdMove();
    case 4: return fourthMove();
    case 5: return fifthMove();
    case 6: return sixthMove();
    default: return NoCell;
    }
}

// The human opened: the centre against a corner, a corner against the centre.
int ComputerPlayer::secondMove() const
{
    for (int c : Corners)
        if (owns(human_, c))
            return Centre;
    if (owns(human_, Centre))
        return 2;
    if (owns(human_, 1) || owns(human_, 5))
        return 6;
    return 2;
}

// Own corner taken: the centre after an answer on an edge, else the opposite corner.
int ComputerPlayer::thirdMove() const
{
    int freeCorners = 0;
    for (int c : Corners)
        freeCorners += isFree(c) ? 1 : 0;
    if (freeCorners == 3 && isFree(Centre))
        return Centre;
    // Computer's corner: the opposite corner, else this other one.
    struct Answer {
        int own, opposite, otherwise;
    };
    constexpr std::array<Answer, 4> Answers{{{0, 8, 6}, {2, 6, 0}, {6, 2, 8}, {8, 0, 2}}};
    for (const Answer& a : Answers)
        if (owns(me_, a.own))
            return isFree(a.opposite) ? a.opposite : a.otherwise;
    return NoCell;
}

int ComputerPlayer::fourthMove() const
{
    for (int c : {Centre, 1, 3})
        if (isFree(c))
            return c;
    return NoCell;
}

int ComputerPlayer::fifthMove() const
{
    for (const Fork& f : Forks)
        if (owns(me_, f.ownA) && owns(me_, f.ownB) && isFree(f.freeA) && (f.freeB == NoCell || isFree(f.freeB)))
            return f.take;
    return NoCell;
}

// Own corner with the centre and the opposite corner free: that corner.
int ComputerPlayer::sixthMove() const
{
    for (int c : Corners)
        if (owns(me_, c) && isFree(Centre) && isFree(8 - c))
            return 8 - c;
    return NoCell;
}

} // namespace connections
