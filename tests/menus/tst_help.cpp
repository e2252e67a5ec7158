// The notes window: the page by the game on screen, Back and Next through
// every page in each language, the Topics menu, the Polish page pictures,
// the sound-effects switch, the language flags and the link of the about
// page, the language chooser asked once, and the pages fitting the window.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "games/topic/connections.h"
#include "games/topic/guessing.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "gif.h"
#include "menus/help.h"
#include "menus/help_pages.h"
#include "menus/language_flags.h"
#include "menus/lingo_selector.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/modal_host.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "resources/polish_pages.h"
#include "setup/result_boxes.h"
#include "testkit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace {
// A Polish page picture stand-in: one colour per page, so a test can tell
// which page is showing.
QColor pageColour(int page) { return QColor::fromHsv(page * 40, 160, 230); }

// Wraps gif::encode so that init can write each page picture as a GIF file for the notes to load.
QByteArray gifOf(const QImage& image) { return gif::encode(image); }

// Maps the game numbers the tests use to their windows: 1 Fastfinger, 2 Matchmaker, 3 Three in a
// Row, and any other number, 4 included, Guess what!.
GameScreen& topicGame(int game)
{
    switch (game) {
    case 1: return Windows::get<Snap>();
    case 2: return Windows::get<Memory>();
    case 3: return Windows::get<Connections>();
    default: return Windows::get<Guessing>();
    }
}
} // namespace

// Each test runs in a fresh TestWorld from init. The responder installed there logs each window as
// it is shown and then runs the answer stored under that window's object name, so a test sets its
// answers before it opens anything.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new world for each test keeps the windows and shared state of one test from reaching
        // the next; cleanup drops it again.
        world = std::make_unique<TestWorld>();
        app.setAsProgramFolder();
        // Eight pictures, pages 0 to 7, go in both folders. Each is filled with pageColour(page),
        // so a single pixel tells which page is up. aMissingPolishPictureShowsTheEnglishPage later
        // deletes one of them.
        for (const char* dir : {"Pictures", "Pictures_US"})
            for (int page = 0; page < 8; ++page) {
                QImage picture(tw::size(art::PolishPageWidth, art::PolishPageHeight), QImage::Format_RGB32);
                picture.fill(pageColour(page));
                app.write(QStringLiteral("%1/Polish%2.gif").arg(QLatin1String(dir)).arg(page), gifOf(picture));
            }
        // shown and answers are members that outlive a test, so they are emptied before each one.
        shown.clear();
        answers.clear();
        // The 20 ms advance lets the notes finish opening before any answer looks. A chooser
        // raised by that step is logged after "Help", which is why the tests expect the order
        // {"Help", "LingoSelector"}.
        world->respond([this](QWidget* w) {
            shown << w->objectName();
            if (w->objectName() == "Help")
                VirtualClock::advance(20); // its opening step, which may ask for a language
            const auto it = answers.find(w->objectName());
            // An answer runs only while its window is still visible. If the notes have closed
            // during their opening, for instance because the chooser was left without a language,
            // their answer is skipped.
            if (it != answers.end() && w->isVisible())
                it->second(w);
        });
    }
    void cleanup() { world.reset(); }

    void opensAtThePageOfTheGameOnScreen_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("backOn");
        // Games 0 to 7 each open on the page of the same number. Back is off only for game 0,
        // because page 0 is the first page.
        for (int game = 0; game <= 7; ++game)
            QTest::addRow("CurrentGame %d", game) << game << (game != 0);
    }
    void opensAtThePageOfTheGameOnScreen()
    {
        QFETCH(int, game);
        QFETCH(bool, backOn);
        // With a language already set, the notes open without asking for one.
        shared().InterfaceLanguage = 1;
        shared().CurrentGame = std::int16_t(game);
        Help& help = openAndLook();
        // The notes open on the game's page, with Next on and holding the focus, and they print
        // that page's English lines.
        QCOMPARE(int(help.CurrentPage), game);
        QCOMPARE(help.ComBack->isEnabled(), backOn);
        QVERIFY(help.ComNext->isEnabled());
        QCOMPARE(help.focusWidget(), help.ComNext);
        QCOMPARE(help.printedLines(), helppages::lines(game, 1));
        QCOMPARE(shown, QStringList{"Help"}); // a language is set: no chooser
        QVERIFY(help.isHidden());
    }

    // Row 0 opens the notes from the menu's Command4. Rows 1 to 4 open them from each topic game's
    // Command7.
    void theMenuAndEveryGameOpenIt_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("menu") << 0;
        for (int game = 1; game <= 4; ++game)
            QTest::addRow("game %d", game) << game;
    }
    void theMenuAndEveryGameOpenIt()
    {
        QFETCH(int, game);
        shared().InterfaceLanguage = 3;
        // page starts at -1, so if the notes never show, the check against game fails.
        int page = -1;
        answers["Help"] = [&](QWidget* w) {
            page = static_cast<Help*>(w)->CurrentPage;
            click(static_cast<Help*>(w)->ComClose);
        };
        if (game == 0) {
            Menu& menu = Windows::get<Menu>();
            menu.show();
            click(menu.Command4);
        } else {
            GameScreen& w = openGame(game);
            click(w.Command7);
            // The tooltips of the language follow 20 ms after the notes close.
            w.Command1->setToolTip(QString());
            // Advancing 19 ms and then 1 ms fixes that step at exactly 20 ms after the notes
            // close.
            VirtualClock::advance(19);
            QCOMPARE(w.Command1->toolTip(), QString());
            VirtualClock::advance(1);
            QCOMPARE(w.Command1->toolTip(), QStringLiteral(" Beginnen "));
        }
        // The menu opens page 0, and each game opens its own page, 1 to 4.
        QCOMPARE(page, game);
        QCOMPARE(shown, QStringList{"Help"});
    }

    void nextAndBackThroughEveryPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("lastPage"); // where Next stops
        QTest::newRow("English") << 1 << 11;
        QTest::newRow("French") << 2 << 11;
        QTest::newRow("German") << 3 << 11;
        QTest::newRow("Polish") << 4 << 7;
    }
    void nextAndBackThroughEveryPage()
    {
        QFETCH(int, language);
        QFETCH(int, lastPage);
        shared().InterfaceLanguage = std::int16_t(language);
        // Polish shows picture pages 0 to 7, and its Next stops at 7. The about page, 11, is
        // reached only from the menu.
        const bool polish = language == 4;
        QStringList problems;
        // look collects every mismatch into problems, so one run reports every wrong page at once,
        // joined in the QVERIFY2 message.
        auto look = [&](Help& h, int page) {
            const auto fail = [&](const char* what) { problems << QStringLiteral("page %1: %2").arg(page).arg(what); };
            if (h.CurrentPage != page)
                fail("not the expected page");
            // The sound-effects box belongs to page 7 only, and the flags and link to page 11
            // only.
            if (h.Check1->isVisible() != (page == 7))
                fail("sound-effects box");
            if (h.LanguageBox->isVisible() != (page == 11) || h.HyperLabel->isVisible() != (page == 11))
                fail("flags and link");
            // Back is on everywhere except page 0 and, in Polish, the about page. Next is off on
            // page 11 and, in Polish, on page 7.
            if (h.ComBack->isEnabled() != (page != 0 && !(polish && page == 11)))
                fail("Back");
            if (h.ComNext->isEnabled() != (page != 11 && !(polish && page == 7)))
                fail("Next");
            // A Polish picture page prints no text. Pixel (5, 5) must carry that page's colour
            // from init. Polish pages without a picture print the English lines, language 1.
            const bool picture = polish && page <= 7;
            if (h.Polish->isVisible() != picture)
                fail("Polish picture shown or not");
            if (picture && h.Polish->picture().pixel(5, 5) != pageColour(page).rgb())
                fail("not its Polish picture");
            if (h.printedLines() != (picture ? QStringList{} : helppages::lines(page, polish ? 1 : language)))
                fail("printed text");
        };
        answers["Help"] = [&](QWidget* w) {
            Help& h = *static_cast<Help*>(w);
            look(h, 0);
            for (int page = 1; page <= lastPage; ++page) {
                click(h.ComNext);
                look(h, page);
            }
            // Clicking Next while it is off leaves the page where it was. Once Next is off, the
            // focus has moved to Close.
            click(h.ComNext); // disabled at the end: nothing happens
            look(h, lastPage);
            QCOMPARE(h.focusWidget(), h.ComClose);
            // Back walks down again one page at a time, to page 0.
            for (int page = lastPage - 1; page >= 0; --page) {
                click(h.ComBack);
                look(h, page);
            }
            click(h.ComClose);
        };
        Help::open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        if (polish) {
            // The about page is reached from the menu only; there Back is off.
            answers["Help"] = [&](QWidget* w) {
                Help& h = *static_cast<Help*>(w);
                // The about entry jumps straight to page 11 from page 0, a jump Next cannot make
                // in Polish.
                h.mnuAbout->trigger();
                look(h, 11);
                click(h.ComClose);
            };
            Help::open();
            QCOMPARE(problems, QStringList{});
        }
    }

    void theTopicsMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("page");
        // Some entries share a page: Language and About both go to 11, and Sound Effects goes to 7
        // like Jigsaw.
        QTest::newRow("General") << "mnuGeneral" << 0;
        QTest::newRow("Fastfinger") << "mnuFastfinger" << 1;
        QTest::newRow("Matchmaker") << "mnuMatchmaker" << 2;
        QTest::newRow("Three in a row") << "mnuThreeInARow" << 3;
        QTest::newRow("Guess what!") << "mnuGuessWhat" << 4;
        QTest::newRow("Millionaire") << "mnuMillionaire" << 5;
        QTest::newRow("Hangman") << "mnuHangman" << 6;
        QTest::newRow("Jigsaw") << "mnuJigsaw" << 7;
        QTest::newRow("Creating files") << "mnuCreating" << 8;
        QTest::newRow("Language") << "mnuLanguage" << 11;
        QTest::newRow("Sound Effects") << "mnuSoundEffects" << 7;
        QTest::newRow("About Pindlewick") << "mnuAbout" << 11;
    }
    void theTopicsMenu()
    {
        QFETCH(QString, entry);
        QFETCH(int, page);
        shared().InterfaceLanguage = 1;
        // CurrentGame is 5, so a page other than 5 can only come from the menu entry.
        shared().CurrentGame = 5;
        Help& help = Windows::get<Help>();
        // The entry is found by its object name and triggered while the window is hidden, so
        // visibility is checked with isVisibleTo, relative to the window itself.
        help.findChild<QAction*>(entry)->trigger();
        QCOMPARE(int(help.CurrentPage), page);
        QCOMPARE(help.printedLines(), helppages::lines(page, 1));
        QCOMPARE(help.Check1->isVisibleTo(&help), page == 7);
        QCOMPARE(help.LanguageBox->isVisibleTo(&help), page == 11);
    }

    void theTopicsMenuInOrder()
    {
        QStringList entries;
        // Separators are written as "-", so the comparison covers the grouping as well as the
        // order.
        for (QAction* a : Windows::get<Help>().Topics->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries, (QStringList{"General", "-", "Fastfinger", "Matchmaker", "Three in a row", "Guess what!", "-",
                                       "Millionaire", "Hangman", "Jigsaw", "-", "Creating files", "Language",
                                       "Sound Effects", "-", "About Pindlewick"}));
    }

    void nextTakesTheFocusOnlyWhenItIsOn_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("focus");
        // Next takes the focus whenever it is on. Polish Jigsaw is page 7, the last Polish page,
        // so there Close takes the focus.
        QTest::newRow("English, Jigsaw") << 1 << 7 << "ComNext";
        QTest::newRow("Polish, Hangman") << 4 << 6 << "ComNext";
        QTest::newRow("Polish, Jigsaw: no Next") << 4 << 7 << "ComClose";
    }
    void nextTakesTheFocusOnlyWhenItIsOn()
    {
        QFETCH(int, language);
        QFETCH(int, game);
        QFETCH(QString, focus);
        shared().InterfaceLanguage = std::int16_t(language);
        shared().CurrentGame = std::int16_t(game);
        Help& help = openAndLook();
        QCOMPARE(help.focusWidget()->objectName(), focus);
    }

    void aMissingPolishPictureShowsTheEnglishPage()
    {
        // Only the Pictures folder loses its page-3 picture. The Polish Three in a Row page then
        // falls back to the hidden picture and the English text.
        QFile::remove(app.path() + "Pictures/Polish3.gif");
        shared().InterfaceLanguage = 4;
        shared().CurrentGame = 3;
        Help& help = openAndLook();
        QVERIFY(help.Polish->isHidden());
        QCOMPARE(help.printedLines(), helppages::lines(3, 1));
        // Page 6 still has its picture, so the fallback applies page by page.
        help.mnuHangman->trigger(); // its neighbour is there
        QVERIFY(help.Polish->isVisibleTo(&help));
        QVERIFY(help.printedLines().isEmpty());
    }

    void theSoundEffectsSwitch_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("boxBefore"); // as the box was left at the last opening
        QTest::newRow("on, box off") << true << false;
        QTest::newRow("off, box on") << false << true;
    }
    void theSoundEffectsSwitch()
    {
        QFETCH(bool, stored);
        QFETCH(bool, boxBefore);
        shared().InterfaceLanguage = 1;
        shared().CurrentGame = 7;
        Help& help = Windows::get<Help>();
        // The box is left opposite to the stored value, so a matching box afterwards shows that
        // opening set it.
        help.Check1->setChecked(boxBefore);
        shared().SoundEffectsOn = stored;
        // QSignalSpy counts clicked. Qt emits clicked for clicks only, not for setChecked, so the
        // count tells the two apart.
        QSignalSpy clicks(help.Check1, &QCheckBox::clicked);
        answers["Help"] = [&](QWidget* w) {
            Help& h = *static_cast<Help*>(w);
            // Setting the box to the stored value on opening is no click.
            QCOMPARE(h.Check1->isChecked(), stored);
            QCOMPARE(shared().SoundEffectsOn, stored);
            QCOMPARE(clicks.count(), 0);
            // Each click flips SoundEffectsOn, and a second click restores it.
            click(h.Check1);
            QCOMPARE(shared().SoundEffectsOn, !stored);
            click(h.Check1);
            QCOMPARE(shared().SoundEffectsOn, stored);
            click(h.ComClose);
        };
        Help::open();
        QCOMPARE(shown, QStringList{"Help"});
    }

    void soundEffectsSwitchedOffInFastfinger()
    {
        shared().InterfaceLanguage = 1;
        shared().PlayerOneName = "Ann";
        shared().PlayerTwoName = "Bob";
        shared().PlayerOneKey = 'A';
        shared().PlayerTwoKey = 'L';
        // loadTopic writes the nine word recordings. dingdong.wav is written too, so its absence
        // below comes from the switch and not from a missing file.
        loadTopic();
        app.write("Sounds/dingdong.wav", tinyWav());
        Snap& w = static_cast<Snap&>(openGame(1));
        // Fastfinger opens its notes on page 1. The Sound Effects entry moves them to page 7,
        // where one click on the box must leave the effects off.
        answers["Help"] = [](QWidget* h) {
            Help& help = *static_cast<Help*>(h);
            QCOMPARE(int(help.CurrentPage), 1);
            help.mnuSoundEffects->trigger();
            click(help.Check1);
            click(help.ComClose);
        };
        click(w.Command7);
        QVERIFY(!shared().SoundEffectsOn);

        // A match pressed rightly: the word recordings, but no "dingdong".
        answers["WinPoints"] = [](QWidget* box) { click(static_cast<ResultBox*>(box)->Command1); };
        // Both draws are the same, so both cards get the same word, which the comparison of the
        // two boxes checks.
        Random::setSequence({0.5 / 9, 0.5 / 9});
        click(w.Command1);
        VirtualClock::advance(1500 + 20);
        QCOMPARE(w.WordBox[0]->text(), w.WordBox[1]->text());
        // 'a' is Ann's key, so she claims the match. The WinPoints box is then answered with its
        // Command1.
        QTest::keyClick(&w, 'a');
        QVERIFY(shown.contains("WinPoints"));
        // The word's recording still plays with the effects off; only the effect sound is left
        // out.
        QVERIFY(world->sound.names().contains("Birds0.wav"));
        QVERIFY(!world->sound.names().contains("dingdong.wav"));
        click(w.Command2);
    }

    void theChooserIsAskedOnceWhenNoLanguageIsSet()
    {
        // No language is set here, so the opening asks the chooser, and the answer picks French.
        shared().CurrentGame = 2;
        answers["LingoSelector"] = [](QWidget* w) { click(static_cast<LingoSelector*>(w)->LanguageBox->ComFrench); };
        Help& help = openAndLook();
        QCOMPARE(shown, (QStringList{"Help", "LingoSelector"}));
        QCOMPARE(int(shared().InterfaceLanguage), 2);
        QCOMPARE(int(shared().LanguageChoiceResult), 1);
        // The page and the button texts follow the French just chosen, during the same opening.
        QCOMPARE(int(help.CurrentPage), 2);
        QCOMPARE(help.printedLines(), helppages::lines(2, 2));
        QCOMPARE(help.ComNext->text(), QStringLiteral("Suivant"));

        // A second opening finds French set and asks nothing.
        shown.clear();
        openAndLook();
        QCOMPARE(shown, QStringList{"Help"});
    }

    void leavingTheChooserWithoutALanguageClosesTheNotes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window manager") << "close";
    }
    void leavingTheChooserWithoutALanguageClosesTheNotes()
    {
        QFETCH(QString, how);
        // Three ways to leave the chooser without choosing: the Cancel button, Escape, and closing
        // the window.
        answers["LingoSelector"] = [&](QWidget* w) {
            auto* chooser = static_cast<LingoSelector*>(w);
            if (how == "cancel")
                click(chooser->ComCancel);
            else if (how == "escape")
                QTest::keyClick(chooser->ComCancel, Qt::Key_Escape);
            else
                chooser->close();
        };
        bool pageShown = false;
        answers["Help"] = [&](QWidget*) { pageShown = true; };
        Help::open();
        QCOMPARE(shown, (QStringList{"Help", "LingoSelector"}));
        QVERIFY(!pageShown); // closed at once, before anything else could be done
        QVERIFY(Windows::get<Help>().isHidden());
        QCOMPARE(int(shared().InterfaceLanguage), 0);
        // No modal window is left waiting for an answer.
        QCOMPARE(ModalHost::unanswered(), 0);

        // And the next opening asks again.
        shown.clear();
        // No language was stored, so the chooser comes up again.
        Help::open();
        QCOMPARE(shown, (QStringList{"Help", "LingoSelector"}));
    }

    // Escape closes the notes as "Close" does, wherever the focus is.
    void escapeClosesTheNotes()
    {
        shared().InterfaceLanguage = 1;
        answers["Help"] = [](QWidget* w) {
            auto* notes = static_cast<Help*>(w);
            // Page 0 in English gives Next the focus. Escape is sent there to show it does not act
            // as a click on Next.
            QCOMPARE(notes->focusWidget(), notes->ComNext);
            QTest::keyClick(notes->ComNext, Qt::Key_Escape);
        };
        Help::open();
        QCOMPARE(shown, QStringList{"Help"});
        QVERIFY(Windows::get<Help>().isHidden());
        QCOMPARE(ModalHost::unanswered(), 0);
        QCOMPARE(int(Windows::get<Help>().CurrentPage), 0); // no page turned on the way out
    }

    void theFlagsOfTheAboutPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("notesTooltip");
        QTest::newRow("English") << 1 << false << "www.harrowmede.example" << "";
        QTest::newRow("français") << 2 << true << "www.harrowmede.example/fr" << " Aide ";
        QTest::newRow("German") << 3 << false << "www.harrowmede.example/de" << " Anleitung ";
        QTest::newRow("Polski") << 4 << true << "www.harrowmede.example/pl" << " Instrukcja ";
    }
    void theFlagsOfTheAboutPage()
    {
        QFETCH(int, language);
        QFETCH(bool, byName);
        QFETCH(QString, address);
        QFETCH(QString, notesTooltip);
        // The test starts in a different language, so the choice always changes something:
        // language 3 starts from 2, every other from 3.
        shared().InterfaceLanguage = language == 3 ? 2 : 3; // another language first
        shared().CurrentGame = 0;
        // TooltipWatch counts tooltip changes, and those made under the hourglass. Every change
        // must come under it, and no override cursor may be left afterwards.
        TooltipWatch watch;
        answers["Help"] = [&](QWidget* w) {
            Help& h = *static_cast<Help*>(w);
            h.mnuAbout->trigger();
            // byName clicks the language's label, at index language - 1. Otherwise the flag button
            // is clicked.
            if (byName)
                QTest::mouseClick(h.LanguageBox->LanguageLabel[language - 1], Qt::LeftButton);
            else
                click(h.LanguageBox->flag(language));
            QCOMPARE(int(shared().InterfaceLanguage), language);
            QCOMPARE(h.HyperLabel->text(), address);
            // On the about page, Back is off only in Polish, as in nextAndBackThroughEveryPage.
            QCOMPARE(h.ComBack->isEnabled(), language != 4);
            QVERIFY(!h.ComNext->isEnabled());
            // The menu's tooltip switches at once: English has none, and each other language has
            // its own.
            QCOMPARE(Windows::get<Menu>().Command4->toolTip(), notesTooltip);
            click(h.ComClose);
        };
        Help::open();
        QVERIFY(watch.changes > 0);
        QCOMPARE(watch.underHourglass, watch.changes);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void theLinkOpensTheMakersPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("English") << 1 << QUrl("https://www.harrowmede.example/");
        QTest::newRow("French") << 2 << QUrl("https://www.harrowmede.example/fr/");
        QTest::newRow("German") << 3 << QUrl("https://www.harrowmede.example/de/");
        QTest::newRow("Polish") << 4 << QUrl("https://www.harrowmede.example/pl/");
    }
    void theLinkOpensTheMakersPage()
    {
        QFETCH(int, language);
        QFETCH(QUrl, page);
        shared().InterfaceLanguage = std::int16_t(language);
        Help& help = Windows::get<Help>();
        // The about page is chosen before showing, so the label already holds the address when it
        // first appears.
        help.mnuAbout->trigger();
        help.show();
        QCOMPARE(help.HyperLabel->text(), helppages::shownAddress(language));
        QCOMPARE(help.HyperLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(help.HyperLabel->cursor().shape(), Qt::PointingHandCursor);
        // The click recolours the link and puts the hourglass on the window and the label. The
        // page opens 20 ms later, the interval of Timer2. Then both cursors are restored and
        // Timer2 is stopped.
        QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
        QCOMPARE(help.HyperLabel->palette().color(QPalette::WindowText), QColor(0x70, 0x70, 0)); // a readable olive
        QCOMPARE(help.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(help.HyperLabel->cursor().shape(), Qt::WaitCursor);
        VirtualClock::advance(19);
        QVERIFY(world->links.isEmpty());
        VirtualClock::advance(1);
        QCOMPARE(world->links, QList<QUrl>{page});
        QCOMPARE(help.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(help.HyperLabel->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!help.Timer2->isEnabled());
        help.hide();
    }

    void germanFromFastfingersNotesReachesItsTooltips()
    {
        shared().PlayerOneName = "Ann";
        shared().PlayerTwoName = "Bob";
        shared().PlayerOneKey = 'A';
        shared().PlayerTwoKey = 'L';
        loadTopic();
        Snap& w = static_cast<Snap&>(openGame(1));
        // With no language chosen yet, the game's buttons have no tooltips.
        QCOMPARE(w.Command1->toolTip(), QString()); // no language yet
        answers["LingoSelector"] = [](QWidget* c) { click(static_cast<LingoSelector*>(c)->LanguageBox->ComGerman); };
        answers["Help"] = [](QWidget* h) {
            QCOMPARE(static_cast<Help*>(h)->ComClose->text(), QStringLiteral("Schließen"));
            click(static_cast<Help*>(h)->ComClose);
        };
        // The notes ask for a language, German is chosen, and the notes close. 20 ms later the
        // game's tooltips are German, and the focus is back on Command1.
        click(w.Command7);
        QCOMPARE(shown, (QStringList{"Help", "LingoSelector"}));
        VirtualClock::advance(19);
        QCOMPARE(w.Command1->toolTip(), QString());
        VirtualClock::advance(1);
        QCOMPARE(w.Command1->toolTip(), QStringLiteral(" Beginnen "));
        QCOMPARE(w.focusWidget(), w.Command1);
    }

    void everyPageFitsAboveItsControls_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("French") << 2;
        QTest::newRow("German") << 3;
        QTest::newRow("Polish pictures") << 4;
    }
    void everyPageFitsAboveItsControls()
    {
        QFETCH(int, language);
        // Measured with the fonts the pages are printed in, against the
        // controls as they stand.
        Help& help = Windows::get<Help>();
        // The fonts used for measuring are the ones the pages are printed in.
        const QFont font = Help::pageFont();
        const QFontMetrics metrics(font);
        const bool polish = language == 4;
        // Polish pages are measured against the picture's width, and other pages against Picture1.
        const int width = polish ? help.Polish->width() : help.Picture1->width();
        // The room for text runs from Picture1's top down to Back's top.
        const int buttons = help.ComBack->y() - help.Picture1->y();
        QStringList problems;
        const int pages = polish ? art::PolishPageCount : helppages::Count;
        for (int page = 0; page < pages; ++page) {
            int bottom = polish ? std::min(buttons, help.Polish->height()) : buttons;
            // Pages with their own controls end higher: page 7 above Check1, and the about page
            // above the flags or the link, whichever is higher.
            if (page == helppages::SoundEffectsPage)
                bottom = help.Check1->y();
            if (page == helppages::AboutPage)
                bottom = std::min(help.LanguageBox->y(), help.HyperLabel->y());
            const QStringList lines = polish ? art::polishPageLines(page) : helppages::lines(page, language);
            if (lines.size() < 3 || !lines.first().isEmpty())
                problems << QStringLiteral("page %1: no text, or no empty first line").arg(page);
            // The maker's button beside the title: the lines it stands beside end left of it.
            if (page == helppages::CreatingPage && !polish) {
                const QRect button = help.MakerButton->geometry();
                for (qsizetype i = 0; i < lines.size(); ++i)
                    if ((i + 1) * metrics.lineSpacing() > button.top() && i * metrics.lineSpacing() < button.bottom()
                        && metrics.horizontalAdvance(lines[i]) > button.left())
                        problems << QStringLiteral("page %1: line %2 runs under the maker's button").arg(page).arg(i);
            }
            // The lines' total height must stay above bottom. For example, 20 lines at 16 px need
            // 320 px.
            if (lines.size() * metrics.lineSpacing() > bottom)
                problems << QStringLiteral("page %1: %2 lines run into its controls").arg(page).arg(lines.size());
            for (const QString& line : lines) {
                if (metrics.horizontalAdvance(line) > width)
                    problems << QStringLiteral("page %1 too wide: %2").arg(page).arg(line);
                // Every character must be in the font, such as the £ on page 5 or the accents in
                // French and German.
                for (const QChar c : line)
                    if (!metrics.inFont(c))
                        problems << QStringLiteral("page %1: the font has no %2").arg(page).arg(c);
            }
        }
        QCOMPARE(problems, QStringList{});
    }

    void pagesKeepTheTextsTheyMustSay()
    {
        QVERIFY(helppages::lines(5, 1).contains("questions correctly and you will win £1 million (only pretend !)"));
        QVERIFY(helppages::lines(7, 1).contains("Sound Effects"));
        QVERIFY(helppages::lines(7, 1).contains("Bleeps, cheers, etc. can be turned off (and on) by clicking here:"));
        QVERIFY(!helppages::lines(7, 2).contains("Sound Effects"));
        QCOMPARE(helppages::lines(8, 1).at(1), QStringLiteral("Creating your own user files:"));
        QCOMPARE(helppages::lines(8, 2).at(1), QStringLiteral("Comment créer vos propres fichiers :"));
        QCOMPARE(helppages::lines(8, 3).at(1), QStringLiteral("Wie man seine eigenen Dateien erstellt:"));
        // Pages 1 to 7 keep the English title in every language, such as "\"Fastfinger\"".
        for (int page = 1; page <= 7; ++page)
            for (int language = 1; language <= 3; ++language)
                QCOMPARE(helppages::lines(page, language).at(1), helppages::lines(page, 1).at(1));
        QCOMPARE(helppages::lines(1, 1).at(1), QStringLiteral("\"Fastfinger\""));
        QCOMPARE(helppages::lines(3, 1).at(1), QStringLiteral("\"Three in a row\""));
        // In every language the page about recordings names the checker of
        // word files and tells what the loader's two messages mean, and the
        // Jigsaw page says what the English-only " Sound Effects" box is for.
        for (int language = 1; language <= 3; ++language) {
            const QString recordings = helppages::lines(10, language).join(' ');
            QVERIFY(recordings.contains("pindlewick --check Filename.txt"));
            QVERIFY2(recordings.contains("Picture(s) not found !") && recordings.contains("Invalid file !"),
                     qPrintable(QString::number(language)));
            QVERIFY2(helppages::lines(7, language).join(' ').contains("Sound Effects"),
                     qPrintable(QString::number(language)));
        }
        QVERIFY(art::polishPageLines(7).join(' ').contains("Sound Effects"));
        for (int language = 1; language <= 4; ++language)
            QCOMPARE(helppages::lines(11, language).mid(1, 2), (QStringList{"Pindlewick Version 4.3", "Harrowmede"}));
    }

    void check1StaysAboveThePolishPicture()
    {
        shared().InterfaceLanguage = 4;
        Help& help = Windows::get<Help>();
        help.mnuJigsaw->trigger();
        QVERIFY(help.Polish->isVisibleTo(&help) && help.Check1->isVisibleTo(&help));
        // The widget under Check1's centre must be Check1 itself or one of its children, so the
        // Polish picture does not cover the box.
        const QPoint middle = help.Check1->geometry().center();
        QWidget* top = help.Picture1->childAt(middle);
        QVERIFY(top == help.Check1 || help.Check1->isAncestorOf(top));
        // The picture drawn for the page leaves the box's place blank.
        const QImage page = art::polishPage(7, Help::pageFont(), help.Polish->size());
        const QRect place = help.Check1->geometry();
        for (int y = place.top(); y <= std::min(place.bottom(), page.height() - 1); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                QCOMPARE(page.pixelColor(x, y), QColor(Qt::white));
    }

    void layout()
    {
        Help& help = Windows::get<Help>();
        QCOMPARE(help.Form->size(), tw::size(Help::Width, Help::Height));
        QCOMPARE(help.Form->y(), help.MenuBar->height());
        QCOMPARE(tw::geometry(help.Picture1), QRect(120, 120, 7485, 5175));
        QCOMPARE(tw::geometry(help.Polish), QRect(0, 0, 7395, 3900));
        QCOMPARE(tw::geometry(help.Check1), QRect(2640, 3060, 2175, 735));
        QCOMPARE(tw::geometry(help.LanguageBox), QRect(1440, 1440, 4695, 1260));
        QCOMPARE(tw::geometry(help.HyperLabel), QRect(0, 3360, 5775, 315));
        QCOMPARE(tw::geometry(help.ComBack), QRect(840, 4080, 1455, 615));
        QCOMPARE(tw::geometry(help.ComNext), QRect(3000, 4080, 1455, 615));
        QCOMPARE(tw::geometry(help.ComClose), QRect(5160, 4080, 1455, 615));
        QCOMPARE(help.Check1->text(), QStringLiteral(" Sound Effects"));
        // The box's own background is white at its top right, matching the blank place on the
        // picture.
        QCOMPARE(help.Check1->grab().toImage().pixelColor(help.Check1->width() - 2, 2), QColor(Qt::white));
        QCOMPARE(help.Timer1->interval(), 20);
        QCOMPARE(help.Timer2->interval(), 20);
        // No control box: only "Close" closes it.
        help.show();
        // The close is refused, and the window stays visible.
        help.close();
        QVERIFY(help.isVisible());
        help.hide();
    }

private:
    // Opens the notes, leaves them as they came up, and returns the window.
    Help& openAndLook()
    {
        // An empty answer leaves the notes just as they opened.
        answers["Help"] = [](QWidget*) {};
        Help::open(); // the responder hides it after looking
        return Windows::get<Help>();
    }
    // A loaded topic of nine words in "Birds".
    void loadTopic()
    {
        Shared& s = shared();
        s.TopicFolder = "Birds";
        s.WordCount = 9;
        for (int k = 0; k < 9; ++k) {
            s.TopicWords[k] = QStringLiteral("word %1").arg(k);
            s.TopicWordsUpper[k] = s.TopicWords[k].toUpper();
            app.write(QStringLiteral("Pictures/Birds/Birds%1.jpg").arg(k), pictureFile(250, 180, Qt::darkMagenta));
            app.write(QStringLiteral("Sounds/Birds/Birds%1.wav").arg(k), tinyWav());
        }
    }
    // A topic game in its ready state, as the menu opens it.
    GameScreen& openGame(int game)
    {
        // Players are filled in only when none are set, so tests that set their own keep them.
        if (shared().PlayerOneName.isEmpty()) {
            shared().PlayerOneName = "Ann";
            shared().PlayerTwoName = "Bob";
            shared().PlayerOneKey = 'A';
            shared().PlayerTwoKey = 'L';
        }
        // The topic is loaded only when none is, so a test's own loadTopic is not done twice.
        if (shared().TopicWords[0].isEmpty())
            loadTopic();
        Windows::get<Menu>().show();
        // Game 1 is the first game button, 2 the second, 3 the third, and anything else the
        // fourth.
        click(Windows::get<Menu>().SelectGame[game == 1 ? 0 : game == 2 ? 1 : game == 3 ? 2 : 3]);
        GameScreen& w = topicGame(game);
        VirtualClock::advance(w.layout().openingMs + 500);
        // QVERIFY returns from its function, so it sits in a void lambda. A failure leaves only
        // the lambda, and openGame still returns w.
        [&] { QVERIFY(w.isVisible() && w.Command7->isVisible()); }();
        return w;
    }

    // A unique_ptr, so that init can build a new world and cleanup can drop it for each test.
    std::unique_ptr<TestWorld> world;
    // The program folder is one member for the whole run. init rewrites the page pictures each
    // time.
    FakeAppFolder app;
    // The object names of the windows shown, in the order they showed.
    QStringList shown;
    // Answers keyed by window object name, looked up by the responder each time a window shows.
    std::map<QString, std::function<void(QWidget*)>> answers;
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
