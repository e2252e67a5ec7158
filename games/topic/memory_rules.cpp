/*
 * Runs one Matchmaker game as a state machine over the shared state and a Board. deal starts a
 * turn, and boxes are turned through turn() by human clicks or by the computer's two timed steps.
 * judge, score and continueTurn then carry the verdict into the next turn until nine pairs are
 * taken. Each step first checks state_ and does nothing in the wrong state, so calls must follow
 * the State order. setState keeps AcceptingInput in step with state_.
 */
#include "games/topic/memory_rules.h"

#include "core/draws.h"
#include "games/topic/topic_rules.h"

#include <algorithm>

namespace memory {

// Values 0 to 8 are their own word, and 9 to 17 map back, so value 13 shows word 4.
int wordOf(int value) { return value <= 8 ? value : value - 9; }

// The test is symmetric and never holds for a == b, so 4 and 13 match in either order.
bool valuesMatch(int a, int b) { return a == b + 9 || b == a + 9; }

Boxes drawDeal(const Rnd& rnd)
{
    Boxes order{};
    for (int i = 0; i < BoxCount; ++i) {
        const auto repeats = [&](int v) { return std::find(order.begin(), order.begin() + i, v) != order.begin() + i; };
        // The predicate accepts only values not already placed in boxes 0 to i-1, so the placed
        // values all differ.
        order[i] = static_cast<std::int16_t>(draws::fitting(BoxCount, rnd, [&](int v) { return !repeats(v); }));
    }
    return order;
}

int firstPlayer(int lastWinner)
{
    // For example, a last winner of 1 gives 2, and 2 gives 3, which wraps to 1; 0 or 3 gives
    // player one.
    const int player = lastWinner + 1;
    return player > 2 ? 1 : player;
}

// Needs 4 - difficulty sightings and at least one, so difficulty 2 needs two and a difficulty
// above 3 still needs one.
bool remembered(int timesSeen, int difficulty) { return timesSeen >= 1 && timesSeen >= 4 - difficulty; }

bool ComputerPlayer::known(int box) const
{
    return s_.boxState[box] == FaceDown && remembered(s_.timesSeen[box], s_.difficulty);
}

ComputerPlayer::Choice ComputerPlayer::choose(const Rnd& rnd) const
{
    const auto matches = [&](int a, int b) { return valuesMatch(s_.playOrder[a], s_.playOrder[b]); };
    // With fewer than two face-down boxes no turn is possible, so the default {-1, -1} makes
    // computerFirst turn nothing.
    if (std::count(s_.boxState.begin(), s_.boxState.end(), FaceDown) < 2)
        return {};

    // A pair it knows: the lowest first box, then the lowest second.
    for (int i = 0; i < BoxCount - 1; ++i)
        for (int j = i + 1; j < BoxCount; ++j)
            if (known(i) && known(j) && matches(i, j))
                return {i, j};

    Choice c;
    // With no known pair, the first box is a random face-down one, paired with a remembered
    // partner if one exists; a box never matches itself, so j cannot be c.first.
    c.first = draws::fitting(BoxCount, rnd, [&](int i) { return s_.boxState[i] == FaceDown; });
    for (int j = 0; j < BoxCount; ++j)
        if (known(j) && matches(c.first, j)) {
            c.second = j;
            return c;
        }
    c.second = draws::fitting(BoxCount, rnd, [&](int j) { return j != c.first && s_.boxState[j] == FaceDown; });
    return c;
}

void Game::setState(State state)
{
    state_ = state;
    // Human clicks count exactly while a human is to turn a box.
    s_.AcceptingInput = state == State::FirstBox || state == State::SecondBox;
}

QString Game::nameOf(int player) const { return player == 1 ? s_.PlayerOneName : s_.PlayerTwoName; }

bool Game::computersTurn() const { return topicgames::playedByComputer(nameOf(s_.CurrentPlayer)); }

bool Game::computerWon() const { return winner_ != 0 && topicgames::playedByComputer(nameOf(winner_)); }

QString Game::playerLabel() const
{
    if (state_ == State::Ready || state_ == State::GameOver)
        return {};
    return QStringLiteral("Player: ") + nameOf(s_.CurrentPlayer);
}

void Game::deal()
{
    s_.PlayOrder = drawDeal(rnd_);
    // Board{} zeroes BoxState, which is FaceDown, and TimesSeen, so the new deal starts with
    // nothing turned or remembered.
    board_ = Board{};
    winner_ = 0;
    s_.CurrentPlayer = static_cast<std::int16_t>(firstPlayer(s_.LastWinner));
    s_.PlayerOneScore = 0;
    s_.PlayerTwoScore = 0;
    beginTurn();
}

void Game::beginTurn()
{
    board_.FirstBox = -1;
    board_.SecondBox = -1;
    setState(computersTurn() ? State::ComputerTurn : State::FirstBox);
}

void Game::turn(int n)
{
    board_.BoxState[n] = FaceUp;
    board_.TimesSeen[n] += 1;
    if (board_.FirstBox == -1) {
        board_.FirstBox = static_cast<std::int16_t>(n);
        // On the computer's turn the state stays ComputerTurn, and computerFirst moves it on after
        // this returns.
        if (state_ == State::FirstBox)
            setState(State::SecondBox);
    } else {
        board_.SecondBox = static_cast<std::int16_t>(n);
        setState(State::Judging);
    }
}

bool Game::click(int n)
{
    // The range test comes first, so an out-of-range box is refused before BoxState is indexed.
    if (n < 0 || n >= BoxCount || board_.BoxState[n] != FaceDown)
        return false;
    if (state_ != State::FirstBox && state_ != State::SecondBox)
        return false;
    turn(n);
    return true;
}

int Game::computerFirst()
{
    if (state_ != State::ComputerTurn)
        return -1;
    // The snapshot is taken before the first box turns, so this turn's sightings don't count; both
    // boxes are decided now, and the second is kept for computerSecond.
    const ComputerPlayer player({s_.PlayOrder, board_.BoxState, board_.TimesSeen, s_.Difficulty});
    const ComputerPlayer::Choice choice = player.choose(rnd_);
    if (choice.first < 0)
        return -1;
    board_.ComputerFirst = static_cast<std::int16_t>(choice.first);
    board_.ComputerSecond = static_cast<std::int16_t>(choice.second);
    turn(choice.first);
    setState(State::ComputerSecondBox);
    return choice.first;
}

int Game::computerSecond()
{
    if (state_ != State::ComputerSecondBox)
        return -1;
    const int box = board_.ComputerSecond;
    turn(box);
    return box;
}

void Game::judge()
{
    if (state_ != State::Judging)
        return;
    const bool pair = valuesMatch(s_.PlayOrder[board_.FirstBox], s_.PlayOrder[board_.SecondBox]);
    setState(pair ? State::Scoring : State::BadLuck);
}

void Game::score()
{
    if (state_ != State::Scoring)
        return;
    std::int16_t& points = s_.CurrentPlayer == 1 ? s_.PlayerOneScore : s_.PlayerTwoScore;
    points += 1;
    board_.BoxState[board_.FirstBox] = Matched;
    board_.BoxState[board_.SecondBox] = Matched;
    board_.MessageName = nameOf(s_.CurrentPlayer);
    // For example, at 5 to 4 the total is 9 > 8, so player one wins. LastWinner lets the next
    // deal's firstPlayer give the loser the first turn.
    if (s_.PlayerOneScore + s_.PlayerTwoScore > PairCount - 1) {
        // Nine pairs cannot be shared equally: fewer is always the loser.
        winner_ = s_.PlayerTwoScore < s_.PlayerOneScore ? 1 : 2;
        s_.LastWinner = static_cast<std::int16_t>(winner_);
        board_.MessageName = nameOf(winner_);
        setState(State::GameOver);
        return;
    }
    setState(State::WellDone);
}

std::array<int, 2> Game::continueTurn()
{
    if (state_ == State::WellDone) {
        beginTurn();
        return {-1, -1};
    }
    if (state_ != State::BadLuck)
        return {-1, -1};
    // The boxes are read before the turn passes, so the window learns which two to cover.
    const std::array<int, 2> back = {board_.FirstBox, board_.SecondBox};
    for (int box : back)
        board_.BoxState[box] = FaceDown;
    s_.CurrentPlayer = s_.CurrentPlayer == 1 ? 2 : 1;
    beginTurn();
    return back;
}

std::vector<int> Game::stop()
{
    // Each face-up or matched box is listed for the window to cover; scores and winner_ are left
    // for the next deal to reset.
    std::vector<int> cover;
    for (int box = 0; box < BoxCount; ++box)
        if (board_.BoxState[box] != FaceDown)
            cover.push_back(box);
    board_.BoxState.fill(FaceDown);
    board_.TimesSeen.fill(0);
    board_.FirstBox = -1;
    board_.SecondBox = -1;
    setState(State::Ready);
    return cover;
}

Verdict Game::message() const
{
    const int player = s_.CurrentPlayer;
    Verdict v;
    switch (state_) {
    case State::BadLuck:
        v.line1 = plainLine(QStringLiteral("Bad Luck!"));
        // CurrentPlayer still names the player who missed until continueTurn, so the other player
        // is named as next, while both lines take the misser's colour.
        v.line2 = nameLine(QString(), nameOf(player == 1 ? 2 : 1), QStringLiteral("'s turn!"));
        v.effect = Effect::Error;
        break;
    case State::WellDone:
        v.line1 = nameLine(QStringLiteral("Well Done, "), board_.MessageName, QStringLiteral("!"));
        v.line2 = plainLine(QStringLiteral("Have another go!"));
        v.effect = Effect::DingDong;
        break;
    case State::GameOver:
        return topicgames::gameWon(QString(), board_.MessageName, winner_);
    default:
        return {};
    }
    v.line1.colour = v.line2.colour = Verdict::playerColour(player);
    return v;
}

} // namespace memory
