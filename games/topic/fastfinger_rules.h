#pragma once
// Fastfinger's rules without a widget: the points, the deal's draw, the
// judge of a key press, the computer's reaction time and the end of a game.
// The window wires them to its controls, timers and the shared state.
#include <functional>

namespace fastfinger {

constexpr int TotalPoints = 50;    // all points of a game, held by the players or in the pot
constexpr int StartingScore = 25;  // each player's points before the first deal
constexpr int WordsInPlay = 9;     // only the topic's first nine words are dealt
constexpr int ComputerKey = 1;     // the key code the computer's press is handled with

enum class Side { Left, Right };
enum class Player { One = 1, Two = 2 };

constexpr Player other(Player p) { return p == Player::One ? Player::Two : Player::One; }
// The player a deal on this side takes its point from while that player has any.
constexpr Player ownerOf(Side s) { return s == Side::Left ? Player::One : Player::Two; }

// PlayerOneScore, PlayerTwoScore and PlayedCount. Points only ever move
// between these three (a deal moves one into the pot, a press that counts
// moves the whole pot to a player), so their sum stays TotalPoints.
struct Points {
    int playerOne = StartingScore;
    int playerTwo = StartingScore;
    int pot = 0;

    int total() const { return playerOne + playerTwo + pot; }
    int& of(Player p) { return p == Player::One ? playerOne : playerTwo; }
    int of(Player p) const { return p == Player::One ? playerOne : playerTwo; }

    // A card dealt on a side moves one point into the pot from that side's
    // player, or from the other player once that side's player has none.
    void deal(Side side);
    // The pot goes to a player and is empty again.
    void award(Player to);

    // Every point is in the pot: the next deal ends the game with no winner.
    bool nobodyHasPoints() const { return pot == TotalPoints; }
    // The player who holds every point, if any.
    bool hasWinner() const { return playerOne == TotalPoints || playerTwo == TotalPoints; }
    Player winner() const { return playerOne == TotalPoints ? Player::One : Player::Two; }
};

// A fresh word for a side: the integer part of 9 x rnd(), drawn again and
// again until it differs from that side's previous word (-1 for none).
int drawWord(int previous, const std::function<double()>& rnd);

// Key codes 91 to 122 count as the code 32 lower, so a small letter is its capital.
int normaliseKey(int code);

// Whether a (normalised) key press counts now.
bool pressCounts(int code, bool pressAllowed, int playerOneKey, int playerTwoKey);

// The cards match when both show a word and it is the same word.
bool cardsMatch(int leftWord, int rightWord, bool bothShown);

// Who pressed: player one's key is player one; player two's key and the
// computer's press are player two.
Player presser(int pressedKey, int playerOneKey);

struct Judgement {
    bool correct;   // "Correct!" or "Wrong!"
    Player winner;  // who takes the pot
};
// A press on matching cards wins the pot for the presser; otherwise the
// other player takes it.
Judgement judge(bool match, Player pressedBy);

// The computer's reaction time in whole milliseconds for a deal interval and
// a level (1 Beginner 90 %, 2 Intermediate 60 %, 3 Expert 35 %). Each
// division drops its remainder; 35 % first rounds interval x 3.5 to a whole
// number with halves to even. Any other level counts as Intermediate.
int computerReactionMs(int dealIntervalMs, int difficulty);

// Point size of a card's word for its length in characters.
double cardFontPoints(int length, bool capitals);

} // namespace fastfinger
