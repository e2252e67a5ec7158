#pragma once
// Millionaire's rules without a widget: the random topic and question, the
// money ladder, the verdict of a game, and the flow of a game as one state
// the window renders. The window owns the timers and the sounds; each of its
// clicks, keys and timer ticks calls one operation here and then draws what
// the state says.
#include "core/shared.h"
#include "games/single/single_rules.h"

#include <QString>
#include <array>
#include <functional>

namespace millionaire {

using single::Effect;
using single::Rnd;

constexpr int QuestionCount = 15; // rungs of the ladder
constexpr int BoxCount = 4;       // answer boxes

// The caption of ladder rung 1..15 (label Money(rung - 1)); empty otherwise.
QString rungCaption(int rung);

// FindWinnings: the amount text for a count of right answers 0..15; any
// other count leaves the current text as it is.
QString findWinnings(int correctCount, const QString& current);

// How a game ends after a count of right answers: the result box's two lines
// and the effect played when the last answer has been scored.
Verdict ending(int correctCount);

// One question's draw: four different words of the topic, element 0 the
// pictured one, and which answer box shows which of them.
struct Question {
    std::array<int, BoxCount> choiceWords{}; // ChoiceWords: word indices
    std::array<int, BoxCount> boxOrder{};    // BoxOrder: box i shows choiceWords[boxOrder[i]]
    int rightBox = 0;                        // RightBox: the box with boxOrder 0
};
// Draws ChoiceWords[0], ChoiceWords[1..3], then BoxOrder[0..3], in this
// order. False (nothing drawn) when the topic has fewer than four words.
bool drawQuestion(int wordCount, const Rnd& rnd, Question* out);

// Keys 1 to 4 choose the boxes top left, top right, bottom left, bottom
// right; -1 for every other key (Enter and Space choose nothing).
int boxForKey(int key);

enum class BoxColour { White, Chosen, Right };

class Game {
public:
    // The game writes AcceptingInput on the shared state as its phase
    // changes; it reads nothing else there.
    explicit Game(Shared& shared) : s_(shared) {}

    enum class Phase {
        Idle,             // Start, Options, Notes and Menu shown; no question
        Asking,           // the window draws and loads a topic, then newQuestion()
        ShowingAnswers,   // TimerDisplay: one box more on each tick
        WaitingForChoice, // all four shown; answers accepted, no time limit
        ChoiceMade,       // TimerCheck running
        RightRevealed,    // TimerCheck2 running
        BetweenQuestions, // "Next" shown
        GameOver,         // TimerEnd running, then the result box
        TopicFailed,      // the topic could not be loaded: the game ends without a result
    };

    Phase phase() const { return phase_; }
    bool acceptingInput() const { return phase_ == Phase::WaitingForChoice; }
    int correctCount() const { return correctCount_; }
    int lastTopicIndex() const { return lastTopicIndex_; }
    const Question& question() const { return question_; }
    int shownCount() const { return shownCount_; }
    int chosenBox() const { return chosenBox_; }
    // The pictured word (its picture and, at the reveal, its recording).
    int pictureWord() const { return question_.choiceWords[0]; }

    // "Start": a new game; the window then asks the first question.
    void start();
    // The topic of the next question (index other than the last one's); its
    // key is returned for CurrentTopic. Only while Asking; empty otherwise.
    QString nextTopic(const Rnd& rnd);
    // The loaded topic's word count: draws the question and starts showing
    // answers. A topic of fewer than four words fails like a missing one.
    bool newQuestion(int wordCount, const Rnd& rnd);
    // The load failed: the game is over, quietly.
    void topicFailed();

    // TimerDisplay tick: fills the next box and returns it (its word is
    // wordInBox()); the fourth opens the answers. -1 when not showing answers.
    int showNextAnswer();
    // The word shown in a box, -1 while the box is empty.
    int wordInBox(int box) const;

    // A box clicked or chosen by key; false (nothing happens) unless answers
    // are accepted now.
    bool choose(int box);
    // TimerCheck tick: the right box is revealed.
    bool revealRight();

    struct Scored {
        bool right = false;
        bool gameOver = false;
        Effect effect = Effect::None;
        QString verdict; // set when the game is over
    };
    // TimerCheck2 tick: the answer counts. Only once per answer.
    Scored score();
    // "Next": on to the next question.
    bool next();

    // The rung lit on the ladder (0 for none).
    int litRung() const;
    BoxColour boxColour(int box) const;

    // "Stop", the end of the result box, the window's first tick.
    void reset();

private:
    void setPhase(Phase phase)
    {
        phase_ = phase;
        s_.AcceptingInput = acceptingInput();
    }

    Shared& s_;
    Phase phase_ = Phase::Idle;
    int correctCount_ = 0;
    int lastTopicIndex_ = 0; // the first question never comes from topic 0
    Question question_;
    int shownCount_ = -1;
    int chosenBox_ = -1;
};

} // namespace millionaire
