#pragma once
// Jigsaw's rules without a widget: the answer field's editing, the pieces,
// the score and verdicts, and the flow of a game of ten puzzles as one state
// the window renders. The window owns the timers, the pictures and the
// sounds, and routes every change to the answer field through this model.
#include "core/shared.h"
#include "games/single/single_rules.h"

#include <QString>
#include <bitset>
#include <span>
#include <utility>

namespace jigsaw {

using single::Effect;
using single::Rnd;

constexpr int PuzzleCount = 10; // puzzles in a game
constexpr int PieceCount = 12;  // Cover(0)..Cover(11)
constexpr int MaxTries = 10;    // the tenth wrong answer loses the puzzle
constexpr QChar Gap = u'?';     // a letter place not filled in yet

// A character a player may type at a letter place: A to Z, a to z and the
// Latin-1 letters (codes 192 to 255).
bool isLetter(QChar c);

// The field's places that can be typed over: the word's ASCII letters. Every
// other character of the word (space, hyphen, apostrophe, accented letter)
// is fixed: shown from the start, never "?" and never replaced.
bool isEditable(QChar wordChar);

// The word with every ASCII letter as "?".
QString mask(const QString& word);

// A typed letter in the case of the word's letter at its place: small over
// A..Z becomes a capital, a capital over a..z becomes small.
QChar followCase(QChar typed, QChar wordChar);

// The banner: "Topic: " and the topic's display name.
QString banner(const QString& key, bool american);

// The first two open pieces of a puzzle: never the middle pieces 5 and 6,
// and different from each other.
std::pair<int, int> openingPieces(const Rnd& rnd);

// What an edit did. The window beeps on Refused and redraws on Accepted.
enum class Edit {
    Accepted, // the text or the cursor changed as the rules say
    Refused,  // the rules refuse it: nothing changed (a beep)
    Ignored,  // nothing to do: nothing changed, no beep
};

// The keys that act on key down.
enum class Key { End, Home, Left, Up, Right, Down, Delete };

// The answer: one place per character of the word, in overwrite mode, the
// cursor standing before place cursor() (0..length()). No operation changes
// the length or a fixed character, so every way text may reach the field
// (typing, the on-screen keyboard, paste, drop, input methods, cut) goes
// through keyPress(), applyText() or clearRange().
class AnswerField {
public:
    AnswerField() = default;
    explicit AnswerField(const QString& word);

    const QString& word() const { return word_; }
    const QString& text() const { return text_; }
    int cursor() const { return cursor_; }
    int length() const { return int(word_.size()); }
    bool atEnd() const { return cursor_ == length(); }
    bool isRight() const { return text_ == word_; }

    // End, Home, Left/Up, Right/Down move the cursor; Delete turns the letter
    // place under the cursor back into "?" and moves on (a refusal at the end).
    Edit keyDown(Key key);
    // A typed character, Backspace (8) included. Enter is the game's submit.
    Edit keyPress(QChar c);
    // Backspace: the letter place before the cursor back to "?", the cursor
    // back one place; a refusal at the start.
    Edit backspace();
    // A character at the cursor: refused unless it is a letter or the word's
    // own character there; its case follows the word's place. It fills a
    // letter place; the word's own fixed character (an accented letter in
    // any case or without its accent) steps over it; any other letter over
    // fixed characters goes to the next letter place beyond them (refused
    // when there is none). Ignored at the end.
    Edit type(QChar c);

    // Text from a paste, a drop or an input method, one character after the
    // other as if typed, up to the end of the field; characters the rules
    // refuse are left out. Refused when any was left out (the rest stands).
    Edit applyText(const QString& text);
    // A selection removed (cut, Delete or Backspace over it, a drag moved
    // away): its letter places back to "?", the cursor at its start.
    Edit clearRange(int from, int to);
    // Text put in place of the places from..to (a key typed over a selection,
    // a paste, a drop or input-method text; none for a cut): the places are
    // cleared, then the text is applied from the first of them. When not one
    // of its characters can go in, nothing changes at all, the selection
    // included (Refused for a refused key, Ignored at the end).
    Edit replace(int from, int to, const QString& text);
    // A click in the field: the cursor there, kept within the field.
    void setCursor(int place);

    // After a wrong answer: right characters stay, fixed ones are the word's,
    // every other place is "?" again; the cursor before the first "?", or at
    // the start when none is left.
    void keepRightPlaces();
    // The word in full (the tenth wrong answer).
    void showWord();

private:
    bool editable(int place) const { return place >= 0 && place < length() && isEditable(word_[place]); }
    Edit applyText(const QString& text, bool* applied);

    QString word_;
    QString text_;
    int cursor_ = 0;
};

class Game {
public:
    // The game writes AcceptingInput on the shared state as its phase
    // changes; it reads nothing else there.
    explicit Game(Shared& shared) : s_(shared) {}

    enum class Phase {
        Idle,        // no game
        Loading,     // the window draws and loads the next topic, then newPuzzle()
        SettingUp,   // TimerShowPicture: the white sheet slides away
        Answering,   // the answer field takes keys
        Checking,    // a wrong answer: Timer2 running
        PuzzleOver,  // the whole picture shown: TimerEndGame running
        Result,      // the result box is up
        TopicFailed, // the topic could not be loaded: the game ends without a result
    };

    Phase phase() const { return phase_; }
    bool acceptingInput() const { return phase_ == Phase::Answering; }
    int puzzleNumber() const { return puzzleNumber_; }
    int score() const { return score_; }
    int puzzleWordIndex() const { return puzzleWordIndex_; }
    const QString& puzzleWord() const { return field_.word(); }
    int tryNumber() const { return tryNumber_; }
    bool wordGuessed() const { return wordGuessed_; }
    int lastTopicIndex() const { return lastTopicIndex_; }
    const AnswerField& field() const { return field_; }
    bool pieceCovered(int piece) const { return piece >= 0 && piece < PieceCount && covered_[piece]; }
    int coveredCount() const { return int(covered_.count()); }
    // The covers gone and the whole outline up, at the end of a puzzle.
    bool wholePictureShown() const { return phase_ == Phase::PuzzleOver || phase_ == Phase::Result; }

    // "Start": a new game; the window then loads the first puzzle's topic.
    void start();
    // The next puzzle's number and topic (index other than the last one's);
    // the key is returned for CurrentTopic. Only while Loading.
    QString nextTopic(const Rnd& rnd);
    // The loaded topic's words in both forms (their first WordCount): draws
    // the word, masks it and opens two pieces. False, and the game over,
    // when there are no words.
    bool newPuzzle(std::span<const QString> shown, std::span<const QString> capital, bool capitals,
                   const Rnd& rnd);
    // The load failed: the game is over, quietly.
    void topicFailed();
    // TimerShowPicture is done: answers are taken.
    bool opened();

    // The answer field, while answers are taken (Ignored otherwise).
    Edit keyDown(Key key);
    Edit keyPress(QChar c);
    Edit typeLetter(int code); // the on-screen keyboard's Letter(code)
    Edit applyText(const QString& text);
    Edit clearRange(int from, int to);
    Edit replace(int from, int to, const QString& text);
    void setCursor(int place);

    enum class Answer { NotTaken, Right, Wrong, Lost };
    struct Checked {
        Answer answer = Answer::NotTaken;
        Effect effect = Effect::None;
    };
    // Enter: the answer is checked. Right and Lost end the puzzle (the word's
    // recording plays); Wrong keeps the right places and waits for reopen().
    Checked submit();
    // Timer2 tick: one more piece uncovered (returned), answers taken again.
    int reopen(const Rnd& rnd);
    // TimerEndGame tick: the points are added; the result box's text.
    Verdict result();
    // The result box closed: true when the game is over (back to Idle),
    // false when the next puzzle is to be loaded.
    bool finish();

    // "Stop" and the window's first tick.
    void reset();

private:
    void setPhase(Phase phase)
    {
        phase_ = phase;
        s_.AcceptingInput = acceptingInput();
    }

    Shared& s_;
    void uncover(int piece);

    Phase phase_ = Phase::Idle;
    int puzzleNumber_ = 0;
    int score_ = 0;
    int puzzleWordIndex_ = 0;
    int tryNumber_ = 1;
    bool wordGuessed_ = false;
    int lastTopicIndex_ = 0;
    AnswerField field_;
    std::bitset<PieceCount> covered_;
};

} // namespace jigsaw
