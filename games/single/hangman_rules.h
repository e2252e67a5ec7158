#pragma once
// Hangman's rules without a widget: the word as played and its mask, the
// topic's display name, matching a letter, the stages of the drawing and the
// swinging, and the flow of a game as one state the window renders. The
// window owns the timers, the drawing and the sounds.
#include "core/shared.h"
#include "games/single/single_rules.h"

#include <QString>
#include <deque>
#include <set>
#include <span>

namespace hangman {

using single::Effect;
using single::isAsciiLetter;
using single::playedWord;
using single::Rnd;
using single::topicName;

constexpr int FirstLetter = 'A'; // the letter buttons Letter(65)..Letter(90)
constexpr int LastLetter = 'Z';
constexpr int MaxWrong = 8;      // the eighth wrong letter completes the man
constexpr int SwingFrames = 8;


// Every ASCII letter becomes "-".
QString mask(const QString& word);

// As Label1 shows it: every character followed by one space.
QString display(const QString& masked);


// Puts every character of the word whose code is the letter's or its small
// letter's into the mask, in the word's own case; returns how many places.
int fill(const QString& word, QString* masked, int letter);

// The letter a key presses: a to z count as A to Z; -1 for any other key.
int letterForKey(int key);

// A letter button's caption: the capital, or its small letter.
QChar letterCaption(int code, bool capitals);

// One step of the swinging: which frame Man(0..4) hides and which it shows.
struct SwingStep {
    int hide;
    int show;
};
SwingStep swingStep(int frame);

class Game {
public:
    // The game writes AcceptingInput on the shared state as its phase
    // changes; it reads nothing else there.
    explicit Game(Shared& shared) : s_(shared) {}

    enum class Phase {
        Idle,        // no word; the letter buttons only speak
        Loading,     // the window loads the drawn topic, then newWord()
        Guessing,    // a letter may be pressed
        Checking,    // TimerCheck running for the first letter waiting
        Won,         // the word is complete: TimerEndGame running
        Lost,        // the eighth stage: TimerEndGame and TimerSwing running
        Revealed,    // the word and its picture shown: TimerFinal, then the result box
        TopicFailed, // the topic could not be loaded: the game ends without a result
    };

    Phase phase() const { return phase_; }
    bool acceptingInput() const { return phase_ == Phase::Guessing; }
    const QString& secretWord() const { return secretWord_; }
    const QString& maskedWord() const { return maskedWord_; }
    int secretWordIndex() const { return secretWordIndex_; }
    int wrongGuesses() const { return wrongGuesses_; }
    // The letter pressed last: the one TimerVoice speaks.
    int currentLetter() const { return currentLetter_; }
    // Letters pressed and not checked yet, in the order pressed.
    const std::deque<int>& waiting() const { return waiting_; }
    int lastTopicIndex() const { return lastTopicIndex_; }
    int swingFrame() const { return swingFrame_; }
    bool letterEnabled(int code) const;
    // Won, or the won word revealed.
    bool won() const { return wrongGuesses_ < MaxWrong; }

    // The drawing: Man(0) is up during a game; the head and face from the
    // first wrong letter; HangHim(0)..HangHim(bodyPartsShown() - 1).
    bool manShown() const
    {
        return phase_ != Phase::Idle && phase_ != Phase::Loading && phase_ != Phase::TopicFailed;
    }
    bool headShown() const { return wrongGuesses_ >= 1; }
    int bodyPartsShown() const { return wrongGuesses_ > 1 ? wrongGuesses_ - 1 : 0; }

    // "Start": the topic of the new word (index other than the last one's);
    // its key is returned for CurrentTopic. Only from Idle.
    QString start(const Rnd& rnd);
    // The loaded topic's words in both forms (their first WordCount): draws
    // the word and opens the guessing. A word without an ASCII letter is
    // found at once (Won). False, and the game over, when there are no words.
    bool newWord(std::span<const QString> shown, std::span<const QString> capital, bool capitals, const Rnd& rnd);
    // The load failed: the game is over, quietly.
    void topicFailed();

    enum class Press {
        Ignored,          // a disabled or unknown letter: nothing at all
        Spoken,           // the letter's name is spoken (TimerVoice)
        SpokenAndChecked, // spoken, and TimerCheck starts
        SpokenAndWaiting, // spoken, and checked after the letters before it
    };
    // A letter button or key (65..90). A letter pressed while a check is
    // pending waits its turn: every letter pressed is checked, in the order
    // pressed, however quickly they come.
    Press press(int code);

    struct Checked {
        int letter = 0; // the letter checked, now used up
        int matches = 0;
        Effect effect = Effect::None;
        bool another = false; // a letter waits: TimerCheck starts again
    };
    // TimerCheck tick: the first letter waiting is matched, counted and used up.
    Checked check();
    // TimerEndGame tick: the word is shown whole.
    bool reveal();
    // TimerFinal tick: the result box's text and the effect with it.
    // The game box: an empty first line above "You win !" or "You lose !".
    Verdict final() const;
    // TimerSwing tick: the frame to hide and the one to show.
    SwingStep swing();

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
    QString secretWord_;
    QString maskedWord_;
    int secretWordIndex_ = 0;
    int wrongGuesses_ = 0;
    int currentLetter_ = 0;
    int swingFrame_ = 0;
    int lastTopicIndex_ = 0;
    std::set<int> usedLetters_;
    std::deque<int> waiting_;
};

} // namespace hangman
