// The player set-up window: typing, the on-screen keyboard, duplicate keys,
// OK and Cancel as the entry point reports them, the keyboard's visibility
// and the Polish hover label.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/on_screen_keyboard.h"
#include "setup/player_setup.h"
#include "testkit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTestEventList>

namespace {
// Answers the duplicate-key message and keeps its text.
struct MessageCatcher {
    // Texts of every message box answered, in the order they appeared.
    QStringList texts;
    // Starts true and is ANDed with each box, so a single box in another format clears it for
    // good.
    bool plainText = true; // every message shown as plain text
    // Called with each window the world answers. Widgets other than message boxes are ignored, and
    // a message box is answered with OK so its modal call returns.
    void operator()(QWidget* w)
    {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            texts << box->text();
            plainText = plainText && box->textFormat() == Qt::PlainText;
            click(qobject_cast<QAbstractButton*>(box->button(QMessageBox::Ok)));
        }
    }
};

// Sends a synthetic move with no button held straight to the widget, the way hovering reaches it,
// without moving the real pointer.
void moveOver(QWidget* w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestPlayerSetup : public QObject {
    Q_OBJECT
private slots:
    // Qt calls init and cleanup around every test function and every data row, so each run starts
    // from a fresh TestWorld, and cleanup destroys it.
    void init();
    void cleanup();

    void keysAtTheirPlaces_data();
    void keysAtTheirPlaces();

    void typing_data();
    void typing();
    void onScreenKeys_data();
    void onScreenKeys();
    void duplicateKey_data();
    void duplicateKey();
    void onePlayerFastfinger();
    void twoPlayersClearsTheComputer();
    void typedEnterPressesOkWhenComplete();
    void onScreenEnterPressesOkOnceComplete();
    void cancel_data();
    void cancel();
    void askConfirms();
    void askPrepares_data();
    void askPrepares();
    void keyboardIsKeptBetweenShowings();
    void keyboardTooltips_data();
    void keyboardTooltips();
    void polishHoverLabel_data();
    void polishHoverLabel();
    void languageTable();

private:
    // Shows the set-up for a game as the games do and lets its opening run.
    GetNames& open(int game);

    // Counts beeps and answers windows shown modally through respond.
    std::unique_ptr<TestWorld> world;
};

void TestPlayerSetup::init() { world = std::make_unique<TestWorld>(); }

void TestPlayerSetup::cleanup() { world.reset(); }

// Shows the set-up window directly rather than through ask. It sets the current game, starts
// Timer2 and advances the virtual clock 20 units so the opening fills the boxes. Activating the
// window lets its boxes take the focus.
GetNames& TestPlayerSetup::open(int game)
{
    shared().CurrentGame = std::int16_t(game);
    // A second open reuses this window with whatever the previous showing left; askPrepares checks
    // that ask shows this same instance.
    GetNames& w = Windows::get<GetNames>();
    w.Timer2->start();
    w.show();
    QApplication::setActiveWindow(&w);
    VirtualClock::advance(20);
    return w;
}

// The set-up keyboard in twips inside Picture2. Letters are 585 apart, with a to m on the top row
// and n to z below. Apostrophe, space and delete follow m at 13, 14 and 15 × 585, and hyphen and
// the two carets follow z. b sits at 600, off the grid, while o is on it. Enter, code 0, spans
// both rows.
void TestPlayerSetup::keysAtTheirPlaces_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QRect>("place"); // twips inside Picture2
    QTest::newRow("a") << int('a') << QRect(0, 0, 585, 525);
    QTest::newRow("b") << int('b') << QRect(600, 0, 585, 525);
    QTest::newRow("m") << int('m') << QRect(7020, 0, 585, 525);
    QTest::newRow("apostrophe") << 39 << QRect(7605, 0, 585, 525);
    QTest::newRow("space") << 32 << QRect(8190, 0, 585, 525);
    QTest::newRow("delete") << 3 << QRect(8775, 0, 585, 525);
    QTest::newRow("n") << int('n') << QRect(0, 525, 585, 525);
    QTest::newRow("o") << int('o') << QRect(585, 525, 585, 525);
    QTest::newRow("z") << int('z') << QRect(7020, 525, 585, 525);
    QTest::newRow("hyphen") << 45 << QRect(7605, 525, 585, 525);
    QTest::newRow("caret left") << 1 << QRect(8190, 525, 585, 525);
    QTest::newRow("caret right") << 2 << QRect(8775, 525, 585, 525);
    QTest::newRow("Enter") << 0 << QRect(9360, 0, 705, 1050);
}

// The window is only fetched, never shown, so isVisibleTo checks each key's own hidden state
// relative to the window.
void TestPlayerSetup::keysAtTheirPlaces()
{
    QFETCH(int, code);
    QFETCH(QRect, place);
    GetNames& w = Windows::get<GetNames>();
    QPushButton* key = w.Letter(code);
    QVERIFY(key);
    QCOMPARE(key->parentWidget(), w.Picture2);
    QCOMPARE(key->objectName(), QStringLiteral("Letter%1").arg(code));
    QCOMPARE(tw::geometry(key), place);
    // The keys start hidden; letters are small.
    QVERIFY(!key->isVisibleTo(&w));
    // Letter keys show the small letter of their code until capitals are asked for.
    if (keys::isLetter(code))
        QCOMPARE(key->text(), QString(QChar(code)));
}

// Boxes are indexed 0 first name, 1 second name, 2 first key and 3 second key. The beeps column
// counts the refusals the world heard.
void TestPlayerSetup::typing_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("box");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    QTestEventList words;
    words.addKeyClicks("tom cat");
    QTest::newRow("two small words, two capitals") << 2 << 0 << words << "Tom Cat" << 0;

    QTestEventList apostrophe;
    apostrophe.addKeyClicks("o'brien");
    // Typed input keeps the letter after an apostrophe small, while the on-screen keys below give
    // "O'B".
    QTest::newRow("typed apostrophe keeps the small letter") << 3 << 1 << apostrophe << "O'brien" << 0;

    QTestEventList longName;
    longName.addKeyClicks(QString(26, QLatin1Char('x')));
    // Twenty-six x's leave 25 characters, the first capitalised. The 26th is refused silently,
    // since no beep is expected.
    QTest::newRow("26th character refused") << 4 << 0 << longName << QStringLiteral("X") + QString(24, 'x') << 0;

    QTestEventList digit;
    digit.addKeyClick(Qt::Key_5, Qt::NoModifier);
    QTest::newRow("digit in a key box beeps") << 1 << 2 << digit << "" << 1;

    QTestEventList letter;
    letter.addKeyClicks("q");
    QTest::newRow("small letter in a key box") << 1 << 3 << letter << "Q" << 0;

    QTestEventList two;
    two.addKeyClicks("qw");
    // The second letter is dropped without a beep; only refused characters beep.
    QTest::newRow("a key box holds one letter") << 1 << 2 << two << "Q" << 0;

    QTestEventList corrected;
    corrected.addKeyClicks("q");
    corrected.addKeyClick(Qt::Key_Backspace);
    corrected.addKeyClicks("-w");
    // q is typed and erased by backspace, the hyphen is refused with the one beep, and w is taken
    // as "W".
    QTest::newRow("backspace passes, a sign beeps") << 1 << 2 << corrected << "W" << 1;
}

void TestPlayerSetup::typing()
{
    QFETCH(int, game);
    QFETCH(int, box);
    QFETCH(QTestEventList, events);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    GetNames& w = open(game);
    // The events go straight to the box widget, whatever holds the focus.
    events.simulate(w.TextBox[box]);
    QCOMPARE(w.TextBox[box]->text(), text);
    QCOMPARE(world->beeps, beeps);
}

// The codes are those of the set-up keyboard: 1 caret left, 2 caret right, 3 delete. The on-screen
// rule gives "O'B" and "McD", where typing keeps the letter small.
void TestPlayerSetup::onScreenKeys_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("O'B") << 0 << QList<int>{'o', '\'', 'b'} << "O'B";
    QTest::newRow("McD") << 0 << QList<int>{'m', 'c', 'd'} << "McD";
    QTest::newRow("two words") << 1 << QList<int>{'t', 'o', 'm', ' ', 'c', 'a', 't'} << "Tom Cat";
    QTest::newRow("hyphen keeps the small letter") << 0 << QList<int>{'a', 'n', 'n', '-', 'm'} << "Ann-m";
    // "Abc", caret left twice, delete the "A", type at the start.
    QTest::newRow("caret keys and delete") << 0 << QList<int>{'a', 'b', 'c', 1, 1, 3, 'x'} << "xbc";
    // Right at the end changes nothing, so b follows A and stays small inside the word.
    QTest::newRow("right at the end stays") << 0 << QList<int>{'a', 2, 'b'} << "Ab";
    QTest::newRow("delete at the start does nothing") << 0 << QList<int>{'a', 1, 3} << "A";
    QTest::newRow("key box takes the capital") << 2 << QList<int>{'k'} << "K";
}

// ShowKeyboard is set before opening so the keys are visible, and game 1 makes the key boxes
// exist. ActiveBox follows the box that takes the focus, and clicks on the keys leave the focus
// there.
void TestPlayerSetup::onScreenKeys()
{
    QFETCH(int, box);
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    shared().ShowKeyboard = true;
    GetNames& w = open(1);
    w.TextBox[box]->setFocus();
    QCOMPARE(w.ActiveBox, box);
    for (int k : keys) {
        QVERIFY(w.Letter(k)->isVisible());
        click(w.Letter(k));
    }
    QCOMPARE(w.TextBox[box]->text(), text);
    // The box keeps the focus through the clicks.
    QCOMPARE(QApplication::focusWidget(), w.TextBox[box]);
}

// storedOther is the other player's stored name, and otherBox is what that player's name box
// holds. The markup row expects the tags to appear literally, which the catcher's plain-text check
// backs.
void TestPlayerSetup::duplicateKey_data()
{
    QTest::addColumn<QString>("storedOther");
    QTest::addColumn<QString>("otherBox");
    QTest::addColumn<int>("keyBox");
    QTest::addColumn<QString>("message");
    QTest::newRow("the other's stored name") << "Bob" << "Robert" << 2 << "Bob chose that key.";
    QTest::newRow("the other's name box") << "" << "Robert" << 2 << "Robert chose that key.";
    QTest::newRow("nobody named yet") << "" << "" << 2 << "The other player chose that key.";
    QTest::newRow("second key, first player's name") << "Ann" << "Annie" << 3 << "Ann chose that key.";
    QTest::newRow("a name that looks like markup") << "<u>Zoe" << "" << 2 << "<u>Zoe chose that key.";
}

// Key box 2 belongs to the first player, so the other player is player two, with name box 1 and
// key box 3; key box 3 flips all of these. The other player takes K first, then this box types k
// too. The result is one message and one beep, with this box emptied and its key left 0 while the
// other keeps 'K'. A different letter is then accepted without a new message.
void TestPlayerSetup::duplicateKey()
{
    QFETCH(QString, storedOther);
    QFETCH(QString, otherBox);
    QFETCH(int, keyBox);
    QFETCH(QString, message);
    MessageCatcher catcher;
    // Each message is answered as it appears, so the refusal does not block the test.
    world->respond([&catcher](QWidget* w) { catcher(w); });
    const bool first = keyBox == 2;
    (first ? shared().PlayerTwoName : shared().PlayerOneName) = storedOther;
    GetNames& w = open(1);
    w.TextBox[first ? 1 : 0]->setText(otherBox);
    QTest::keyClicks(w.TextBox[first ? 3 : 2], "k");
    QTest::keyClicks(w.TextBox[keyBox], "k");

    QCOMPARE(catcher.texts, QStringList{message});
    QVERIFY(catcher.plainText);
    QCOMPARE(world->beeps, 1);
    QCOMPARE(w.TextBox[keyBox]->text(), QString());
    QCOMPARE(first ? w.FirstKey : w.SecondKey, 0);
    QCOMPARE(first ? w.SecondKey : w.FirstKey, int('K'));
    // Another letter is taken.
    QTest::keyClicks(w.TextBox[keyBox], "j");
    QCOMPARE(first ? w.FirstKey : w.SecondKey, int('J'));
    QCOMPARE(catcher.texts.size(), 1);
}

// With one player, Fastfinger fills the second player as "Computer" with key "?" and disables
// those boxes. OK stays disabled until the first key is typed. Enter from the first name moves to
// the first key box, and Enter there with OK enabled presses OK. That closes the window and stores
// both players with the key codes 'A' and '?'.
void TestPlayerSetup::onePlayerFastfinger()
{
    shared().TwoPlayers = false;
    GetNames& w = open(1);
    QVERIFY(w.Option1->isChecked());
    QCOMPARE(w.TextBox[1]->text(), QStringLiteral("Computer"));
    QCOMPARE(w.TextBox[3]->text(), QStringLiteral("?"));
    QVERIFY(!w.TextBox[1]->isEnabled());
    QVERIFY(!w.TextBox[3]->isEnabled());
    QVERIFY(w.TextBox[2]->isVisible());
    QVERIFY(w.Label3->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.TextBox[0]);
    QVERIFY(!w.Command1->isEnabled());

    QTest::keyClicks(w.TextBox[0], "ann");
    QTest::keyClick(w.TextBox[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.TextBox[2]);
    QTest::keyClicks(w.TextBox[2], "a");
    QVERIFY(w.Command1->isEnabled());
    QTest::keyClick(w.TextBox[2], Qt::Key_Return);

    QVERIFY(!w.isVisible());
    const Shared& s = shared();
    QCOMPARE(s.PlayerOneName, QStringLiteral("Ann"));
    QCOMPARE(s.PlayerTwoName, QStringLiteral("Computer"));
    QCOMPARE(s.PlayerOneKey, std::int16_t('A'));
    QCOMPARE(s.PlayerTwoKey, std::int16_t('?'));
    QVERIFY(s.NamesEntered);
    QVERIFY(s.KeysEntered);
    QVERIFY(!s.TwoPlayers);
}

// Starting from a stored one-player game, the opening fills the computer's boxes, so OK is enabled
// at once. Choosing two players updates TwoPlayers straight away, empties and enables the second
// player's boxes, disables OK and moves the focus to the second name. In Fastfinger, OK comes back
// only once the second key is typed as well.
void TestPlayerSetup::twoPlayersClearsTheComputer()
{
    shared().TwoPlayers = false;
    shared().PlayerOneName = QStringLiteral("Ann");
    shared().PlayerOneKey = 'A';
    GetNames& w = open(1);
    QVERIFY(w.Command1->isEnabled());
    click(w.Option2);
    QVERIFY(shared().TwoPlayers);
    QCOMPARE(w.TextBox[1]->text(), QString());
    QCOMPARE(w.TextBox[3]->text(), QString());
    QVERIFY(w.TextBox[1]->isEnabled());
    QVERIFY(w.TextBox[3]->isEnabled());
    QVERIFY(!w.Command1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.TextBox[1]);
    QTest::keyClicks(w.TextBox[1], "bob");
    QVERIFY(!w.Command1->isEnabled()); // the second key is still missing
    QTest::keyClicks(w.TextBox[3], "b");
    QVERIFY(w.Command1->isEnabled());
}

// Three in a Row has no key boxes. Enter on the empty second name, with OK disabled, goes back to
// the first name; once both names are there, Enter presses OK. KeysEntered stays false because
// this game stores no keys.
void TestPlayerSetup::typedEnterPressesOkWhenComplete()
{
    GetNames& w = open(3);
    QVERIFY(!w.TextBox[2]->isVisible());
    QVERIFY(!w.Label4->isVisible());
    QTest::keyClicks(w.TextBox[0], "ann");
    QTest::keyClick(w.TextBox[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.TextBox[1]);
    QTest::keyClick(w.TextBox[1], Qt::Key_Return); // incomplete: back to the first name
    QCOMPARE(QApplication::focusWidget(), w.TextBox[0]);
    // keyClicks delivers to the second box even though the focus sits on the first.
    QTest::keyClicks(w.TextBox[1], "bob");
    QTest::keyClick(w.TextBox[1], Qt::Key_Return);
    QVERIFY(!w.isVisible());
    QCOMPARE(shared().PlayerOneName, QStringLiteral("Ann"));
    QCOMPARE(shared().PlayerTwoName, QStringLiteral("Bob"));
    QVERIFY(shared().NamesEntered);
    QVERIFY(!shared().KeysEntered);
}

// Guess what! is driven through the on-screen keys only. Enter on the first name moves to the
// second box without closing, and Enter on the completed second name presses OK.
void TestPlayerSetup::onScreenEnterPressesOkOnceComplete()
{
    shared().ShowKeyboard = true;
    GetNames& w = open(4);
    for (int k : {'a', 'l'})
        click(w.Letter(k));
    click(w.Letter(0));
    QVERIFY(w.isVisible());
    QCOMPARE(w.ActiveBox, 1);
    for (int k : {'b', 'o'})
        click(w.Letter(k));
    click(w.Letter(0));
    QVERIFY(!w.isVisible());
    QCOMPARE(shared().PlayerOneName, QStringLiteral("Al"));
    QCOMPARE(shared().PlayerTwoName, QStringLiteral("Bo"));

    // With both names there, Enter in the first name moves on and closes at once.
    GetNames& again = open(4);
    // The same window opens again with the stored names filled in, and the active box starts back
    // at the first name.
    QCOMPARE(again.ActiveBox, 0);
    click(again.Letter(0));
    QVERIFY(!again.isVisible());
}

// Each game is cancelled at its first opening, where it goes back to the menu, and as Change
// Players left untouched, where it stays. With a name box emptied, only Three in a Row and Guess
// what! go back to the menu, matching cancelKeepsGame. Escape is expected to behave as Cancel.
void TestPlayerSetup::cancel_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("storedBefore"); // a completed, confirmed set-up exists: Change Players
    QTest::addColumn<bool>("emptyAName");   // the first name box is emptied before Cancel
    QTest::addColumn<bool>("backToMenu");
    QTest::addColumn<bool>("escape"); // Escape, wherever the focus is, instead of a click on Cancel
    for (int game = 1; game <= 4; ++game) {
        QTest::addRow("game %d, first opening", game) << game << false << false << true << false;
        QTest::addRow("game %d, Change Players left alone", game) << game << true << false << false << false;
    }
    QTest::newRow("Three in a Row, name emptied") << 3 << true << true << true << false;
    QTest::newRow("Guess what!, name emptied") << 4 << true << true << true << false;
    QTest::newRow("Matchmaker, name emptied") << 2 << true << true << false << false;
    QTest::newRow("Fastfinger, name emptied") << 1 << true << true << false << false;
    QTest::newRow("Escape at the first opening") << 3 << false << false << true << true;
    QTest::newRow("Escape in Change Players") << 1 << true << false << false << true;
}

void TestPlayerSetup::cancel()
{
    QFETCH(int, game);
    QFETCH(bool, storedBefore);
    QFETCH(bool, emptyAName);
    QFETCH(bool, backToMenu);
    QFETCH(bool, escape);
    Shared& s = shared();
    if (storedBefore) {
        s.PlayerOneName = QStringLiteral("Ann");
        s.PlayerTwoName = QStringLiteral("Bob");
        s.PlayerOneKey = 'A';
        s.PlayerTwoKey = 'B';
        s.NamesEntered = true;
        s.KeysEntered = true;
    }
    s.CurrentGame = std::int16_t(game);
    int shown = 0;
    // respond runs while ask shows its window modally, so everything here happens inside the ask
    // call below.
    world->respond([&](QWidget* w) {
        auto* setup = qobject_cast<GetNames*>(w);
        QVERIFY(setup);
        ++shown;
        // The clock must run before the box is emptied; otherwise the opening would fill it again
        // from the stored name.
        VirtualClock::advance(20); // its opening
        if (emptyAName)
            setup->TextBox[0]->clear();
        if (escape) {
            // From a key box, which refuses every other key with a beep.
            QWidget* focus = game == 1 ? setup->TextBox[2] : setup->TextBox[0];
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            QCOMPARE(world->beeps, 0);
        } else {
            click(setup->Command2);
        }
    });
    // The first argument asks for key boxes, only in Fastfinger. The second marks a first opening
    // rather than Change Players.
    const GetNames::Outcome outcome = GetNames::ask(game == 1, !storedBefore);

    QCOMPARE(shown, 1);
    // An unanswered count of zero shows the modal showing was answered before ask returned.
    QCOMPARE(ModalHost::unanswered(), 0);
    QVERIFY(!Windows::get<GetNames>().isVisible());
    // SetupCancelled is set exactly when the outcome is CancelledIncomplete.
    QCOMPARE(outcome, backToMenu ? GetNames::Outcome::CancelledIncomplete : GetNames::Outcome::Cancelled);
    QCOMPARE(s.SetupCancelled, backToMenu);
    // Cancel never changes the stored players.
    QCOMPARE(s.PlayerOneName, storedBefore ? QStringLiteral("Ann") : QString());
    QCOMPARE(s.PlayerTwoName, storedBefore ? QStringLiteral("Bob") : QString());
    QCOMPARE(s.NamesEntered, storedBefore);
}

// Makes two ask calls. The first is a first opening confirmed by typing. The second is Change
// Players, confirmed by the on-screen Enter on the first name, which presses OK at once because
// the stored names already complete the set-up.
void TestPlayerSetup::askConfirms()
{
    Shared& s = shared();
    s.CurrentGame = 3;
    world->respond([](QWidget* w) {
        auto* setup = qobject_cast<GetNames*>(w);
        QVERIFY(setup);
        VirtualClock::advance(20);
        QTest::keyClicks(setup->TextBox[0], "ann");
        QTest::keyClick(setup->TextBox[0], Qt::Key_Return);
        QTest::keyClicks(setup->TextBox[1], "bob");
        QTest::keyClick(setup->TextBox[1], Qt::Key_Return); // complete: presses OK
    });
    QCOMPARE(GetNames::ask(false, true), GetNames::Outcome::Confirmed);
    QCOMPARE(ModalHost::unanswered(), 0);
    QCOMPARE(s.PlayerOneName, QStringLiteral("Ann"));
    QCOMPARE(s.PlayerTwoName, QStringLiteral("Bob"));
    QVERIFY(s.NamesEntered);
    QVERIFY(!s.SetupCancelled);

    // Change Players, confirmed by the on-screen Enter as soon as it is complete.
    s.ShowKeyboard = true;
    world->respond([](QWidget* w) {
        auto* setup = qobject_cast<GetNames*>(w);
        QVERIFY(setup);
        QApplication::setActiveWindow(setup); // as the window system does: its boxes take the focus
        VirtualClock::advance(20);
        QVERIFY(setup->Command1->isEnabled());
        QCOMPARE(setup->ActiveBox, 0);
        click(setup->Letter(keys::Enter));
    });
    QCOMPARE(GetNames::ask(false, false), GetNames::Outcome::Confirmed);
    QCOMPARE(ModalHost::unanswered(), 0);
    QCOMPARE(s.PlayerOneName, QStringLiteral("Ann"));
}

// Each row picks Fastfinger or Matchmaker by withKeys and sets the first stored name. It then
// checks what ask prepares before the opening runs and what the opening fills in.
void TestPlayerSetup::askPrepares_data()
{
    QTest::addColumn<bool>("withKeys");
    QTest::addColumn<bool>("opening");
    QTest::addColumn<QString>("storedFirst");  // PlayerOneName
    QTest::addColumn<QString>("firstBoxShown"); // before the opening fills the boxes
    QTest::newRow("opening, Fastfinger, nobody stored") << true << true << "" << "";
    QTest::newRow("opening, a first player stored") << false << true << "Ann" << "Left over";
    QTest::newRow("Change Players, Fastfinger") << true << false << "Ann" << "Left over";
    QTest::newRow("Change Players, no first player") << false << false << "" << "Left over";
}

void TestPlayerSetup::askPrepares()
{
    QFETCH(bool, withKeys);
    QFETCH(bool, opening);
    QFETCH(QString, storedFirst);
    QFETCH(QString, firstBoxShown);
    Shared& s = shared();
    s.CurrentGame = withKeys ? 1 : 2;
    s.PlayerOneName = storedFirst;
    // What an earlier showing may have left.
    GetNames& w = Windows::get<GetNames>();
    w.TextBox[0]->setText(QStringLiteral("Left over"));
    w.Command1->setEnabled(true);
    // Set opposite to what ask should do, so the checks see ask change the key rows.
    for (QWidget* c : {static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.TextBox[3])})
        c->setVisible(!withKeys);

    world->respond([&](QWidget* shown) {
        QCOMPARE(shown, &w);
        // Both key labels and both key boxes follow withKeys before the opening runs.
        for (QWidget* c : std::initializer_list<QWidget*>{w.Label3, w.Label4, w.TextBox[2], w.TextBox[3]})
            QCOMPARE(c->isVisibleTo(&w), withKeys);
        // OK starts disabled on a first opening and enabled for Change Players, whatever the
        // previous showing left.
        QCOMPARE(w.Command1->isEnabled(), !opening);
        // Only the Fastfinger first opening with nobody stored expects the box emptied before the
        // opening runs; the other rows still show the leftover text.
        QCOMPARE(w.TextBox[0]->text(), firstBoxShown);
        VirtualClock::advance(20); // the opening fills the box from what is stored
        QCOMPARE(w.TextBox[0]->text(), storedFirst);
        click(w.Command2);
    });
    GetNames::ask(withKeys, opening);
    QCOMPARE(ModalHost::unanswered(), 0);
}

// Window heights in twips are 2595 before the keyboard was ever shown, 3885 with it and 2700 once
// it is hidden again. The keyboard button stores ShowKeyboard in the shared state, so a later
// showing opens with the keys already visible.
void TestPlayerSetup::keyboardIsKeptBetweenShowings()
{
    GetNames& w = open(2);
    QCOMPARE(w.windowHeight(), GetNames::FirstHeight);
    QCOMPARE(w.height(), tw::px(2595));
    QVERIFY(!w.Letter('a')->isVisible());

    click(w.Command3);
    QCOMPARE(w.windowHeight(), GetNames::KeyboardHeight);
    QCOMPARE(w.height(), tw::px(3885));
    QVERIFY(shared().ShowKeyboard);
    // 33 keys: 26 letters plus apostrophe, space, delete, hyphen, the two carets and Enter.
    QCOMPARE(w.Keyboard->codes().size(), std::size_t(33));
    for (int code : w.Keyboard->codes())
        QVERIFY2(w.Letter(code)->isVisible(), qPrintable(QString::number(code)));
    QCOMPARE(QApplication::focusWidget(), w.TextBox[0]); // the focus goes back to the box

    click(w.Command2);
    // Cancel hides the window, and opening it again keeps ShowKeyboard from before.
    GetNames& again = open(2);
    QCOMPARE(again.windowHeight(), GetNames::KeyboardHeight);
    QVERIFY(again.Letter('z')->isVisible());

    click(again.Command3);
    QCOMPARE(again.windowHeight(), GetNames::HiddenKeysHeight);
    QCOMPARE(again.height(), tw::px(2700));
    QVERIFY(!shared().ShowKeyboard);
    QVERIFY(!again.Letter('z')->isVisible());
}

// Language 1 is English with no tooltips, 2 French, 3 German, and 4 Polish, which gets the hover
// label instead. The spaces around the texts belong to them.
void TestPlayerSetup::keyboardTooltips_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("hiddenTip");
    QTest::addColumn<QString>("shownTip");
    QTest::newRow("English") << 1 << "" << "";
    QTest::newRow("French") << 2 << " Montrer le clavier " << " Cacher le clavier ";
    QTest::newRow("German") << 3 << " Tastatur einblenden " << " Tastatur ausblenden ";
    QTest::newRow("Polish (a picture instead)") << 4 << "" << "";
}

void TestPlayerSetup::keyboardTooltips()
{
    QFETCH(int, language);
    QFETCH(QString, hiddenTip);
    QFETCH(QString, shownTip);
    shared().InterfaceLanguage = std::int16_t(language);
    GetNames& w = open(2);
    QCOMPARE(w.Command3->toolTip(), hiddenTip);
    click(w.Command3);
    QCOMPARE(w.Command3->toolTip(), shownTip);
    click(w.Command3);
    QCOMPARE(w.Command3->toolTip(), hiddenTip);
}

// Label 0 serves the short window and label 1 the window with the keyboard. The pointer counts 15
// twips per pixel, so x 40 gives 600 and y 2 gives 30. The second row's top of 2250 stays under
// the 2355 limit. With the keyboard shown, 1920 + 450 + 300 = 2670 is not held back.
void TestPlayerSetup::polishHoverLabel_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QPoint>("pointer"); // pixels inside the Keyboard button
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Left 240 + 150 - 480 is raised to 15; top 1920 + 450 + 300 is held at 2355 in the short window.
    QTest::newRow("short window, near the left") << false << QPoint(10, 30) << 0 << 15 << 2355;
    QTest::newRow("short window, above the limit") << false << QPoint(40, 2) << 0 << 240 + 600 - 480 << 1920 + 30 + 300;
    QTest::newRow("keyboard shown, no limit") << true << QPoint(60, 30) << 1 << 240 + 900 - 480 << 1920 + 450 + 300;
}

// After a rest of 700 clock units over the button, the label for the current window height shows,
// placed from the pointer; 699 is still too soon. Moving over the window hides it, and leaving
// before the delay cancels it. Only Polish arms the timer.
void TestPlayerSetup::polishHoverLabel()
{
    QFETCH(bool, keyboard);
    QFETCH(QPoint, pointer);
    QFETCH(int, label);
    QFETCH(int, left);
    QFETCH(int, top);
    shared().InterfaceLanguage = 4;
    shared().ShowKeyboard = keyboard;
    GetNames& w = open(2);
    QCOMPARE(w.KeyboardLabelIndex, label);

    moveOver(w.Command3, pointer);
    VirtualClock::advance(699);
    QVERIFY(!w.PolishLabel[label]->isVisible());
    VirtualClock::advance(1);
    QVERIFY(w.PolishLabel[label]->isVisible());
    QVERIFY(!w.PolishLabel[1 - label]->isVisible());
    QCOMPARE(tw::left(w.PolishLabel[label]), left);
    QCOMPARE(tw::top(w.PolishLabel[label]), top);
    // Resting again does not re-arm while a label shows.
    moveOver(w.Command3, pointer + QPoint(5, 0));
    // TimerLabel stays disabled while a label shows, so a further rest does not start a new delay.
    QVERIFY(!w.TimerLabel->isEnabled());

    // Moving onto the window itself hides it.
    moveOver(&w, QPoint(3, 3));
    QVERIFY(!w.PolishLabel[label]->isVisible());

    // An armed label that the pointer leaves for the window never shows.
    moveOver(w.Command3, pointer);
    moveOver(&w, QPoint(3, 3));
    VirtualClock::advance(1000);
    QVERIFY(!w.PolishLabel[0]->isVisible() && !w.PolishLabel[1]->isVisible());

    // Other languages arm nothing.
    shared().InterfaceLanguage = 2;
    moveOver(w.Command3, pointer);
    QVERIFY(!w.TimerLabel->isEnabled());
}

// The table is applied without showing the window. Language 1 clears every tooltip the other
// languages set.
void TestPlayerSetup::languageTable()
{
    GetNames& w = Windows::get<GetNames>();
    w.applyLanguageTable(2);
    QCOMPARE(w.Label1->toolTip(), QStringLiteral(" Nom du premier joueur ? "));
    QCOMPARE(w.Label2->toolTip(), QStringLiteral(" Nom du deuxième joueur ? "));
    QCOMPARE(w.Option2->toolTip(), QStringLiteral(" 2 joueurs "));
    w.applyLanguageTable(3);
    QCOMPARE(w.Label4->toolTip(), QStringLiteral(" Taste? "));
    QCOMPARE(w.Command2->toolTip(), QStringLiteral(" Abbrechen "));
    w.applyLanguageTable(4);
    QCOMPARE(w.Label3->toolTip(), QStringLiteral(" Klawisz? "));
    QCOMPARE(w.Option1->toolTip(), QStringLiteral(" 1 gracz "));
    w.applyLanguageTable(1);
    for (QWidget* c : std::initializer_list<QWidget*>{w.Label1, w.Label2, w.Label3, w.Label4, w.Option1, w.Option2,
                                                      w.Command2})
        QCOMPARE(c->toolTip(), QString());
}

QTEST_MAIN(TestPlayerSetup)
#include "tst_player_setup.moc"
