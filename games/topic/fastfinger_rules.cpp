#include "games/topic/fastfinger_rules.h"

#include <cassert>

namespace fastfinger {

void Points::deal(Side side)
{
    assert(!nobodyHasPoints()); // the game ends before such a deal
    Player from = ownerOf(side);
    if (of(from) < 1)
        from = other(from);
    of(from) -= 1;
    pot += 1;
}

void Points::award(Player to)
{
    of(to) += pot;
    pot = 0;
}

int drawWord(int previous, const std::function<double()>& rnd)
{
    int word;
    do
        word = static_cast<int>(WordsInPlay * rnd());
    while (word == previous);
    return word;
}

int normaliseKey(int code) { return code >= 91 && code <= 122 ? code - 32 : code; }

bool pressCounts(int code, bool pressAllowed, int playerOneKey, int playerTwoKey)
{
    return pressAllowed && (code == playerOneKey || code == playerTwoKey || code == ComputerKey);
}

bool cardsMatch(int leftWord, int rightWord, bool bothShown) { return bothShown && leftWord == rightWord; }

Player presser(int pressedKey, int playerOneKey) { return pressedKey == playerOneKey ? Player::One : Player::Two; }

Judgement judge(bool match, Player pressedBy) { return {match, match ? pressedBy : other(pressedBy)}; }

int computerReactionMs(int dealIntervalMs, int difficulty)
{
    switch (difficulty) {
    case 1: return dealIntervalMs * 9 / 10;
    case 3: {
        // interval x 3.5 is a whole number or a half; a half goes to the even neighbour.
        const int seven = dealIntervalMs * 7;
        int rounded = seven / 2;
        if (seven % 2 != 0 && rounded % 2 != 0)
            rounded += 1;
        return rounded / 10;
    }
    default: return dealIntervalMs * 6 / 10;
    }
}

double cardFontPoints(int length, bool capitals)
{
    if (length >= 21)
        return 18;
    if (length >= (capitals ? 16 : 17))
        return 20;
    return 22;
}

} // namespace fastfinger
