#pragma once
// The typing rules of the player set-up, free of widgets: which letters become
// capitals, what a key box accepts, where Enter moves on to, when the set-up is
// complete, whose name a duplicate key reports, and when Cancel keeps the game.
#include <QChar>
#include <QString>

namespace names {

// A name box holds at most this many characters; a key box one.
constexpr int MaxNameLength = 25;
constexpr int MaxKeyLength = 1;

// What the one-player game calls its second player.
inline const QString ComputerName = QStringLiteral("Computer");
inline const QString ComputerKey = QStringLiteral("?");

// The four boxes of the set-up, by their index in the window's box array.
enum Box { FirstName = 0, SecondName = 1, FirstKey = 2, SecondKey = 3 };

inline bool isKeyBox(int box) { return box == FirstKey || box == SecondKey; }

// A character typed on the physical keyboard into a name box holding `text`:
// a small letter a-z starts a word in capitals (empty box, or text ending in a
// blank); everything else goes in as typed.
QChar nameBoxChar(const QString& text, QChar typed);

// A character typed on the physical keyboard into a key box.
enum class KeyBoxAction {
    Insert,  // insert the returned capital
    Pass,    // let the box handle it (Backspace)
    Enter,   // swallowed; moves on
    Refuse,  // swallowed with a beep
};
struct KeyBoxResult {
    KeyBoxAction action;
    QChar capital; // for Insert
};
KeyBoxResult keyBoxChar(QChar typed);

// The letter an on-screen key a-z puts into a box: the capital in a key box,
// in an empty box, and after a blank, an apostrophe or "Mc"; else the small one.
QChar onScreenLetter(const QString& text, bool keyBox, QChar small);

// Enter, either typed or from the on-screen keyboard, moves on to one of these.
enum class Move { None, FirstName, SecondName, FirstKey, SecondKey, PressOk, Beep };

struct SetupState {
    bool fastfinger = false; // the keys are asked for too
    bool twoPlayers = true;
    bool okEnabled = false;
};
// Enter typed on the physical keyboard in `box`.
Move typedEnter(int box, const SetupState& s);
// The on-screen Enter key acting on `box`. (The window then presses OK as
// well whenever it is enabled.)
Move onScreenEnter(int box, const SetupState& s);

// OK is enabled once both names (and, in Fastfinger, both keys) are filled.
bool setupComplete(bool fastfinger, const QString& firstName, const QString& secondName, const QString& firstKey,
                   const QString& secondKey);

// The name shown in "... chose that key.": the other player's stored name,
// else the text of their name box, else "The other player".
QString otherPlayerName(const QString& storedName, const QString& boxName);
// The message for a key the other player already has.
QString duplicateKeyMessage(const QString& name);

// Cancel leaves the game as it was (rather than sending it back to the menu)
// when the players it needs are still there.
struct CancelState {
    int currentGame = 0; // 1 Fastfinger, 2 Matchmaker, 3 Three in a Row, 4 Guess what!
    bool okEnabled = false;
    bool namesEntered = false;
    bool keysEntered = false;
    QString playerOneName, playerTwoName; // stored
    int playerOneKey = 0, playerTwoKey = 0; // stored
};
bool cancelKeepsGame(const CancelState& s);

} // namespace names
