// Millionaire driven through its window and the single-player frame: whole
// games on the virtual clock with scripted draws, the box timings, keys,
// Stop in every phase, topics that cannot be loaded, the American word list,
// and what Leaving leaves behind for the menu and the topic games.
#include "core/catalogue.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"
#include "core/ui/windows.h"
#include "games/single/millionaire.h"
#include "games/topic/snap.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/hover_labels.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"
#include "setup/topic_chooser.h"
#include "draws_script.h"
#include "fixtures.h"
#include "testkit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using millionaire::BoxCount;
using Phase = millionaire::Game::Phase;

namespace {
using testdraws::pick;

// The draws of one question: its topic, the four words (the first is
// pictured) and the box each word goes to (boxes[i] is the box showing words[i]).
std::vector<double> question(int topic, std::array<int, 4> words = {0, 1, 2, 3}, std::array<int, 4> boxes = {0, 1, 2, 3})
{
    // The topic draw is scaled over 78 choices and each word draw over the topic's own word count,
    // so a word index must stay below that count. The vector is laid out as the topic, then the
    // four words, then the four box-order draws.
    const int n = catalogue::wordCount(catalogue::key(topic));
    std::vector<double> v{pick(topic, 78)};
    for (int w : words)
        v.push_back(pick(w, n));
    // BoxOrder[i] is which word box i shows.
    std::array<int, 4> order{};
    // This inverts word→box into box→word. For example, boxes {1,0,3,2} gives order[1]=0,
    // order[0]=1, order[3]=2 and order[2]=3, that is {1,0,3,2}. Boxes {2,0,1,3} gives {1,2,0,3}.
    // The boxes must be a permutation of 0 to 3; a repeated box would leave another entry at its
    // zero start.
    for (int i = 0; i < 4; ++i)
        order[std::size_t(boxes[std::size_t(i)])] = i;
    // Each box's draw is scaled over the four boxes.
    for (int o : order)
        v.push_back(pick(o, 4));
    return v;
}

using fixture::folderOf;

// The fixture's word k of a topic is the topic's folder name in lower case followed by k. The
// tests rebuild expected box texts and recording names from this.
QString ukWord(int topic, int k) { return folderOf(catalogue::key(topic)).toLower() + QString::number(k); }
// The American list uses the British word with an "us " prefix, so a test can tell which list a
// box text came from.
QString usWord(int topic, int k) { return QStringLiteral("us ") + ukWord(topic, k); }

// These are the three effect recordings. effectsPlayed keeps only these names and drops the word
// recordings.
const QStringList Effects = {"dingdong.wav", "success.wav", "uhu.wav"};

// Each of the four boxes fills 1300 ms after the one before.
// theBoxesFillOneByOneAndTheAnswerIsChecked checks each box at 1299 and 1300 ms, so all four are
// shown after 5200 ms.
constexpr int ShowAll = 4 * 1300;
// ToReveal is the gap from the choice to the green box, and ToScore the gap from there to the end
// of the question. ToResult is the gap from the end of the game to the result box. The
// step-by-step test checks each of these to the millisecond.
constexpr int ToReveal = 1500, ToScore = 2500, ToResult = 2000;
} // namespace

// Each slot gets a fresh TestWorld from init and loses it in cleanup. The fake program folder
// lives as long as the test object, so initTestCase fills it only once. boxes records every result
// box and loader message shown.
class MillionaireTest : public QObject {
    Q_OBJECT
private slots:
    // This runs once before all slots, so every test reads the same topic files from app.
    void initTestCase()
    {
        // Every built-in topic in both word lists, with pictures and recordings;
        // the "Months" pictures are 240 + k pixels wide, so a test can tell them apart.
        const QByteArray british = pictureFile(250, 180, Qt::darkGreen);
        // American pictures are blue. theAmericanWordList tells them apart by a centre pixel whose
        // blue channel is above 200.
        const QByteArray american = pictureFile(250, 180, Qt::blue);
        // The callbacks name British and American words, choose each picture by topic key, word
        // and list, and give every word the same short recording.
        fixture::writeAllTopics(app, {ukWord, usWord,
                                      [&](const QString& key, int k, bool us) {
                                          if (us)
                                              return american;
                                          // These "Months" widths are what
                                          // monthsPicturesItsLastWords reads back as 240 + word.
                                          return key == "Months" ? pictureFile(240 + k, 180, Qt::darkGreen) : british;
                                      },
                                      tinyWav(20), Effects});
    }

    // A new world means new windows, sound log and clock for every test.
    void init()
    {
        world = std::make_unique<TestWorld>();
        // A test may point the program at a folder of its own, as aTopicThatCannotBeLoaded does.
        // That folder is gone when the test ends, so the shared one is set back here.
        app.setAsProgramFolder();
        // The recorder is cleared and bound to the new world; otherwise it would keep listening to
        // the world just destroyed.
        boxes.clear();
        boxes.listen(*world);
    }
    // Dropping the world after each test leaves nothing from one test running into the next test's
    // clock.
    void cleanup() { world.reset(); }

    // ---- the window and its frame ------------------------------------------------

    void opensFromTheMenuInTheReadyState()
    {
        // open clicks the menu's button at index 4, and the game number recorded for it is 5.
        Millionaire& w = open();
        QCOMPARE(shared().CurrentGame, 5);
        QVERIFY(w.isVisible() && Windows::get<Menu>().isHidden());
        QCOMPARE(visibleButtons(w), (QStringList{"Start", "Notes", "Options", "Menu"}));
        QCOMPARE(w.focusWidget(), w.Command1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Millionaire"));
        QCOMPARE(w.Background->backColor(), QColor(0, 0, 0x80));
        // The background is measured in twips, not pixels, so the result does not depend on screen
        // density.
        QCOMPARE(QSize(tw::width(w.Background), tw::height(w.Background)), QSize(13935, 10300));
        expectIdle(w);
    }

    // The expected rectangles are in twips, relative to each control's parent. Start and Next sit
    // almost on top of each other at 6120 and 6150, and none of the button lists checked here
    // holds both.
    void controlsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("picture") << "PictureBox" << QRect(4950, 1320, 3780, 2730);
        QTest::newRow("top left") << "AnswerBox0" << QRect(1500, 4920, 4815, 630);
        QTest::newRow("top right") << "AnswerBox1" << QRect(7440, 4920, 4815, 630);
        QTest::newRow("bottom left") << "AnswerBox2" << QRect(1500, 5880, 4815, 630);
        QTest::newRow("bottom right") << "AnswerBox3" << QRect(7440, 5880, 4815, 630);
        QTest::newRow("ladder") << "Picture1" << QRect(10680, 480, 2055, 3615);
        // The rungs are 240 twips high and stacked upward, so rung 1 lies 14 × 240 = 3360 below
        // rung 15.
        QTest::newRow("rung 1") << "Money0" << QRect(0, 3360, 1815, 240);
        QTest::newRow("rung 15") << "Money14" << QRect(0, 0, 1815, 240);
        QTest::newRow("Start") << "Command1" << QRect(6120, 7080, 1515, 615);
        QTest::newRow("Next") << "Command9" << QRect(6150, 7080, 1515, 615);
        QTest::newRow("Stop") << "Command2" << QRect(6150, 8040, 1515, 615);
        QTest::newRow("Notes") << "Command7" << QRect(2520, 8040, 2415, 615);
        QTest::newRow("Options") << "Command5" << QRect(5700, 8040, 2415, 615);
        QTest::newRow("Menu") << "Command8" << QRect(8880, 8040, 2415, 615);
    }
    void controlsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        // The window is fetched without being opened. A control that is not a descendant of the
        // background fails the QVERIFY rather than crashing on a null pointer.
        auto* c = Windows::get<Millionaire>().Background->findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(tw::geometry(c), twips);
    }

    // Every rung shows its whole caption, "15      £1 MILLION" too.
    void theLadderCaptionsStayOnTheirRungs()
    {
        Millionaire& w = Windows::get<Millionaire>();
        for (int k = 0; k < 15; ++k) {
            QCOMPARE(w.Money[k]->text(), millionaire::rungCaption(k + 1));
            // The caption's drawn width in the label's own font must fit the label's width; the
            // caption itself is printed when a rung fails.
            QVERIFY2(QFontMetrics(w.Money[k]->font()).horizontalAdvance(w.Money[k]->text()) <= w.Money[k]->width(),
                     qPrintable(w.Money[k]->text()));
        }
    }

    void tooltipsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips"); // Start, Stop, Options, Notes, Menu, Next
        // Language 0 and English give empty tooltips. Polish has none for Next; it gets
        // PolishLabel instead.
        QTest::newRow("none chosen yet") << 0 << QStringList{"", "", "", "", "", ""};
        QTest::newRow("English") << 1 << QStringList{"", "", "", "", "", ""};
        QTest::newRow("French") << 2
                                << QStringList{" Commencer ", " Arrêter ", " Options ", " Aide ", " Menu ", " Suivant "};
        QTest::newRow("German") << 3
                                << QStringList{" Beginnen ", " Stopp ", " Optionen ", " Anleitung ", " Menü ", " Weiter "};
        QTest::newRow("Polish") << 4
                                << QStringList{" Zacznij ", " Zatrzymaj ", " Opcje ", " Instrukcja ", " Menu ", ""};
    }
    void tooltipsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        shared().InterfaceLanguage = std::int16_t(language);
        Millionaire& w = open();
        // Without this tick the tooltips would still be those of the previous state.
        VirtualClock::advance(20); // the ready state starts the tooltips' timer
        QCOMPARE((QStringList{w.Command1->toolTip(), w.Command2->toolTip(), w.Command5->toolTip(),
                              w.Command7->toolTip(), w.Command8->toolTip(), w.Command9->toolTip()}),
                 tips);
    }

    void thePolishLabelOverNext()
    {
        shared().InterfaceLanguage = 4;
        Random::setSequence(question(3));
        Millionaire& w = open();
        playTo(w, Phase::BetweenQuestions, true);
        QVERIFY(w.Command9->isVisible());
        // At 15 twips per pixel, the pointer at (10, 20) lies 150 and 300 twips inside the button.
        hoverOver(w.Command9, QPoint(10, 20)); // 150, 300 twips inside the button
        // The label needs 700 ms of hovering: it is still hidden at 699 and shows at 700.
        VirtualClock::advance(699);
        QVERIFY(w.PolishLabel[3]->isHidden());
        VirtualClock::advance(1);
        QVERIFY(w.PolishLabel[3]->isVisible());
        // The label sits 240 twips left of the pointer and 300 twips below it, at (6060, 7680)
        // here.
        QCOMPARE(QPoint(tw::left(w.PolishLabel[3]), tw::top(w.PolishLabel[3])),
                 QPoint(6150 + 150 - 240, 7080 + 300 + 300));
        // Moving onto the background hides the label at once, with no delay.
        hoverOver(w.Background, QPoint(5, 5));
        QVERIFY(w.PolishLabel[3]->isHidden());

        // In other languages it never shows; "Next" hides it and its delay.
        hoverOver(w.Command9, QPoint(10, 20));
        // After the click a further 700 ms passes, so a delay still pending would have shown the
        // label.
        click(w.Command9);
        VirtualClock::advance(700);
        QVERIFY(w.PolishLabel[3]->isHidden());
        // The language is switched after the window was built, so the check covers a language read
        // at hover time.
        shared().InterfaceLanguage = 3;
        hoverOver(w.Background, QPoint(5, 5));
        hoverOver(w.Command9, QPoint(10, 20));
        VirtualClock::advance(700);
        QVERIFY(w.PolishLabel[3]->isHidden());
    }

    void theTopicIsShownByItsDisplayNameAndKeepsItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("american");
        QTest::addColumn<QString>("name");
        QTest::newRow("Jobs") << "Occupations (3)" << false << "Jobs";
        QTest::newRow("Colors") << "Colours" << true << "Colors";
    }
    void theTopicIsShownByItsDisplayNameAndKeepsItsKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, american);
        QFETCH(QString, name);
        // The topic key stays in CurrentTopic; only the shown name changes, depending on
        // UsEnglish.
        shared().CurrentTopic = key;
        shared().UsEnglish = american;
        QCOMPARE(SingleScreen::topicDisplayName(), name);
        QCOMPARE(shared().CurrentTopic, key);
    }

    // ---- whole games ----------------------------------------------------------------

    void fifteenRightAnswers()
    {
        std::vector<double> draws;
        for (int q = 0; q < 15; ++q) {
            // Topics 2, 7, 12, ... with the pictured word in a different box each time.
            const int right = q % 4;
            // The topics run 2, 7, …, 72, so no two questions share a topic. The word indices wrap
            // at 9.
            draws = draws + question(2 + 5 * q, {q % 9, (q + 1) % 9, (q + 2) % 9, (q + 3) % 9},
                                     {right, (right + 1) % 4, (right + 2) % 4, (right + 3) % 4});
        }
        Random::setSequence(draws);
        Millionaire& w = open();
        click(w.Command1);
        // Once Start is pressed, Stop is the only button left showing.
        QCOMPARE(visibleButtons(w), QStringList{"Stop"});
        for (int q = 0; q < 15; ++q) {
            QCOMPARE(shared().CurrentTopic, catalogue::key(2 + 5 * q));
            VirtualClock::advance(ShowAll);
            const int right = q % 4;
            QCOMPARE(w.AnswerBox[right]->text(), ukWord(2 + 5 * q, q % 9));
            // The log is cleared so the effect check sees only this answer's sounds.
            world->sound.played.clear();
            chooseBox(w, right);
            VirtualClock::advance(ToReveal + ToScore);
            // Only the rung just reached is lit; the rung below it goes back to navy.
            QCOMPARE(litRungs(w), QList<int>{q + 1});
            // The fifteenth question has no Next. Its effect is success.wav, which is checked
            // after the loop.
            if (q < 14) {
                QCOMPARE(effectsPlayed(), QStringList{"dingdong.wav"});
                QCOMPARE(visibleButtons(w), (QStringList{"Stop", "Next"}));
                QCOMPARE(w.focusWidget(), w.Command9);
                click(w.Command9);
            }
        }
        QCOMPARE(effectsPlayed(), QStringList{"success.wav"});
        // Nothing shows until ToResult has passed since the last score; the box's own timestamp
        // confirms the exact gap.
        QVERIFY(boxes.shown.isEmpty());
        const std::int64_t over = VirtualClock::now();
        VirtualClock::advance(ToResult);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].at - over, ToResult);
        QCOMPARE(boxes.shown[0].line1, QStringLiteral("Congratulations !"));
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("You've won £1 million."));
        // The box is placed in screen twips: the window's position, plus the background's offset,
        // plus 6960 − 3945/2. With integer division that is 6960 − 1972 = 4988 across, and 4980
        // down.
        QCOMPARE(boxes.shown[0].place, QPoint(tw::fromPx(w.x()) + tw::left(w.Background) + 6960 - 3945 / 2,
                                        tw::fromPx(w.y()) + tw::top(w.Background) + 4980));
        QCOMPARE(w.WinningsText, QStringLiteral("1 million"));
        expectIdle(w);
    }

    // A wrong answer after some right ones: the verdict, the amount and the
    // sound, with effects on and off.
    void aWrongAnswerEndsTheGame_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("effectsOn");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("message");
        // In the rows checked, fewer than eight right answers give an empty verdict, 8 and 10 give
        // "Not bad at all !", and 11 and 14 give "Well done !". The amount is that of the last
        // rung reached.
        QTest::newRow("first answer wrong") << 0 << true << "" << "You didn't win anything !";
        QTest::newRow("seven right") << 7 << true << "" << "You've won £4,000.";
        QTest::newRow("eight right") << 8 << true << "Not bad at all !" << "You've won £8,000.";
        QTest::newRow("ten right") << 10 << true << "Not bad at all !" << "You've won £32,000.";
        QTest::newRow("eleven right") << 11 << true << "Well done !" << "You've won £64,000.";
        QTest::newRow("fourteen right, effects off") << 14 << false << "Well done !" << "You've won £500,000.";
    }
    void aWrongAnswerEndsTheGame()
    {
        QFETCH(int, rights);
        QFETCH(bool, effectsOn);
        QFETCH(QString, verdict);
        QFETCH(QString, message);
        shared().SoundEffectsOn = effectsOn;
        std::vector<double> draws;
        // With default words and boxes the pictured word is always in box 0, so box 0 is right and
        // box 2 is wrong.
        for (int q = 0; q <= rights; ++q)
            draws = draws + question(1 + 3 * q);
        Random::setSequence(draws);
        Millionaire& w = open();
        click(w.Command1);
        for (int q = 0; q < rights; ++q) {
            VirtualClock::advance(ShowAll);
            chooseBox(w, 0);
            VirtualClock::advance(ToReveal + ToScore);
            click(w.Command9);
        }
        VirtualClock::advance(ShowAll);
        world->sound.played.clear();
        chooseBox(w, 2);
        VirtualClock::advance(ToReveal);
        // Green marks the right box and orange the chosen wrong one; the other two stay white.
        QCOMPARE(boxColours(w), (QStringList{"green", "white", "orange", "white"}));
        VirtualClock::advance(ToScore);
        QCOMPARE(effectsPlayed(), effectsOn ? QStringList{"uhu.wav"} : QStringList{});
        // With no right answers no rung is lit; otherwise only the last rung reached is lit.
        QCOMPARE(litRungs(w), rights ? QList<int>{rights} : QList<int>{});
        // Next stays hidden, so the game cannot continue after a wrong answer.
        QVERIFY(w.Command9->isHidden());
        // The coloured boxes stay until the result box is closed.
        VirtualClock::advance(ToResult);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line1, verdict);
        QCOMPARE(boxes.shown[0].line2, message);
        expectIdle(w);
    }

    // A whole game with the keyboard alone, from the menu's button to the
    // result box: Tab and Enter on the menu, Enter on Start and Next, keys 1
    // to 4 for the answers, Enter to close the box.
    void aWholeGameByKeysAlone()
    {
        // Three questions are scripted: two are answered right and the third wrong, so the game
        // ends at the result box.
        Random::setSequence(question(1) + question(4) + question(7));
        // With byKeys set, the recorder closes the result box with Enter instead of answering it
        // directly.
        boxes.byKeys = true;
        fixture::menuOpened(); // the title picture gone: keys reach the buttons
        Menu& menu = Windows::get<Menu>();
        // SelectGame[4] is the same button open() clicks; here it is reached by Tab.
        QVERIFY(tabTo(menu.SelectGame[4]));
        QVERIFY(pressKey(Qt::Key_Return));
        VirtualClock::advance(20);
        Millionaire& w = Windows::get<Millionaire>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), w.Command1); // the keyboard's once the window is active
        QVERIFY(pressKey(Qt::Key_Return)); // Start
        for (int q = 0; q < 2; ++q) {
            VirtualClock::advance(ShowAll);
            // The picture is the question: a screen reader hears its word with the answer.
            QCOMPARE(unnamedControls(&w), QStringList());
            QCOMPARE(accessibleName(w.PictureBox), QStringLiteral("Picture to name"));
            // With default boxes, key 1 picks box 0, which holds the pictured word.
            QVERIFY(typeKeys(QStringLiteral("1"))); // box 0: the pictured word
            VirtualClock::advance(ToReveal + ToScore);
            // After the reveal, the picture's accessible name becomes the right word.
            QCOMPARE(accessibleName(w.PictureBox), w.AnswerBox[0]->text());
            QCOMPARE(QApplication::focusWidget(), w.Command9);
            QVERIFY(pressKey(Qt::Key_Return)); // Next
        }
        VirtualClock::advance(ShowAll);
        // Key 3 picks box 2, a wrong word, so the game ends after two right answers.
        QVERIFY(typeKeys(QStringLiteral("3")));
        VirtualClock::advance(ToReveal + ToScore + ToResult);
        QCOMPARE(boxes.shown.size(), 1);
        // Only the start of the message is checked: the amount depends on the rungs and is covered
        // by aWrongAnswerEndsTheGame.
        QVERIFY2(boxes.shown[0].line2.startsWith(QStringLiteral("You've won")), qPrintable(boxes.shown[0].line2));
        expectIdle(w);
    }

    // ---- one question step by step -------------------------------------------------------

    void theBoxesFillOneByOneAndTheAnswerIsChecked_data()
    {
        QTest::addColumn<bool>("effectsOn");
        QTest::addColumn<bool>("capitals");
        QTest::newRow("effects on") << true << false;
        QTest::newRow("effects off") << false << false;
        QTest::newRow("capital letters") << true << true;
    }
    void theBoxesFillOneByOneAndTheAnswerIsChecked()
    {
        QFETCH(bool, effectsOn);
        QFETCH(bool, capitals);
        shared().SoundEffectsOn = effectsOn;
        shared().CapitalLetters = capitals;
        // Topic 50 ("Pets"); words 4, 7, 0, 2 in boxes 1, 0, 3, 2: the picture is word 4, top right.
        Random::setSequence(question(50, {4, 7, 0, 2}, {1, 0, 3, 2}));
        Millionaire& w = open();
        world->sound.played.clear();
        click(w.Command1);
        QCOMPARE(shared().CurrentTopic, QStringLiteral("Pets"));
        QVERIFY(!w.PictureBox->picture().isNull());
        // While the boxes fill, the focus is on the background, not on a button.
        QCOMPARE(w.focusWidget(), w.Background);
        const QString words[4] = {ukWord(50, 7), ukWord(50, 4), ukWord(50, 2), ukWord(50, 0)};
        for (int box = 0; box < BoxCount; ++box) {
            VirtualClock::advance(1299);
            QCOMPARE(w.AnswerBox[box]->text(), QString());
            // Each refused click lands on some box: box 1 while box 0 is still empty, otherwise
            // the box before the one still to fill.
            chooseBox(w, box == 0 ? 1 : box - 1); // refused: not all shown yet
            QVERIFY(!shared().AcceptingInput);
            VirtualClock::advance(1);
            QCOMPARE(w.AnswerBox[box]->text(), capitals ? words[box].toUpper() : words[box]);
            // mid(4) drops the four-letter lowercase prefix of the word text and leaves its
            // number, so box 0's "…7" must have played Pets7.wav as it appeared.
            QCOMPARE(world->sound.names().last(), QStringLiteral("Pets%1.wav").arg(words[box].mid(4)));
        }
        QVERIFY(shared().AcceptingInput);
        // The filling timer is off once the fourth box shows.
        QVERIFY(!w.TimerDisplay->isEnabled());
        QCOMPARE(boxColours(w), (QStringList{"white", "white", "white", "white"}));

        chooseBox(w, 3); // wrong
        QVERIFY(!shared().AcceptingInput);
        // Box 1 is the right box, yet it neither takes the choice nor changes colour: the first
        // choice stands.
        chooseBox(w, 1); // a second choice is ignored
        QCOMPARE(boxColours(w), (QStringList{"white", "white", "white", "orange"}));
        world->sound.played.clear();
        // Up to 1 ms before the reveal, only the chosen orange box is coloured and no sound has
        // played.
        VirtualClock::advance(ToReveal - 1);
        QCOMPARE(boxColours(w), (QStringList{"white", "white", "white", "orange"}));
        QVERIFY(world->sound.played.isEmpty());
        VirtualClock::advance(1);
        QCOMPARE(boxColours(w), (QStringList{"white", "green", "white", "orange"}));
        QCOMPARE(world->sound.names(), QStringList{"Pets4.wav"}); // the pictured word, always
        // At the reveal the focus moves to the picture, whose accessible name now holds the word.
        QCOMPARE(w.focusWidget(), w.PictureBox);
        // The question is still in its revealed phase 1 ms before ToScore runs out, and the game
        // is over at exactly ToScore.
        VirtualClock::advance(ToScore - 1);
        QCOMPARE(w.game().phase(), Phase::RightRevealed);
        VirtualClock::advance(1);
        QCOMPARE(w.game().phase(), Phase::GameOver);
        QCOMPARE(effectsPlayed(), effectsOn ? QStringList{"uhu.wav"} : QStringList{});
        VirtualClock::advance(ToResult);
        QCOMPARE(boxes.shown.size(), 1);
    }

    // Keys 1 to 4 choose the boxes; Enter and Space never choose one, even
    // with the focus on the board, and no key chooses before all four are shown.
    void keysOneToFourChooseTheBoxes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("box");
        // Keys 1 to 4 map to boxes 0 to 3. Every other key in the list, Enter and Space included,
        // must leave the game waiting.
        QTest::newRow("1") << int(Qt::Key_1) << 0;
        QTest::newRow("2") << int(Qt::Key_2) << 1;
        QTest::newRow("3") << int(Qt::Key_3) << 2;
        QTest::newRow("4") << int(Qt::Key_4) << 3;
        QTest::newRow("Enter") << int(Qt::Key_Return) << -1;
        QTest::newRow("Space") << int(Qt::Key_Space) << -1;
        QTest::newRow("5") << int(Qt::Key_5) << -1;
        QTest::newRow("a") << int(Qt::Key_A) << -1;
    }
    void keysOneToFourChooseTheBoxes()
    {
        QFETCH(int, key);
        QFETCH(int, box);
        Random::setSequence(question(20));
        Millionaire& w = open();
        w.Command1->setFocus();
        QTest::keyClick(w.Command1, Qt::Key_Return); // Enter presses the focused Start
        QCOMPARE(w.game().phase(), Phase::ShowingAnswers);
        // At 1 ms before the fourth box shows, even a valid digit is refused.
        VirtualClock::advance(ShowAll - 1);
        press(w, Qt::Key(key));
        QCOMPARE(w.game().chosenBox(), -1);
        VirtualClock::advance(1);
        press(w, Qt::Key(key));
        QCOMPARE(w.game().chosenBox(), box);
        // A refused key leaves the phase at WaitingForChoice; an accepted one moves it to
        // ChoiceMade.
        QCOMPARE(w.game().phase(), box < 0 ? Phase::WaitingForChoice : Phase::ChoiceMade);
        if (box >= 0) {
            QCOMPARE(boxColours(w)[box], QStringLiteral("orange"));
            // Key 1 would choose box 0. Because the choice stays the same, a second key is ignored
            // even when it names a different box.
            press(w, Qt::Key_1); // the choice is made already
            QCOMPARE(w.game().chosenBox(), box);
        }
    }

    // ---- Stop and Menu leave nothing running ------------------------------------------------

    void stopInEveryPhase_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("showing answers") << int(Phase::ShowingAnswers);
        QTest::newRow("waiting for a choice") << int(Phase::WaitingForChoice);
        QTest::newRow("choice made") << int(Phase::ChoiceMade);
        QTest::newRow("right answer revealed") << int(Phase::RightRevealed);
        QTest::newRow("between questions") << int(Phase::BetweenQuestions);
        QTest::newRow("game over") << int(Phase::GameOver);
    }
    void stopInEveryPhase()
    {
        QFETCH(int, phase);
        // Two questions are scripted: question 9 is answered right to light a rung, and question
        // 33 is driven to the phase under test.
        Random::setSequence(question(9) + question(33));
        Millionaire& w = open();
        click(w.Command1);
        // One rung lit first, so that Stop has a ladder to clear.
        VirtualClock::advance(ShowAll);
        chooseBox(w, 0);
        VirtualClock::advance(ToReveal + ToScore);
        click(w.Command9);
        // Game over is reached by a wrong choice, which ends the game after ToScore. Every other
        // phase is reached with the right choice.
        playTo(w, Phase(phase), phase != int(Phase::GameOver));
        QCOMPARE(int(w.game().phase()), phase);
        QVERIFY(w.Command2->isVisible());
        world->sound.played.clear();
        // Stop must work from any phase and return straight to the ready state.
        click(w.Command2);
        expectIdle(w);
        VirtualClock::advance(20); // the tooltips' one tick
        // No timer may still be armed once the tooltips' tick has run.
        QCOMPARE(VirtualClock::running(), 0);
        // A long wait afterwards proves that no delayed result box or sound was left queued.
        VirtualClock::advance(20000);
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(world->sound.played.isEmpty());
    }

    void menuLeavesNothingRunning()
    {
        Random::setSequence(question(9));
        Millionaire& w = open();
        click(w.Command1);
        VirtualClock::advance(ShowAll);
        // Box 1 is wrong under the default boxes, so this game ends and its result box is answered
        // before Menu is pressed.
        chooseBox(w, 1);
        VirtualClock::advance(ToReveal + ToScore + ToResult); // the result box, answered
        QCOMPARE(boxes.shown.size(), 1);
        // The maximized state is handed on to the menu when it returns.
        w.setWindowState(Qt::WindowMaximized);
        click(w.Command8);
        Menu& menu = Windows::get<Menu>();
        QVERIFY(menu.isVisible() && w.isHidden());
        QVERIFY(menu.windowState() & Qt::WindowMaximized);
        // Going back to the menu clears the current game and keeps 5 as the previous one.
        QCOMPARE(shared().CurrentGame, 0);
        QCOMPARE(shared().PreviousGame, 5);
        QCOMPARE(VirtualClock::running(), 0); // music off: nothing at all
        // Leaving also clears the picture.
        QVERIFY(w.PictureBox->picture().isNull());
    }

    // After Millionaire the topic games know no topic: they ask for their
    // own, and the menu's variant switch reloads nothing, even once a topic
    // game was left without choosing.
    void leavingForgetsTheDrawnTopic()
    {
        Shared& s = shared();
        s.PlayerOneName = "Ann";
        s.PlayerTwoName = "Bob";
        s.PlayerOneKey = 'A';
        s.PlayerTwoKey = 'L';
        int chooserAsked = 0;
        bool chooseBirds = true;
        // Every modal window goes through this callback. The topic chooser either loads "Birds" as
        // entry 5 or reports a cancelled choice, and is hidden. All other windows go to the result
        // box recorder.
        world->respond([&](QWidget* w) {
            if (qobject_cast<GetWords*>(w)) {
                ++chooserAsked;
                if (chooseBirds) { // as the chooser does for entry 5
                    shared().CurrentTopic = "Birds";
                    shared().TopicIndex = 5;
                    topics::loadTopic();
                } else {
                    shared().TopicChoiceCancelled = true;
                }
                w->hide();
                return;
            }
            boxes.answer(w);
        });
        Menu& menu = Windows::get<Menu>();
        menu.show();

        // Each call opens the topic game at SelectGame[0] and waits 550 ms for it.
        openFastfinger(); // the learner chooses "Birds"
        QCOMPARE(chooserAsked, 1);
        click(Windows::get<Snap>().Command8);
        // Topic index 5 is the one the chooser loaded, so its first word is Birds word 0.
        QCOMPARE(s.TopicWords[0], ukWord(5, 0));

        Random::setSequence(question(65)); // "Transport"
        Millionaire& w = open();
        click(w.Command1);
        QCOMPARE(s.CurrentTopic, QStringLiteral("Transport"));
        // The game is stopped first and then left for the menu, which clears the drawn topic.
        click(w.Command2);
        click(w.Command8);
        QCOMPARE(s.PreviousGame, 5);
        // Leaving wipes the words, the key and the index; an index of −1 means no topic.
        QVERIFY(s.TopicWords[0].isEmpty());
        QVERIFY(s.CurrentTopic.isEmpty());
        QCOMPARE(s.TopicIndex, -1);

        // menu.Command2 switches to American English. With no topic loaded, the pictures folder
        // stays the British one.
        click(menu.Command2); // to American English: nothing to reload
        QVERIFY(s.TopicWords[0].isEmpty());
        QCOMPARE(s.PicturesFolder, app.path() + "Pictures/");

        chooseBirds = false;
        // The topic game opens the chooser again instead of reusing "Transport". A cancelled
        // choice sends the user back to the menu with that game recorded as previous.
        openFastfinger(); // asks, and is left without a choice
        QCOMPARE(chooserAsked, 2);
        QVERIFY(menu.isVisible());
        QCOMPARE(s.PreviousGame, 1);

        click(menu.Command3); // back to British English: still nothing to reload
        QVERIFY(s.TopicWords[0].isEmpty());
        openFastfinger();
        QCOMPARE(chooserAsked, 3);
        // No loader message appeared anywhere along the way.
        QVERIFY(boxes.messages.isEmpty());
    }

    // ---- topics -----------------------------------------------------------------------

    // The first question never comes from topic 0, and no question from the
    // topic before it, within a game or from one game to the next.
    void theTopicIsNeverTheLastOne()
    {
        // The first draw names topic 0, which the first question refuses, so the next draw gives
        // topic 40. In the second game, a draw of 40 is refused as the last topic and 41 is taken.
        Random::setSequence(std::vector<double>{pick(0, 78)} + question(40) + std::vector<double>{pick(40, 78)}
                            + question(41));
        Millionaire& w = open();
        click(w.Command1);
        QCOMPARE(w.game().lastTopicIndex(), 40);
        VirtualClock::advance(ShowAll);
        // Box 3 is wrong, which ends the first game after one question.
        chooseBox(w, 3);
        VirtualClock::advance(ToReveal + ToScore + ToResult);
        expectIdle(w);
        click(w.Command1);
        QCOMPARE(w.game().lastTopicIndex(), 41);
        // Topic 41's key is "Numbers 10-19".
        QCOMPARE(shared().CurrentTopic, QStringLiteral("Numbers 10-19"));
    }

    // Under American English the keys stay British, the words come from the
    // American list, and five topics take American pictures.
    void theAmericanWordList_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("americanPictures");
        QTest::newRow("Colors") << 12 << "Colours" << false;
        QTest::newRow("Garden / Yard") << 25 << "Garden" << false;
        QTest::newRow("Stores") << 57 << "Shops" << false;
        QTest::newRow("Hobbies (2)") << 36 << "Leisure (2)" << false;
        QTest::newRow("Jobs (2)") << 45 << "Occupations (2)" << true;
        QTest::newRow("Transport") << 65 << "Transport" << true;
        QTest::newRow("Travel") << 66 << "Travel" << false;
    }
    void theAmericanWordList()
    {
        QFETCH(int, topic);
        QFETCH(QString, key);
        QFETCH(bool, americanPictures);
        shared().UsEnglish = true;
        // The sounds folder is set by hand here, since the check below reads whatever folder the
        // shared state names.
        shared().SoundsFolder = app.path() + "Sounds_US/";
        // Word 3 is the pictured word and goes to box 0 under the default boxes.
        Random::setSequence(question(topic, {3, 1, 2, 0}));
        Millionaire& w = open();
        click(w.Command1);
        QCOMPARE(shared().CurrentTopic, key);
        QCOMPARE(shared().WordFilePath, app.path() + "Words_US.txt");
        QCOMPARE(shared().PicturesFolder, app.path() + (americanPictures ? "Pictures_US/" : "Pictures/"));
        // The pixel at (125, 90) is the middle of a 250 × 180 fixture picture.
        const QColor centre = w.PictureBox->picture().pixelColor(125, 90);
        QCOMPARE(centre.blue() > 200, americanPictures);
        // Only box 0 is shown after 1300 ms; its text and the recording just played must come from
        // the American list.
        VirtualClock::advance(1300);
        QCOMPARE(w.AnswerBox[0]->text(), usWord(topic, 3));
        QVERIFY(world->sound.played.last().startsWith(app.path() + "Sounds_US/"));
    }

    // "Months" has twelve words: its last three are pictured too.
    void monthsPicturesItsLastWords_data()
    {
        QTest::addColumn<int>("word");
        QTest::newRow("9") << 9;
        QTest::newRow("10") << 10;
        QTest::newRow("11") << 11;
    }
    void monthsPicturesItsLastWords()
    {
        QFETCH(int, word);
        // The boxes {2,0,1,3} put the pictured word (9, 10 or 11) in box 2.
        Random::setSequence(question(37, {word, 0, 1, 2}, {2, 0, 1, 3}));
        Millionaire& w = open();
        click(w.Command1);
        QCOMPARE(shared().WordCount, 12);
        QCOMPARE(w.PictureBox->picture().width(), 240 + word);
        VirtualClock::advance(ShowAll);
        QCOMPARE(w.AnswerBox[2]->text(), ukWord(37, word));
        chooseBox(w, 2);
        VirtualClock::advance(ToReveal);
        // After the reveal, the scratch path names the recording of the pictured word.
        QCOMPARE(shared().ScratchPath, QStringLiteral("Months/Months%1.wav").arg(word));
    }

    // A topic that cannot be loaded: the loader's one message, then the
    // ready state; no question, no second message, nothing running.
    void aTopicThatCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("firstQuestion");
        QTest::addColumn<QString>("message");
        QTest::newRow("no word list") << "list" << true << topics::WordListNotFound;
        QTest::newRow("no record") << "record" << true << topics::TopicNotFound;
        QTest::newRow("a picture missing") << "picture" << true << topics::PicturesNotFound;
        QTest::newRow("a picture missing, second question") << "picture" << false << topics::PicturesNotFound;
    }
    void aTopicThatCannotBeLoaded()
    {
        QFETCH(QString, fault);
        QFETCH(bool, firstQuestion);
        QFETCH(QString, message);
        // A program folder of its own, with two topics: "Pets" whole, and
        // "Zoo (1)" damaged as the row says.
        FakeAppFolder damaged;
        damaged.setAsProgramFolder();
        // Each topic gets nine recordings. "Zoo (1)" gets only eight pictures when the row's fault
        // is "picture".
        fixtureTopic(damaged, 50, 9);
        fixtureTopic(damaged, 76, fault == "picture" ? 8 : 9);
        QByteArray list = record(50);
        // The record fault leaves "Zoo (1)" out of the list. The list fault writes no list at all,
        // so even "Pets" has nothing to load from.
        if (fault != "record")
            list += record(76);
        if (fault != "list")
            damaged.write("Words_UK.txt", list);

        // In the second-question row "Pets" loads first and is answered right, so the failure
        // comes from clicking Next.
        std::vector<double> draws = firstQuestion ? question(76) : question(50) + question(76);
        Random::setSequence(draws);
        Millionaire& w = open();
        click(w.Command1);
        if (!firstQuestion) {
            VirtualClock::advance(ShowAll);
            chooseBox(w, 0);
            VirtualClock::advance(ToReveal + ToScore);
            QCOMPARE(litRungs(w), QList<int>{1});
            click(w.Command9);
        }
        // The loader shows exactly one message and the game adds nothing of its own.
        QCOMPARE(boxes.messages, QStringList{message});
        // A failed load leaves no words behind.
        QVERIFY(shared().TopicWords[0].isEmpty());
        expectIdle(w);
        world->sound.played.clear();
        VirtualClock::advance(20);
        // As after Stop, no timer may remain after the tooltips' tick.
        QCOMPARE(VirtualClock::running(), 0);
        VirtualClock::advance(20000);
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(world->sound.played.isEmpty());
    }

private:
    // The menu's game switch needs a clock tick. 20 ms is enough for the window to be visible, as
    // opensFromTheMenuInTheReadyState checks.
    Millionaire& open()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        click(menu.SelectGame[4]);
        VirtualClock::advance(20);
        return Windows::get<Millionaire>();
    }
    // The 550 ms lets the topic game's opening, and any chooser it raises, run to the end.
    void openFastfinger()
    {
        Menu& menu = Windows::get<Menu>();
        click(menu.SelectGame[0]);
        VirtualClock::advance(50 + 500);
    }

    // QTest clicks the centre of the label, as a user's mouse would.
    void chooseBox(Millionaire& w, int box) { QTest::mouseClick(w.AnswerBox[box], Qt::LeftButton); }
    void press(Millionaire& w, Qt::Key key)
    {
        // Keys go to the focused widget if it belongs to this window. Otherwise, and when nothing
        // has focus, they go to the window itself.
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &w)
            target = &w;
        QTest::keyClick(target, key);
    }
    void hoverOver(QWidget* w, QPoint at)
    {
        // The move carries no button and goes straight to the widget, so hover handling runs
        // without a real pointer.
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // From a question just asked to the phase given; the choice is the right
    // box or a wrong one.
    void playTo(Millionaire& w, Phase phase, bool right)
    {
        // From the ready state the game is started first. The rest assumes a question has just
        // been asked.
        if (w.game().phase() == Phase::Idle)
            click(w.Command1);
        const Phase order[] = {Phase::ShowingAnswers, Phase::WaitingForChoice, Phase::ChoiceMade,
                               Phase::RightRevealed, Phase::BetweenQuestions};
        // steps[i] is the wait spent while in order[i]. The first two add up to ShowAll, the
        // choice takes no time, and the reveal and score follow. For a target of WaitingForChoice,
        // 1300 ms then 3900 ms pass before the loop stops.
        const int steps[] = {1300, ShowAll - 1300, 0, ToReveal, ToScore};
        // The loop stops as soon as the target phase is reached. If it is never reached, it ends
        // after five steps and the caller's comparison fails.
        for (int i = 0; i < 5 && w.game().phase() != phase; ++i) {
            if (order[i] == Phase::ChoiceMade) {
                const int box = w.game().question().rightBox;
                // A wrong choice is the box after the right one, wrapping from 3 to 0.
                chooseBox(w, right ? box : (box + 1) % BoxCount);
            } else {
                VirtualClock::advance(steps[i]);
            }
        }
    }

    QStringList visibleButtons(Millionaire& w)
    {
        QStringList out;
        // Buttons are listed as Start, Stop, Notes, Options, Menu, Next, the order of the expected
        // lists.
        for (QPushButton* b : {w.Command1, w.Command2, w.Command7, w.Command5, w.Command8, w.Command9})
            if (b->isVisible())
                out << b->text();
        return out;
    }
    QStringList boxColours(Millionaire& w)
    {
        QStringList out;
        for (QLabel* box : w.AnswerBox) {
            const QColor c = box->palette().color(QPalette::Window);
            // Unknown colours are reported by their hex name, so a failure shows the actual
            // colour.
            out << (c == QColor(0, 0xFF, 0) ? "green" : c == QColor(0xFF, 0xC0, 0x80) ? "orange" : c == Qt::white ? "white" : c.name());
        }
        return out;
    }
    // The rungs lit (1 to 15): orange behind white text.
    QList<int> litRungs(Millionaire& w)
    {
        QList<int> out;
        for (int k = 0; k < 15; ++k) {
            const QPalette p = w.Money[k]->palette();
            const bool lit = p.color(QPalette::Window) == QColor(0xFF, 0xC0, 0x80);
            if (lit)
                out << k + 1;
            if (!lit && p.color(QPalette::Window) != QColor(0, 0, 0x80))
                out << -(k + 1); // neither lit nor navy
        }
        return out;
    }
    QStringList effectsPlayed() const
    {
        QStringList out;
        // Effects are kept in play order and word recordings are skipped.
        for (const QString& n : world->sound.names())
            if (Effects.contains(n))
                out << n;
        return out;
    }
    void expectIdle(Millionaire& w)
    {
        QCOMPARE(w.game().phase(), Phase::Idle);
        QCOMPARE(visibleButtons(w), (QStringList{"Start", "Notes", "Options", "Menu"}));
        QCOMPARE(w.focusWidget(), w.Command1);
        QVERIFY(!shared().AcceptingInput);
        QCOMPARE(litRungs(w), QList<int>{});
        QCOMPARE(boxColours(w), (QStringList{"white", "white", "white", "white"}));
        for (QLabel* box : w.AnswerBox)
            QVERIFY(box->text().isEmpty());
        QVERIFY(w.PictureBox->picture().isNull());
        // All six timers must be off in the ready state, the opening timer included.
        for (Timer* t : {w.TimerDisplay, w.TimerCheck, w.TimerCheck2, w.TimerEnd, w.TimerLabel, w.OpeningTimer})
            QVERIFY(!t->isEnabled());
    }

    static QByteArray record(int topic)
    {
        const QString key = catalogue::key(topic);
        QStringList fields{key, folderOf(key)};
        for (int k = 0; k < catalogue::wordCount(key); ++k)
            fields << ukWord(topic, k);
        // A list record is the key, the folder and each word, joined by commas and ended with CR
        // LF, in Latin-1.
        return fields.join(',').toLatin1() + "\r\n";
    }
    static void fixtureTopic(FakeAppFolder& folder, int topic, int pictures)
    {
        const QString f = folderOf(catalogue::key(topic));
        // The picture count lets a test leave out the last pictures. Recordings are always nine.
        for (int k = 0; k < pictures; ++k)
            folder.write("Pictures/" + f + '/' + f + QString::number(k) + ".jpg", pictureFile(250, 180, Qt::red));
        for (int k = 0; k < 9; ++k)
            folder.write("Sounds/" + f + '/' + f + QString::number(k) + ".wav", tinyWav(20));
    }

    // A new world is created in init and dropped in cleanup.
    std::unique_ptr<TestWorld> world;
    // The shared program folder, filled once in initTestCase.
    FakeAppFolder app;
    // The recorder of result boxes and messages, cleared and bound to each new world.
    ResultBoxes<> boxes;
};

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(MillionaireTest)
#include "tst_millionaire.moc"
