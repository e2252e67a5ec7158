// The frame of the four topic games: the opening sequence, the ready state,
// the word viewer, tooltips, Polish hover labels and the way back to the menu.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "games/topic/connections.h"
#include "games/topic/guessing.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/hover_labels.h"
#include "platform/fonts.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "resources/art.h"
#include "resources/polish_labels.h"
#include "setup/player_setup.h"
#include "setup/topic_chooser.h"
#include "testkit.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {
// Maps the game numbers the tests use, 1 to 4, to their windows. Any other number, including 0,
// gets Guessing.
GameScreen& window(int game)
{
    switch (game) {
    case 1: return Windows::get<Snap>();
    case 2: return Windows::get<Memory>();
    case 3: return Windows::get<Connections>();
    default: return Windows::get<Guessing>();
    }
}

// Captions come back in the fixed order Command1 to Command9, then Again and RecorderButton. A
// comparison therefore checks both which buttons show and their order.
QStringList visibleButtons(GameScreen& w)
{
    QStringList out;
    for (QPushButton* b : {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5, w.Command6, w.Command7,
                           w.Command8, w.Command9, w.Again, w.RecorderButton})
        if (b->isVisible())
            out << b->text();
    return out;
}

// In visibleButtons order these are Command1, Command3 to Command8: Start, Change Players, Change
// Words, Options, See the Words, Notes, Menu. Command2 (Stop) and Command9 (Next/Finish) are
// hidden in the ready state.
const QStringList ReadyButtons = {"Start", "Change Players", "Change Words", "Options", "See the Words", "Notes", "Menu"};

// A button-less mouse move is sent straight to the widget, with the global point mapped from the
// local one. Hover labels are driven by this move, not by a real cursor.
void hoverOver(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
} // namespace

class GameScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so responders, the sound log and the end
    // count never carry over between tests.
    void init()
    {
        world = std::make_unique<TestWorld>();
        app.setAsProgramFolder();
    }
    void cleanup() { world.reset(); }

    // A loaded topic of n words in folder "Months", with pictures and recordings.
    void loadTopic(int n, int pictureWidth = 250, int pictureHeight = 180)
    {
        Shared& s = shared();
        s.TopicFolder = "Months";
        // Nine words, the count most tests load, is also how many Next clicks it takes to walk the
        // viewer to Finish.
        s.WordCount = std::int16_t(n);
        for (int k = 0; k < n; ++k) {
            s.TopicWords[k] = QStringLiteral("word %1").arg(k);
            // The capital forms are kept beside the words for the CapitalLetters setting.
            s.TopicWordsUpper[k] = s.TopicWords[k].toUpper();
            // Files are named folder + index, such as Months0.jpg and Months0.wav. The default 250
            // × 180 picture is what the viewer centring test relies on.
            app.write(QStringLiteral("Pictures/Months/Months%1.jpg").arg(k), pictureFile(pictureWidth, pictureHeight, Qt::darkCyan));
            app.write(QStringLiteral("Sounds/Months/Months%1.wav").arg(k), tinyWav());
        }
    }
    void namePlayers()
    {
        Shared& s = shared();
        s.PlayerOneName = "Ann";
        s.PlayerTwoName = "Bob";
        s.PlayerOneKey = 'A';
        s.PlayerTwoKey = 'L';
    }
    // As the menu opens a game.
    GameScreen& open(int game)
    {
        Windows::get<Menu>().show();
        // SelectGame holds the four games at indices 0 to 3 in game order. Numbers outside 1 to 3
        // go to index 3.
        click(Windows::get<Menu>().SelectGame[game == 1 ? 0 : game == 2 ? 1 : game == 3 ? 2 : 3]);
        GameScreen& w = window(game);
        // Advancing past openingMs lets the opening sequence, with any dialogs it raises, finish
        // before the test looks at the window.
        VirtualClock::advance(w.layout().openingMs + 500);
        return w;
    }

    // An empty answer means that dialog must not be shown at all. The expected list of asked
    // dialogs is built from which answers are non-empty.
    void openingSequence_data()
    {
        QTest::addColumn<bool>("playersStored");
        QTest::addColumn<bool>("topicLoaded");
        QTest::addColumn<QString>("setupAnswer");  // "", "ok" or "cancel"
        QTest::addColumn<QString>("chooserAnswer"); // "", "topic" or "cancel"
        QTest::addColumn<bool>("readyOnScreen");
        QTest::newRow("everything there") << true << true << "" << "" << true;
        QTest::newRow("players asked for") << false << true << "ok" << "" << true;
        QTest::newRow("set-up cancelled") << false << true << "cancel" << "" << false;
        QTest::newRow("topic asked for") << true << false << "" << "topic" << true;
        QTest::newRow("topic choice cancelled") << true << false << "" << "cancel" << false;
        QTest::newRow("both asked for") << false << false << "ok" << "topic" << true;
    }
    void openingSequence()
    {
        QFETCH(bool, playersStored);
        QFETCH(bool, topicLoaded);
        QFETCH(QString, setupAnswer);
        QFETCH(QString, chooserAnswer);
        QFETCH(bool, readyOnScreen);
        if (playersStored)
            namePlayers();
        if (topicLoaded)
            loadTopic(9);
        QStringList asked;
        // The responder plays the user for each window the game raises. Set-up and chooser dialogs
        // get the row's answer, and any other window is simply hidden.
        world->respond([&](QWidget* w) {
            if (auto* setup = qobject_cast<GetNames*>(w)) {
                asked << "players";
                VirtualClock::advance(20); // its opening step
                if (setupAnswer == "ok") {
                    setup->TextBox[0]->setText("Ann");
                    setup->TextBox[1]->setText("Bob");
                    // OK is enabled only once both names are filled in.
                    QVERIFY(setup->Command1->isEnabled());
                    click(setup->Command1);
                } else {
                    click(setup->Command2);
                }
            } else if (auto* chooser = qobject_cast<GetWords*>(w)) {
                asked << "topic";
                if (chooserAnswer == "topic") {
                    // Choosing a topic is stood in for by loading nine words and hiding the
                    // chooser. Clicking Command2 instead is the cancel.
                    loadTopic(9);
                    chooser->hide();
                } else {
                    click(chooser->Command2);
                }
            } else {
                w->hide();
            }
        });
        GameScreen& w = open(3);
        QStringList expected;
        if (!setupAnswer.isEmpty())
            expected << "players";
        if (!chooserAnswer.isEmpty())
            expected << "topic";
        QCOMPARE(asked, expected);
        VirtualClock::advance(300); // Three in a Row's back-to-menu timer
        // After a cancel the game window is hidden, the menu is shown again and CurrentGame is
        // back to 0. A finished sequence leaves the ready buttons.
        QCOMPARE(w.isVisible(), readyOnScreen);
        QCOMPARE(Windows::get<Menu>().isVisible(), !readyOnScreen);
        if (readyOnScreen)
            QCOMPARE(visibleButtons(w), ReadyButtons);
        else
            QCOMPARE(shared().CurrentGame, 0);
        // No dialog may be left waiting for an answer after the sequence.
        QCOMPARE(ModalHost::unanswered(), 0);
    }

    // With names stored but PlayerTwoKey 0, opening Fastfinger still asks for set-up. Its third
    // text box and Label3 must show, and OK stays disabled until a key is given.
    void fastfingerAsksForKeysToo()
    {
        namePlayers();
        shared().PlayerTwoKey = 0;
        loadTopic(9);
        bool keysShown = false;
        world->respond([&](QWidget* w) {
            auto* setup = qobject_cast<GetNames*>(w);
            QVERIFY(setup);
            keysShown = setup->TextBox[2]->isVisibleTo(setup) && setup->Label3->isVisibleTo(setup);
            QVERIFY(!setup->Command1->isEnabled());
            click(setup->Command2);
        });
        open(1);
        QVERIFY(keysShown);
    }

    // Command4 is Change Words. A topic whose first word is empty counts as no topic, so the game
    // returns to the menu and records game 2 as PreviousGame.
    void changeWordsLeftWithNoTopicReturnsToTheMenu()
    {
        namePlayers();
        loadTopic(9);
        GameScreen& w = open(2);
        QVERIFY(w.Command4->isVisible());
        world->respond([](QWidget* chooser) {
            shared().TopicWords[0].clear(); // an own file that could not be used
            chooser->hide();
        });
        click(w.Command4);
        QVERIFY(w.isHidden());
        QVERIFY(Windows::get<Menu>().isVisible());
        QCOMPARE(shared().PreviousGame, 2);
    }

    // Start with an empty first word opens the chooser exactly once instead of playing. Since the
    // chooser is only hidden, the ready buttons remain.
    void startWithoutATopicOpensTheChooserInstead()
    {
        namePlayers();
        loadTopic(9);
        GameScreen& w = open(4);
        shared().TopicWords[0].clear();
        int chooserShown = 0;
        world->respond([&](QWidget* chooser) {
            ++chooserShown;
            chooser->hide();
        });
        click(w.Command1);
        QCOMPARE(chooserShown, 1);
        QCOMPARE(visibleButtons(w), ReadyButtons);
    }

    // After an own file was refused its words are still in the slots, but
    // the first is empty: "See the Words" asks for a topic, as Start does.
    void seeTheWordsWithoutATopicOpensTheChooserInstead()
    {
        namePlayers();
        loadTopic(9);
        GameScreen& w = open(1);
        shared().TopicWords[0].clear();
        int chooserShown = 0;
        world->respond([&](QWidget* chooser) {
            ++chooserShown;
            chooser->hide();
        });
        world->sound.played.clear();
        // Command6 is See the Words. Neither the viewer nor any recording may start.
        click(w.Command6);
        QCOMPARE(chooserShown, 1);
        QVERIFY(w.ViewerFrame->isHidden() && w.ViewerWord->isHidden());
        QVERIFY(world->sound.played.isEmpty());
        QCOMPARE(visibleButtons(w), ReadyButtons);
    }

    // Enter presses the focused button as Space does: Start, the viewer's
    // Next, and (in the result boxes) Continue.
    void enterPressesTheFocusedButton()
    {
        namePlayers();
        loadTopic(9);
        GameScreen& w = open(4);
        w.Command6->setFocus();
        QTest::keyClick(w.Command6, Qt::Key_Return);
        QCOMPARE(w.ViewerWord->text(), QStringLiteral("word 0"));
        QCOMPARE(w.focusWidget(), w.Command9);
        QTest::keyClick(w.Command9, Qt::Key_Enter);
        QCOMPARE(w.ViewerWord->text(), QStringLiteral("word 1"));
        QTest::keyClick(w.Command9, Qt::Key_Space);
        QCOMPARE(w.ViewerWord->text(), QStringLiteral("word 2"));
    }

    // Stop, in play or in the word viewer, and the viewer's Finish leave the
    // focus on Start, never on the button after Stop ("Change Players"):
    // Space then starts a game.
    void stopLeavesTheFocusOnStart_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("Fastfinger") << 1;
        QTest::newRow("Matchmaker") << 2;
        QTest::newRow("Three in a Row") << 3;
        QTest::newRow("Guess what!") << 4;
    }
    // Start then Stop, See the Words then Stop, and a full viewer walk (eight Next clicks and then
    // Finish on word 8) must each end with focus on Start. The last click stops the game that
    // Space started.
    void stopLeavesTheFocusOnStart()
    {
        QFETCH(int, game);
        namePlayers();
        loadTopic(9);
        GameScreen& w = open(game);
        click(w.Command1);
        click(w.Command2);
        QCOMPARE(w.focusWidget(), w.Command1);
        click(w.Command6);
        click(w.Command2);
        QCOMPARE(w.focusWidget(), w.Command1);
        click(w.Command6);
        for (int k = 0; k < 9; ++k)
            click(w.Command9);
        QCOMPARE(visibleButtons(w), ReadyButtons);
        QCOMPARE(w.focusWidget(), w.Command1);
        QTest::keyClick(w.focusWidget(), Qt::Key_Space);
        QVERIFY(w.Command2->isVisible() && w.Command1->isHidden());
        click(w.Command2);
    }

    // Rectangles are in twips on Background, and controls are found by object name. Again is
    // Command10 in Three in a Row but Command11 in Guess what!.
    void buttonPlaces_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Fastfinger Start") << 1 << "Command1" << QRect(6150, 6960, 1515, 615);
        QTest::newRow("Matchmaker Start") << 2 << "Command1" << QRect(6150, 7200, 1515, 615);
        QTest::newRow("Matchmaker Change Players") << 2 << "Command3" << QRect(2520, 8400, 2295, 615);
        QTest::newRow("Matchmaker Menu") << 2 << "Command8" << QRect(8880, 9240, 2415, 615);
        QTest::newRow("Three in a Row Again") << 3 << "Command10" << QRect(6150, 7920, 1515, 615);
        QTest::newRow("Guess what! Again") << 4 << "Command11" << QRect(6150, 8880, 1515, 615);
        QTest::newRow("Guess what! recorder") << 4 << "RecorderButton" << QRect(12480, 8960, 450, 450);
        QTest::newRow("Guess what! word label") << 4 << "WordBox" << QRect(4260, 4920, 5415, 675);
        QTest::newRow("Fastfinger picture frame") << 1 << "PictureBox2" << QRect(5040, 1680, 3780, 2730);
    }
    void buttonPlaces()
    {
        QFETCH(int, game);
        QFETCH(QString, button);
        QFETCH(QRect, twips);
        auto* c = window(game).Background->findChild<QWidget*>(button);
        QVERIFY(c);
        QCOMPARE(tw::geometry(c), twips);
    }

    // The object name stays the class name while the caption is the game's name. The colour must
    // be both the window palette and Background's. Fastfinger's panel is 9999 twips high, the
    // others 10305, and every window is 14010 × 10560 twips.
    void windowsAsLaidOut_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("panel");
        QTest::newRow("Fastfinger") << 1 << "Snap" << "Fastfinger" << QColor(0xFF, 0xC0, 0xC0) << 9999;
        QTest::newRow("Matchmaker") << 2 << "Memory" << "Matchmaker" << QColor(0xC0, 0xFF, 0xC0) << 10305;
        QTest::newRow("Three in a Row") << 3 << "Connections" << "Three in a row" << QColor(0xFF, 0xFF, 0xC0) << 10305;
        QTest::newRow("Guess what!") << 4 << "Guessing" << "Guess What!" << QColor(0xFF, 0xE0, 0xC0) << 10305;
    }
    void windowsAsLaidOut()
    {
        QFETCH(int, game);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(int, panel);
        GameScreen& w = window(game);
        QCOMPARE(w.objectName(), name);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.palette().color(QPalette::Window), colour);
        QCOMPARE(w.Background->backColor(), colour);
        QCOMPARE(tw::height(w.Background), panel);
        QCOMPARE(w.size(), tw::size(14010, 10560));
    }

    // While Three in a Row plays only Stop shows, at 9420. Once stopped and reused in the viewer
    // it sits at 8880.
    void stopMovesWhileThreeInARowIsPlaying()
    {
        namePlayers();
        loadTopic(9);
        GameScreen& w = open(3);
        click(w.Command1);
        QCOMPARE(visibleButtons(w), QStringList{"Stop"});
        QCOMPARE(tw::top(w.Command2), 9420);
        click(w.Command2);
        QCOMPARE(visibleButtons(w), ReadyButtons);
        click(w.Command6);
        QCOMPARE(tw::top(w.Command2), 8880);
    }

    // Twelve words check that the viewer goes past the nine most tests use. In the viewer, Stop,
    // Next and Again are the only buttons.
    void theViewerShowsEveryWordThenReturnsToReady()
    {
        namePlayers();
        loadTopic(12);
        // Fastfinger's viewer has a frame of its own; Guess what!'s board
        // keeps the frame it lends to the viewer.
        GameScreen& w = open(1);
        world->sound.played.clear();
        click(w.Command6);
        QVERIFY(w.ViewerFrame->isVisible() && w.ViewerWord->isVisible());
        QCOMPARE(w.ViewerWord->text(), QStringLiteral("word 0"));
        QCOMPARE(w.Command9->text(), QStringLiteral("Next"));
        QCOMPARE(visibleButtons(w), (QStringList{"Stop", "Next", "Again"}));
        // A 250 x 180 picture is centred in the 3780 x 2730 frame.
        QCOMPARE(QPoint(tw::left(w.ViewerPicture), tw::top(w.ViewerPicture)), QPoint(15, 15));
        for (int k = 1; k < 12; ++k)
            click(w.Command9);
        QCOMPARE(w.ViewerWord->text(), QStringLiteral("word 11"));
        QCOMPARE(w.Command9->text(), QStringLiteral("Finish"));
        QStringList expected;
        for (int k = 0; k < 12; ++k)
            expected << QStringLiteral("Months%1.wav").arg(k);
        // Opening the viewer and each Next play that word's recording once, in order, so twelve
        // names are logged.
        QCOMPARE(world->sound.names(), expected);
        // ScratchPath holds the last recording played, relative to the sound folder for a bundled
        // topic.
        QCOMPARE(shared().ScratchPath, QStringLiteral("Months/Months11.wav"));

        click(w.Command9); // Finish
        QCOMPARE(visibleButtons(w), ReadyButtons);
        QVERIFY(w.ViewerFrame->isHidden());

        click(w.Command6); // the next opening starts again from the first word
        QCOMPARE(w.ViewerWord->text(), QStringLiteral("word 0"));
        QCOMPARE(w.Command9->text(), QStringLiteral("Next"));
    }

    // A picture gone since the topic was loaded: the viewer shows the word on
    // a white face, never an empty frame.
    void theViewerShowsTheWordForAMissingPicture()
    {
        namePlayers();
        loadTopic(9);
        // The picture is removed after loadTopic, so the topic still counts as loaded.
        QFile::remove(app.path() + "Pictures/Months/Months0.jpg");
        GameScreen& w = open(2);
        click(w.Command6);
        const QImage face = w.ViewerPicture->picture();
        QVERIFY(!face.isNull());
        // The face is white at its corner. More than 50 pixels darker than mid-grey stand for the
        // drawn word.
        QCOMPARE(face.pixelColor(2, 2), QColor(Qt::white));
        int ink = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                ink += qGray(face.pixel(x, y)) < 128;
        QVERIFY(ink > 50);
    }

    // Next moves to word 1. Again and a single click on the word each replay only that word's
    // recording.
    void againAndTheWordLabelReplayTheRecording()
    {
        namePlayers();
        loadTopic(9);
        GameScreen& w = open(2);
        click(w.Command6);
        click(w.Command9);
        world->sound.played.clear();
        click(w.Again);
        QTest::mouseClick(w.ViewerWord, Qt::LeftButton);
        QCOMPARE(world->sound.names(), (QStringList{"Months1.wav", "Months1.wav"}));
        doubleClick(w.ViewerWord); // one click: one replay
        QCOMPARE(world->sound.names(), (QStringList{"Months1.wav", "Months1.wav", "Months1.wav"}));
    }

    // For an own file, pictures and sounds are found by entry number (20 + k) under OwnFileFolder,
    // and the paths logged are absolute. Only entry 20 has a recording.
    void theViewerShowsOwnWordsByTheirEntryNumbers()
    {
        namePlayers();
        Shared& s = shared();
        s.OwnFileInUse = true;
        s.OwnFileFolder = app.path() + "mine/";
        s.TopicFolder = "pets";
        s.WordCount = 9;
        for (int k = 0; k < 9; ++k) {
            s.TopicWords[k] = QStringLiteral("pet %1").arg(k);
            s.PictureNumbers[k] = s.SoundNumbers[k] = std::int16_t(20 + k);
            app.write(QStringLiteral("mine/pets%1.jpg").arg(20 + k), pictureFile(100, 80, Qt::darkCyan));
        }
        app.write("mine/pets20.wav", tinyWav());
        GameScreen& w = open(1);
        click(w.Command6);
        QCOMPARE(w.ViewerPicture->picture().size(), QSize(100, 80));
        // A 100 × 80 picture is 1500 × 1200 twips, so it sits at 1140, 765 in the frame.
        QCOMPARE(QPoint(tw::left(w.ViewerPicture), tw::top(w.ViewerPicture)), QPoint((3780 - 1500) / 2, (2730 - 1200) / 2));
        QCOMPARE(world->sound.played.last(), app.path() + "mine/pets20.wav");
        QCOMPARE(s.ScratchPath, app.path() + "mine/pets20.wav");
        click(w.Command9); // no recording for entry 21: silent, and the game goes on
        QCOMPARE(w.ViewerWord->text(), QStringLiteral("pet 1"));
        QCOMPARE(world->sound.played.size(), 1);
    }

    // A board square shows the first picture file that loads, else the word
    // itself (as the viewer would write it) in black on white.
    void boardPictures_data()
    {
        // Each picture's width is 120 plus its name length (132 for Months2a.jpg, 131 for
        // Months2.jpg). A compared image therefore shows which file was taken.
        QTest::addColumn<QStringList>("files");  // word 2's picture files present
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("shows");      // a file, or the word on its face
        QTest::newRow("the first ending") << QStringList{"Months2a.jpg", "Months2.jpg"} << false << "Months2a.jpg";
        QTest::newRow("the next ending") << QStringList{"Months2.jpg"} << false << "Months2.jpg";
        QTest::newRow("no picture") << QStringList{} << false << "word 2";
        QTest::newRow("no picture, in capitals") << QStringList{} << true << "WORD 2";
    }
    void boardPictures()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, capitals);
        QFETCH(QString, shows);
        loadTopic(9);
        // Both candidates are removed first, so only the row's files exist for word 2.
        for (const char* f : {"Months2a.jpg", "Months2.jpg"})
            QFile::remove(app.path() + "Pictures/Months/" + f);
        for (const QString& f : files)
            app.write("Pictures/Months/" + f, pictureFile(120 + int(f.size()), 90, Qt::darkCyan));
        shared().CapitalLetters = capitals;
        // A bare GameScreen with the Three in a Row layout exposes the protected boardPicture
        // without opening a game.
        struct Board : GameScreen {
            Board() : GameScreen(ConnectionsLayout) {}
            using GameScreen::boardPicture;
        } board;
        // Endings are tried in the order given: "a.jpg" before ".jpg".
        const QImage image = board.boardPicture(2, QSize(2775, 2085), {"a.jpg", ".jpg"});
        if (shows.endsWith(".jpg"))
            QCOMPARE(image, picture::load(app.path() + "Pictures/Months/" + shows));
        else
            QCOMPARE(image, art::wordFace(shows, tw::size(2775, 2085), fonts::comic(21.75)));
    }

    // With capitals, up to 14 letters get 22 points, 15 to 18 get 20, and 19 gets 18. Small
    // letters get 22 up to 16, 20 through 20 letters and 18 at 21. These capital steps come sooner
    // than Fastfinger's card sizes.
    void viewerFontSizes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<double>("points");
        QTest::newRow("short") << 14 << true << 22.0;
        QTest::newRow("capitals 15") << 15 << true << 20.0;
        QTest::newRow("capitals 19") << 19 << true << 18.0;
        QTest::newRow("small 16") << 16 << false << 22.0;
        QTest::newRow("small 17") << 17 << false << 20.0;
        QTest::newRow("small 20") << 20 << false << 20.0;
        QTest::newRow("small 21") << 21 << false << 18.0;
    }
    void viewerFontSizes()
    {
        QFETCH(int, length);
        QFETCH(bool, capitals);
        QFETCH(double, points);
        QCOMPARE(GameScreen::viewerFontPoints(QString(length, QLatin1Char('x')), capitals), points);
    }

    // Language 0 gives Again an English tooltip and Start none. English gives none at all. Polish
    // leaves Change Players without a tooltip, since it has a hover label instead. The recorder's
    // tooltip is the same in every language.
    void tooltipsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("changePlayers");
        QTest::addColumn<QString>("again");
        QTest::newRow("none chosen yet") << 0 << "" << "" << "Again";
        QTest::newRow("English") << 1 << "" << "" << "";
        QTest::newRow("French") << 2 << " Commencer " << " Changer de joueurs " << " Encore ";
        QTest::newRow("German") << 3 << " Beginnen " << " Neue Spieler " << " Noch einmal ";
        QTest::newRow("Polish") << 4 << " Zacznij " << "" << " Jeszcze raz ";
    }
    void tooltipsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, start);
        QFETCH(QString, changePlayers);
        QFETCH(QString, again);
        namePlayers();
        loadTopic(9);
        shared().InterfaceLanguage = std::int16_t(language);
        GameScreen& w = open(2);
        QCOMPARE(w.Command1->toolTip(), start);
        QCOMPARE(w.Command3->toolTip(), changePlayers);
        QCOMPARE(w.Again->toolTip(), again);
        QCOMPARE(w.RecorderButton->toolTip(), QStringLiteral(" Voice recorder "));
    }

    // A 10 × 30 pixel point is 150 × 450 twips inside Command3. The label stays hidden at 699 ms
    // and shows at 700.
    void polishLabelsShowAfterARestAndHideOnTheBackground()
    {
        namePlayers();
        loadTopic(9);
        shared().InterfaceLanguage = 4;
        GameScreen& w = open(4);
        hoverOver(w.Command3, QPoint(10, 30)); // 150, 450 twips inside the button
        VirtualClock::advance(699);
        QVERIFY(w.PolishLabel[1]->isHidden());
        VirtualClock::advance(1);
        QVERIFY(w.PolishLabel[1]->isVisible());
        // "Change Players" changes both: the plural.
        QVERIFY(w.PolishLabel[1]->picture() == art::polishLabel(QStringLiteral("Zmień graczy"), tw::size(1110, 270)));
        // 7920 + 450 + 300 is below the limit for a normal-size window.
        QCOMPARE(tw::top(w.PolishLabel[1]), 7965);
        // The label starts 240 twips left of the pointer: 2520 + 150 − 240 = 2430.
        QCOMPARE(tw::left(w.PolishLabel[1]), 2520 + 150 - 240);
        // Moving onto the background hides the label at once.
        hoverOver(w.Background, QPoint(5, 5));
        QVERIFY(w.PolishLabel[1]->isHidden());

        // "Następny" only while Next is captioned "Next".
        click(w.Command6);
        hoverOver(w.Command9, QPoint(4, 4));
        VirtualClock::advance(700);
        QVERIFY(w.PolishLabel[3]->isVisible());
        // The 4-pixel hover is 60 twips, so the label sits at 6960 + 60 + 300 = 7320.
        QCOMPARE(tw::top(w.PolishLabel[3]), 6960 + 60 + 300);
        // Eight more Next clicks reach word 8, where the caption becomes Finish.
        for (int k = 1; k < 9; ++k)
            click(w.Command9);
        QCOMPARE(w.Command9->text(), QStringLiteral("Finish"));
        QVERIFY(w.PolishLabel[3]->isHidden()); // a click on a frame button hides it
        hoverOver(w.Command9, QPoint(4, 4));
        VirtualClock::advance(700);
        QVERIFY(w.PolishLabel[3]->isHidden());
        // Without a label, Finish is explained by its Polish tooltip.
        QCOMPARE(w.Command9->toolTip(), QStringLiteral(" Koniec "));
    }

    // In German, resting for 2000 ms still shows no label, though Hover records Command3 as index
    // 1.
    void polishLabelsNeverShowInOtherLanguages()
    {
        namePlayers();
        loadTopic(9);
        shared().InterfaceLanguage = 3;
        GameScreen& w = open(4);
        hoverOver(w.Command3, QPoint(10, 10));
        VirtualClock::advance(2000);
        QVERIFY(w.PolishLabel[1]->isHidden());
        QCOMPARE(w.Hover->HoverLabelIndex, 1);
    }

    // Menu hands the maximised state to the menu, stores game 1 as PreviousGame and clears
    // CurrentGame. The music starts 20 ms later, not at 19.
    void menuButtonPassesTheWindowStateBack()
    {
        namePlayers();
        loadTopic(9);
        shared().MusicOn = true;
        app.write("Sounds/Music.wav", tinyWav());
        GameScreen& w = open(1);
        w.setWindowState(Qt::WindowMaximized);
        world->sound.played.clear();
        click(w.Command8);
        Menu& menu = Windows::get<Menu>();
        QVERIFY(menu.isVisible() && w.isHidden());
        QVERIFY(menu.windowState() & Qt::WindowMaximized);
        QCOMPARE(shared().PreviousGame, 1);
        QCOMPARE(shared().CurrentGame, 0);
        VirtualClock::advance(19);
        QVERIFY(world->sound.played.isEmpty());
        VirtualClock::advance(1);
        QCOMPARE(world->sound.names(), QStringList{"Music.wav"});
    }

    // Closing a game window does not just hide it: close() returns false and the world records one
    // program end.
    void closingAGameWindowEndsTheProgram()
    {
        GameScreen& w = window(2);
        w.show();
        QVERIFY(!w.close());
        QCOMPARE(world->ends, 1);
    }

private:
    // Held by pointer so init and cleanup can replace it for every test. app lasts for the whole
    // test object.
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;
};

// QTEST_MAIN creates the QApplication that the windows need.
QTEST_MAIN(GameScreenTest)
#include "tst_game_screen.moc"
