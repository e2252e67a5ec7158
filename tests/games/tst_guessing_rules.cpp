// Guess what!'s rules without the window: articles, the case of typed letters
// on both keyboards, the on-screen keys, judging, the order of turns, the
// end of a game, and the computer's choice and typing.
#include "core/word_forms.h"
#include "games/topic/guessing_rules.h"
#include "draws_script.h"

#include <QTest>
#include <random>
#include <vector>

using namespace guessing;
// Registering KeyResult as a metatype lets it serve as a QTest data column and be read back with
// QFETCH in onScreenKeys.
Q_DECLARE_METATYPE(guessing::KeyResult)

namespace {
using testdraws::Script;
using testdraws::picks;

// Scripted draws under which drawOrder deals words 0 through 8 in topic order. Tests that need the
// computer's choice append further picks after these nine.
const std::vector<double> InTopicOrder = picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, WordsInPlay);

// Words 0..8, then three the game never uses.
const QStringList Topic = {"a cat", "an owl", "a CD",     "watching TV", "a T-shirt", "France",
                           "an apple", "a Band-Aid", "PE", "a dog",      "a hen",     "a fox"};

// Stores the plain form and its capital form under the same index for each given word, so the two
// lists stay in step. anEmptyWord passes only nine words, so the later slots keep whatever Shared
// already held.
void loadTopic(Shared& s, const QStringList& words = Topic)
{
    for (int k = 0; k < words.size(); ++k) {
        s.TopicWords[k] = words[k];
        s.TopicWordsUpper[k] = wordforms::capital(words[k]);
    }
}

// Two human names. With TwoPlayers set, each turn waits for typed input unless a name is
// "Computer".
void twoPlayers(Shared& s)
{
    s.PlayerOneName = "Ann";
    s.PlayerTwoName = "Bob";
    s.TwoPlayers = true;
}

// The program plays the second seat, named "Computer", in a one-player game.
void onePlayer(Shared& s)
{
    s.PlayerOneName = "Ann";
    s.PlayerTwoName = "Computer";
    s.TwoPlayers = false;
}

// The on-screen key that gives a character: letters by their small form.
int keyFor(QChar c) { return c.isLetter() ? c.toLower().unicode() : c.unicode(); }
} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that QTest feeds, one at
// a time, to the slot of the same name without the suffix.
class GuessingRulesTest : public QObject {
    Q_OBJECT
private slots:
    // The rows show that a longer article wins over its shorter prefix ("une" over "un", "della"
    // over "del"). They also show that an apostrophe article needs no space, that a capital A is
    // not taken as "a", and that a bare "a" with nothing after it is no article.
    void articles_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("article");
        QTest::newRow("a") << "a cat" << "a ";
        QTest::newRow("an") << "an owl" << "an ";
        QTest::newRow("une, not un") << "une pomme" << "une ";
        QTest::newRow("un") << "un chat" << "un ";
        QTest::newRow("eine, not ein") << "eine Katze" << "eine ";
        QTest::newRow("del' with no space") << "del'acqua" << "del'";
        QTest::newRow("della, not del") << "della pizza" << "della ";
        QTest::newRow("de l'") << "de l'eau" << "de l'";
        QTest::newRow("de la") << "de la soupe" << "de la ";
        QTest::newRow("a capital A is no article") << "A cat" << "";
        QTest::newRow("no article") << "watching TV" << "";
        QTest::newRow("a word that is only the letter") << "a" << "";
        QTest::newRow("an empty word") << "" << "";
    }
    // The starting text of the answer box depends only on the article. In small mode it is the
    // article itself; in capitals it is the capital form of the article, e.g. "watching TV" starts
    // with "" in both modes.
    void articles()
    {
        QFETCH(QString, word);
        QFETCH(QString, article);
        QCOMPARE(guessing::article(word), article);
        QCOMPARE(startingText(word, wordforms::capital(word), false), article);
        QCOMPARE(startingText(word, wordforms::capital(word), true), wordforms::capital(article));
    }

    // One rule for both keyboards: a letter typed on the physical keyboard
    // and the same small letter from the on-screen keyboard go in alike.
    void theCaseOfATypedLetter_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QChar>("goesIn");
        QTest::newRow("France, first letter") << "France" << 0 << false << QChar('f') << QChar('F');
        QTest::newRow("France, shifted first letter") << "France" << 0 << false << QChar('F') << QChar('F');
        QTest::newRow("France, a capital where the word is small")
            << "France" << 1 << false << QChar('R') << QChar('r');
        QTest::newRow("a T-shirt, after the article") << "a T-shirt" << 2 << false << QChar('t') << QChar('T');
        QTest::newRow("a T-shirt, the article lowered") << "a T-shirt" << 0 << false << QChar('A') << QChar('a');
        QTest::newRow("a T-shirt, after the hyphen") << "a T-shirt" << 4 << false << QChar('S') << QChar('s');
        QTest::newRow("a T-shirt, the hyphen itself") << "a T-shirt" << 3 << false << QChar('-') << QChar('-');
        QTest::newRow("a CD, a capital inside a word") << "a CD" << 3 << false << QChar('d') << QChar('D');
        QTest::newRow("PE, second letter") << "PE" << 1 << false << QChar('e') << QChar('E');
        QTest::newRow("watching TV, after the space") << "watching TV" << 9 << false << QChar('t') << QChar('T');
        QTest::newRow("watching TV, last letter") << "watching TV" << 10 << false << QChar('v') << QChar('V');
        QTest::newRow("watching TV, small") << "watching TV" << 0 << false << QChar('W') << QChar('w');
        QTest::newRow("a Band-Aid, after the hyphen") << "a Band-Aid" << 7 << false << QChar('a') << QChar('A');
        QTest::newRow("capitals: every letter") << "a cat" << 2 << true << QChar('c') << QChar('C');
        QTest::newRow("capitals: the article too") << "a cat" << 0 << true << QChar('a') << QChar('A');
        QTest::newRow("capitals: an accented letter is left as typed")
            << "caf\u00e9" << 3 << true << QChar(0xE9) << QChar(0xE9);
        QTest::newRow("small: an accented capital is left as typed")
            << "caf\u00e9" << 3 << false << QChar(0xC9) << QChar(0xC9);
        QTest::newRow("an accented capital at the cursor (code 201) asks for no capital")
            << "\u00c9clair" << 0 << false << QChar('E') << QChar('e');
        QTest::newRow("a digit is left as typed") << "a cat" << 2 << true << QChar('7') << QChar('7');
        QTest::newRow("at the end of the word") << "a cat" << 5 << false << QChar('T') << QChar('t');
        QTest::newRow("past the end of the word") << "a cat" << 9 << false << QChar('c') << QChar('c');
        QTest::newRow("an empty word is not read past its end") << "" << 0 << false << QChar('A') << QChar('a');
    }
    // Checks the physical keyboard through letterCase first. For small typed letters only, it then
    // checks the on-screen keyboard through pressKey, which must put in the same character.
    void theCaseOfATypedLetter()
    {
        QFETCH(QString, word);
        QFETCH(int, cursor);
        QFETCH(bool, capitals);
        QFETCH(QChar, typed);
        QFETCH(QChar, goesIn);
        QCOMPARE(letterCase(word, cursor, capitals, typed), goesIn);
        if (typed < 'a' || typed > 'z')
            return; // the on-screen keyboard has small letters only
        // The box holds the word up to the cursor, with the cursor at its end, so the key appends.
        // E.g. "a T-shirt" at cursor 2 gives "a ", and 't' makes "a T". For the past-the-end row,
        // left() clamps to the whole word, so 'c' lands after "a cat".
        Edit edit{word.left(cursor), int(word.left(cursor).size())};
        // The key code passed is the small letter's Unicode value, the same value keyFor gives.
        QCOMPARE(pressKey(edit, typed.unicode(), word, capitals), KeyResult::Edited);
        QCOMPARE(edit.text, word.left(cursor) + goesIn);
        QCOMPARE(edit.cursor, int(edit.text.size()));
    }

    // Every word can be typed right from its article with small letters only,
    // on either keyboard, in both modes.
    void wholeWordsCanBeTypedOnBothKeyboards_data()
    {
        QTest::addColumn<QString>("word");
        for (const char* w : {"a CD", "PE", "watching TV", "a Band-Aid", "France", "a T-shirt", "de l'eau"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    // The on-screen box and the physical text both start from startingText and are then extended
    // one character at a time until they reach the target form.
    void wholeWordsCanBeTypedOnBothKeyboards()
    {
        QFETCH(QString, word);
        for (bool capitals : {false, true}) {
            const QString target = capitals ? wordforms::capital(word) : word;
            Edit screen;
            screen.text = startingText(word, wordforms::capital(word), capitals);
            screen.cursor = int(screen.text.size());
            QString physical = screen.text;
            // Typing starts where the starting text ends, so the article is never typed. E.g. "a
            // CD" in small mode starts as "a ", and the keys 'c' then 'd' must yield "a CD".
            for (int p = int(screen.text.size()); p < target.size(); ++p) {
                QCOMPARE(pressKey(screen, keyFor(target[p]), word, capitals), KeyResult::Edited);
                // letterCase gets the lowered character, as the small-letter on-screen key would,
                // at the same position p.
                physical += letterCase(word, p, capitals, target[p].toLower());
            }
            QCOMPARE(screen.text, target);
            QCOMPARE(physical, target);
            QVERIFY(isRight(screen.text, word, wordforms::capital(word)));
        }
    }

    // In capitals an accented capital has to be typed as one.
    void accentedCapitalsAreTypedAsSuch()
    {
        const QString word = QStringLiteral("caf\u00e9");
        const QString upper = wordforms::capital(word);
        QString typed;
        // Each character is placed at the cursor reached so far, which is the length already
        // typed.
        for (QChar c : QStringLiteral("caf\u00e9"))
            typed += letterCase(word, int(typed.size()), true, c);
        QCOMPARE(typed, QStringLiteral("CAF\u00e9"));
        QVERIFY(!isRight(typed, word, upper));
        // Replacing the small é with a typed É at position 3 turns the same answer into one that
        // is judged right.
        typed.chop(1);
        typed += letterCase(word, 3, true, QChar(0xC9));
        QVERIFY(isRight(typed, word, upper));
    }

    // The rows show key 3 deleting the character before the cursor, 1 moving left, 2 moving right,
    // and 0 as Enter. Both 200 and a capital 'A' are ignored. Space, apostrophe and hyphen go in
    // by their character codes.
    void onScreenKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<KeyResult>("result");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        QTest::newRow("delete") << "a ca" << 4 << 3 << KeyResult::Edited << "a c" << 3;
        QTest::newRow("delete inside") << "a cta" << 3 << 3 << KeyResult::Edited << "a ta" << 2;
        QTest::newRow("delete at the start") << "a ca" << 0 << 3 << KeyResult::Edited << "a ca" << 0;
        QTest::newRow("left") << "a ca" << 2 << 1 << KeyResult::Edited << "a ca" << 1;
        QTest::newRow("left at the start") << "a ca" << 0 << 1 << KeyResult::Edited << "a ca" << 0;
        QTest::newRow("right") << "a ca" << 2 << 2 << KeyResult::Edited << "a ca" << 3;
        QTest::newRow("right at the end") << "a ca" << 4 << 2 << KeyResult::Edited << "a ca" << 4;
        QTest::newRow("a letter inside") << "a at" << 2 << int('c') << KeyResult::Edited << "a cat" << 3;
        QTest::newRow("space") << "a" << 1 << 32 << KeyResult::Edited << "a " << 2;
        QTest::newRow("apostrophe") << "rock" << 4 << 39 << KeyResult::Edited << "rock'" << 5;
        QTest::newRow("hyphen") << "a T" << 3 << 45 << KeyResult::Edited << "a T-" << 4;
        QTest::newRow("Enter") << "a c" << 3 << 0 << KeyResult::Enter << "a c" << 3;
        QTest::newRow("no key types a capital") << "a c" << 3 << int('A') << KeyResult::Ignored << "a c" << 3;
        QTest::newRow("no such key") << "a c" << 3 << 200 << KeyResult::Ignored << "a c" << 3;
        QTest::newRow("a cursor past the end counts as the end") << "ab" << 10 << 1 << KeyResult::Edited << "ab" << 1;
    }
    // Every row is checked against the word "a cat" in small mode. So the 'c' pressed at cursor 2
    // of "a at" follows the small c at index 2 of the word and makes "a cat".
    void onScreenKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(KeyResult, result);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        Edit edit{text, cursor};
        QCOMPARE(pressKey(edit, key, QStringLiteral("a cat"), false), result);
        QCOMPARE(edit.text, after);
        QCOMPARE(edit.cursor, cursorAfter);
    }

    // An answer is right only when it matches the plain form or the whole capital form exactly. An
    // empty answer is wrong even for an empty word.
    void judging_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("right");
        QTest::newRow("as listed") << "a cat" << "a cat" << true;
        QTest::newRow("in capitals") << "A CAT" << "a cat" << true;
        QTest::newRow("a capital where the word has none") << "a Cat" << "a cat" << false;
        QTest::newRow("part capitals") << "A cat" << "a cat" << false;
        QTest::newRow("a trailing space") << "a cat " << "a cat" << false;
        QTest::newRow("the article only") << "a " << "a cat" << false;
        QTest::newRow("empty") << "" << "a cat" << false;
        QTest::newRow("empty, for an empty word") << "" << "" << false;
        QTest::newRow("accented capitals") << "CAF\u00c9" << "caf\u00e9" << true;
    }
    void judging()
    {
        QFETCH(QString, answer);
        QFETCH(QString, word);
        QFETCH(bool, right);
        // isRight is given both forms of the word, so it can accept either one.
        QCOMPARE(isRight(answer, word, wordforms::capital(word)), right);
    }

    // The scripted picks repeat words 8 and 5. The order still comes out 8 down to 0, so a draw
    // that repeats an earlier word is thrown away and drawn again.
    void theShuffleRedrawsRepeats()
    {
        Script script{picks({8, 8, 7, 8, 6, 5, 5, 4, 3, 2, 1, 1, 0}, WordsInPlay)};
        const Order order = drawOrder(std::ref(script));
        for (int i = 0; i < WordsInPlay; ++i)
            QCOMPARE(order[i], 8 - i);
        // Every scripted value was used, so no draw was taken beyond the one that completed the
        // order.
        QCOMPARE(int(script.used), int(script.values.size()));

        int calls = 0;
        // A constant source lands on word 4 and never on a new word after that. The order must
        // still finish, with the remaining words filled in ascending order, and within the call
        // bound checked below.
        const Order stuck = drawOrder([&] { ++calls; return 0.5; });
        QCOMPARE(stuck, (Order{4, 0, 1, 2, 3, 5, 6, 7, 8}));
        QVERIFY(calls < 100000);
    }

    // Turns alternate after every answer; a wrongly named picture comes back
    // only after every other unsolved one, and every turn once it is the last.
    void turnsAndScores()
    {
        Shared s;
        twoPlayers(s);
        loadTopic(s);
        s.CurrentPlayer = 1; // left by another game: Bob has the first turn
        Script script{InTopicOrder};
        Game g(s, std::ref(script));
        g.start();

        // The expected player for a turn, the word shown, and whether the answer given is right.
        struct Turn {
            int player, word;
            bool right;
        };
        // Traced: Bob misses word 0, words 1 to 7 are solved in turn, and Bob misses word 8. Ann
        // then gets 0, since 8 was the previous word, and misses it; Bob solves 8. Word 0 is then
        // the last picture, so Ann and Bob both get it. That gives Ann 4 right answers and Bob 5.
        const Turn turns[] = {
            {2, 0, false}, {1, 1, true}, {2, 2, true}, {1, 3, true},  {2, 4, true},  {1, 5, true}, {2, 6, true},
            {1, 7, true},  {2, 8, false}, {1, 0, false}, {2, 8, true}, {1, 0, false}, {2, 0, true},
        };
        // No word has been shown before the first turn, so the board reports -1.
        int previous = -1;
        for (const Turn& t : turns) {
            QCOMPARE(g.state(), State::Typing);
            QCOMPARE(int(s.CurrentPlayer), t.player);
            QCOMPARE(g.word(), t.word);
            QCOMPARE(int(g.board().PreviousWord), previous);
            QCOMPARE(g.picture(), Picture::QuestionMark);
            QCOMPARE(g.playerLabel(), QStringLiteral("Player: ") + (t.player == 1 ? "Ann" : "Bob"));
            QVERIFY(g.acceptsKeys());
            // Each turn opens with the article of its word in the box, because capitals are off.
            QCOMPARE(g.answer(), article(s.TopicWords[t.word]));
            // Right answers alternate between the two forms.
            const QString right = t.word % 2 ? s.TopicWordsUpper[t.word] : s.TopicWords[t.word];
            // "a dog" is a topic word outside play, so it is wrong for every word shown.
            QVERIFY(g.enter(t.right ? right : QStringLiteral("a dog")));
            QVERIFY(!g.enter(right)); // entered once
            QCOMPARE(g.state(), State::Judging);
            QCOMPARE(g.picture(), Picture::Word);
            QVERIFY(!g.acceptsKeys());
            g.judge();
            QCOMPARE(g.lastRight(), t.right);
            QCOMPARE(g.board().Solved[t.word], t.right);
            previous = t.word;
            // After the final right answer the game goes straight to Ending, not Judged, so next()
            // is skipped and the loop ends.
            if (g.state() == State::Judged)
                g.next();
        }
        QCOMPARE(g.state(), State::Ending);
        QCOMPARE(int(s.PlayerOneScore), 4);
        QCOMPARE(int(s.PlayerTwoScore), 5);
        // The last answer of the game is not counted.
        QCOMPARE(int(g.board().GuessCount[0]), 3);
        QCOMPARE(int(g.board().GuessCount[8]), 2);
        QCOMPARE(int(g.board().GuessCount[1]), 1);

        g.next(); // no "Next" at the end
        QCOMPARE(g.state(), State::Ending);
        // end() moves the game from Ending to GameOver and settles the winner and the ending text.
        g.end();
        QCOMPARE(g.state(), State::GameOver);
        // Bob, player two, wins with 5 against Ann's 4.
        QCOMPARE(g.winner(), 2);
        QCOMPARE(g.ending().line2.text(), QStringLiteral("Bob wins that game!"));
        // The colour is optional; value_or(0) lets a missing colour fail the comparison instead of
        // throwing.
        QCOMPARE(g.ending().line2.colour.value_or(0), Verdict::PlayerTwoColour);
        QCOMPARE(g.ending().effect, Effect::Success);
        QVERIFY(!g.computerWon());

        // stop() clears the round's display state but keeps the scores and the board.
        g.stop();
        QCOMPARE(g.state(), State::Ready);
        QCOMPARE(g.picture(), Picture::None);
        QCOMPARE(g.word(), -1);
        QCOMPARE(g.playerLabel(), QString());
        QCOMPARE(int(s.PlayerTwoScore), 5); // until the next game
        QVERIFY(g.board().Solved[0]);
        Edit edit{"a c", 3};
        // Keys are ignored while the game is Ready.
        QCOMPARE(g.onScreenKey(edit, 'a'), KeyResult::Ignored);
        QCOMPARE(edit.text, QStringLiteral("a c"));
    }

    void theFirstTurnOfTheRun()
    {
        Shared s;
        twoPlayers(s);
        loadTopic(s);
        s.CapitalLetters = true;
        Script script{InTopicOrder};
        Game g(s, std::ref(script));
        g.start();
        // This rests on CurrentPlayer still holding the value Shared starts with.
        QCOMPARE(int(s.CurrentPlayer), 1); // after start-up CurrentPlayer is 0
        QCOMPARE(g.answer(), QStringLiteral("A "));
        // With capitals on, typedKey raises a small letter typed at position 2.
        QCOMPARE(g.typedKey(2, 'c'), QChar('C'));
        Edit edit{g.answer(), 2};
        QCOMPARE(g.onScreenKey(edit, 'c'), KeyResult::Edited);
        QCOMPARE(edit.text, QStringLiteral("A C"));
    }

    // A second player named "Computer" is played by the program even when TwoPlayers is set.
    void aHumanNamedComputerIsPlayedByTheProgram()
    {
        Shared s;
        twoPlayers(s);
        s.PlayerTwoName = "Computer";
        loadTopic(s);
        s.CurrentPlayer = 1;
        // The extra pick is the computer's choice, drawn when its turn starts.
        Script script{InTopicOrder + picks({0}, WordsInPlay)};
        Game g(s, std::ref(script));
        g.start();
        QVERIFY(g.computersTurn());
        QCOMPARE(g.state(), State::ComputerTyping);
        QVERIFY(!g.acceptsKeys());
        // A typed answer is refused while the computer is typing.
        QVERIFY(!g.enter("a cat"));
    }

    // word is the picture shown, difficulty runs 1 to 3 as the row names show, and judged is how
    // often that picture has been answered. draws is read until a word qualifies, and guess is the
    // word chosen.
    void theComputersChoice_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QList<int>>("solved");
        QTest::addColumn<int>("judged");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("scoreSum");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<int>("guess");
        // Articles: "a " 0, 2, 4, 7; "an " 1, 6; none 3, 5, 8.
        const QList<int> none;
        QTest::newRow("Expert: the third showing is named right")
            << 0 << 3 << none << 2 << -1 << 0 << std::vector<double>{} << 0;
        QTest::newRow("Expert: the second showing is a guess")
            << 0 << 3 << none << 1 << -1 << 0 << picks({2}, WordsInPlay) << 2;
        QTest::newRow("Intermediate guesses however often shown")
            << 0 << 2 << none << 5 << -1 << 0 << picks({4}, WordsInPlay) << 4;
        QTest::newRow("only words with the same article")
            << 1 << 1 << none << 0 << -1 << 0 << picks({0, 3, 5, 6}, WordsInPlay) << 6;
        QTest::newRow("the right word qualifies") << 1 << 1 << none << 0 << -1 << 0 << picks({2, 1}, WordsInPlay) << 1;
        QTest::newRow("no article: any word") << 3 << 1 << none << 0 << -1 << 0 << picks({0}, WordsInPlay) << 0;
        QTest::newRow("Beginner may answer a solved word")
            << 0 << 1 << QList<int>{2} << 0 << -1 << 1 << picks({2}, WordsInPlay) << 2;
        QTest::newRow("Intermediate never a solved word")
            << 0 << 2 << QList<int>{2} << 0 << -1 << 1 << picks({2, 7}, WordsInPlay) << 7;
        QTest::newRow("Expert never a solved word")
            << 0 << 3 << QList<int>{4} << 0 << -1 << 1 << picks({4, 0}, WordsInPlay) << 0;
        QTest::newRow("never the previous turn's word")
            << 0 << 1 << none << 0 << 2 << 3 << picks({2, 4}, WordsInPlay) << 4;
        QTest::newRow("the previous word when it is the last picture")
            << 0 << 2 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << 0 << 0 << 8 << picks({0}, WordsInPlay) << 0;
    }
    // Builds a snapshot by hand and checks that choose picks the expected word.
    void theComputersChoice()
    {
        QFETCH(int, word);
        QFETCH(int, difficulty);
        QFETCH(QList<int>, solved);
        QFETCH(int, judged);
        QFETCH(int, previous);
        QFETCH(int, scoreSum);
        QFETCH(std::vector<double>, draws);
        QFETCH(int, guess);
        ComputerPlayer::Snapshot snap;
        for (int k = 0; k < WordsInPlay; ++k)
            snap.words[k] = Topic[k];
        for (int k : solved)
            snap.solved[k] = true;
        // Only the shown word's count is set, so the rows vary how often that one picture has been
        // answered.
        snap.guessCount[word] = std::int16_t(judged);
        snap.word = word;
        snap.previousWord = previous;
        snap.scoreSum = scoreSum;
        snap.difficulty = difficulty;
        Script script{draws};
        QCOMPARE(ComputerPlayer(snap).choose(std::ref(script)), guess);
        // Every scripted draw must be used. So in a row like picks({2, 7}), the rejected 2 is
        // consumed before 7 is taken.
        QCOMPARE(int(script.used), int(draws.size()));
    }

    // A source that never gives a word that qualifies cannot hang the
    // computer's turn: it takes the lowest word that does.
    void aStuckSourceCannotHangTheComputer()
    {
        ComputerPlayer::Snapshot snap;
        for (int k = 0; k < WordsInPlay; ++k)
            snap.words[k] = Topic[k];
        snap.word = 6; // "an apple"; "an owl" is solved
        snap.solved[1] = true;
        snap.difficulty = 2;
        int calls = 0;
        QCOMPARE(ComputerPlayer(snap).choose([&] { ++calls; return 0.0; }), 6);
        QVERIFY(calls < 100000);
    }

    // The answer box starts with the article and grows by one character a
    // tick, always a prefix of the chosen answer; a click for each letter
    // but a space; 300 ms between letters, 1000 ms before entering.
    void theComputerTypes_data()
    {
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<std::vector<double>>("draws"); // the order, then the choice
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("a wrong guess") << false << InTopicOrder + picks({7}, WordsInPlay) << "a Band-Aid" << false;
        QTest::newRow("in capitals, with a space")
            << true << picks({3, 0, 1, 2, 4, 5, 6, 7, 8}, WordsInPlay) + picks({3}, WordsInPlay) << "WATCHING TV"
            << true;
    }
    void theComputerTypes()
    {
        QFETCH(bool, capitals);
        QFETCH(std::vector<double>, draws);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Shared s;
        onePlayer(s);
        loadTopic(s);
        // Setting CurrentPlayer to 1 before start gives the first turn to player two, here the
        // computer.
        s.CurrentPlayer = 1;
        s.CapitalLetters = capitals;
        Script script{draws};
        Game g(s, std::ref(script));
        g.start();
        QVERIFY(g.computersTurn());
        QCOMPARE(g.state(), State::ComputerTyping);
        QCOMPARE(g.picture(), Picture::QuestionMark);
        Edit edit{"a ", 2};
        // The on-screen keyboard is ignored during the computer's turn.
        QCOMPARE(g.onScreenKey(edit, 'c'), KeyResult::Ignored);

        // The box already holds the article, e.g. "a " for "a Band-Aid". It holds nothing for
        // "WATCHING TV", which has no article.
        int shown = int(g.answer().size());
        QCOMPARE(g.answer(), typed.left(shown));
        // Each tick adds exactly one character. The wait after the last character is
        // BeforeEnterMs; after every other character it is LetterMs.
        while (shown < typed.size()) {
            const TypingStep step = g.typeTick();
            ++shown;
            QCOMPARE(step.text, typed.left(shown));
            QCOMPARE(g.answer(), step.text);
            QCOMPARE(step.click, typed[shown - 1] != QLatin1Char(' '));
            QCOMPARE(step.intervalMs, shown == typed.size() ? BeforeEnterMs : LetterMs);
            QCOMPARE(g.state(), State::ComputerTyping);
        }
        // The tick after the whole answer is shown enters it. It makes no click, returns
        // FirstLetterMs as its interval, and moves the game to Judging.
        const TypingStep enter = g.typeTick();
        QCOMPARE(enter.text, typed);
        QVERIFY(!enter.click);
        QCOMPARE(enter.intervalMs, FirstLetterMs);
        QCOMPARE(g.state(), State::Judging);
        QCOMPARE(g.picture(), Picture::Word);
        g.typeTick(); // a late tick changes nothing
        QCOMPARE(g.state(), State::Judging);
        QCOMPARE(g.answer(), typed);
        g.judge();
        QCOMPARE(g.lastRight(), right);
        // The computer sits in seat two, so only PlayerTwoScore can change.
        QCOMPARE(int(s.PlayerTwoScore), right ? 1 : 0);
    }

    void stopInTheMiddleOfTheComputersTyping()
    {
        Shared s;
        onePlayer(s);
        loadTopic(s);
        s.CurrentPlayer = 1;
        // The first game deals words in topic order and the computer picks 0. The second game
        // deals them in the same order and the computer picks 2.
        Script script{InTopicOrder + picks({0}, WordsInPlay) + InTopicOrder + picks({2}, WordsInPlay)};
        Game g(s, std::ref(script));
        g.start();
        // One tick types one letter before the game is stopped.
        g.typeTick();
        g.stop();
        QCOMPARE(g.state(), State::Ready);
        // After stop(), a tick from a timer still running changes neither the state nor the
        // answer.
        g.typeTick();
        QCOMPARE(g.state(), State::Ready);
        QCOMPARE(g.answer(), QString());

        // The next game starts from a fresh shuffle and a fresh answer.
        s.CurrentPlayer = 1;
        g.start();
        QCOMPARE(g.answer(), QStringLiteral("a "));
        // The second game's choice is word 2, "a CD", so its first tick shows "a C".
        QCOMPARE(int(g.board().ComputerGuess), 2);
        QCOMPARE(g.typeTick().text, QStringLiteral("a C"));
    }

    // A whole game against the computer at Expert, with a player who names
    // a picture only once it has been answered three times: the computer
    // names every picture it is shown for the third time or later, and its
    // win laughs whichever player it plays.
    void aWholeGameAgainstTheComputer_data()
    {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("computer");
        QTest::newRow("one player") << false << 2;
        QTest::newRow("two players, the second named Computer") << true << 2;
        QTest::newRow("two players, the first named Computer") << true << 1;
    }
    void aWholeGameAgainstTheComputer()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(int, computer);
        Shared s;
        onePlayer(s);
        s.TwoPlayers = twoPlayers;
        // Swapping the names puts "Computer" in seat one and Ann in seat two.
        if (computer == 1)
            std::swap(s.PlayerOneName, s.PlayerTwoName);
        loadTopic(s);
        s.Difficulty = 3;
        // A fixed seed makes the draws, and so the whole game, the same on every run.
        std::mt19937 engine(31);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        Game g(s, [&] { return uniform(engine); });
        g.start();
        bool sureOfIt = false; // the computer's picture has been answered twice
        for (int step = 0; g.state() != State::Ending; ++step) {
            // This bound stops the test if the game never reaches Ending.
            QVERIFY(step < 10000);
            const int w = g.word();
            switch (g.state()) {
            case State::Typing:
                // The human enters the plain word once the picture has been answered three times.
                // Before that they enter an empty answer, which is never right.
                QVERIFY(g.enter(g.board().GuessCount[w] >= 3 ? s.TopicWords[w] : QString()));
                break;
            case State::ComputerTyping:
                // At Expert, a picture answered twice before is named right, so the computer's
                // chosen word must be the word shown.
                sureOfIt = g.board().GuessCount[w] > 1;
                if (sureOfIt)
                    QCOMPARE(int(g.board().ComputerGuess), w);
                g.typeTick();
                break;
            case State::Judging:
                g.judge();
                // If the turn just judged was the computer's and it was sure, its answer must have
                // been right.
                if (g.computersTurn() && sureOfIt)
                    QVERIFY(g.lastRight());
                break;
            case State::Judged: g.next(); break;
            // Only Typing, ComputerTyping, Judging and Judged wait for a call; any other state
            // fails the test.
            default: QFAIL("a state the game does not wait in");
            }
        }
        // Every one of the nine pictures is solved exactly once between the two players.
        QCOMPARE(s.PlayerOneScore + s.PlayerTwoScore, WordsInPlay);
        g.end();
        // The higher score wins. Nine points split two ways cannot tie.
        QCOMPARE(g.winner(), s.PlayerTwoScore > s.PlayerOneScore ? 2 : 1);
        QCOMPARE(g.ending().line2.text(), (g.winner() == computer ? "Computer" : "Ann") + QStringLiteral(" wins that game!"));
        QCOMPARE(g.winner(), computer); // the computer names most pictures
        QVERIFY(g.computerWon());
        // A win by the computer ends with Laugh, whereas Bob's win in turnsAndScores ended with
        // Success.
        QCOMPARE(g.ending().effect, Effect::Laugh);
    }

    // An own file may hold an empty word: its empty answer is never right.
    void anEmptyWord()
    {
        Shared s;
        twoPlayers(s);
        // Nine words are given, and word 1 is empty.
        loadTopic(s, {"a cat", "", "a CD", "watching TV", "a T-shirt", "France", "an apple", "a Band-Aid", "PE"});
        // CurrentPlayer 2 gives the first turn to Ann, seat one.
        s.CurrentPlayer = 2;
        Script script{picks({1, 0, 2, 3, 4, 5, 6, 7, 8}, WordsInPlay)};
        Game g(s, std::ref(script));
        g.start();
        QCOMPARE(g.word(), 1);
        // An empty word has no article, so the box starts empty.
        QCOMPARE(g.answer(), QString());
        // An empty word has no letter at the cursor to ask for a capital, so 'X' goes in small.
        QCOMPARE(g.typedKey(0, 'X'), QChar('x'));
        QVERIFY(g.enter(QString()));
        g.judge();
        QVERIFY(!g.lastRight());
        QCOMPARE(int(s.PlayerOneScore), 0);

        // The computer may answer with it: it types nothing and enters at
        // its first tick, and is judged wrong.
        g.next();
        s.PlayerTwoName = "Computer";
        g.stop();
        s.CurrentPlayer = 1;
        // The game holds a std::ref to script, so assigning a new Script here changes what the
        // next start() draws.
        script = Script{picks({1, 0, 2, 3, 4, 5, 6, 7, 8}, WordsInPlay) + picks({1}, WordsInPlay)};
        g.start();
        // Ann's first turn came from CurrentPlayer 2. Setting it to 1 here gives the first turn to
        // seat two, now named "Computer".
        QCOMPARE(g.state(), State::ComputerTyping);
        QCOMPARE(int(g.board().ComputerGuess), 1);
        const TypingStep step = g.typeTick();
        QCOMPARE(step.text, QString());
        QVERIFY(!step.click);
        QCOMPARE(g.state(), State::Judging);
        g.judge();
        QVERIFY(!g.lastRight());
        QCOMPARE(int(s.PlayerTwoScore), 0);
    }

    // The list has one line per word in play, each ending with a newline, and the capital forms
    // are used when capitals are on.
    void theWordList()
    {
        Shared s;
        loadTopic(s);
        const QString small = wordList(s);
        // Nine newlines means only words 0 to 8 are listed; the three spare words are left out.
        QCOMPARE(small.count('\n'), WordsInPlay);
        QVERIFY(small.startsWith("a cat\nan owl\n"));
        QVERIFY(small.endsWith("a Band-Aid\nPE\n"));
        QVERIFY(!small.contains("a dog"));
        s.CapitalLetters = true;
        QVERIFY(wordList(s).startsWith("A CAT\nAN OWL\n"));
    }
};

// Builds main() for the test object without creating a Qt application object.
QTEST_APPLESS_MAIN(GuessingRulesTest)
#include "tst_guessing_rules.moc"
