// Millionaire's rules without the window: the topic and question draws, the
// ladder and the ending for every count, and the flow of a game.
#include "core/draws.h"
#include "games/single/millionaire_rules.h"
#include "draws_script.h"

#include <QTest>
#include <random>
#include <set>
#include <vector>

using namespace millionaire;
using Phase = Game::Phase;
// Registers both enums with QMetaType, which QTest::addColumn and QFETCH need before they can
// carry them in the data tables below.
Q_DECLARE_METATYPE(single::Effect)
Q_DECLARE_METATYPE(millionaire::Game::Phase)

namespace {
using testdraws::Fair;
using testdraws::Script;
using testdraws::pick;

// Plays one question from Asking up to the score: the four boxes appear, the
// right box or another one is chosen, the right one is revealed.
Game::Scored playQuestion(Game& game, const single::Rnd& rnd, bool right)
{
    game.nextTopic(rnd);
    // A topic that fails here ends playQuestion with a default Scored, without showing or choosing
    // anything.
    if (!game.newQuestion(9, rnd))
        return {};
    // Choices are refused until all four boxes have been shown, so every showNextAnswer call must
    // come first.
    for (int i = 0; i < BoxCount; ++i)
        game.showNextAnswer();
    const int right_box = game.question().rightBox;
    // The wrong pick is the next box round: a right box of 3 gives box 0, so it never equals the
    // right one.
    game.choose(right ? right_box : (right_box + 1) % BoxCount);
    game.revealRight();
    // Score is taken after the reveal, as in a real round; it moves the game on to
    // BetweenQuestions or GameOver.
    return game.score();
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills a table, and the slot of
// the same name without that suffix runs once per row, reading the columns with QFETCH.
class MillionaireRulesTest : public QObject {
    Q_OBJECT
private slots:
    void endingForEveryCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<single::Effect>("effect");
        const auto uhu = single::Effect::Uhu;
        // Counts 0 to 7 leave the verdict line empty; only the amount and the message change.
        QTest::newRow("0") << 0 << "" << "0" << "You didn't win anything !" << uhu;
        QTest::newRow("1") << 1 << "" << "100" << "You've won £100." << uhu;
        QTest::newRow("2") << 2 << "" << "200" << "You've won £200." << uhu;
        QTest::newRow("3") << 3 << "" << "300" << "You've won £300." << uhu;
        QTest::newRow("4") << 4 << "" << "500" << "You've won £500." << uhu;
        QTest::newRow("5") << 5 << "" << "1,000" << "You've won £1,000." << uhu;
        QTest::newRow("6") << 6 << "" << "2,000" << "You've won £2,000." << uhu;
        QTest::newRow("7") << 7 << "" << "4,000" << "You've won £4,000." << uhu;
        // The verdict steps up at 8 and again at 11 right answers, while the effect stays Uhu.
        QTest::newRow("8") << 8 << "Not bad at all !" << "8,000" << "You've won £8,000." << uhu;
        QTest::newRow("9") << 9 << "Not bad at all !" << "16,000" << "You've won £16,000." << uhu;
        QTest::newRow("10") << 10 << "Not bad at all !" << "32,000" << "You've won £32,000." << uhu;
        QTest::newRow("11") << 11 << "Well done !" << "64,000" << "You've won £64,000." << uhu;
        QTest::newRow("12") << 12 << "Well done !" << "125,000" << "You've won £125,000." << uhu;
        QTest::newRow("13") << 13 << "Well done !" << "250,000" << "You've won £250,000." << uhu;
        QTest::newRow("14") << 14 << "Well done !" << "500,000" << "You've won £500,000." << uhu;
        // Fifteen alone gives Success, and its amount is written in words rather than as a figure.
        QTest::newRow("15") << 15 << "Congratulations !" << "1 million" << "You've won £1 million."
                            << single::Effect::Success;
    }
    void endingForEveryCount()
    {
        QFETCH(int, count);
        QFETCH(QString, verdict);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        QFETCH(single::Effect, effect);
        // For counts 0 to 15 the ladder's amount replaces the fallback text, so "before" is never
        // returned here.
        QCOMPARE(findWinnings(count, QStringLiteral("before")), amount);
        const Verdict e = ending(count);
        QCOMPARE(e.line1.text(), verdict);
        QCOMPARE(e.line2.text(), message);
        QCOMPARE(e.effect, effect);
    }

    void findWinningsKeepsTheTextForOtherCounts()
    {
        // Outside the ladder, at -1 or 16, findWinnings hands the fallback text back unchanged.
        QCOMPARE(findWinnings(-1, QStringLiteral("500")), QStringLiteral("500"));
        QCOMPARE(findWinnings(16, QStringLiteral("1 million")), QStringLiteral("1 million"));
    }

    void ladderCaptions_data()
    {
        QTest::addColumn<int>("rung");
        QTest::addColumn<QString>("caption");
        // Single-digit rungs get two leading spaces so that their pound signs line up with rungs
        // 10 to 15.
        QTest::newRow("1") << 1 << "  1      £100";
        QTest::newRow("4") << 4 << "  4      £500";
        QTest::newRow("5") << 5 << "  5      £1,000";
        QTest::newRow("9") << 9 << "  9      £16,000";
        QTest::newRow("10") << 10 << "10      £32,000";
        QTest::newRow("12") << 12 << "12      £125,000";
        QTest::newRow("14") << 14 << "14      £500,000";
        // The top rung is captioned in capitals, unlike the "1 million" that ending uses.
        QTest::newRow("15") << 15 << "15      £1 MILLION";
        QTest::newRow("no rung 0") << 0 << "";
        QTest::newRow("no rung 16") << 16 << "";
    }
    void ladderCaptions()
    {
        QFETCH(int, rung);
        QFETCH(QString, caption);
        QCOMPARE(rungCaption(rung), caption);
    }

    void drawingATopic_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("draws");
        // Script hands out its values in order and counts them. With last 0, both 0.0 and 0.005
        // land on topic 0 and are drawn again, so the third value gives 39 and three values are
        // used.
        QTest::newRow("the first question never comes from topic 0")
            << 0 << std::vector<double>{0.0, 0.005, pick(39, 78)} << 39 << 3;
        // The highest value below 1 maps to the last of the 78 topics in a single draw.
        QTest::newRow("the top of the range is topic 77") << 5 << std::vector<double>{0.9999} << 77 << 1;
        // The first value repeats topic 12, the one just used, so a second draw is needed.
        QTest::newRow("the last topic is drawn again") << 12 << std::vector<double>{pick(12, 78), pick(57, 78)} << 57
                                                       << 2;
    }
    void drawingATopic()
    {
        QFETCH(int, last);
        QFETCH(std::vector<double>, values);
        QFETCH(int, topic);
        QFETCH(int, draws);
        // std::ref makes drawTopic pull from this very object, so script.used afterwards counts
        // the draws made.
        Script script{values};
        QCOMPARE(single::drawTopic(last, std::ref(script)), topic);
        QCOMPARE(int(script.used), draws);
    }

    void topicKeys_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << 0 << "Adjectives (1)";
        QTest::newRow("Colours, whatever the caption") << 12 << "Colours";
        QTest::newRow("Garden") << 25 << "Garden";
        // Row names give the caption players see, while the expected value is the catalogue key,
        // so index 36 is keyed Leisure (2) though it is shown as Hobbies.
        QTest::newRow("Hobbies (2)") << 36 << "Leisure (2)";
        QTest::newRow("Jobs (1)") << 44 << "Occupations (1)";
        QTest::newRow("Jobs (5)") << 48 << "Occupations (5)";
        QTest::newRow("Stores") << 57 << "Shops";
        QTest::newRow("77") << 77 << "Zoo (2)";
    }
    void topicKeys()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        QCOMPARE(single::topicKey(index), key);
    }

    // A source that gives one value for ever still ends every redraw loop,
    // with a value the loop allows.
    void aRepeatingSourceEndsEveryRedraw()
    {
        // Counts the calls so the test can show that the redraw loop stops within its allowance.
        int calls = 0;
        const single::Rnd stuck = [&calls] {
            ++calls;
            return 0.5;
        };
        // (the lowest topic allowed, once the draws are used up)
        QCOMPARE(single::drawTopic(39, stuck), 0);
        // At most MaxDraws + 1 calls: the loop gives up on a value that keeps landing on topic 39
        // instead of spinning forever.
        QVERIFY(calls <= draws::MaxDraws + 1);

        Question q;
        // Even with every draw the same, drawQuestion still finds four distinct words and a full
        // box order.
        QVERIFY(drawQuestion(9, stuck, &q));
        const std::set<int> words(q.choiceWords.begin(), q.choiceWords.end());
        QCOMPARE(int(words.size()), BoxCount);
        const std::set<int> boxes(q.boxOrder.begin(), q.boxOrder.end());
        QCOMPARE(boxes, (std::set<int>{0, 1, 2, 3}));
        // The right box holds choiceWords[0], the pictured word, as in every question.
        QCOMPARE(q.boxOrder[q.rightBox], 0);

        // A source stuck at the very top of its range.
        QCOMPARE(single::drawTopic(77, [] { return 0.99999; }), 0);
        // A predicate that returns true for every candidate leaves nothing to draw, and
        // drawAvoiding gives -1.
        QCOMPARE(single::drawAvoiding(3, stuck, [](int) { return true; }), -1);
    }

    void drawingAQuestion()
    {
        // Words 4, 4 again, 7, 4 again, 0, 2; boxes 2, 2 again, 0, 3, 1.
        Script script{{pick(4, 9), pick(4, 9), pick(7, 9), pick(4, 9), pick(0, 9), pick(2, 9), pick(2, 4),
                       pick(2, 4), pick(0, 4), pick(3, 4), pick(1, 4)}};
        Question q;
        QVERIFY(drawQuestion(9, std::ref(script), &q));
        // Eleven values: six for the words, with two repeats of 4 thrown away, and five for the
        // boxes, with one repeat of 2 thrown away.
        QCOMPARE(int(script.used), 11);
        // Only first sightings count, so the words keep their draw order with the repeats dropped.
        QCOMPARE(q.choiceWords, (std::array<int, 4>{4, 7, 0, 2}));
        QCOMPARE(q.boxOrder, (std::array<int, 4>{2, 0, 3, 1}));
        // rightBox is the slot of boxOrder that holds 0: in {2, 0, 3, 1} that is slot 1.
        QCOMPARE(q.rightBox, 1);
    }

    // Four different words of the topic, the pictured one in the right box,
    // every box order possible, every word of the topic pictured ("Months"
    // its words 9 to 11 too).
    void everyQuestionOffersFourDifferentWords()
    {
        Fair fair;
        std::set<int> rightBoxes;
        // Four is the fewest words a question accepts; 10 and 12 cover topics longer than nine, 12
        // reaching word index 11.
        for (int wordCount : {4, 9, 10, 12}) {
            std::set<int> pictured;
            // Three hundred fair draws per count make it all but certain that each word is
            // pictured at least once.
            for (int n = 0; n < 300; ++n) {
                Question q;
                QVERIFY(drawQuestion(wordCount, std::ref(fair), &q));
                const std::set<int> words(q.choiceWords.begin(), q.choiceWords.end());
                QCOMPARE(int(words.size()), BoxCount);
                // The set is sorted, so its first and last elements bound every word to the range
                // 0 to wordCount - 1.
                QVERIFY(*words.begin() >= 0 && *words.rbegin() < wordCount);
                // The word in the right box must be the pictured one, choiceWords[0].
                QCOMPARE(q.choiceWords[q.boxOrder[q.rightBox]], q.choiceWords[0]);
                const std::set<int> boxes(q.boxOrder.begin(), q.boxOrder.end());
                QCOMPARE(boxes, (std::set<int>{0, 1, 2, 3}));
                rightBoxes.insert(q.rightBox);
                pictured.insert(q.choiceWords[0]);
            }
            QCOMPARE(int(pictured.size()), wordCount);
        }
        // rightBoxes is gathered over all counts, so every box must have been the right one at
        // least once.
        QCOMPARE(rightBoxes, (std::set<int>{0, 1, 2, 3}));
    }

    void fewerThanFourWordsMakeNoQuestion()
    {
        Script empty{{}};
        Question q;
        QVERIFY(!drawQuestion(3, std::ref(empty), &q));
        QVERIFY(!drawQuestion(0, std::ref(empty), &q));
        // Too few words are refused before any value is drawn, so the empty script is never asked
        // for one.
        QCOMPARE(int(empty.used), 0);
    }

    void keysChooseBoxes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("box");
        // The digit keys 1 to 4 pick the boxes row by row; every other key code gives -1.
        QTest::newRow("1 top left") << int('1') << 0;
        QTest::newRow("2 top right") << int('2') << 1;
        QTest::newRow("3 bottom left") << int('3') << 2;
        QTest::newRow("4 bottom right") << int('4') << 3;
        QTest::newRow("Enter") << 13 << -1;
        QTest::newRow("Space") << 32 << -1;
        QTest::newRow("0") << int('0') << -1;
        QTest::newRow("5") << int('5') << -1;
        QTest::newRow("a") << int('a') << -1;
    }
    void keysChooseBoxes()
    {
        QFETCH(int, key);
        QFETCH(int, box);
        QCOMPARE(boxForKey(key), box);
    }

    // One question step by step: boxes fill one by one in order, no choice
    // before the fourth or after the first, the colours, one rung up.
    void oneRightAnswer()
    {
        Game game;
        QCOMPARE(game.phase(), Phase::Idle);
        QCOMPARE(game.nextTopic([] { return 0.5; }), QString()); // not before Start
        game.start();
        QCOMPARE(game.phase(), Phase::Asking);
        // One value for the topic, then the words and boxes of drawingAQuestion without its
        // repeats.
        Script script{{pick(57, 78), pick(4, 9), pick(7, 9), pick(0, 9), pick(2, 9), pick(2, 4), pick(0, 4),
                       pick(3, 4), pick(1, 4)}};
        QCOMPARE(game.nextTopic(std::ref(script)), QStringLiteral("Shops"));
        QCOMPARE(game.lastTopicIndex(), 57);
        QVERIFY(game.newQuestion(9, std::ref(script)));
        QCOMPARE(game.pictureWord(), 4);
        QCOMPARE(game.question().rightBox, 1);
        QCOMPARE(game.phase(), Phase::ShowingAnswers);

        // With words {4, 7, 0, 2} and box order {2, 0, 3, 1}, box 0 shows word index 2, which is
        // word 0, and box 1 shows word index 0, which is word 4.
        const int words[] = {0, 4, 2, 7}; // ChoiceWords[BoxOrder[i]]
        for (int box = 0; box < BoxCount; ++box) {
            // Input stays closed and each box stays empty until its turn comes.
            QVERIFY(!game.acceptingInput());
            QVERIFY(!game.choose(box));
            QCOMPARE(game.wordInBox(box), -1);
            // showNextAnswer returns the box it has just filled, in order from box 0.
            QCOMPARE(game.showNextAnswer(), box);
            QCOMPARE(game.wordInBox(box), words[box]);
        }
        // A fifth call fills nothing, returns -1 and opens the choice.
        QCOMPARE(game.showNextAnswer(), -1);
        QCOMPARE(game.phase(), Phase::WaitingForChoice);
        QVERIFY(!game.revealRight()); // no tick before a choice counts
        QCOMPARE(game.score().right, false);
        QCOMPARE(game.correctCount(), 0);

        QVERIFY(!game.choose(4));
        QVERIFY(game.choose(1));
        // The first accepted choice is final, so a second one is refused.
        QVERIFY(!game.choose(2));
        QCOMPARE(game.chosenBox(), 1);
        QCOMPARE(game.phase(), Phase::ChoiceMade);
        QCOMPARE(game.boxColour(1), BoxColour::Chosen);
        QCOMPARE(game.boxColour(0), BoxColour::White);
        QVERIFY(game.revealRight());
        QCOMPARE(game.boxColour(1), BoxColour::Right);

        const Game::Scored s = game.score();
        QVERIFY(s.right);
        QVERIFY(!s.gameOver);
        QCOMPARE(s.effect, single::Effect::DingDong);
        QCOMPARE(game.correctCount(), 1);
        QCOMPARE(game.litRung(), 1);
        // Scoring leaves the game between questions until next is called.
        QCOMPARE(game.phase(), Phase::BetweenQuestions);
        QCOMPARE(game.score().right, false); // scored once only
        QCOMPARE(game.correctCount(), 1);
        QCOMPARE(game.boxColour(1), BoxColour::Right);

        // next starts the following question with empty boxes and White colours, while the lit
        // rung stays at 1.
        QVERIFY(game.next());
        QCOMPARE(game.phase(), Phase::Asking);
        QCOMPARE(game.wordInBox(0), -1);
        QCOMPARE(game.boxColour(1), BoxColour::White);
        QCOMPARE(game.litRung(), 1);
    }

    void aWrongChoiceShowsBothColours()
    {
        Game game;
        game.start();
        Fair fair;
        game.nextTopic(std::ref(fair));
        QVERIFY(game.newQuestion(9, std::ref(fair)));
        for (int i = 0; i < BoxCount; ++i)
            game.showNextAnswer();
        const int right = game.question().rightBox;
        // Two boxes round from the right one, so right + 1 is neither chosen nor right and must
        // stay White.
        const int wrong = (right + 2) % BoxCount;
        QVERIFY(game.choose(wrong));
        game.revealRight();
        const Game::Scored s = game.score();
        QVERIFY(!s.right);
        QCOMPARE(game.boxColour(wrong), BoxColour::Chosen);
        QCOMPARE(game.boxColour(right), BoxColour::Right);
        QCOMPARE(game.boxColour((right + 1) % BoxCount), BoxColour::White);
    }

    void wholeGames_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<single::Effect>("effect");
        QTest::newRow("a wrong first answer") << 0 << "" << single::Effect::Uhu;
        QTest::newRow("seven right") << 7 << "" << single::Effect::Uhu;
        QTest::newRow("eight right") << 8 << "Not bad at all !" << single::Effect::Uhu;
        QTest::newRow("ten right") << 10 << "Not bad at all !" << single::Effect::Uhu;
        QTest::newRow("eleven right") << 11 << "Well done !" << single::Effect::Uhu;
        QTest::newRow("fifteen right") << 15 << "Congratulations !" << single::Effect::Success;
    }
    void wholeGames()
    {
        QFETCH(int, rights);
        QFETCH(QString, verdict);
        QFETCH(single::Effect, effect);
        Game game;
        Fair fair;
        game.start();
        // Each right answer lights the rung for the number answered so far.
        for (int n = 1; n <= rights; ++n) {
            const Game::Scored s = playQuestion(game, std::ref(fair), true);
            QVERIFY(s.right);
            QCOMPARE(game.litRung(), n);
            // Below the last question a right answer only rings DingDong and next carries on; the
            // fifteenth ends the game itself with the top verdict.
            if (n < QuestionCount) {
                QCOMPARE(s.effect, single::Effect::DingDong);
                QVERIFY(game.next());
            } else {
                QVERIFY(s.gameOver);
                QCOMPARE(s.verdict, verdict);
                QCOMPARE(s.effect, effect);
            }
        }
        // Short of fifteen, one wrong answer ends the game with the verdict for the count reached.
        if (rights < QuestionCount) {
            const Game::Scored s = playQuestion(game, std::ref(fair), false);
            QVERIFY(!s.right);
            QVERIFY(s.gameOver);
            QCOMPARE(s.verdict, verdict);
            QCOMPARE(s.effect, effect);
        }
        QCOMPARE(game.phase(), Phase::GameOver);
        QCOMPARE(game.correctCount(), rights);
        // A wrong answer leaves the rung where it was.
        QCOMPARE(game.litRung(), rights);
        // next is refused after GameOver; reset goes back to Idle and turns the ladder off.
        QVERIFY(!game.next());
        game.reset();
        QCOMPARE(game.phase(), Phase::Idle);
        QCOMPARE(game.litRung(), 0);
    }

    // No two questions in a row from the same topic, within a game and from
    // one game to the next.
    void noTopicTwiceInARow()
    {
        Game game;
        Fair fair;
        // A new Game starts with topic 0 as its last topic, which the first draw then avoids.
        int previous = game.lastTopicIndex();
        QCOMPARE(previous, 0);
        for (int round = 0; round < 20; ++round) {
            game.start();
            for (int q = 1; q <= QuestionCount; ++q) {
                // Answers 1 to 11 are right and the twelfth is wrong, so each round ends on its
                // twelfth question.
                const Game::Scored s = playQuestion(game, std::ref(fair), q < 12);
                // previous carries over reset, so the check also covers the first question of each
                // new game.
                QVERIFY(game.lastTopicIndex() != previous);
                previous = game.lastTopicIndex();
                if (s.gameOver)
                    break;
                QVERIFY(game.next());
            }
            game.reset();
        }
    }

    void stopReturnsToIdle_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("while the answers appear") << 2;
        QTest::newRow("waiting for a choice") << 4;
        QTest::newRow("after the choice") << 5;
        QTest::newRow("the right box revealed") << 6;
        QTest::newRow("between questions") << 7;
    }
    void stopReturnsToIdle()
    {
        QFETCH(int, steps);
        Game game;
        Fair fair;
        game.start();
        // One rung is lit first so that reset visibly turns it off.
        QVERIFY(playQuestion(game, std::ref(fair), true).right); // one rung lit
        QVERIFY(game.next());
        game.nextTopic(std::ref(fair));
        QVERIFY(game.newQuestion(9, std::ref(fair)));
        // Steps 0 to 3 show the boxes, 4 chooses the right one, 5 reveals it and 6 scores, so a
        // row of 7 steps stops between questions.
        for (int step = 0; step < steps; ++step) {
            if (step < 4)
                game.showNextAnswer();
            else if (step == 4)
                game.choose(game.question().rightBox);
            else if (step == 5)
                game.revealRight();
            else
                game.score();
        }
        // reset must work from every phase the rows reach, leaving no word, colour or input
        // behind.
        game.reset();
        QCOMPARE(game.phase(), Phase::Idle);
        QCOMPARE(game.litRung(), 0);
        QVERIFY(!game.acceptingInput());
        for (int box = 0; box < BoxCount; ++box) {
            QCOMPARE(game.wordInBox(box), -1);
            QCOMPARE(game.boxColour(box), BoxColour::White);
            QVERIFY(!game.choose(box));
        }
        QCOMPARE(game.showNextAnswer(), -1);
        QVERIFY(!game.revealRight());
        QVERIFY(!game.score().gameOver);
    }

    // A topic that cannot be loaded, or has fewer than four words, ends the
    // game with nothing to show and nothing to answer.
    void aFailedTopicEndsTheGameQuietly()
    {
        Game game;
        game.start();
        Fair fair;
        game.nextTopic(std::ref(fair));
        // Three words are too few, which fails the question and puts the game in TopicFailed.
        QVERIFY(!game.newQuestion(3, std::ref(fair)));
        QCOMPARE(game.phase(), Phase::TopicFailed);
        QCOMPARE(game.showNextAnswer(), -1);
        QVERIFY(!game.choose(0));
        QCOMPARE(game.litRung(), 0);
        // Once the topic has failed, even nine words are refused until reset.
        QVERIFY(!game.newQuestion(9, std::ref(fair)));

        game.reset();
        game.start();
        game.nextTopic(std::ref(fair));
        // topicFailed lets the caller report a topic it could not load, giving the same phase.
        game.topicFailed();
        QCOMPARE(game.phase(), Phase::TopicFailed);
        QVERIFY(!game.newQuestion(9, std::ref(fair)));
        game.reset();
        QCOMPARE(game.phase(), Phase::Idle);
    }
};

// QTEST_APPLESS_MAIN builds main without a QApplication, which is enough for rules that need no
// window.
QTEST_APPLESS_MAIN(MillionaireRulesTest)
#include "tst_millionaire_rules.moc"
