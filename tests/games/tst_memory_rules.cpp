// Matchmaker's rules without the window: the deal, who begins, turns and
// verdicts, whole games, refused clicks, and the computer's memory and choice.
#include "games/topic/memory_rules.h"
#include "draws_script.h"

#include <QTest>
#include <random>
#include <vector>

using namespace memory;
// Registers Boxes with Qt's meta-type system so it can serve as a QTest data column
// (addColumn<Boxes>) and be read back with QFETCH in theComputersChoice.
Q_DECLARE_METATYPE(memory::Boxes)

namespace {
using testdraws::Script;
using testdraws::pick;
using testdraws::picks;

// Box i holds value i: pair v is boxes v and v + 9.
Boxes identity()
{
    // The braces zero every box before the loop writes each one, so nothing is left uninitialised.
    Boxes b{};
    for (int i = 0; i < BoxCount; ++i)
        b[i] = std::int16_t(i);
    return b;
}
// One draw per box that, fed to the deal, gives box i the value i; aWholeTwoPlayerGame checks that
// PlayOrder then equals identity(). A script built from it holds exactly BoxCount draws, so tests
// that need the computer to draw later append their draws after these.
std::vector<double> identityDeal()
{
    std::vector<double> out;
    for (int i = 0; i < BoxCount; ++i)
        out.push_back(pick(i, BoxCount));
    return out;
}

// A board with the given (box, value) set, the rest 0.
Boxes with(std::initializer_list<std::pair<int, int>> entries)
{
    // Serves for both BoxState and TimesSeen boards; for TimesSeen an unlisted box reads 0,
    // meaning never seen.
    Boxes b{};
    for (auto [box, value] : entries)
        b[box] = std::int16_t(value);
    return b;
}

// Boxes is left uninitialised here because fill overwrites every entry.
Boxes all(std::int16_t v)
{
    Boxes b;
    b.fill(v);
    return b;
}

// The second name can be passed as "Computer" to show that the name alone, not the TwoPlayers
// flag, hands a seat to the computer.
void twoPlayers(Shared& s, const QString& one = "Ann", const QString& two = "Bob")
{
    s.PlayerOneName = one;
    s.PlayerTwoName = two;
    s.TwoPlayers = true;
}

// TwoPlayers false with player two named "Computer" is the one-player set-up; the tests then
// expect the computer to move whenever player two's turn comes.
void onePlayer(Shared& s, const QString& one = "Ann")
{
    s.PlayerOneName = one;
    s.PlayerTwoName = "Computer";
    s.TwoPlayers = false;
}

// A human turn of two boxes, through the verdict.
void humanTurn(Game& g, int first, int second)
{
    // Both clicks must be accepted; after the second box the game waits in Judging and moves on
    // only when judge() is called. A failing QVERIFY returns from this helper alone, but QTest
    // still records the failure for the calling test.
    QVERIFY(g.click(first));
    QVERIFY(g.click(second));
    QCOMPARE(g.state(), State::Judging);
    g.judge();
}
} // namespace

class MemoryRulesTest : public QObject {
    Q_OBJECT
private slots:
    void pairs()
    {
        // wordOf folds values 9..17 onto 0..8, so the two values of a pair, v and v + 9, share a
        // word.
        QCOMPARE(wordOf(0), 0);
        QCOMPARE(wordOf(8), 8);
        QCOMPARE(wordOf(9), 0);
        QCOMPARE(wordOf(17), 8);
        QVERIFY(valuesMatch(3, 12));
        QVERIFY(valuesMatch(12, 3));
        // Same word is not enough: a value never matches itself, so a box cannot pair with its own
        // value.
        QVERIFY(!valuesMatch(3, 3));
        QVERIFY(!valuesMatch(8, 9)); // words 8 and 0
        // 18 lies past the last value, 17, and does not pair with 0 either.
        QVERIFY(!valuesMatch(0, 18));
    }

    // drawDeal takes one draw per box and throws away any draw naming a value already dealt,
    // drawing again; the 22 scripted draws hold four such repeats (17 twice more, 16 once, 9
    // once), leaving 18 values for 18 boxes.
    void dealingRedrawsRepeats()
    {
        // From 17 down to 0, with a repeat of an earlier value now and then.
        Script script{picks({17, 17, 16, 17, 16, 15, 14, 13, 12, 11, 10, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, BoxCount)};
        // std::ref makes drawDeal advance this script rather than a copy of it, so script.used
        // below counts the draws really taken.
        const Boxes order = drawDeal(std::ref(script));
        for (int i = 0; i < BoxCount; ++i)
            QCOMPARE(order[i], 17 - i);
        // Equal counts show the deal took every scripted draw and no more: one per box plus one
        // per repeat.
        QCOMPARE(int(script.used), int(script.values.size()));
    }

    // A source that gives the same number for ever still deals: each box
    // takes the lowest value left once redrawing gets nowhere.
    void aStuckSourceStillDeals()
    {
        int calls = 0;
        const Boxes order = drawDeal([&] { ++calls; return 0.0; });
        QCOMPARE(order, identity());
        // The fallback must set in after a bounded number of redraws; the loose bound only checks
        // that redrawing does not run on.
        QVERIFY(calls < 100000);
    }

    void whoBegins_data()
    {
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<int>("first");
        // The loser of the last game begins; with no winner, whether before the first game (0) or
        // after a game nobody won (3), player one begins.
        QTest::newRow("nobody has won yet") << 0 << 1;
        QTest::newRow("player one won: player two begins") << 1 << 2;
        QTest::newRow("player two won: player one begins") << 2 << 1;
        QTest::newRow("nobody won (Three in a Row)") << 3 << 1;
    }
    void whoBegins()
    {
        QFETCH(int, lastWinner);
        QFETCH(int, first);
        QCOMPARE(firstPlayer(lastWinner), first);

        // Against the computer, player two's beginning is the computer's turn.
        Shared s;
        onePlayer(s);
        // Only LastWinner decides who begins, so setting it before dealing is enough.
        s.LastWinner = std::int16_t(lastWinner);
        Script script{identityDeal()};
        Game g(s, std::ref(script));
        g.deal();
        QCOMPARE(int(s.CurrentPlayer), first);
        QCOMPARE(g.state(), first == 2 ? State::ComputerTurn : State::FirstBox);
        // Input is accepted only while a human is on turn, and the click result agrees with that
        // flag.
        QCOMPARE(s.AcceptingInput, first == 1);
        QCOMPARE(g.click(0), first == 1);
        QCOMPARE(g.playerLabel(), first == 2 ? QStringLiteral("Player: Computer") : QStringLiteral("Player: Ann"));
    }

    void aWholeTwoPlayerGame()
    {
        Shared s;
        twoPlayers(s);
        Script script{identityDeal()};
        Game g(s, std::ref(script));
        g.deal();
        QCOMPARE(s.PlayOrder, identity());
        QCOMPARE(int(s.CurrentPlayer), 1);
        QCOMPARE(g.playerLabel(), QStringLiteral("Player: Ann"));

        // Ann misses: the boxes stay face up until "Continue".
        humanTurn(g, 0, 1);
        QCOMPARE(g.state(), State::BadLuck);
        QCOMPARE(g.board().BoxState, with({{0, FaceUp}, {1, FaceUp}}));
        const Verdict miss = g.message();
        QCOMPARE(miss.line1.text(), QStringLiteral("Bad Luck!"));
        QCOMPARE(miss.line2.text(), QStringLiteral("Bob's turn!"));
        QCOMPARE(miss.line2.name, QStringLiteral("Bob")); // the part a box may shorten
        // Both lines take the colour of the player who missed (Ann, player one), though the second
        // line names Bob.
        QCOMPARE(miss.line1.colour.value_or(0), Verdict::playerColour(1)); // the colour of the player who missed
        QCOMPARE(miss.line2.colour.value_or(0), Verdict::playerColour(1));
        QCOMPARE(miss.effect, Effect::Error);
        // After a miss continueTurn returns the two boxes to turn back; after a pair it returns
        // -1, -1 as there is nothing to cover.
        QCOMPARE(g.continueTurn(), (std::array<int, 2>{0, 1}));
        QCOMPARE(g.board().BoxState, all(FaceDown));
        QCOMPARE(int(s.CurrentPlayer), 2);
        QCOMPARE(g.playerLabel(), QStringLiteral("Player: Bob"));

        // Bob finds five pairs and goes again after each.
        for (int v = 0; v < 5; ++v) {
            humanTurn(g, v, v + 9);
            QCOMPARE(g.state(), State::Scoring);
            g.score();
            QCOMPARE(g.state(), State::WellDone);
            const Verdict pair = g.message();
            QCOMPARE(pair.line1.text(), QStringLiteral("Well Done, Bob!"));
            QCOMPARE(pair.line1.name, QStringLiteral("Bob"));
            QCOMPARE(pair.line2.text(), QStringLiteral("Have another go!"));
            QCOMPARE(pair.line1.colour.value_or(0), Verdict::playerColour(2));
            QCOMPARE(pair.effect, Effect::DingDong);
            QCOMPARE(g.board().BoxState[v], Matched);
            QCOMPARE(g.board().BoxState[v + 9], Matched);
            QCOMPARE(g.continueTurn(), (std::array<int, 2>{-1, -1}));
            QCOMPARE(int(s.CurrentPlayer), 2);
            QCOMPARE(g.state(), State::FirstBox);
        }
        QCOMPARE(int(s.PlayerTwoScore), 5);

        // 5 and 6 are different words: Bob misses and the turn passes back to Ann.
        humanTurn(g, 5, 6);
        g.continueTurn();
        QCOMPARE(int(s.CurrentPlayer), 1);

        // Ann takes the last four; the last pair ends the game at once.
        for (int v = 5; v < 9; ++v) {
            humanTurn(g, v, v + 9);
            g.score();
            if (v < 8)
                g.continueTurn();
        }
        QCOMPARE(g.state(), State::GameOver);
        QCOMPARE(g.winner(), 2);
        QCOMPARE(int(s.LastWinner), 2);
        QVERIFY(!g.computerWon());
        QCOMPARE(g.playerLabel(), QString());
        const Verdict end = g.message();
        QCOMPARE(end.line1.text(), QString());
        QCOMPARE(end.line2.text(), QStringLiteral("Bob wins that game!"));
        QCOMPARE(end.line2.name, QStringLiteral("Bob"));
        QCOMPARE(end.line2.colour.value_or(0), Verdict::playerColour(2));
        QVERIFY(!end.line1.colour); // WinGame's first line keeps its colour
        QCOMPARE(end.effect, Effect::Success);
        // Box 5 was turned up in Bob's miss and in Ann's pair, box 0 in Ann's opening miss and
        // Bob's pair, box 17 only in the last pair: 2, 2 and 1 sightings.
        QCOMPARE(g.board().TimesSeen[5], 2);
        QCOMPARE(g.board().TimesSeen[0], 2);
        QCOMPARE(g.board().TimesSeen[17], 1);

        // Stop covers every box and forgets every sighting; the scores stay.
        std::vector<int> cover = g.stop();
        QCOMPARE(int(cover.size()), BoxCount);
        QCOMPARE(g.board().BoxState, all(FaceDown));
        QCOMPARE(g.board().TimesSeen, all(0));
        QCOMPARE(int(s.PlayerOneScore), 4);
        QCOMPARE(int(s.PlayerTwoScore), 5);
        QCOMPARE(g.state(), State::Ready);
        QVERIFY(!s.AcceptingInput);
        QVERIFY(!g.click(3));
    }

    void refusedClicksChangeNothing()
    {
        Shared s;
        twoPlayers(s);
        Script script{identityDeal()};
        Game g(s, std::ref(script));
        QVERIFY(!g.click(0)); // before Start
        g.deal();

        // Snapshots board, state and current player, then checks a refused click returns false and
        // leaves every one of them as it was.
        const auto refused = [&](int box) {
            const Board before = g.board();
            const State state = g.state();
            const std::int16_t player = s.CurrentPlayer;
            QVERIFY(!g.click(box));
            QCOMPARE(g.board().BoxState, before.BoxState);
            QCOMPARE(g.board().TimesSeen, before.TimesSeen);
            QCOMPARE(g.board().FirstBox, before.FirstBox);
            QCOMPARE(g.board().SecondBox, before.SecondBox);
            QCOMPARE(g.state(), state);
            QCOMPARE(s.CurrentPlayer, player);
        };

        // Boxes 4 and 13 hold values 4 and 13, the same word, so this turn becomes a pair and
        // walks through judging, scoring and Well Done.
        QVERIFY(g.click(4));
        refused(4); // the same box again
        refused(-1);
        refused(BoxCount);
        QVERIFY(g.click(13));
        QVERIFY(!s.AcceptingInput);
        refused(5); // while the verdict is awaited
        g.judge();
        refused(5); // while the pair is being scored
        g.score();
        refused(5); // while "Well Done" is open
        g.continueTurn();
        refused(4);  // matched
        refused(13); // matched
        // Values 5 and 6 differ in word, giving the Bad Luck case.
        QVERIFY(g.click(5));
        QVERIFY(g.click(6));
        g.judge();
        refused(7); // while "Bad Luck!" is open
        g.continueTurn();
        QVERIFY(g.click(5)); // turned back, so face down again
    }

    void againstTheComputer()
    {
        Shared s;
        onePlayer(s);
        // Player one won last, so player two, the computer, begins; Difficulty 3 is the Expert
        // level of theComputerRemembers.
        s.LastWinner = 1; // the computer begins
        s.Difficulty = 3;
        std::vector<double> values = identityDeal();
        // The draws 3, 4 and 13 after the deal are the computer's random picks, used in that order
        // below.
        for (double v : picks({3, 4, 13}, BoxCount))
            values.push_back(v);
        Script script{values};
        Game g(s, std::ref(script));
        g.deal();
        QCOMPARE(g.state(), State::ComputerTurn);
        QVERIFY(!g.click(0));
        // computerSecond before computerFirst is out of order and is answered with -1, changing
        // nothing.
        QCOMPARE(g.computerSecond(), -1); // not yet

        // Nothing known: a random first box, no partner, a random second.
        QCOMPARE(g.computerFirst(), 3);
        QCOMPARE(g.state(), State::ComputerSecondBox);
        QVERIFY(!g.click(0));
        QCOMPARE(g.computerFirst(), -1); // a late tick
        // Box 3's partner, box 12, has never been seen, so the second box is the next random draw,
        // 4.
        QCOMPARE(g.computerSecond(), 4);
        QCOMPARE(g.state(), State::Judging);
        g.judge();
        QCOMPARE(g.message().line2.text(), QStringLiteral("Ann's turn!"));
        // The line naming Ann is coloured for player two, the computer, who missed.
        QCOMPARE(g.message().line2.colour.value_or(0), Verdict::playerColour(2));
        g.continueTurn();
        QCOMPARE(g.state(), State::FirstBox);

        // Ann's miss shows boxes 12 and 0; with the computer's 3 and 4, boxes 3 and 12 now form a
        // pair each seen once.
        humanTurn(g, 12, 0);
        g.continueTurn();
        QCOMPARE(g.state(), State::ComputerTurn);

        // Expert remembers 3 and 12, each seen once: that pair, with no draw.
        const std::size_t drawsBefore = script.used;
        QCOMPARE(g.computerFirst(), 3);
        QCOMPARE(g.computerSecond(), 12);
        QCOMPARE(script.used, drawsBefore);
        g.judge();
        g.score();
        QCOMPARE(g.message().line1.text(), QStringLiteral("Well Done, Computer!"));
        g.continueTurn();
        QCOMPARE(g.state(), State::ComputerTurn);

        // No known pair left (0 and 4 do not match); a random 13 has a
        // remembered partner, 4.
        QCOMPARE(g.computerFirst(), 13);
        // The chosen second box is stored on the board at first-box time and turned over by the
        // later computerSecond call.
        QCOMPARE(g.board().ComputerSecond, 4);

        // Stop in the middle of the computer's turn: its next tick is late.
        g.stop();
        // After stop the game is no longer waiting for the computer's second box, so the pending
        // tick is answered with -1.
        QCOMPARE(g.computerSecond(), -1);
        QCOMPARE(g.board().BoxState, all(FaceDown));
    }

    // The computer plays whoever is named "Computer", even in a game of two
    // people.
    void aPersonNamedComputerIsPlayedByTheComputer()
    {
        Shared s;
        twoPlayers(s, "Ann", "Computer");
        Script script{identityDeal()};
        Game g(s, std::ref(script));
        g.deal();
        humanTurn(g, 0, 1);
        g.continueTurn();
        // Only the name "Computer" is set, yet after Ann's miss the game waits for the computer,
        // not for clicks.
        QCOMPARE(g.state(), State::ComputerTurn);
        QVERIFY(!s.AcceptingInput);
        QCOMPARE(g.playerLabel(), QStringLiteral("Player: Computer"));
    }

    // Against a player who always misses when they can, the computer at
    // Expert takes at least eight pairs and laughs, whichever player it plays.
    void aWholeGameTheComputerWins_data()
    {
        QTest::addColumn<bool>("twoPeople");
        QTest::addColumn<int>("computer");
        QTest::newRow("one player") << false << 2;
        QTest::newRow("two players, the second named Computer") << true << 2;
        QTest::newRow("two players, the first named Computer") << true << 1;
    }
    void aWholeGameTheComputerWins()
    {
        QFETCH(bool, twoPeople);
        QFETCH(int, computer);
        Shared s;
        if (!twoPeople)
            onePlayer(s);
        else if (computer == 2)
            twoPlayers(s, "Ann", "Computer");
        else
            twoPlayers(s, "Computer", "Ann");
        s.Difficulty = 3;
        // A fixed seed makes every run play the same game, so the score threshold below is checked
        // on a repeatable deal and set of draws.
        std::mt19937 engine(77);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        // uniform_real_distribution(0, 1) yields draws in [0, 1), the same kind of source the
        // scripts stand in for.
        Game g(s, [&] { return uniform(engine); });
        g.deal();
        for (int step = 0; g.state() != State::GameOver; ++step) {
            // Bounds the loop so a game that stops progressing fails instead of spinning.
            QVERIFY(step < 1000);
            switch (g.state()) {
            case State::FirstBox: {
                std::vector<int> down;
                for (int b = 0; b < BoxCount; ++b)
                    if (g.board().BoxState[b] == FaceDown)
                        down.push_back(b);
                // Takes the first face-down box and the last one that does not match it, so the
                // human misses whenever a miss is possible; only when down holds the last pair
                // does down[1] stay and match.
                int second = down[1];
                for (int b : down)
                    if (b != down[0] && !valuesMatch(s.PlayOrder[down[0]], s.PlayOrder[b]))
                        second = b;
                humanTurn(g, down[0], second);
                break;
            }
            case State::ComputerTurn: {
                // computerFirst turns up the first box and computerSecond the second; judge then
                // gives the verdict as for a human turn.
                const int first = g.computerFirst();
                QVERIFY(first >= 0);
                QVERIFY(g.computerSecond() != first);
                g.judge();
                break;
            }
            case State::Scoring: g.score(); break;
            case State::BadLuck:
            case State::WellDone: g.continueTurn(); break;
            // Judging is always left inside the ComputerTurn case or humanTurn, so any other state
            // here means the game stalled.
            default: QFAIL("a state the game does not wait in");
            }
        }
        // At least eight of the nine pairs go to the computer's seat, whichever number it plays.
        QVERIFY((computer == 2 ? s.PlayerTwoScore : s.PlayerOneScore) >= 8);
        QCOMPARE(g.winner(), computer);
        QCOMPARE(int(s.LastWinner), computer);
        QVERIFY(g.computerWon());
        // A game the computer wins ends with the Laugh effect rather than Success.
        QCOMPARE(g.message().effect, Effect::Laugh);
    }

    void theComputerRemembers_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("timesSeen");
        QTest::addColumn<bool>("remembers");
        // Beginner needs three sightings of a box, Intermediate two and Expert one; a box never
        // seen is never remembered, even above Expert.
        QTest::newRow("Beginner, twice") << 1 << 2 << false;
        QTest::newRow("Beginner, three times") << 1 << 3 << true;
        QTest::newRow("Intermediate, once") << 2 << 1 << false;
        QTest::newRow("Intermediate, twice") << 2 << 2 << true;
        QTest::newRow("Expert, never") << 3 << 0 << false;
        QTest::newRow("Expert, once") << 3 << 1 << true;
        QTest::newRow("a level above Expert, never") << 5 << 0 << false;
    }
    void theComputerRemembers()
    {
        QFETCH(int, difficulty);
        QFETCH(int, timesSeen);
        QFETCH(bool, remembers);
        QCOMPARE(remembered(timesSeen, difficulty), remembers);
    }

    void theComputersChoice_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<Boxes>("order");
        QTest::addColumn<Boxes>("state");
        QTest::addColumn<Boxes>("seen");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");

        const Boxes order = identity(); // pair v: boxes v and v + 9
        const Boxes none{};
        // Pair 5 lies on boxes 0 and 1, pair 0 on boxes 5 and 9.
        Boxes swapped = identity();
        // Swapping values puts pair 5 (values 5 and 14) on boxes 0 and 1 and pair 0 (values 0 and
        // 9) on boxes 5 and 9.
        swapped[0] = 5, swapped[5] = 0, swapped[1] = 14, swapped[14] = 1;

        QTest::newRow("Expert knows a pair seen once")
            << 3 << order << none << with({{2, 1}, {11, 1}}) << std::vector<double>{} << 2 << 11;
        QTest::newRow("Intermediate needs two sightings")
            << 2 << order << none << with({{2, 1}, {11, 1}}) << picks({5, 6}, BoxCount) << 5 << 6;
        QTest::newRow("Intermediate, seen twice")
            << 2 << order << none << with({{2, 2}, {11, 2}}) << std::vector<double>{} << 2 << 11;
        QTest::newRow("Beginner needs three sightings")
            << 1 << order << none << with({{2, 2}, {11, 2}}) << picks({2, 7}, BoxCount) << 2 << 7;
        QTest::newRow("Beginner, seen three times")
            << 1 << order << none << with({{2, 3}, {11, 3}}) << std::vector<double>{} << 2 << 11;
        // Pairs 3/12 and 1/10 are both known; the one whose first box is lower, 1, is taken.
        QTest::newRow("several known pairs: the lowest first box")
            << 3 << order << none << with({{3, 1}, {12, 1}, {1, 1}, {10, 1}}) << std::vector<double>{} << 1 << 10;
        // The pair on boxes 0 and 1 is word 5, yet it beats word 0 on boxes 5 and 9 because the
        // choice goes by box number.
        QTest::newRow("the lowest boxes, not the lowest word")
            << 3 << swapped << none << with({{5, 1}, {9, 1}, {0, 1}, {1, 1}}) << std::vector<double>{} << 0 << 1;
        // Boxes 1 and 10, seen four times, are matched and left out, so the known pair 3/12 is
        // taken.
        QTest::newRow("a matched pair is no longer known")
            << 3 << order << with({{1, Matched}, {10, Matched}}) << with({{1, 4}, {10, 4}, {3, 1}, {12, 1}})
            << std::vector<double>{} << 3 << 12;
        // With box 6 face up, 6 and 15 are no known pair; the draw 6 is rejected and redrawn as 3,
        // whose partner 12 is unseen, so the second box is the random 4.
        QTest::newRow("a face-up box is not part of a known pair")
            << 3 << order << with({{6, FaceUp}}) << with({{6, 1}, {15, 1}}) << picks({6, 3, 4}, BoxCount) << 3 << 4;
        QTest::newRow("the remembered partner of a random first box")
            << 3 << order << none << with({{13, 1}}) << picks({4}, BoxCount) << 4 << 13;
        // At Intermediate box 13 seen once is not enough, so the second box is the next draw, 12.
        QTest::newRow("a partner seen too rarely is not used")
            << 2 << order << none << with({{13, 1}}) << picks({4, 12}, BoxCount) << 4 << 12;
        // A random second box is taken even if remembered, as long as it is face down and not the
        // first.
        QTest::newRow("a remembered box that does not match may come second")
            << 3 << order << none << with({{7, 1}}) << picks({6, 7}, BoxCount) << 6 << 7;
        // Draws 0 and 10 fall on matched boxes and are skipped before 6; for the second box 9 and
        // 1 are skipped before 7, using all six draws.
        QTest::newRow("matched boxes are drawn again")
            << 2 << order << with({{0, Matched}, {9, Matched}, {1, Matched}, {10, Matched}}) << none
            << picks({0, 10, 6, 9, 1, 7}, BoxCount) << 6 << 7;
        // Draws equal to the first box are skipped, so 6, 6, 6, 8 give 6 and 8.
        QTest::newRow("the second box is never the first")
            << 2 << order << none << none << picks({6, 6, 6, 8}, BoxCount) << 6 << 8;
    }
    void theComputersChoice()
    {
        QFETCH(int, difficulty);
        QFETCH(Boxes, order);
        QFETCH(Boxes, state);
        QFETCH(Boxes, seen);
        QFETCH(std::vector<double>, draws);
        QFETCH(int, first);
        QFETCH(int, second);
        Script script{draws};
        // The braces fill the Snapshot in the order playOrder, boxState, timesSeen, difficulty.
        const ComputerPlayer computer({order, state, seen, difficulty});
        const ComputerPlayer::Choice c = computer.choose(std::ref(script));
        QCOMPARE(c.first, first);
        QCOMPARE(c.second, second);
        // Equal counts show the choice took exactly the scripted draws, none when a known pair or
        // partner decides it.
        QCOMPARE(int(script.used), int(draws.size()));
    }

    // On any board the computer picks two different face-down boxes, and
    // takes a pair it knows whenever there is one.
    void theComputerPicksOnlyFaceDownBoxes()
    {
        std::mt19937 engine(4242);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        const auto rnd = [&] { return uniform(engine); };
        for (int round = 0; round < 2000; ++round) {
            ComputerPlayer::Snapshot snap;
            snap.playOrder = drawDeal(rnd);
            // engine() % 3 gives 0..2, so the difficulty runs over 1 to 3.
            snap.difficulty = 1 + int(engine() % 3);
            // Each word but the last is matched with even odds; the last word's two boxes stay
            // face down, so a legal choice always exists.
            for (int v = 0; v < PairCount - 1; ++v) // at least one pair stays face down
                if (engine() % 2)
                    for (int b = 0; b < BoxCount; ++b)
                        if (wordOf(snap.playOrder[b]) == v)
                            snap.boxState[b] = Matched;
            for (int b = 0; b < BoxCount; ++b)
                snap.timesSeen[b] = std::int16_t(engine() % 4);
            bool knownPair = false;
            // Checks every ordered pair of boxes; i == j is never counted since valuesMatch
            // rejects a value against itself.
            for (int i = 0; i < BoxCount; ++i)
                for (int j = 0; j < BoxCount; ++j)
                    knownPair |= snap.boxState[i] == FaceDown && snap.boxState[j] == FaceDown
                                 && remembered(snap.timesSeen[i], snap.difficulty)
                                 && remembered(snap.timesSeen[j], snap.difficulty)
                                 && valuesMatch(snap.playOrder[i], snap.playOrder[j]);

            const ComputerPlayer::Choice c = ComputerPlayer(snap).choose(rnd);
            QVERIFY(c.first >= 0 && c.first < BoxCount && c.second >= 0 && c.second < BoxCount);
            QVERIFY(c.first != c.second);
            QCOMPARE(snap.boxState[c.first], FaceDown);
            QCOMPARE(snap.boxState[c.second], FaceDown);
            if (knownPair)
                QVERIFY(valuesMatch(snap.playOrder[c.first], snap.playOrder[c.second]));
        }
    }

    // A source stuck on a matched box cannot hang the computer's turn: it
    // falls back to the lowest face-down box, then the lowest other one.
    void aStuckSourceCannotHangTheComputer()
    {
        ComputerPlayer::Snapshot snap;
        snap.playOrder = identity();
        for (int b = 0; b < BoxCount; ++b)
            if (b != 8 && b != 17 && b != 12)
                snap.boxState[b] = Matched;
        // Box 12's partner, box 3, is matched while 12 stays face down; the choice must still end
        // on such a board.
        snap.boxState[12] = FaceDown; // an odd state, but the rule must still end
        int calls = 0;
        // The source always gives 0.0, and the tests treat that as box 0, matched here, so random
        // drawing alone would never finish.
        const ComputerPlayer::Choice c = ComputerPlayer(snap).choose([&] { ++calls; return 0.0; });
        // The fallback gives the lowest face-down box, 8, as first and the lowest other face-down
        // box, 12, as second.
        QCOMPARE(c.first, 8);
        QCOMPARE(c.second, 12);
        QVERIFY(calls < 100000);

        snap.boxState = all(Matched);
        // With no face-down box at all, choose reports -1 for the first box rather than drawing
        // on.
        QCOMPARE(ComputerPlayer(snap).choose([&] { return 0.0; }).first, -1);
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object, as these rules need no
// window.
QTEST_APPLESS_MAIN(MemoryRulesTest)
#include "tst_memory_rules.moc"
