#pragma once
// Three in a Row's rules without a widget: the board and its lines, the deal
// of pictures and words, who starts, and one game's flow as a model. The
// window only shows what the model holds and feeds it the word box clicks and
// the ticks of its timers; which timer runs follows from the model's state.
#include "core/shared.h"
#include "core/verdict.h"
#include "games/topic/connections_board.h"

#include <QString>

namespace connections {

// A random order of 0..8: element by element, each drawn again while it
// repeats an earlier one.
Order drawOrder(const Rnd& rnd);

// The player who starts the next game: the loser of the last one when it
// was won (LastWinner 1 or 2), else the player after the last starter.
// Any other LastStarter than 1 counts as "player two started", so player
// one starts the first game of the run.
int starter(int lastWinner, int lastStarter);

// LastStarter of a window made during the run: a game won earlier
// (Matchmaker's too) counts as started by its winner.
constexpr int lastStarterOnCreation(int lastWinner) { return lastWinner > 0 ? lastWinner : 0; }

// Point size of a word box for its word's length in characters.
double wordFontPoints(int length, bool capitals);

// Where one game is.
enum class State {
    Ready,            // no game: tiles shown, word boxes hidden
    WaitingForMove,   // a human's turn: a click on a shown word box counts
    ComputerThinking, // the computer's turn: its delay runs, then computerTick()
    Flashing,         // a chosen word and its picture flash: flashTick() until done
    GameOver,         // a line or a full board: the result follows, then stop()
};

// What one flash tick did.
enum class FlashResult {
    Running, // the flash goes on; moveLit() tells whether frame and band show
    Taken,   // the picture was taken before: beep; the same player chooses again
    Claimed, // the cell is the player's now; state() tells what comes next
};

// One game of Three in a Row, from the deal to its result.
class Game {
public:
    // On the shared state: LastWinner when the window is made counts for
    // who starts; the game writes CurrentPlayer, AcceptingInput, FlashPhase,
    // PlayOrder and LastWinner there as it goes.
    explicit Game(Shared& shared);

    State state() const { return state_; }

    // Deals pictures and then words from one random source (seeded once by
    // the caller), picks who starts, and waits for that player's move: the
    // player named "Computer" is played by the program, whichever side.
    // lastWinner is the run's LastWinner now (Matchmaker writes it too).
    void start(const QString& playerOneName, const QString& playerTwoName, int lastWinner, const Rnd& rnd);

    // Clears the board and ends any game; LastWinner and LastStarter stay.
    void stop();

    // A click on word box k. A human's click counts only while waiting for
    // a move; the computer's own click (computerClicking) only on its turn.
    // Either counts only on a shown box. Returns whether it counted.
    bool clickWord(int box, bool computerClicking = false);

    // The word box the computer clicks on its turn: the one showing the
    // picture of the free cell it chooses for its side. NoCell when it is
    // not the computer's turn.
    int computerChoice(int difficulty, const Rnd& rnd) const;

    // The computer's delay has run out: it clicks the box computerChoice()
    // gives. Returns false, changing nothing, when it is no longer the
    // computer's turn.
    bool computerTick(int difficulty, const Rnd& rnd);

    // A tick of the move's flash. On the ninth the cell is claimed; with
    // hideUsedWords the word's box is hidden then. Outside a flash a tick
    // does nothing.
    FlashResult flashTick(bool hideUsedWords);

    // CellOwner, PlayOrder (the picture of each cell), WordOrder (the word of each box).
    const Board& cellOwner() const { return cellOwner_; }
    const Order& playOrder() const { return playOrder_; }
    const Order& wordOrder() const { return wordOrder_; }
    bool wordShown(int box) const { return wordShown_.at(box); }
    // The first cell showing box k's word; the box showing a cell's word.
    int cellOf(int box) const;
    int boxOf(int cell) const;

    int chosenBox() const { return chosenBox_; }
    int chosenCell() const { return chosenCell_; }
    int moveNumber() const { return moveNumber_; }
    int currentPlayer() const { return currentPlayer_; }
    int lastStarter() const { return lastStarter_; }
    int lastWinner() const { return lastWinner_; }
    int flashTicks() const { return flashTicks_; }
    bool flashPhase() const { return flashPhase_; }
    bool acceptingInput() const { return state_ == State::WaitingForMove; }
    // The chosen word's band and its cell's frame are shown now.
    bool moveLit() const { return state_ == State::Flashing && !flashPhase_; }

    QString nameOf(int player) const { return player == PlayerOne ? playerOneName_ : playerTwoName_; }
    bool playedByComputer(int player) const;
    // CurrentName: whose turn it is.
    QString currentName() const { return nameOf(currentPlayer_); }
    // After the game: the winner's name, or "No-one".
    QString winnerName() const;
    // After the game: the game box, "<name> wins that game!" in the winner's
    // colour (the system's text colour for "No-one", with the effect of a
    // board filled without a line).
    Verdict ending() const;

private:
    void makeMove(int box);
    State turnState() const;
    // Whose turn, whether a click counts, the flash and the cells' pictures,
    // on the shared state.
    void publish();

    Shared& s_;
    State state_ = State::Ready;
    Board cellOwner_{};
    Order playOrder_{};
    Order wordOrder_{};
    std::array<bool, Cells> wordShown_{};
    QString playerOneName_, playerTwoName_;
    int chosenBox_ = NoCell;
    int chosenCell_ = NoCell;
    int moveNumber_ = FirstMoveNumber;
    int currentPlayer_ = PlayerOne;
    int lastStarter_ = 0;
    int lastWinner_ = 0;
    int flashTicks_ = 0;
    bool flashPhase_ = false;
};

} // namespace connections
