// Three in a Row driven through its window on the virtual clock, with
// scripted draws: moves and their flash, refused clicks, used words, the
// result box, who starts next, Stop at any moment, missing pictures, names,
// and whole games against the computer at each level.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "games/topic/connections.h"
#include "games/topic/connections_computer.h"
#include "menus/menu.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "setup/result_boxes.h"
#include "draws_script.h"
#include "fixtures.h"
#include "testkit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace connections;

using fixture::againstTheComputer;
using fixture::twoPlayers;

namespace {
using testdraws::pick;

constexpr Order Straight{0, 1, 2, 3, 4, 5, 6, 7, 8};
// Box k shows the word of cell 8 - k.
constexpr Order Reversed{8, 7, 6, 5, 4, 3, 2, 1, 0};

// Draws that deal pictures and then words in these orders, then the rest.
std::vector<double> dealing(const Order& pictures, const Order& words, std::initializer_list<int> then = {})
{
    std::vector<double> out;
    for (int v : pictures)
        out.push_back(pick(v, 9));
    for (int v : words)
        out.push_back(pick(v, 9));
    for (int v : then)
        out.push_back(pick(v, 9));
    return out;
}

const QStringList Effects = {"success.wav", "laugh.wav", "complete.wav"};
const QColor Blue = qbColor(9), Red = qbColor(12);
// The players' names and result lines: blue, and a dark red that can be read.
const QColor NameBlue = bgr(0x00FF0000), NameRed = bgr(0x000000A0);
const QColor TileColour(0x80, 0x40, 0x20), PlayerOneSquare(0, 0, 0xFF), PlayerTwoSquare(0xFF, 0, 0);

// What the game showed while a result box was up.
struct Look {
    bool gameTimerRunning = false;
};

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}
} // namespace

class ConnectionsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        boxes.clear();
        app.setAsProgramFolder();
        for (const QString& e : Effects)
            app.write("Sounds/" + e, tinyWav());
        app.write("Pictures/santa fe stucco.bmp", pictureFile(256, 256, TileColour, "BMP"));
        app.write("Pictures/blue.jpg", pictureFile(186, 140, PlayerOneSquare));
        app.write("Pictures/red.jpg", pictureFile(186, 140, PlayerTwoSquare));
        boxes.onlyResultBoxes = true;
        boxes.look = [](Look& s) {
            Connections& w = Windows::get<Connections>();
            for (Timer* t : {w.TimerFlash, w.TimerFlash2, w.Timer4, w.Timer2, w.OpeningTimer, w.Timer3})
                s.gameTimerRunning = s.gameTimerRunning || t->isEnabled();
        };
        boxes.listen(*world);
    }
    void cleanup() { world.reset(); }

    void boardLayout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips"); // in its parent
        QTest::newRow("Picture1") << "Picture1" << QRect(2790, 240, 8430, 6450);
        QTest::newRow("PictureBox(0)") << "PictureBox0" << QRect(0, 0, 2790, 2100);
        QTest::newRow("PictureBox(5)") << "PictureBox5" << QRect(5550, 2085, 2790, 2100);
        QTest::newRow("PictureBox(7)") << "PictureBox7" << QRect(2775, 4140, 2790, 2100);
        QTest::newRow("Shape1(7)") << "Shape17" << QRect(30, 30, 2700, 2010);
        QTest::newRow("Image2(5)") << "Image25" << QRect(5580, 2085, 2790, 2085);
        QTest::newRow("Image2(7)") << "Image27" << QRect(2790, 4170, 2790, 2085);
        QTest::newRow("Shape2(0)") << "Shape20" << QRect(30, 30, 2760, 2040);
        QTest::newRow("Shape2(5)") << "Shape25" << QRect(5580, 2105, 2760, 2040);
        QTest::newRow("Shape2(7)") << "Shape27" << QRect(2820, 4170, 2760, 2040);
        QTest::newRow("WordBox(0)") << "WordBox0" << QRect(720, 7260, 3690, 495);
        QTest::newRow("WordBox(5)") << "WordBox5" << QRect(9540, 7980, 3690, 495);
        QTest::newRow("WordBox(7)") << "WordBox7" << QRect(5130, 8700, 3690, 495);
        QTest::newRow("HighLight(0)") << "HighLight0" << QRect(645, 7185, 3840, 645);
        QTest::newRow("HighLight(5)") << "HighLight5" << QRect(9465, 7905, 3840, 645);
        QTest::newRow("HighLight(7)") << "HighLight7" << QRect(5055, 8625, 3840, 645);
    }
    void boardLayout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        Connections& w = Windows::get<Connections>();
        // Made with the tile in every cell, before any game or dialog.
        QCOMPARE(w.PictureBox[4]->picture().size(), QSize(256, 256));
        const QWidget* c = w.findChild<QWidget*>(control);
        QVERIFY(c);
        QCOMPARE(tw::geometry(c), twips);
    }

    // The ready state shows the tile in every cell; Start deals pictures
    // and words; a click flashes the word's band and its picture's frame in
    // the player's colour for 1.8 s and then claims the cell.
    void aMoveFlashesThenClaimsTheCell()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(dealing(Straight, Reversed));
        Connections& w = open();
        for (int i = 0; i < Cells; ++i) {
            QVERIFY(!w.PictureBox[i]->isHidden() && w.Image2[i]->isHidden());
            QCOMPARE(w.PictureBox[i]->picture().size(), QSize(256, 256));
            QVERIFY(w.WordBox[i]->isHidden());
        }
        QVERIFY(w.PlayerName->isHidden());

        click(w.Command1);
        QCOMPARE(tw::top(w.Command2), 9420);
        for (int i = 0; i < Cells; ++i) {
            QCOMPARE(w.PictureBox[i]->picture().size(), QSize(186, 140)); // the cell-size picture, as it is
            QVERIFY(w.Image2[i]->isHidden());
            QCOMPARE(w.WordBox[i]->text(), QStringLiteral("word %1").arg(8 - i));
            QVERIFY(w.WordBox[i]->isVisible());
        }
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Ann"));
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), NameBlue);
        QVERIFY(shared().AcceptingInput);

        QTest::mouseClick(w.WordBox[2], Qt::LeftButton); // word 6: the picture of cell 6
        QCOMPARE(world->sound.names().last(), QStringLiteral("Birds6.wav"));
        QCOMPARE(shared().ScratchPath, QStringLiteral("Birds/Birds6.wav"));
        QVERIFY(!shared().AcceptingInput);
        QVERIFY(w.TimerFlash->isEnabled() && !w.TimerFlash2->isEnabled());
        QCOMPARE(w.HighLight[2]->fillColor(), Blue);
        QCOMPARE(w.Shape1[6]->borderColor(), Blue);
        for (int tick = 0; tick < 9; ++tick) {
            const bool lit = tick % 2 == 0;
            QCOMPARE(w.HighLight[2]->isVisible(), lit);
            QCOMPARE(w.Shape1[6]->isVisible(), lit);
            QVERIFY(near(w.PictureBox[6]->picture().pixelColor(90, 70), Qt::darkMagenta));
            VirtualClock::advance(200);
        }
        QVERIFY(w.HighLight[2]->isHidden() && w.Shape1[6]->isHidden());
        QVERIFY(!w.TimerFlash->isEnabled());
        QVERIFY(near(w.PictureBox[6]->picture().pixelColor(90, 70), PlayerOneSquare));
        QCOMPARE(w.game().cellOwner()[6], PlayerOne);
        QVERIFY(w.WordBox[2]->isHidden()); // used words are hidden unless the options keep them
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Bob"));
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), NameRed);
        QVERIFY(shared().AcceptingInput);
        QCOMPARE(shared().CurrentPlayer, PlayerTwo);
    }

    // A double click on a word is one move, its word spoken once.
    void aDoubleClickOnAWordIsOneMove()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(dealing(Straight, Reversed));
        Connections& w = open();
        click(w.Command1);
        world->sound.played.clear();
        doubleClick(w.WordBox[2]);
        QCOMPARE(world->sound.names(), QStringList{"Birds6.wav"});
        QCOMPARE(w.game().chosenBox(), 2);
        VirtualClock::advance(1800);
        QCOMPARE(w.game().cellOwner()[6], PlayerOne);
        QCOMPARE(shared().CurrentPlayer, PlayerTwo);
        QCOMPARE(world->beeps, 0);
    }

    // Nothing happens for a click before the game, during a flash, during the
    // computer's wait or between the deciding move and the result.
    void clicksThatAreRefused()
    {
        againstTheComputer();
        loadTopic(9);
        shared().Difficulty = Expert;
        shared().LastWinner = PlayerOne; // the computer starts
        // The computer opens in corner 2 (a draw of 4 is redrawn).
        Random::setSequence(dealing(Straight, Straight, {4, 2}));
        Connections& w = open();
        w.WordBox_Click(0); // no game yet
        QCOMPARE(w.game().state(), State::Ready);

        click(w.Command1);
        QTest::mouseClick(w.WordBox[0], Qt::LeftButton);
        VirtualClock::advance(1599);
        QTest::mouseClick(w.WordBox[1], Qt::LeftButton);
        for (int k = 0; k < Cells; ++k)
            QVERIFY(w.HighLight[k]->isHidden());
        QVERIFY(w.game().state() == State::ComputerThinking);
        const int heard = int(world->sound.played.size());

        VirtualClock::advance(1); // the computer's move, 1600 ms after its turn began
        QCOMPARE(w.game().chosenBox(), 2);
        QVERIFY(w.HighLight[2]->isVisible());
        QCOMPARE(w.HighLight[2]->fillColor(), Red);
        QVERIFY(!w.ComputerClicking);
        QCOMPARE(world->sound.played.size(), heard + 1);
        VirtualClock::advance(400);
        QTest::mouseClick(w.WordBox[5], Qt::LeftButton); // while the move flashes
        QCOMPARE(w.game().chosenBox(), 2);
        QVERIFY(w.HighLight[5]->isHidden());
        QCOMPARE(world->sound.played.size(), heard + 1);
        VirtualClock::advance(1400);
        QCOMPARE(w.game().cellOwner()[2], PlayerTwo);
        QVERIFY(near(w.PictureBox[2]->picture().pixelColor(90, 70), PlayerTwoSquare));
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Ann"));
        QCOMPARE(world->beeps, 0);
    }

    // A whole game with the keyboard alone, from the menu's button to the
    // result box: Tab to the game and the words, the arrows between words
    // (over the used ones, which hide), Enter and Space to take one; a key
    // the board cannot take is heard, not lost.
    void aWholeGameByKeysAlone()
    {
        twoPlayers();
        loadTopic(9);
        Random::setSequence(dealing(Straight, Straight)); // word box k names cell k
        boxes.byKeys = true;
        fixture::menuOpened(); // the title picture gone: keys reach the buttons
        Menu& menu = Windows::get<Menu>();
        QVERIFY(tabTo(menu.SelectGame[2]));
        QVERIFY(pressKey(Qt::Key_Space));
        VirtualClock::advance(20 + 500);
        Connections& w = Windows::get<Connections>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), w.Command1); // the keyboard's once the window is active
        QVERIFY(pressKey(Qt::Key_Return)); // Start
        QCOMPARE(w.game().state(), State::WaitingForMove);
        QCOMPARE(unnamedControls(&w), QStringList()); // board and words, for a screen reader
        QCOMPARE(QApplication::focusWidget(), w.Command2); // Stop, not a button just hidden
        QVERIFY(pressKey(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), w.WordBox[0]); // round to the top, the first word

        QVERIFY(tabTo(w.WordBox[0]));
        QVERIFY(pressKey(Qt::Key_Space)); // Ann: cell 0
        QCOMPARE(w.game().chosenCell(), 0);
        pressKey(Qt::Key_Return); // during the flash: refused, and heard
        QCOMPARE(world->beeps, 1);
        VirtualClock::advance(1800);
        QVERIFY(w.WordBox[0]->isHidden());
        QCOMPARE(QApplication::focusWidget(), w.WordBox[1]); // on to the next word, not back to the top

        // Bob 1, Ann 4, Bob 2, then Ann 8: Ann's diagonal.
        for (int box : {1, 4, 2}) {
            QVERIFY(arrowTo(w.WordBox[box]));
            QVERIFY(pressKey(Qt::Key_Return));
            QCOMPARE(w.game().chosenCell(), box);
            VirtualClock::advance(1800);
        }
        QCOMPARE(world->beeps, 1);
        QCOMPARE(QApplication::focusWidget(), w.WordBox[3]);
        pressKey(Qt::Key_Left); // the left edge: nowhere to go, heard
        QCOMPARE(world->beeps, 2);
        QCOMPARE(QApplication::focusWidget(), w.WordBox[3]);
        QVERIFY(arrowTo(w.WordBox[8]));
        QVERIFY(pressKey(Qt::Key_Space));
        VirtualClock::advance(1800);
        VirtualClock::advance(1000);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("Ann wins that game!"));
        expectReady(w); // closed with Enter; Start has the focus again
    }

    // A line made with the ninth move wins. The starter is the loser of the
    // game before, Matchmaker's as well, and the next game is the loser's.
    void aWinWithTheNinthMove()
    {
        twoPlayers();
        loadTopic(9);
        shared().LastWinner = PlayerOne; // Ann has just won a game of Matchmaker
        Random::setSequence(dealing(Straight, Straight));
        Connections& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Bob"));
        QCOMPARE(shared().LastWinner, 0);
        // Bob 0 4 5 7 8 (the diagonal 0 4 8 with his last), Ann 1 2 3 6.
        playCells(w, {0, 1, 4, 2, 5, 3, 7, 6});
        QVERIFY(!w.Timer4->isEnabled() && !w.Timer2->isEnabled());
        playCells(w, {8});
        QCOMPARE(w.game().moveNumber(), 10);
        QCOMPARE(shared().LastWinner, PlayerTwo);
        QVERIFY(w.Timer2->isEnabled());
        QVERIFY(!shared().AcceptingInput);
        const std::int64_t claimed = VirtualClock::now();
        QTest::mouseClick(w.WordBox[0], Qt::LeftButton); // after the game: nothing
        QCOMPARE(world->beeps, 0);
        VirtualClock::advance(999);
        QVERIFY(boxes.shown.isEmpty());
        VirtualClock::advance(1);

        QCOMPARE(boxes.shown.size(), 1);
        const auto& box = boxes.shown[0];
        QCOMPARE(box.box, QStringLiteral("WinGame"));
        QCOMPARE(box.line1, QString());
        QCOMPARE(box.line2, QStringLiteral("Bob wins that game!"));
        QCOMPARE(box.colour2, NameRed);
        QCOMPARE(box.at - claimed, 1000);
        QVERIFY(!box.gameTimerRunning);
        QCOMPARE(box.place, QPoint(tw::fromPx(w.x()) + tw::left(w.Background) + 4920,
                                   tw::fromPx(w.y()) + tw::top(w.Background) + 7260));
        QCOMPARE(effectsPlayed(), QStringList{"success.wav"});
        expectReady(w);

        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Ann"));
    }

    // A full board without a line: nobody wins, in the window-text colour,
    // and the other player starts the next game.
    void aFullBoardIsNoOnesGame()
    {
        twoPlayers();
        loadTopic(9);
        setForeColour(Windows::get<WinGame>().Label2, Qt::red); // as a game before left it
        Random::setSequence(dealing(Reversed, Straight));
        Connections& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Ann"));
        playCells(w, {0, 1, 2, 4, 3, 5, 7, 6, 8});
        VirtualClock::advance(1000);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("No-one wins that game!"));
        QCOMPARE(boxes.shown[0].colour2, windowTextColour());
        QCOMPARE(effectsPlayed(), QStringList{"complete.wav"});
        QCOMPARE(shared().LastWinner, NoOne);
        expectReady(w);

        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Bob"));
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), NameRed);
        QVERIFY(shared().AcceptingInput);
    }

    // A used word clicked again flashes, beeps and keeps the turn (with used
    // words kept); hidden, it cannot be clicked at all.
    void aUsedWordClickedAgain_data()
    {
        QTest::addColumn<bool>("hideUsedWords");
        QTest::newRow("keep used words") << false;
        QTest::newRow("hide used words") << true;
    }
    void aUsedWordClickedAgain()
    {
        QFETCH(bool, hideUsedWords);
        twoPlayers();
        loadTopic(9);
        shared().HideUsedWords = hideUsedWords;
        Random::setSequence(dealing(Straight, Reversed));
        Connections& w = open();
        click(w.Command1);
        playCells(w, {4}); // Ann: box 4
        QCOMPARE(w.WordBox[4]->isHidden(), hideUsedWords);

        QTest::mouseClick(w.WordBox[4], Qt::LeftButton); // Bob, the same word
        if (hideUsedWords) {
            QCOMPARE(w.game().state(), State::WaitingForMove);
            QVERIFY(!w.TimerFlash->isEnabled() && !w.TimerFlash2->isEnabled());
        } else {
            // The square flashes in Bob's colour, then a beep, and Bob again.
            QVERIFY(w.Shape1[4]->isVisible());
            QCOMPARE(w.Shape1[4]->borderColor(), Red);
            VirtualClock::advance(1799);
            QCOMPARE(world->beeps, 0);
            VirtualClock::advance(1);
            QCOMPARE(world->beeps, 1);
            QVERIFY(w.Shape1[4]->isHidden() && w.HighLight[4]->isHidden());
        }
        QCOMPARE(w.game().cellOwner()[4], PlayerOne);
        QCOMPARE(w.game().moveNumber(), 2);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Bob"));
        QVERIFY(shared().AcceptingInput);
        playCells(w, {0});
        QCOMPARE(w.game().cellOwner()[0], PlayerTwo);
    }

    // Stop at any moment of a game leaves the ready state and no timer of
    // the game running, and nothing happens afterwards.
    void stopAtAnyMoment_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("a move flashing") << "flash";
        QTest::newRow("the computer waiting") << "computer";
        QTest::newRow("the computer's move flashing") << "computer flash";
        QTest::newRow("before the result") << "result";
    }
    void stopAtAnyMoment()
    {
        QFETCH(QString, moment);
        if (moment.startsWith("computer"))
            againstTheComputer();
        else
            twoPlayers();
        loadTopic(9);
        shared().LastWinner = moment.startsWith("computer") ? PlayerOne : 0;
        Random::setSequence(dealing(Straight, Straight));
        Connections& w = open();
        click(w.Command1);
        if (moment == "flash") {
            QTest::mouseClick(w.WordBox[3], Qt::LeftButton);
            VirtualClock::advance(500);
        } else if (moment == "computer") {
            VirtualClock::advance(800);
        } else if (moment == "computer flash") {
            VirtualClock::advance(1600 + 200);
            QCOMPARE(w.game().state(), State::Flashing);
        } else {
            playCells(w, {0, 3, 1, 4, 2});
            VirtualClock::advance(500);
        }
        click(w.Command2);
        expectReady(w);
        QCOMPARE(VirtualClock::running(), 0);
        const int heard = int(world->sound.played.size());
        VirtualClock::advance(10000);
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(int(world->sound.played.size()), heard);
        QCOMPARE(w.game().state(), State::Ready);
    }

    // A built-in topic without a cell-size picture shows its normal picture
    // stretched, and a word with no picture at all a white face with the
    // word; its move flashes the stretched cell's frame.
    void missingPictures()
    {
        twoPlayers();
        loadTopic(9);
        QFile::remove(app.path() + "Pictures/Birds/Birds3a.jpg");
        QFile::remove(app.path() + "Pictures/Birds/Birds5a.jpg");
        QFile::remove(app.path() + "Pictures/Birds/Birds5.jpg");
        Random::setSequence(dealing(Straight, Straight));
        Connections& w = open();
        click(w.Command1);
        QVERIFY(w.PictureBox[3]->isHidden() && !w.Image2[3]->isHidden());
        QCOMPARE(w.Image2[3]->picture().size(), QSize(250, 180));
        expectWordFace(w, 5, QStringLiteral("word 5"));

        QTest::mouseClick(w.WordBox[5], Qt::LeftButton);
        QVERIFY(w.TimerFlash2->isEnabled() && !w.TimerFlash->isEnabled());
        QVERIFY(w.Shape2[5]->isVisible() && w.Shape1[5]->isHidden());
        VirtualClock::advance(1800);
        QVERIFY(w.Image2[5]->isHidden() && !w.PictureBox[5]->isHidden());
        QVERIFY(near(w.PictureBox[5]->picture().pixelColor(90, 70), PlayerOneSquare));

        // Without its square's picture a claimed cell still takes the player's colour.
        QFile::remove(app.path() + "Pictures/red.jpg");
        playCells(w, {0});
        QVERIFY(w.PictureBox[0]->picture().isNull());
        QCOMPARE(w.PictureBox[0]->backColor(), Red);
    }

    // An own word file shows its numbered pictures stretched, with its
    // recordings; one that cannot be loaded leaves the word on a white face.
    void ownWordFilePictures()
    {
        twoPlayers();
        Shared& s = shared();
        s.OwnFileInUse = true;
        s.OwnFileFolder = app.path() + "mine/";
        s.TopicFolder = "pets";
        s.WordCount = 9;
        s.CapitalLetters = true;
        for (int k = 0; k < 9; ++k) {
            s.TopicWords[k] = QStringLiteral("pet %1").arg(k);
            s.TopicWordsUpper[k] = s.TopicWords[k].toUpper();
            s.PictureNumbers[k] = s.SoundNumbers[k] = std::int16_t(30 + k);
            if (k != 7)
                app.write(QStringLiteral("mine/pets%1.jpg").arg(30 + k), pictureFile(120, 90, Qt::darkMagenta));
            app.write(QStringLiteral("mine/pets%1a.jpg").arg(30 + k), pictureFile(186, 140, Qt::green));
        }
        Random::setSequence(dealing(Straight, Straight));
        Connections& w = open();
        click(w.Command1);
        QVERIFY(w.PictureBox[0]->isHidden() && !w.Image2[0]->isHidden());
        QCOMPARE(w.Image2[0]->picture().size(), QSize(120, 90));
        expectWordFace(w, 7, QStringLiteral("PET 7"));
        QCOMPARE(w.WordBox[7]->text(), QStringLiteral("PET 7"));
        QTest::mouseClick(w.WordBox[2], Qt::LeftButton);
        QCOMPARE(s.ScratchPath, app.path() + "mine/pets32.wav");
    }

    // A word's length and capitals decide its box's size; a topic of twelve
    // words deals its first nine.
    void wordsOnTheBoxes()
    {
        twoPlayers();
        loadTopic(12);
        Shared& s = shared();
        s.TopicWords[8] = QStringLiteral("a word of twenty-one"); // 20 characters
        Random::setSequence({0.9999});
        Connections& w = open();
        click(w.Command1);
        QCOMPARE(w.game().playOrder()[0], 8);
        QCOMPARE(w.WordBox[0]->text(), QStringLiteral("a word of twenty-one"));
        QCOMPARE(w.WordBox[0]->font().pixelSize(), fonts::comic(14).pixelSize());
        QCOMPARE(w.WordBox[1]->font().pixelSize(), fonts::comic(16).pixelSize());
        for (int k = 0; k < Cells; ++k)
            QVERIFY(w.game().wordOrder()[k] < 9);
    }

    // The viewer shows a word's ".bmp" picture when there is one, else its ".jpg".
    void theViewerTriesTheBmpFirst()
    {
        twoPlayers();
        loadTopic(9);
        app.write("Pictures/Birds/Birds0.bmp", pictureFile(200, 150, Qt::green, "BMP"));
        Connections& w = open();
        click(w.Command6);
        QVERIFY(w.Picture1->isHidden());
        QCOMPARE(tw::top(w.Command2), 8880);
        QCOMPARE(w.ViewerPicture->picture().size(), QSize(200, 150));
        click(w.Command9);
        QCOMPARE(w.ViewerPicture->picture().size(), QSize(250, 180));
        click(w.Command2);
        QVERIFY(w.Picture1->isVisible());
    }

    // Names are plain text on the board and in the result box; a long name
    // is shortened so that the turn line stays on the panel.
    void namesArePlainTextAndStayOnTheBoard()
    {
        Shared& s = shared();
        s.TwoPlayers = true;
        s.PlayerOneName = QStringLiteral("<u>Zoe");
        s.PlayerTwoName = QString(25, QChar('W'));
        loadTopic(9);
        Random::setSequence(dealing(Straight, Straight));
        Connections& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->textFormat(), Qt::PlainText);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: <u>Zoe"));
        playCells(w, {0});
        QVERIFY(w.PlayerName->text().startsWith(QStringLiteral("Player: WWW")));
        QVERIFY(tw::left(w.PlayerName) + tw::width(w.PlayerName) <= tw::width(w.Background));
        playCells(w, {3, 1, 4, 2});
        VirtualClock::advance(1000);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("<u>Zoe wins that game!"));
        QCOMPARE(Windows::get<WinGame>().Label2->textFormat(), Qt::PlainText);
    }

    // Player one named "Computer": the program plays player one's side,
    // with player one's colour, and never hands its move to the human.
    void aPlayerOneNamedComputerIsPlayedByTheProgram()
    {
        Shared& s = shared();
        s.TwoPlayers = true;
        s.PlayerOneName = QStringLiteral("Computer");
        s.PlayerTwoName = QStringLiteral("Bob");
        s.Difficulty = Intermediate;
        loadTopic(9);
        // Chance gives cells 0 and then 1; the third move completes the row.
        Random::setSequence(dealing(Straight, Straight, {0, 1}));
        Connections& w = open();
        click(w.Command1);
        QCOMPARE(w.PlayerName->text(), QStringLiteral("Player: Computer"));
        QCOMPARE(w.PlayerName->palette().color(QPalette::WindowText), NameBlue);
        QVERIFY(!shared().AcceptingInput && w.Timer4->isEnabled());
        VirtualClock::advance(1600 + 1800);
        QCOMPARE(w.game().cellOwner()[0], PlayerOne);
        QVERIFY(near(w.PictureBox[0]->picture().pixelColor(90, 70), PlayerOneSquare));
        playCells(w, {3});
        VirtualClock::advance(1600 + 1800);
        QCOMPARE(w.game().cellOwner()[1], PlayerOne);
        playCells(w, {4}); // Bob threatens 3 4 5; the computer has 0 1 and wins at 2
        VirtualClock::advance(1600 + 1800);
        QCOMPARE(w.game().cellOwner()[2], PlayerOne);
        VirtualClock::advance(1000);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, QStringLiteral("Computer wins that game!"));
        QCOMPARE(boxes.shown[0].colour2, bgr(0x00FF0000));
        QCOMPARE(effectsPlayed(), QStringList{"laugh.wav"});
    }

    // One player against the computer to the end, at each level, either
    // side starting. The human takes the first free cell each turn; the
    // computer moves 1600 ms after its turn begins, always on a free cell,
    // by clicking that cell's word.
    void aWholeGameAgainstTheComputer_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("computerStarts");
        QTest::addColumn<QString>("winnerLine");
        QTest::newRow("Beginner, the human starting") << 1 << false << "Ann wins that game!";
        QTest::newRow("Beginner, the computer starting") << 1 << true << "Computer wins that game!";
        QTest::newRow("Intermediate, the human starting") << 2 << false << "Computer wins that game!";
        QTest::newRow("Intermediate, the computer starting") << 2 << true << "Computer wins that game!";
        QTest::newRow("Expert, the human starting") << 3 << false << "Computer wins that game!";
        QTest::newRow("Expert, the computer starting") << 3 << true << "Computer wins that game!";
    }
    void aWholeGameAgainstTheComputer()
    {
        QFETCH(int, level);
        QFETCH(bool, computerStarts);
        QFETCH(QString, winnerLine);
        againstTheComputer();
        loadTopic(9);
        shared().Difficulty = std::int16_t(level);
        shared().LastWinner = computerStarts ? PlayerOne : 0;
        // The deal, then chance for the computer: 8, 7, 6, ... over and over.
        Random::setSequence(dealing(Reversed, Straight, {8, 7, 6, 5, 4, 3, 2, 1, 0}));
        Connections& w = open();
        click(w.Command1);

        Board before{};
        std::int64_t turnBegan = VirtualClock::now();
        int steps = 0, computerMoves = 0;
        while (boxes.shown.isEmpty()) {
            QVERIFY2(++steps < 1000, "the game does not end");
            const Game& g = w.game();
            if (g.state() == State::WaitingForMove) {
                int cell = 0;
                while (g.cellOwner()[cell] != Free)
                    ++cell;
                QTest::mouseClick(w.WordBox[g.boxOf(cell)], Qt::LeftButton);
                QCOMPARE(g.state(), State::Flashing);
            }
            const bool computersTurn = g.state() == State::ComputerThinking;
            VirtualClock::advance(100);
            if (!boxes.shown.isEmpty())
                break; // the result has come and gone: the board is cleared
            if (computersTurn && g.state() == State::Flashing) {
                ++computerMoves;
                QCOMPARE(VirtualClock::now() - turnBegan, 1600);
                QCOMPARE(g.cellOwner()[g.chosenCell()], Free); // never a taken cell
                QCOMPARE(g.currentPlayer(), PlayerTwo);
                QVERIFY(w.HighLight[g.chosenBox()]->isVisible());
            }
            // A claimed cell stays its owner's.
            for (int c = 0; c < Cells; ++c)
                if (before[c] != Free)
                    QCOMPARE(g.cellOwner()[c], before[c]);
            if (g.cellOwner() != before || (computersTurn && g.state() != State::ComputerThinking))
                turnBegan = VirtualClock::now();
            before = g.cellOwner();
        }
        QVERIFY(computerMoves >= 2);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].line2, winnerLine);
        const bool computerWon = winnerLine.startsWith("Computer");
        QCOMPARE(boxes.shown[0].colour2, computerWon ? NameRed : NameBlue);
        QCOMPARE(effectsPlayed(), QStringList{computerWon ? "laugh.wav" : "success.wav"});
        expectReady(w);
    }

private:
    // A loaded topic of n words in folder "Birds": cell-size and normal
    // pictures, and recordings.
    void loadTopic(int n)
    {
        fixture::loadedTopic(app, "Birds", fixture::words("word ", n),
                             [](int) { return pictureFile(250, 180, Qt::darkMagenta); });
        for (int k = 0; k < n; ++k)
            app.write(QStringLiteral("Pictures/Birds/Birds%1a.jpg").arg(k), pictureFile(186, 140, Qt::darkMagenta));
    }
    // As the menu opens the game.
    Connections& open()
    {
        Windows::get<Menu>().show();
        click(Windows::get<Menu>().SelectGame[2]);
        VirtualClock::advance(20 + 500);
        Connections& w = Windows::get<Connections>();
        [&] { QVERIFY(w.isVisible() && w.Command1->isVisible()); }();
        return w;
    }
    // Clicks the word of each cell in turn and lets its flash end.
    void playCells(Connections& w, std::initializer_list<int> cells)
    {
        for (int cell : cells) {
            const int box = w.game().boxOf(cell);
            QTest::mouseClick(w.WordBox[box], Qt::LeftButton);
            QCOMPARE(w.game().chosenCell(), cell);
            VirtualClock::advance(1800);
            QVERIFY(w.game().cellOwner()[cell] != Free);
        }
    }
    void expectWordFace(Connections& w, int cell, const QString& word)
    {
        QVERIFY(w.PictureBox[cell]->isHidden() && !w.Image2[cell]->isHidden());
        const QImage face = w.Image2[cell]->picture();
        QCOMPARE(face.size(), tw::size(2790, 2085));
        QCOMPARE(face.pixelColor(2, 2), QColor(Qt::white));
        int dark = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                dark += face.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        QVERIFY2(dark > 50, qPrintable(word + " is not written on the face"));
    }
    QStringList effectsPlayed() const
    {
        QStringList out;
        for (const QString& n : world->sound.names())
            if (Effects.contains(n))
                out << n;
        return out;
    }
    void expectReady(Connections& w)
    {
        QVERIFY(w.Command1->isVisible() && w.Command2->isHidden());
        for (Timer* t : {w.TimerFlash, w.TimerFlash2, w.Timer4, w.Timer2})
            QVERIFY(!t->isEnabled());
        for (int i = 0; i < Cells; ++i) {
            QVERIFY(!w.PictureBox[i]->isHidden() && w.Image2[i]->isHidden());
            QVERIFY(near(w.PictureBox[i]->picture().pixelColor(90, 70), TileColour));
            QVERIFY(w.WordBox[i]->isHidden() && w.HighLight[i]->isHidden());
            QVERIFY(w.Shape1[i]->isHidden() && w.Shape2[i]->isHidden());
        }
        QVERIFY(w.PlayerName->isHidden());
        QVERIFY(!shared().AcceptingInput);
        QVERIFY(!w.ComputerClicking);
        QCOMPARE(w.focusWidget(), w.Command1); // Enter or Space starts the next game
    }
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;
    ResultBoxes<Look> boxes;
};

QTEST_MAIN(ConnectionsTest)
#include "tst_connections.moc"
