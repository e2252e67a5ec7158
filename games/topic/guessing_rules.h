#pragma once
// Guess what!'s rules without a widget: the shuffle, whose turn it is, which
// picture is in play, the article the answer starts with, the case of typed
// letters, judging, the scores, the end, and the computer's choice and typing.
// The window draws what the model reports and runs the one timer that
// belongs to the model's state (see State).
#include "core/shared.h"
#include "core/verdict.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace guessing {

constexpr int WordsInPlay = 9; // only the topic's first nine words are used

// The window's timers (milliseconds).
constexpr int FirstLetterMs = 1200; // Timer4: the computer's turn begins to its first letter
constexpr int LetterMs = 300;       // Timer4: one letter to the next
constexpr int BeforeEnterMs = 1000; // Timer4: the last letter to entering the answer
constexpr int JudgeMs = 1300;       // Timer5: entering to the verdict
constexpr int EndMs = 1200;         // Timer2: the ninth right answer to the end of the game

using Order = std::array<std::int16_t, WordsInPlay>;
using Rnd = std::function<double()>;

// The order the pictures come in (PlayOrder 0..8): word by word, a number from
// 0 to 8 drawn again while it repeats an earlier one. A source that keeps
// repeating (a scripted one can) is cut short: see drawFitting in the .cpp.
Order drawOrder(const Rnd& rnd);

// The article a word starts with, as written in the word (small and capital
// letters differ): the first of "a ", "an ", "un ", ... that it begins with,
// or an empty string.
QString article(const QString& word);
// What the answer box starts with: the word's article, taken from the capital
// form while capitals are in use.
QString startingText(const QString& word, const QString& capitalForm, bool capitals);

// The case a letter typed at `cursor` goes in with, on either keyboard. The
// letter follows the word: a capital where the word has a character below
// code 96 other than a space at the cursor (a capital, a digit), and
// everywhere while capitals are in use; else a small letter. Characters other
// than a to z and A to Z (accented letters among them) are left as typed.
QChar letterCase(const QString& word, int cursor, bool capitals, QChar typed);

// The answer box's text and cursor, as the on-screen keyboard edits them.
struct Edit {
    QString text;
    int cursor = 0;
};
enum class KeyResult { Edited, Enter, Ignored };
// On-screen key `key` (the index of Letter(key): 0 Enter, 1 cursor left,
// 2 cursor right, 3 delete, 32 space, 39 apostrophe, 45 hyphen, 97 to 122 the
// letters) pressed on the answer for `word`.
KeyResult pressKey(Edit& edit, int key, const QString& word, bool capitals);

// An answer names the word when it equals it exactly, in the shown or the
// capital form. An empty answer never does, even for an empty word.
bool isRight(const QString& answer, const QString& word, const QString& capitalForm);

// The word list beside the picture: words 0..8, each followed by a line break.
QString wordList(const Shared& shared);

// The computer's answer, chosen from a copy of the game at the start of its
// turn.
class ComputerPlayer {
public:
    struct Snapshot {
        std::array<QString, WordsInPlay> words; // as shown (TopicWords)
        std::array<bool, WordsInPlay> solved{};
        std::array<std::int16_t, WordsInPlay> guessCount{};
        int word = 0;          // the picture in play
        int previousWord = -1; // the picture of the previous turn
        int scoreSum = 0;
        int difficulty = 2;
    };

    explicit ComputerPlayer(Snapshot snapshot) : s_(std::move(snapshot)) {}

    // At Expert, the right word once the picture has been judged twice.
    // Otherwise a random word with the same article as the right one, never a
    // solved word above Beginner, never the previous turn's word while two or
    // more pictures are left. The right word always qualifies.
    int choose(const Rnd& rnd) const;

private:
    Snapshot s_;
};

// The flow of a game. Each state names the timer the window runs in it, or
// what it waits for.
enum class State {
    Ready,          // no game (before Start, after Stop)
    Typing,         // a human types the answer; the keyboards work
    ComputerTyping, // Timer4 runs: the computer types its answer
    Judging,        // Timer5 runs: the picture is uncovered, the verdict follows
    Judged,         // "Next" is shown; the turn ends when it is pressed
    Ending,         // Timer2 runs: the ninth right answer, the end follows
    GameOver,       // WinGame is open; Stop follows when it closes
};

// What the picture frame shows.
enum class Picture { None, QuestionMark, Word };

// The window-level state that the window draws from.
struct Board {
    std::array<bool, WordsInPlay> Solved{};
    std::array<std::int16_t, WordsInPlay> GuessCount{}; // judged answers to the word's picture
    std::int16_t TurnIndex = -1;    // position in PlayOrder of the picture in play
    std::int16_t PreviousWord = -1; // picture of the previous turn
    std::int16_t ComputerGuess = -1;
    std::int16_t TypedLength = 0; // characters of the computer's answer shown
    QString MessageName;
};

// One tick of the computer's typing.
struct TypingStep {
    QString text;   // the answer box now
    bool click;     // play "click.wav": a letter that is not a space came
    int intervalMs; // Timer4's interval from now on (FirstLetterMs once the answer is entered)
};

// One Guess what! game on the shared state: it writes PlayOrder,
// CurrentPlayer, PlayerOneScore and PlayerTwoScore, and reads the words,
// names, TwoPlayers, Difficulty and CapitalLetters. Calls that come in a
// state where they do not belong change nothing.
class Game {
public:
    Game(Shared& shared, Rnd rnd) : s_(shared), rnd_(std::move(rnd)) {}

    State state() const { return state_; }
    const Board& board() const { return board_; }

    // "Start": a fresh order, scores 0, the first turn.
    void start();
    // "Next": the next turn.
    void next();
    // The human enters an answer (Enter on either keyboard). False when no
    // answer is awaited from a human.
    bool enter(const QString& answer);
    // Timer4: the computer's next letter, or entering its answer.
    TypingStep typeTick();
    // Timer5: the verdict: Judged, or Ending after the ninth right answer.
    void judge();
    // Timer2: the winner is known; GameOver.
    void end();
    // Stop (also after every game). Scores, Solved and GuessCount stay.
    void stop();

    // The word of the picture in play, or -1.
    int word() const;
    Picture picture() const;
    // The answer box: the article at the start of a turn (TextBox, or
    // AnswerBox for the computer), then the computer's letters so far, or the
    // answer entered.
    QString answer() const { return answer_; }
    // After the verdict: whether the answer named the picture.
    bool lastRight() const { return lastRight_; }
    // Its sound: a ding-dong for a right answer, an "uh-oh" for a wrong one.
    Effect verdictEffect() const { return lastRight_ ? Effect::DingDong : Effect::Uhu; }

    // The keyboards work only while a human types.
    bool acceptsKeys() const { return state_ == State::Typing; }
    // A character typed on the physical keyboard at `cursor`.
    QChar typedKey(int cursor, QChar typed) const;
    // An on-screen key; Ignored unless a human types.
    KeyResult onScreenKey(Edit& edit, int key) const;

    int currentPlayer() const { return s_.CurrentPlayer; }
    // The current player is named "Computer" (also a human so named).
    bool computersTurn() const;
    // PlayerName: "Player: " and the current player's name, empty when no game.
    QString playerLabel() const;
    // Once the game is over: 1 or 2, and WinGame's verdict.
    int winner() const { return winner_; }
    Verdict ending() const;
    // Once the game is over: the laugh rather than the success tune.
    bool computerWon() const;

private:
    void beginTurn();
    void enterAnswer(const QString& answer);
    QString nameOf(int player) const;
    const QString& shownWord(int w) const { return s_.TopicWords[w]; }
    const QString& typedForm(int w) const;

    Shared& s_;
    Rnd rnd_;
    Board board_;
    State state_ = State::Ready;
    QString answer_;
    bool lastRight_ = false;
    int winner_ = 0;
};

} // namespace guessing
