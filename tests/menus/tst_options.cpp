// The options dialog: what each game shows, greys and hides, what OK stores
// and Cancel does not, the speed scale and the computer's reaction times in
// Fastfinger, the tooltips, and the Polish picture labels.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "menus/options.h"
#include "platform/controls.h"
#include "platform/hover_labels.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "testkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {
// PrepareMs is how long the dialog's Timer1 takes to prepare it after opening;
// openedByTheGameScreen sees Timer1 on before and off after. LabelMs is how long the pointer must
// rest on a control before its Polish label shows.
constexpr int PrepareMs = 20, LabelMs = 700;

// The five settings the dialog edits, compared as one.
struct Settings {
    // Shared keeps these as 16-bit numbers. Here they are plain ints so rows can compare them
    // directly.
    int difficulty, gameSpeed;
    bool hideUsedWords, capitalLetters, showKeyboard;
    // Reads the five values from Shared as they now stand, to check what OK or Cancel left behind.
    static Settings stored()
    {
        const Shared& s = shared();
        return {s.Difficulty, s.GameSpeed, s.HideUsedWords, s.CapitalLetters, s.ShowKeyboard};
    }
    // Writes the five values into Shared, narrowing both numbers to std::int16_t, the type Shared
    // uses.
    void store() const
    {
        Shared& s = shared();
        s.Difficulty = std::int16_t(difficulty);
        s.GameSpeed = std::int16_t(gameSpeed);
        s.HideUsedWords = hideUsedWords;
        s.CapitalLetters = capitalLetters;
        s.ShowKeyboard = showKeyboard;
    }
    // Compares all five fields, so a Cancel that stored even one setting fails against Unusual.
    bool operator==(const Settings&) const = default;
};
// Not the start values, so that a control showing its default is caught.
constexpr Settings Unusual{1, 1200, false, true, true};

// Returns 1, 2 or 3 for Beginner, Intermediate or Expert, and 0 when no level button is checked,
// as happens with two players.
int checkedLevel(const Options& d)
{
    return d.Option1->isChecked() ? 1 : d.Option2->isChecked() ? 2 : d.Option3->isChecked() ? 3 : 0;
}

// Everything a user can change, each the other way from the Unusual values:
// Expert, fully "Slow", " Small letters", the first panel button, no keyboard.
void changeEverything(Options& d)
{
    // Only visible buttons are clicked, so a hidden group keeps its stored value.
    // groupsAndStoringByGame relies on this to see which groups OK stores.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(d.Option3), static_cast<QAbstractButton*>(d.Option7),
                               static_cast<QAbstractButton*>(d.Option4)})
        if (b->isVisible())
            click(b);
    // The box is clicked only when it is checked, so it always ends unchecked whatever it showed.
    if (d.Check3->isVisible() && d.Check3->isChecked())
        click(d.Check3);
    // The bar's minimum is 1000, which stands for a stored speed of 3500 − 1000 = 2500.
    if (d.HScroll1->isVisible())
        d.HScroll1->triggerAction(QAbstractSlider::SliderToMinimum);
}

void moveOver(QWidget* w, QPoint pos)
{
    // A move with no button pressed, sent straight to w. It reaches w even where another widget
    // lies over that point, unlike QTest::mouseMove sent through the window.
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void moveOver(QWidget* w) { moveOver(w, w->rect().center()); }

// The indices of the Polish labels on screen.
QList<int> shownLabels(const Options& d)
{
    // Some slots have no label (6, 7 and 11 are null), so null entries are skipped rather than
    // dereferenced.
    QList<int> out;
    for (int i = 0; i < Options::Labels; ++i)
        if (d.PolishLabel[i] && d.PolishLabel[i]->isVisible())
            out << i;
    return out;
}
} // namespace

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts from a fresh world and with the Unusual values in Shared. Cancel checks
        // compare against those values at the end.
        world = std::make_unique<TestWorld>();
        Unusual.store();
    }
    void cleanup() { world.reset(); }

    void groupsAndStoringByGame_data();
    void groupsAndStoringByGame();
    void speedScale_data();
    void speedScale();
    void levelFromAnotherGameReachesFastfinger();
    void cancelStoresNothing_data();
    void cancelStoresNothing();
    void escapeAndEnter_data();
    void escapeAndEnter();
    void openedByTheGameScreen();
    void fastfingerAfterOptions();
    void tooltips_data();
    void tooltips();
    void panelTooltips_data();
    void panelTooltips();
    void polishLabels_data();
    void polishLabels();
    void theLabelOfTheOptionUnderThePointer_data();
    void theLabelOfTheOptionUnderThePointer();
    void polishLabelPlaces_data();
    void polishLabelPlaces();
    void levelFrameCaptionBand();
    void labelsHidden();
    void everythingFitsTheWindow();

private:
    // Opens the dialog as a game does and hands it, prepared, to `act`, which
    // ends by pressing OK or Cancel.
    void openWith(std::function<void(Options&)> act)
    {
        // Set by the responder, so a dialog that never appeared fails the test.
        bool answered = false;
        // The responder runs when the dialog is shown modally. It lets the 20 ms preparation pass
        // before act touches any control.
        world->respond([&](QWidget* w) {
            auto* dialog = qobject_cast<Options*>(w);
            QVERIFY(dialog);
            VirtualClock::advance(PrepareMs);
            answered = true;
            act(*dialog);
        });
        Options::open();
        // By the time Options::open() returns, the responder must have run and no modal request
        // may be left unanswered.
        QVERIFY(answered);
        QCOMPARE(ModalHost::unanswered(), 0);
    }
    // Sets the game the dialog opens for, whether two play, and the language: 0 none, 1 English, 2
    // French, 3 German, 4 Polish, as the tooltip rows use them.
    void prepareFor(int game, bool twoPlayers, int language = 0)
    {
        Shared& s = shared();
        s.CurrentGame = std::int16_t(game);
        s.TwoPlayers = twoPlayers;
        s.InterfaceLanguage = std::int16_t(language);
    }

    std::unique_ptr<TestWorld> world;
};

void TestOptions::groupsAndStoringByGame_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<QString>("option4"); // "" while the panel is hidden
    QTest::addColumn<QString>("option5");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<int>("level");       // level selected: 0 none
    QTest::addColumn<bool>("levelsEnabled");
    QTest::addColumn<bool>("lettersEnabled");

    const QString hideUsed = " Hide used words", keepUsed = " Keep used words";
    const QString show = " Show words", hide = " Hide words";
    // Indexed by game number. Slot 0 is empty so that names[game] needs no offset.
    const char* names[] = {"", "Fastfinger", "Matchmaker", "Three in a Row", "Guess what!",
                           "Millionaire", "Hangman", "Jigsaw"};
    for (bool two : {false, true}) {
        // With two players no level button is checked. With one player, the stored Beginner (1)
        // shows.
        const int level = two ? 0 : Unusual.difficulty;
        auto row = [&](int game) -> QTestData& {
            // Names each row by game and player count and fills those two columns; the calls below
            // append the remaining seven.
            return QTest::addRow("%s, %s", names[game], two ? "two players" : "one player") << game << two;
        };
        // Fastfinger is the only game with the speed frame.
        row(1) << true << "" << "" << false << level << !two << true;
        row(2) << false << "" << "" << false << level << !two << false;
        // Three in a Row and Guess what! are the two games with the word panel, each with its own
        // wording. Guess what! and Jigsaw show the keyboard box.
        row(3) << false << hideUsed << keepUsed << false << level << !two << true;
        row(4) << false << show << hide << true << level << !two << true;
        // Levels can be chosen only in the first four games and only with one player. Letters are
        // greyed only in Matchmaker.
        row(5) << false << "" << "" << false << level << false << true;
        row(6) << false << "" << "" << false << level << false << true;
        row(7) << false << "" << "" << true << level << false << true;
    }
}

void TestOptions::groupsAndStoringByGame()
{
    QFETCH(int, game);
    QFETCH(bool, twoPlayers);
    QFETCH(bool, speed);
    QFETCH(QString, option4);
    QFETCH(QString, option5);
    QFETCH(bool, keyboard);
    QFETCH(int, level);
    QFETCH(bool, levelsEnabled);
    QFETCH(bool, lettersEnabled);
    // An earlier opening from Guess what! left its panel and box changed.
    prepareFor(4, false);
    // This earlier opening is cancelled, so only its changed controls, not any stored value, could
    // carry over into the next opening.
    openWith([](Options& d) {
        changeEverything(d);
        click(d.Command2);
    });
    prepareFor(game, twoPlayers);

    openWith([&](Options& d) {
        QCOMPARE(d.Frame2->isVisible(), speed);
        // Picture2 is the panel that holds Option4 and Option5. It is shown only where the row
        // names their captions.
        QCOMPARE(d.Picture2->isVisible(), !option4.isEmpty());
        if (!option4.isEmpty()) {
            QCOMPARE(d.Option4->text(), option4);
            QCOMPARE(d.Option5->text(), option5);
            QVERIFY(d.Option5->isChecked()); // HideUsedWords false
        }
        QCOMPARE(d.Check3->isVisible(), keyboard);
        QVERIFY(!keyboard || d.Check3->isChecked());
        QCOMPARE(checkedLevel(d), level);
        for (QRadioButton* b : {d.Option1, d.Option2, d.Option3})
            QCOMPARE(b->isEnabled(), levelsEnabled);
        QVERIFY(d.Option6->isChecked()); // CapitalLetters true
        QCOMPARE(d.Option6->isEnabled(), lettersEnabled);
        QCOMPARE(d.Option7->isEnabled(), lettersEnabled);
        // For the Unusual speed of 1200, the thumb stands at 3500 − 1200 = 2300.
        QCOMPARE(d.HScroll1->value(), 3500 - Unusual.gameSpeed);
        // OK has the focus as the dialog opens.
        QCOMPARE(d.focusWidget(), d.Command1);

        changeEverything(d);
        d.Command1->setFocus();
        QTest::keyClick(d.Command1, Qt::Key_Return); // as the user confirms with Enter
    });

    // What OK stored: each setting only where its group could be changed.
    const Settings after = Settings::stored();
    // After changeEverything an enabled level group ends on Expert (3). A greyed group keeps
    // Beginner.
    QCOMPARE(after.difficulty, levelsEnabled ? 3 : Unusual.difficulty);
    // Only Fastfinger shows the speed bar. It was pushed to its minimum, which stores 2500.
    QCOMPARE(after.gameSpeed, speed ? 2500 : Unusual.gameSpeed);
    // Clicking the panel's first button sets HideUsedWords in both panel games, even though Guess
    // what! captions it " Show words".
    QCOMPARE(after.hideUsedWords, !option4.isEmpty());
    // Small letters is clicked wherever letters are enabled, so CapitalLetters ends false there
    // and stays true in Matchmaker.
    QCOMPARE(after.capitalLetters, !lettersEnabled);
    QCOMPARE(after.showKeyboard, !keyboard);
    QVERIFY(Windows::get<Options>().isHidden());
}

void TestOptions::speedScale_data()
{
    QTest::addColumn<int>("gameSpeed");  // stored before opening
    QTest::addColumn<int>("thumb");      // shown
    QTest::addColumn<int>("action");     // what the user does with the bar; -1 nothing
    QTest::addColumn<int>("value");      // or a value dragged to, 0 none
    QTest::addColumn<int>("storedSpeed");
    QTest::addColumn<QList<int>>("reaction"); // Beginner, Intermediate, Expert

    // The thumb is 3500 − GameSpeed, so 1500 shows 2000. The reaction times are 0.9, 0.6 and 0.35
    // of the speed: 1350, 900 and 525 for 1500.
    QTest::newRow("start value") << 1500 << 2000 << -1 << 0 << 1500 << QList<int>{1350, 900, 525};
    QTest::newRow("fully left, Slow") << 1500 << 2000 << int(QAbstractSlider::SliderToMinimum) << 0 << 2500
                                      << QList<int>{2250, 1500, 875};
    QTest::newRow("fully right, Fast") << 1500 << 2000 << int(QAbstractSlider::SliderToMaximum) << 0 << 1000
                                       << QList<int>{900, 600, 350};
    // A small step adds 30 to the thumb. 2030 stores 3500 − 2030 = 1470, and Expert becomes 1470 ×
    // 0.35 = 514.5, which goes to the even 514.
    QTest::newRow("small step to the right") << 1500 << 2000 << int(QAbstractSlider::SliderSingleStepAdd) << 0
                                             << 1470 << QList<int>{1323, 882, 514};
    // A large step takes 200 from the thumb. 1800 stores 1700, and Intermediate becomes 1700 × 0.6
    // = 1020.
    QTest::newRow("large step to the left") << 1500 << 2000 << int(QAbstractSlider::SliderPageStepSub) << 0 << 1700
                                            << QList<int>{1530, 1020, 595};
    // 1017 x 3.5 = 3559.5: the half goes to 3560, so Expert is 356, not 355.
    QTest::newRow("half rounded to even") << 1500 << 2000 << -1 << 2483 << 1017 << QList<int>{915, 610, 356};
    // A stored 2500 puts the thumb at 1000, the slow end.
    QTest::newRow("stored slow speed") << 2500 << 1000 << -1 << 0 << 2500 << QList<int>{2250, 1500, 875};
}

void TestOptions::speedScale()
{
    QFETCH(int, gameSpeed);
    QFETCH(int, thumb);
    QFETCH(int, action);
    QFETCH(int, value);
    QFETCH(int, storedSpeed);
    QFETCH(QList<int>, reaction);

    // Each level gets its own opening. GameSpeed and Difficulty are reset first because the
    // previous OK stored new values.
    for (int level = 1; level <= 3; ++level) {
        shared().GameSpeed = std::int16_t(gameSpeed);
        shared().Difficulty = 2;
        prepareFor(1, false);
        openWith([&](Options& d) {
            QCOMPARE(d.HScroll1->value(), thumb);
            QCOMPARE(d.HScroll1->minimum(), 1000);
            QCOMPARE(d.HScroll1->maximum(), 2500);
            if (action >= 0)
                d.HScroll1->triggerAction(QAbstractSlider::SliderAction(action));
            // A value of 0 means no drag, so only the row with 2483 sets the bar directly.
            if (value)
                d.HScroll1->setValue(value);
            click(level == 1 ? d.Option1 : level == 2 ? d.Option2 : d.Option3);
            click(d.Command1);
        });
        QCOMPARE(int(shared().GameSpeed), storedSpeed);
        QCOMPARE(int(shared().Difficulty), level);
        // The Fastfinger window, Snap, takes the stored speed as Timer1's interval and the chosen
        // level's reaction time as Timer4's.
        QCOMPARE(Windows::get<Snap>().Timer1->interval(), storedSpeed);
        QCOMPARE(Windows::get<Snap>().Timer4->interval(), reaction[level - 1]);
    }
}

void TestOptions::levelFromAnotherGameReachesFastfinger()
{
    // The Fastfinger window exists already; the level is changed in Matchmaker.
    shared().GameSpeed = 1500;
    shared().Difficulty = 3;
    Snap& snap = Windows::get<Snap>();
    // The existing Fastfinger window is brought up to the stored values before the dialog opens
    // from another game. Expert at 1500 gives 1500 × 0.35 = 525.
    snap.applySpeed();
    QCOMPARE(snap.Timer4->interval(), 525);
    prepareFor(2, false);
    openWith([](Options& d) {
        // Beginner chosen from Matchmaker reaches the Fastfinger window: 1500 × 0.9 = 1350.
        click(d.Option1);
        click(d.Command1);
    });
    QCOMPARE(snap.Timer4->interval(), 1350);

    // With two players no level is chosen: the computer keeps the stored one.
    prepareFor(2, true);
    openWith([](Options& d) { click(d.Command1); });
    // Difficulty stays at the 1 that the previous OK stored.
    QCOMPARE(int(shared().Difficulty), 1);
    QCOMPARE(snap.Timer4->interval(), 1350);
}

void TestOptions::cancelStoresNothing_data()
{
    QTest::addColumn<int>("game");
    QTest::newRow("Fastfinger") << 1;
    QTest::newRow("Three in a Row") << 3;
    QTest::newRow("Guess what!") << 4;
    QTest::newRow("Jigsaw") << 7;
}

void TestOptions::cancelStoresNothing()
{
    QFETCH(int, game);
    prepareFor(game, false);
    Snap& snap = Windows::get<Snap>();
    // Fastfinger's intervals before the cancelled opening, which Cancel must leave untouched.
    const int deal = snap.Timer1->interval(), reaction = snap.Timer4->interval();

    openWith([](Options& d) {
        changeEverything(d);
        // Command2 is Cancel.
        click(d.Command2);
    });
    QVERIFY(Settings::stored() == Unusual);
    QCOMPARE(snap.Timer1->interval(), deal);
    QCOMPARE(snap.Timer4->interval(), reaction);

    // The next opening, from any game, shows the stored values again; an OK
    // then stores nothing of what was cancelled.
    for (int next : {game, 4, 1}) {
        prepareFor(next, false);
        openWith([](Options& d) {
            QCOMPARE(checkedLevel(d), Unusual.difficulty);
            // 2300 comes from the Unusual speed of 1200.
            QCOMPARE(d.HScroll1->value(), 3500 - Unusual.gameSpeed);
            QVERIFY(d.Option6->isChecked());
            // The panel and the keyboard box are checked only in games that show them.
            if (d.Picture2->isVisible())
                QVERIFY(d.Option5->isChecked());
            if (d.Check3->isVisible())
                QVERIFY(d.Check3->isChecked());
            click(d.Command1);
        });
        // OK with untouched controls writes back exactly the stored values.
        QVERIFY(Settings::stored() == Unusual);
    }
}

// Escape cancels wherever the focus is; Enter presses OK unless the focus is
// on a button, which Enter presses itself.
void TestOptions::escapeAndEnter_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Escape on an option") << "Option3" << int(Qt::Key_Escape) << false;
    QTest::newRow("Escape on OK") << "Command1" << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter on an option") << "Option3" << int(Qt::Key_Return) << true;
    // Key_Enter is the keypad key. It presses OK just as Return does.
    QTest::newRow("Enter on the speed scale") << "HScroll1" << int(Qt::Key_Enter) << true;
    QTest::newRow("Enter on OK") << "Command1" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on Cancel") << "Command2" << int(Qt::Key_Return) << false;
}

void TestOptions::escapeAndEnter()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, stored);
    prepareFor(1, false);
    openWith([&](Options& d) {
        changeEverything(d);
        // The control that takes the focus is found by the row's object name.
        auto* w = d.findChild<QWidget*>(focus);
        QVERIFY(w);
        w->setFocus();
        QTest::keyClick(w, Qt::Key(key));
        // Either key closes the dialog; only the settings it leaves behind differ.
        QVERIFY(d.isHidden());
    });
    // In Fastfinger, changeEverything changes the level, the speed and the letters, so any storing
    // makes the settings differ from Unusual.
    QCOMPARE(Settings::stored() == Unusual, !stored);
}

void TestOptions::openedByTheGameScreen()
{
    // A one-player Matchmaker in its ready state; its "Options" button opens
    // the dialog, prepared for Matchmaker, and goes on once it has closed.
    prepareFor(2, false);
    Memory& game = Windows::get<Memory>();
    // The game is shown and runStop is called before Command5, its Options button, is pressed.
    game.show();
    game.runStop();
    QWidget* seen = nullptr;
    world->respond([&](QWidget* w) {
        seen = w;
        auto* d = qobject_cast<Options*>(w);
        QVERIFY(d);
        // Timer1 is running when the dialog appears and has stopped after PrepareMs, so the
        // preparation runs once, on that timer.
        QVERIFY(d->Timer1->isEnabled());
        VirtualClock::advance(PrepareMs);
        QVERIFY(!d->Timer1->isEnabled());
        QVERIFY(!d->Option6->isEnabled()); // Matchmaker greys the letters
        click(d->Option2);
        click(d->Command1);
    });
    click(game.Command5);
    // The responder saw the same Options window that Windows::get returns.
    QCOMPARE(seen, static_cast<QWidget*>(&Windows::get<Options>()));
    QCOMPARE(int(shared().Difficulty), 2);
    QCOMPARE(ModalHost::unanswered(), 0);
    // A depth of 0 means no modal dialog is still open once the game has gone on.
    QCOMPARE(ModalHost::depth(), 0);
}

void TestOptions::fastfingerAfterOptions()
{
    // Fastfinger takes the new pace for its deal and gives Start the focus.
    prepareFor(1, false);
    Snap& game = Windows::get<Snap>();
    game.show();
    game.runStop();
    world->respond([](QWidget* w) {
        auto* d = qobject_cast<Options*>(w);
        QVERIFY(d);
        VirtualClock::advance(PrepareMs);
        QVERIFY(d->Frame2->isVisible());
        // The bar's maximum stores 1000. Expert then gives 1000 × 0.35 = 350.
        d->HScroll1->triggerAction(QAbstractSlider::SliderToMaximum);
        click(d->Option3);
        click(d->Command1);
    });
    click(game.Command5);
    QCOMPARE(int(shared().GameSpeed), 1000);
    QCOMPARE(game.Timer1->interval(), 1000);
    QCOMPARE(game.Timer4->interval(), 350);
    QCOMPARE(game.focusWidget(), static_cast<QWidget*>(game.Command1));
}

void TestOptions::tooltips_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected"); // Command2, Frame1, Frame2, Option3, Option7, Check3, Label2
    // English clears every tooltip, and French and German fill all seven. Polish leaves empty the
    // three controls that have Polish labels instead: Frame1 (label 0), Option7 (5) and Check3
    // (10).
    QTest::newRow("English") << 1 << QStringList{"", "", "", "", "", "", ""};
    QTest::newRow("French") << 2
                            << QStringList{" Annuler ", " Niveau de difficulté ", " Vitesse ", " Expert ",
                                           " Minuscules ", " Montrer le clavier ", " Rapidement "};
    QTest::newRow("German") << 3
                            << QStringList{" Abbrechen ", " Schwierigkeitsniveau ", " Geschwindigkeit ",
                                           " Experte ", " Kleinbuchstaben ", " Tastatur einblenden ", " Schnell "};
    QTest::newRow("Polish") << 4 << QStringList{" Anuluj ", "", " Szybkość ", " Ekspert ", "", "", " Szybko "};
}

void TestOptions::tooltips()
{
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    Options& d = Windows::get<Options>();
    // Applying French first shows that a later table replaces every tooltip, even with an empty
    // one, instead of keeping the earlier text.
    d.applyLanguageTable(2); // an earlier choice, replaced
    d.applyLanguageTable(language);
    const QList<QWidget*> controls = {d.Command2, d.Frame1, d.Frame2, d.Option3, d.Option7, d.Check3, d.Label2};
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->toolTip(), expected[i]);
}

void TestOptions::panelTooltips_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("option4");
    QTest::addColumn<QString>("option5");
    QTest::newRow("Three in a Row, French") << 3 << 2 << " Cacher les mots utilisés " << " Garder les mots utilisés ";
    QTest::newRow("Three in a Row, German") << 3 << 3 << " Benutzte Wörter ausblenden "
                                            << " Benutzte Wörter behalten ";
    // In Polish, Three in a Row has no panel tooltips because both options carry labels (9 and 1).
    // In Guess what! only Option5 gets one, because Option4 has label 8.
    QTest::newRow("Three in a Row, Polish") << 3 << 4 << "" << "";
    QTest::newRow("Guess what!, French") << 4 << 2 << " Montrer les mots " << " Cacher les mots ";
    QTest::newRow("Guess what!, German") << 4 << 3 << " Wörter einblenden " << " Wörter ausblenden ";
    QTest::newRow("Guess what!, Polish") << 4 << 4 << "" << " Ukryj wyrazy ";
    QTest::newRow("Guess what!, no language") << 4 << 0 << "" << "";
    QTest::newRow("Guess what!, English") << 4 << 1 << "" << "";
}

void TestOptions::panelTooltips()
{
    QFETCH(int, game);
    QFETCH(int, language);
    QFETCH(QString, option4);
    QFETCH(QString, option5);
    // The other game's French wording was there before.
    prepareFor(game == 3 ? 4 : 3, false, 2);
    // Cancelled, so only the other game's French panel tooltips are left behind.
    openWith([](Options& d) { click(d.Command2); });
    prepareFor(game, false, language);
    openWith([&](Options& d) {
        QCOMPARE(d.Option4->toolTip(), option4);
        QCOMPARE(d.Option5->toolTip(), option5);
        click(d.Command2);
    });
}

void TestOptions::polishLabels_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("label"); // -1 none
    QTest::newRow("Beginner") << 1 << "Option1" << 2;
    QTest::newRow("Intermediate") << 1 << "Option2" << 3;
    QTest::newRow("Expert has a tooltip") << 1 << "Option3" << -1;
    QTest::newRow("Capital letters") << 1 << "Option6" << 4;
    QTest::newRow("Small letters") << 1 << "Option7" << 5;
    QTest::newRow("Hide used words") << 3 << "Option4" << 9;
    QTest::newRow("Keep used words") << 3 << "Option5" << 1;
    QTest::newRow("Show words") << 4 << "Option4" << 8;
    QTest::newRow("Hide words has a tooltip") << 4 << "Option5" << -1;
    QTest::newRow("Show keyboard") << 4 << "Check3" << 10;
    QTest::newRow("Slow") << 1 << "Label1" << -1;
    QTest::newRow("OK") << 1 << "Command1" << -1;
}

void TestOptions::polishLabels()
{
    QFETCH(int, game);
    QFETCH(QString, control);
    QFETCH(int, label);
    // Each control is tried in all five languages. Only Polish (4) shows any label.
    for (int language : {0, 1, 2, 3, 4}) {
        prepareFor(game, false, language);
        openWith([&](Options& d) {
            auto* w = d.findChild<QWidget*>(control);
            QVERIFY(w);
            moveOver(w);
            // 699 ms after the move no label shows. The 700th millisecond shows it.
            VirtualClock::advance(LabelMs - 1);
            QVERIFY(shownLabels(d).isEmpty());
            VirtualClock::advance(1);
            // Controls with −1 show no label in any language.
            const QList<int> expected = (language == 4 && label >= 0) ? QList<int>{label} : QList<int>{};
            QCOMPARE(shownLabels(d), expected);
            // Moving on over the same control keeps it.
            if (!expected.isEmpty()) {
                // A move 3 px right and 1 px down stays on the same control. After a further delay
                // the same single label still shows.
                moveOver(w, w->rect().center() + QPoint(3, 1));
                VirtualClock::advance(LabelMs);
                QCOMPARE(shownLabels(d), expected);
            }
            // A move over the window's bare background puts it away.
            moveOver(&d, QPoint(d.width() - 3, 3));
            QVERIFY(shownLabels(d).isEmpty());
            click(d.Command2);
        });
    }
}

// A label stands over the option below its own. The pointer moved down onto
// it is on that option: the label goes and the option's own label follows.
void TestOptions::theLabelOfTheOptionUnderThePointer_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("fromLabel");
    QTest::addColumn<int>("belowLabel");
    QTest::newRow("Beginner, then Intermediate") << 1 << "Option1" << 2 << 3;
    QTest::newRow("Capital letters, then Small letters") << 1 << "Option6" << 4 << 5;
    QTest::newRow("Hide used words, then Keep used words") << 3 << "Option4" << 9 << 1;
}

void TestOptions::theLabelOfTheOptionUnderThePointer()
{
    QFETCH(int, game);
    QFETCH(QString, from);
    QFETCH(int, fromLabel);
    QFETCH(int, belowLabel);
    // Polish is the interface language, so labels are shown.
    prepareFor(game, false, 4);
    openWith([&](Options& d) {
        QWindow* window = d.windowHandle();
        QVERIFY(window);
        auto* control = d.findChild<QWidget*>(from);
        QVERIFY(control);
        // Real moves, through the window, to whatever lies under the pointer.
        QTest::mouseMove(window, control->mapTo(&d, control->rect().center()));
        VirtualClock::advance(LabelMs);
        QCOMPARE(shownLabels(d), QList<int>{fromLabel});
        PictureBox* label = d.PolishLabel[fromLabel];
        // The label covers part of the option below it, so a move through the window onto the
        // label lands on the label widget itself.
        QTest::mouseMove(window, label->mapTo(&d, label->rect().center()));
        // Moving onto the label hides it at once. The option beneath then starts its own 700 ms
        // delay.
        QVERIFY(shownLabels(d).isEmpty());
        VirtualClock::advance(LabelMs);
        QCOMPARE(shownLabels(d), QList<int>{belowLabel});
        // A move sent to a label itself counts for what lies beneath it too.
        moveOver(label, label->rect().center());
        // A direct move to the label keeps the label of the option below, with no further wait.
        QCOMPARE(shownLabels(d), QList<int>{belowLabel});
        click(d.Command2);
    });
}

void TestOptions::polishLabelPlaces_data()
{
    // Each label in its container, at its place and size (twips).
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    // Places are in twips within the container. "Options" as the container means the dialog
    // itself.
    QTest::newRow("0 level frame") << 0 << "Frame1" << QRect(480, 480, 1335, 240);
    QTest::newRow("1 keep used words") << 1 << "Options" << QRect(3600, 2520, 1545, 240);
    QTest::newRow("2 beginner") << 2 << "Frame1" << QRect(600, 900, 1065, 240);
    QTest::newRow("3 intermediate") << 3 << "Frame1" << QRect(720, 1320, 765, 255);
    QTest::newRow("4 capital letters") << 4 << "Frame3" << QRect(720, 720, 885, 255);
    QTest::newRow("5 small letters") << 5 << "Options" << QRect(840, 3000, 855, 255);
    QTest::newRow("8 show words") << 8 << "Options" << QRect(3720, 2160, 1140, 240);
    QTest::newRow("9 hide used words") << 9 << "Options" << QRect(3600, 2160, 1395, 240);
    QTest::newRow("10 show keyboard") << 10 << "Options" << QRect(5160, 1680, 1350, 255);
    // Slots 6, 7 and 11 hold no label widget at all.
    QTest::newRow("6 none") << 6 << "" << QRect();
    QTest::newRow("7 none") << 7 << "" << QRect();
    QTest::newRow("11 none") << 11 << "" << QRect();
}

void TestOptions::polishLabelPlaces()
{
    QFETCH(int, index);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    PictureBox* l = Windows::get<Options>().PolishLabel[index];
    if (container.isEmpty()) {
        QVERIFY(!l);
        return;
    }
    QVERIFY(l);
    // The parent's object name must match, so the label sits in that exact frame or directly in
    // the dialog.
    QCOMPARE(l->parentWidget()->objectName(), container);
    QCOMPARE(tw::geometry(l), place);
    // The picture fills its box exactly.
    QCOMPARE(l->picture().size(), l->size());
}

void TestOptions::levelFrameCaptionBand()
{
    prepareFor(1, false, 4);
    openWith([](Options& d) {
        const int x = 150; // pixels: right of the level buttons, on the bare frame
        // On the caption band: the label follows 700 ms later.
        moveOver(d.Frame1, QPoint(x, 10));
        VirtualClock::advance(LabelMs);
        QCOMPARE(shownLabels(d), QList<int>{0});
        QCOMPARE(int(d.Hover->HoverY), 150);
        // Moving along the band keeps it.
        moveOver(d.Frame1, QPoint(x + 10, 20));
        QCOMPARE(shownLabels(d), QList<int>{0});
        // Below the band it goes, and does not come back.
        moveOver(d.Frame1, QPoint(x, 40));
        QVERIFY(shownLabels(d).isEmpty());
        VirtualClock::advance(LabelMs);
        // Even after the full delay nothing shows: leaving the band downwards disarms the label
        // until the pointer is back on the band.
        QVERIFY(shownLabels(d).isEmpty());
        // On the band's last line (420 twips) it is put away and armed again.
        moveOver(d.Frame1, QPoint(x, 10));
        VirtualClock::advance(LabelMs);
        // y = 28 px is the band's last line. There the label is put away, but its delay starts
        // again, so it is back after 700 ms.
        moveOver(d.Frame1, QPoint(x, 28));
        QVERIFY(shownLabels(d).isEmpty());
        VirtualClock::advance(LabelMs);
        QCOMPARE(shownLabels(d), QList<int>{0});
        click(d.Command2);
    });
}

void TestOptions::labelsHidden()
{
    // Three in a Row in Polish, so Option4 and Option5 carry labels as well.
    prepareFor(3, false, 4);
    openWith([](Options& d) {
        // Moves over the control, waits out the delay and checks that exactly one label shows.
        auto showLabelOf = [&d](QWidget* control) {
            moveOver(control);
            VirtualClock::advance(LabelMs);
            QCOMPARE(shownLabels(d).size(), 1);
        };
        // Moving on to another labelled control replaces the label after its delay.
        showLabelOf(d.Option1);
        moveOver(d.Option2);
        QVERIFY(shownLabels(d).isEmpty());
        VirtualClock::advance(LabelMs);
        // Label 3 belongs to Intermediate.
        QCOMPARE(shownLabels(d), QList<int>{3});
        // Unlabelled parts put the label away.
        for (QWidget* w : {static_cast<QWidget*>(d.Command1), static_cast<QWidget*>(d.Command2),
                           static_cast<QWidget*>(d.Option3), static_cast<QWidget*>(d.Frame2),
                           static_cast<QWidget*>(d.Label1), static_cast<QWidget*>(d.Frame3)}) {
            showLabelOf(d.Option7);
            // Frame3 is moved over at a point given in twips and converted with tw::px, not at its
            // centre.
            moveOver(w, w == d.Frame3 ? QPoint(tw::px(2400), tw::px(60)) : w->rect().center());
            QVERIFY2(shownLabels(d).isEmpty(), qPrintable(w->objectName()));
        }
        // So does choosing a setting, in any language.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{d.Option1, d.Option5, d.Option6}) {
            showLabelOf(d.Option2);
            // French is the current language when the button is clicked, so hiding on a choice
            // does not depend on Polish being set. Polish is restored afterwards so the next
            // showLabelOf can show a label.
            shared().InterfaceLanguage = 2;
            click(b);
            QVERIFY2(shownLabels(d).isEmpty(), qPrintable(b->objectName()));
            shared().InterfaceLanguage = 4;
        }
        // And the bare background, whatever the language is now.
        showLabelOf(d.Option2);
        shared().InterfaceLanguage = 1;
        // English is now the language. The bare background is reached at a point given in twips.
        moveOver(&d, QPoint(tw::px(6700), tw::px(1700)));
        QVERIFY(shownLabels(d).isEmpty());
        click(d.Command2);
    });
}

// Every control, frames included, lies whole inside the window, and "Slow"
// and "Fast" stand on one line.
void TestOptions::everythingFitsTheWindow()
{
    // Fastfinger with two players shows the speed frame, so the bar and its "Slow" and "Fast"
    // labels are checked.
    prepareFor(1, true);
    openWith([](Options& d) {
        const QRect window = d.rect();
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // Controls hidden within the dialog are skipped.
            if (!w->isVisibleTo(&d))
                continue;
            // The child's rectangle in dialog coordinates, which the window's rectangle must
            // contain whole.
            const QRect r(w->mapTo(&d, QPoint(0, 0)), w->size());
            QVERIFY2(window.contains(r), qPrintable(w->objectName()));
        }
        QCOMPARE(d.Label1->mapTo(&d, QPoint(0, 0)).y(), d.Label2->mapTo(&d, QPoint(0, 0)).y());
        QCOMPARE(d.Label1->alignment() & Qt::AlignVertical_Mask, d.Label2->alignment() & Qt::AlignVertical_Mask);
        // geometry().right() is the bar's last pixel column, so right > 1 means at least one pixel
        // of the frame shows to the right of the bar.
        const int right = d.Frame2->width() - d.HScroll1->geometry().right();
        // "Fast" ends exactly where the bar ends.
        QCOMPARE(d.Label2->geometry().right(), d.HScroll1->geometry().right());
        QVERIFY(right > 1);
        click(d.Command2);
    });
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
