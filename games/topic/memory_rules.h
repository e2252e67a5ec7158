#pragma once
// Matchmaker's rules without a widget: the deal, who begins, turning boxes,
// the verdict, scoring a pair, the end of a game and the computer's memory.
// The window draws what the model reports and runs the one timer that
// belongs to the model's state (see State).
#include "core/shared.h"
#include "core/verdict.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace memory {

constexpr int BoxCount = 18;
constexpr int PairCount = 9; // only the topic's first nine words are used

// BoxState values.
constexpr std::int16_t FaceDown = 0;
constexpr std::int16_t FaceUp = 1;  // turned in the current turn
constexpr std::int16_t Matched = 2; // covered in the colour of the player who found it

// The window's timers (milliseconds).
constexpr int JudgeMs = 1200;          // Timer2: second box to verdict
constexpr int ComputerFirstMs = 500;   // Timer4: the turn reaches the computer to its first box
constexpr int ComputerSecondMs = 1300; // Timer5: its first box to its second
constexpr int ScoreMs = 20;            // Timer6: verdict "pair" to the score

using Boxes = std::array<std::int16_t, BoxCount>;
using Rnd = std::function<double()>;

// The word a card value shows: values v and v + 9 are pair v.
int wordOf(int value);
// Two card values match when one is the other plus 9.
bool valuesMatch(int a, int b);

// A deal for PlayOrder: box by box, a value from 0 to 17 drawn again while it
// repeats an earlier box's value. A source that keeps repeating (a scripted
// one can) is cut short: see drawFitting in the .cpp.
Boxes drawDeal(const Rnd& rnd);

// Who begins: the loser of the last Matchmaker or Three in a Row game;
// player one when nobody has won yet (0) or nobody won (3).
int firstPlayer(int lastWinner);

// The computer remembers a box it has seen this often at a level: 3 sightings
// at Beginner (1), 2 at Intermediate (2), 1 at Expert (3). A box never seen is
// never remembered, whatever the level.
bool remembered(int timesSeen, int difficulty);

// The computer's choice of two boxes, made from a copy of the board at the
// start of its turn.
class ComputerPlayer {
public:
    struct Snapshot {
        Boxes playOrder{};
        Boxes boxState{};
        Boxes timesSeen{};
        int difficulty = 2;
    };
    struct Choice {
        int first = -1;
        int second = -1;
    };

    explicit ComputerPlayer(const Snapshot& snapshot) : s_(snapshot) {}

    // A known pair (the one with the lowest pair of boxes) if there is one;
    // else a random face-down first box with its remembered partner; else a
    // random face-down second box that is not the first. Never a matched or
    // face-up box. {-1, -1} when fewer than two boxes are face down.
    Choice choose(const Rnd& rnd) const;

private:
    bool known(int box) const; // face down and remembered
    Snapshot s_;
};

// The flow of a game. Each state but the waiting ones names the timer or the
// box the window runs while in it.
enum class State {
    Ready,             // no game (before Start, after Stop): every click is refused
    FirstBox,          // a human may turn the first box of a turn
    SecondBox,         // a human may turn the second box
    ComputerTurn,      // Timer4 runs: the computer chooses and turns its first box
    ComputerSecondBox, // Timer5 runs: the computer turns its second box
    Judging,           // Timer2 runs: two boxes face up, the verdict follows
    Scoring,           // Timer6 runs: a pair, scored next
    BadLuck,           // MemMatch "Bad Luck!" is open until "Continue"
    WellDone,          // MemMatch "Well Done, ...!" is open until "Continue"
    GameOver,          // WinGame is open; Stop follows when it closes
};

// The window-level state that the window draws from.
struct Board {
    Boxes BoxState{};
    Boxes TimesSeen{}; // every sighting by either player: the computer's memory
    std::int16_t FirstBox = -1;
    std::int16_t SecondBox = -1;
    std::int16_t ComputerFirst = -1;
    std::int16_t ComputerSecond = -1;
    QString MessageName;
};

// One Matchmaker game on the shared state: it writes PlayOrder,
// CurrentPlayer, PlayerOneScore, PlayerTwoScore, LastWinner and
// AcceptingInput, and reads the names, TwoPlayers and Difficulty.
// The computer's timer ticks check the state on arrival, so a tick that comes
// after Stop changes nothing.
class Game {
public:
    Game(Shared& shared, Rnd rnd) : s_(shared), rnd_(std::move(rnd)) {}

    State state() const { return state_; }
    const Board& board() const { return board_; }

    // "Start": a new deal, scores 0, the last game's loser begins.
    void deal();
    // A click on box n. False when refused (the window beeps): not a human's
    // turn to turn a box, or the box is not face down. Otherwise the box is
    // face up and shows word wordAt(n), whose recording plays.
    bool click(int n);
    // Timer4: the computer chooses its two boxes and turns the first. The box
    // turned, or -1 when it is no longer the computer's turn.
    int computerFirst();
    // Timer5: the computer turns its second box. The box, or -1.
    int computerSecond();
    // Timer2: the verdict: Scoring for a pair, else BadLuck.
    void judge();
    // Timer6: the pair is the current player's; WellDone, or GameOver after
    // the last pair.
    void score();
    // "Continue" on MemMatch. After a miss: the two boxes to cover again, and
    // the turn passes. After a pair: {-1, -1}, and the same player goes again.
    std::array<int, 2> continueTurn();
    // Stop (also after every game): the boxes to cover again (every box not
    // face down); all boxes face down and unseen; scores stay.
    std::vector<int> stop();

    // The word box n shows when face up.
    int wordAt(int box) const { return wordOf(s_.PlayOrder[box]); }
    int currentPlayer() const { return s_.CurrentPlayer; }
    // The current player is named "Computer" (also a human so named).
    bool computersTurn() const;
    // PlayerName: "Player: " and the current player's name during a game,
    // empty when there is none.
    QString playerLabel() const;
    // What MemMatch (BadLuck, WellDone) or WinGame (GameOver) shows, in the
    // colour of the player who missed, found a pair or won (only the second
    // line of WinGame), with its effect.
    Verdict message() const;
    // Once the game is over: 1 or 2.
    int winner() const { return winner_; }
    // Once the game is over: the laugh rather than the success tune.
    bool computerWon() const;

private:
    void turn(int n);
    void beginTurn(); // the current player's turn starts (or goes on)
    QString nameOf(int player) const;
    void setState(State state);

    Shared& s_;
    Rnd rnd_;
    Board board_;
    State state_ = State::Ready;
    int winner_ = 0;
};

} // namespace memory
