/*
 * Carries out Fastfinger's rules on the shared state. Points moves points between the two players
 * and the pot. Game runs the cycle of deal, press, point and pause, and writes the scores and
 * FlashPhase back to Shared after every change. start() deals at once and each deal-timer tick
 * calls deal(). Each key press goes to press(). A point waits in PointWon until
 * continueAfterPoint(), and deal() does nothing outside Dealing.
 */
#include "games/topic/fastfinger_rules.h"

#include "core/draws.h"
#include "games/topic/topic_rules.h"

#include <cassert>

namespace fastfinger {

void Points::deal(Side side)
{
    // Only a pot of all 50 points leaves both players empty, and deal() ends the game before
    // calling this, so the fallback player always has a point.
    assert(!nobodyHasPoints()); // the game ends before such a deal
    Player from = ownerOf(side);
    // Example: a right-hand card with player two at 0 and player one at 12 takes player one's
    // point instead, leaving 11.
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
    return draws::fitting(WordsInPlay, rnd, [previous](int word) { return word != previous; });
}

// Example: 97, a small 'a', becomes 65, the capital 'A'.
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
        // Example: interval 1001 gives seven 7007 and rounded 3503, an odd half, so 3504 and 350
        // ms. Interval 1003 gives 3510, which stays, so 351 ms.
        int rounded = seven / 2;
        if (seven % 2 != 0 && rounded % 2 != 0)
            rounded += 1;
        return rounded / 10;
    }
    default: return dealIntervalMs * 6 / 10;
    }
}

Points Game::points() const
{
    const Shared& s = s_;
    return {s.PlayerOneScore, s.PlayerTwoScore, s.PlayedCount};
}

void Game::store(const Points& p)
{
    Shared& s = s_;
    s.PlayerOneScore = std::int16_t(p.playerOne);
    s.PlayerTwoScore = std::int16_t(p.playerTwo);
    s.PlayedCount = std::int16_t(p.pot);
}

Deal Game::start()
{
    // Fresh Points give 25 each and an empty pot, and a false FlashPhase makes the first card land
    // on the left.
    store(Points{});
    s_.FlashPhase = false;
    left_ = right_ = -1;
    leftShown_ = rightShown_ = false;
    state_ = State::Dealing;
    return deal();
}

Deal Game::deal()
{
    if (state_ != State::Dealing)
        return {};
    Shared& s = s_;
    Points p = points();
    if (p.nobodyHasPoints()) {
        // The 50th card has gone by without a press that counted.
        state_ = State::Over;
        pressAllowed_ = false;
        leftShown_ = rightShown_ = false;
        Deal over;
        over.ending.line1 = plainLine(QStringLiteral("No-one"));
        over.ending.line2 = plainLine(QStringLiteral("wins that game!"));
        over.ending.effect = Effect::Complete;
        return over;
    }
    Deal d;
    d.dealt = true;
    // FlashPhase is flipped after every deal, so cards alternate left, right, left.
    d.side = s.FlashPhase ? Side::Right : Side::Left;
    p.deal(d.side);
    store(p);
    pressAllowed_ = true;
    // The draw is made against this side's own previous word, so a side never repeats its word. At
    // -1 (after start or stop) any word fits.
    int& card = d.side == Side::Left ? left_ : right_;
    card = drawWord(card, rnd_);
    (d.side == Side::Left ? leftShown_ : rightShown_) = true;
    d.word = card;
    // Only now, with the new card shown, can both cards match. The computer reacts only in a
    // one-player game.
    d.computerPresses = cardsMatch() && !s.TwoPlayers;
    s.FlashPhase = !s.FlashPhase;
    return d;
}

std::optional<Press> Game::press(int code)
{
    const Shared& s = s_;
    const int key = normaliseKey(code);
    if (state_ != State::Dealing || !pressCounts(key, pressAllowed_, s.PlayerOneKey, s.PlayerTwoKey))
        return std::nullopt;
    pressAllowed_ = false;
    Press result;
    result.key = key;
    result.judgement = judge(cardsMatch(), presser(key, s.PlayerOneKey));
    Points p = points();
    p.award(result.judgement.winner);
    store(p);
    result.gameWon = p.hasWinner();
    state_ = result.gameWon ? State::Over : State::PointWon;
    const bool correct = result.judgement.correct;
    const QString verdict = correct ? QStringLiteral("Correct!") : QStringLiteral("Wrong!");
    const QString name = result.judgement.winner == Player::One ? s.PlayerOneName : s.PlayerTwoName;
    if (result.gameWon) {
        result.verdict = topicgames::gameWon(verdict, name, std::nullopt);
    } else {
        result.verdict.line1 = plainLine(verdict);
        result.verdict.line2 = nameLine(QString(), name, QStringLiteral(" wins!"));
        result.verdict.effect = correct ? Effect::DingDong : Effect::Error;
    }
    return result;
}

void Game::continueAfterPoint()
{
    if (state_ != State::PointWon)
        return;
    // The cards are emptied but keep their words, so the next card on each side still differs from
    // its last one. The next card goes on the left.
    s_.FlashPhase = false;
    leftShown_ = rightShown_ = false;
    state_ = State::Dealing;
}

void Game::pause()
{
    if (state_ != State::Dealing)
        return;
    pressAllowed_ = false;
    state_ = State::Paused;
}

Deal Game::resume()
{
    if (state_ != State::Paused)
        return {};
    state_ = State::Dealing;
    return deal();
}

void Game::stop()
{
    state_ = State::Ready;
    pressAllowed_ = false;
    left_ = right_ = -1;
    leftShown_ = rightShown_ = false;
}

double cardFontPoints(int length, bool capitals)
{
    // Example: a 16-letter word gets 20 points in capitals but 22 in small letters. Any word of 21
    // or more gets 18.
    if (length >= 21)
        return 18;
    if (length >= (capitals ? 16 : 17))
        return 20;
    return 22;
}

} // namespace fastfinger
