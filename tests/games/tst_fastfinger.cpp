// Fastfinger driven through its window: the deal on the virtual clock with
// scripted draws, key presses, the result boxes, the computer player, Pause,
// and whole games against the computer.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "games/topic/snap.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"
#include "draws_script.h"
#include "fixtures.h"
#include "testkit.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
using testdraws::pick;
using testdraws::picks;

// Sound effect files written into the program folder for each test; effectsPlayed keeps only these
// names from the sound log, so word recordings such as Birds3.wav do not count.
const QStringList Effects = {"dingdong.wav", "error.wav", "success.wav", "laugh.wav", "complete.wav"};

// What the game showed while a result box was up.
struct Look {
    // Defaults stand for a window not yet looked at: enabled, and no timer seen running.
    bool windowEnabled = true;
    bool gameTimerRunning = false;
    QString leftWord, rightWord;
};
} // namespace

class FastfingerTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh world for each test, so timers, sounds and windows do not carry over; cleanup
        // drops it again.
        world = std::make_unique<TestWorld>();
        boxes.clear();
        app.setAsProgramFolder();
        for (const QString& e : Effects)
            app.write("Sounds/" + e, tinyWav());
        // Only result boxes are recorded, and for each one the look below is taken while the box
        // is up.
        boxes.onlyResultBoxes = true;
        boxes.look = [](Look& s) {
            Snap& w = Windows::get<Snap>();
            s.windowEnabled = w.isEnabled();
            // Any one of these timers running counts, so the flag is ORed over the whole list.
            for (Timer* t : {w.Timer1, w.Timer4, w.SoundTimer1, w.SoundTimer2, w.OpeningTimer, w.Timer3, w.TimerLabel})
                s.gameTimerRunning = s.gameTimerRunning || t->isEnabled();
            s.leftWord = w.WordBox[0]->text();
            s.rightWord = w.WordBox[1]->text();
        };
        boxes.listen(*world);
    }
    void cleanup() { world.reset(); }

    void theFirstTwoDeals()
    {
        twoPlayers();
        loadTopic(9);
        // pick(3, 9) and pick(5, 9) make the first two cards word 3 and word 5.
        Random::setSequence(picks({3, 5}, 9));
        Snap& w = open();
        QCOMPARE(w.PlayA->text(), QStringLiteral("Ann (A)"));
        QCOMPARE(w.PlayB->text(), QStringLiteral("Bob (L)"));
        for (int i = 0; i < 2; ++i) // each score box 120 to the right of its player label
            QCOMPARE(tw::left(w.ScoreBox[i]), tw::left(i ? w.PlayB : w.PlayA) + tw::width(i ? w.PlayB : w.PlayA) + 120);

        // Start deals the first card on the left at once; its point comes from player one, 25 to
        // 24, and the pot holds 1.
        click(w.Command1);
        QCOMPARE(board(w), (QStringList{"word 3", "", "1", "24", "25"}));
        QVERIFY(!w.Image1[0]->picture().isNull());
        QVERIFY(w.Image1[1]->picture().isNull());
        QVERIFY(w.Command10->isVisible() && w.Command2->isVisible() && w.Command1->isHidden());
        QCOMPARE(w.Command10->text(), QStringLiteral("Pause"));
        // 20 ms after a card its recording plays, named from the topic folder and the word number.
        VirtualClock::advance(20);
        QCOMPARE(world->sound.names().last(), QStringLiteral("Birds3.wav"));

        // 20 + 1479 = 1499 ms after Start the right card is still empty; at 1500 ms it is dealt,
        // its point taken from player two.
        VirtualClock::advance(1479);
        QCOMPARE(w.WordBox[1]->text(), QString());
        VirtualClock::advance(1);
        QCOMPARE(board(w), (QStringList{"word 3", "word 5", "2", "24", "24"}));
        VirtualClock::advance(20);
        QCOMPARE(world->sound.names().last(), QStringLiteral("Birds5.wav"));
        QCOMPARE(shared().ScratchPath, QStringLiteral("Birds/Birds5.wav"));
        // Dealing plays recordings only, no effect.
        QVERIFY(!effectsPlayed().size());
    }

    void aPressWithSevenInThePot_data()
    {
        QTest::addColumn<bool>("match");
        QTest::addColumn<char>("key");
        QTest::addColumn<bool>("effectsOn");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<int>("scoreOne");
        QTest::addColumn<int>("scoreTwo");
        QTest::addColumn<QString>("effect");
        // Seven deals: player one 21, player two 22, seven in the pot.
        QTest::newRow("player one, right") << true << 'a' << true << "Correct!" << "Ann wins!" << 28 << 22 << "dingdong.wav";
        QTest::newRow("player two, right") << true << 'L' << true << "Correct!" << "Bob wins!" << 21 << 29 << "dingdong.wav";
        // Either case of a player's key counts. A wrong press gives the pot to the other player:
        // Ann's wrong 'A' makes Bob 22 + 7 = 29.
        QTest::newRow("player one, wrong") << false << 'A' << true << "Wrong!" << "Bob wins!" << 21 << 29 << "error.wav";
        QTest::newRow("player two, wrong") << false << 'l' << true << "Wrong!" << "Ann wins!" << 28 << 22 << "error.wav";
        QTest::newRow("effects off") << true << 'a' << false << "Correct!" << "Ann wins!" << 28 << 22 << "";
    }
    void aPressWithSevenInThePot()
    {
        QFETCH(bool, match);
        QFETCH(char, key);
        QFETCH(bool, effectsOn);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(int, scoreOne);
        QFETCH(int, scoreTwo);
        QFETCH(QString, effect);
        twoPlayers();
        loadTopic(9);
        shared().SoundEffectsOn = effectsOn;
        // Left 0 2 4 and then 5 (a match) or 6; right 1 3 5. After the point the
        // left draw offers the last left word first, which must be drawn again.
        const int seventh = match ? 5 : 6;
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, seventh, seventh, 7}, 9));
        Snap& w = open();
        click(w.Command1);
        // Start deals one card and each of six intervals another, seven in all: four left cards
        // take player one from 25 to 21, three right cards take player two from 25 to 22.
        VirtualClock::advance(6 * 1500);
        QCOMPARE(board(w), (QStringList{QStringLiteral("word %1").arg(seventh), "word 5", "7", "21", "22"}));
        VirtualClock::advance(20);
        // Clears the sounds so far, so effectsPlayed below sees only the press's effect.
        world->sound.played.clear();

        press(w, key);
        // The result box comes up during the press itself, with the window disabled and all game
        // timers stopped.
        QCOMPARE(boxes.shown.size(), 1);
        const auto& box = boxes.shown[0];
        QCOMPARE(box.box, QStringLiteral("WinPoints"));
        QCOMPARE(box.line1, line1);
        QCOMPARE(box.line2, line2);
        QVERIFY(!box.windowEnabled);
        QVERIFY(!box.gameTimerRunning);
        // The box sits 5160 twips right of and 6840 twips below the window's Background panel,
        // counted from the window's position in twips; the game's end box in
        // fiftyCardsWithNoPressEndWithNoOne uses 6060 instead.
        QCOMPARE(box.place, QPoint(tw::fromPx(w.x()) + tw::left(w.Background) + 5160,
                                   tw::fromPx(w.y()) + tw::top(w.Background) + 6840));
        QCOMPARE(effectsPlayed(), effect.isEmpty() ? QStringList{} : QStringList{effect});

        // Continue: the cards are emptied, the pot is empty, and the next card
        // comes on the left 100 ms later, never the word last on the left.
        // The panel has the focus, so a key cannot press Stop.
        QVERIFY(w.isEnabled());
        QCOMPARE(w.focusWidget(), w.Background);
        // After Continue the winner has the pot: 21 + 7 = 28 for player one or 22 + 7 = 29 for
        // player two.
        QCOMPARE(board(w), (QStringList{"", "", "0", QString::number(scoreOne), QString::number(scoreTwo)}));
        // The 50 points are kept across the point: both scores plus the cards in the pot.
        QCOMPARE(shared().PlayerOneScore + shared().PlayerTwoScore + shared().PlayedCount, 50);
        press(w, key); // no card since the point: ignored
        QCOMPARE(boxes.shown.size(), 1);
        VirtualClock::advance(99);
        QCOMPARE(w.WordBox[0]->text(), QString());
        VirtualClock::advance(1);
        // The first card after the point comes 100 ms later, as word 7.
        QCOMPARE(w.WordBox[0]->text(), QStringLiteral("word 7"));
        QCOMPARE(w.WordBox[1]->text(), QString());
        // A new pot: this card's point counts 1.
        QCOMPARE(w.Played->text(), QStringLiteral("1"));
        VirtualClock::advance(1499);
        QCOMPARE(w.WordBox[1]->text(), QString());
        VirtualClock::advance(1);
        // The right card follows at the usual 1500 ms.
        QVERIFY(!w.WordBox[1]->text().isEmpty());
    }

    // A whole game with the keyboard alone, from the menu's button to the
    // result box: Tab and Enter on the menu, Enter on Start, a player's key
    // on a match, Enter on Continue and on the last box's OK.
    void aWholeGameByKeysAlone()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 5, 5, 7}, 9)); // the seventh card matches
        boxes.byKeys = true;
        fixture::menuOpened(); // the title picture gone: keys reach the buttons
        Menu& menu = Windows::get<Menu>();
        QVERIFY(tabTo(menu.SelectGame[0]));
        QVERIFY(pressKey(Qt::Key_Return));
        // The same wait open() uses before the game window is shown.
        VirtualClock::advance(50 + 500);
        Snap& w = Windows::get<Snap>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), w.Command1); // the keyboard's once the window is active
        QVERIFY(pressKey(Qt::Key_Return)); // Start
        // Seven deals plus 20 ms: the seventh, word 5, matches the right card and its recording
        // has played.
        VirtualClock::advance(6 * 1500 + 20);
        QCOMPARE(unnamedControls(&w), QStringList()); // cards and all, for a screen reader
        // Typing a, player one's key in lower case, takes the pot.
        QVERIFY(typeKeys(QStringLiteral("a")));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("Ann wins!"));
        // Lets the game run one deal interval at a time until its end box; the cap of 100
        // intervals fails a game that never ends instead of hanging.
        for (int deal = 0; boxes.shown.size() < 2; ++deal) {
            QVERIFY2(deal < 100, "the game does not end");
            VirtualClock::advance(1500);
        }
        QCOMPARE(boxes.shown[1].box, QStringLiteral("WinGame"));
        expectReady(w);
    }

    void aPlayerAtNoughtLosesNothingMore()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(picks({0, 1, 2, 3, 4}, 9));
        Snap& w = open();
        click(w.Command1); // left: 24, 25, pot 1
        Shared& s = shared();
        s.PlayerOneScore = 0; // as if player one had lost every point since
        // 49 keeps the total at 50 with the one card in the pot.
        s.PlayerTwoScore = 49;
        VirtualClock::advance(1500); // right: from player two
        QCOMPARE(board(w).mid(2), (QStringList{"2", "0", "48"}));
        VirtualClock::advance(1500); // left: player one has none, so from player two
        QCOMPARE(board(w).mid(2), (QStringList{"3", "0", "47"}));
    }

    void fiftyCardsWithNoPressEndWithNoOne()
    {
        twoPlayers();
        loadTopic(9);
        // Neighbouring values always differ, so no left and right card ever match and nobody
        // presses.
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
        Snap& w = open();
        click(w.Command1);
        // Start dealt card 1; each interval deals one more, moving a point from the scores into
        // the pot without any score going below 0.
        for (int deal = 2; deal <= 50; ++deal) {
            VirtualClock::advance(1500);
            const Shared& s = shared();
            QCOMPARE(s.PlayedCount, deal);
            QCOMPARE(s.PlayerOneScore + s.PlayerTwoScore + s.PlayedCount, 50);
            QVERIFY(s.PlayerOneScore >= 0 && s.PlayerTwoScore >= 0);
        }
        // All 50 points lie in the pot and both scores are 0.
        QCOMPARE(board(w).mid(2), (QStringList{"50", "0", "0"}));
        QVERIFY(boxes.shown.isEmpty());
        // One more interval ends the game with no winner.
        VirtualClock::advance(1500);
        QCOMPARE(boxes.shown.size(), 1);
        const auto& box = boxes.shown[0];
        QCOMPARE(box.box, QStringLiteral("WinGame"));
        // The end box's first line holds the winner's name, here No-one, and the second the rest
        // of the sentence.
        QCOMPARE(box.line1, QStringLiteral("No-one"));
        QCOMPARE(box.line2, QStringLiteral("wins that game!"));
        QVERIFY(!box.windowEnabled);
        QVERIFY(!box.gameTimerRunning);
        QVERIFY(box.leftWord.isEmpty() && box.rightWord.isEmpty());
        QCOMPARE(box.place, QPoint(tw::fromPx(w.x()) + tw::left(w.Background) + 5160,
                                   tw::fromPx(w.y()) + tw::top(w.Background) + 6060));
        QCOMPARE(effectsPlayed(), QStringList{"complete.wav"});
        expectReady(w);
    }

    void theComputerPressesAfterItsReactionTime_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("speed"); // set through the Options dialog's call; 0 keeps 1500
        QTest::addColumn<int>("reaction");
        // The rows fit reaction = deal interval x 0.9, 0.6 or 0.35 for levels 1 to 3: 1500 x 0.35
        // = 525, 1000 x 0.35 = 350, 2500 x 0.9 = 2250.
        QTest::newRow("Beginner") << 1 << 0 << 1350;
        QTest::newRow("Intermediate") << 2 << 0 << 900;
        QTest::newRow("Expert") << 3 << 0 << 525;
        QTest::newRow("Expert at 1000 ms") << 3 << 1000 << 350;
        QTest::newRow("Beginner at 2500 ms") << 1 << 2500 << 2250;
    }
    void theComputerPressesAfterItsReactionTime()
    {
        QFETCH(int, level);
        QFETCH(int, speed);
        QFETCH(int, reaction);
        againstTheComputer();
        loadTopic(9);
        shared().Difficulty = std::int16_t(level);
        // Word 4 on both cards: the second deal is a match.
        Random::setSequence(picks({4, 4, 0}, 9));
        Snap& w = open();
        if (speed) {
            shared().GameSpeed = std::int16_t(speed);
            // applySpeed takes the new speed and, as the next check shows, resets the computer's
            // reaction time from it.
            w.applySpeed();
        }
        QCOMPARE(w.Timer4->interval(), reaction);
        const int interval = speed ? speed : 1500;
        click(w.Command1);
        VirtualClock::advance(interval); // the right card makes the match
        // Timer4, whose interval is the reaction time, starts with the match; the box must come
        // exactly reaction ms later.
        const std::int64_t matched = VirtualClock::now();
        QVERIFY(w.Timer4->isEnabled());
        VirtualClock::advance(reaction - 1);
        QVERIFY(boxes.shown.isEmpty());
        VirtualClock::advance(1);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].at - matched, reaction);
        QCOMPARE(boxes.shown[0].line1, QStringLiteral("Correct!"));
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("Computer wins!"));
        // Each player paid one card, 25 to 24; the computer, player two, wins the pot of 2: 24 + 2
        // = 26.
        QCOMPARE(board(w).mid(2), (QStringList{"0", "24", "26"}));
    }

    void theComputerNeverPressesOnDifferentCards()
    {
        againstTheComputer();
        loadTopic(9);
        shared().Difficulty = 3;
        // Every right card differs from the left card beside it.
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
        Snap& w = open();
        click(w.Command1);
        for (int deal = 2; deal <= 30; ++deal) {
            VirtualClock::advance(1500);
            QVERIFY(w.WordBox[0]->text() != w.WordBox[1]->text());
            // Timer4 never starts without a match.
            QVERIFY(!w.Timer4->isEnabled());
        }
        QVERIFY(boxes.shown.isEmpty());
    }

    void theQuestionMarkCountsAsTheComputer()
    {
        againstTheComputer();
        loadTopic(9);
        Random::setSequence(picks({2, 2, 5, 6}, 9));
        Snap& w = open();
        click(w.Command1);
        VirtualClock::advance(1500);
        // '?' is player two's key here, so the press counts as the computer's.
        press(w, '?');
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line1, QStringLiteral("Correct!"));
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("Computer wins!"));
        VirtualClock::advance(5000); // the computer's own press was called off
        // 5000 ms is longer than any reaction time in the table above, so a second box would have
        // shown by now.
        QCOMPARE(boxes.shown.size(), 1);
    }

    void pauseShutsOutKeysAndTheComputer_andContinueDealsAtOnce()
    {
        againstTheComputer();
        loadTopic(9);
        shared().Difficulty = 3;
        // Language 2 gives the French tooltips listed in pointsTooltipFollowsTheLanguage.
        shared().InterfaceLanguage = 2;
        Random::setSequence(picks({1, 1, 6, 7}, 9));
        Snap& w = open();
        click(w.Command1);
        QCOMPARE(w.Command10->toolTip(), QStringLiteral(" Pause "));
        VirtualClock::advance(1500); // a match
        // Word 1 on both cards; Pause comes 100 ms into the match, before Expert's 525 ms
        // reaction.
        VirtualClock::advance(100);
        click(w.Command10);
        QCOMPARE(w.Command10->text(), QStringLiteral("Continue"));
        QCOMPARE(w.Command10->toolTip(), QStringLiteral(" Continuer "));
        press(w, 'A');
        press(w, '?');
        // While paused, neither a key nor the computer claims the match and no card is dealt: the
        // pot stays at 2.
        VirtualClock::advance(10000);
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(w.Played->text(), QStringLiteral("2"));

        click(w.Command10); // Continue: a card at once, on the left
        QCOMPARE(w.Command10->text(), QStringLiteral("Pause"));
        QCOMPARE(w.Played->text(), QStringLiteral("3"));
        // The next draw, 6, goes on the left.
        QCOMPARE(w.WordBox[0]->text(), QStringLiteral("word 6"));
        VirtualClock::advance(1500);
        QCOMPARE(w.Played->text(), QStringLiteral("4"));
        QCOMPARE(w.WordBox[1]->text(), QStringLiteral("word 7"));
    }

    void aTwelveWordTopicDealsOnlyItsFirstNine()
    {
        twoPlayers();
        loadTopic(12);
        // The top of the range is word 8 of the nine, not word 11 of the twelve.
        Random::setSequence({0.9999, 0.0, 0.5, 0.9999});
        Snap& w = open();
        click(w.Command1);
        QCOMPARE(w.WordBox[0]->text(), QStringLiteral("word 8"));
        VirtualClock::advance(1500);
        QCOMPARE(w.WordBox[1]->text(), QStringLiteral("word 0"));
        VirtualClock::advance(1500);
        QCOMPARE(w.WordBox[0]->text(), QStringLiteral("word 4"));
        VirtualClock::advance(1500);
        QCOMPARE(w.WordBox[1]->text(), QStringLiteral("word 8"));
    }

    void capitalsAndLongWordsOnTheCards()
    {
        twoPlayers();
        loadTopic(9);
        shared().CapitalLetters = true;
        shared().TopicWordsUpper[2] = QStringLiteral("A VERY LONG WORD HERE"); // 21 characters
        Random::setSequence(picks({2, 3}, 9));
        Snap& w = open();
        click(w.Command1);
        QCOMPARE(w.WordBox[0]->text(), QStringLiteral("A VERY LONG WORD HERE"));
        // The 21-letter capitals word is set in 18 points, the six letters of WORD 3 in 22; only
        // pixel sizes are compared.
        QCOMPARE(w.WordBox[0]->font().pixelSize(), QFont(fontFor(18)).pixelSize());
        VirtualClock::advance(1500);
        QCOMPARE(w.WordBox[1]->text(), QStringLiteral("WORD 3"));
        QCOMPARE(w.WordBox[1]->font().pixelSize(), QFont(fontFor(22)).pixelSize());
    }

    void ownWordsDealTheirNumberedPicturesAndRecordings()
    {
        twoPlayers();
        Shared& s = shared();
        s.OwnFileInUse = true;
        s.OwnFileFolder = app.path() + "mine/";
        s.TopicFolder = "pets";
        s.WordCount = 9;
        for (int k = 0; k < 9; ++k) {
            s.TopicWords[k] = s.TopicWordsUpper[k] = QStringLiteral("pet %1").arg(k);
            // Own words carry their own picture and recording numbers, here 30 to 38, in files
            // named from the topic folder and the number.
            s.PictureNumbers[k] = s.SoundNumbers[k] = std::int16_t(30 + k);
            app.write(QStringLiteral("mine/pets%1.jpg").arg(30 + k), pictureFile(120, 90, Qt::darkMagenta));
        }
        Random::setSequence(picks({5}, 9));
        Snap& w = open();
        click(w.Command1);
        // pets35.jpg, the picture of word 5, is shown at its own 120 x 90 size.
        QCOMPARE(w.Image1[0]->picture().size(), QSize(120, 90));
        // The offsets centre an 1800 x 1350 twip picture in a 3780 x 2730 twip frame.
        QCOMPARE(QPoint(tw::left(w.Image1[0]), tw::top(w.Image1[0])), QPoint((3780 - 1800) / 2, (2730 - 1350) / 2));
        VirtualClock::advance(20);
        // The recording of word 5 is looked for in the own folder as pets35.wav.
        QCOMPARE(s.ScratchPath, app.path() + "mine/pets35.wav");
    }

    // The player set-up's OK relabels the players and moves the score boxes.
    void theSetUpRelabelsThePlayers()
    {
        twoPlayers();
        loadTopic(9);
        Snap& w = open();
        const int scoreLeft = tw::left(w.ScoreBox[0]);
        // Answers the set-up box once it opens: renames player one and presses its OK.
        world->respond([](QWidget* box) {
            auto* setup = qobject_cast<GetNames*>(box);
            QVERIFY(setup);
            VirtualClock::advance(20);
            setup->TextBox[0]->setText("Alexandra");
            click(setup->Command1);
        });
        click(w.Command3);
        QCOMPARE(w.PlayA->text(), QStringLiteral("Alexandra (A)"));
        // The longer name widens the label, and the score box moves to stay 120 twips after it.
        QVERIFY(tw::left(w.ScoreBox[0]) > scoreLeft);
        QCOMPARE(tw::left(w.ScoreBox[0]), tw::left(w.PlayA) + tw::width(w.PlayA) + 120);
    }

    // The longest names the set-up takes, in wide letters: each label is
    // shortened so that its key and score box stay whole on the board, and
    // the result boxes keep their lines inside them.
    void longNamesAreShortenedToFit()
    {
        Shared& s = shared();
        twoPlayers();
        // 25 letters each, the longest names the set-up takes, in the wide letters W and M.
        s.PlayerOneName = QString(25, QChar('W'));
        s.PlayerTwoName = QString(25, QChar('M'));
        loadTopic(9);
        Snap& w = open();
        // An ellipsis marks the cut, and the key in brackets stays whole after it.
        QVERIFY(w.PlayA->text().endsWith(QStringLiteral("\u2026 (A)")));
        QVERIFY(w.PlayB->text().endsWith(QStringLiteral("\u2026 (L)")));
        QVERIFY(tw::left(w.ScoreBox[0]) + tw::width(w.ScoreBox[0]) < tw::left(w.PlayB));
        QVERIFY(tw::left(w.ScoreBox[1]) + tw::width(w.ScoreBox[1]) <= tw::width(w.Background));
        // Plain text, so a name is shown as typed and never read as markup.
        QCOMPARE(w.PlayA->textFormat(), Qt::PlainText);

        WinPoints& points = Windows::get<WinPoints>();
        points.setWinner(s.PlayerOneName, QStringLiteral(" wins!"));
        // WinPoints is checked after an explicit fitLabel2; WinGame below is checked after
        // setWinner alone.
        points.fitLabel2();
        QVERIFY(points.Label2->text().endsWith(QStringLiteral(" wins!")));
        QVERIFY(points.Label2->geometry().right() < points.width());
        WinGame& game = Windows::get<WinGame>();
        game.setWinner(s.PlayerTwoName, QStringLiteral(" wins that game!"));
        const QFontMetrics fm(game.Label2->font());
        // Only the name part is measured: the text without the fixed ending.
        const QString name = game.Label2->text().chopped(QStringLiteral(" wins that game!").size());
        QVERIFY(fm.horizontalAdvance(name) <= game.Label2->width());
        // A short name is left whole.
        game.setWinner(QStringLiteral("Bob"), QStringLiteral(" wins that game!"));
        QCOMPARE(game.Label2->text(), QStringLiteral("Bob wins that game!"));
    }

    void pointsTooltipFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("pause");
        // Language 0, none chosen yet, has an English points tooltip but no Pause tooltip; English
        // itself shows neither.
        QTest::newRow("none chosen yet") << 0 << " To be won: " << "";
        QTest::newRow("English") << 1 << "" << "";
        QTest::newRow("French") << 2 << " À gagner " << " Pause ";
        QTest::newRow("German") << 3 << " Zu gewinnen " << " Pause ";
        QTest::newRow("Polish") << 4 << " Do wygrania " << " Pauza ";
    }
    void pointsTooltipFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, points);
        QFETCH(QString, pause);
        twoPlayers();
        loadTopic(9);
        shared().InterfaceLanguage = std::int16_t(language);
        Snap& w = open();
        // The points tooltip is there before Start; the Pause button's is checked once Start shows
        // the button.
        QCOMPARE(w.Label1->toolTip(), points);
        click(w.Command1);
        QCOMPARE(w.Command10->toolTip(), pause);
    }

    void stopInTheMiddleResetsTheBoard()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(picks({0, 1, 2, 3}, 9));
        Snap& w = open();
        click(w.Command1);
        // Three cards dealt, then Stop.
        VirtualClock::advance(3000);
        click(w.Command2);
        expectReady(w);
        // No card is dealt after Stop, and a key press raises no box.
        VirtualClock::advance(5000);
        QCOMPARE(w.Played->text(), QStringLiteral("0"));
        press(w, 'A');
        QVERIFY(boxes.shown.isEmpty());
    }

    // One player against the computer to the end. The human presses a match
    // humanMs after it appears (never when -1); whoever is first takes the pot.
    void aWholeGameAgainstTheComputer_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("humanMs");
        QTest::addColumn<QString>("winnerLine");
        QTest::addColumn<QString>("sound");
        // Against the reaction times above: Beginner's 1350 ms loses to a 1000 ms press,
        // Intermediate's 900 beats 1000 but loses to 800, Expert's 525 beats 600 and loses to 300.
        QTest::newRow("Beginner, the human is quicker") << 1 << 1000 << "Ann wins that game!" << "success.wav";
        QTest::newRow("Beginner, the human never presses") << 1 << -1 << "Computer wins that game!" << "laugh.wav";
        QTest::newRow("Intermediate, the computer is quicker") << 2 << 1000 << "Computer wins that game!" << "laugh.wav";
        QTest::newRow("Intermediate, the human is quicker") << 2 << 800 << "Ann wins that game!" << "success.wav";
        QTest::newRow("Expert, the computer is quicker") << 3 << 600 << "Computer wins that game!" << "laugh.wav";
        QTest::newRow("Expert, the human is quicker") << 3 << 300 << "Ann wins that game!" << "success.wav";
    }
    void aWholeGameAgainstTheComputer()
    {
        QFETCH(int, level);
        QFETCH(int, humanMs);
        QFETCH(QString, winnerLine);
        QFETCH(QString, sound);
        againstTheComputer();
        loadTopic(9);
        shared().Difficulty = std::int16_t(level);
        // Pairs of equal words: every right card matches the left one.
        std::vector<double> draws;
        for (int k = 0; k < 9; ++k)
            draws.insert(draws.end(), {pick(k, 9), pick(k, 9)});
        Random::setSequence(draws);
        Snap& w = open();
        click(w.Command1);

        std::int64_t matchedAt = -1;
        int steps = 0;
        while (!(boxes.shown.size() && boxes.shown.last().box == QLatin1String("WinGame"))) {
            // Steps are single milliseconds; 400000 of them caps the game so it fails instead of
            // hanging.
            QVERIFY2(++steps < 400000, "the game does not end");
            VirtualClock::advance(1);
            const Shared& s = shared();
            // Checked every millisecond: the 50 points are never created or lost.
            QCOMPARE(s.PlayerOneScore + s.PlayerTwoScore + s.PlayedCount, 50);
            // A match counts only while presses are allowed and both cards show the same word.
            const bool match = w.game().pressAllowed() && !w.WordBox[0]->text().isEmpty()
                && w.WordBox[0]->text() == w.WordBox[1]->text();
            if (!match) {
                // Resets when the match goes, so the next match is timed from its own start.
                matchedAt = -1;
                continue;
            }
            if (matchedAt < 0)
                matchedAt = VirtualClock::now();
            // Testing for the exact millisecond makes the human press once per match, humanMs
            // after it appeared.
            if (humanMs >= 0 && VirtualClock::now() - matchedAt == humanMs)
                press(w, 'a');
        }
        const auto& end = boxes.shown.last();
        // Unlike the no-one ending, this end box keeps Correct! on its first line and the whole
        // winner sentence on its second.
        QCOMPARE(end.line1, QStringLiteral("Correct!"));
        QCOMPARE(end.line2, winnerLine);
        QVERIFY(!end.windowEnabled);
        // Every point before the last was announced; the last one only ends the game.
        for (int i = 0; i + 1 < boxes.shown.size(); ++i)
            QCOMPARE(boxes.shown[i].box, QStringLiteral("WinPoints"));
        QCOMPARE(boxes.shown.size(), 25); // each match wins two points net of the deal from the winner's side
        const QStringList effects = effectsPlayed();
        QCOMPARE(effects.last(), sound);
        // One dingdong for each WinPoints box, then the end sound: success for Ann, laugh for the
        // computer.
        QCOMPARE(effects.count("dingdong.wav"), 24);
        QCOMPARE(effects.size(), 25);
        expectReady(w);
    }

private:
    void twoPlayers()
    {
        fixture::twoPlayers();
        // A and L match the (A) and (L) shown after the names.
        shared().PlayerOneKey = 'A';
        shared().PlayerTwoKey = 'L';
    }
    void againstTheComputer()
    {
        fixture::againstTheComputer();
        shared().PlayerOneKey = 'A';
        // '?' is the computer's key; a person pressing it acts for the computer.
        shared().PlayerTwoKey = '?';
    }
    // A loaded topic of n words in folder "Birds", with pictures and recordings.
    void loadTopic(int n)
    {
        // Every word gets a 250 x 180 picture.
        fixture::loadedTopic(app, "Birds", fixture::words("word ", n),
                             [](int) { return pictureFile(250, 180, Qt::darkMagenta); });
    }
    // As the menu opens the game.
    Snap& open()
    {
        Windows::get<Menu>().show();
        click(Windows::get<Menu>().SelectGame[0]);
        // The same 50 + 500 ms wait as the keyboard path in aWholeGameByKeysAlone.
        VirtualClock::advance(50 + 500);
        Snap& w = Windows::get<Snap>();
        // QVERIFY returns from the function it is in; inside this void lambda a failure ends the
        // lambda only, so open() can still return the window.
        [&] { QVERIFY(w.isVisible() && w.Command1->isVisible()); }();
        return w;
    }
    // A key press as the keyboard gives it, to whatever has the focus.
    void press(Snap& w, char key)
    {
        // Keys go where the keyboard would send them, but only inside the game window; otherwise
        // the window itself gets them.
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &w)
            target = &w;
        QTest::keyClick(target, key);
    }
    // Left word, right word, pot, player one's score, player two's score.
    static QStringList board(Snap& w)
    {
        return {w.WordBox[0]->text(), w.WordBox[1]->text(), w.Played->text(), w.ScoreBox[0]->text(),
                w.ScoreBox[1]->text()};
    }
    QStringList effectsPlayed() const
    {
        QStringList out;
        // The sound log in order, with recordings left out.
        for (const QString& n : world->sound.names())
            if (Effects.contains(n))
                out << n;
        return out;
    }
    static QFont fontFor(double points);
    void expectReady(Snap& w)
    {
        // The state after a game ends or is stopped: Start shown, cards empty, pot 0, 25 points
        // each, no game timer running, Timer1 back at the GameSpeed interval and the focus on
        // Start.
        QVERIFY(w.isEnabled());
        QVERIFY(w.Command1->isVisible() && w.Command2->isHidden() && w.Command10->isHidden());
        QCOMPARE(board(w), (QStringList{"", "", "0", "25", "25"}));
        QVERIFY(!w.game().pressAllowed());
        for (Timer* t : {w.Timer1, w.Timer4, w.SoundTimer1, w.SoundTimer2})
            QVERIFY(!t->isEnabled());
        QCOMPARE(w.Timer1->interval(), int(shared().GameSpeed));
        QCOMPARE(w.focusWidget(), w.Command1);
    }
    // Recreated in every init and dropped in cleanup.
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;
    // Records each result box shown, with the look taken at that moment; cleared in init.
    ResultBoxes<Look> boxes;
};

#include "platform/fonts.h"
// Card fonts for the size checks, built with fonts::comic at the given points.
QFont FastfingerTest::fontFor(double points) { return fonts::comic(points); }

// QTEST_MAIN creates the application object the windows need.
QTEST_MAIN(FastfingerTest)
#include "tst_fastfinger.moc"
