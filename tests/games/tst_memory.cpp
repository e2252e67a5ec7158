// Matchmaker driven through its window on the virtual clock with scripted
// draws: the board, turns and their messages, refused clicks, who begins,
// Stop in the middle of a turn, the computer's memory, whole games, long
// names and pictures that cannot be loaded.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "games/topic/memory.h"
#include "menus/menu.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/result_boxes.h"
#include "draws_script.h"
#include "fixtures.h"
#include "testkit.h"

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <random>

using memory::State;

using fixture::againstTheComputer;
using fixture::twoPlayers;

namespace {
using testdraws::pick;

// Draws that deal box i the value i: pair v lies on boxes v and v + 9.
std::vector<double> identityDeal()
{
    std::vector<double> out;
    for (int i = 0; i < memory::BoxCount; ++i)
        out.push_back(pick(i, memory::BoxCount));
    return out;
}

const QStringList Effects = {"dingdong.wav", "error.wav", "success.wav", "laugh.wav"};
// The players' names and result lines: blue, and a dark red that can be read.
const QColor Blue = bgr(0x00FF0000), Red = bgr(0x000000A0);

// What the game showed while a result box was up.
struct Look {
    bool gameTimerRunning = false;
    QStringList board; // what each box showed
};
} // namespace

class MemoryTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        boxes.clear();
        images.clear();
        app.setAsProgramFolder();
        for (const QString& e : Effects)
            app.write("Sounds/" + e, tinyWav());
        app.write("Pictures/santa fe stucco.bmp", pictureFile(64, 64, QColor(0xC8, 0x78, 0x4A), "BMP"));
        app.write("Pictures/blue.jpg", pictureFile(62, 47, Qt::blue));
        app.write("Pictures/red.jpg", pictureFile(62, 47, Qt::red));
        boxes.onlyResultBoxes = true;
        boxes.look = [this](Look& s) {
            Memory& w = Windows::get<Memory>();
            s.gameTimerRunning = !runningGameTimers(w).isEmpty();
            s.board = board(w);
        };
        boxes.listen(*world);
    }
    void cleanup() { world.reset(); }

    void boardAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("the board") << "Picture1" << QRect(90, 0, 13815, 8445);
        QTest::newRow("box 0") << "PictureBox0" << QRect(0, 0, 2775, 2085);
        QTest::newRow("box 4") << "PictureBox4" << QRect(11040, 0, 2775, 2085);
        QTest::newRow("box 6") << "PictureBox6" << QRect(2760, 2070, 2775, 2085);
        QTest::newRow("box 7, right of the gap") << "PictureBox7" << QRect(8280, 2070, 2775, 2085);
        QTest::newRow("box 11") << "PictureBox11" << QRect(8280, 4140, 2775, 2085);
        QTest::newRow("box 15, bottom middle") << "PictureBox15" << QRect(5520, 6180, 2775, 2085);
        QTest::newRow("box 17") << "PictureBox17" << QRect(11040, 6180, 2775, 2085);
    }
    void boardAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Memory& w = Windows::get<Memory>();
        auto* c = w.Background->findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(tw::geometry(c), twips);
        // Every box shows the back when the window is made: one picture,
        // decoded once and shared by the eighteen.
        for (int n = 0; n < memory::BoxCount; ++n) {
            QCOMPARE(shows(w, n), QStringLiteral("back"));
            QCOMPARE(w.PictureBox[n]->picture().constBits(), w.PictureBox[0]->picture().constBits());
        }
    }

    // The board lies over the panel but under the frame's buttons and
    // PlayerName; the word viewer hides it, Stop brings it back.
    void theBoardUnderTheButtons_andTheViewerHidesIt()
    {
        twoPlayers();
        loadTopic(9);
        Memory& w = open();
        const auto at = [&](QWidget* c) { return w.Background->childAt(c->geometry().center()); };
        QCOMPARE(at(w.Command1), w.Command1);
        QCOMPARE(at(w.Command4), w.Command4);
        click(w.Command1);
        QCOMPARE(at(w.Command2), w.Command2);
        QCOMPARE(at(w.PlayerName), w.PlayerName);
        QCOMPARE(QPoint(tw::left(w.PlayerName), tw::top(w.PlayerName)), QPoint(120, 8400));
        click(w.Command2);

        click(w.Command6);
        QVERIFY(w.Picture1->isHidden());
        QVERIFY(w.ViewerFrame->isVisible() && w.ViewerWord->isVisible());
        QCOMPARE(w.ViewerWord->text(), QStringLiteral("word 0"));
        click(w.Command2);
        QVERIFY(w.Picture1->isVisible());
        QVERIFY(w.ViewerFrame->isHidden());
    }

    // Ann misses, Bob takes five pairs, misses, Ann takes the last four: the
    // messages, their colours and sounds, the board meanwhile, and the end.
    void aWholeTwoPlayerGame()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(identityDeal());
        Memory& w = open();
        const int winGameLeft = tw::left(&Windows::get<WinGame>());
        click(w.Command1);
        QCOMPARE(shared().PlayOrder[4], 4);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Ann"));
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), Blue);
        QVERIFY(shared().AcceptingInput);

        world->sound.played.clear();
        w.PictureBox_Click(0);
        QCOMPARE(shows(w, 0), QStringLiteral("word 0"));
        QCOMPARE(world->sound.names(), QStringList{"Farm0.wav"});
        QCOMPARE(shared().ScratchPath, QStringLiteral("Farm/Farm0.wav"));
        w.PictureBox_Click(1);
        QVERIFY(w.Timer2->isEnabled());
        VirtualClock::advance(1199);
        QVERIFY(boxes.shown.isEmpty());
        VirtualClock::advance(1);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].box, QStringLiteral("MemMatch"));
        QCOMPARE(boxes.shown[0].line1, QStringLiteral("Bad Luck!"));
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("Bob's turn!"));
        QCOMPARE(boxes.shown[0].colour1, Blue); // the colour of the player who missed
        QCOMPARE(boxes.shown[0].colour2, Blue);
        QVERIFY(!boxes.shown[0].gameTimerRunning);
        QCOMPARE(boxes.shown[0].board.mid(0, 3), (QStringList{"word 0", "word 1", "back"}));
        QCOMPARE(effectsPlayed(), QStringList{"error.wav"});
        // Continue: both boxes turn back and Bob's turn begins.
        QCOMPARE(shows(w, 0), QStringLiteral("back"));
        QCOMPARE(shows(w, 1), QStringLiteral("back"));
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Bob"));
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), Red);

        for (int v = 0; v < 5; ++v) {
            takeTurn(w, v, v + 9);
            const auto& pair = boxes.shown.last();
            QCOMPARE(pair.line1, QStringLiteral("Well Done, Bob!"));
            QCOMPARE(pair.line2, QStringLiteral("Have another go!"));
            QCOMPARE(pair.colour1, Red);
            QCOMPARE(pair.colour2, Red);
            QCOMPARE(shows(w, v), QStringLiteral("red"));
            QCOMPARE(shows(w, v + 9), QStringLiteral("red"));
            QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Bob"));
        }
        QCOMPARE(effectsPlayed().count("dingdong.wav"), 5);
        takeTurn(w, 5, 6);
        QCOMPARE(boxes.shown.last().line2, QStringLiteral("Ann's turn!"));
        QCOMPARE(boxes.shown.last().colour2, Red);
        for (int v = 5; v < 8; ++v) {
            takeTurn(w, v, v + 9);
            QCOMPARE(boxes.shown.last().line1, QStringLiteral("Well Done, Ann!"));
            QCOMPARE(boxes.shown.last().colour1, Blue);
            QCOMPARE(shows(w, v), QStringLiteral("blue"));
        }
        QCOMPARE(boxes.shown.size(), 10);

        // The last pair: no message, the winner's box at once.
        takeTurn(w, 8, 17);
        QCOMPARE(boxes.shown.size(), 11);
        const auto& end = boxes.shown.last();
        QCOMPARE(end.box, QStringLiteral("WinGame"));
        QCOMPARE(end.line1, QString());
        QCOMPARE(end.line2, QStringLiteral("Bob wins that game!"));
        QCOMPARE(end.colour2, Red);
        QCOMPARE(end.place, QPoint(winGameLeft, tw::fromPx(w.y()) + tw::top(w.Background) + 4140));
        QCOMPARE(end.board.mid(8, 1), QStringList{"blue"});
        QCOMPARE(effectsPlayed().last(), QStringLiteral("success.wav"));

        // OK: the ready state, every box covered and forgotten, scores kept.
        expectReady(w);
        QCOMPARE(w.game().board().TimesSeen, memory::Boxes{});
        QCOMPARE(int(shared().PlayerOneScore), 4);
        QCOMPARE(int(shared().PlayerTwoScore), 5);
        QCOMPARE(int(shared().LastWinner), 2);
    }

    // A whole game with the keyboard alone, from the menu's button to the
    // result box: Tab and the arrows to a box, Enter or Space to turn it,
    // Enter to close each message. Keys nothing can take are heard.
    void aWholeGameByKeysAlone()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(identityDeal()); // pair v on boxes v and v + 9
        boxes.byKeys = true;
        fixture::menuOpened(); // the title picture gone: keys reach the buttons
        Menu& menu = Windows::get<Menu>();
        QVERIFY(tabTo(menu.SelectGame[1]));
        QVERIFY(pressKey(Qt::Key_Return));
        VirtualClock::advance(20 + 500);
        Memory& w = Windows::get<Memory>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), w.Command1); // the keyboard's once the window is active
        QVERIFY(pressKey(Qt::Key_Space)); // Start
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Ann"));

        for (int v = 0; v < 9; ++v) {
            for (int box : {v, v + 9}) {
                QVERIFY(arrowTo(w.PictureBox[box]) || tabTo(w.PictureBox[box]));
                QVERIFY(pressKey(box == v ? Qt::Key_Return : Qt::Key_Space));
                QCOMPARE(shows(w, box), QStringLiteral("word %1").arg(v));
                QCOMPARE(w.PictureBox[box]->accessibleName(), QStringLiteral("word %1").arg(v));
            }
            QCOMPARE(unnamedControls(&w), QStringList());
            VirtualClock::advance(1200 + 20);
            if (v == 8)
                break; // the last pair ends the game: its box is closed, the board covered again
            QCOMPARE(shows(w, v), QStringLiteral("blue"));
            if (v == 0) {
                QCOMPARE(boxes.shown.last().line1, QStringLiteral("Well Done, Ann!"));
                QCOMPARE(w.focusWidget(), w.Background);
                QCOMPARE(world->beeps, 0);
                pressKey(Qt::Key_Down); // the panel takes no arrows: heard
                QVERIFY(tabTo(w.PictureBox[0]));
                pressKey(Qt::Key_Return); // a pair already found: heard
                QCOMPARE(world->beeps, 2);
                QCOMPARE(w.PictureBox[0]->accessibleName(), QStringLiteral("Pair found by Ann"));
                QCOMPARE(w.PictureBox[2]->accessibleName(), QStringLiteral("Face-down box")); // never its word
                QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.PictureBox[2]);
                QVERIFY(box);
                QCOMPARE(box->role(), QAccessible::Button);
                QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Face-down box"));
            }
        }
        QCOMPARE(boxes.shown.size(), 9);
        QCOMPARE(boxes.shown.last().box, QStringLiteral("WinGame"));
        QCOMPARE(boxes.shown.last().line2, QStringLiteral("Ann wins that game!"));
        expectReady(w); // closed with Enter; Start has the focus again
    }

    // However long the message waits, the missed boxes stay face up until
    // "Continue"; clicks on the board meanwhile are refused.
    void aMissTurnsBackOnlyAfterContinue()
    {
        twoPlayers();
        loadTopic(9);
        shared().SoundEffectsOn = false;
        Random::setSequence(identityDeal());
        Memory& w = open();
        click(w.Command1);
        world->sound.played.clear();
        QStringList during;
        boxes.whileShown = [&] {
            VirtualClock::advance(60000);
            w.PictureBox_Click(2);
            during = board(w);
        };
        takeTurn(w, 3, 4);
        QCOMPARE(during.mid(2, 3), (QStringList{"back", "word 3", "word 4"}));
        QCOMPARE(world->beeps, 1);
        QCOMPARE(shows(w, 3), QStringLiteral("back"));
        QCOMPARE(shows(w, 4), QStringLiteral("back"));
        // The words were spoken; no effect with the effects off.
        QCOMPARE(world->sound.names(), (QStringList{"Farm3.wav", "Farm4.wav"}));
    }

    void refusedClicksBeepAndChangeNothing()
    {
        againstTheComputer();
        loadTopic(9);
        Random::setSequence(identityDeal());
        Memory& w = open();
        const auto refused = [&](int box) {
            const QStringList before = board(w);
            const memory::Boxes seen = w.game().board().TimesSeen;
            const int beeps = world->beeps;
            w.PictureBox_Click(box);
            QCOMPARE(world->beeps, beeps + 1);
            QCOMPARE(board(w), before);
            QCOMPARE(w.game().board().TimesSeen, seen);
        };
        refused(0); // before Start
        click(w.Command1);
        w.PictureBox_Click(0);
        refused(0); // face up
        w.PictureBox_Click(9);
        refused(1); // while the verdict is awaited
        VirtualClock::advance(1200);
        refused(2); // while the pair is scored
        VirtualClock::advance(20);
        refused(9); // matched
        w.PictureBox_Click(1);
        w.PictureBox_Click(2);
        VirtualClock::advance(1200); // a miss: the computer's turn
        QCOMPARE(w.game().state(), State::ComputerTurn);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Computer"));
        refused(3); // before its first box
        VirtualClock::advance(500);
        QCOMPARE(w.game().state(), State::ComputerSecondBox);
        refused(3); // before its second box
        VirtualClock::advance(1300);
        QCOMPARE(w.game().state(), State::Judging);
        refused(3); // while its verdict is awaited
    }

    // A double click on a box turns it once: its second press is no click on
    // a face-up box (which would beep).
    void aDoubleClickTurnsABoxOnce()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(identityDeal());
        Memory& w = open();
        click(w.Command1);
        doubleClick(w.PictureBox[3]);
        QCOMPARE(shows(w, 3), QStringLiteral("word 3"));
        doubleClick(w.PictureBox[12]);
        QCOMPARE(shows(w, 12), QStringLiteral("word 3"));
        QCOMPARE(world->beeps, 0);
        VirtualClock::advance(1200 + 20);
        QCOMPARE(board(w).mid(3, 1) + board(w).mid(12, 1), (QStringList{"blue", "blue"})); // Ann's pair
    }

    void whoBegins_data()
    {
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("colour");
        QTest::newRow("nobody has won yet") << 0 << true << "Player: Ann" << 9;
        QTest::newRow("player one won last") << 1 << true << "Player: Bob" << 12;
        QTest::newRow("player two won last") << 2 << true << "Player: Ann" << 9;
        QTest::newRow("nobody won the last game") << 3 << true << "Player: Ann" << 9;
        QTest::newRow("the human won last: the computer begins") << 1 << false << "Player: Computer" << 12;
        QTest::newRow("the computer won last") << 2 << false << "Player: Ann" << 9;
    }
    void whoBegins()
    {
        QFETCH(int, lastWinner);
        QFETCH(bool, twoPlayers);
        QFETCH(QString, label);
        QFETCH(int, colour);
        twoPlayers ? fixture::twoPlayers() : againstTheComputer();
        loadTopic(9);
        shared().LastWinner = std::int16_t(lastWinner);
        Random::setSequence(identityDeal());
        Memory& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), label);
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), colour == 9 ? Blue : Red);
        const bool computer = label.endsWith(QStringLiteral("Computer"));
        QCOMPARE(shared().AcceptingInput, !computer);
        // The computer turns its first box 500 ms after Start.
        VirtualClock::advance(499);
        QCOMPARE(board(w).count(QStringLiteral("back")), 18);
        VirtualClock::advance(1);
        QCOMPARE(board(w).count(QStringLiteral("back")), computer ? 17 : 18);
    }

    // Stop at any moment of a turn: no game timer is left, nothing turns or
    // speaks later, the board is covered and nobody's turn is shown.
    void stopInTheMiddleOfATurn_data()
    {
        QTest::addColumn<bool>("computerBegins");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("timer"); // the one running when Stop comes
        QTest::newRow("after the first box") << false << QList<int>{0} << 0 << "";
        QTest::newRow("awaiting the verdict") << false << QList<int>{0, 1} << 600 << "Timer2";
        QTest::newRow("a pair about to be scored") << false << QList<int>{0, 9} << 1200 << "Timer6";
        QTest::newRow("before the computer's first box") << true << QList<int>{} << 200 << "Timer4";
        QTest::newRow("before the computer's second box") << true << QList<int>{} << 1000 << "Timer5";
        QTest::newRow("awaiting the computer's verdict") << true << QList<int>{} << 2000 << "Timer2";
    }
    void stopInTheMiddleOfATurn()
    {
        QFETCH(bool, computerBegins);
        QFETCH(QList<int>, clicks);
        QFETCH(int, ms);
        QFETCH(QString, timer);
        againstTheComputer();
        loadTopic(9);
        shared().LastWinner = computerBegins ? 1 : 0;
        Random::setSequence(identityDeal());
        Memory& w = open();
        click(w.Command1);
        for (int n : clicks)
            w.PictureBox_Click(n);
        VirtualClock::advance(ms);
        QCOMPARE(runningGameTimers(w), timer.isEmpty() ? QStringList{} : QStringList{timer});

        click(w.Command2);
        QCOMPARE(runningGameTimers(w), QStringList{});
        expectReady(w);
        world->sound.played.clear();
        VirtualClock::advance(10000);
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(world->sound.played.isEmpty());
        QCOMPARE(board(w).count(QStringLiteral("back")), 18);
    }

    // A random source stuck on one number (a test's script can be) still
    // deals and still lets the computer choose two boxes: no redraw hangs.
    void aStuckRandomSourceHangsNothing()
    {
        againstTheComputer();
        loadTopic(9);
        shared().LastWinner = 1; // the computer begins
        Random::setSequence({0.5});
        Memory& w = open();
        click(w.Command1);
        QCOMPARE(shared().PlayOrder[0], 9); // then the lowest values left, in turn
        QCOMPARE(shared().PlayOrder[1], 0);
        VirtualClock::advance(500 + 1300);
        QCOMPARE(board(w).count(QStringLiteral("back")), 16);
        QVERIFY(shows(w, 9) != QLatin1String("back")); // its draw
        QVERIFY(shows(w, 0) != QLatin1String("back")); // the lowest other box, once redrawing got nowhere
        VirtualClock::advance(1200);
        QCOMPARE(boxes.shown.size(), 1);
    }

    // After Ann has turned boxes 0 and 1 once each, the computer draws box 9,
    // the partner of box 0: at Expert it remembers box 0; below, it draws a
    // second box (11) instead. Its boxes come 500 and 1300 ms apart and the
    // verdict 1200 ms after the second.
    void theComputerRemembersByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("line1");
        QTest::newRow("Beginner") << 1 << 11 << "Bad Luck!";
        QTest::newRow("Intermediate") << 2 << 11 << "Bad Luck!";
        QTest::newRow("Expert") << 3 << 0 << "Well Done, Computer!";
    }
    void theComputerRemembersByLevel()
    {
        QFETCH(int, level);
        QFETCH(int, second);
        QFETCH(QString, line1);
        againstTheComputer();
        loadTopic(9);
        shared().Difficulty = std::int16_t(level);
        std::vector<double> draws = identityDeal();
        draws.insert(draws.end(), {pick(9, memory::BoxCount), pick(11, memory::BoxCount)});
        Random::setSequence(draws);
        Memory& w = open();
        click(w.Command1);
        w.PictureBox_Click(0);
        w.PictureBox_Click(1);
        VirtualClock::advance(1200); // "Bad Luck!", and Continue
        const std::int64_t continued = VirtualClock::now();
        world->sound.played.clear();

        VirtualClock::advance(499);
        QCOMPARE(board(w).count(QStringLiteral("back")), 18);
        VirtualClock::advance(1);
        QCOMPARE(shows(w, 9), QStringLiteral("word 0"));
        VirtualClock::advance(1299);
        QCOMPARE(board(w).count(QStringLiteral("back")), 17);
        VirtualClock::advance(1);
        QCOMPARE(shows(w, second), QStringLiteral("word %1").arg(second % 9));
        QCOMPARE(world->sound.names(), (QStringList{"Farm0.wav", QStringLiteral("Farm%1.wav").arg(second % 9)}));
        VirtualClock::advance(1199);
        QCOMPARE(boxes.shown.size(), 1);
        VirtualClock::advance(level == 3 ? 1 + 20 : 1); // a pair is scored 20 ms after its verdict
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[1].line1, line1);
        QCOMPARE(boxes.shown[1].colour1, Red);
        QCOMPARE(boxes.shown[1].at - continued, 500 + 1300 + 1200 + (level == 3 ? 20 : 0));
        click(w.Command2);
    }

    // One person against the computer to the end, at each level, with a
    // player who always turns the two lowest face-down boxes; and a person
    // who typed "Computer" as their own name, whom the computer plays too.
    void aOnePlayerGameToTheEnd_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("playerOne");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("Beginner") << 1 << "Ann" << 11u;
        QTest::newRow("Intermediate") << 2 << "Ann" << 12u;
        QTest::newRow("Expert") << 3 << "Ann" << 13u;
        QTest::newRow("a person named Computer, who wins") << 2 << "Computer" << 5u;
        QTest::newRow("a person named Computer, who loses") << 2 << "Computer" << 7u;
    }
    void aOnePlayerGameToTheEnd()
    {
        QFETCH(int, level);
        QFETCH(QString, playerOne);
        QFETCH(unsigned, seed);
        againstTheComputer();
        shared().PlayerOneName = playerOne;
        shared().Difficulty = std::int16_t(level);
        loadTopic(9);
        std::mt19937 engine(seed);
        std::vector<double> draws(4000);
        for (double& d : draws)
            d = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
        Random::setSequence(draws);
        Memory& w = open();
        click(w.Command1);

        // The person turns the next face-down box after the last one turned,
        // round the board.
        int next = 0;
        while (!(boxes.shown.size() && boxes.shown.last().box == QLatin1String("WinGame"))) {
            QVERIFY2(VirtualClock::now() < 3600 * 1000, "the game does not end");
            if (w.game().state() == State::FirstBox || w.game().state() == State::SecondBox) {
                const memory::Boxes& state = w.game().board().BoxState;
                int tries = 0;
                while (state[next % memory::BoxCount] != memory::FaceDown && tries++ < memory::BoxCount)
                    ++next;
                QVERIFY(tries <= memory::BoxCount);
                w.PictureBox_Click(next++ % memory::BoxCount);
            } else {
                VirtualClock::advance(10);
            }
        }
        const Shared& s = shared();
        QCOMPARE(s.PlayerOneScore + s.PlayerTwoScore, 9);
        const int winner = s.PlayerOneScore > s.PlayerTwoScore ? 1 : 2;
        QCOMPARE(int(s.LastWinner), winner);
        QCOMPARE(boxes.shown.last().line2, (winner == 1 ? playerOne : QStringLiteral("Computer")) + " wins that game!");
        QCOMPARE(boxes.shown.last().colour2, winner == 1 ? Blue : Red);
        // The laugh is the win of whoever the computer plays: the player named
        // "Computer", also player one of that name.
        const QString winnerName = winner == 1 ? playerOne : QStringLiteral("Computer");
        QCOMPARE(effectsPlayed().last(),
                 winnerName == QLatin1String("Computer") ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav"));
        if (playerOne == QLatin1String("Computer"))
            QCOMPARE(winner, QTest::currentDataTag() == QByteArray("a person named Computer, who wins") ? 1 : 2);
        // Every turn but the last ended in a message; the pairs are coloured
        // by who found them.
        QCOMPARE(int(boxes.shown.count()) - 1,
                 int(effectsPlayed().count("dingdong.wav") + effectsPlayed().count("error.wav")));
        QCOMPARE(boxes.shown.last().board.count(QStringLiteral("blue")), 2 * s.PlayerOneScore);
        QCOMPARE(boxes.shown.last().board.count(QStringLiteral("red")), 2 * s.PlayerTwoScore);
        expectReady(w);
    }

    // The longest names the set-up takes, in wide letters: every line that
    // carries one stays whole and on one line inside its box, the name
    // shortened with an ellipsis; PlayerName keeps to the panel.
    void longNamesStayReadable()
    {
        twoPlayers();
        Shared& s = shared();
        s.PlayerOneName = QString(25, QChar('W'));
        s.PlayerTwoName = QString(25, QChar('M'));
        loadTopic(9);
        Random::setSequence(identityDeal());
        Memory& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), "Player: " + s.PlayerOneName);
        QVERIFY(w.PlayerName->geometry().right() < w.Background->width());

        takeTurn(w, 0, 1);
        QVERIFY(boxes.shown.last().line2.endsWith(QStringLiteral("\u2026's turn!")));
        for (int v = 0; v < 9; ++v)
            takeTurn(w, v, v + 9);
        const auto& pair = boxes.shown[1];
        QVERIFY(pair.line1.startsWith(QStringLiteral("Well Done, MMM")));
        QVERIFY(pair.line1.endsWith(QStringLiteral("\u2026!")));
        QCOMPARE(boxes.shown.last().box, QStringLiteral("WinGame"));
        QVERIFY(boxes.shown.last().line2.endsWith(QStringLiteral("\u2026 wins that game!")));
        for (const auto& box : boxes.shown)
            QVERIFY2(box.linesInside, qPrintable(box.line1 + " / " + box.line2));
    }

    // Names are shown as typed, never read as markup.
    void namesArePlainText()
    {
        twoPlayers();
        shared().PlayerOneName = QStringLiteral("<b>Ann</b>");
        loadTopic(9);
        Random::setSequence(identityDeal());
        Memory& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->textFormat(), Qt::PlainText);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: <b>Ann</b>"));
        takeTurn(w, 0, 9);
        QCOMPARE(boxes.shown.last().line1, QStringLiteral("Well Done, <b>Ann</b>!"));
        QCOMPARE(Windows::get<MemMatch>().Label1->textFormat(), Qt::PlainText);
    }

    // A built-in word shows its picture cut for the box, else its plain
    // picture, else the word itself in black on white.
    void missingPictures()
    {
        twoPlayers();
        loadTopic(9);
        QFile::remove(app.path() + "Pictures/Farm/Farm3a.jpg");
        QFile::remove(app.path() + "Pictures/Farm/Farm4a.jpg");
        QFile::remove(app.path() + "Pictures/Farm/Farm4.jpg");
        Random::setSequence(identityDeal());
        Memory& w = open();
        click(w.Command1);
        w.PictureBox_Click(3);
        QCOMPARE(shows(w, 3), QStringLiteral("word 3 plain"));
        w.PictureBox_Click(4);
        const QImage face = w.PictureBox[4]->picture();
        QCOMPARE(face.size(), tw::size(2775, 2085));
        QCOMPARE(face, wordFace(4)); // the white face with the word
        QVERIFY(!face.isNull() && face.pixelColor(2, 2) == QColor(Qt::white));
    }

    // An own word file: numbered pictures and recordings beside the file,
    // with no picture cut for the box.
    void ownWordsShowTheirNumberedPictures()
    {
        twoPlayers();
        Shared& s = shared();
        s.OwnFileInUse = true;
        s.OwnFileFolder = app.path() + "mine/";
        s.TopicFolder = "pets";
        s.WordCount = 9;
        for (int k = 0; k < 9; ++k) {
            s.TopicWords[k] = s.TopicWordsUpper[k] = QStringLiteral("pet %1").arg(k);
            s.PictureNumbers[k] = s.SoundNumbers[k] = std::int16_t(30 + k);
            app.write(QStringLiteral("mine/pets%1.jpg").arg(30 + k), pictureFile(90, 60, Qt::darkGreen));
            app.write(QStringLiteral("mine/pets%1a.jpg").arg(30 + k), pictureFile(90, 60, Qt::yellow));
        }
        Random::setSequence(identityDeal());
        Memory& w = open();
        click(w.Command1);
        w.PictureBox_Click(14);
        QCOMPARE(w.PictureBox[14]->picture(), picture::load(app.path() + "mine/pets35.jpg"));
        QCOMPARE(s.ScratchPath, app.path() + "mine/pets35.wav");
    }

private:
    // A loaded topic of n words in folder "Farm": for each word a picture, a
    // picture cut for the box ("a"), and a recording.
    void loadTopic(int n)
    {
        fixture::loadedTopic(app, "Farm", fixture::words("word ", n),
                             [](int k) { return pictureFile(250, 180, QColor(20 * k, 100, 50)); });
        for (int k = 0; k < n; ++k)
            app.write(QStringLiteral("Pictures/Farm/Farm%1a.jpg").arg(k), pictureFile(186, 140, QColor(20 * k, 50, 100)));
    }
    // As the menu opens the game.
    Memory& open()
    {
        Windows::get<Menu>().show();
        click(Windows::get<Menu>().SelectGame[1]);
        VirtualClock::advance(20 + 500);
        Memory& w = Windows::get<Memory>();
        [&] { QVERIFY(w.isVisible() && w.Command1->isVisible()); }();
        return w;
    }
    // A person's turn: two boxes, then the verdict (and the score of a pair).
    void takeTurn(Memory& w, int first, int second)
    {
        w.PictureBox_Click(first);
        w.PictureBox_Click(second);
        VirtualClock::advance(1200 + 20);
    }

    // What box n shows: "back", "blue", "red", "word k" (its picture for the
    // box), "word k plain", or "other".
    QImage load(const QString& path)
    {
        if (!images.contains(path))
            images.insert(path, picture::load(path));
        return images.value(path);
    }
    QString shows(Memory& w, int n)
    {
        const QImage& p = w.PictureBox[n]->picture();
        const QString pictures = app.path() + "Pictures/";
        if (p == load(pictures + "santa fe stucco.bmp"))
            return QStringLiteral("back");
        if (p == load(pictures + "blue.jpg"))
            return QStringLiteral("blue");
        if (p == load(pictures + "red.jpg"))
            return QStringLiteral("red");
        for (int k = 0; k < 9; ++k) {
            if (p == load(pictures + QStringLiteral("Farm/Farm%1a.jpg").arg(k)))
                return QStringLiteral("word %1").arg(k);
            if (p == load(pictures + QStringLiteral("Farm/Farm%1.jpg").arg(k)))
                return QStringLiteral("word %1 plain").arg(k);
        }
        return QStringLiteral("other");
    }
    // The white face of word k, as a box shows it.
    QImage wordFace(int k);
    QStringList board(Memory& w)
    {
        QStringList out;
        for (int n = 0; n < memory::BoxCount; ++n)
            out << shows(w, n);
        return out;
    }
    static QStringList runningGameTimers(Memory& w)
    {
        QStringList out;
        for (Timer* t : {w.Timer2, w.Timer3, w.Timer4, w.Timer5, w.Timer6})
            if (t->isEnabled())
                out << t->objectName();
        return out;
    }
    QStringList effectsPlayed() const
    {
        QStringList out;
        for (const QString& n : world->sound.names())
            if (Effects.contains(n))
                out << n;
        return out;
    }
    void expectReady(Memory& w)
    {
        QVERIFY(w.Command1->isVisible() && w.Command2->isHidden());
        QCOMPARE(w.PlayerName->text(), QString());
        QVERIFY(!shared().AcceptingInput);
        QCOMPARE(w.game().state(), State::Ready);
        QCOMPARE(runningGameTimers(w), QStringList{});
        QCOMPARE(board(w).count(QStringLiteral("back")), 18);
        QCOMPARE(w.game().board().TimesSeen, memory::Boxes{});
        QCOMPARE(w.focusWidget(), w.Command1); // Enter or Space starts the next game
    }
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;
    ResultBoxes<Look> boxes;
    QHash<QString, QImage> images; // pictures as loaded, by path
};

#include "platform/fonts.h"
#include "resources/art.h"
QImage MemoryTest::wordFace(int k)
{
    return art::wordFace(shared().TopicWords[k], tw::size(2775, 2085), fonts::comic(21.75));
}

QTEST_MAIN(MemoryTest)
#include "tst_memory.moc"
