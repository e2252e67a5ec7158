/*
 * Implements the Millionaire model: the fifteen-rung ladder, the verdict of a finished game, the
 * random question draw, and Game, a phase machine. Each Game operation checks the phase and does
 * nothing, returning false, -1 or an empty value, when called out of turn. A question runs
 * nextTopic, newQuestion, four showNextAnswer ticks, choose, revealRight and score, then next
 * returns to Asking unless the game is over. Every phase change mirrors acceptingInput into the
 * shared state.
 */
#include "games/single/millionaire_rules.h"

#include <algorithm>


namespace millionaire {
namespace {
struct Rung {
    const char16_t* caption;
    const char16_t* amount;
};
// Indexed by rung minus one; amount is the bare text that findWinnings returns and ending puts
// after the pound sign.
const Rung Ladder[QuestionCount] = {
    {u"  1      £100", u"100"},
    {u"  2      £200", u"200"},
    {u"  3      £300", u"300"},
    {u"  4      £500", u"500"},
    {u"  5      £1,000", u"1,000"},
    {u"  6      £2,000", u"2,000"},
    {u"  7      £4,000", u"4,000"},
    {u"  8      £8,000", u"8,000"},
    {u"  9      £16,000", u"16,000"},
    {u"10      £32,000", u"32,000"},
    {u"11      £64,000", u"64,000"},
    {u"12      £125,000", u"125,000"},
    {u"13      £250,000", u"250,000"},
    {u"14      £500,000", u"500,000"},
    {u"15      £1 MILLION", u"1 million"},
};
} // namespace

QString rungCaption(int rung)
{
    if (rung < 1 || rung > QuestionCount)
        return {};
    return QString::fromUtf16(Ladder[rung - 1].caption);
}

QString findWinnings(int correctCount, const QString& current)
{
    // Zero is tested before the range check, so 0 gives "0" rather than the current text; 3 gives
    // "300", while 16 or -1 return current unchanged.
    if (correctCount == 0)
        return QStringLiteral("0");
    if (correctCount < 1 || correctCount > QuestionCount)
        return current;
    return QString::fromUtf16(Ladder[correctCount - 1].amount);
}

Verdict ending(int correctCount)
{
    QString verdict;
    Verdict e;
    if (correctCount == QuestionCount) {
        verdict = QStringLiteral("Congratulations !");
        e.effect = Effect::Success;
    } else {
        // Eleven to fourteen right gives "Well done !", eight to ten "Not bad at all !"; below
        // eight the first line stays empty.
        if (correctCount > 10)
            verdict = QStringLiteral("Well done !");
        else if (correctCount >= 8)
            verdict = QStringLiteral("Not bad at all !");
        e.effect = Effect::Uhu;
    }
    e.line1 = plainLine(verdict);
    // For 9 right this gives "You've won £16,000."
    e.line2 = plainLine(correctCount == 0 ? QStringLiteral("You didn't win anything !")
                                          : QStringLiteral("You've won £") + findWinnings(correctCount, QString())
                                                + QLatin1Char('.'));
    return e;
}

bool drawQuestion(int wordCount, const Rnd& rnd, Question* out)
{
    if (wordCount < BoxCount)
        return false;
    Question q;
    for (int i = 0; i < BoxCount; ++i) {
        // Each word avoids those drawn before it, so the four are distinct; with at least four
        // words a free value always remains.
        q.choiceWords[i] = single::drawAvoiding(wordCount, rnd, [&](int w) {
            return std::find(q.choiceWords.begin(), q.choiceWords.begin() + i, w) != q.choiceWords.begin() + i;
        });
    }
    for (int i = 0; i < BoxCount; ++i) {
        q.boxOrder[i] = single::drawAvoiding(BoxCount, rnd, [&](int v) {
            return std::find(q.boxOrder.begin(), q.boxOrder.begin() + i, v) != q.boxOrder.begin() + i;
        });
        // boxOrder ends as a permutation of 0..3; the box holding 0 shows choiceWords[0], the
        // pictured word, so it is the right box.
        if (q.boxOrder[i] == 0)
            q.rightBox = i;
    }
    *out = q;
    return true;
}

int boxForKey(int key) { return key >= '1' && key <= '4' ? key - '1' : -1; }

void Game::start()
{
    correctCount_ = 0;
    chosenBox_ = -1;
    shownCount_ = -1;
    setPhase(Phase::Asking);
}

QString Game::nextTopic(const Rnd& rnd)
{
    if (phase_ != Phase::Asking)
        return {};
    lastTopicIndex_ = single::drawTopic(lastTopicIndex_, rnd);
    return single::topicKey(lastTopicIndex_);
}

bool Game::newQuestion(int wordCount, const Rnd& rnd)
{
    if (phase_ != Phase::Asking)
        return false;
    if (!drawQuestion(wordCount, rnd, &question_)) {
        topicFailed();
        return false;
    }
    shownCount_ = -1;
    chosenBox_ = -1;
    setPhase(Phase::ShowingAnswers);
    return true;
}

void Game::topicFailed()
{
    // After reset the phase is Idle and stays so, so a late load failure cannot end a stopped
    // game.
    if (phase_ != Phase::Idle)
        setPhase(Phase::TopicFailed);
}

int Game::showNextAnswer()
{
    if (phase_ != Phase::ShowingAnswers)
        return -1;
    // shownCount_ starts at -1, so ticks return 0, 1, 2, 3; the fourth moves on to
    // WaitingForChoice and later ticks return -1.
    shownCount_ += 1;
    if (shownCount_ == BoxCount - 1)
        setPhase(Phase::WaitingForChoice);
    return shownCount_;
}

int Game::wordInBox(int box) const
{
    // A box stays empty until its tick has come: with shownCount_ 1, boxes 2 and 3 give -1.
    if (box < 0 || box > shownCount_ || box >= BoxCount || phase_ == Phase::Idle || phase_ == Phase::Asking
        || phase_ == Phase::TopicFailed)
        return -1;
    return question_.choiceWords[question_.boxOrder[box]];
}

bool Game::choose(int box)
{
    if (!acceptingInput() || box < 0 || box >= BoxCount)
        return false;
    chosenBox_ = box;
    setPhase(Phase::ChoiceMade);
    return true;
}

bool Game::revealRight()
{
    if (phase_ != Phase::ChoiceMade)
        return false;
    setPhase(Phase::RightRevealed);
    return true;
}

Game::Scored Game::score()
{
    Scored s;
    if (phase_ != Phase::RightRevealed)
        return s;
    // The phase leaves RightRevealed below, so a second call returns a default Scored and cannot
    // count the answer twice.
    s.right = chosenBox_ == question_.rightBox;
    if (s.right)
        correctCount_ += 1;
    if (s.right && correctCount_ < QuestionCount) {
        s.effect = Effect::DingDong;
        setPhase(Phase::BetweenQuestions);
        return s;
    }
    // Reached on a wrong answer or on the fifteenth right one; verdict is empty when fewer than
    // eight were right.
    const Verdict e = ending(correctCount_);
    s.gameOver = true;
    s.effect = e.effect;
    s.verdict = e.line1.text();
    setPhase(Phase::GameOver);
    return s;
}

bool Game::next()
{
    if (phase_ != Phase::BetweenQuestions)
        return false;
    setPhase(Phase::Asking);
    return true;
}

int Game::litRung() const
{
    // reset keeps correctCount_, so this phase test is what darkens the ladder after Stop.
    return phase_ == Phase::Idle || phase_ == Phase::TopicFailed ? 0 : correctCount_;
}

BoxColour Game::boxColour(int box) const
{
    switch (phase_) {
    case Phase::RightRevealed:
    case Phase::BetweenQuestions:
    case Phase::GameOver:
        if (box == question_.rightBox)
            return BoxColour::Right;
        // A chosen wrong box keeps its Chosen colour beside the revealed right box.
        [[fallthrough]];
    case Phase::ChoiceMade:
        return box == chosenBox_ ? BoxColour::Chosen : BoxColour::White;
    default:
        return BoxColour::White;
    }
}

void Game::reset()
{
    setPhase(Phase::Idle);
    shownCount_ = -1;
    chosenBox_ = -1;
}

} // namespace millionaire
