/*
 * Keeps Jigsaw's rules apart from any widget: an AnswerField holds the word, a copy of it with
 * every ASCII letter masked as Gap, and a cursor, and each edit reports Accepted, Refused or
 * Ignored. Game wraps one field in a phase machine. Start goes to Loading, nextTopic and newPuzzle
 * go to SettingUp, opened goes to Answering, and submit goes to Checking (then reopen returns to
 * Answering) or to PuzzleOver. From there result goes to Result, and finish goes back to Loading
 * or to Idle. Each phase method does nothing outside its phase, and setPhase copies acceptingInput
 * into the shared AcceptingInput.
 */
#include "games/single/jigsaw_rules.h"

#include <algorithm>

namespace jigsaw {
namespace {
constexpr QChar Backspace = u'\b';
constexpr QChar Enter = u'\r';
// Pieces that openingPieces never opens at the start of a puzzle; reopen after a wrong answer may
// still open them.
constexpr int MiddlePieces[] = {5, 6};

// A letter typed over a fixed letter of the word that is the same letter but
// for its case or accent ("e" or "É" over "é"): the learner meant that one.
bool sameLetter(QChar typed, QChar word)
{
    // Both characters must pass isLetter, so a space or hyphen never matches anything here.
    if (!isLetter(typed) || !isLetter(word))
        return false;
    // NFD splits an accented letter into its base letter and a combining mark, and the first code
    // unit is lowered. "É" and "é" both give "e", so typing "e" over a fixed "é" counts as the
    // same letter.
    const auto base = [](QChar c) { return QString(c).normalized(QString::NormalizationForm_D).at(0).toLower(); };
    return base(typed) == base(word);
}

bool isMiddle(int piece)
{
    return std::find(std::begin(MiddlePieces), std::end(MiddlePieces), piece) != std::end(MiddlePieces);
}
} // namespace

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII letters plus the code range 192 to 255, so accented letters can be typed even though
    // they are never editable places.
    return single::isAsciiLetter(c) || (u >= 192 && u <= 255);
}

// Only ASCII letters are editable, so an accented letter in the word is shown from the start and
// cannot be typed over.
bool isEditable(QChar wordChar) { return single::isAsciiLetter(wordChar); }

QString mask(const QString& word)
{
    QString out = word;
    for (QChar& c : out)
        if (isEditable(c))
            c = Gap;
    return out;
}

QChar followCase(QChar typed, QChar wordChar)
{
    if (!isLetter(typed))
        return typed;
    const char16_t w = wordChar.unicode();
    // Only an A..Z or a..z place forces the case. Over a fixed "é" or a space, the typed letter
    // keeps its own case.
    if (w >= 'A' && w <= 'Z' && typed.isLower())
        return typed.toUpper();
    if (w >= 'a' && w <= 'z' && typed.isUpper())
        return typed.toLower();
    return typed;
}

QString banner(const QString& key, bool american)
{
    return QStringLiteral("Topic: ") + single::topicName(key, american);
}

std::pair<int, int> openingPieces(const Rnd& rnd)
{
    // The predicates passed here skip the middle pieces, and the second draw also skips the first
    // piece, so the two opening pieces differ.
    const int p = single::drawAvoiding(PieceCount, rnd, isMiddle);
    const int q = single::drawAvoiding(PieceCount, rnd, [p](int v) { return isMiddle(v) || v == p; });
    return {p, q};
}

AnswerField::AnswerField(const QString& word) : word_(word), text_(mask(word)) {}

Edit AnswerField::keyDown(Key key)
{
    switch (key) {
    case Key::End:
        cursor_ = length();
        return Edit::Accepted;
    case Key::Home:
        cursor_ = 0;
        return Edit::Accepted;
    case Key::Left:
    case Key::Up:
        // Left at the start is Ignored rather than Refused, so it does not beep. Delete at the
        // end, by contrast, is Refused.
        if (cursor_ == 0)
            return Edit::Ignored;
        --cursor_;
        return Edit::Accepted;
    case Key::Right:
    case Key::Down:
        if (atEnd())
            return Edit::Ignored;
        ++cursor_;
        return Edit::Accepted;
    case Key::Delete:
        if (atEnd())
            return Edit::Refused;
        // A fixed character under the cursor is stepped over unchanged; only a letter place turns
        // back into Gap.
        if (editable(cursor_))
            text_[cursor_] = Gap;
        ++cursor_;
        return Edit::Accepted;
    }
    return Edit::Ignored;
}

Edit AnswerField::keyPress(QChar c)
{
    if (c == Backspace)
        return backspace();
    // Enter does nothing in the field; submitting the answer is Game::submit's job.
    if (c == Enter)
        return Edit::Ignored;
    return type(c);
}

Edit AnswerField::backspace()
{
    if (cursor_ == 0)
        return Edit::Refused;
    if (editable(cursor_ - 1))
        text_[cursor_ - 1] = Gap;
    --cursor_;
    return Edit::Accepted;
}

Edit AnswerField::type(QChar c)
{
    if (atEnd())
        return Edit::Ignored;
    const QChar w = word_[cursor_];
    // A non-letter is refused unless it is the word's own character at this place, so "-" typed at
    // a hyphen steps over it but "-" typed at a letter place beeps.
    if (c != w && !isLetter(c))
        return Edit::Refused;
    // The character stays at the cursor when it is the word's own character, the same letter as a
    // fixed one, or any letter on a letter place. Only the last case writes into the text.
    if (c == w || sameLetter(c, w) || editable(cursor_)) {
        if (editable(cursor_))
            text_[cursor_] = followCase(c, w);
        ++cursor_;
        return Edit::Accepted;
    }
    // A letter typed before a fixed character (a space, a hyphen) is meant
    // for the next place that takes one: "an egg" is typed without its space.
    int place = cursor_;
    // Example: word "an egg", cursor 2 (the space), "e" typed. The space is fixed and is not "e",
    // so the scan reaches place 3, writes "e" there and leaves the cursor at 4.
    while (place < length() && !editable(place))
        ++place;
    if (place == length())
        return Edit::Refused; // no place left for a letter: it cannot belong
    text_[place] = followCase(c, word_[place]);
    cursor_ = place + 1;
    return Edit::Accepted;
}

Edit AnswerField::applyText(const QString& text)
{
    bool applied = false;
    return applyText(text, &applied);
}

Edit AnswerField::applyText(const QString& text, bool* applied)
{
    *applied = false;
    bool refused = false;
    for (QChar c : text) {
        // Characters after the end are dropped without being counted as refused.
        if (atEnd())
            break;
        // Line breaks and other controls of a pasted text are not typing.
        const Edit e = c.unicode() < 32 ? Edit::Refused : type(c);
        *applied = *applied || e == Edit::Accepted;
        refused = refused || e == Edit::Refused;
    }
    // Refused wins over Accepted: a paste with one bad character beeps even though its other
    // characters went in.
    return refused ? Edit::Refused : *applied ? Edit::Accepted : Edit::Ignored;
}

Edit AnswerField::clearRange(int from, int to)
{
    // Clamping and the swap let a reversed or overlong selection work. For example, clearRange(5,
    // 2) clears places 2 to 4 and leaves the cursor at 2.
    from = std::clamp(from, 0, length());
    to = std::clamp(to, 0, length());
    if (from > to)
        std::swap(from, to);
    // An empty range changes nothing, not even the cursor.
    if (from == to)
        return Edit::Ignored;
    for (int k = from; k < to; ++k)
        if (editable(k))
            text_[k] = Gap;
    cursor_ = from;
    return Edit::Accepted;
}

Edit AnswerField::replace(int from, int to, const QString& text)
{
    from = std::clamp(from, 0, length());
    to = std::clamp(to, 0, length());
    if (from > to)
        std::swap(from, to);
    if (text.isEmpty())
        return clearRange(from, to);
    // Worked out on a copy: a text of which nothing fits leaves the field,
    // and the selection it was typed over, as they were.
    AnswerField next = *this;
    next.clearRange(from, to);
    next.cursor_ = from;
    bool applied = false;
    const Edit e = next.applyText(text, &applied);
    // The copy is kept only when at least one character went in. Typing "-" over a selected "ca"
    // of "cat" leaves "ca" in place.
    if (applied)
        *this = next;
    return e;
}

void AnswerField::setCursor(int place) { cursor_ = std::clamp(place, 0, length()); }

void AnswerField::keepRightPlaces()
{
    // A value of -1 marks that no Gap has been found yet.
    cursor_ = -1;
    for (int k = 0; k < length(); ++k) {
        if (text_[k] == word_[k])
            continue;
        // Example: word "cat", answer "cot". The "c" and "t" stay, the "o" becomes "?", and the
        // cursor goes to 1.
        text_[k] = editable(k) ? Gap : word_[k];
    }
    for (int k = 0; k < length() && cursor_ < 0; ++k)
        if (editable(k) && text_[k] == Gap)
            cursor_ = k;
    if (cursor_ < 0)
        cursor_ = 0;
}

void AnswerField::showWord() { text_ = word_; }

void Game::start()
{
    score_ = 0;
    puzzleNumber_ = 0;
    field_ = AnswerField();
    // Every bit set means all twelve pieces are covered.
    covered_.set();
    setPhase(Phase::Loading);
}

QString Game::nextTopic(const Rnd& rnd)
{
    if (phase_ != Phase::Loading)
        return {};
    // The puzzle number advances only here, and newPuzzle refuses to run while it is still 0.
    puzzleNumber_ += 1;
    lastTopicIndex_ = single::drawTopic(lastTopicIndex_, rnd);
    return single::topicKey(lastTopicIndex_);
}

bool Game::newPuzzle(std::span<const QString> shown, std::span<const QString> capital, bool capitals,
                     const Rnd& rnd)
{
    if (phase_ != Phase::Loading || puzzleNumber_ < 1)
        return false;
    // Only as many words as the shorter of the two lists are drawn from.
    const int count = int(std::min(shown.size(), capital.size()));
    if (count < 1) {
        topicFailed();
        return false;
    }
    puzzleWordIndex_ = single::drawBelow(count, rnd);
    field_ = AnswerField(single::playedWord(shown[puzzleWordIndex_], capital[puzzleWordIndex_], capitals));
    covered_.set();
    const auto [p, q] = openingPieces(rnd);
    uncover(p);
    // Two pieces open, so coveredCount is 10 when the puzzle starts.
    uncover(q);
    tryNumber_ = 1;
    wordGuessed_ = false;
    setPhase(Phase::SettingUp);
    return true;
}

void Game::topicFailed()
{
    if (phase_ != Phase::Idle)
        setPhase(Phase::TopicFailed);
}

bool Game::opened()
{
    if (phase_ != Phase::SettingUp)
        return false;
    field_.setCursor(0);
    setPhase(Phase::Answering);
    return true;
}

Edit Game::keyDown(Key key) { return acceptingInput() ? field_.keyDown(key) : Edit::Ignored; }
Edit Game::keyPress(QChar c) { return acceptingInput() ? field_.keyPress(c) : Edit::Ignored; }

Edit Game::typeLetter(int code)
{
    // Codes that isAsciiLetter rejects are Ignored, not Refused, so a bad code never beeps.
    if (!acceptingInput() || !single::isAsciiLetter(QChar(char16_t(code))))
        return Edit::Ignored;
    return field_.type(QChar(char16_t(code)));
}

Edit Game::applyText(const QString& text) { return acceptingInput() ? field_.applyText(text) : Edit::Ignored; }
Edit Game::clearRange(int from, int to) { return acceptingInput() ? field_.clearRange(from, to) : Edit::Ignored; }
Edit Game::replace(int from, int to, const QString& text)
{
    return acceptingInput() ? field_.replace(from, to, text) : Edit::Ignored;
}

void Game::setCursor(int place)
{
    if (acceptingInput())
        field_.setCursor(place);
}

Game::Checked Game::submit()
{
    if (!acceptingInput())
        return {};
    if (field_.isRight()) {
        wordGuessed_ = true;
        setPhase(Phase::PuzzleOver);
        return {Answer::Right, Effect::None};
    }
    const int wasTry = tryNumber_;
    tryNumber_ += 1;
    // The try number is tested before it grows. A wrong answer on try 10 loses the puzzle, so nine
    // wrong answers reopen a piece each.
    if (wasTry == MaxTries) {
        wordGuessed_ = false;
        field_.showWord();
        setPhase(Phase::PuzzleOver);
        return {Answer::Lost, Effect::None};
    }
    field_.keepRightPlaces();
    setPhase(Phase::Checking);
    return {Answer::Wrong, Effect::Error};
}

int Game::reopen(const Rnd& rnd)
{
    if (phase_ != Phase::Checking)
        return -1;
    // The predicate skips pieces that are already open. A negative draw opens nothing, but
    // answering resumes all the same.
    const int piece = single::drawAvoiding(PieceCount, rnd, [this](int p) { return !covered_[p]; });
    if (piece >= 0)
        uncover(piece);
    setPhase(Phase::Answering);
    return piece;
}

Verdict Game::result()
{
    Verdict r;
    if (phase_ != Phase::PuzzleOver)
        return r;
    setPhase(Phase::Result);
    if (!wordGuessed_) {
        r.line1 = plainLine(QStringLiteral("Too bad !"));
        r.line2 = plainLine(QStringLiteral("Try another one !"));
        r.effect = Effect::Uhu;
        return r;
    }
    // A right answer on try 1 is worth 10 points and one on try 4 is worth 7, so ten puzzles give
    // at most 100.
    score_ += 11 - tryNumber_;
    if (score_ > 80 || (puzzleNumber_ < PuzzleCount && tryNumber_ < 4))
        r.line1 = plainLine(QStringLiteral("Well done !"));
    if (puzzleNumber_ == PuzzleCount) {
        r.line2 = plainLine(QStringLiteral("You scored ") + QString::number(score_) + QStringLiteral(" points."));
        r.effect = Effect::Success;
    } else {
        r.line2 = plainLine(tryNumber_ == 1 ? QStringLiteral("You got it first time.")
                                            : QStringLiteral("You got it in ") + QString::number(tryNumber_)
                                                  + QStringLiteral(" guesses."));
        r.effect = Effect::DingDong;
    }
    return r;
}

bool Game::finish()
{
    if (phase_ != Phase::Result)
        return false;
    // After the tenth puzzle the game goes back to Idle and no further topic is loaded.
    if (puzzleNumber_ >= PuzzleCount) {
        reset();
        return true;
    }
    covered_.set(); // the next puzzle is set up under all twelve covers
    setPhase(Phase::Loading);
    return false;
}

void Game::reset()
{
    setPhase(Phase::Idle);
    field_ = AnswerField();
    covered_.set();
}

void Game::uncover(int piece)
{
    // A piece number outside 0..11 is ignored, so a failed draw of -1 changes nothing.
    if (piece >= 0 && piece < PieceCount)
        covered_.reset(piece);
}

} // namespace jigsaw
