/*
 * Hangman's rules as plain functions plus the Game state machine the window drives. A game goes
 * start (Idle to Loading), newWord (to Guessing, or Won at once), then press and check move
 * between Guessing and Checking until Won or Lost, then reveal, final and reset. Each phase change
 * passes through setPhase, which copies acceptingInput() to the shared state. Letters pressed
 * during a check queue in waiting_, and each check() call takes the first of them.
 */
#include "games/single/hangman_rules.h"

#include "setup/key_editing.h"

#include <QStringList>
#include <algorithm>

namespace hangman {

// Only ASCII letters are hidden, so spaces and hyphens stay visible: "ice cream" masks to "---
// -----".
QString mask(const QString& word)
{
    QString out = word;
    for (QChar& c : out)
        if (isAsciiLetter(c))
            c = QLatin1Char('-');
    return out;
}

QString display(const QString& masked)
{
    QString out;
    out.reserve(masked.size() * 2);
    for (QChar c : masked) {
        out += c;
        out += QLatin1Char(' ');
    }
    return out;
}


// The letter is a capital code and letter + 32 is its small letter. For "Apple" and 'P' (80), both
// 'p' (112) match, so positions 1 and 2 are filled and 2 is returned.
int fill(const QString& word, QString* masked, int letter)
{
    int matches = 0;
    for (qsizetype k = 0; k < word.size() && k < masked->size(); ++k) {
        const int code = word[k].unicode();
        if (code == letter || code == letter + 32) {
            (*masked)[k] = word[k];
            ++matches;
        }
    }
    return matches;
}

int letterForKey(int key)
{
    // Subtracting 32 turns a small letter into its capital: 'q' (113) gives 'Q' (81).
    if (key >= 'a' && key <= 'z')
        key -= 32;
    return key >= FirstLetter && key <= LastLetter ? key : -1;
}

QChar letterCaption(int code, bool capitals) { return keys::letterCaption(code, capitals); }

SwingStep swingStep(int frame)
{
    static const SwingStep Steps[SwingFrames] = {{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 3}, {3, 4}, {4, 3}, {3, 0}};
    // The double modulo keeps negative frames in range: -1 gives ((-1 % 8) + 8) % 8 = 7, which is
    // step {3, 0}.
    return Steps[((frame % SwingFrames) + SwingFrames) % SwingFrames];
}

bool Game::letterEnabled(int code) const
{
    return code >= FirstLetter && code <= LastLetter && !usedLetters_.contains(code);
}

QString Game::start(const Rnd& rnd)
{
    // Any phase but Idle changes nothing and returns an empty key.
    if (phase_ != Phase::Idle)
        return {};
    usedLetters_.clear();
    waiting_.clear();
    wrongGuesses_ = 0;
    swingFrame_ = 0;
    secretWord_.clear();
    maskedWord_.clear();
    lastTopicIndex_ = single::drawTopic(lastTopicIndex_, rnd);
    setPhase(Phase::Loading);
    return single::topicKey(lastTopicIndex_);
}

bool Game::newWord(std::span<const QString> shown, std::span<const QString> capital, bool capitals, const Rnd& rnd)
{
    if (phase_ != Phase::Loading)
        return false;
    // Only the words present in both lists count; with none, the game ends quietly as a failed
    // topic.
    const int count = int(std::min(shown.size(), capital.size()));
    if (count < 1) {
        topicFailed();
        return false;
    }
    secretWordIndex_ = single::drawBelow(count, rnd);
    secretWord_ = playedWord(shown[secretWordIndex_], capital[secretWordIndex_], capitals);
    maskedWord_ = mask(secretWord_);
    // Nothing to guess: found as it stands, or the game could never end.
    setPhase(maskedWord_ == secretWord_ ? Phase::Won : Phase::Guessing);
    return true;
}

void Game::topicFailed()
{
    if (phase_ != Phase::Idle)
        setPhase(Phase::TopicFailed);
}

Game::Press Game::press(int code)
{
    if (!letterEnabled(code))
        return Press::Ignored;
    currentLetter_ = code;
    if (phase_ == Phase::Checking) {
        // A letter joins usedLetters_ only once it is checked, so repeats in the queue must be
        // caught here.
        if (std::find(waiting_.begin(), waiting_.end(), code) != waiting_.end())
            return Press::Spoken; // already waiting: checked once
        waiting_.push_back(code);
        return Press::SpokenAndWaiting;
    }
    // Outside a game the letter is still recorded as currentLetter_ and spoken, but never checked.
    if (phase_ != Phase::Guessing)
        return Press::Spoken;
    waiting_ = {code};
    setPhase(Phase::Checking);
    return Press::SpokenAndChecked;
}

Game::Checked Game::check()
{
    Checked c;
    if (phase_ != Phase::Checking || waiting_.empty())
        return c;
    const int letter = waiting_.front();
    waiting_.pop_front();
    c.letter = letter;
    c.matches = fill(secretWord_, &maskedWord_, letter);
    if (c.matches > 0) {
        c.effect = Effect::DingDong;
        setPhase(maskedWord_ == secretWord_ ? Phase::Won : Phase::Guessing);
    } else {
        c.effect = Effect::Error;
        wrongGuesses_ += 1;
        if (wrongGuesses_ < MaxWrong)
            setPhase(Phase::Guessing);
        else {
            swingFrame_ = 0;
            setPhase(Phase::Lost);
        }
    }
    // The letter is marked used after either outcome, so pressing it again is Ignored.
    usedLetters_.insert(letter);
    if (phase_ != Phase::Guessing)
        waiting_.clear(); // the game is over: nothing more to check
    else if (!waiting_.empty()) {
        setPhase(Phase::Checking);
        c.another = true;
    }
    return c;
}

bool Game::reveal()
{
    if (phase_ != Phase::Won && phase_ != Phase::Lost)
        return false;
    maskedWord_ = secretWord_;
    setPhase(Phase::Revealed);
    return true;
}

Verdict Game::final() const
{
    Verdict v;
    v.line1 = plainLine(QString());
    // won() only compares wrongGuesses_ with MaxWrong, so this is also right after a won word has
    // been revealed.
    v.line2 = plainLine(won() ? QStringLiteral("You win !") : QStringLiteral("You lose !"));
    v.effect = won() ? Effect::Success : Effect::Laugh;
    return v;
}

SwingStep Game::swing()
{
    const SwingStep step = swingStep(swingFrame_);
    swingFrame_ = (swingFrame_ + 1) % SwingFrames;
    return step;
}

void Game::reset()
{
    // The phase is set to Idle first, so AcceptingInput is false before any other state is
    // cleared.
    setPhase(Phase::Idle);
    usedLetters_.clear();
    waiting_.clear();
    wrongGuesses_ = 0;
    swingFrame_ = 0;
    currentLetter_ = 0;
    secretWord_.clear();
    maskedWord_.clear();
}

} // namespace hangman
