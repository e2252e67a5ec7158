/*
 * Plays one Guess what! game on the shared state, with free helpers for the shuffle, the article,
 * letter case, key editing and judging that the Game methods call. start() shuffles and opens the
 * first turn; a human turn waits in Typing for enter(), while a computer turn stores its chosen
 * word and typeTick() reveals it letter by letter. judge() scores and marks the word solved,
 * next() hands the turn over, and end() names the winner once the scores reach nine. Board holds
 * the per-game state, and stop() keeps it.
 */
#include "games/topic/guessing_rules.h"

#include "core/draws.h"
#include "games/topic/topic_rules.h"
#include "setup/key_editing.h"

#include <algorithm>

namespace guessing {
namespace {
// In the order they are tried: "a " before "an " is harmless, as "an apple"
// does not begin with "a ".
const QString Articles[] = {
    QStringLiteral("a "),    QStringLiteral("an "),   QStringLiteral("un "),    QStringLiteral("du "),
    QStringLiteral("une "),  QStringLiteral("una "),  QStringLiteral("uno "),   QStringLiteral("ein "),
    QStringLiteral("des "),  QStringLiteral("del "),  QStringLiteral("del'"),   QStringLiteral("de l'"),
    QStringLiteral("eine "), QStringLiteral("della "), QStringLiteral("de la "),
};

bool isSmall(char16_t c) { return c >= u'a' && c <= u'z'; }
bool isCapital(char16_t c) { return c >= u'A' && c <= u'Z'; }
} // namespace

Order drawOrder(const Rnd& rnd)
{
    Order order{};
    for (int i = 0; i < WordsInPlay; ++i) {
        // Only positions before i are checked, so each draw must differ from those already placed.
        const auto repeats = [&](int v) { return std::find(order.begin(), order.begin() + i, v) != order.begin() + i; };
        order[i] = static_cast<std::int16_t>(draws::fitting(WordsInPlay, rnd, [&](int v) { return !repeats(v); }));
    }
    return order;
}

QString article(const QString& word)
{
    // The first match wins, so the array's order decides which article is found.
    for (const QString& a : Articles)
        if (word.startsWith(a, Qt::CaseSensitive))
            return a;
    return {};
}

QString startingText(const QString& word, const QString& capitalForm, bool capitals)
{
    const QString a = article(word);
    // The article's length comes from the shown word, and that many characters are cut from the
    // capital form: "an apple" with "AN APPLE" gives "AN ".
    return capitals ? capitalForm.left(a.size()) : a;
}

QChar letterCase(const QString& word, int cursor, bool capitals, QChar typed)
{
    const char16_t c = typed.unicode();
    if (!isSmall(c) && !isCapital(c))
        return typed;
    bool capital = capitals;
    if (!capital && cursor >= 0 && cursor < word.size()) {
        const char16_t at = word.at(cursor).unicode();
        // Codes below 96 other than a space are capitals, digits and most punctuation: in "Paris"
        // at cursor 0, 'P' (80) turns a typed 'p' into 'P'. A cursor at or past the word's end
        // gives a small letter unless capitals are in use.
        capital = at != u' ' && at < 96;
    }
    // ASCII capitals sit 32 below their small letters.
    return QChar(capital ? (isSmall(c) ? char16_t(c - 32) : c) : (isCapital(c) ? char16_t(c + 32) : c));
}

KeyResult pressKey(Edit& edit, int key, const QString& word, bool capitals)
{
    if (key == keys::Enter)
        return KeyResult::Enter;
    // The caret is clamped to the text so that a stale cursor cannot point outside it.
    keys::TextCaret t{edit.text, std::clamp(edit.cursor, 0, int(edit.text.size()))};
    QChar typed;
    if (key == keys::Space || key == keys::Apostrophe || key == keys::Hyphen)
        typed = QChar(char16_t(key));
    else if (key >= 'a' && key <= 'z')
        typed = letterCase(word, t.caret, capitals, QChar(char16_t(key)));
    else if (key != keys::CaretLeft && key != keys::CaretRight && key != keys::Delete)
        return KeyResult::Ignored;
    // For the caret and delete keys typed stays a null QChar.
    keys::edit(t, key, typed); // a caret key with no room leaves it as it is
    edit.text = t.text;
    edit.cursor = t.caret;
    return KeyResult::Edited;
}

bool isRight(const QString& answer, const QString& word, const QString& capitalForm)
{
    return !answer.isEmpty() && (answer == word || answer == capitalForm);
}

QString wordList(const Shared& shared)
{
    // The list uses the same form the players type in.
    const auto& words = shared.CapitalLetters ? shared.TopicWordsUpper : shared.TopicWords;
    QString list;
    for (int k = 0; k < WordsInPlay; ++k)
        list += words[k] + QLatin1Char('\n');
    return list;
}

int ComputerPlayer::choose(const Rnd& rnd) const
{
    const int w = s_.word;
    // With more than one judged answer, the Expert computer gives up guessing and names the word.
    if (s_.difficulty == 3 && s_.guessCount[w] > 1)
        return w;
    // Candidates must share the right word's article, so a guess never clashes with the article
    // already in the answer box.
    const QString a = article(s_.words[w]);
    const auto fits = [&](int b) {
        if (s_.difficulty >= 2 && s_.solved[b])
            return false;
        if (b == s_.previousWord && s_.scoreSum < WordsInPlay - 1)
            return false;
        return s_.words[b].startsWith(a, Qt::CaseSensitive);
    };
    const int b = draws::fitting(WordsInPlay, rnd, fits);
    // When no word fits, the right word is the fallback.
    return b < 0 ? w : b;
}

QString Game::nameOf(int player) const { return player == 1 ? s_.PlayerOneName : s_.PlayerTwoName; }

const QString& Game::typedForm(int w) const { return s_.CapitalLetters ? s_.TopicWordsUpper[w] : s_.TopicWords[w]; }

bool Game::computersTurn() const { return topicgames::playedByComputer(nameOf(s_.CurrentPlayer)); }

bool Game::computerWon() const { return winner_ != 0 && topicgames::playedByComputer(nameOf(winner_)); }

QString Game::playerLabel() const
{
    if (state_ == State::Ready)
        return {};
    return QStringLiteral("Player: ") + nameOf(s_.CurrentPlayer);
}

Verdict Game::ending() const { return topicgames::gameWon(QString(), board_.MessageName, winner_); }

int Game::word() const
{
    // TurnIndex is -1 before the first turn of a game.
    if (state_ == State::Ready || board_.TurnIndex < 0)
        return -1;
    return s_.PlayOrder[board_.TurnIndex];
}

Picture Game::picture() const
{
    switch (state_) {
    case State::Ready: return Picture::None;
    case State::Typing:
    case State::ComputerTyping: return Picture::QuestionMark;
    default: return Picture::Word;
    }
}

void Game::start()
{
    const Order order = drawOrder(rnd_);
    std::copy(order.begin(), order.end(), s_.PlayOrder.begin());
    // A fresh Board resets TurnIndex to -1, so the first beginTurn lands on position 0.
    board_ = Board{};
    s_.PlayerOneScore = 0;
    s_.PlayerTwoScore = 0;
    winner_ = 0;
    lastRight_ = false;
    beginTurn();
}

void Game::beginTurn()
{
    // Every turn passes to the other player; the first of a game to the one
    // after whoever the other topic games left as CurrentPlayer.
    s_.CurrentPlayer = s_.CurrentPlayer + 1 > 2 ? 1 : s_.CurrentPlayer + 1;
    // Player 2 goes to 1, and 1 goes to 2; any other value goes to 1.
    board_.MessageName = nameOf(s_.CurrentPlayer);
    // The word just played is recorded before TurnIndex moves on.
    if (board_.TurnIndex >= 0)
        board_.PreviousWord = s_.PlayOrder[board_.TurnIndex];
    // On to the next unsolved picture; a wrong one waits for all the others.
    for (int step = 0; step < WordsInPlay; ++step) {
        // Wraps around: position 8 goes back to 0, so a missed picture returns after the rest.
        board_.TurnIndex = static_cast<std::int16_t>((board_.TurnIndex + 1) % WordsInPlay);
        if (!board_.Solved[s_.PlayOrder[board_.TurnIndex]])
            break;
    }
    const int w = s_.PlayOrder[board_.TurnIndex];
    answer_ = startingText(s_.TopicWords[w], s_.TopicWordsUpper[w], s_.CapitalLetters);
    if (!computersTurn()) {
        state_ = State::Typing;
        return;
    }
    // The computer's typing resumes after the article already shown, not from the first letter.
    board_.TypedLength = static_cast<std::int16_t>(answer_.size());
    ComputerPlayer::Snapshot snap;
    // The computer chooses from a copy, so it sees the board as it stood at the start of its turn.
    std::copy_n(s_.TopicWords.begin(), WordsInPlay, snap.words.begin());
    snap.solved = board_.Solved;
    snap.guessCount = board_.GuessCount;
    snap.word = w;
    snap.previousWord = board_.PreviousWord;
    snap.scoreSum = s_.PlayerOneScore + s_.PlayerTwoScore;
    snap.difficulty = s_.Difficulty;
    board_.ComputerGuess = static_cast<std::int16_t>(ComputerPlayer(std::move(snap)).choose(rnd_));
    state_ = State::ComputerTyping;
}

void Game::next()
{
    if (state_ == State::Judged)
        beginTurn();
}

void Game::enterAnswer(const QString& answer)
{
    answer_ = answer;
    state_ = State::Judging;
}

bool Game::enter(const QString& answer)
{
    if (state_ != State::Typing)
        return false;
    enterAnswer(answer);
    return true;
}

TypingStep Game::typeTick()
{
    if (state_ != State::ComputerTyping)
        return {answer_, false, FirstLetterMs};
    const QString& guess = typedForm(board_.ComputerGuess);
    board_.TypedLength += 1;
    // One tick past the full length enters the answer: with "a cat" starting at length 2, ticks
    // show "a c", "a ca" and "a cat", the last with BeforeEnterMs, and the next one enters it.
    if (board_.TypedLength > guess.size()) {
        enterAnswer(guess);
        return {answer_, false, FirstLetterMs};
    }
    answer_ = guess.left(board_.TypedLength);
    // A space gives no click.
    const bool click = answer_.back() != QLatin1Char(' ');
    return {answer_, click, board_.TypedLength == guess.size() ? BeforeEnterMs : LetterMs};
}

void Game::judge()
{
    if (state_ != State::Judging)
        return;
    const int w = word();
    lastRight_ = isRight(answer_, s_.TopicWords[w], s_.TopicWordsUpper[w]);
    if (lastRight_) {
        // The point goes to whoever answered this turn.
        std::int16_t& points = s_.CurrentPlayer == 1 ? s_.PlayerOneScore : s_.PlayerTwoScore;
        points += 1;
        board_.Solved[w] = true;
    }
    // The total reaches nine only when every picture is solved.
    if (s_.PlayerOneScore + s_.PlayerTwoScore >= WordsInPlay) {
        state_ = State::Ending;
        return;
    }
    // GuessCount counts right and wrong answers alike, and it is not updated on the last answer of
    // a game.
    board_.GuessCount[w] += 1;
    state_ = State::Judged;
}

void Game::end()
{
    if (state_ != State::Ending)
        return;
    // Nine points cannot be shared equally: fewer is always the loser.
    winner_ = s_.PlayerTwoScore < s_.PlayerOneScore ? 1 : 2;
    board_.MessageName = nameOf(winner_);
    state_ = State::GameOver;
}

void Game::stop()
{
    state_ = State::Ready;
    answer_.clear();
}

QChar Game::typedKey(int cursor, QChar typed) const
{
    const int w = word();
    // With no picture in play the character goes in as typed.
    return w < 0 ? typed : letterCase(s_.TopicWords[w], cursor, s_.CapitalLetters, typed);
}

KeyResult Game::onScreenKey(Edit& edit, int key) const
{
    if (!acceptsKeys())
        return KeyResult::Ignored;
    // acceptsKeys() means Typing, so word() is a valid index here.
    return pressKey(edit, key, s_.TopicWords[word()], s_.CapitalLetters);
}

} // namespace guessing
