// Hangman driven through its window and the single-player frame: whole games
// on the virtual clock with scripted draws, the spoken letters, the drawing
// stage by stage, the swing, the end in two steps, Stop and Menu at any
// moment, the topic's shown name, capitals, and topics that cannot be loaded.
#include "core/catalogue.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"
#include "core/ui/windows.h"
#include "games/single/hangman.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/on_screen_keyboard.h"
#include "setup/result_boxes.h"
#include "draws_script.h"
#include "fixtures.h"
#include "testkit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Phase = hangman::Game::Phase;

namespace {
using testdraws::pick;

using fixture::folderOf;

// "Pets" holds the words the games below are played on; every other topic
// has plain words of its own ("zoo10" ...).
constexpr int Pets = 50;
const QStringList PetsWords = {"jumper", "Bob's cat", "banana", "crème brûlée", "100",
                               "T-shirt", "ice cream", "pets7", "pets8"};
enum PetsWord { Jumper, BobsCat, Banana, CremeBrulee, Hundred };

QString ukWord(int topic, int k)
{
    if (topic == Pets)
        return PetsWords[k];
    return folderOf(catalogue::key(topic)).toLower() + QString::number(k);
}

const QStringList Effects = {"dingdong.wav", "error.wav", "success.wav", "laugh.wav"};

constexpr int VoiceMs = 200, CheckMs = 900, EndMs = 1200;
} // namespace

class HangmanTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every built-in topic in both word lists, with pictures and recordings;
        // the letters' recordings and the effects.
        const QByteArray picture = pictureFile(250, 180, Qt::darkGreen);
        const QByteArray sound = tinyWav(20);
        const auto field = [](int t, int k) { return '"' + ukWord(t, k) + '"'; };
        fixture::writeAllTopics(app, {field, field, [&](const QString&, int, bool) { return picture; }, sound, Effects});
        for (int code = 'A'; code <= 'Z'; ++code) {
            app.write(QStringLiteral("Sounds/Alphabet/Alphabet%1.wav").arg(code), sound);
            app.write(QStringLiteral("Sounds_US/Alphabet/Alphabet%1.wav").arg(code), sound);
        }
    }

    void init()
    {
        world = std::make_unique<TestWorld>();
        app.setAsProgramFolder();
        boxes.clear();
        boxes.listen(*world);
    }
    void cleanup() { world.reset(); }

    // ---- the window --------------------------------------------------------------------

    void opensFromTheMenuInTheReadyState()
    {
        Hangman& w = open();
        QCOMPARE(shared().CurrentGame, 6);
        QVERIFY(w.isVisible() && Windows::get<Menu>().isHidden());
        QCOMPARE(w.windowTitle(), QStringLiteral("Hangman"));
        QCOMPARE(w.Background->backColor(), QColor(Qt::black));
        QCOMPARE(QSize(tw::width(w.Background), tw::height(w.Background)), QSize(13935, 10305));
        expectIdle(w);
        // Small letters until capitals are chosen; the gallows always stand.
        QCOMPARE(w.Letter('A')->text(), QStringLiteral("a"));
        QCOMPARE(w.Letter('Z')->text(), QStringLiteral("z"));
        for (Line* l : w.Gallows)
            QVERIFY(l->isVisible());
    }

    void controlsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("drawing") << "HangmanFrame" << QRect(3075, 1320, 3735, 2730);
        QTest::newRow("picture") << "PictureBox" << QRect(6870, 1320, 3780, 2730);
        QTest::newRow("Topic:") << "Label2" << QRect(240, 840, 3255, 615);
        QTest::newRow("topic name") << "Label3" << QRect(0, 1440, 3735, 615);
        QTest::newRow("word") << "Label1" << QRect(3075, 4440, 7620, 495);
        QTest::newRow("keys") << "Picture1" << QRect(3075, 5400, 7605, 1080);
        QTest::newRow("A") << "Letter65" << QRect(0, 0, 585, 525);
        QTest::newRow("M") << "Letter77" << QRect(12 * 585, 0, 585, 525);
        QTest::newRow("N") << "Letter78" << QRect(0, 525, 585, 525);
        QTest::newRow("Z") << "Letter90" << QRect(12 * 585, 525, 585, 525);
        QTest::newRow("Man(0)") << "Man0" << QRect(1440, 630, 1335, 1605);
        QTest::newRow("Man(1)") << "Man1" << QRect(1200, 630, 1575, 1725);
        QTest::newRow("Man(2)") << "Man2" << QRect(1200, 630, 1575, 1725);
        QTest::newRow("Man(3)") << "Man3" << QRect(1440, 630, 1575, 1725);
        QTest::newRow("Man(4)") << "Man4" << QRect(1440, 630, 1575, 1725);
        QTest::newRow("Start") << "Command1" << QRect(6150, 7080, 1515, 615);
        QTest::newRow("Stop") << "Command2" << QRect(6150, 8040, 1515, 615);
        QTest::newRow("Notes") << "Command7" << QRect(2520, 8040, 2415, 615);
        QTest::newRow("Options") << "Command5" << QRect(5700, 8040, 2415, 615);
        QTest::newRow("Menu") << "Command8" << QRect(8880, 8040, 2415, 615);
    }
    void controlsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        auto* c = Windows::get<Hangman>().Background->findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(tw::geometry(c), twips);
    }

    // The gallows in black, the man in blue, where the lines are drawn.
    void theDrawingAsPainted()
    {
        Hangman& w = open();
        startWith(w, Jumper);
        for (char c : {'A', 'B', 'C', 'D', 'F', 'G', 'H', 'I'})
            guess(w, c);
        const QImage frame = w.HangmanFrame->grab().toImage();
        // Points in HangmanFrame's twips.
        auto at = [&](int x, int y) { return frame.pixelColor(tw::px(x), tw::px(y)); };
        auto black = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
        auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
        QVERIFY(black(at(1800, 2520))); // base
        QVERIFY(black(at(600, 1500)));  // post
        QVERIFY(black(at(1500, 240)));  // beam
        QVERIFY(black(at(900, 540)));   // brace
        QVERIFY(black(at(2040, 420)));  // rope
        // Man(0) stands at 1440, 630.
        QVERIFY(blue(at(1440 + 600, 630 + 660)));        // body
        QVERIFY(blue(at(1440 + 420, 630 + 1260)));       // left leg
        QVERIFY(blue(at(1440 + 900, 630 + 660)));        // right arm
        QVERIFY(blue(at(1440 + 120, 630 + 1500)));       // left foot
        QVERIFY(blue(at(1440 + 360 + 247, 630 + 30)));   // the head's top
        QCOMPARE(at(1440 + 360 + 247, 630 + 100), QColor(Qt::white)); // inside the head
        QCOMPARE(at(3000, 1500), QColor(Qt::white));
        QCOMPARE(at(1440 + 300, 630 + 300), QColor(Qt::white));
    }

    void tooltipsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips"); // Start, Stop, Options, Notes, Menu
        QTest::newRow("English") << 1 << QStringList{"", "", "", "", ""};
        QTest::newRow("German") << 3 << QStringList{" Beginnen ", " Stopp ", " Optionen ", " Anleitung ", " Menü "};
        QTest::newRow("Polish") << 4 << QStringList{" Zacznij ", " Zatrzymaj ", " Opcje ", " Instrukcja ", " Menu "};
    }
    void tooltipsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        shared().InterfaceLanguage = std::int16_t(language);
        Hangman& w = open();
        VirtualClock::advance(20);
        QCOMPARE((QStringList{w.Command1->toolTip(), w.Command2->toolTip(), w.Command5->toolTip(),
                              w.Command7->toolTip(), w.Command8->toolTip()}),
                 tips);
    }

    // The captions follow the capitals setting from the Options dialog.
    void theLetterCaptionsFollowTheOptions()
    {
        Hangman& w = open();
        world->respond([this](QWidget* dialog) {
            if (auto* options = qobject_cast<Options*>(dialog)) {
                VirtualClock::advance(20); // the dialog prepares itself
                options->Option6->click();  // " Capital letters"
                click(options->Command1);
                return;
            }
            boxes.answer(dialog);
        });
        click(w.Command5);
        QVERIFY(shared().CapitalLetters);
        for (int code = 'A'; code <= 'Z'; ++code)
            QCOMPARE(w.Letter(code)->text(), QString(QChar(code)));
    }

    // ---- letters -----------------------------------------------------------------------

    // Before Start the keys only speak: each letter 200 ms after its press,
    // by click or by key, small or capital; nothing is checked or used up.
    void lettersBeforeStartOnlySpeak()
    {
        Hangman& w = open();
        world->sound.played.clear();
        click(w.Letter('A'));
        QCOMPARE(w.focusWidget(), w.HangmanFrame);
        VirtualClock::advance(VoiceMs - 1);
        QVERIFY(world->sound.played.isEmpty());
        VirtualClock::advance(1);
        QCOMPARE(world->sound.played, QStringList{app.path() + "Sounds/Alphabet/Alphabet65.wav"});
        type(w, 'q');
        type(w, 'Z');
        VirtualClock::advance(VoiceMs);
        QCOMPARE(world->sound.names(), (QStringList{"Alphabet65.wav", "Alphabet90.wav"})); // Z pressed at once gave q no time
        type(w, '1');
        VirtualClock::advance(5000);
        QCOMPARE(world->sound.names().size(), 2);
        QCOMPARE(w.game().phase(), Phase::Idle);
        for (int code = 'A'; code <= 'Z'; ++code)
            QVERIFY(w.Letter(code)->isEnabled());
        QCOMPARE(VirtualClock::running(), 0);
    }

    // Letters pressed while the first is being checked are spoken at once and
    // checked after it, each 0.9 s after the one before, in the order
    // pressed, by click or by key; each key is used up by its own check.
    void quickLettersAreEachChecked()
    {
        Hangman& w = open();
        startWith(w, Banana);
        world->sound.played.clear();
        click(w.Letter('N'));
        QVERIFY(!shared().AcceptingInput);
        VirtualClock::advance(VoiceMs);
        click(w.Letter('B'));
        VirtualClock::advance(VoiceMs);
        type(w, 'z');
        VirtualClock::advance(VoiceMs);
        QCOMPARE(world->sound.names(), (QStringList{"Alphabet78.wav", "Alphabet66.wav", "Alphabet90.wav"}));
        VirtualClock::advance(CheckMs - 3 * VoiceMs - 1);
        QCOMPARE(w.Label1->text(), QStringLiteral("- - - - - - "));
        VirtualClock::advance(1);
        QCOMPARE(w.Label1->text(), QStringLiteral("- - n - n - "));
        QVERIFY(!w.Letter('N')->isEnabled());
        QVERIFY(w.Letter('B')->isEnabled() && w.Letter('Z')->isEnabled());
        QVERIFY(!shared().AcceptingInput);
        VirtualClock::advance(CheckMs);
        QCOMPARE(w.Label1->text(), QStringLiteral("b - n - n - "));
        QVERIFY(!w.Letter('B')->isEnabled());
        VirtualClock::advance(CheckMs);
        QVERIFY(!w.Letter('Z')->isEnabled());
        expectStage(w, 1);
        QCOMPARE(effectsPlayed(), (QStringList{"dingdong.wav", "dingdong.wav", "error.wav"}));
        QVERIFY(shared().AcceptingInput);
        QVERIFY(!w.TimerCheck->isEnabled());
    }

    // A letter used up says nothing, by click or by key.
    void aUsedLetterIsSilent()
    {
        Hangman& w = open();
        startWith(w, Banana);
        guess(w, 'A');
        QCOMPARE(w.Label1->text(), QStringLiteral("- a - a - a "));
        world->sound.played.clear();
        click(w.Letter('A'));
        type(w, 'a');
        VirtualClock::advance(2000);
        QVERIFY(world->sound.played.isEmpty());
        QVERIFY(shared().AcceptingInput);
        QCOMPARE(w.game().phase(), Phase::Guessing);
    }

    // ---- whole games ---------------------------------------------------------------------

    // Seven misses keep the game going, the eighth completes the man and
    // loses: the swing at once, the word, its picture and its recording at
    // +1.2 s, the laugh and "You lose !" at +2.4 s, then the ready state with
    // nothing running.
    void aLostGame()
    {
        Hangman& w = open();
        startWith(w, Jumper);
        QCOMPARE(w.Label1->text(), QStringLiteral("- - - - - - "));
        QVERIFY(w.Man[0]->isVisible());
        expectStage(w, 0);
        guess(w, 'U');
        QCOMPARE(w.Label1->text(), QStringLiteral("- u - - - - "));
        const char misses[] = "ABCDFGHI";
        for (int n = 1; n <= 8; ++n) {
            world->sound.played.clear();
            const char letter = misses[n - 1];
            if (n % 2)
                click(w.Letter(letter));
            else
                type(w, char(letter + 32));
            VirtualClock::advance(CheckMs - 1);
            expectStage(w, n - 1);
            VirtualClock::advance(1);
            QCOMPARE(world->sound.names(), (QStringList{QStringLiteral("Alphabet%1.wav").arg(int(letter)), "error.wav"}));
            expectStage(w, n);
            QVERIFY(!w.Letter(letter)->isEnabled());
            QCOMPARE(shared().AcceptingInput, n < 8);
            QCOMPARE(w.TimerEndGame->isEnabled(), n == 8);
            QCOMPARE(w.TimerSwing->isEnabled(), n == 8);
        }
        // Keys still speak, but nothing is checked any more.
        world->sound.played.clear();
        type(w, 'j');
        VirtualClock::advance(EndMs - 1);
        QCOMPARE(world->sound.names(), QStringList{"Alphabet74.wav"});
        QCOMPARE(w.Label1->text(), QStringLiteral("- u - - - - "));
        QVERIFY(w.Label3->isVisible());
        QVERIFY(w.PictureBox->picture().isNull());
        VirtualClock::advance(1);
        QCOMPARE(w.Label1->text(), QStringLiteral("j u m p e r "));
        QVERIFY(w.Label2->isHidden() && w.Label3->isHidden());
        QVERIFY(!w.PictureBox->picture().isNull());
        QCOMPARE(world->sound.played.last(), app.path() + "Sounds/Pets/Pets0.wav");
        QVERIFY(!shared().AcceptingInput);
        QVERIFY(boxes.shown.isEmpty());
        const std::int64_t revealed = VirtualClock::now();
        VirtualClock::advance(EndMs);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].at, revealed + EndMs);
        QCOMPARE(boxes.shown[0].line1, QString());
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("You lose !"));
        QCOMPARE(boxes.shown[0].place, QPoint(tw::fromPx(w.x()) + tw::left(w.Background) + 6960 - 3945 / 2,
                                        tw::fromPx(w.y()) + tw::top(w.Background) + 5640));
        QCOMPARE(effectsPlayed().last(), QStringLiteral("laugh.wav"));
        expectIdle(w);
        VirtualClock::advance(20);
        QCOMPARE(VirtualClock::running(), 0);
    }

    // The swing: every 200 ms one figure hides and the next shows, round
    // the eight steps, until Reset; also while the result box is up.
    void theSwing()
    {
        Hangman& w = open();
        startWith(w, Jumper);
        for (char c : {'A', 'B', 'C', 'D', 'F', 'G', 'H', 'I'})
            guess(w, c);
        QCOMPARE(shownFigures(w), QList<int>{0});
        const QList<int> frames = {1, 2, 1, 0, 3, 4, 3, 0, 1, 2, 1};
        for (int f : frames) {
            VirtualClock::advance(199);
            QCOMPARE(shownFigures(w).size(), 1);
            VirtualClock::advance(1);
            QCOMPARE(shownFigures(w), QList<int>{f});
        }
        // All the parts of the swinging figures are drawn.
        for (int m = 1; m < Hangman::FigureCount; ++m)
            for (QWidget* part : w.Man[m]->findChildren<QWidget*>())
                QVERIFY(!part->isHidden());
        // The result box comes with the twelfth step (Man(0)), at +2.4 s; the
        // swing goes on under it, to Man(3) with the thirteenth...
        int frameUnderTheBox = -1;
        world->respond([&](QWidget* dialog) {
            VirtualClock::advance(200);
            frameUnderTheBox = shownFigures(w).value(0, -1);
            boxes.answer(dialog);
        });
        VirtualClock::advance(200);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(frameUnderTheBox, 3);
        // ... and Reset ended it.
        expectIdle(w);
        VirtualClock::advance(20);
        QCOMPARE(VirtualClock::running(), 0);
    }

    // A letter that occurs twice fills both places, in the word's own case.
    void aWonGame_data()
    {
        QTest::addColumn<bool>("effectsOn");
        QTest::newRow("effects on") << true;
        QTest::newRow("effects off: only letters and words") << false;
    }
    void aWonGame()
    {
        QFETCH(bool, effectsOn);
        shared().SoundEffectsOn = effectsOn;
        Hangman& w = open();
        startWith(w, BobsCat);
        QCOMPARE(w.Label1->text(), QStringLiteral("- - - ' -   - - - "));
        world->sound.played.clear();
        guess(w, 'B');
        QCOMPARE(w.Label1->text(), QStringLiteral("B - b ' -   - - - "));
        guess(w, 'X');
        QVERIFY(w.Head->isVisible());
        for (char c : {'O', 'S', 'C', 'A'})
            guess(w, c);
        QCOMPARE(w.Label1->text(), QStringLiteral("B o b ' s   c a - "));
        QVERIFY(shared().AcceptingInput);
        guess(w, 'T');
        QCOMPARE(w.Label1->text(), QStringLiteral("B o b ' s   c a t "));
        QVERIFY(!shared().AcceptingInput);
        QVERIFY(w.TimerEndGame->isEnabled());
        QVERIFY(!w.TimerSwing->isEnabled());
        VirtualClock::advance(EndMs);
        QVERIFY(!w.PictureBox->picture().isNull());
        VirtualClock::advance(EndMs);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("You win !"));
        QStringList expected;
        for (char c : {'B', 'X', 'O', 'S', 'C', 'A', 'T'}) {
            expected << QStringLiteral("Alphabet%1.wav").arg(int(c));
            if (effectsOn)
                expected << (c == 'X' ? "error.wav" : "dingdong.wav");
        }
        expected << "Pets1.wav";
        if (effectsOn)
            expected << "success.wav";
        QCOMPARE(world->sound.names(), expected);
        expectIdle(w);
    }

    // A whole game with the keyboard alone, from the menu's button to the
    // result box: Tab and Enter on the menu, Enter on Start, the letters
    // typed, Enter to close the box. A key that is no letter is heard.
    void aWholeGameByKeysAlone()
    {
        boxes.byKeys = true;
        fixture::menuOpened(); // the title picture gone: keys reach the buttons
        Menu& menu = Windows::get<Menu>();
        QVERIFY(tabTo(menu.SelectGame[5]));
        QVERIFY(pressKey(Qt::Key_Return));
        VirtualClock::advance(20);
        Hangman& w = Windows::get<Hangman>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), w.Command1); // the keyboard's once the window is active
        Random::setSequence({pick(Pets, 78), pick(BobsCat, 9)});
        QVERIFY(pressKey(Qt::Key_Return)); // Start
        QCOMPARE(w.game().secretWordIndex(), BobsCat);
        const QString secret = w.game().secretWord();
        pressKey(Qt::Key_5);
        QCOMPARE(world->beeps, 1);
        QCOMPARE(unnamedControls(&w), QStringList()); // keys and all, for a screen reader
        for (char c : {'b', 'x', 'o', 's', 'c', 'a', 't'}) {
            QVERIFY(typeKeys(QString(QLatin1Char(c))));
            VirtualClock::advance(CheckMs);
        }
        VirtualClock::advance(2 * EndMs);
        QCOMPARE(accessibleName(w.PictureBox), secret); // the picture, once shown
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("You win !"));
        expectIdle(w);
    }

    // A word with no letter to guess counts as found at Start.
    void aWordWithoutLettersIsFoundAtStart()
    {
        Hangman& w = open();
        startWith(w, Hundred);
        QCOMPARE(w.Label1->text(), QStringLiteral("1 0 0 "));
        QVERIFY(!shared().AcceptingInput);
        QVERIFY(w.TimerEndGame->isEnabled());
        VirtualClock::advance(2 * EndMs);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("You win !"));
        expectIdle(w);
    }

    // With capitals chosen the word is the topic's capital form, accented
    // letters too; with small letters it is the word as stored. Accented
    // letters are shown from the start, and a letter finds its own only.
    void capitalsShowTheCapitalForm_data()
    {
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("masked");
        QTest::addColumn<QString>("withE");
        QTest::newRow("capitals") << true << "E" << "- - È - -   - - Û - É - " << "- - È - E   - - Û - É E ";
        QTest::newRow("small letters") << false << "e" << "- - è - -   - - û - é - " << "- - è - e   - - û - é e ";
    }
    void capitalsShowTheCapitalForm()
    {
        QFETCH(bool, capitals);
        QFETCH(QString, caption);
        QFETCH(QString, masked);
        QFETCH(QString, withE);
        shared().CapitalLetters = capitals;
        Hangman& w = open();
        QCOMPARE(w.Letter('E')->text(), caption);
        startWith(w, CremeBrulee);
        QCOMPARE(w.Label1->text(), masked);
        guess(w, 'E');
        QCOMPARE(w.Label1->text(), withE);
    }

    // ---- Stop and Menu ------------------------------------------------------------------

    void stopAtAnyMoment_data()
    {
        QTest::addColumn<int>("misses");  // wrong letters before Stop
        QTest::addColumn<int>("after");   // ms after the last press
        QTest::newRow("the voice pending") << 0 << 100;
        QTest::newRow("during the check") << 0 << 500;
        QTest::newRow("guessing") << 3 << CheckMs;
        QTest::newRow("swinging") << 8 << CheckMs + 600;
        QTest::newRow("the word shown") << 8 << CheckMs + EndMs + 300;
    }
    void stopAtAnyMoment()
    {
        QFETCH(int, misses);
        QFETCH(int, after);
        Hangman& w = open();
        startWith(w, Jumper);
        const char letters[] = "ABCDFGHI";
        for (int n = 0; n < misses - 1; ++n)
            guess(w, letters[n]);
        click(w.Letter(misses ? letters[misses - 1] : 'U'));
        VirtualClock::advance(after);
        world->sound.played.clear();
        click(w.Command2);
        expectIdle(w);
        VirtualClock::advance(20);
        QCOMPARE(VirtualClock::running(), 0);
        VirtualClock::advance(20000);
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(world->sound.played.isEmpty());
    }

    // "Menu" right after a letter: the letter is never spoken over the
    // menu's music, and nothing of the window runs on.
    void menuLeavesNoTimerRunning()
    {
        Hangman& w = open();
        startWith(w, Jumper);
        guess(w, 'A');
        click(w.Command2);
        world->sound.played.clear();
        click(w.Letter('K'));
        click(w.Command8);
        QVERIFY(Windows::get<Menu>().isVisible() && w.isHidden());
        QCOMPARE(shared().CurrentGame, 0);
        QCOMPARE(shared().PreviousGame, 6);
        QCOMPARE(VirtualClock::running(), 0); // music off: nothing at all
        VirtualClock::advance(5000);
        QVERIFY(world->sound.played.isEmpty());
    }

    // ---- topics -----------------------------------------------------------------------

    // The caption shows the topic's name as the learner knows it (every
    // key's name is checked with the rules); the topic in play keeps its
    // word-list key.
    void theTopicIsShownByItsNameAndKeepsItsKey_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("american");
        QTest::addColumn<QString>("name");
        QTest::newRow("Jobs (3)") << 46 << false << "Jobs";
        QTest::newRow("Colors") << 12 << true << "Colors";
    }
    void theTopicIsShownByItsNameAndKeepsItsKey()
    {
        QFETCH(int, topic);
        QFETCH(bool, american);
        QFETCH(QString, name);
        shared().UsEnglish = american;
        shared().SoundsFolder = app.path() + (american ? "Sounds_US/" : "Sounds/");
        Hangman& w = open();
        Random::setSequence({pick(topic, 78), pick(2, catalogue::wordCount(catalogue::key(topic)))});
        click(w.Command1);
        QCOMPARE(w.Label3->text(), name);
        QVERIFY(w.Label2->isVisible() && w.Label3->isVisible());
        QCOMPARE(w.Label2->text(), QStringLiteral("Topic:"));
        QCOMPARE(shared().CurrentTopic, catalogue::key(topic));
        QCOMPARE(shared().WordFilePath, app.path() + (american ? "Words_US.txt" : "Words_UK.txt"));
        QCOMPARE(w.game().secretWord(), ukWord(topic, 2));
        // Drawn twice in a row, the same topic is drawn again.
        click(w.Command2);
        Random::setSequence({pick(topic, 78), pick(50, 78), pick(0, 9)});
        click(w.Command1);
        QCOMPARE(shared().CurrentTopic, catalogue::key(50));
    }

    // Every topic's name, and the longest word a topic may hold, fit their labels.
    void namesAndWordsFitTheirLabels()
    {
        Hangman& w = Windows::get<Hangman>();
        const QFontMetrics name(w.Label3->font());
        for (int t = 0; t < catalogue::TopicCount; ++t)
            for (bool american : {false, true}) {
                const QString shownName = hangman::topicName(catalogue::key(t), american);
                QVERIFY2(name.horizontalAdvance(shownName) <= w.Label3->width(), qPrintable(shownName));
            }
        // Sixteen characters, each with its space; the last space may go.
        const QString longest = hangman::display(QStringLiteral("a steering wheel"));
        QVERIFY(QFontMetrics(w.Label1->font()).horizontalAdvance(longest) <= w.Label1->width());
        QVERIFY(w.Label1->font().pixelSize() >= 20);
    }

    // A topic that cannot be loaded: the loader's one message, then the
    // ready state; no word, nothing running.
    void aTopicThatCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("no word list") << "list" << topics::WordListNotFound;
        QTest::newRow("no record") << "record" << topics::TopicNotFound;
        QTest::newRow("a picture missing") << "picture" << topics::PicturesNotFound;
    }
    void aTopicThatCannotBeLoaded()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        FakeAppFolder damaged;
        damaged.setAsProgramFolder();
        const QString f = folderOf(catalogue::key(76));
        for (int k = 0; k < (fault == "picture" ? 8 : 9); ++k)
            damaged.write("Pictures/" + f + '/' + f + QString::number(k) + ".jpg", pictureFile(250, 180, Qt::red));
        QStringList fields{catalogue::key(76), f};
        for (int k = 0; k < 9; ++k)
            fields << ukWord(76, k);
        if (fault != "list")
            damaged.write("Words_UK.txt", fault == "record" ? QByteArray("Pets,Pets,a,b,c,d,e,f,g,h,i\r\n")
                                                            : fields.join(',').toLatin1() + "\r\n");
        Hangman& w = open();
        Random::setSequence({pick(76, 78), pick(0, 9)});
        click(w.Command1);
        QCOMPARE(boxes.messages, QStringList{message});
        expectIdle(w);
        QVERIFY(w.Label1->text().isEmpty());
        world->sound.played.clear();
        VirtualClock::advance(20);
        QCOMPARE(VirtualClock::running(), 0);
        VirtualClock::advance(20000);
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(world->sound.played.isEmpty());
    }

private:
    Hangman& open()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        click(menu.SelectGame[5]);
        VirtualClock::advance(20);
        return Windows::get<Hangman>();
    }

    // "Start" on a word of "Pets".
    void startWith(Hangman& w, int word)
    {
        Random::setSequence({pick(Pets, 78), pick(word, 9)});
        click(w.Command1);
        QCOMPARE(w.game().secretWordIndex(), word);
    }

    // A letter clicked and checked.
    void guess(Hangman& w, char letter)
    {
        click(w.Letter(letter));
        VirtualClock::advance(CheckMs);
    }

    // A key typed on the window.
    void type(Hangman& w, char c)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &w)
            target = &w;
        QTest::keyClick(target, c);
    }

    // The figures Man(0..4) shown.
    QList<int> shownFigures(Hangman& w)
    {
        QList<int> out;
        for (int m = 0; m < Hangman::FigureCount; ++m)
            if (!w.Man[m]->isHidden())
                out << m;
        return out;
    }

    // The drawing after n wrong letters: the head and face from the first,
    // then one part of the body more for each.
    void expectStage(Hangman& w, int n)
    {
        QCOMPARE(w.Head->isVisible(), n >= 1);
        for (Line* part : w.Face)
            QCOMPARE(part->isVisible(), n >= 1);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(w.HangHim[i]->isVisible(), i < n - 1);
    }

    QStringList effectsPlayed() const
    {
        QStringList out;
        for (const QString& n : world->sound.names())
            if (Effects.contains(n))
                out << n;
        return out;
    }

    void expectIdle(Hangman& w)
    {
        QCOMPARE(w.game().phase(), Phase::Idle);
        QStringList buttons;
        for (QPushButton* b : {w.Command1, w.Command2, w.Command7, w.Command5, w.Command8})
            if (b->isVisible())
                buttons << b->text();
        QCOMPARE(buttons, (QStringList{"Start", "Notes", "Options", "Menu"}));
        QCOMPARE(w.focusWidget(), w.Command1);
        QVERIFY(!shared().AcceptingInput);
        QCOMPARE(shownFigures(w), QList<int>{});
        expectStage(w, 0);
        QVERIFY(w.Label1->text().isEmpty());
        QVERIFY(w.Label2->isHidden() && w.Label3->isHidden());
        QVERIFY(w.PictureBox->picture().isNull());
        for (int code = 'A'; code <= 'Z'; ++code)
            QVERIFY(w.Letter(code)->isEnabled());
        for (Timer* t : {w.TimerVoice, w.TimerCheck, w.TimerEndGame, w.TimerFinal, w.TimerSwing, w.OpeningTimer})
            QVERIFY(!t->isEnabled());
    }

    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;
    ResultBoxes<> boxes;
};

QTEST_MAIN(HangmanTest)
#include "tst_hangman.moc"
