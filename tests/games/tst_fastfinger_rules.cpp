// Fastfinger's rules without the window: points, the draw, the judge, the
// computer's reaction time, the word sizes.
#include "games/topic/fastfinger_rules.h"
#include "draws_script.h"

#include <QTest>
#include <random>
#include <vector>

using namespace fastfinger;
Q_DECLARE_METATYPE(fastfinger::Side)
Q_DECLARE_METATYPE(fastfinger::Player)

using testdraws::Script;

class FastfingerRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives both scores and the pot before one deal to the given side, then the scores
    // expected after it. The rows show how a deal chooses its source: Left normally takes from
    // player one and Right from player two. When that player is at 0, the point comes from the
    // other player. For example, in "left with player one at 0", 0/30/20 dealt Left becomes
    // 0/29/21.
    void aDealMovesOnePointIntoThePot_data()
    {
        QTest::addColumn<int>("one");
        QTest::addColumn<int>("two");
        QTest::addColumn<int>("pot");
        QTest::addColumn<Side>("side");
        QTest::addColumn<int>("oneAfter");
        QTest::addColumn<int>("twoAfter");
        QTest::newRow("first deal, left") << 25 << 25 << 0 << Side::Left << 24 << 25;
        QTest::newRow("second deal, right") << 24 << 25 << 1 << Side::Right << 24 << 24;
        QTest::newRow("left with player one at 0") << 0 << 30 << 20 << Side::Left << 0 << 29;
        QTest::newRow("right with player two at 0") << 12 << 0 << 38 << Side::Right << 11 << 0;
        QTest::newRow("player one's last point") << 1 << 10 << 39 << Side::Left << 0 << 10;
        QTest::newRow("the very last point") << 0 << 1 << 49 << Side::Right << 0 << 0;
    }
    // In every row one + two + pot adds up to 50 before the deal. So besides the two scores, a
    // deal must raise the pot by exactly one and leave total() at TotalPoints.
    void aDealMovesOnePointIntoThePot()
    {
        QFETCH(int, one);
        QFETCH(int, two);
        QFETCH(int, pot);
        QFETCH(Side, side);
        QFETCH(int, oneAfter);
        QFETCH(int, twoAfter);
        Points p{one, two, pot};
        p.deal(side);
        QCOMPARE(p.playerOne, oneAfter);
        QCOMPARE(p.playerTwo, twoAfter);
        QCOMPARE(p.pot, pot + 1);
        QCOMPARE(p.total(), TotalPoints);
    }

    // award moves the whole pot to one player and empties it: 21 + 7 gives player one 28, while
    // player two keeps 22. In the second case, 43 + 7 gives player two all 50, which makes a
    // winner. A default Points has no winner.
    void thePotGoesToOnePlayer()
    {
        Points p{21, 22, 7};
        p.award(Player::One);
        QCOMPARE(p.playerOne, 28);
        QCOMPARE(p.playerTwo, 22);
        QCOMPARE(p.pot, 0);
        p = Points{0, 43, 7};
        p.award(Player::Two);
        QVERIFY(p.hasWinner());
        QCOMPARE(p.winner(), Player::Two);
        QVERIFY(!Points{}.hasWinner());
    }

    // Whatever deals and presses come, no point appears, vanishes or goes
    // below 0, and the game ends exactly when a player holds all 50 or every
    // point is in the pot.
    void theFiftyPointsAreKeptThroughAnyGame()
    {
        // The fixed seed makes every run replay the same 200 games, so a failure can be
        // reproduced.
        std::mt19937 random(20240611);
        for (int game = 0; game < 200; ++game) {
            Points p;
            Side side = Side::Left;
            int steps = 0;
            while (!p.hasWinner() && !p.nobodyHasPoints()) {
                // About one step in six awards the pot to a random player. The other steps deal,
                // alternating sides as play does.
                if (random() % 6 == 0)
                    p.award(random() % 2 ? Player::One : Player::Two);
                else {
                    p.deal(side);
                    side = side == Side::Left ? Side::Right : Side::Left;
                }
                QCOMPARE(p.total(), TotalPoints);
                QVERIFY(p.playerOne >= 0 && p.playerTwo >= 0 && p.pot >= 0);
                // This bound turns a game that never ends into a failure instead of a hung test.
                QVERIFY(++steps < 10000);
            }
            // At the end all the points sit in one place: the pot or one player's score.
            QVERIFY(p.pot == TotalPoints || p.playerOne == TotalPoints || p.playerTwo == TotalPoints);
        }
    }

    // Dealing 50 times from a fresh Points, starting Left and alternating sides, must drain both
    // players. nobodyHasPoints stays false until the last deal. With everything in the pot, nobody
    // holds all the points, so there is no winner.
    void fiftyDealsWithoutAPressEmptyBothPlayers()
    {
        Points p;
        for (int deal = 0; deal < 50; ++deal) {
            QVERIFY(!p.nobodyHasPoints());
            p.deal(deal % 2 ? Side::Right : Side::Left);
        }
        QCOMPARE(p.playerOne, 0);
        QCOMPARE(p.playerTwo, 0);
        QVERIFY(p.nobodyHasPoints());
        QVERIFY(!p.hasWinner());
    }

    // values are the random numbers the Script hands out in order, and draws is how many drawWord
    // must take. The rows agree with word = floor(value × 9), with a draw repeated while it equals
    // the previous word. For example, with previous 4, 0.5 × 9 = 4.5 gives 4 twice, then 0.12
    // gives 1 after three draws. Previous -1 never matches, so one draw is enough.
    void drawingAWord_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("draws");
        QTest::newRow("no previous word") << -1 << std::vector<double>{0.0} << 0 << 1;
        QTest::newRow("the top of the range is word 8") << 3 << std::vector<double>{0.9999} << 8 << 1;
        QTest::newRow("the previous word is drawn again") << 4 << std::vector<double>{0.5, 0.5, 0.12} << 1 << 3;
        QTest::newRow("word 8 again, then word 7") << 8 << std::vector<double>{0.95, 0.888} << 7 << 2;
    }
    void drawingAWord()
    {
        QFETCH(int, previous);
        QFETCH(std::vector<double>, values);
        QFETCH(int, word);
        QFETCH(int, draws);
        Script script{values};
        // std::ref passes the Script itself. Passing it by value would let drawWord advance a
        // copy, and script.used would not count the draws.
        QCOMPARE(drawWord(previous, std::ref(script)), word);
        QCOMPARE(int(script.used), draws);
    }

    // normaliseKey lowers codes by 32: 'a' 97 to 'A' 65, '_' 95 to '?' 63, and 91 to 59, while 123
    // is left alone. pressCounts is then asked with player keys 'A' and '?'. Only those two keys
    // or ComputerKey count, and only while presses are allowed.
    void keys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("normalised");
        QTest::addColumn<bool>("counts");
        // Player one "A", player two "?" (the computer's key in a one-player game).
        QTest::newRow("small letter of a key") << int('a') << true << int('A') << true;
        QTest::newRow("capital letter of a key") << int('A') << true << int('A') << true;
        QTest::newRow("question mark") << int('?') << true << int('?') << true;
        QTest::newRow("the computer's press") << ComputerKey << true << ComputerKey << true;
        QTest::newRow("another letter") << int('k') << true << int('K') << false;
        QTest::newRow("not while presses are shut out") << int('a') << false << int('A') << false;
        QTest::newRow("underscore is lowered to a question mark") << int('_') << true << int('?') << true;
        QTest::newRow("91 is lowered") << 91 << true << 59 << false;
        QTest::newRow("123 is not") << 123 << true << 123 << false;
    }
    void keys()
    {
        QFETCH(int, code);
        QFETCH(bool, allowed);
        QFETCH(int, normalised);
        QFETCH(bool, counts);
        QCOMPARE(normaliseKey(code), normalised);
        QCOMPARE(pressCounts(normaliseKey(code), allowed, 'A', '?'), counts);
    }

    // The expected winner is the presser when the cards match and the other player when they do
    // not. Judging from the rows, presser(key, 'A') makes 'A' player one, while 'L' and
    // ComputerKey both give player two.
    void judgingAPress_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("bothShown");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<Player>("winner");
        QTest::newRow("player one on a match") << 4 << 4 << true << int('A') << true << Player::One;
        QTest::newRow("player two on a match") << 4 << 4 << true << int('L') << true << Player::Two;
        QTest::newRow("the computer on a match") << 2 << 2 << true << ComputerKey << true << Player::Two;
        QTest::newRow("player one on different cards") << 4 << 5 << true << int('A') << false << Player::Two;
        QTest::newRow("player two on different cards") << 4 << 5 << true << int('L') << false << Player::One;
        // After a point the old right index stays while its card is empty.
        QTest::newRow("same index, one card empty") << 3 << 3 << false << int('A') << false << Player::Two;
    }
    void judgingAPress()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, bothShown);
        QFETCH(int, key);
        QFETCH(bool, correct);
        QFETCH(Player, winner);
        // cardsMatch needs equal indices and both cards shown. In the last row, indices 3 and 3
        // with bothShown false still count as a miss, so player one's press hands the point to
        // player two.
        const Judgement j = judge(cardsMatch(left, right, bothShown), presser(key, 'A'));
        QCOMPARE(j.correct, correct);
        QCOMPARE(j.winner, winner);
    }

    // Level 1 scales the interval by 0.9, level 2 by 0.6 and level 3 by 0.35; level 0 falls back
    // to 0.6. For example, Beginner at 1499 gives 1349.1, so 1349, and Intermediate gives 899.4,
    // so 899. Expert works in tenths of a millisecond: 1499 × 3.5 = 5246.5 is rounded and then
    // divided by 10.
    void computerReactionTime_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("ms");
        QTest::newRow("Beginner at 1500") << 1500 << 1 << 1350;
        QTest::newRow("Intermediate at 1500") << 1500 << 2 << 900;
        QTest::newRow("Expert at 1500") << 1500 << 3 << 525;
        QTest::newRow("Beginner at 1499 drops the remainder") << 1499 << 1 << 1349;
        QTest::newRow("Intermediate at 1499 drops the remainder") << 1499 << 2 << 899;
        QTest::newRow("Expert at 1499: 5246.5 to 5246") << 1499 << 3 << 524;
        QTest::newRow("Expert at 1001: 3503.5 to 3504") << 1001 << 3 << 350;
        QTest::newRow("Expert at 1003: 3510.5 to 3510") << 1003 << 3 << 351;
        // The rows above come out the same if the half is dropped; here the
        // rounding carries into the tens: 3559.5 to 3560 is 356, not 355.
        QTest::newRow("Expert at 1017: 3559.5 to 3560") << 1017 << 3 << 356;
        QTest::newRow("Expert at 1000") << 1000 << 3 << 350;
        QTest::newRow("Beginner at 2500") << 2500 << 1 << 2250;
        QTest::newRow("no level counts as Intermediate") << 1500 << 0 << 900;
    }
    void computerReactionTime()
    {
        QFETCH(int, interval);
        QFETCH(int, level);
        QFETCH(int, ms);
        QCOMPARE(computerReactionMs(interval, level), ms);
    }

    // With capitals, up to 15 letters get 22 points, 16 to 20 get 20, and 21 gets 18. Small
    // letters keep 22 until 16 and then follow the same steps.
    void cardWordSizes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<double>("points");
        QTest::newRow("capitals 15") << 15 << true << 22.0;
        QTest::newRow("capitals 16") << 16 << true << 20.0;
        QTest::newRow("capitals 20") << 20 << true << 20.0;
        QTest::newRow("capitals 21") << 21 << true << 18.0;
        QTest::newRow("small 16") << 16 << false << 22.0;
        QTest::newRow("small 17") << 17 << false << 20.0;
        QTest::newRow("small 21") << 21 << false << 18.0;
    }
    void cardWordSizes()
    {
        QFETCH(int, length);
        QFETCH(bool, capitals);
        QFETCH(double, points);
        QCOMPARE(cardFontPoints(length, capitals), points);
    }
};

// QTEST_APPLESS_MAIN creates no QApplication; these rules build no widgets.
QTEST_APPLESS_MAIN(FastfingerRulesTest)
#include "tst_fastfinger_rules.moc"
