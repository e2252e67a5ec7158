// Guess what! driven through its window: the board, a human's turn on the
// physical and the on-screen keyboard, the computer typing on the virtual
// clock, Stop, and whole games against the computer to the result box.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "core/word_forms.h"
#include "games/topic/guessing.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/hover_labels.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/on_screen_keyboard.h"
#include "setup/result_boxes.h"
#include "draws_script.h"
#include "fixtures.h"
#include "testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTest>

using guessing::State;

using fixture::againstTheComputer;
using fixture::twoPlayers;

namespace {
using testdraws::pick;
using testdraws::picks;

// Words 0..8 are played; 9..11 never are.
const QStringList Topic = {"a cat", "an owl", "a CD", "watching TV", "a T-shirt", "France",
                           "an apple", "a Band-Aid", "PE", "a dog", "a hen", "a fox"};
const QStringList Effects = {"click.wav", "dingdong.wav", "uhu.wav", "success.wav", "laugh.wav"};
const QSize QuestionMarkSize(200, 150), WordPictureSize(250, 180);

// What the game showed while a result box was up.
struct Look {
    int gameTimersRunning = 0;
};

int gameTimersRunning(const Guessing& w)
{
    return int(w.Timer2->isEnabled()) + int(w.Timer4->isEnabled()) + int(w.Timer5->isEnabled());
}

// Something is drawn on the white.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                return true;
    return false;
}

void hoverOver(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
} // namespace

class GuessingTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        boxes.clear();
        app.setAsProgramFolder();
        for (const QString& e : Effects)
            app.write("Sounds/" + e, tinyWav());
        app.write("Pictures/question_mark.jpg", pictureFile(QuestionMarkSize.width(), QuestionMarkSize.height(), Qt::gray));
        boxes.onlyResultBoxes = true;
        boxes.look = [](Look& s) { s.gameTimersRunning = gameTimersRunning(Windows::get<Guessing>()); };
        boxes.listen(*world);
    }
    void cleanup() { world.reset(); }

    void theBoardAsLaidOut_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips"); // a zero size: the control sizes itself
        QTest::newRow("picture frame") << "PictureBox" << QRect(5070, 1560, 3780, 2730);
        QTest::newRow("word label") << "WordBox" << QRect(4260, 4920, 5415, 675);
        QTest::newRow("text box") << "TextBox" << QRect(4380, 4935, 5235, 630);
        QTest::newRow("answer box") << "AnswerBox" << QRect(4380, 4935, 5235, 630);
        QTest::newRow("player") << "PlayerName" << QRect(5280, 6000, 0, 0);
        QTest::newRow("player one") << "PlayA" << QRect(10560, 1560, 0, 0);
        QTest::newRow("player two") << "PlayB" << QRect(10560, 3240, 0, 0);
        QTest::newRow("score one") << "ScoreA" << QRect(10800, 2160, 735, 495);
        QTest::newRow("score two") << "ScoreB" << QRect(10800, 3840, 735, 495);
        QTest::newRow("word list panel") << "Picture1" << QRect(240, 1560, 3735, 4080);
        QTest::newRow("word list") << "WordList" << QRect(120, 60, 0, 0);
        QTest::newRow("keyboard") << "Picture2" << QRect(1900, 6600, 10245, 1080);
        QTest::newRow("Next") << "Command10" << QRect(6150, 6960, 1515, 615);
    }
    void theBoardAsLaidOut()
    {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        auto* c = Windows::get<Guessing>().Background->findChild<QWidget*>(control);
        QVERIFY(c);
        QCOMPARE(QPoint(tw::left(c), tw::top(c)), twips.topLeft());
        if (!twips.size().isNull())
            QCOMPARE(QSize(tw::width(c), tw::height(c)), twips.size());
    }

    // The one on-screen keyboard, with this game's own lefts.
    void theKeyboardsKeys()
    {
        Guessing& w = Windows::get<Guessing>();
        const int topLefts[13] = {0, 600, 1170, 1755, 2340, 2925, 3480, 4080, 4680, 5265, 5850, 6435, 7020};
        const int lowLefts[13] = {0, 585, 1170, 1755, 2340, 2925, 3510, 4095, 4680, 5265, 5850, 6435, 7020};
        QList<std::array<int, 5>> keys; // code, left, top, width, height
        for (int i = 0; i < 13; ++i) {
            keys.append({'a' + i, topLefts[i], 0, 585, 525});
            keys.append({'n' + i, lowLefts[i], 525, 585, 525});
        }
        keys.append({39, 7605, 0, 585, 525});
        keys.append({45, 7605, 525, 585, 525});
        keys.append({32, 8190, 0, 585, 525});
        keys.append({3, 8760, 0, 585, 525});
        keys.append({1, 8160, 525, 585, 525});
        keys.append({2, 8760, 525, 585, 525});
        keys.append({0, 9360, 0, 705, 1050});
        QCOMPARE(int(w.Keyboard->codes().size()), 33);
        for (const auto& k : keys) {
            QPushButton* key = w.Letter(k[0]);
            QVERIFY2(key, qPrintable(QString::number(k[0])));
            QCOMPARE(key->parentWidget(), static_cast<QWidget*>(w.Picture2));
            QCOMPARE(tw::geometry(key), QRect(k[1], k[2], k[3], k[4]));
        }
        QCOMPARE(w.Letter(3)->toolTip(), QStringLiteral("delete"));
        QCOMPARE(w.Letter(1)->toolTip(), QStringLiteral("Move cursor left"));
    }

    // Captions follow CapitalLetters when the window opens and whenever the
    // Options dialog closes.
    void letterCaptionsAfterOpeningAndOptions()
    {
        twoPlayers();
        loadTopic();
        shared().CapitalLetters = true;
        Guessing& w = open();
        QCOMPARE(w.Letter('q')->text(), QStringLiteral("Q"));
        world->respond([](QWidget* box) {
            auto* d = qobject_cast<Options*>(box);
            QVERIFY(d);
            VirtualClock::advance(20);
            QVERIFY(d->Option7->isEnabled());
            click(d->Option7); // small letters
            click(d->Command1);
        });
        click(w.Command5);
        QVERIFY(!shared().CapitalLetters);
        QCOMPARE(w.Letter('q')->text(), QStringLiteral("q"));
        QCOMPARE(w.Letter('a')->text(), QStringLiteral("a"));
    }

    void theReadyState()
    {
        twoPlayers();
        loadTopic();
        Guessing& w = open();
        QCOMPARE(w.PlayA->text(), QStringLiteral("Ann"));
        QCOMPARE(w.PlayB->text(), QStringLiteral("Bob"));
        expectReady(w);
        QCOMPARE(w.ScoreA->text(), QStringLiteral("0"));
        // The keys (hidden now) do nothing before Start.
        w.Letter('a')->click();
        QCOMPARE(w.TextBox->text(), QString());

        // The viewer borrows the picture frame and the word label; the answer
        // box is out of its way, and back with Stop.
        click(w.Command6);
        QCOMPARE(w.WordBox->text(), QStringLiteral("a cat"));
        QVERIFY(w.TextBox->isHidden() && w.PictureBox->isVisible());
        click(w.Command2);
        expectReady(w);
    }

    // A human's turn on the physical keyboard: the article is there, letters
    // take the word's case, Enter uncovers the picture and the verdict comes
    // 1300 ms later; then "Next" has the focus.
    void aTurnOnThePhysicalKeyboard()
    {
        twoPlayers();
        loadTopic();
        Random::setSequence(picks({2, 0, 1, 3, 4, 5, 6, 7, 8}, 9));
        Guessing& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Ann"));
        QVERIFY(w.PlayerName->isVisible());
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), bgr(0x00FF0000));
        QCOMPARE(w.Image1->picture().size(), QuestionMarkSize);
        QCOMPARE(w.TextBox->text(), QStringLiteral("a "));
        QCOMPARE(w.TextBox->cursorPosition(), 2);
        QVERIFY(w.TextBox->isVisible() && w.TextBox->isEnabled() && w.AnswerBox->isHidden());
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.TextBox));
        QVERIFY(w.Picture2->isHidden()); // ShowKeyboard is false
        QVERIFY(w.Picture1->isVisible());  // HideUsedWords is true

        QTest::keyClicks(w.focusWidget(), "cd");
        QCOMPARE(w.TextBox->text(), QStringLiteral("a CD"));
        world->sound.played.clear();
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        QCOMPARE(w.TextBox->text(), QStringLiteral("a CD"));
        QVERIFY(w.TextBox->isVisible() && !w.TextBox->isEnabled());
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.Background));
        QCOMPARE(w.Image1->picture().size(), WordPictureSize);
        QCOMPARE(world->sound.names(), QStringList{"Toys2.wav"});
        QCOMPARE(shared().ScratchPath, QStringLiteral("Toys/Toys2.wav"));

        // Enter and Space again reach nothing: the game goes on.
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        QTest::keyClick(w.focusWidget(), Qt::Key_Space);
        QVERIFY(w.Command2->isVisible());
        QCOMPARE(w.game().state(), State::Judging);
        VirtualClock::advance(1299);
        QCOMPARE(w.ScoreA->text(), QStringLiteral("0"));
        QVERIFY(w.Command10->isHidden());
        VirtualClock::advance(1);
        QCOMPARE(w.ScoreA->text(), QStringLiteral("1"));
        QCOMPARE(world->sound.names().last(), QStringLiteral("dingdong.wav"));
        QVERIFY(w.Command10->isVisible());
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.Command10));
        QCOMPARE(gameTimersRunning(w), 0);

        // Enter on "Next": Bob's turn, in red, on the next picture.
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Bob"));
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), bgr(0x000000A0)); // a readable red
        QCOMPARE(w.TextBox->text(), QStringLiteral("a "));
        QCOMPARE(w.game().word(), 0);
        QCOMPARE(w.Image1->picture().size(), QuestionMarkSize);
        QVERIFY(w.Command10->isHidden());
    }

    // One case rule for both keyboards: the letter takes the case of the
    // word's character at the cursor; in capitals every letter is a capital.
    void theCaseOfTypedLetters_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("a CD, physical") << 2 << false << false << "cd" << "a CD" << true;
        QTest::newRow("a CD, on screen") << 2 << false << true << "cd" << "a CD" << true;
        QTest::newRow("PE, on screen") << 8 << false << true << "pe" << "PE" << true;
        QTest::newRow("watching TV, on screen") << 3 << false << true << "watching tv" << "watching TV" << true;
        QTest::newRow("a Band-Aid, on screen") << 7 << false << true << "band-aid" << "a Band-Aid" << true;
        QTest::newRow("France, shifted physical") << 5 << false << false << "FRANCE" << "France" << true;
        QTest::newRow("capitals, physical") << 0 << true << false << "cat" << "A CAT" << true;
        QTest::newRow("capitals, on screen") << 4 << true << true << "t-shirt" << "A T-SHIRT" << true;
        QTest::newRow("a trailing space is wrong") << 0 << false << true << "cat " << "a cat " << false;
        QTest::newRow("the article only is wrong") << 0 << false << false << "" << "a " << false;
    }
    void theCaseOfTypedLetters()
    {
        QFETCH(int, word);
        QFETCH(bool, capitals);
        QFETCH(bool, onScreen);
        QFETCH(QString, keys);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        twoPlayers();
        loadTopic();
        shared().CapitalLetters = capitals;
        shared().ShowKeyboard = onScreen;
        std::vector<double> order = picks({word}, 9);
        for (int k = 0; k < 9; ++k)
            if (k != word)
                order.push_back(pick(k, 9));
        Random::setSequence(order);
        Guessing& w = open();
        click(w.Command1);
        QCOMPARE(w.game().word(), word);
        QCOMPARE(w.Picture2->isVisible(), onScreen);
        if (onScreen) {
            typeOnScreen(w, keys);
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.TextBox));
            click(w.Letter(0));
            QVERIFY(w.Picture2->isHidden());
        } else {
            QTest::keyClicks(w.focusWidget(), keys);
            QTest::keyClick(w.focusWidget(), Qt::Key_Enter);
        }
        QCOMPARE(w.TextBox->text(), answer);
        QVERIFY(!w.TextBox->isEnabled());
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.Background));
        VirtualClock::advance(1300);
        QCOMPARE(w.ScoreA->text(), QString::number(int(right)));
    }

    // The on-screen editing keys, the focus staying in the answer, and keys
    // that come when no answer is being typed.
    void theOnScreenKeys()
    {
        twoPlayers();
        loadTopic();
        shared().ShowKeyboard = true;
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
        Guessing& w = open();
        click(w.Command1);
        typeOnScreen(w, "ct");
        QCOMPARE(w.TextBox->text(), QStringLiteral("a ct"));
        click(w.Letter(1)); // cursor left
        click(w.Letter('a'));
        QCOMPARE(w.TextBox->text(), QStringLiteral("a cat"));
        QCOMPARE(w.TextBox->cursorPosition(), 4);
        click(w.Letter(2)); // cursor right
        click(w.Letter(2)); // at the end already
        QCOMPARE(w.TextBox->cursorPosition(), 5);
        click(w.Letter(3)); // delete
        QCOMPARE(w.TextBox->text(), QStringLiteral("a ca"));
        click(w.Letter('t'));
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.TextBox));
        // A click on the panel or the word list hands the focus back to the answer.
        w.Command2->setFocus();
        QTest::mouseClick(w.WordList, Qt::LeftButton);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.TextBox));
        w.Command2->setFocus();
        w.Background->setFocus();
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.TextBox));

        click(w.Letter(0));
        QCOMPARE(w.TextBox->text(), QStringLiteral("a cat"));
        w.Letter('x')->click(); // the answer is in
        w.Letter(3)->click();
        QCOMPARE(w.TextBox->text(), QStringLiteral("a cat"));
        w.Background->setFocus(); // the box is no longer typed in: the panel keeps the focus
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.Background));
        VirtualClock::advance(1300);
        QCOMPARE(w.ScoreA->text(), QStringLiteral("1"));
    }

    // The computer's turn on the virtual clock: the answer box starts with the
    // article, one character a tick, always a prefix of the chosen answer,
    // 1200 ms to the first letter, 300 between letters, 1000 before entering,
    // and the verdict 1300 ms after that; a click for each letter that is not
    // a space, none with the effects off.
    void theComputerTypes_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<bool>("effects");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("from the article") << 7 << 7 << false << true << "a " << "a Band-Aid" << true;
        QTest::newRow("in capitals") << 7 << 7 << true << true << "A " << "A BAND-AID" << true;
        QTest::newRow("no click for a space") << 3 << 3 << false << true << "" << "watching TV" << true;
        QTest::newRow("a wrong guess") << 1 << 6 << false << true << "an " << "an apple" << false;
        QTest::newRow("effects off") << 3 << 3 << false << false << "" << "watching TV" << true;
    }
    void theComputerTypes()
    {
        QFETCH(int, word);
        QFETCH(int, choice);
        QFETCH(bool, capitals);
        QFETCH(bool, effects);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        againstTheComputer();
        loadTopic();
        Shared& s = shared();
        s.CapitalLetters = capitals;
        s.SoundEffectsOn = effects;
        s.CurrentPlayer = 1; // the computer has the first turn
        std::vector<double> draws = picks({word}, 9);
        for (int k = 0; k < 9; ++k)
            if (k != word)
                draws.push_back(pick(k, 9));
        Random::setSequence(draws + picks({choice}, 9));
        Guessing& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Computer"));
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), bgr(0x000000A0)); // a readable red
        QCOMPARE(int(w.game().board().ComputerGuess), choice);
        QVERIFY(w.AnswerBox->isVisible() && w.TextBox->isHidden());
        QCOMPARE(w.AnswerBox->text(), start);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.Background));
        QCOMPARE(w.Image1->picture().size(), QuestionMarkSize);
        w.Letter('a')->click(); // not a human's turn
        QCOMPARE(w.AnswerBox->text(), start);
        world->sound.played.clear();

        int shownChars = int(start.size());
        int wait = 1200;
        while (shownChars < typed.size()) {
            VirtualClock::advance(wait - 1);
            QCOMPARE(w.AnswerBox->text(), typed.left(shownChars));
            VirtualClock::advance(1);
            ++shownChars;
            QCOMPARE(w.AnswerBox->text(), typed.left(shownChars));
            QCOMPARE(gameTimersRunning(w), 1);
            wait = 300;
        }
        const int clicks = int(typed.mid(start.size()).remove(QLatin1Char(' ')).size());
        QCOMPARE(int(world->sound.names().count("click.wav")), effects ? clicks : 0);
        QCOMPARE(world->sound.played.size(), effects ? clicks : 0);

        VirtualClock::advance(999);
        QVERIFY(w.Timer4->isEnabled() && !w.Timer5->isEnabled());
        QCOMPARE(w.Image1->picture().size(), QuestionMarkSize);
        VirtualClock::advance(1);
        QVERIFY(!w.Timer4->isEnabled() && w.Timer5->isEnabled());
        QCOMPARE(w.Timer4->interval(), 1200);
        QCOMPARE(w.Image1->picture().size(), WordPictureSize);
        QCOMPARE(world->sound.names().last(), QStringLiteral("Toys%1.wav").arg(word));
        QCOMPARE(w.AnswerBox->text(), typed);

        VirtualClock::advance(1299);
        QCOMPARE(w.ScoreB->text(), QStringLiteral("0"));
        VirtualClock::advance(1);
        QCOMPARE(w.ScoreB->text(), QString::number(int(right)));
        const QStringList afterVerdict = world->sound.names().mid(clicks + 1);
        QCOMPARE(afterVerdict, effects ? QStringList{right ? "dingdong.wav" : "uhu.wav"} : QStringList{});
        QVERIFY(w.Command10->isVisible());
        QCOMPARE(gameTimersRunning(w), 0);
    }

    // Stop during the computer's typing: no timer is left running, "Next"
    // and the answer are gone, and the next game's computer waits 1200 ms
    // again before its first letter. The frame's own timers are not Stop's.
    void stopInTheMiddleOfTheComputersWord()
    {
        againstTheComputer();
        loadTopic();
        shared().CurrentPlayer = 1;
        Random::setSequence(picks({7, 0, 1, 2, 3, 4, 5, 6, 8}, 9) + picks({7}, 9));
        Guessing& w = open();
        click(w.Command1);
        VirtualClock::advance(1200 + 300);
        QCOMPARE(w.AnswerBox->text(), QStringLiteral("a Ba"));
        QCOMPARE(w.Timer4->interval(), 300);
        w.Timer3->start(); // as if the player set-up had just been cancelled
        click(w.Command2);
        QVERIFY(w.Timer3->isEnabled());
        w.Timer3->stop();
        QCOMPARE(VirtualClock::running(), 0);
        QCOMPARE(w.Timer4->interval(), 1200);
        expectReady(w);
        world->sound.played.clear();
        VirtualClock::advance(5000);
        QVERIFY(world->sound.played.isEmpty());

        shared().CurrentPlayer = 1;
        click(w.Command1);
        QCOMPARE(w.AnswerBox->text(), QStringLiteral("a "));
        VirtualClock::advance(1199);
        QCOMPARE(w.AnswerBox->text(), QStringLiteral("a "));
        VirtualClock::advance(1);
        QCOMPARE(w.AnswerBox->text(), QStringLiteral("a B"));
    }

    // Stop once the verdict is in hides "Next", which would otherwise stand
    // over "Start" and begin a turn of no game.
    void stopAfterTheVerdictHidesNext()
    {
        twoPlayers();
        loadTopic();
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
        Guessing& w = open();
        click(w.Command1);
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        VirtualClock::advance(1300);
        QVERIFY(w.Command10->isVisible());
        click(w.Command2);
        expectReady(w);
        QCOMPARE(w.ScoreA->text(), QStringLiteral("0")); // the scores stay until the next game
    }

    // Whole games against the computer, both keyboards in turn, to WinGame
    // at its top; the left stays where the box stood.
    void aWholeGameAgainstTheComputer_data()
    {
        QTest::addColumn<QList<int>>("rightFor");        // pictures the human names right
        QTest::addColumn<std::vector<double>>("choices"); // the computer's draws, turn by turn
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("scores");
        // The human names 0, 2, 6, 8 at once and 4 the second time; the
        // computer misses 1 once ("an apple") and names 3, 5, 7, then 1.
        QTest::newRow("the human wins") << QList<int>{0, 2, 6, 8, -4} << picks({6, 3, 5, 7, 1}, 9)
                                        << "Ann wins that game!" << QColor(0, 0, 0xFF) << "success.wav" << "5 4";
        // The human names nothing; the computer names every picture, the last
        // one right after the human missed it (the previous turn's word).
        QTest::newRow("the computer wins") << QList<int>{} << picks({1, 3, 5, 7, 0, 4, 8, 6, 2}, 9)
                                           << "Computer wins that game!" << QColor(0xA0, 0, 0) << "laugh.wav" << "0 9";
    }
    void aWholeGameAgainstTheComputer()
    {
        QFETCH(QList<int>, rightFor);
        QFETCH(std::vector<double>, choices);
        QFETCH(QString, line2);
        QFETCH(QColor, colour);
        QFETCH(QString, sound);
        QFETCH(QString, scores);
        againstTheComputer();
        loadTopic();
        shared().ShowKeyboard = true;
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9) + choices);
        Guessing& w = open();
        const int boxLeft = tw::left(&Windows::get<WinGame>());
        click(w.Command1);

        QList<int> seen; // pictures the human was shown, in order
        int humanTurns = 0;
        for (int steps = 0; boxes.shown.isEmpty(); ++steps) {
            QVERIFY2(steps < 200000, "the game does not end");
            QVERIFY(gameTimersRunning(w) <= 1);
            if (w.game().state() == State::Typing) {
                const int k = w.game().word();
                seen << k;
                const bool secondTime = seen.count(k) == 2;
                const bool right = rightFor.contains(k) || (secondTime && rightFor.contains(-k));
                const QString& word = Topic[k];
                const QString rest = right ? word.mid(guessing::article(word).size()) : QString();
                // The two keyboards take turns.
                if (++humanTurns % 2) {
                    QTest::keyClicks(w.focusWidget(), rest.toLower());
                    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
                } else {
                    typeOnScreen(w, rest);
                    click(w.Letter(0));
                }
                QCOMPARE(w.TextBox->text() == word, right);
                continue;
            }
            if (w.Command10->isVisible()) {
                QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.Command10));
                QTest::keyClick(w.focusWidget(), Qt::Key_Space);
                continue;
            }
            VirtualClock::advance(1);
        }
        QCOMPARE(boxes.shown.size(), 1);
        const auto& box = boxes.shown[0];
        QCOMPARE(box.box, QStringLiteral("WinGame"));
        QCOMPARE(box.line1, QString());
        QCOMPARE(box.line2, line2);
        QCOMPARE(box.colour2, colour);
        QCOMPARE(box.place, QPoint(boxLeft, tw::fromPx(w.y()) + tw::top(w.Background) + 4900));
        QCOMPARE(box.gameTimersRunning, 0);
        QCOMPARE(effectsPlayed().last(), sound);
        QCOMPARE(w.ScoreA->text() + " " + w.ScoreB->text(), scores);
        expectReady(w);
    }

    // A whole game with the keyboard alone, from the menu's button to the
    // result box: Tab and Enter on the menu, Enter on Start, each answer
    // typed and entered, Space on Next, Enter to close the box.
    void aWholeGameByKeysAlone()
    {
        twoPlayers();
        loadTopic();
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
        boxes.byKeys = true;
        fixture::menuOpened(); // the title picture gone: keys reach the buttons
        Menu& menu = Windows::get<Menu>();
        QVERIFY(tabTo(menu.SelectGame[3]));
        QVERIFY(pressKey(Qt::Key_Return));
        VirtualClock::advance(20 + 500);
        Guessing& w = Windows::get<Guessing>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), w.Command1); // the keyboard's once the window is active
        QVERIFY(pressKey(Qt::Key_Return)); // Start
        for (int steps = 0; boxes.shown.isEmpty(); ++steps) {
            QVERIFY2(steps < 100000, "the game does not end");
            if (w.game().state() == State::Typing) {
                const QString& word = Topic[w.game().word()];
                // The picture a screen reader hears of gives nothing away.
                QCOMPARE(accessibleName(w.Image1), QStringLiteral("Question mark"));
                QCOMPARE(unnamedControls(&w), QStringList());
                QVERIFY(typeKeys(word.mid(guessing::article(word).size()).toLower()));
                QVERIFY(pressKey(Qt::Key_Return));
            } else if (w.Command10->isVisible()) {
                QCOMPARE(QApplication::focusWidget(), w.Command10);
                QCOMPARE(accessibleName(w.Image1), Topic[w.game().word()]); // shown to everyone now
                QVERIFY(pressKey(Qt::Key_Space)); // Next
            } else {
                VirtualClock::advance(1);
            }
        }
        QCOMPARE(boxes.shown[0].box, QStringLiteral("WinGame"));
        QCOMPARE(w.ScoreA->text() + " " + w.ScoreB->text(), QStringLiteral("5 4"));
        expectReady(w);
    }

    // Every built-in word has at most 16 characters: the longest fit the
    // answer boxes at the laid-out size in both forms. An own word too long
    // for the box comes in a smaller font, on one line.
    void wordsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<bool>("laidOutSize");
        for (bool capitals : {false, true}) {
            for (const char* w : {"a steering wheel", "an exercise book", "a crossing guard", "horseback riding",
                                  "quarter past six", "Valentine's Day"})
                QTest::addRow("%s%s", w, capitals ? ", capitals" : "") << QString::fromLatin1(w) << capitals << true;
            QTest::addRow("an own word%s", capitals ? ", capitals" : "")
                << QStringLiteral("a wonderfully whimsical windmill of Wellington") << capitals << false;
        }
    }
    void wordsFitTheirBoxes()
    {
        QFETCH(QString, word);
        QFETCH(bool, capitals);
        QFETCH(bool, laidOutSize);
        QStringList words = Topic;
        words[1] = word;
        loadTopic(words);
        Shared& s = shared();
        s.CapitalLetters = capitals;
        s.TwoPlayers = true;
        s.PlayerOneName = "Computer"; // the program plays both sides
        s.PlayerTwoName = "Computer";
        Random::setSequence(picks({1, 0, 2, 3, 4, 5, 6, 7, 8}, 9) + picks({1}, 9));
        Guessing& w = open();
        click(w.Command1);
        const QString shown = capitals ? wordforms::capital(word) : word;
        VirtualClock::advance(1200 + 300 * (shown.size() - guessing::article(word).size() - 1));
        QCOMPARE(w.AnswerBox->text(), shown);
        const QFont laidOut = fonts::comic(21.75);
        QCOMPARE(w.AnswerBox->font().pixelSize() == laidOut.pixelSize(), laidOutSize);
        QVERIFY(QFontMetrics(w.AnswerBox->font()).horizontalAdvance(shown) < w.AnswerBox->width() - 2);

        // A human's box takes the same font for the same word.
        s.PlayerOneName = "Ann";
        s.CurrentPlayer = 2;
        Random::setSequence(picks({1, 0, 2, 3, 4, 5, 6, 7, 8}, 9));
        click(w.Command2);
        click(w.Command1);
        QCOMPARE(w.game().word(), 1);
        QCOMPARE(w.TextBox->font().pixelSize() == laidOut.pixelSize(), laidOutSize);
        QVERIFY(QFontMetrics(w.TextBox->font()).horizontalAdvance(shown) < w.TextBox->width() - 4);
        click(w.Command2);
        QCOMPARE(w.TextBox->font().pixelSize(), laidOut.pixelSize());
    }

    // Names are plain text, shortened to stay on the board and in the box.
    void longNamesAreShortened()
    {
        Shared& s = shared();
        s.TwoPlayers = true;
        s.PlayerOneName = QString(25, QLatin1Char('W'));
        s.PlayerTwoName = QStringLiteral("<b>Bob</b>");
        loadTopic();
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
        Guessing& w = open();
        QVERIFY(w.PlayA->text().endsWith(QChar(0x2026)));
        QCOMPARE(w.PlayB->text(), QStringLiteral("<b>Bob</b>"));
        for (QLabel* l : {w.PlayA, w.PlayB, w.PlayerName, w.AnswerBox, w.WordList, w.WordBox}) {
            QCOMPARE(l->textFormat(), Qt::PlainText);
        }
        QVERIFY(tw::left(w.PlayA) + tw::width(w.PlayA) <= tw::width(w.Background));
        click(w.Command1);
        QVERIFY(w.PlayerName->text().startsWith(QStringLiteral("Player: WWW")));
        QVERIFY(tw::left(w.PlayerName) + tw::width(w.PlayerName) <= tw::width(w.Background));

        WinGame& box = Windows::get<WinGame>();
        box.setWinner(s.PlayerOneName, QStringLiteral(" wins that game!"));
        QVERIFY(box.Label2->text().endsWith(QStringLiteral("\u2026 wins that game!")));
    }

    // The word list: words 0..8 of the topic, in capitals while they are in
    // use, in a panel 300 wider than the list; hidden when not asked for.
    void theWordList_data()
    {
        QTest::addColumn<bool>("showWords");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("first");
        QTest::newRow("small letters") << true << false << "a cat\nan owl\n";
        QTest::newRow("capitals") << true << true << "A CAT\nAN OWL\n";
        QTest::newRow("not shown") << false << false << "";
    }
    void theWordList()
    {
        QFETCH(bool, showWords);
        QFETCH(bool, capitals);
        QFETCH(QString, first);
        twoPlayers();
        loadTopic();
        shared().HideUsedWords = showWords;
        shared().CapitalLetters = capitals;
        Guessing& w = open();
        click(w.Command1);
        QCOMPARE(w.Picture1->isVisible(), showWords);
        if (!showWords)
            return;
        const QString list = w.WordList->text();
        QVERIFY(list.startsWith(first));
        QCOMPARE(list.count('\n'), 9);
        QVERIFY(!list.contains(capitals ? "DOG" : "dog")); // words 9..11 are not played
        QCOMPARE(tw::width(w.Picture1), tw::width(w.WordList) + 300);
        QVERIFY(tw::height(w.WordList) + 60 <= tw::height(w.Picture1));
        click(w.Command2);
        QVERIFY(w.Picture1->isHidden());
    }

    // A picture that cannot be loaded shows a white face with the word (or
    // the question mark) instead, so that nothing stale stays in the frame.
    void picturesThatCannotBeLoaded()
    {
        twoPlayers();
        loadTopic();
        QFile::remove(app.path() + "Pictures/question_mark.jpg");
        QFile::remove(app.path() + "Pictures/Toys/Toys0.jpg");
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
        Guessing& w = open();
        click(w.Command1);
        const QImage hidden = w.Image1->picture();
        QVERIFY(hasInk(hidden));
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        const QImage face = w.Image1->picture();
        QVERIFY(hasInk(face));
        QVERIFY(face != hidden);
    }

    void nextFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("English") << 1 << "";
        QTest::newRow("French") << 2 << " Suivant ";
        QTest::newRow("German") << 3 << " Weiter ";
        QTest::newRow("Polish") << 4 << "";
    }
    void nextFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, tooltip);
        twoPlayers();
        loadTopic();
        shared().InterfaceLanguage = std::int16_t(language);
        Random::setSequence(picks({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9));
        Guessing& w = open();
        QCOMPARE(w.Command10->toolTip(), tooltip);
        click(w.Command1);
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        VirtualClock::advance(1300);
        hoverOver(w.Command10, QPoint(4, 4));
        QCOMPARE(int(w.Hover->HoverLabelIndex), 3);
        VirtualClock::advance(700);
        QCOMPARE(w.PolishLabel[3]->isVisible(), language == 4);
        click(w.Command10);
        QVERIFY(w.PolishLabel[3]->isHidden());
    }

private:
    // A topic in folder "Toys", with pictures and recordings.
    void loadTopic(const QStringList& words = Topic)
    {
        fixture::loadedTopic(app, "Toys", words, [](int) {
            return pictureFile(WordPictureSize.width(), WordPictureSize.height(), Qt::darkMagenta);
        });
    }
    // As the menu opens the game.
    Guessing& open()
    {
        Windows::get<Menu>().show();
        click(Windows::get<Menu>().SelectGame[3]);
        VirtualClock::advance(20 + 500);
        Guessing& w = Windows::get<Guessing>();
        // Focus moves (and its events come) only in the active window.
        w.activateWindow();
        [&] {
            QVERIFY(w.isVisible() && w.Command1->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(&w));
        }();
        return w;
    }
    // Clicks the on-screen key of each character.
    static void typeOnScreen(Guessing& w, const QString& text)
    {
        for (QChar c : text)
            click(w.Letter(c.isLetter() ? c.toLower().unicode() : c.unicode()));
    }
    QStringList effectsPlayed() const
    {
        QStringList out;
        for (const QString& n : world->sound.names())
            if (Effects.contains(n))
                out << n;
        return out;
    }
    void expectReady(Guessing& w)
    {
        const QList<QPushButton*> ready = {w.Command1, w.Command3, w.Command4, w.Command5, w.Command6, w.Command7, w.Command8};
        for (QPushButton* b : ready)
            QVERIFY(b->isVisible());
        QVERIFY(w.Command2->isHidden() && w.Command10->isHidden());
        QVERIFY(w.TextBox->isVisible() && !w.TextBox->isEnabled());
        QCOMPARE(w.TextBox->text(), QString());
        QVERIFY(w.AnswerBox->isHidden() && w.PlayerName->isHidden());
        QCOMPARE(w.PlayerName->text(), QString());
        QVERIFY(w.Picture1->isHidden() && w.Picture2->isHidden());
        QVERIFY(w.PictureBox->isVisible() && w.WordBox->isVisible());
        QVERIFY(w.Image1->picture().isNull());
        QCOMPARE(w.WordBox->text(), QString());
        QCOMPARE(gameTimersRunning(w), 0);
        QCOMPARE(w.Timer4->interval(), 1200);
        QCOMPARE(w.game().state(), State::Ready);
        QCOMPARE(w.focusWidget(), w.Command1);
    }
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;
    ResultBoxes<Look> boxes;
};

QTEST_MAIN(GuessingTest)
#include "tst_guessing.moc"
