/*
 * Runs one Three in a Row game over a Shared record. start deals two random orders of the nine
 * words and picks who starts. clickWord puts an allowed turn into Flashing, and the ninth
 * flashTick claims the cell, refuses a taken one or ends the game. After each change, publish
 * mirrors the turn, the input flag, the flash phase and the play order into Shared.
 */
#include "games/topic/connections_rules.h"

#include "core/draws.h"
#include "games/topic/connections_computer.h"
#include "games/topic/topic_rules.h"

#include <algorithm>

namespace connections {

Order drawOrder(const Rnd& rnd)
{
    Order order{};
    // Each draw accepts only a value absent from the first i entries, so the result is a
    // permutation of 0..8: after 3 and 7, neither can come third.
    for (int i = 0; i < Cells; ++i)
        order[i] = drawUntil(rnd, [&](int v) { return std::find(order.begin(), order.begin() + i, v) == order.begin() + i; });
    return order;
}

int starter(int lastWinner, int lastStarter)
{
    // The loser of a won game starts next, so LastWinner 1 gives player two. After a draw or no
    // result, the starters alternate.
    if (lastWinner == PlayerOne || lastWinner == PlayerTwo)
        return other(lastWinner);
    return lastStarter == PlayerOne ? PlayerTwo : PlayerOne;
}

double wordFontPoints(int length, bool capitals)
{
    // For example, a 15-letter word gets 13 points in capitals and 14 otherwise.
    if (capitals)
        return length >= 18 ? 12 : length >= 13 ? 13 : 14;
    return length >= 21 ? 13 : length >= 15 ? 14 : 16;
}

Game::Game(Shared& shared)
    : s_(shared), lastStarter_(lastStarterOnCreation(shared.LastWinner)), lastWinner_(shared.LastWinner)
{
}

void Game::publish()
{
    s_.CurrentPlayer = std::int16_t(currentPlayer_);
    s_.AcceptingInput = acceptingInput();
    s_.FlashPhase = flashPhase_;
    for (int i = 0; i < Cells; ++i)
        s_.PlayOrder[std::size_t(i)] = std::int16_t(playOrder_[i]);
}

void Game::start(const QString& playerOneName, const QString& playerTwoName, int lastWinner, const Rnd& rnd)
{
    // Clearing first means a new deal never keeps the last game's owners or flash state.
    stop();
    playerOneName_ = playerOneName;
    playerTwoName_ = playerTwoName;
    playOrder_ = drawOrder(rnd);
    wordOrder_ = drawOrder(rnd);
    wordShown_.fill(true);

    currentPlayer_ = starter(lastWinner, lastStarter_);
    lastStarter_ = currentPlayer_;
    moveNumber_ = FirstMoveNumber;
    lastWinner_ = 0;
    s_.LastWinner = 0;
    state_ = turnState();
    publish();
}

void Game::stop()
{
    state_ = State::Ready;
    cellOwner_.fill(Free);
    wordShown_.fill(false);
    chosenBox_ = NoCell;
    chosenCell_ = NoCell;
    flashTicks_ = 0;
    flashPhase_ = false;
    s_.AcceptingInput = false;
    s_.FlashPhase = false;
}

bool Game::clickWord(int box, bool computerClicking)
{
    const State turn = computerClicking ? State::ComputerThinking : State::WaitingForMove;
    // The computer's click passes only while it thinks, and a human's only while waiting; a hidden
    // word or a box outside 0..8 is refused.
    if (state_ != turn || box < 0 || box >= Cells || !wordShown_[box])
        return false;
    makeMove(box);
    publish();
    return true;
}

int Game::computerChoice(int difficulty, const Rnd& rnd) const
{
    if (state_ != State::ComputerThinking)
        return NoCell;
    const int cell = ComputerPlayer(cellOwner_, moveNumber_, difficulty, currentPlayer_).chooseCell(rnd);
    // No cell left: a full board has ended the game before it comes here.
    return cell == NoCell ? NoCell : boxOf(cell);
}

bool Game::computerTick(int difficulty, const Rnd& rnd)
{
    const int box = computerChoice(difficulty, rnd);
    return box != NoCell && clickWord(box, true);
}

void Game::makeMove(int box)
{
    chosenBox_ = box;
    chosenCell_ = cellOf(box);
    flashTicks_ = 0;
    flashPhase_ = false;
    state_ = State::Flashing;
}

FlashResult Game::flashTick(bool hideUsedWords)
{
    if (state_ != State::Flashing)
        return FlashResult::Running;
    ++flashTicks_;
    flashPhase_ = !flashPhase_;
    // Ticks 1 to 8 only toggle the phase; the ninth decides the move.
    if (flashTicks_ < FlashTicksPerMove) {
        publish();
        return FlashResult::Running;
    }

    if (cellOwner_[chosenCell_] != Free) {
        // A used word clicked again: the same player chooses again.
        state_ = turnState();
        publish();
        return FlashResult::Taken;
    }
    cellOwner_[chosenCell_] = currentPlayer_;
    if (hideUsedWords)
        wordShown_[chosenBox_] = false;
    // Counted only on a claim, so the ninth claim leaves 10 and outcome can call a draw.
    ++moveNumber_;
    lastWinner_ = outcome(cellOwner_, moveNumber_);
    s_.LastWinner = std::int16_t(lastWinner_);
    // Any result above 0, whether a player or NoOne, ends the game with the turn left as it was.
    if (lastWinner_ > 0) {
        state_ = State::GameOver;
        publish();
        return FlashResult::Claimed;
    }
    currentPlayer_ = other(currentPlayer_);
    state_ = turnState();
    publish();
    return FlashResult::Claimed;
}

int Game::cellOf(int box) const
{
    // Both orders hold word indices: box k shows word wordOrder[k], which sits in cell i where
    // playOrder[i] equals it, so wordOrder[2]=5 and playOrder[7]=5 give cell 7.
    const auto it = std::find(playOrder_.begin(), playOrder_.end(), wordOrder_.at(box));
    return it == playOrder_.end() ? NoCell : int(it - playOrder_.begin());
}

int Game::boxOf(int cell) const
{
    const auto it = std::find(wordOrder_.begin(), wordOrder_.end(), playOrder_.at(cell));
    return it == wordOrder_.end() ? NoCell : int(it - wordOrder_.begin());
}

bool Game::playedByComputer(int player) const { return topicgames::playedByComputer(nameOf(player)); }

Verdict Game::ending() const
{
    if (lastWinner_ == PlayerOne || lastWinner_ == PlayerTwo)
        return topicgames::gameWon(QString(), winnerName(), lastWinner_ == PlayerOne ? 1 : 2);
    // A draw reports "No-one" with no player number, in system text.
    Verdict v = topicgames::gameWon(QString(), winnerName(), std::nullopt);
    v.line2.colour = Verdict::SystemText;
    v.effect = Effect::Complete;
    return v;
}

QString Game::winnerName() const
{
    switch (lastWinner_) {
    case PlayerOne: return playerOneName_;
    case PlayerTwo: return playerTwoName_;
    case NoOne: return QStringLiteral("No-one");
    default: return QString();
    }
}

State Game::turnState() const
{
    return playedByComputer(currentPlayer_) ? State::ComputerThinking : State::WaitingForMove;
}

} // namespace connections
