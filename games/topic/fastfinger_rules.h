#pragma once
// Fastfinger's rules without a widget: the points, the deal's draw, the
// judge of a key press, the computer's reaction time and the end of a game.
// The window wires them to its controls, timers and the shared state.
#include "core/shared.h"
#include "core/verdict.h"

#include <functional>
#include <optional>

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

// The flow of a game. The window runs the timers of the state it is in and
// draws what the model reports; it reads nothing back from its controls.
enum class State {
    Ready,    // no game: keys do nothing
    Dealing,  // Timer1 deals a card every GameSpeed ms; keys count after a deal
    Paused,   // "Continue" is offered: no deal, no key counts
    PointWon, // WinPoints is up until its "Continue"
    Over,     // WinGame is up; the ready state follows
};

// What a deal did.
struct Deal {
    bool dealt = false;           // false: every point was in the pot, and the game is over with no winner
    Side side = Side::Left;
    int word = -1;
    bool computerPresses = false; // one player, and the cards now match: the computer's timer starts
    Verdict ending;               // not dealt: the game box, "No-one" / "wins that game!"
};

// What a press that counted did.
struct Press {
    int key = 0;          // the key as counted (small letters as capitals; the computer's ComputerKey)
    Judgement judgement;  // "Correct!" or "Wrong!", and who took the pot
    bool gameWon = false; // that player now holds every point: the game is over
    // The box that follows: "Correct!" or "Wrong!" above "<name> wins!" (a
    // point) or "<name> wins that game!" (the game).
    Verdict verdict;
};

// One game on the shared state: it writes PlayerOneScore, PlayerTwoScore,
// PlayedCount and FlashPhase, and reads the keys and TwoPlayers.
class Game {
public:
    using Rnd = std::function<double()>;
    Game(Shared& shared, Rnd rnd) : s_(shared), rnd_(std::move(rnd)) {}

    State state() const { return state_; }
    // The word last dealt on a side (LeftWord, RightWord): -1 after Stop. A
    // card is emptied after a point but keeps its word, so that the next card
    // there is a different one.
    int word(Side side) const { return side == Side::Left ? left_ : right_; }
    bool shown(Side side) const { return side == Side::Left ? leftShown_ : rightShown_; }
    bool cardsMatch() const { return fastfinger::cardsMatch(left_, right_, leftShown_ && rightShown_); }
    bool pressAllowed() const { return pressAllowed_; }
    Points points() const;

    // Start: 25 points each, an empty pot, empty cards, the first card on the
    // left; then the first deal at once.
    Deal start();
    // The deal timer's tick (and the deal that Start and Continue make at once).
    Deal deal();
    // A key press with its character code. Nothing when it does not count now.
    std::optional<Press> press(int code);
    // "Continue" on WinPoints: empty cards, the next card on the left.
    void continueAfterPoint();
    // "Pause" stops dealing and counting keys; "Continue" deals at once.
    void pause();
    Deal resume();
    // The result box after the game has closed, or Stop: no game.
    void stop();

private:
    void store(const Points& p);

    Shared& s_;
    Rnd rnd_;
    State state_ = State::Ready;
    int left_ = -1, right_ = -1;
    bool leftShown_ = false, rightShown_ = false;
    bool pressAllowed_ = false;
};

} // namespace fastfinger
