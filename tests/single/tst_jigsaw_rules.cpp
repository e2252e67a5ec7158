// Jigsaw's rules without the window: the answer field's editing, the pieces,
// the score and verdicts, and the flow of a game of ten puzzles.
#include "core/word_forms.h"
#include "games/single/jigsaw_rules.h"
#include "draws_script.h"

#include <QStringList>
#include <QTest>
#include <random>
#include <set>
#include <vector>

using namespace jigsaw;
using Phase = Game::Phase;
using Answer = Game::Answer;
// Lets Qt's data-driven tests and QCOMPARE carry these enum types through QFETCH and into failure
// messages.
Q_DECLARE_METATYPE(single::Effect)
Q_DECLARE_METATYPE(jigsaw::Edit)
Q_DECLARE_METATYPE(jigsaw::Game::Phase)

namespace {
using testdraws::Fair;
using testdraws::Script;
using testdraws::pick;

// One step on the field, written as the key or text it stands for: "Home",
// "End", "Left", "Up", "Right", "Down", "Del", "BS", "paste:<text>",
// "clear:<from>-<to>", "over:<from>-<to>:<text>" (text put in place of a
// selection), "click:<place>", or one character typed.
Edit apply(AnswerField& f, const QString& op)
{
    // The position in this list is turned straight into a Key value, so the test relies on Key's
    // values following this order: End is 0 through Del at 6.
    static const QStringList keys = {"End", "Home", "Left", "Up", "Right", "Down", "Del"};
    // The if-initializer keeps k local. indexOf gives -1 for any op that is not a key name, so
    // control falls through to the text forms.
    if (const int k = int(keys.indexOf(op)); k >= 0)
        return f.keyDown(Key(k));
    // Backspace arrives as character 8 through keyPress, the way a key event's text would carry
    // it, not as a Key.
    if (op == QLatin1String("BS"))
        return f.keyPress(QChar(8));
    if (op.startsWith(QLatin1String("paste:")))
        return f.applyText(op.mid(6));
    if (op.startsWith(QLatin1String("clear:"))) {
        // "clear:3-1" splits into "3" and "1". The order is passed as written, so backwards and
        // out-of-range selections reach the field unchanged.
        const QStringList ends = op.mid(6).split(QLatin1Char('-'));
        return f.clearRange(ends[0].toInt(), ends[1].toInt());
    }
    if (op.startsWith(QLatin1String("over:"))) {
        // The text after the second colon may be empty, as in "over:3-1:", which turns replace
        // into a plain cut.
        const QStringList parts = op.mid(5).split(QLatin1Char(':'));
        const QStringList ends = parts[0].split(QLatin1Char('-'));
        return f.replace(ends[0].toInt(), ends[1].toInt(), parts[1]);
    }
    if (op.startsWith(QLatin1String("click:"))) {
        // setCursor gives no result here, so a click always counts as accepted, even when it is
        // clamped past the end.
        f.setCursor(op.mid(6).toInt());
        return Edit::Accepted;
    }
    // Anything left must be a single character. A longer unknown op would be a mistake in the test
    // data.
    Q_ASSERT(op.size() == 1);
    return f.keyPress(op[0]);
}

// What may never change: the length, and every fixed character of the word;
// a letter place holds "?" or a letter.
bool fieldIsSound(const AnswerField& f)
{
    // The cursor may sit one past the last place, at length(), which is where End puts it.
    if (f.text().size() != f.word().size() || f.cursor() < 0 || f.cursor() > f.length())
        return false;
    for (int k = 0; k < f.length(); ++k) {
        const QChar w = f.word()[k], t = f.text()[k];
        // A letter place may hold the gap or any letter, even a wrong one. Every other place must
        // keep exactly the word's character.
        if (isEditable(w) ? !(t == Gap || isLetter(t)) : t != w)
            return false;
    }
    return true;
}

// A game on a one-word topic, with the puzzle open for answers.
void openPuzzle(Game& game, const QString& word, const single::Rnd& rnd, bool capitals = false)
{
    // One shown form and its capital form make a topic of one word, so newPuzzle has only that
    // word to choose.
    const QString shown[] = {word};
    const QString capital[] = {wordforms::capital(word)};
    // The topic has to be drawn before newPuzzle, which fails without one.
    QVERIFY(!game.nextTopic(rnd).isEmpty());
    QVERIFY(game.newPuzzle(shown, capital, capitals, rnd));
    // opened() ends the setting-up phase. Without it, typing and submit are ignored, as aNewPuzzle
    // shows.
    QVERIFY(game.opened());
}

// Answers the open puzzle wrongly until the given try, then rightly; 0 answers
// wrongly ten times.
void answerAt(Game& game, int foundAt, const single::Rnd& rnd)
{
    // foundAt 3 gives two wrong answers and then the right one. foundAt 0 gives MaxTries wrong
    // ones, and the last of them loses.
    const int wrongs = foundAt == 0 ? MaxTries : foundAt - 1;
    for (int n = 1; n <= wrongs; ++n) {
        game.keyDown(Key::Home);
        // Typed from Home, ten q's overwrite every letter place of the short words used here, so
        // the answer is never right.
        game.applyText(QStringLiteral("qqqqqqqqqq"));
        const Game::Checked c = game.submit();
        if (n < MaxTries) {
            QCOMPARE(c.answer, Answer::Wrong);
            QCOMPARE(c.effect, single::Effect::Error);
            // Each wrong answer needs reopen before the next submit is taken. The lost answer ends
            // the puzzle, so it gets no reopen.
            QVERIFY(game.reopen(rnd) >= 0);
        } else {
            QCOMPARE(c.answer, Answer::Lost);
        }
    }
    if (foundAt > 0) {
        game.keyDown(Key::Home);
        // puzzleWord is in the form the field expects, capitals included, so pasting it from Home
        // fills every letter place correctly.
        game.applyText(game.puzzleWord());
        QCOMPARE(game.submit().answer, Answer::Right);
    }
}
} // namespace

// Drives AnswerField and Game directly, with scripted or fair draws in place of randomness, so
// every outcome can be stated exactly.
class JigsawRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Every letter place becomes "?", and spaces, hyphens, apostrophes, digits and accented
    // letters are shown as they are.
    void masking_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("masked");
        QTest::newRow("letters") << "cat" << "???";
        QTest::newRow("a space") << "ice cream" << "??? ?????";
        QTest::newRow("a hyphen") << "T-shirt" << "?-?????";
        QTest::newRow("an apostrophe") << "o'clock" << "?'?????";
        QTest::newRow("an accented letter is fixed") << "café" << "???é";
        QTest::newRow("digits are fixed") << "100" << "100";
    }
    void masking()
    {
        QFETCH(QString, word);
        QFETCH(QString, masked);
        QCOMPARE(mask(word), masked);
        // A new field shows the mask and has its cursor at the start.
        const AnswerField f(word);
        QCOMPARE(f.text(), masked);
        QCOMPARE(f.cursor(), 0);
    }

    void editing_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Edit>("last");
        // Three outcomes are told apart: Accepted changed the text or cursor, Refused rejected the
        // input, and Ignored means the input did not apply at that point.
        const Edit ok = Edit::Accepted, no = Edit::Refused, nothing = Edit::Ignored;
        // Typing.
        QTest::newRow("a letter fills its place") << "cat" << QStringList{"c"} << "c??" << 1 << ok;
        // The typed letter takes the case of the word's own letter, both downwards and upwards.
        QTest::newRow("a capital over a small letter is small") << "cat" << QStringList{"C"} << "c??" << 1 << ok;
        QTest::newRow("a small letter over a capital is a capital") << "London" << QStringList{"l"} << "L?????" << 1
                                                                    << ok;
        QTest::newRow("a word in capitals") << "APPLE" << QStringList{"a", "p"} << "AP???" << 2 << ok;
        QTest::newRow("a wrong letter still fills its place") << "cat" << QStringList{"x"} << "x??" << 1 << ok;
        // The cursor is clicked onto the é place. Typing é there matches the fixed character, and
        // the cursor moves past it.
        QTest::newRow("a Latin-1 letter is a letter") << "cafe" << QStringList{"click:3", "é"} << "???é" << 4
                                                      << ok;
        QTest::newRow("the whole word") << "ice cream" << QStringList{"i", "c", "e", " ", "c", "r", "e", "a", "m"}
                                        << "ice cream" << 9 << ok;
        // A letter typed where the word has a fixed character goes to the next
        // place that takes one.
        QTest::newRow("a letter before a space goes past it")
            << "ice cream" << QStringList{"i", "c", "e", "c", "r", "e", "a", "m"} << "ice cream" << 9 << ok;
        // Typing "e" at the space place skips over the space and fills the first letter of "egg",
        // which leaves the cursor at 4.
        QTest::newRow("an egg typed without its space") << "an egg" << QStringList{"a", "n", "e"} << "an e??" << 4
                                                        << ok;
        // The s goes past the apostrophe, and the d goes past the space and takes the capital of
        // "Day".
        QTest::newRow("past an apostrophe, then a space")
            << "Mother's Day" << QStringList{"m", "o", "t", "h", "e", "r", "s", "d"} << "Mother's D??" << 10 << ok;
        // "100" has no letter place at all, so the letter is refused and the cursor stays at 0.
        QTest::newRow("no letter place left") << "100" << QStringList{"a"} << "100" << 0 << no;
        QTest::newRow("the hyphen over the hyphen") << "T-shirt" << QStringList{"t", "-"} << "T-?????" << 2 << ok;
        // Typing e at the é place counts as typing that fixed character. The é stays and the
        // cursor moves to 4.
        QTest::newRow("an accented letter is never replaced") << "café" << QStringList{"click:3", "e"} << "???é"
                                                              << 4 << ok;
        // È at the è place moves the cursor past it to place 3, where m fills the letter place.
        QTest::newRow("nor by its capital") << "crème" << QStringList{"click:2", "È", "m"} << "??èm?" << 4 << ok;
        // Only the digit is refused. The c typed before it stays, with the cursor at 1.
        QTest::newRow("a digit at a letter place") << "cat" << QStringList{"c", "7"} << "c??" << 1 << no;
        QTest::newRow("a digit at a space") << "ice cream" << QStringList{"click:3", "1"} << "??? ?????" << 3 << no;
        QTest::newRow("a hyphen at a letter place") << "T-shirt" << QStringList{"-"} << "?-?????" << 0 << no;
        QTest::newRow("a question mark") << "cat" << QStringList{"?"} << "???" << 0 << no;
        // At the end there is no place left to fill, so a letter is Ignored, not Refused.
        QTest::newRow("a letter at the end") << "cat" << QStringList{"End", "a"} << "???" << 3 << nothing;
        QTest::newRow("Enter is not typing") << "cat" << QStringList{"\r"} << "???" << 0 << nothing;
        // Backspace and Delete.
        QTest::newRow("Backspace at the start") << "cat" << QStringList{"BS"} << "???" << 0 << no;
        QTest::newRow("Backspace") << "cat" << QStringList{"c", "a", "BS"} << "c??" << 1 << ok;
        QTest::newRow("Backspace at the end") << "cat" << QStringList{"c", "a", "t", "BS"} << "ca?" << 2 << ok;
        // Backspace over a fixed character only moves the cursor back: 4 becomes 3 and the text is
        // unchanged.
        QTest::newRow("Backspace over a space keeps it") << "ice cream" << QStringList{"i", "c", "e", " ", "BS"}
                                                         << "ice ?????" << 3 << ok;
        QTest::newRow("Backspace over an accented letter keeps it") << "café" << QStringList{"End", "BS"} << "???é"
                                                                    << 3 << ok;
        QTest::newRow("Delete at the end") << "cat" << QStringList{"End", "Del"} << "???" << 3 << no;
        // Delete clears the place under the cursor and then moves forward, so from Home the cursor
        // ends at 1.
        QTest::newRow("Delete") << "cat" << QStringList{"c", "a", "t", "Home", "Del"} << "?at" << 1 << ok;
        // Right moves the cursor onto the hyphen. Delete leaves the hyphen and steps past it to
        // place 2.
        QTest::newRow("Delete over a hyphen keeps it") << "T-shirt" << QStringList{"Right", "Del"} << "?-?????" << 2
                                                       << ok;
        // The cursor.
        QTest::newRow("End") << "cat" << QStringList{"End"} << "???" << 3 << ok;
        QTest::newRow("Home") << "cat" << QStringList{"End", "Home"} << "???" << 0 << ok;
        QTest::newRow("Left") << "cat" << QStringList{"End", "Left"} << "???" << 2 << ok;
        QTest::newRow("Left at the start") << "cat" << QStringList{"Left"} << "???" << 0 << nothing;
        QTest::newRow("Up at the start") << "cat" << QStringList{"Up"} << "???" << 0 << nothing;
        // Down moved the cursor one place to the right here.
        QTest::newRow("Down") << "cat" << QStringList{"Down"} << "???" << 1 << ok;
        QTest::newRow("Right at the end") << "cat" << QStringList{"End", "Right"} << "???" << 3 << nothing;
        // A click past the end is clamped to length() 3.
        QTest::newRow("a click past the end") << "cat" << QStringList{"click:99"} << "???" << 3 << ok;
        // Text from elsewhere: paste, drop, input methods, cut.
        QTest::newRow("paste the word") << "ice cream" << QStringList{"paste:ice cream"} << "ice cream" << 9 << ok;
        // In "a1b", a fills place 0, the 1 is refused and b fills place 1. The whole paste reports
        // Refused because part of it was dropped.
        QTest::newRow("paste leaves out what is refused") << "cat" << QStringList{"paste:a1b"} << "ab?" << 2 << no;
        QTest::newRow("paste stops at the end") << "cat" << QStringList{"paste:cattle"} << "cat" << 3 << ok;
        // The line break is dropped and the letters around it still fill the word, but the result
        // is Refused.
        QTest::newRow("paste with a line break") << "cat" << QStringList{"paste:c\nat"} << "cat" << 3 << no;
        QTest::newRow("paste at the end") << "cat" << QStringList{"End", "paste:x"} << "???" << 3 << nothing;
        // t becomes the capital T. The first hyphen lands on the hyphen place, the second meets a
        // letter place and is refused, and s fills place 2.
        QTest::newRow("paste a hyphen over a letter") << "T-shirt" << QStringList{"paste:t--s"} << "T-s????" << 3
                                                      << no;
        // Clearing 2 to 5 empties places 2 and 4 but keeps the space at 3. The cursor goes to the
        // start of the range.
        QTest::newRow("cut a selection") << "ice cream" << QStringList{"paste:ice cream", "clear:2-5"}
                                         << "ic? ?ream" << 2 << ok;
        // A backwards range 3 to 1 is treated as 1 to 3.
        QTest::newRow("a selection made backwards") << "cat" << QStringList{"paste:cat", "clear:3-1"} << "c??" << 1
                                                    << ok;
        // An empty range changes nothing, so the cursor stays where the paste left it, at 3.
        QTest::newRow("an empty selection") << "cat" << QStringList{"paste:cat", "clear:1-1"} << "cat" << 3
                                            << nothing;
        // The range 9 to 0 is clamped to the whole field, 0 to 3.
        QTest::newRow("a selection beyond the field") << "cat" << QStringList{"paste:cat", "clear:9-0"} << "???" << 0
                                                      << ok;
        // Typing, pasting, dropping or composing over a selection.
        QTest::newRow("a letter over a selection") << "cat" << QStringList{"paste:cat", "over:0-3:d"} << "d??" << 1
                                                   << ok;
        // When none of the new text fits, the selection is not cleared either. The text stays
        // "cat" and the cursor stays at 3.
        QTest::newRow("a digit over a selection changes nothing")
            << "cat" << QStringList{"paste:cat", "over:0-2:7"} << "cat" << 3 << no;
        QTest::newRow("a paste over a selection across a space")
            << "ice cream" << QStringList{"paste:ice cream", "over:1-6:xy"} << "ixy ??eam" << 3 << ok;
        // Nothing of "12" fits, so the field keeps "ca?" with the cursor at 2, where the earlier
        // paste left it.
        QTest::newRow("a paste of which nothing fits") << "cat" << QStringList{"paste:ca", "over:0-2:12"} << "ca?"
                                                       << 2 << no;
        // An empty selection at 0 only sets the start. t becomes T, the 1 is refused and the
        // hyphen steps onto the hyphen place.
        QTest::newRow("a paste of which some fits") << "T-shirt" << QStringList{"over:0-0:t1-"} << "T-?????" << 2
                                                    << no;
        // A drop with an empty selection types at that place: t fills place 2 and the cursor moves
        // to 3.
        QTest::newRow("a drop at a place") << "cat" << QStringList{"over:2-2:t"} << "??t" << 3 << ok;
        // An empty replacement over the backwards range 3 to 1 is a cut, the same as "clear:3-1".
        QTest::newRow("a cut") << "cat" << QStringList{"paste:cat", "over:3-1:"} << "c??" << 1 << ok;
        // A and F take the word's small case, and E over the fixed é steps past it, so the word
        // comes out whole with the cursor at 4.
        QTest::newRow("over a selection ending in an accented letter")
            << "café" << QStringList{"paste:caf", "over:1-4:AFE"} << "café" << 4 << ok;
    }
    // Every step is checked for shape, but only the result of the last step is compared with the
    // expected outcome.
    void editing()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, ops);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(Edit, last);
        AnswerField f(word);
        Edit result = Edit::Ignored;
        for (const QString& op : ops) {
            result = apply(f, op);
            // The failure message names the op and the text it produced, so the step that broke
            // the shape can be found.
            QVERIFY2(fieldIsSound(f), qPrintable(op + QLatin1String(" -> ") + f.text()));
        }
        QCOMPARE(f.text(), text);
        QCOMPARE(f.cursor(), cursor);
        QCOMPARE(result, last);
    }

    // Whatever arrives in whatever order, the field keeps its length and its
    // fixed characters.
    void noRouteChangesTheFieldsShape()
    {
        // A fixed seed makes the 3000 steps the same on every run, so any failure can be repeated.
        std::mt19937 random(7);
        const QStringList words = {"ice cream", "T-shirt", "crème brûlée", "o'clock", "100", "Mother's Day"};
        // The typed characters mix letters of both cases, a fixed character of each kind, "?", a
        // digit, é, backspace, tab, line break and a non-Latin-1 sign.
        const QString typed = QStringLiteral("abcXYZ -'?1é\b\t\n€");
        for (const QString& word : words) {
            AnswerField f(word);
            for (int step = 0; step < 3000; ++step) {
                // Each of the seven routes into the field is picked, and the Key values 0 to 6
                // cover every key that apply() names.
                switch (random() % 7) {
                case 0: f.keyDown(Key(random() % 7)); break;
                case 1: f.keyPress(typed[random() % typed.size()]); break;
                case 2: f.applyText(typed.mid(random() % typed.size(), random() % 5)); break;
                // Ends from -2 to 13 take in negative positions, backwards ranges and positions
                // past the end of every word in the list.
                case 3: f.clearRange(int(random() % 16) - 2, int(random() % 16) - 2); break;
                case 4: f.setCursor(int(random() % 16) - 2); break;
                case 5:
                    f.replace(int(random() % 16) - 2, int(random() % 16) - 2,
                              typed.mid(random() % typed.size(), random() % 4));
                    break;
                // type is a route of its own, separate from keyPress, so it gets its own case.
                default: f.type(typed[random() % typed.size()]); break;
                }
                QVERIFY2(fieldIsSound(f), qPrintable(word + QLatin1String(" -> ") + f.text()));
            }
        }
    }

    void afterAWrongAnswer_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursor");
        QTest::newRow("one letter wrong") << "cat" << "cot" << "c?t" << 1;
        QTest::newRow("the first letter wrong") << "London" << "Landan" << "L?nd?n" << 1;
        QTest::newRow("all wrong") << "dog" << "cat" << "???" << 0;
        QTest::newRow("not all filled in") << "ice cream" << "ice cr" << "ice cr???" << 6;
        QTest::newRow("fixed characters stay") << "crème brûlée" << "crème vrûlée" << "crème ?rûlée" << 6;
        // When no place is left empty, the cursor goes back to 0. Otherwise it goes to the first
        // emptied place, as in the rows above.
        QTest::newRow("nothing left to fill") << "cat" << "cat" << "cat" << 0;
    }
    void afterAWrongAnswer()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, cursor);
        AnswerField f(word);
        f.applyText(typed);
        // keepRightPlaces empties each letter place that differs from the word and keeps the right
        // ones and every fixed character.
        f.keepRightPlaces();
        QCOMPARE(f.text(), kept);
        QCOMPARE(f.cursor(), cursor);
    }

    // Each vector holds the draws fed in order to openingPieces, and the last two columns are the
    // pieces it must return.
    void openingPieces_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("straight away") << std::vector<double>{pick(0, 12), pick(11, 12)} << 0 << 11;
        // Pieces 5 and 6 are redrawn each time they come up. Here the draws 5 and 6 are skipped, 3
        // is kept, 6 and 5 are skipped again, and 7 is kept, using all six draws.
        QTest::newRow("the middle pieces are drawn again")
            << std::vector<double>{pick(5, 12), pick(6, 12), pick(3, 12), pick(6, 12), pick(5, 12), pick(7, 12)} << 3
            << 7;
        // A second draw equal to the first is redrawn, so 4 and then 8 make the pair.
        QTest::newRow("the first piece is drawn again") << std::vector<double>{pick(4, 12), pick(4, 12), pick(8, 12)}
                                                        << 4 << 8;
    }
    void openingPieces()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, first);
        QFETCH(int, second);
        // std::ref passes the script itself, not a copy, so script.used counts the draws
        // openingPieces really took.
        Script script{values};
        const auto [p, q] = jigsaw::openingPieces(std::ref(script));
        QCOMPARE(p, first);
        QCOMPARE(q, second);
        // Exactly the scripted draws are used, no more and no fewer.
        QCOMPARE(script.used, values.size());
    }

    void theOpeningPiecesAreNeverInTheMiddle()
    {
        Fair fair;
        std::set<int> seen;
        // With fair draws, 2000 pairs are enough to reach every allowed piece at least once.
        for (int n = 0; n < 2000; ++n) {
            const auto [p, q] = jigsaw::openingPieces(std::ref(fair));
            QVERIFY(p != q);
            for (int piece : {p, q}) {
                QVERIFY(piece >= 0 && piece < PieceCount && piece != 5 && piece != 6);
                seen.insert(piece);
            }
        }
        // Every piece except the two middle ones appears, so no other piece is excluded.
        QCOMPARE(int(seen.size()), PieceCount - 2);
        // And a source stuck on a middle piece still gets two pieces (the
        // lowest allowed, once the draws are used up).
        const auto [p, q] = jigsaw::openingPieces([] { return pick(5, 12); });
        // Once the source keeps returning a middle piece, the pair falls back to pieces 0 and 1.
        QCOMPARE(p, 0);
        QCOMPARE(q, 1);
    }

    // Follows one puzzle from start to the first accepted keystroke, through the phases Loading,
    // SettingUp and then taking answers.
    void aNewPuzzle()
    {
        Game game;
        game.start();
        QCOMPARE(game.phase(), Phase::Loading);
        const QString shown[] = {"dog", "cat", "ice cream"};
        const QString capital[] = {"DOG", "CAT", "ICE CREAM"};
        // The draws are taken in order: the topic, the word among the three, and two opening
        // pieces. Index 2 picks "ice cream", and pieces 1 and 9 start uncovered.
        Script script{{pick(57, 78), pick(2, 3), pick(1, 12), pick(9, 12)}};
        QCOMPARE(game.nextTopic(std::ref(script)), QStringLiteral("Shops"));
        QCOMPARE(game.puzzleNumber(), 1);
        // With capitals set to true, the puzzle uses the capital forms, so the word becomes "ICE
        // CREAM".
        QVERIFY(game.newPuzzle(shown, capital, true, std::ref(script)));
        QCOMPARE(game.puzzleWordIndex(), 2);
        QCOMPARE(game.puzzleWord(), QStringLiteral("ICE CREAM"));
        QCOMPARE(game.field().text(), QStringLiteral("??? ?????"));
        QCOMPARE(game.tryNumber(), 1);
        // Two pieces are opened, so ten stay covered.
        QCOMPARE(game.coveredCount(), 10);
        QVERIFY(!game.pieceCovered(1));
        QVERIFY(!game.pieceCovered(9));
        QCOMPARE(game.phase(), Phase::SettingUp);
        QCOMPARE(banner(QStringLiteral("Shops"), true), QStringLiteral("Topic: Stores"));

        // No answers while the sheet slides away.
        QCOMPARE(game.keyPress(u'i'), Edit::Ignored);
        // Before opened(), both keyPress and typeLetter are Ignored, and submit answers NotTaken.
        QCOMPARE(game.typeLetter('I'), Edit::Ignored);
        QCOMPARE(game.submit().answer, Answer::NotTaken);
        QVERIFY(game.opened());
        QVERIFY(game.acceptingInput());
        // After opened(), typed letters reach the field, and in capitals mode they are written as
        // capitals.
        QCOMPARE(game.typeLetter('I'), Edit::Accepted);
        QCOMPARE(game.field().text(), QStringLiteral("I?? ?????"));
    }

    // Each wrong answer uncovers one more piece, any still covered one, and
    // takes answers again with the right letters kept.
    void wrongAnswersUncoverPieces()
    {
        Game game;
        game.start();
        Fair fair;
        openPuzzle(game, QStringLiteral("cat"), std::ref(fair));
        // applyText fills places 0 to 2, but "cot" has a wrong middle letter.
        game.applyText(QStringLiteral("cot"));
        const Game::Checked c = game.submit();
        QCOMPARE(c.answer, Answer::Wrong);
        QCOMPARE(c.effect, single::Effect::Error);
        QCOMPARE(game.tryNumber(), 2);
        // During Checking the field already holds only the right letters, and any typing is
        // Ignored until reopen.
        QCOMPARE(game.phase(), Phase::Checking);
        QCOMPARE(game.keyPress(u'a'), Edit::Ignored);
        QCOMPARE(game.field().text(), QStringLiteral("c?t"));
        // Finds a piece that is already uncovered, so the script can offer it to reopen first.
        const int open = [&] {
            for (int p = 0; p < PieceCount; ++p)
                if (!game.pieceCovered(p))
                    return p;
            return -1;
        }();
        // An open piece is drawn first, then a covered one.
        int covered = 0;
        while (!game.pieceCovered(covered))
            ++covered;
        // The open piece is drawn first and rejected. The covered piece is drawn next and
        // uncovered, and reopen returns its number.
        Script script{{pick(open, 12), pick(covered, 12)}};
        QCOMPARE(game.reopen(std::ref(script)), covered);
        QCOMPARE(game.coveredCount(), 9);
        QCOMPARE(game.phase(), Phase::Answering);
        // reopen puts the cursor on the first emptied place, index 1 in "c?t".
        QCOMPARE(game.field().cursor(), 1);
        QCOMPARE(game.keyPress(u'A'), Edit::Accepted);
        QCOMPARE(game.submit().answer, Answer::Right);
        QVERIFY(game.wordGuessed());
        QVERIFY(game.wholePictureShown());
    }

    // The tenth wrong answer shows the word and scores nothing; one piece is
    // still covered when it comes.
    void theTenthWrongAnswerLoses()
    {
        Game game;
        game.start();
        Fair fair;
        openPuzzle(game, QStringLiteral("jumper"), std::ref(fair));
        // Submitting the untouched mask is always wrong. Each submit leaves the covered count as
        // it was, and each reopen lowers it by one, so after MaxTries-1 rounds one piece is left
        // covered.
        for (int n = 1; n < MaxTries; ++n) {
            QCOMPARE(game.submit().answer, Answer::Wrong);
            QCOMPARE(game.coveredCount(), 10 - n + 1);
            game.reopen(std::ref(fair));
            QCOMPARE(game.coveredCount(), 10 - n);
        }
        QCOMPARE(game.coveredCount(), 1);
        const Game::Checked c = game.submit();
        QCOMPARE(c.answer, Answer::Lost);
        // Losing fills the field with the word and uncovers the whole picture.
        QCOMPARE(game.field().text(), QStringLiteral("jumper"));
        QVERIFY(!game.wordGuessed());
        QCOMPARE(game.phase(), Phase::PuzzleOver);
        QVERIFY(game.wholePictureShown());
        // After the puzzle is over, reopen uncovers nothing and returns -1.
        QCOMPARE(game.reopen(std::ref(fair)), -1);
        const Verdict r = game.result();
        QCOMPARE(r.line1.text(), QStringLiteral("Too bad !"));
        QCOMPARE(r.line2.text(), QStringLiteral("Try another one !"));
        QCOMPARE(r.effect, single::Effect::Uhu);
        QCOMPARE(game.score(), 0);
        // A second call to result() gives no second message, so the puzzle's score is taken only
        // once.
        QCOMPARE(game.result().line2.text(), QString()); // counted once
    }

    void scoring_data()
    {
        QTest::addColumn<std::vector<int>>("before"); // the try each earlier puzzle was found at, 0 lost
        QTest::addColumn<int>("foundAt");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("message");
        QTest::addColumn<single::Effect>("effect");
        using V = std::vector<int>;
        const auto ding = single::Effect::DingDong;
        // Each found puzzle scores 11 minus its try, so try 1 gives 10, try 3 gives 8, try 4 gives
        // 7 and try 10 gives 1. A lost puzzle scores 0.
        QTest::newRow("first time") << V{} << 1 << 10 << "Well done !" << "You got it first time." << ding;
        QTest::newRow("third answer") << V{} << 3 << 8 << "Well done !" << "You got it in 3 guesses." << ding;
        QTest::newRow("fourth answer") << V{} << 4 << 7 << "" << "You got it in 4 guesses." << ding;
        QTest::newRow("tenth answer") << V{} << 10 << 1 << "" << "You got it in 10 guesses." << ding;
        QTest::newRow("lost") << V{} << 0 << 0 << "Too bad !" << "Try another one !" << single::Effect::Uhu;
        // Eight first-try puzzles make 80, and a fifth-try find adds 6, for 86.
        QTest::newRow("above 80 in puzzle 9") << V(8, 1) << 5 << 86 << "Well done !" << "You got it in 5 guesses."
                                              << ding;
        // Seven tens, plus a seventh-try 4, plus a fifth-try 6 make exactly 80. The verdict line
        // goes with 86 but not with 80.
        QTest::newRow("80 is not above 80") << V{1, 1, 1, 1, 1, 1, 1, 7} << 5 << 80 << ""
                                            << "You got it in 5 guesses." << ding;
        // The tenth puzzle's message gives the total in place of the try count, with the Success
        // effect.
        QTest::newRow("ten at the first answer") << V(9, 1) << 1 << 100 << "Well done !" << "You scored 100 points."
                                                 << single::Effect::Success;
        // Nine tenth-try finds at 1 point each, plus 10, make 19, and the verdict line stays
        // empty.
        QTest::newRow("puzzle 10 with few points") << V(9, 10) << 1 << 19 << "" << "You scored 19 points."
                                                   << single::Effect::Success;
        // Losing the tenth puzzle still gives the lost verdict, and the total of 90 is kept.
        QTest::newRow("puzzle 10 lost") << V(9, 1) << 0 << 90 << "Too bad !" << "Try another one !"
                                        << single::Effect::Uhu;
    }
    void scoring()
    {
        QFETCH(std::vector<int>, before);
        QFETCH(int, foundAt);
        QFETCH(int, score);
        QFETCH(QString, verdict);
        QFETCH(QString, message);
        QFETCH(single::Effect, effect);
        Game game;
        Fair fair;
        game.start();
        // Each earlier puzzle is played through to result() and finish(), so the score builds up
        // just as it does in a real game.
        for (int earlier : before) {
            openPuzzle(game, QStringLiteral("Mother's Day"), std::ref(fair));
            answerAt(game, earlier, std::ref(fair));
            game.result();
            // finish() returns false before the last puzzle and moves the game on to the next one.
            QVERIFY(!game.finish());
        }
        openPuzzle(game, QStringLiteral("Mother's Day"), std::ref(fair));
        QCOMPARE(game.puzzleNumber(), int(before.size()) + 1);
        answerAt(game, foundAt, std::ref(fair));
        QCOMPARE(game.phase(), Phase::PuzzleOver);
        const Verdict r = game.result();
        QCOMPARE(game.score(), score);
        QCOMPARE(r.line1.text(), verdict);
        QCOMPARE(r.line2.text(), message);
        QCOMPARE(r.effect, effect);
        QCOMPARE(game.phase(), Phase::Result);
        // After the tenth puzzle the game is over.
        const bool over = game.puzzleNumber() == PuzzleCount;
        // finish() returns true only after puzzle PuzzleCount, and then returns the game to Idle
        // instead of Loading.
        QCOMPARE(game.finish(), over);
        QCOMPARE(game.phase(), over ? Phase::Idle : Phase::Loading);
        // Finishing a puzzle covers every piece again, ready for the next one.
        QCOMPARE(game.coveredCount(), PieceCount); // the next puzzle starts under every cover
    }

    // No two puzzles in a row from the same topic, also from one game to the next.
    void noTopicTwiceInARow()
    {
        Game game;
        Fair fair;
        // A new Game's last topic is index 0, so the first topic drawn must differ from it too.
        int previous = game.lastTopicIndex();
        QCOMPARE(previous, 0);
        // Thirty games of PuzzleCount puzzles each, with previous carried across start(), also
        // check the step from one game into the next.
        for (int round = 0; round < 30; ++round) {
            game.start();
            for (int n = 1; n <= PuzzleCount; ++n) {
                openPuzzle(game, QStringLiteral("cat"), std::ref(fair));
                QVERIFY(game.lastTopicIndex() != previous);
                previous = game.lastTopicIndex();
                answerAt(game, 1, std::ref(fair));
                game.result();
                QCOMPARE(game.finish(), n == PuzzleCount);
            }
        }
    }

    void stopAndFailures()
    {
        Game game;
        Fair fair;
        game.start();
        openPuzzle(game, QStringLiteral("cat"), std::ref(fair));
        game.applyText(QStringLiteral("ca"));
        // reset() from the middle of a puzzle empties the field, covers every piece and stops all
        // input.
        game.reset();
        QCOMPARE(game.phase(), Phase::Idle);
        QCOMPARE(game.field().text(), QString());
        QCOMPARE(game.coveredCount(), PieceCount);
        QVERIFY(!game.wholePictureShown());
        QCOMPARE(game.keyPress(u'c'), Edit::Ignored);

        // A topic without words ends the game quietly.
        game.start();
        game.nextTopic(std::ref(fair));
        // Empty word lists make newPuzzle fail and put the game in TopicFailed, without opening.
        QVERIFY(!game.newPuzzle({}, {}, false, std::ref(fair)));
        QCOMPARE(game.phase(), Phase::TopicFailed);
        QVERIFY(!game.opened());
        game.reset();
        game.start();
        game.nextTopic(std::ref(fair));
        // topicFailed() reaches the same phase directly, after a topic has been drawn.
        game.topicFailed();
        QCOMPARE(game.phase(), Phase::TopicFailed);
        QVERIFY(!game.opened());
    }
};

// Runs the tests without a QApplication, since none of them needs a window.
QTEST_APPLESS_MAIN(JigsawRulesTest)
#include "tst_jigsaw_rules.moc"
