// The main menu: layout, the opening, the music, the game buttons, "End" and
// the English-variant switches.
#include "core/preferences.h"
#include "core/shared.h"
#include "core/ui/sounds.h"
#include "core/ui/windows.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "resources/art.h"
#include "fixtures.h"
#include "testkit.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPushButton>
#include <QResource>
#include <QTest>

namespace {
// A stand-in game window for the menu to open.
struct FakeGame {
    // The widget the menu shows in place of a game. Tests read its visibility and window state to
    // see what a game button and returnFrom did.
    QWidget window;
    // The game's start timer. A game button must enable it. Once it is stopped in
    // theMusicNeverPlaysBehindAGame, no timer at all is counted as running.
    Timer start{nullptr, 20};
};
// Kept at file level because reachFakeGame is a plain function without captures. init sets it
// before registering game 3, and cleanup unregisters before the FakeGame goes.
FakeGame* fakeGame = nullptr;
// Hands the menu the window and start timer of the current FakeGame. It dereferences fakeGame, so
// it is only valid while init's registration stands.
Windows::GameWindow reachFakeGame() { return {&fakeGame->window, &fakeGame->start}; }

} // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh TestWorld for each test, so the sounds, beeps and ends each test checks start
        // from nothing.
        world = std::make_unique<TestWorld>();
        // The files below are written into this folder, and later checks compare paths such as
        // app.path() + "Sounds_US/" against it.
        app.setAsProgramFolder();
        // Music.wav and Blank.wav go into both sound folders, so the music and the silencing sound
        // can both still be played after a switch to American English.
        app.write("Sounds/Music.wav", tinyWav());
        app.write("Sounds/Blank.wav", tinyWav());
        app.write("Sounds_US/Music.wav", tinyWav());
        app.write("Sounds_US/Blank.wav", tinyWav());
        // The front pictures differ only in colour: green for British, blue for American. A test
        // tells which one was loaded from a single pixel such as (400, 300).
        app.write("Pictures/Front_UK.bmp", pictureFile(929, 687, Qt::green, "BMP"));
        app.write("Pictures/Front_US.bmp", pictureFile(929, 687, Qt::blue, "BMP"));
        // Front_US.bmp is present in both picture folders, because the switch to American English
        // keeps the British folder for some topics (switchingKeepsBritishPicturesForOtherTopics).
        app.write("Pictures_US/Front_US.bmp", pictureFile(929, 687, Qt::blue, "BMP"));
        // The fake game must exist before it is registered, since reachFakeGame reads it through
        // fakeGame.
        fake = std::make_unique<FakeGame>();
        fakeGame = fake.get();
        // Game number 3 is what a click on SelectGame[2], "Three in a Row", puts into CurrentGame.
        Windows::registerGame(3, reachFakeGame);
    }
    void cleanup()
    {
        // Unregistered before the fake is reset, so the menu cannot reach a destroyed window
        // through reachFakeGame.
        Windows::registerGame(3, nullptr);
        fake.reset();
        world.reset();
    }

    void buttonsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        // The SelectGame numbers do not follow the layout: SelectGame2 stands at y 1560, above
        // SelectGame1 at 2760. Game buttons are 735 twips high and command buttons 615. The two
        // columns start at x 1080 and x 10440.
        QTest::newRow("SelectGame0") << "SelectGame0" << "Fastfinger" << QRect(1080, 360, 2535, 735);
        QTest::newRow("SelectGame1") << "SelectGame1" << "Matchmaker" << QRect(1080, 2760, 2535, 735);
        QTest::newRow("SelectGame2") << "SelectGame2" << "Three in a Row" << QRect(1080, 1560, 2535, 735);
        QTest::newRow("SelectGame3") << "SelectGame3" << "Guess What!" << QRect(1080, 4080, 2535, 735);
        QTest::newRow("SelectGame6") << "SelectGame6" << "Jigsaw" << QRect(10440, 2760, 2535, 735);
        QTest::newRow("Command4") << "Command4" << "Notes" << QRect(1080, 7800, 2535, 615);
        QTest::newRow("Command1") << "Command1" << "End" << QRect(1080, 8760, 2535, 615);
        QTest::newRow("Command9") << "Command9" << "Music on / off" << QRect(10440, 8760, 2535, 615);
    }
    void buttonsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        // Each button is looked up by object name, not by its place in the SelectGame array.
        auto* b = Windows::get<Menu>().findChild<QPushButton*>(name);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(tw::geometry(b), twips);
        // Every button must be a child of Background, the picture that backgroundStaysCentred
        // moves.
        QCOMPARE(b->parentWidget(), Windows::get<Menu>().Background);
    }

    void theTitlePictureIsBuiltIn()
    {
        // Drawn when the program is built: start-up shows the program's own
        // pixels, the very picture the drawing makes, without a copy.
        const QSize size = tw::size(2 * Menu::QuarterWidth, 2 * Menu::QuarterHeight);
        // The size is two quarter panels side by side and two stacked, converted from twips to
        // pixels. The second argument is the scale: 1 here and 2 for the larger copy below.
        const QImage built = art::builtTitlePicture(size, 1);
        QCOMPARE(built.size(), size);
        // Equal pointers mean the image's pixels are the resource's own bytes and were not copied.
        QCOMPARE(built.constBits(), QResource(QStringLiteral(":/title.pixels")).data());
        // The built image must equal the picture drawn at run time once that picture is converted
        // to 32-bit RGB.
        QCOMPARE(built, art::titlePicture(size, 1).convertToFormat(QImage::Format_RGB32));
        // Twice as large, compressed.
        QCOMPARE(art::builtTitlePicture(size, 2).size(), size * 2);
        QCOMPARE(QImage(QStringLiteral(":/title@2x.jpg")).size(), size * 2);
    }

    void backgroundStaysCentred_data()
    {
        QTest::addColumn<QSize>("clientPixels");
        QTest::addColumn<QPoint>("backgroundTwips");
        // Each expected point is half the client size in twips minus half the background (7050 and
        // 5280). The rows imply 15 twips a pixel. For example, 934 × 704 px gives 7005 − 7050 =
        // −45 across and 5280 − 5280 = 0 down.
        QTest::newRow("as laid out") << QSize(934, 704) << QPoint(7005 - 7050, 5280 - 5280);
        QTest::newRow("maximised") << QSize(1280, 1000) << QPoint(9600 - 7050, 7500 - 5280);
        // 935 px is 14025 twips, whose half is 7012.5. 705 px is 10575 twips, whose half is
        // 5287.5. These halves land on 7012 and 5288.
        QTest::newRow("odd halves go to the even neighbour") << QSize(935, 705) << QPoint(7012 - 7050, 5288 - 5280);
    }
    void backgroundStaysCentred()
    {
        QFETCH(QSize, clientPixels);
        QFETCH(QPoint, backgroundTwips);
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.resize(clientPixels);
        QCOMPARE(QPoint(tw::left(menu.Background), tw::top(menu.Background)), backgroundTwips);
    }

    void theOpeningRevealsTheFrontPictureAndStartsTheMusic()
    {
        Menu& menu = Windows::get<Menu>();
        // Timer1 runs the opening. The tests start it by hand and then drive time with
        // VirtualClock.
        menu.Timer1->start();
        menu.show();
        // At 999 ms the opening step has not yet run, so the switch to American is still hidden
        // and the music is off.
        VirtualClock::advance(999);
        QVERIFY(menu.Command2->isHidden() && !shared().MusicOn);
        // At 1000 ms the single opening step runs. It sets MusicOn, stops Timer1 and shows
        // Command2, the switch to American English. Command3, the way back, stays hidden.
        VirtualClock::advance(1);
        QVERIFY(shared().MusicOn);
        QVERIFY(!menu.Timer1->isEnabled());
        QVERIFY(menu.Command2->isVisible());
        QVERIFY(menu.Command3->isHidden());
        QCOMPARE(menu.Background->picture().pixelColor(400, 300), QColor(Qt::green));
        QCOMPARE(menu.Background->picture().depth(), 24); // held beside the title: three bytes a pixel
        // MusicOn is set at once, but the first Music.wav plays only 20 ms later.
        QVERIFY(world->sound.names().isEmpty());
        VirtualClock::advance(20);
        QCOMPARE(world->sound.names(), QStringList{"Music.wav"});
        // The music repeats every 46100 ms. The first play is at 1020 ms, so at 1020 + 46099 the
        // count is still one.
        VirtualClock::advance(46099);
        QCOMPARE(world->sound.names().size(), 1);
        VirtualClock::advance(1);
        QCOMPARE(world->sound.names(), (QStringList{"Music.wav", "Music.wav"}));
    }

    void theAnimationEndsOnItsHundredAndSixteenthTick()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        const QPoint pictureOnScreen = menu.Picture1[3]->mapTo(&menu, QPoint(0, 0));
        int ticks = 0;
        // Counts the ticks of Timer2, which drives the animation.
        connect(menu.Timer2, &Timer::tick, [&] { ++ticks; });
        menu.Timer1->start();
        // The opening step at 1000 ms starts Timer2, which ticks every 20 ms from then on.
        VirtualClock::advance(1000);
        VirtualClock::advance(20 * 115);
        QCOMPARE(ticks, 115);
        QVERIFY(menu.Quarter[0]->isVisible());
        // Each tick takes 60 twips from a quarter's width. After 115 ticks 60 twips are left, so
        // the full width was 116 × 60 = 6960.
        QCOMPARE(tw::width(menu.Quarter[0]), 60);
        // The bottom-right picture stays put while its panel shrinks away from it.
        QCOMPARE(menu.Picture1[3]->mapTo(&menu, QPoint(0, 0)), pictureOnScreen);
        // Quarter[3] moves right by 60 twips a tick from 6945, while its picture moves up 40 twips
        // a tick inside it.
        QCOMPARE(tw::left(menu.Quarter[3]), 6945 + 115 * 60);
        QCOMPARE(tw::top(menu.Picture1[3]), -115 * 40);
        // The 116th tick takes the last 60 twips, hides every quarter and stops Timer2. A further
        // second adds no tick.
        VirtualClock::advance(20);
        QCOMPARE(ticks, 116);
        QCOMPARE(tw::width(menu.Quarter[0]), 0);
        QCOMPARE(tw::height(menu.Quarter[0]), 505);
        for (PictureBox* q : menu.Quarter)
            QVERIFY(q->isHidden());
        QVERIFY(!menu.Timer2->isEnabled());
        VirtualClock::advance(1000);
        QCOMPARE(ticks, 116);
    }

    void musicOffSurvivesAReturnFromAGame()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.Timer1->start();
        // 1020 ms is the opening step at 1000 plus the 20 ms until the music plays.
        VirtualClock::advance(1020);
        // Switching the music off plays Blank.wav over it and stops MusicTimer, so no repeat
        // follows.
        click(menu.Command9); // off
        QVERIFY(!shared().MusicOn);
        QCOMPARE(world->sound.names().last(), QStringLiteral("Blank.wav"));
        QVERIFY(!menu.MusicTimer->isEnabled());

        // The game button hides the menu. returnFrom then shows the menu again and hides the game
        // window.
        click(menu.SelectGame[2]);
        QVERIFY(menu.isHidden());
        // Cleared so that only sounds made after the return are checked.
        world->sound.played.clear();
        menu.returnFrom(&fake->window);
        QVERIFY(menu.isVisible() && fake->window.isHidden());
        // The return records game 3 as PreviousGame and sets CurrentGame back to 0.
        QCOMPARE(shared().PreviousGame, 3);
        QCOMPARE(shared().CurrentGame, 0);
        // With the music off, a full minute after the return stays silent; that is longer than the
        // 46100 ms period.
        VirtualClock::advance(60000);
        QVERIFY(world->sound.names().isEmpty());

        click(menu.Command9); // on again: 20 ms later
        VirtualClock::advance(19);
        QVERIFY(world->sound.names().isEmpty());
        VirtualClock::advance(1);
        QCOMPARE(world->sound.names(), QStringList{"Music.wav"});
    }

    void musicOnRestartsTwentyMillisecondsAfterAReturn()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.Timer1->start();
        VirtualClock::advance(1020);
        click(menu.SelectGame[2]);
        QVERIFY(shared().MusicOn); // kept while the game runs, only the sound stops
        QVERIFY(!menu.MusicTimer->isEnabled());
        world->sound.played.clear();
        // Returning with MusicOn still set restarts the music 20 ms later, the same delay as after
        // the opening.
        menu.returnFrom(&fake->window);
        VirtualClock::advance(20);
        QCOMPARE(world->sound.names(), QStringList{"Music.wav"});
    }

    void aGameButtonStopsTheSoundAndOpensTheGame_data()
    {
        QTest::addColumn<int>("menuState");
        QTest::addColumn<int>("gameStateBefore");
        QTest::addColumn<int>("gameStateAfter");
        // In this row the menu's state column is WindowNoState, but the test body maximises the
        // menu by the row's tag. The game takes the menu's maximised or normal state. From a
        // minimised menu it keeps its own state.
        QTest::newRow("maximised menu") << int(Qt::WindowNoState) << int(Qt::WindowNoState) << int(Qt::WindowMaximized);
        QTest::newRow("normal menu") << int(Qt::WindowNoState) << int(Qt::WindowMaximized) << int(Qt::WindowNoState);
        QTest::newRow("minimised menu keeps the game's own state") << int(Qt::WindowMinimized) << int(Qt::WindowMaximized) << int(Qt::WindowMaximized);
    }
    void aGameButtonStopsTheSoundAndOpensTheGame()
    {
        QFETCH(int, menuState);
        QFETCH(int, gameStateBefore);
        QFETCH(int, gameStateAfter);
        Menu& menu = Windows::get<Menu>();
        menu.show();
        // The menu's state is chosen by the row's tag, not by menuState, so the "maximised menu"
        // row really is maximised.
        const bool maximisedRow = QTest::currentDataTag() == QByteArray("maximised menu");
        menu.setWindowState(maximisedRow ? Qt::WindowMaximized : Qt::WindowStates(menuState));
        fake->window.setWindowState(Qt::WindowStates(gameStateBefore));
        // The music is set running by hand with a 20 ms interval, without the opening, so the
        // button's stopping of it can be seen.
        menu.MusicTimer->setInterval(20);
        menu.MusicTimer->start();
        shared().MusicOn = true;

        click(menu.SelectGame[2]); // "Three in a Row"
        // Only Blank.wav is heard: the button silences the music and plays nothing else.
        QCOMPARE(world->sound.names(), QStringList{"Blank.wav"});
        QVERIFY(!menu.MusicTimer->isEnabled());
        QVERIFY(shared().MusicOn);
        QCOMPARE(shared().CurrentGame, 3);
        QVERIFY(fake->start.isEnabled());
        QVERIFY(fake->window.isVisible());
        QVERIFY(menu.isHidden());
        // Only the maximised and minimised bits are compared, so other window-state flags do not
        // decide the row.
        QCOMPARE(int(fake->window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)), gameStateAfter);
        QVERIFY(QApplication::overrideCursor() == nullptr); // the hourglass is gone again
    }

    // Tab and Shift+Tab go through the buttons row by row as they stand (not
    // in the order they were made), round from the last to the first; a key
    // no button takes is heard.
    void tabFollowsTheLayout()
    {
        fixture::menuOpened();
        const QStringList rows = {"Fastfinger", "Millionaire", "Three in a Row", "Hangman", "Matchmaker", "Jigsaw",
                                  "Guess What!", "Notes", "End", "", "Music on / off"}; // "" the flag
        // Returns "(none)" when the focus is not on a push button, so focus lost to any other
        // widget shows up in the list.
        const auto focused = [] {
            const auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
            return b ? b->text() : QStringLiteral("(none)");
        };
        QVERIFY(tabTo(Windows::get<Menu>().SelectGame[0]));
        QStringList forward{focused()};
        // One Tab per entry of rows. After eleven presses the focus has gone from "Music on / off"
        // round to "Fastfinger" again.
        for (int i = 0; i < rows.size(); ++i) {
            pressKey(Qt::Key_Tab);
            forward << focused();
        }
        QCOMPARE(forward, rows + QStringList{"Fastfinger"});
        pressKey(Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("Music on / off"));
        // Tab and Backtab are taken by the buttons, so neither is heard as a beep.
        QCOMPARE(world->beeps, 0);
        pressKey(Qt::Key_X);
        QCOMPARE(world->beeps, 1);
    }

    // The title picture covers the buttons while the menu opens: keys reach
    // none of them (the focus starts on one), Enter presses one once it is
    // uncovered, and nothing of the menu goes on behind the game.
    void keysReachNoButtonUnderTheTitlePicture()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.Timer1->start();
        // The focus is put on a game button while the title picture still covers it.
        menu.SelectGame[2]->setFocus();
        // A Space before the opening step must not press the button.
        QTest::keyClick(menu.SelectGame[2], Qt::Key_Space);
        VirtualClock::advance(1020);
        // At 1020 ms the animation started at 1000 is still running (116 ticks of 20 ms end at
        // 3320), so Return still reaches no button.
        QTest::keyClick(menu.SelectGame[2], Qt::Key_Return);
        QVERIFY(fake->window.isHidden());
        QCOMPARE(shared().CurrentGame, 0);
        QCOMPARE(world->sound.names(), QStringList{"Music.wav"});

        // 1020 + 2320 = 3340 ms, which is past the animation's end at 3320.
        VirtualClock::advance(116 * 20);
        QVERIFY(!menu.Timer2->isEnabled());
        QTest::keyClick(menu.SelectGame[2], Qt::Key_Return);
        QVERIFY(fake->window.isVisible());
        QCOMPARE(shared().CurrentGame, 3);
        QCOMPARE(world->sound.names(), (QStringList{"Music.wav", "Blank.wav"}));
        // A minute later the music has not come back while the game is shown.
        VirtualClock::advance(60000);
        QCOMPARE(world->sound.names(), (QStringList{"Music.wav", "Blank.wav"}));
        QCOMPARE(VirtualClock::running(), 1); // the game's own start timer only
    }

    void theMusicNeverPlaysBehindAGame()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.Timer1->start();
        VirtualClock::advance(500);
        // At 500 ms the opening step due at 1000 ms has not yet run.
        click(menu.SelectGame[2]); // before the opening step
        // Stopping the game's own timer must leave nothing running. This shows that neither the
        // opening, the animation nor the music timer was left going.
        fake->start.stop();
        VirtualClock::advance(120000);
        // In two minutes only the button's Blank.wav is heard: the opening step never started the
        // music behind the game.
        QCOMPARE(world->sound.names(), QStringList{"Blank.wav"});
        QCOMPARE(VirtualClock::running(), 0);
        // The covering quarters are hidden even though the animation never ran.
        QVERIFY(menu.Quarter[0]->isHidden());

        world->sound.played.clear();
        // After the return the music still starts 20 ms later, although the opening step never
        // ran.
        menu.returnFrom(&fake->window);
        VirtualClock::advance(20);
        QCOMPARE(world->sound.names(), QStringList{"Music.wav"});
    }

    void aGameWithoutAWindowIsRefusedWithABeep()
    {
        // SelectGame[4] stands for game 5, just as SelectGame[2] stands for game 3. Registering
        // null leaves the menu no window to open for it.
        Windows::registerGame(5, nullptr); // a game whose window is not there
        Menu& menu = Windows::get<Menu>();
        menu.show();
        click(menu.SelectGame[4]);
        QCOMPARE(world->beeps, 1);
        QCOMPARE(shared().CurrentGame, 0);
        // After the refusal the menu stays shown and CurrentGame stays 0.
        QVERIFY(menu.isVisible());
    }

    void endStopsTheMusicFirst()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.Timer1->start();
        VirtualClock::advance(1020);
        QCOMPARE(world->sound.names(), QStringList{"Music.wav"});
        // End plays Blank.wav before the end is counted in world->ends.
        click(menu.Command1);
        QCOMPARE(world->sound.names(), (QStringList{"Music.wav", "Blank.wav"}));
        QCOMPARE(world->ends, 1);
        // The close box does the same.
        QVERIFY(!menu.close());
        // close() returns false, so the window is not closed, yet the end is counted again and
        // silence is played again.
        QCOMPARE(world->sound.names().last(), QStringLiteral("Blank.wav"));
        QCOMPARE(world->ends, 2);
    }

    void aMissingMusicFileIsSilent()
    {
        // init never wrote this folder, so Music.wav is missing from it.
        shared().SoundsFolder = app.path() + "Sounds_nowhere/";
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.Timer1->start();
        // 1020 + 46100 ms covers both the first play and the first repeat.
        VirtualClock::advance(1020 + 46100);
        // MusicOn stays set even though nothing could be played.
        QVERIFY(shared().MusicOn);
        QVERIFY(world->sound.played.isEmpty());
    }

    void switchingToAmericanAndBack()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        menu.Timer1->start();
        // The opening step at 1000 ms shows Command2.
        VirtualClock::advance(1000);
        // The topic decides the pictures folder after the switch. "Transport" leads to the
        // American folder, unlike "Travel" in the next test.
        shared().CurrentTopic = QStringLiteral("Transport");

        // Command2 switches to American English: the sounds, words and pictures paths all move to
        // their _US forms, and Command3 takes Command2's place.
        click(menu.Command2);
        const Shared& s = shared();
        QVERIFY(s.UsEnglish);
        QVERIFY(menu.Command2->isHidden() && menu.Command3->isVisible());
        QCOMPARE(s.SoundsFolder, app.path() + "Sounds_US/");
        QCOMPARE(s.WordFilePath, app.path() + "Words_US.txt");
        // The kept topic is one of the American-picture topics.
        QCOMPARE(s.PicturesFolder, app.path() + "Pictures_US/");
        QCOMPARE(menu.Background->picture().pixelColor(400, 300), QColor(Qt::blue));
        // After the switch the focus goes to Background rather than staying on a button.
        QCOMPARE(menu.focusWidget(), menu.Background);
        preferences::read();
        QFile stored(preferences::path());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The preferences file holds exactly these two lines after the switch.
        QCOMPARE(stored.readAll(), QByteArray("UsEnglish=1\nRecorderOpen=0\n"));
        stored.close();

        // Command3 switches back: the British folders, Words_UK.txt, the green picture, and
        // UsEnglish=0 in the file.
        click(menu.Command3);
        QVERIFY(!s.UsEnglish);
        QVERIFY(menu.Command3->isHidden() && menu.Command2->isVisible());
        QCOMPARE(s.SoundsFolder, app.path() + "Sounds/");
        QCOMPARE(s.PicturesFolder, app.path() + "Pictures/");
        QCOMPARE(s.WordFilePath, app.path() + "Words_UK.txt");
        QCOMPARE(menu.Background->picture().pixelColor(400, 300), QColor(Qt::green));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), QByteArray("UsEnglish=0\nRecorderOpen=0\n"));
    }

    void switchingKeepsBritishPicturesForOtherTopics()
    {
        Menu& menu = Windows::get<Menu>();
        menu.show();
        shared().CurrentTopic = QStringLiteral("Travel");
        // With a topic outside the American-picture set, the switch keeps the British pictures
        // folder.
        click(menu.Command2);
        QCOMPARE(shared().PicturesFolder, app.path() + "Pictures/");
    }

private:
    // Records what the program did: the sounds played, the beeps and the ends.
    std::unique_ptr<TestWorld> world;
    // The game window registered as game 3. cleanup resets it only after the registration is
    // removed.
    std::unique_ptr<FakeGame> fake;
    // Unlike world and fake, this is not made again in init, but init writes its files afresh for
    // each test.
    FakeAppFolder app;
};

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
