// The player set-up's typing rules as plain tables.
#include "setup/name_rules.h"

#include <QTest>

using names::KeyBoxAction;
using names::Move;

// Registers the two enums with Qt's meta-type system so they can be held in data columns and read
// back with QFETCH; addColumn for these types does not compile without it.
Q_DECLARE_METATYPE(names::KeyBoxAction)
Q_DECLARE_METATYPE(names::Move)

class TestNameRules : public QObject {
    Q_OBJECT
private slots:
    void nameBoxChar_data();
    void nameBoxChar();
    void keyBoxChar_data();
    void keyBoxChar();
    void onScreenLetter_data();
    void onScreenLetter();
    void enterMovesOn_data();
    void enterMovesOn();
    void setupComplete_data();
    void setupComplete();
    void duplicateKeyName_data();
    void duplicateKeyName();
    void cancelKeepsGame_data();
    void cancelKeepsGame();
};

// Typed characters in a name box: a small letter becomes a capital only at the start of the box or
// right after a blank. After an apostrophe or after "Mc" the typed letter stays small, unlike the
// on-screen rule below. Anything that is not a small letter comes back unchanged, including
// capitals, digits, blanks and accented letters.
void TestNameRules::nameBoxChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("result");
    QTest::newRow("empty box") << "" << QChar('t') << QChar('T');
    QTest::newRow("after a blank") << "Tom " << QChar('c') << QChar('C');
    QTest::newRow("inside a word") << "T" << QChar('o') << QChar('o');
    QTest::newRow("after an apostrophe stays small") << "O'" << QChar('b') << QChar('b');
    QTest::newRow("after Mc stays small") << "Mc" << QChar('d') << QChar('d');
    QTest::newRow("capital passes") << "" << QChar('T') << QChar('T');
    QTest::newRow("digit passes") << "" << QChar('7') << QChar('7');
    QTest::newRow("blank passes") << "Tom" << QChar(' ') << QChar(' ');
    QTest::newRow("accented letter passes") << "" << QChar(0xE9) << QChar(0xE9);
}

// Each row passes the box text as it was before the keystroke, plus the typed character, and
// expects the character that should go into the box.
void TestNameRules::nameBoxChar()
{
    QFETCH(QString, text);
    QFETCH(QChar, typed);
    QFETCH(QChar, result);
    QCOMPARE(names::nameBoxChar(text, typed), result);
}

// Key boxes take only the letters a to z in either case, and insert them as the capital. Digits,
// blanks, signs and accented letters are refused. Backspace passes through to the box, and a
// carriage return is reported as Enter.
void TestNameRules::keyBoxChar_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<KeyBoxAction>("action");
    QTest::addColumn<QChar>("capital");
    QTest::newRow("small letter") << QChar('q') << KeyBoxAction::Insert << QChar('Q');
    QTest::newRow("z") << QChar('z') << KeyBoxAction::Insert << QChar('Z');
    QTest::newRow("capital letter") << QChar('Q') << KeyBoxAction::Insert << QChar('Q');
    QTest::newRow("digit") << QChar('5') << KeyBoxAction::Refuse << QChar();
    QTest::newRow("blank") << QChar(' ') << KeyBoxAction::Refuse << QChar();
    QTest::newRow("question mark") << QChar('?') << KeyBoxAction::Refuse << QChar();
    QTest::newRow("accented letter") << QChar(0xE9) << KeyBoxAction::Refuse << QChar();
    QTest::newRow("backspace") << QChar('\b') << KeyBoxAction::Pass << QChar();
    QTest::newRow("enter") << QChar('\r') << KeyBoxAction::Enter << QChar();
}

void TestNameRules::keyBoxChar()
{
    QFETCH(QChar, typed);
    QFETCH(KeyBoxAction, action);
    QFETCH(QChar, capital);
    const names::KeyBoxResult r = names::keyBoxChar(typed);
    QCOMPARE(r.action, action);
    // Only an inserted letter has a meaningful capital. The other rows carry a null QChar that is
    // never compared, so the field's value for those actions is left open.
    if (action == KeyBoxAction::Insert)
        QCOMPARE(r.capital, capital);
}

// The on-screen keyboard capitalises in more places than typing does: after an apostrophe and
// after exactly "Mc". So "O'" plus b gives "O'B", and "Mc" plus d gives "McD". A small "mc", "Mac"
// or a hyphen does not trigger it, and in a key box the letter is always capital. The "M" row
// checks that the c of "Mc" itself stays small.
void TestNameRules::onScreenLetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keyBox");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QChar>("result");
    QTest::newRow("empty box") << "" << false << QChar('o') << QChar('O');
    QTest::newRow("after an apostrophe") << "O'" << false << QChar('b') << QChar('B');
    QTest::newRow("after Mc") << "Mc" << false << QChar('d') << QChar('D');
    QTest::newRow("M then c stays small") << "M" << false << QChar('c') << QChar('c');
    QTest::newRow("after a blank") << "Tom " << false << QChar('c') << QChar('C');
    QTest::newRow("after a hyphen stays small") << "Anne-" << false << QChar('m') << QChar('m');
    QTest::newRow("small mc is no Mc") << "mc" << false << QChar('d') << QChar('d');
    QTest::newRow("Mac is no Mc") << "Mac" << false << QChar('d') << QChar('d');
    QTest::newRow("inside a word") << "Tom" << false << QChar('s') << QChar('s');
    QTest::newRow("key box always capital") << "A" << true << QChar('b') << QChar('B');
}

void TestNameRules::onScreenLetter()
{
    QFETCH(QString, text);
    QFETCH(bool, keyBox);
    QFETCH(QChar, letter);
    QFETCH(QChar, result);
    QCOMPARE(names::onScreenLetter(text, keyBox, letter), result);
}

// Each row gives the box with the focus, whether the game is Fastfinger, whether there are two
// players and whether OK is enabled. It then gives the move expected from a typed Enter and from
// the on-screen Enter key. The box goes in as an int taken from the names enumerators.
void TestNameRules::enterMovesOn_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("fastfinger");
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<Move>("typed");
    QTest::addColumn<Move>("onScreen");
    using names::FirstKey;
    using names::FirstName;
    using names::SecondKey;
    using names::SecondName;
    // First name.
    QTest::newRow("first name, Fastfinger, two") << int(FirstName) << true << true << false << Move::FirstKey << Move::FirstKey;
    // Even with one player and OK enabled, Enter in the Fastfinger first name moves to the first
    // key box rather than pressing OK.
    QTest::newRow("first name, Fastfinger, one") << int(FirstName) << true << false << true << Move::FirstKey << Move::FirstKey;
    QTest::newRow("first name, other, two") << int(FirstName) << false << true << true << Move::SecondName << Move::SecondName;
    // Outside Fastfinger with one player, Enter in the first name presses OK when it is enabled
    // and otherwise does nothing.
    QTest::newRow("first name, other, one, OK") << int(FirstName) << false << false << true << Move::PressOk << Move::PressOk;
    QTest::newRow("first name, other, one, no OK") << int(FirstName) << false << false << false << Move::None << Move::None;
    // Second name.
    QTest::newRow("second name, Fastfinger, two") << int(SecondName) << true << true << true << Move::SecondKey << Move::SecondKey;
    QTest::newRow("second name, other, two, OK") << int(SecondName) << false << true << true << Move::PressOk << Move::PressOk;
    // With two players and OK disabled, Enter in the second name sends the focus back to the first
    // name.
    QTest::newRow("second name, other, two, no OK") << int(SecondName) << false << true << false << Move::FirstName << Move::FirstName;
    QTest::newRow("second name, one player") << int(SecondName) << false << false << true << Move::None << Move::None;
    // Key boxes (Fastfinger only).
    QTest::newRow("first key, two") << int(FirstKey) << true << true << false << Move::SecondName << Move::SecondName;
    QTest::newRow("first key, two, OK") << int(FirstKey) << true << true << true << Move::SecondName << Move::SecondName;
    QTest::newRow("first key, one, OK") << int(FirstKey) << true << false << true << Move::PressOk << Move::PressOk;
    // A key box whose Enter can neither move on nor press OK beeps instead of doing nothing.
    QTest::newRow("first key, one, no OK") << int(FirstKey) << true << false << false << Move::Beep << Move::Beep;
    QTest::newRow("second key, two, OK") << int(SecondKey) << true << true << true << Move::PressOk << Move::PressOk;
    QTest::newRow("second key, two, no OK") << int(SecondKey) << true << true << false << Move::Beep << Move::Beep;
    // This is the only row where the two Enters differ: on the second key box with one player, a
    // typed Enter presses OK while the on-screen Enter does nothing.
    QTest::newRow("second key, one player") << int(SecondKey) << true << false << true << Move::PressOk << Move::None;
}

void TestNameRules::enterMovesOn()
{
    QFETCH(int, box);
    QFETCH(bool, fastfinger);
    QFETCH(bool, twoPlayers);
    QFETCH(bool, okEnabled);
    QFETCH(Move, typed);
    QFETCH(Move, onScreen);
    // Brace initialisation fills the fields in declaration order, so this relies on SetupState
    // declaring fastfinger, twoPlayers and okEnabled in that order.
    const names::SetupState s{fastfinger, twoPlayers, okEnabled};
    QCOMPARE(names::typedEnter(box, s), typed);
    QCOMPARE(names::onScreenEnter(box, s), onScreen);
}

// Without Fastfinger only the two names matter, and the key boxes may stay empty. With Fastfinger
// both keys are needed too. The last row shows the one-player fill-ins "Computer" and "?" counting
// as a name and a key.
void TestNameRules::setupComplete_data()
{
    QTest::addColumn<bool>("fastfinger");
    QTest::addColumn<QStringList>("boxes"); // first name, second name, first key, second key
    QTest::addColumn<bool>("complete");
    QTest::newRow("names only, other game") << false << QStringList{"Ann", "Bob", "", ""} << true;
    QTest::newRow("second name missing") << false << QStringList{"Ann", "", "", ""} << false;
    QTest::newRow("first name missing") << false << QStringList{"", "Bob", "A", "B"} << false;
    QTest::newRow("Fastfinger without keys") << true << QStringList{"Ann", "Bob", "", ""} << false;
    QTest::newRow("Fastfinger, one key") << true << QStringList{"Ann", "Bob", "A", ""} << false;
    QTest::newRow("Fastfinger complete") << true << QStringList{"Ann", "Bob", "A", "B"} << true;
    QTest::newRow("against the computer") << true << QStringList{"Ann", "Computer", "A", "?"} << true;
}

void TestNameRules::setupComplete()
{
    QFETCH(bool, fastfinger);
    QFETCH(QStringList, boxes);
    QFETCH(bool, complete);
    // The row data must hold exactly four boxes, in the order named on the column, or the indexing
    // runs past the list.
    QCOMPARE(names::setupComplete(fastfinger, boxes[0], boxes[1], boxes[2], boxes[3]), complete);
}

// The other player's stored name is preferred over what that player's name box holds. When both
// are empty, the message falls back to a generic phrase.
void TestNameRules::duplicateKeyName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::newRow("stored name first") << "Bob" << "Robert" << "Bob chose that key.";
    QTest::newRow("then the name box") << "" << "Robert" << "Robert chose that key.";
    QTest::newRow("nobody named") << "" << "" << "The other player chose that key.";
}

void TestNameRules::duplicateKeyName()
{
    QFETCH(QString, stored);
    QFETCH(QString, box);
    QFETCH(QString, message);
    QCOMPARE(names::duplicateKeyMessage(names::otherPlayerName(stored, box)), message);
}

// Games are numbered 1 Fastfinger, 2 Matchmaker, 3 Three in a Row and 4 Guess what!, as the row
// names show. Three in a Row and Guess what! keep the game only when the players were confirmed
// before and OK is still enabled. Matchmaker and Fastfinger keep it on the stored players alone,
// and Fastfinger also needs both stored keys.
void TestNameRules::cancelKeepsGame_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("namesEntered");
    QTest::addColumn<bool>("keysEntered");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<int>("keyOne");
    QTest::addColumn<int>("keyTwo");
    QTest::addColumn<bool>("keeps");
    // One row per game with nothing ever stored: Cancel never keeps the game then.
    for (int game = 1; game <= 4; ++game)
        QTest::addRow("game %d, nothing ever entered", game) << game << false << false << false << "" << "" << 0 << 0 << false;
    // Confirmed before and still complete in the boxes.
    QTest::newRow("Three in a Row, confirmed") << 3 << true << true << false << "Ann" << "Bob" << 0 << 0 << true;
    QTest::newRow("Guess what!, confirmed") << 4 << true << true << false << "Ann" << "Bob" << 0 << 0 << true;
    // Fastfinger with the names confirmed but keysEntered false is not kept, even with OK enabled.
    QTest::newRow("Fastfinger, names confirmed but not keys, OK") << 1 << true << true << false << "Ann" << "Bob" << 0 << 0 << false;
    // A box emptied: only the stored players count.
    QTest::newRow("Three in a Row, box emptied") << 3 << false << true << false << "Ann" << "Bob" << 0 << 0 << false;
    QTest::newRow("Guess what!, box emptied") << 4 << false << true << false << "Ann" << "Bob" << 0 << 0 << false;
    QTest::newRow("Matchmaker, box emptied") << 2 << false << true << false << "Ann" << "Bob" << 0 << 0 << true;
    QTest::newRow("Fastfinger, box emptied") << 1 << false << true << true << "Ann" << "Bob" << 65 << 66 << true;
    // A stored key of 0 counts as missing, just as an empty stored name does in the row below.
    QTest::newRow("Fastfinger, a stored key missing") << 1 << false << true << true << "Ann" << "Bob" << 65 << 0 << false;
    QTest::newRow("Matchmaker, a stored name missing") << 2 << false << true << false << "Ann" << "" << 0 << 0 << false;
    // Complete boxes that were never confirmed.
    QTest::newRow("Guess what!, complete but never confirmed") << 4 << true << false << false << "" << "" << 0 << 0 << false;
}

void TestNameRules::cancelKeepsGame()
{
    QFETCH(int, game);
    QFETCH(bool, okEnabled);
    QFETCH(bool, namesEntered);
    QFETCH(bool, keysEntered);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(int, keyOne);
    QFETCH(int, keyTwo);
    QFETCH(bool, keeps);
    // Fields are assigned one by one, so any field of CancelState not set here keeps its default.
    names::CancelState s;
    s.currentGame = game;
    s.okEnabled = okEnabled;
    s.namesEntered = namesEntered;
    s.keysEntered = keysEntered;
    s.playerOneName = one;
    s.playerTwoName = two;
    s.playerOneKey = keyOne;
    s.playerTwoKey = keyTwo;
    QCOMPARE(names::cancelKeepsGame(s), keeps);
}

// The rules are plain functions with no widgets, so the test runs without creating an application
// object.
QTEST_APPLESS_MAIN(TestNameRules)
#include "tst_name_rules.moc"
