// Three in a Row's rules without the window: lines, the deal, who starts,
// the word sizes, and one game's flow fed with clicks and ticks.
#include "core/draws.h"
#include "games/topic/connections_rules.h"

#include "games/topic/connections_computer.h"
#include "games/topic/topic_rules.h"
#include "draws_script.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <vector>

using namespace connections;

namespace {
using testdraws::Script;
using testdraws::pick;
using testdraws::picks;

// Draws that deal pictures and words in these orders.
Script dealing(const Order& pictures, const Order& words)
{
    // The game reads one stream of draws, pictures before words, so the nine picture picks go in
    // first; pick(v, 9) is the draw that yields v among nine values, which puts v next in the
    // order being drawn.
    Script s;
    for (int v : pictures)
        s.values.push_back(pick(v, 9));
    for (int v : words)
        s.values.push_back(pick(v, 9));
    return s;
}

// The identity order; anOrderIsAlwaysAPermutation also uses it as the sorted form that every drawn
// order must reach.
constexpr Order Straight{0, 1, 2, 3, 4, 5, 6, 7, 8};
// Box k shows the word of cell 8 - k.
constexpr Order Reversed{8, 7, 6, 5, 4, 3, 2, 1, 0};

// A board from "1" (player one), "2" (player two) and "." (free), row by row.
Board board(const char* cells)
{
    // Value-initialised, then each of the Cells places is overwritten, so cells needs at least
    // Cells characters; a digit is stored as its number, '1' as 1 and '2' as 2, which the test
    // rows read as PlayerOne and PlayerTwo.
    Board b{};
    for (int i = 0; i < Cells; ++i)
        b[i] = cells[i] == '.' ? Free : cells[i] - '0';
    return b;
}

// Ticks a running flash to its end.
FlashResult finishFlash(Game& g, bool hideUsedWords = false)
{
    FlashResult r = FlashResult::Running;
    // Stops at the first result other than Running and never ticks more than FlashTicksPerMove
    // times, so a flash that has not ended by then comes back as Running.
    for (int tick = 0; tick < FlashTicksPerMove && r == FlashResult::Running; ++tick)
        r = g.flashTick(hideUsedWords);
    return r;
}

// Clicks the word of each cell in turn and lets its flash end.
void playCells(Game& g, std::initializer_list<int> cells)
{
    for (int cell : cells) {
        // boxOf turns a cell into the box that shows its word, so callers name cells. A failed
        // check returns from this helper only; the calling test then goes on and may fail again at
        // later checks.
        QVERIFY(g.clickWord(g.boxOf(cell)));
        QCOMPARE(finishFlash(g), FlashResult::Claimed);
    }
}

// A game between two people with pictures and words in the same order.
Game twoPeople()
{
    Game g;
    Script s = dealing(Straight, Straight);
    // Last winner 0 makes this the first game of a run, so player one (Ann) moves first; std::ref
    // passes the script itself, so its draws are consumed from s rather than from a copy.
    g.start("Ann", "Bob", 0, std::ref(s));
    return g;
}
} // namespace

// Lets QTest::addColumn and QFETCH carry a Board in the outcome table.
Q_DECLARE_METATYPE(connections::Board)

class ConnectionsRulesTest : public QObject {
    Q_OBJECT
private slots:
    void outcomeOfABoard_data()
    {
        QTest::addColumn<Board>("cells");
        QTest::addColumn<int>("moveNumber");
        QTest::addColumn<int>("winner");
        // moveNumber is the number of the next move, one more than the taken cells
        // (computerAgainstComputer checks this); a result of 0 means no result yet, and NoOne a
        // full board without a line.
        QTest::newRow("empty") << board(".........") << 1 << 0;
        QTest::newRow("top row") << board("111.22...") << 6 << PlayerOne;
        QTest::newRow("bottom row") << board("11.1..222") << 7 << PlayerTwo;
        QTest::newRow("middle column") << board("21.21..1.") << 6 << PlayerOne;
        QTest::newRow("no line yet") << board("21.21...1") << 6 << 0;
        QTest::newRow("left column") << board("2112..2.1") << 7 << PlayerTwo;
        QTest::newRow("right column") << board("2.1221..1") << 7 << PlayerOne;
        QTest::newRow("falling diagonal") << board("12.21...1") << 6 << PlayerOne;
        QTest::newRow("rising diagonal") << board("112.21211") << 9 << PlayerTwo;
        // Board 122211211 is full and its diagonal of cells 0, 4 and 8 is all player one's, so the
        // line outranks the draw; aLineWithTheNinthMoveWins plays to this same board.
        QTest::newRow("a line with the ninth move is a win") << board("122211211") << 10 << PlayerOne;
        QTest::newRow("full board without a line") << board("121112212") << 10 << NoOne;
    }
    void outcomeOfABoard()
    {
        QFETCH(Board, cells);
        QFETCH(int, moveNumber);
        QFETCH(int, winner);
        QCOMPARE(outcome(cells, moveNumber), winner);
    }

    void drawingUntilAValueIsTaken()
    {
        // 9 x 1.0 would be 9 and a negative draw below 0: both stay in range.
        Script edges{{1.0, -0.25}};
        // The first call takes 1.0 at once and the second takes -0.25 at once, so each call reads
        // a single draw.
        QCOMPARE(drawUntil(std::ref(edges), [](int v) { return v == 8; }), 8);
        QCOMPARE(drawUntil(std::ref(edges), [](int v) { return v == 0; }), 0);

        Script refusedTwice{{pick(4, 9), pick(4, 9), pick(7, 9)}};
        // The two draws of 4 are refused and the third gives 7, so three of the script's values
        // are used.
        QCOMPARE(drawUntil(std::ref(refusedTwice), [](int v) { return v != 4; }), 7);
        QCOMPARE(int(refusedTwice.used), 3);

        // A source stuck on a refused value ends with the lowest value taken.
        int reads = 0;
        auto stuck = [&] { ++reads; return pick(4, 9); };
        // Every read gives 4, which is refused; after MaxDraws reads the call falls back on the
        // lowest value the test accepts, 6, with no further read.
        QCOMPARE(drawUntil(stuck, [](int v) { return v > 5; }), 6);
        QCOMPARE(reads, draws::MaxDraws);
        // With no value accepted the fallback finds nothing; reads keeps counting here and is not
        // checked again.
        QCOMPARE(drawUntil(stuck, [](int) { return false; }), NoCell);
    }

    void anOrderIsAlwaysAPermutation()
    {
        // A fixed seed makes all 500 deals the same on every run; sorting each order and comparing
        // it with Straight shows that each value 0 to 8 appears exactly once.
        std::mt19937 engine(20240611);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int deal = 0; deal < 500; ++deal) {
            Order o = drawOrder([&] { return uniform(engine); });
            std::sort(o.begin(), o.end());
            QCOMPARE(o, Straight);
        }
    }

    void anOrderRedrawsRepeatsAndEndsOnAStuckSource()
    {
        // 3, 3 again, 0, then 3 and 0 again before 8, and so on.
        Script repeats{picks({3, 3, 0, 3, 0, 8, 1, 2, 4, 5, 6, 7}, 9)};
        // Repeats are dropped and first appearances kept in draw order; all 12 values are read, so
        // even the ninth and last remaining value costs a draw.
        QCOMPARE(drawOrder(std::ref(repeats)), (Order{3, 0, 8, 1, 2, 4, 5, 6, 7}));
        QCOMPARE(int(repeats.used), 12);

        int reads = 0;
        const Order o = drawOrder([&] { ++reads; return 0.5; });
        // 0.5 gives 4 (9 x 0.5 = 4.5), taken first; each of the eight other places spends all
        // MaxDraws reads on the refused 4 and falls back on the lowest unused value, giving 0, 1,
        // 2, 3, 5, 6, 7, 8 and 1 + 8 x MaxDraws reads.
        QCOMPARE(o, (Order{4, 0, 1, 2, 3, 5, 6, 7, 8}));
        QCOMPARE(reads, 1 + 8 * draws::MaxDraws);
    }

    void theDealReadsPicturesThenWordsFromOneSource()
    {
        const Order pictures{2, 7, 0, 5, 8, 1, 4, 6, 3};
        const Order words{6, 1, 8, 0, 3, 5, 2, 7, 4};
        Script s = dealing(pictures, words);
        Game g;
        g.start("Ann", "Bob", 0, std::ref(s));
        QCOMPARE(g.playOrder(), pictures);
        QCOMPARE(g.wordOrder(), words);
        // Nine picture draws then nine word draws: the deal takes exactly 18 values from the one
        // source.
        QCOMPARE(int(s.used), 18);
        for (int k = 0; k < Cells; ++k) {
            // cellOf(k) is the cell whose picture is the word in box k, and boxOf undoes it; here
            // box 0 shows word 6 and picture 6 is at cell 7, so cellOf(0) is 7.
            QCOMPARE(g.playOrder()[g.cellOf(k)], g.wordOrder()[k]);
            QCOMPARE(g.boxOf(g.cellOf(k)), k);
            QVERIFY(g.wordShown(k));
        }
    }

    void whoStarts_data()
    {
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<int>("lastStarter");
        QTest::addColumn<int>("starts");
        QTest::newRow("first game of the run") << 0 << 0 << PlayerOne;
        // A draw passes the start to whoever did not start the last game.
        QTest::newRow("after a draw started by player one") << NoOne << PlayerOne << PlayerTwo;
        QTest::newRow("after a draw started by player two") << NoOne << PlayerTwo << PlayerOne;
        // Last winner 0 with a known starter, as after a stopped game, alternates the start just
        // as a draw does.
        QTest::newRow("after a stopped game started by player one") << 0 << PlayerOne << PlayerTwo;
        // After a win the loser starts, whoever started the last game.
        QTest::newRow("player one won: player two starts") << PlayerOne << PlayerTwo << PlayerTwo;
        QTest::newRow("player two won: player one starts") << PlayerTwo << PlayerOne << PlayerOne;
        // Whatever lastStarterOnCreation gives for a draw carried in, the next game must open with
        // player one.
        QTest::newRow("a draw carried into a new window") << NoOne << lastStarterOnCreation(NoOne) << PlayerOne;
    }
    void whoStarts()
    {
        QFETCH(int, lastWinner);
        QFETCH(int, lastStarter);
        QFETCH(int, starts);
        QCOMPARE(starter(lastWinner, lastStarter), starts);
    }

    // First game by player one; a draw hands the start to player two; a won
    // game to the loser; Matchmaker's winner before the window was made counts.
    void startersOverARun()
    {
        Game g;
        Script s = dealing(Straight, Straight);
        g.start("Ann", "Bob", 0, std::ref(s));
        QCOMPARE(g.currentPlayer(), PlayerOne);
        QCOMPARE(g.lastStarter(), PlayerOne);
        // With boxes equal to cells, player one takes 0, 2, 3, 7, 8 and player two 1, 4, 5, 6: no
        // line, so the ninth move ends in a draw.
        playCells(g, {0, 1, 2, 4, 3, 5, 7, 6, 8});
        QCOMPARE(g.lastWinner(), NoOne);

        // Rewinds the script so the next start deals the same pictures and words again.
        s.used = 0;
        g.start("Ann", "Bob", g.lastWinner(), std::ref(s));
        QCOMPARE(g.currentPlayer(), PlayerTwo);
        // start clears the last winner to 0 for the new game after using it to choose the starter.
        QCOMPARE(g.lastWinner(), 0);
        // Player two, starting, takes 0, 1, 2, the top row, while player one holds 3 and 4.
        playCells(g, {0, 3, 1, 4, 2});
        QCOMPARE(g.lastWinner(), PlayerTwo);

        s.used = 0;
        g.start("Ann", "Bob", g.lastWinner(), std::ref(s));
        QCOMPARE(g.currentPlayer(), PlayerOne);

        // Built with player two carried in as a winner from before, the game already records
        // player two as last starter; starting with that winner gives the first move to player
        // one, the loser.
        Game afterMatchmaker(PlayerTwo);
        QCOMPARE(afterMatchmaker.lastStarter(), PlayerTwo);
        s.used = 0;
        afterMatchmaker.start("Ann", "Bob", PlayerTwo, std::ref(s));
        QCOMPARE(afterMatchmaker.currentPlayer(), PlayerOne);
    }

    void wordSizes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<double>("points");
        // Each step is tested on both sides: capitals get 14 points, then 13 from 13 to 17
        // letters, then 12 from 18; display words 16, then 14 from 15 to 20, then 13 from 21.
        QTest::newRow("capitals 12") << 12 << true << 14.0;
        QTest::newRow("capitals 13") << 13 << true << 13.0;
        QTest::newRow("capitals 17") << 17 << true << 13.0;
        QTest::newRow("capitals 18") << 18 << true << 12.0;
        QTest::newRow("display 14") << 14 << false << 16.0;
        QTest::newRow("display 15") << 15 << false << 14.0;
        QTest::newRow("display 20") << 20 << false << 14.0;
        QTest::newRow("display 21") << 21 << false << 13.0;
    }
    void wordSizes()
    {
        QFETCH(int, length);
        QFETCH(bool, capitals);
        QFETCH(double, points);
        QCOMPARE(wordFontPoints(length, capitals), points);
    }

    void aMoveFlashesNineTicksThenClaimsTheCell()
    {
        Game g(0);
        Script s = dealing(Straight, Reversed);
        g.start("Ann", "Bob", 0, std::ref(s));
        QCOMPARE(g.state(), State::WaitingForMove);
        QVERIFY(g.acceptingInput());
        QCOMPARE(g.currentName(), QStringLiteral("Ann"));

        QVERIFY(g.clickWord(2));
        QCOMPARE(g.state(), State::Flashing);
        QCOMPARE(g.chosenBox(), 2);
        QCOMPARE(g.chosenCell(), 6); // box 2 shows word 6, the picture of cell 6
        // The click lights the move at once and takes input away until the flash ends.
        QVERIFY(g.moveLit());
        QVERIFY(!g.acceptingInput());
        // Ticks 1 to FlashTicksPerMove - 1 only blink the move, lit on even ticks, with cell 6
        // still free; the last tick, below, claims it.
        for (int tick = 1; tick < FlashTicksPerMove; ++tick) {
            QCOMPARE(g.flashTick(false), FlashResult::Running);
            QCOMPARE(g.flashTicks(), tick);
            QCOMPARE(g.moveLit(), tick % 2 == 0);
            QCOMPARE(g.cellOwner()[6], Free);
        }
        QCOMPARE(g.flashTick(false), FlashResult::Claimed);
        QVERIFY(!g.moveLit());
        // Once claimed the move is unlit while flashPhase holds; the move number steps to 2 and
        // the turn passes to player two.
        QVERIFY(g.flashPhase());
        QCOMPARE(g.cellOwner()[6], PlayerOne);
        QCOMPARE(g.moveNumber(), 2);
        QCOMPARE(g.currentPlayer(), PlayerTwo);
        QCOMPARE(g.currentName(), QStringLiteral("Bob"));
        QCOMPARE(g.state(), State::WaitingForMove);
        // With hideUsedWords false the used word stays on show.
        QVERIFY(g.wordShown(2));
    }

    void clicksThatDoNotCount()
    {
        Game g;
        QCOMPARE(g.state(), State::Ready);
        // A default Game is Ready until start and refuses every click.
        QVERIFY(!g.clickWord(0)); // no game yet

        g = twoPeople();
        // Boxes run from 0 to Cells - 1; -1 and Cells are refused without starting a flash.
        QVERIFY(!g.clickWord(-1));
        QVERIFY(!g.clickWord(Cells));
        QVERIFY(g.clickWord(4));
        QVERIFY(!g.clickWord(5)); // while the move flashes
        QCOMPARE(g.chosenBox(), 4);
        // Lets the first click's flash claim cell 4 for player one; its result is not checked.
        finishFlash(g);

        playCells(g, {0, 3, 1, 5}); // player one's line 3 4 5
        QCOMPARE(g.state(), State::GameOver);
        QVERIFY(!g.clickWord(8));

        g.stop();
        QCOMPARE(g.state(), State::Ready);
        // stop empties the board and hides all words but keeps lastWinner.
        QCOMPARE(g.cellOwner(), Board{});
        QVERIFY(!g.wordShown(8));
        QVERIFY(!g.clickWord(8));
        QCOMPARE(g.lastWinner(), PlayerOne); // kept for the next game's starter
    }

    void aUsedWordClickedAgainKeepsTheTurn()
    {
        Game g = twoPeople();
        playCells(g, {4});
        QVERIFY(g.wordShown(4)); // used words kept
        // Player two clicks the word of cell 4, which player one already holds; it is still shown,
        // so the click is accepted and flashes.
        QVERIFY(g.clickWord(4));
        QCOMPARE(g.state(), State::Flashing);
        // The flash ends as Taken: the cell keeps its owner, the move number stays 2 and player
        // two keeps the turn.
        QCOMPARE(finishFlash(g), FlashResult::Taken);
        QCOMPARE(g.cellOwner()[4], PlayerOne);
        QCOMPARE(g.moveNumber(), 2);
        QCOMPARE(g.currentPlayer(), PlayerTwo);
        QCOMPARE(g.state(), State::WaitingForMove);
        playCells(g, {0});
        QCOMPARE(g.cellOwner()[0], PlayerTwo);
    }

    void aUsedWordIsHiddenAndCannotBeClicked()
    {
        Game g = twoPeople();
        QVERIFY(g.clickWord(4));
        // Passing true to the ticks hides the word once its cell is claimed.
        QCOMPARE(finishFlash(g, true), FlashResult::Claimed);
        QVERIFY(!g.wordShown(4));
        QVERIFY(!g.clickWord(4));
        QCOMPARE(g.state(), State::WaitingForMove);
    }

    void aLineWithTheNinthMoveWins()
    {
        Game g = twoPeople();
        // Player one takes 0, 4, 5, 7 and player two 1, 2, 3, 6, with no line after eight moves;
        // cell 8 then completes player one's diagonal 0, 4, 8 on a full board.
        playCells(g, {0, 1, 4, 2, 5, 3, 7, 6});
        QCOMPARE(g.state(), State::WaitingForMove);
        playCells(g, {8});
        QCOMPARE(g.moveNumber(), FullBoardMoveNumber);
        QCOMPARE(g.lastWinner(), PlayerOne);
        QCOMPARE(g.state(), State::GameOver);
        QCOMPARE(g.winnerName(), QStringLiteral("Ann"));
        const Verdict end = g.ending();
        QCOMPARE(end.line2.text(), QStringLiteral("Ann wins that game!"));
        QCOMPARE(end.line2.colour.value_or(0), Verdict::PlayerOneColour);
        // A won game between people ends with the winner's colour and the Success effect; a
        // computer's win ends with Laugh, as computerAgainstComputer checks.
        QCOMPARE(end.effect, Effect::Success);
    }

    void aFullBoardWithoutALineIsADraw()
    {
        Game g = twoPeople();
        playCells(g, {0, 1, 2, 4, 3, 5, 7, 6, 8});
        QCOMPARE(g.lastWinner(), NoOne);
        QCOMPARE(g.state(), State::GameOver);
        QCOMPARE(g.winnerName(), QStringLiteral("No-one"));
        QCOMPARE(g.currentPlayer(), PlayerOne); // made the last move; the turn does not pass
        const Verdict end = g.ending();
        QCOMPARE(end.line2.text(), QStringLiteral("No-one wins that game!"));
        // A draw's line uses the system text colour and the Complete effect.
        QCOMPARE(end.line2.colour.value_or(0), Verdict::SystemText);
        QCOMPARE(end.effect, Effect::Complete);
    }

    // The one rule of the four topic games for whom the computer plays: the
    // name exactly as the player set-up gives it.
    void whoTheComputerPlays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("computer");
        // The match is exact: a change of case, a trailing space or an empty name all fail.
        QTest::newRow("Computer") << "Computer" << true;
        QTest::newRow("small letters") << "computer" << false;
        QTest::newRow("capitals") << "COMPUTER" << false;
        QTest::newRow("a space after it") << "Computer " << false;
        QTest::newRow("a person") << "Ann" << false;
        QTest::newRow("no name") << "" << false;
    }
    void whoTheComputerPlays()
    {
        QFETCH(QString, name);
        QFETCH(bool, computer);
        QCOMPARE(topicgames::playedByComputer(name), computer);
    }

    void theComputerPlaysThePlayerNamedComputer_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<int>("computer");
        QTest::newRow("one player: player two") << "Ann" << "Computer" << PlayerTwo;
        QTest::newRow("player one named Computer") << "Computer" << "Bob" << PlayerOne;
    }
    void theComputerPlaysThePlayerNamedComputer()
    {
        QFETCH(QString, one);
        QFETCH(QString, two);
        QFETCH(int, computer);
        Game g;
        // The computer starts the first game whichever side it is.
        Script s = dealing(Straight, Reversed);
        // Giving the other side as last winner makes the computer's side the loser, and the loser
        // opens the next game.
        g.start(one, two, other(computer), std::ref(s));
        QCOMPARE(g.currentPlayer(), computer);
        QCOMPARE(g.state(), State::ComputerThinking);
        QVERIFY(!g.acceptingInput());
        // While the computer thinks, a person's click is refused.
        QVERIFY(!g.clickWord(0)); // the human waits for the computer's move

        // Expert opens in a corner: box 6 shows the picture of cell 2. The
        // computer's choice changes nothing until its own click on that box.
        Script corner{{pick(2, 9)}};
        QCOMPARE(g.computerChoice(Expert, std::ref(corner)), 6);
        QCOMPARE(g.state(), State::ComputerThinking);
        // Rewinds the script so computerTick reads the same draw and makes the move just reported.
        corner.used = 0;
        QVERIFY(g.computerTick(Expert, std::ref(corner)));
        QCOMPARE(g.chosenBox(), 6);
        QCOMPARE(g.chosenCell(), 2);
        // A second tick in the same turn is refused while the first move flashes.
        QVERIFY(!g.computerTick(Expert, std::ref(corner))); // one move per turn
        QCOMPARE(finishFlash(g), FlashResult::Claimed);
        QCOMPARE(g.cellOwner()[2], computer);

        // The human's turn: a late computer tick, or a click made as the
        // computer's, changes nothing.
        QCOMPARE(g.state(), State::WaitingForMove);
        QVERIFY(!g.computerTick(Expert, std::ref(corner)));
        QCOMPARE(g.computerChoice(Expert, std::ref(corner)), NoCell);
        // The second argument marks a click as the computer's; on a person's turn it is refused.
        QVERIFY(!g.clickWord(0, true));
        QCOMPARE(g.state(), State::WaitingForMove);
        // The human takes cell 1, and the turn goes back to the computer.
        playCells(g, {1});
        QCOMPARE(g.state(), State::ComputerThinking);

        // Stopped while the computer waits: its tick finds no turn.
        g.stop();
        QVERIFY(!g.computerTick(Expert, std::ref(corner)));
        QCOMPARE(g.cellOwner(), Board{});
        QCOMPARE(g.state(), State::Ready);
    }

    // Both players named "Computer": whole games play themselves at every
    // level, never choosing a taken cell, and end at the first line or on
    // the full board.
    void computerAgainstComputer()
    {
        std::mt19937 engine(7031);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        // Draws come from the seeded engine, captured by reference, so each game continues the
        // same repeatable stream.
        const Rnd rnd = [&] { return uniform(engine); };
        for (int game = 0; game < 300; ++game) {
            Game g;
            // Both names are Computer, so each turn is the computer's; the last-winner argument
            // cycles through 0 to 3 and the level, below, through 1 to 3.
            g.start("Computer", "Computer", game % 4, rnd);
            const int level = 1 + game % 3;
            // Each tick must make a move and its flash must claim a free cell; a move onto a taken
            // cell would end as Taken and fail.
            while (g.state() == State::ComputerThinking) {
                QVERIFY(g.computerTick(level, rnd));
                QCOMPARE(finishFlash(g), FlashResult::Claimed);
            }
            // With both sides played by the computer, the loop may only leave once the game is
            // over.
            QCOMPARE(g.state(), State::GameOver);
            QCOMPARE(g.lastWinner(), outcome(g.cellOwner(), g.moveNumber()));
            const int taken = int(std::count_if(g.cellOwner().begin(), g.cellOwner().end(), [](int o) { return o != Free; }));
            // The move number must be one more than the taken cells, and a draw needs all Cells
            // taken.
            QCOMPARE(g.moveNumber(), taken + 1);
            if (g.lastWinner() == NoOne)
                QCOMPARE(taken, Cells);
            QCOMPARE(g.winnerName(), g.lastWinner() == NoOne ? QStringLiteral("No-one") : QStringLiteral("Computer"));
            QCOMPARE(g.ending().effect, g.lastWinner() == NoOne ? Effect::Complete : Effect::Laugh);
        }
    }
};

// The rules need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(ConnectionsRulesTest)
#include "tst_connections_rules.moc"
