// Hangman's rules without the window: the mask, letter matching, the stages,
// the swinging and the flow of a game.
#include "core/word_forms.h"
#include "games/single/hangman_rules.h"
#include "draws_script.h"

#include <QTest>
#include <vector>

using namespace hangman;
using Phase = Game::Phase;
using Press = Game::Press;
// Registering both types with Qt's meta-type system lets them be held in QTest data columns;
// stagesOfTheDrawing_data stores a Phase per row.
Q_DECLARE_METATYPE(single::Effect)
Q_DECLARE_METATYPE(hangman::Game::Phase)

namespace {
using testdraws::Script;
using testdraws::pick;

// A game on a one-word topic, in its shown and capital forms.
struct OneWord {
    QString shown;
    QString capital;
    // The capital form comes from wordforms::capital, so a test with capitals on sees the same
    // capital form the game gets for that word.
    explicit OneWord(const QString& word) : shown(word), capital(wordforms::capital(word)) {}
};

// Starts a game whose word is the given one (drawn from a topic of that one word).
void startWith(Game& game, const OneWord& w, bool capitals = false)
{
    // The constant draw picks the topic, and its return value is dropped; start is still needed,
    // because newWord follows it, as drawingTheWord shows the game in Loading after start.
    game.start([] { return 0.5; });
    // One-element spans make a topic holding just this word, and the 0.0 draw picks its only
    // entry; QVERIFY fails the calling test at once if newWord refuses.
    QVERIFY(game.newWord(std::span(&w.shown, 1), std::span(&w.capital, 1), capitals, [] { return 0.0; }));
}

// Presses a letter and lets its check run.
Game::Checked guess(Game& game, char letter)
{
    game.press(letter);
    // check runs the oldest pending letter; with nothing pending it reports no matches and no
    // effect, which later tests rely on after a game ends.
    return game.check();
}
} // namespace

// Each test drives the rule functions or a Game directly, with scripted or constant draws, so
// every outcome is fixed.
class HangmanRulesTest : public QObject {
    Q_OBJECT
private slots:
    void masking_data()
    {
        // Masking hides A–Z in either case and keeps spaces, apostrophes, digits and accented
        // letters; display then puts one space after every character, so "cat" becomes "- - - ",
        // six characters.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("masked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters") << "cat" << "---" << "- - - ";
        // The space in the word plus its own trailing space gives three spaces between the two
        // masked groups.
        QTest::newRow("a space") << "ice cream" << "--- -----" << "- - -   - - - - - ";
        QTest::newRow("an apostrophe") << "o'clock" << "-'-----" << "- ' - - - - - ";
        QTest::newRow("a hyphen and capitals") << "T-shirt" << "-------" << "- - - - - - - ";
        QTest::newRow("an accented letter stays") << "café" << "---é" << "- - - é ";
        QTest::newRow("digits stay") << "100" << "100" << "1 0 0 ";
        QTest::newRow("nothing") << "" << "" << "";
    }
    void masking()
    {
        QFETCH(QString, word);
        QFETCH(QString, masked);
        QFETCH(QString, shown);
        QCOMPARE(mask(word), masked);
        // display runs on the mask, not the word, because that is what the game shows.
        QCOMPARE(display(mask(word)), shown);
    }

    // Found letters are displayed as they stand, each followed by a space like the dashes.
    void displayOfAPartlyFoundWord() { QCOMPARE(display(QStringLiteral("-a-")), QStringLiteral("- a - ")); }

    // The game hands on the key to load, not the name the caption shows.
    void theKeyInPlayStaysTheKey()
    {
        Game game;
        // The single scripted draw picks topic index 46 of 78, and start is expected to return the
        // topic's key, with its " (3)" suffix, rather than a caption.
        Script script{{pick(46, 78)}};
        QCOMPARE(game.start(std::ref(script)), QStringLiteral("Occupations (3)"));
    }

    void matchingALetter_data()
    {
        // fill takes the pressed letter as a capital, uncovers every place in the word holding it
        // in either case, and keeps the word's own case there.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("before");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("matches");
        QTest::newRow("every place of a repeated letter") << "banana" << "------" << 'A' << "-a-a-a" << 3;
        QTest::newRow("a capital in the word keeps its case") << "London" << "------" << 'L' << "L-----" << 1;
        // In "Bob", 'B' matches places 0 and 2, giving "B-b" and a count of 2.
        QTest::newRow("both cases at once") << "Bob" << "---" << 'B' << "B-b" << 2;
        QTest::newRow("a word in capitals") << "APPLE" << "A---E" << 'P' << "APP-E" << 2;
        QTest::newRow("no such letter") << "ice cream" << "--- -----" << 'Z' << "--- -----" << 0;
        // 'E' does not uncover 'é': matching compares plain letters only.
        QTest::newRow("an accented letter is not its base letter") << "café" << "c-f-" << 'E' << "c-f-" << 0;
    }
    void matchingALetter()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(char, letter);
        QFETCH(QString, after);
        QFETCH(int, matches);
        QString masked = before;
        // fill writes into the mask through the pointer and returns the number of places it
        // uncovered, zero when the letter is absent.
        QCOMPARE(fill(word, &masked, letter), matches);
        QCOMPARE(masked, after);
    }

    void keys_data()
    {
        // letterForKey maps a–z and A–Z to the capital's code and anything else to -1.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("letter");
        QTest::newRow("a") << int('a') << int('A');
        QTest::newRow("z") << int('z') << int('Z');
        QTest::newRow("M") << int('M') << int('M');
        QTest::newRow("digit") << int('1') << -1;
        // Each row from here on sits just outside one end of a letter range, or outside ASCII, so
        // the bounds are checked exactly.
        QTest::newRow("@ before A") << int('@') << -1;
        QTest::newRow("[ after Z") << int('[') << -1;
        QTest::newRow("` before a") << int('`') << -1;
        QTest::newRow("{ after z") << int('{') << -1;
        QTest::newRow("é") << 0xE9 << -1;
        QTest::newRow("Enter") << 13 << -1;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, letter);
        QCOMPARE(letterForKey(key), letter);
    }

    void letterCaptions()
    {
        // The second argument picks the case the button caption is drawn in.
        QCOMPARE(letterCaption('A', true), QChar(u'A'));
        QCOMPARE(letterCaption('A', false), QChar(u'a'));
        QCOMPARE(letterCaption('Z', false), QChar(u'z'));
    }

    // With capitals chosen the word is the topic's capital form: accented
    // capitals and punctuation come through unharmed.
    void capitalsUseTheCapitalForm_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("masked");
        // With capitals off the stored form is used unchanged; the mask is the same in both rows,
        // because masking ignores case.
        QTest::newRow("small letters as stored") << "Mother's Day" << false << "Mother's Day" << "------'- ---";
        QTest::newRow("capitals") << "Mother's Day" << true << "MOTHER'S DAY" << "------'- ---";
        // É lies outside A–Z, so it is neither masked nor guessable and stays visible from the
        // start.
        QTest::newRow("an accented capital stays") << "Éclair" << true << "ÉCLAIR" << "É-----";
        // Only the accented capitals È, Û and É remain in "CRÈME BRÛLÉE"'s mask; the plain letters
        // become dashes.
        QTest::newRow("an accented small letter") << "crème brûlée" << true << "CRÈME BRÛLÉE" << "--È-- --Û-É-";
        QTest::newRow("signs above Z stay") << "½ pint" << true << "½ PINT" << "½ ----";
    }
    void capitalsUseTheCapitalForm()
    {
        QFETCH(QString, word);
        QFETCH(bool, capitals);
        QFETCH(QString, secret);
        QFETCH(QString, masked);
        Game game;
        startWith(game, OneWord(word), capitals);
        QCOMPARE(game.secretWord(), secret);
        QCOMPARE(game.maskedWord(), masked);
        // The word has letters to find, so the game waits for guesses straight after newWord.
        QCOMPARE(game.phase(), Phase::Guessing);
    }

    void drawingTheWord()
    {
        Game game;
        const QString shown[] = {"dog", "cat", "horse"};
        const QString capital[] = {"DOG", "CAT", "HORSE"};
        // Draws are used in order: the first picks topic index 12 of 78 ("Colours"), and the
        // second picks word index 2 of 3, "horse".
        Script script{{pick(12, 78), pick(2, 3)}};
        QCOMPARE(game.start(std::ref(script)), QStringLiteral("Colours"));
        QCOMPARE(game.lastTopicIndex(), 12);
        // After start the game stays in Loading until newWord hands it the topic's word lists.
        QCOMPARE(game.phase(), Phase::Loading);
        QVERIFY(game.newWord(shown, capital, false, std::ref(script)));
        QCOMPARE(game.secretWordIndex(), 2);
        QCOMPARE(game.secretWord(), QStringLiteral("horse"));
        QCOMPARE(game.maskedWord(), QStringLiteral("-----"));
        // The man appears once a word is drawn, but his head waits for the first miss.
        QVERIFY(game.manShown());
        QVERIFY(!game.headShown());
        QVERIFY(game.acceptingInput());
        // A second newWord in the same game is refused.
        QVERIFY(!game.newWord(shown, capital, false, std::ref(script))); // once per game
        // The next game's topic is never this one.
        game.reset();
        // The first draw repeats topic 12, so start is expected to pass over it and take the
        // second draw, 13, which gives "Computer".
        Script again{{pick(12, 78), pick(13, 78)}};
        QCOMPARE(game.start(std::ref(again)), QStringLiteral("Computer"));
    }

    // Letters pressed before Start only speak; a used letter does nothing at
    // all; letters pressed while a check is pending wait their turn, each
    // checked once, in the order pressed.
    void pressingLetters()
    {
        Game game;
        // Before start a letter is only spoken: nothing is queued, so the check that follows finds
        // nothing to do.
        QCOMPARE(game.press('A'), Press::Spoken);
        QCOMPARE(game.phase(), Phase::Idle);
        QCOMPARE(game.check().effect, single::Effect::None);
        QCOMPARE(game.press('@'), Press::Ignored);
        // press takes capital codes as letterForKey returns them, so a small letter is ignored
        // outright.
        QCOMPARE(game.press('a'), Press::Ignored); // keys come as capitals

        startWith(game, OneWord("banana"));
        // The first letter after start begins a check at once and moves the game to Checking.
        QCOMPARE(game.press('N'), Press::SpokenAndChecked);
        QCOMPARE(game.phase(), Phase::Checking);
        QCOMPARE(game.press('B'), Press::SpokenAndWaiting);
        QCOMPARE(game.press('Z'), Press::SpokenAndWaiting);
        // A letter already waiting is spoken again but not queued a second time.
        QCOMPARE(game.press('B'), Press::Spoken); // waiting already: checked once
        QCOMPARE(game.currentLetter(), int('B')); // the one spoken
        // The queue still holds 'N', the letter under check, at its front, followed by the waiting
        // letters in the order pressed.
        QCOMPARE(game.waiting(), (std::deque<int>{'N', 'B', 'Z'}));

        struct Expected {
            char letter;
            int matches;
            single::Effect effect;
            bool another;
            const char* masked;
        };
        // Each check pops one letter: 'N' uncovers two places in banana and 'B' one, and both
        // report that another check follows; 'Z' misses, and with the queue empty no further check
        // is due.
        const Expected inOrder[] = {{'N', 2, single::Effect::DingDong, true, "--n-n-"},
                                    {'B', 1, single::Effect::DingDong, true, "b-n-n-"},
                                    {'Z', 0, single::Effect::Error, false, "b-n-n-"}};
        for (const Expected& e : inOrder) {
            QCOMPARE(game.phase(), Phase::Checking);
            const Game::Checked c = game.check();
            QCOMPARE(c.letter, int(e.letter));
            QCOMPARE(c.matches, e.matches);
            QCOMPARE(c.effect, e.effect);
            QCOMPARE(c.another, e.another);
            QCOMPARE(game.maskedWord(), QString::fromLatin1(e.masked));
            // A checked letter is disabled whether it hit or missed.
            QVERIFY(!game.letterEnabled(e.letter));
        }
        QCOMPARE(game.wrongGuesses(), 1);
        QCOMPARE(game.phase(), Phase::Guessing);
        // With the queue empty, check does nothing and reports zero matches.
        QCOMPARE(game.check().matches, 0); // no further check without a press
        // A used letter is ignored entirely, not even spoken.
        QCOMPARE(game.press('B'), Press::Ignored);
        QCOMPARE(game.phase(), Phase::Guessing);
    }

    // The letters still waiting when a check ends the game are never checked.
    void lettersWaitingAtTheEnd()
    {
        Game won;
        startWith(won, OneWord("ox"));
        won.press('O');
        won.press('X');
        won.press('Q');
        // 'O' leaves 'X' waiting, so another check is due.
        QVERIFY(won.check().another);
        const Game::Checked last = won.check();
        // 'X' completes "ox", so the game is won and the waiting 'Q' is dropped unchecked and
        // stays enabled.
        QCOMPARE(last.letter, int('X'));
        QVERIFY(!last.another);
        QCOMPARE(won.phase(), Phase::Won);
        QVERIFY(won.waiting().empty());
        QVERIFY(won.letterEnabled('Q'));

        Game lost;
        startWith(lost, OneWord("ox"));
        // Seven misses keep the game going; 'H' is the eighth and loses it.
        for (char c : {'A', 'B', 'C', 'D', 'E', 'F', 'G'})
            guess(lost, c);
        lost.press('H');
        lost.press('O');
        // Losing on 'H' drops 'O', so the mask never shows it.
        QVERIFY(!lost.check().another);
        QCOMPARE(lost.phase(), Phase::Lost);
        QVERIFY(lost.waiting().empty());
        QCOMPARE(lost.maskedWord(), QStringLiteral("--"));
    }

    void winning()
    {
        Game game;
        startWith(game, OneWord("Bob's cat"));
        // 'B' uncovers both "B" and "b" in "Bob's", hence 2; the apostrophe and space were never
        // masked.
        QCOMPARE(guess(game, 'B').matches, 2);
        QCOMPARE(guess(game, 'X').effect, single::Effect::Error);
        QCOMPARE(guess(game, 'O').matches, 1);
        QCOMPARE(guess(game, 'S').matches, 1);
        QCOMPARE(guess(game, 'C').matches, 1);
        QCOMPARE(guess(game, 'A').matches, 1);
        QCOMPARE(game.maskedWord(), QStringLiteral("Bob's ca-"));
        QCOMPARE(game.phase(), Phase::Guessing);
        // 'T' uncovers the last dash; the winning guess still sounds DingDong, and the game moves
        // to Won.
        const Game::Checked last = guess(game, 'T');
        QCOMPARE(last.effect, single::Effect::DingDong);
        QCOMPARE(game.phase(), Phase::Won);
        QVERIFY(!game.acceptingInput());
        // Once the game is over a letter is only spoken, and the phase does not change.
        QCOMPARE(game.press('Z'), Press::Spoken);
        QCOMPARE(game.phase(), Phase::Won);
        // reveal moves Won to Revealed, and final supplies the closing line and the Success sound.
        QVERIFY(game.reveal());
        QCOMPARE(game.phase(), Phase::Revealed);
        QCOMPARE(game.final().line2.text(), QStringLiteral("You win !"));
        QCOMPARE(game.final().effect, single::Effect::Success);
        QCOMPARE(game.wrongGuesses(), 1);
    }

    // A word with nothing to guess is found as it stands.
    void aWordWithoutLettersIsFoundAtStart()
    {
        Game game;
        // "100" masks to "100", leaving nothing to find, so newWord goes straight to Won.
        startWith(game, OneWord("100"));
        QCOMPARE(game.phase(), Phase::Won);
        QCOMPARE(game.press('A'), Press::Spoken);
        QVERIFY(game.reveal());
        QCOMPARE(game.final().line2.text(), QStringLiteral("You win !"));
    }

    void stagesOfTheDrawing_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("head");
        // The first miss shows the head; each further miss adds one body part, so parts equal
        // misses minus one, and the eighth miss loses.
        QTest::addColumn<int>("bodyParts");
        QTest::addColumn<Phase>("phase");
        QTest::newRow("none") << 0 << false << 0 << Phase::Guessing;
        QTest::newRow("1: head and face") << 1 << true << 0 << Phase::Guessing;
        QTest::newRow("2: body") << 2 << true << 1 << Phase::Guessing;
        QTest::newRow("3: left leg") << 3 << true << 2 << Phase::Guessing;
        QTest::newRow("7: left foot, still playing") << 7 << true << 6 << Phase::Guessing;
        QTest::newRow("8: right foot, lost") << 8 << true << 7 << Phase::Lost;
    }
    void stagesOfTheDrawing()
    {
        QFETCH(int, wrong);
        QFETCH(bool, head);
        QFETCH(int, bodyParts);
        QFETCH(Phase, phase);
        Game game;
        startWith(game, OneWord("jumper"));
        // None of these eight letters occurs in "jumper"; 'E' is left out for that reason.
        const char misses[] = "ABCDFGHI";
        for (int n = 0; n < wrong; ++n) {
            const Game::Checked c = guess(game, misses[n]);
            QCOMPARE(c.matches, 0);
            QCOMPARE(c.effect, single::Effect::Error);
        }
        QCOMPARE(game.wrongGuesses(), wrong);
        QCOMPARE(game.headShown(), head);
        QCOMPARE(game.bodyPartsShown(), bodyParts);
        QCOMPARE(game.phase(), phase);
        // Input is accepted only while guessing; losing closes it.
        QCOMPARE(game.acceptingInput(), phase == Phase::Guessing);
    }

    void losing()
    {
        Game game;
        startWith(game, OneWord("jumper"));
        QCOMPARE(guess(game, 'U').matches, 1);
        for (char c : {'A', 'B', 'C', 'D', 'F', 'G', 'H', 'I'})
            guess(game, c);
        QCOMPARE(game.phase(), Phase::Lost);
        // The swing frame starts at 0 when the game is lost.
        QCOMPARE(game.swingFrame(), 0);
        QCOMPARE(game.press('J'), Press::Spoken); // no further check
        QCOMPARE(game.check().effect, single::Effect::None);
        // The mask keeps only found letters until reveal fills in the whole word.
        QCOMPARE(game.maskedWord(), QStringLiteral("-u----"));
        QVERIFY(game.reveal());
        QCOMPARE(game.maskedWord(), QStringLiteral("jumper"));
        QVERIFY(!game.won());
        QCOMPARE(game.final().line2.text(), QStringLiteral("You lose !"));
        QCOMPARE(game.final().effect, single::Effect::Laugh);
        // A second reveal is refused.
        QVERIFY(!game.reveal());
    }

    void swinging_data()
    {
        // For each frame, swingStep names the drawing to hide and the one to show: frames 0–3 run
        // 0→1→2→1→0 and frames 4–7 run 0→3→4→3→0, so each step hides what the step before showed.
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("hide");
        QTest::addColumn<int>("show");
        QTest::newRow("0") << 0 << 0 << 1;
        QTest::newRow("1") << 1 << 1 << 2;
        QTest::newRow("2") << 2 << 2 << 1;
        QTest::newRow("3") << 3 << 1 << 0;
        QTest::newRow("4") << 4 << 0 << 3;
        QTest::newRow("5") << 5 << 3 << 4;
        QTest::newRow("6") << 6 << 4 << 3;
        QTest::newRow("7") << 7 << 3 << 0;
    }
    void swinging()
    {
        QFETCH(int, frame);
        QFETCH(int, hide);
        QFETCH(int, show);
        QCOMPARE(swingStep(frame).hide, hide);
        QCOMPARE(swingStep(frame).show, show);
    }

    // The swing runs round its eight frames, each showing what the next hides.
    void theSwingWrapsRound()
    {
        Game game;
        int shown = 0;
        // Each swing returns the current frame's step and advances the frame modulo 8: 17 ticks go
        // round twice and leave the frame at 1.
        for (int tick = 0; tick < 17; ++tick) {
            const SwingStep s = game.swing();
            QCOMPARE(s.hide, shown);
            shown = s.show;
        }
        QCOMPARE(game.swingFrame(), 1);
    }

    void stopDuringTheSwing()
    {
        Game game;
        startWith(game, OneWord("jumper"));
        for (char c : {'A', 'B', 'C', 'D', 'F', 'G', 'H', 'I'})
            guess(game, c);
        game.swing();
        game.swing();
        // reset mid-swing returns the game to Idle, rewinds the frame, clears the misses and mask,
        // and enables every letter again.
        game.reset();
        QCOMPARE(game.phase(), Phase::Idle);
        QCOMPARE(game.swingFrame(), 0);
        QCOMPARE(game.wrongGuesses(), 0);
        QVERIFY(!game.manShown());
        QVERIFY(game.maskedWord().isEmpty());
        for (int code = FirstLetter; code <= LastLetter; ++code)
            QVERIFY(game.letterEnabled(code));
    }

    void aTopicWithoutWordsEndsTheGameQuietly()
    {
        Game game;
        game.start([] { return 0.5; });
        // A topic with no words makes newWord fail and puts the game in TopicFailed with no man
        // drawn; after that, letters are only spoken and reveal is refused.
        QVERIFY(!game.newWord({}, {}, false, [] { return 0.0; }));
        QCOMPARE(game.phase(), Phase::TopicFailed);
        QVERIFY(!game.manShown());
        QCOMPARE(game.press('A'), Press::Spoken);
        QVERIFY(!game.reveal());
        game.reset();
        game.start([] { return 0.9; });
        // topicFailed, called after start, reaches the same phase without offering any word lists.
        game.topicFailed();
        QCOMPARE(game.phase(), Phase::TopicFailed);
    }
};

// The rules need no window, so the tests run without an application object.
QTEST_APPLESS_MAIN(HangmanRulesTest)
#include "tst_hangman_rules.moc"
