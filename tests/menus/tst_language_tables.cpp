// The interface languages' tables: the topic chooser's tooltips and picture
// labels, and the tooltips and captions of the other shared windows, applied
// through the one entry point.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "gif.h"
#include "menus/help.h"
#include "menus/language_tables.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "platform/controls.h"
#include "platform/hover_labels.h"
#include "platform/timer.h"
#include "resources/polish_labels.h"
#include "resources/polish_pages.h"
#include "setup/player_setup.h"
#include "setup/result_boxes.h"
#include "setup/topic_chooser.h"
#include "testkit.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// The controls of Table B by name.
QWidget* control(const QString& name)
{
    // Splits a "Window.Child" name at the dot, so "Menu.Command4" gives the window "Menu" and the
    // child "Command4"; a name without a dot would leave parts[1] out of range.
    const QStringList parts = name.split('.');
    const QString window = parts[0], child = parts[1];
    // Any window name not listed here, "Options" included, falls through to the Options window.
    QWidget* w = window == "MemMatch"    ? static_cast<QWidget*>(&Windows::get<MemMatch>())
               : window == "WinPoints"  ? static_cast<QWidget*>(&Windows::get<WinPoints>())
               : window == "GetNames"   ? static_cast<QWidget*>(&Windows::get<GetNames>())
               : window == "GetWords"   ? static_cast<QWidget*>(&Windows::get<GetWords>())
               : window == "Menu"       ? static_cast<QWidget*>(&Windows::get<Menu>())
                                        : static_cast<QWidget*>(&Windows::get<Options>());
    // findChild searches the window's descendants by object name and returns null when none
    // matches, which tableB catches with QVERIFY(c).
    return w->findChild<QWidget*>(child);
}

// What the Polish "Next" picture looks like in each folder, to tell them apart.
QByteArray nextPicture(const QColor& ink)
{
    // A 40×20 picture of a single colour, so any pixel read back from the Help window's Next
    // button shows which folder's picture was loaded.
    QImage word(40, 20, QImage::Format_ARGB32);
    word.fill(ink);
    return gif::encode(word);
}

// A tooltip's words stand between one blank in front and one behind.
bool oneBlankAtEachEnd(const QString& tip)
{
    // size() > 2 demands at least one non-blank character between the blanks: " Aide " passes, "
    // Aide " fails because tip[1] is blank, and "" fails at once.
    return tip.size() > 2 && tip.front() == ' ' && tip.back() == ' ' && tip[1] != ' ' && tip[tip.size() - 2] != ' ';
}

// Sends a button-less mouse move straight to the widget, with its global position mapped from the
// local point, to start the hover handling without a real pointer.
void hoverOver(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
} // namespace

// Checks that languages::applyTable(n) puts each language's tooltips, picture labels and Help
// captions in place and that every later call replaces what the earlier one left.
class LanguageTablesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row; the two Polish12.gif files differ only in ink,
    // dark red under Pictures and dark blue under Pictures_US.
    void init()
    {
        world = std::make_unique<TestWorld>();
        app.setAsProgramFolder();
        app.write("Pictures/Polish12.gif", nextPicture(Qt::darkRed));
        app.write("Pictures_US/Polish12.gif", nextPicture(Qt::darkBlue));
    }
    // Dropping the world after each test is what lets the next one assume no windows and no
    // applied language, as applyingMakesTheSevenWindowsAndShowsNone and tableB's first check do.
    void cleanup() { world.reset(); }

    // Language 2 is the French column of the tables below.
    void applyingMakesTheSevenWindowsAndShowsNone()
    {
        QVERIFY(!Windows::existing<GetWords>() && !Windows::existing<Help>() && !Windows::existing<Menu>());
        shared().InterfaceLanguage = 2;
        languages::applyTable(2);
        const QList<QWidget*> seven = {Windows::existing<GetWords>(), Windows::existing<Help>(),
                                       Windows::existing<MemMatch>(), Windows::existing<WinPoints>(),
                                       Windows::existing<GetNames>(),  Windows::existing<Menu>(),
                                       Windows::existing<Options>()};
        for (QWidget* w : seven) {
            QVERIFY(w);
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        }
        // WinGame is left uncreated because the tables hold no row for it.
        QVERIFY(!Windows::existing<WinGame>()); // it has no row
        // A French tooltip here shows the table rows were applied, not merely the windows made.
        QCOMPARE(control("Menu.Command4")->toolTip(), QStringLiteral(" Aide "));
    }

    // Each row's tooltips are read as tooltips[language - 2], so language 2 picks French, 3 German
    // and 4 Polish; an empty Polish cell means the Polish table leaves that tooltip empty.
    void tableB_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("tooltips"); // French, German, Polish
        // The texts go through fromUtf8 because they hold accented letters; the row is named after
        // its control.
        auto row = [](const char* c, const char* fr, const char* de, const char* pl) {
            QTest::newRow(c) << QString::fromLatin1(c)
                             << QStringList{QString::fromUtf8(fr), QString::fromUtf8(de), QString::fromUtf8(pl)};
        };
        row("MemMatch.Command1", " Continuer ", " Weiter ", " Kontynuuj ");
        row("WinPoints.Command1", " Continuer ", " Weiter ", " Kontynuuj ");
        row("GetNames.Label1", " Nom du premier joueur ? ", " Name des ersten Spielers ", " Imię pierwszego gracza? ");
        row("GetNames.Label2", " Nom du deuxième joueur ? ", " Name des zweiten Spielers ", " Imię drugiego gracza? ");
        row("GetNames.Label3", " Touche ? ", " Taste? ", " Klawisz? ");
        row("GetNames.Label4", " Touche ? ", " Taste? ", " Klawisz? ");
        row("GetNames.Option1", " 1 joueur ", " 1 Spieler ", " 1 gracz ");
        row("GetNames.Option2", " 2 joueurs ", " 2 Spieler ", " 2 graczy ");
        row("GetNames.Command2", " Annuler ", " Abbrechen ", " Anuluj ");
        row("GetWords.Command2", " Annuler ", " Abbrechen ", " Anuluj ");
        row("Options.Command2", " Annuler ", " Abbrechen ", " Anuluj ");
        row("Menu.Command1", " Quitter ", " Beenden ", " Koniec ");
        row("Menu.Command4", " Aide ", " Anleitung ", " Instrukcja ");
        row("Menu.Command9", " Musique activée/désactivée ", " Musik an/aus ", " Muzyka tak/nie? ");
        row("Options.Frame1", " Niveau de difficulté ", " Schwierigkeitsniveau ", "");
        row("Options.Frame2", " Vitesse ", " Geschwindigkeit ", " Szybkość ");
        row("Options.Option1", " Novice ", " Anfänger ", "");
        row("Options.Option2", " Moyen ", " Fortgeschrittener ", "");
        row("Options.Option3", " Expert ", " Experte ", " Ekspert ");
        row("Options.Option6", " Majuscules ", " Großbuchstaben ", "");
        row("Options.Option7", " Minuscules ", " Kleinbuchstaben ", "");
        row("Options.Check3", " Montrer le clavier ", " Tastatur einblenden ", "");
        row("Options.Label1", " Lentement ", " Langsam ", " Powoli ");
        row("Options.Label2", " Rapidement ", " Schnell ", " Szybko ");
    }
    // Applies the languages one after another on the same control, so each step also tests that
    // the previous language's tooltip is replaced.
    void tableB()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, tooltips);
        QWidget* c = ::control(control);
        QVERIFY(c);
        QCOMPARE(c->toolTip(), QString()); // before any language is chosen
        // The order 2, 3, 4, 1, 3 checks that English (1) empties the tooltip and that German can
        // be put back afterwards; the Polish step with an empty cell checks that Polish clears the
        // German text.
        for (int language : {2, 3, 4, 1, 3}) {
            shared().InterfaceLanguage = std::int16_t(language);
            languages::applyTable(language);
            QCOMPARE(c->toolTip(), language == 1 ? QString() : tooltips[language - 2]);
        }
    }

    // An entry has either a Polish tooltip or a Polish picture label name, never both, as the rows
    // below show.
    void tableA_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("tooltips"); // French, German, Polish ("" for a picture label)
        QTest::addColumn<QString>("polishLabel");
        // addRow("%d") names each data row by its entry number.
        auto row = [](int i, const char* fr, const char* de, const char* pl, const char* label) {
            QTest::addRow("%d", i) << i << QStringList{QString::fromUtf8(fr), QString::fromUtf8(de), QString::fromUtf8(pl)}
                                   << QString::fromUtf8(label);
        };
        row(0, " Adjectifs ", " Adjektive ", " Przymiotniki ", "");
        row(2, " Adjectifs ", " Adjektive ", " Przymiotniki ", "");
        row(3, " Jeunes animaux ", " Junge Tiere ", "", "Młode zwierzęta");
        row(4, " Salle de bain ", " Badezimmer ", "", "Łazienka");
        row(5, " Oiseaux ", " Vögel ", " Ptaki ", "");
        row(8, " Vêtements ", " Kleidung ", "", "Odzież");
        row(11, " Vêtements et accessoires ", " Kleidung und Accessoires ", "", "Odzież i dodatki");
        row(16, " Directions ", " Richtungen ", " Kierunki ", "");
        row(19, " Ferme ", " Bauernhof ", " Na wsi ", "");
        row(21, " Nourriture ", " Essen ", " Jedzenie ", "");
        row(27, " Horreur ", " Gruseliges ", " Horror ", "");
        row(28, " Maison (intérieur) ", " Haus (drinnen) ", "", "Dom (wewnątrz)");
        row(29, " Maison (extérieur) ", " Haus (draußen) ", "", "Dom (na zewnątrz)");
        row(30, " Ustensiles ", " Haushaltsgegenstände ", " Przybory domowe ", "");
        row(37, " Mois ", " Monate ", "", "Miesiące");
        row(41, " Nombres ", " Zahlen ", " Liczby ", "");
        row(43, " Chambre d'enfants ", " Kinderzimmer ", " Pokój dziecka ", "");
        row(50, " Animaux domestiques ", " Haustiere ", "", "Zwierzęta domowe");
        row(52, " Prépositions ", " Präpositionen ", " Przyimki ", "");
        row(53, " Possessions ", " Gegenstände ", " Rzeczy osobiste ", "");
        row(54, " École ", " Schule ", " Przybory szkolne ", "");
        row(55, " Matières ", " Schulfächer ", " Przedmioty szkolne ", "");
        row(58, " Casse-croûte ", " Snacks ", "", "Przekąski");
        row(61, " Table ", " Tisch ", " Przy stole ", "");
        row(62, " L'heure ", " Uhrzeiten ", "", "Godziny");
        row(65, " Transports ", " Verkehrsmittel ", " Transport ", "");
        row(66, " Voyages ", " Reisen ", "", "Podróż");
        row(74, " Verbes (jouer) ", " Verben (spielen) ", " Czasowniki (zabawa) ", "");
        row(78, " Autres ", " Andere ", " Inne ", "");
    }
    void tableA()
    {
        QFETCH(int, entry);
        QFETCH(QStringList, tooltips);
        QFETCH(QString, polishLabel);
        GetWords& chooser = Windows::get<GetWords>();
        // English comes last, so every entry must end with an empty tooltip whatever the other
        // languages set.
        for (int language : {2, 3, 4, 1}) {
            shared().InterfaceLanguage = std::int16_t(language);
            languages::applyTable(language);
            QCOMPARE(chooser.FileTitle[entry]->toolTip(), language == 1 ? QString() : tooltips[language - 2]);
        }
        // A picture label exists exactly for the entries given a Polish label name, and only
        // these.
        QCOMPARE(chooser.PolishLabel[entry] != nullptr, !polishLabel.isEmpty());
        // The label's picture must match what art::polishLabel draws from the same name.
        if (!polishLabel.isEmpty()) // the label shows the name given, drawn as the labels are
            QVERIFY(chooser.PolishLabel[entry]->picture() == art::polishLabel(polishLabel));
    }

    // Scans all GetWords::Entries entries rather than the sample rows, applying the tables without
    // changing InterfaceLanguage.
    void tableAAsAWhole()
    {
        // Every entry has a French and a German tooltip with one blank at
        // each end; in Polish exactly the eighteen picture-label entries have
        // none.
        GetWords& chooser = Windows::get<GetWords>();
        QStringList problems;
        int labels = 0;
        for (int language : {2, 3, 4}) {
            languages::applyTable(language);
            for (int i = 0; i < GetWords::Entries; ++i) {
                const QString tip = chooser.FileTitle[i]->toolTip();
                const bool label = chooser.PolishLabel[i] != nullptr;
                // In Polish a label entry only counts when its tooltip is empty; a label entry
                // with text is neither counted nor reported, so the total of 18 is what catches
                // it.
                if (language == 4 && label)
                    labels += tip.isEmpty();
                else if (!oneBlankAtEachEnd(tip))
                    problems << QStringLiteral("%1 in %2: \"%3\"").arg(i).arg(language).arg(tip);
            }
        }
        // Comparing with an empty list makes a failure print each entry number, language and
        // tooltip found.
        QCOMPARE(problems, QStringList{});
        QCOMPARE(labels, 18);
        // Topics sharing a translation share the tooltip.
        QCOMPARE(chooser.FileTitle[44]->toolTip(), chooser.FileTitle[48]->toolTip());
    }

    // Takes the controls English leaves without a tooltip as the set the tables translate, then
    // checks every tooltip the other languages give them.
    void everyTooltipOfTheTablesHasOneBlankAtEachEnd()
    {
        // The translated tooltips are the ones English leaves empty (the
        // on-screen keyboard's English tooltips are no translations).
        const QList<QWidget*> windows = {&Windows::get<GetWords>(), &Windows::get<MemMatch>(),
                                         &Windows::get<WinPoints>(), &Windows::get<GetNames>(),
                                         &Windows::get<Menu>(),     &Windows::get<Options>()};
        // Applying English first fixes the set of controls before any translation fills their
        // tooltips.
        languages::applyTable(1);
        QList<QWidget*> translated;
        for (QWidget* w : windows)
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->toolTip().isEmpty())
                    translated << c;
        QStringList problems;
        for (int language : {2, 3, 4}) {
            shared().InterfaceLanguage = std::int16_t(language);
            languages::applyTable(language);
            for (QWidget* c : translated) {
                const QString tip = c->toolTip();
                // Empty tooltips are allowed here, since Polish leaves some controls and the
                // picture-label entries without one.
                if (!tip.isEmpty() && !oneBlankAtEachEnd(tip))
                    problems << QStringLiteral("%1.%2 in %3: \"%4\"")
                                    .arg(c->window()->objectName(), c->objectName()).arg(language).arg(tip);
            }
        }
        // More than 100 because the chooser's entries alone are in the set.
        QVERIFY(translated.size() > 100); // the chooser's entries among them
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    // Shows that in Polish the entry's picture label appears after the pointer rests on it, in
    // place of a tooltip.
    void polishShowsAPictureLabelInsteadOfATooltip()
    {
        shared().InterfaceLanguage = 4;
        languages::applyTable(4);
        GetWords& chooser = Windows::get<GetWords>();
        chooser.show();
        QCOMPARE(chooser.FileTitle[3]->toolTip(), QString());
        // The point (10, 5) lies inside entry 3, which has a picture label.
        hoverOver(chooser.FileTitle[3], QPoint(10, 5));
        // With the virtual clock, 699 ms of hovering is not yet enough and one more millisecond,
        // 700 in all, makes the label show.
        VirtualClock::advance(699);
        QVERIFY(chooser.PolishLabel[3]->isHidden());
        VirtualClock::advance(1);
        QVERIFY(chooser.PolishLabel[3]->isVisible());
        chooser.hide();
    }

    // Captions are listed as Back, Next, Close; Polish has no Next caption because it shows a
    // picture, and only Polish disables the creating-files menu.
    void theNotesCaptions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions"); // Back, Next, Close
        QTest::addColumn<bool>("creatingFiles");
        QTest::newRow("French") << 2 << QStringList{"Précédent", "Suivant", "Fermer"} << true;
        QTest::newRow("German") << 3 << QStringList{"Zurück", "Weiter", "Schließen"} << true;
        QTest::newRow("Polish") << 4 << QStringList{"Poprzedni", "", "Zamknij"} << false;
        QTest::newRow("English") << 1 << QStringList{"Back", "Next", "Close"} << true;
    }
    void theNotesCaptions()
    {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        QFETCH(bool, creatingFiles);
        Help& help = Windows::get<Help>();
        // Before any language: the English captions.
        QCOMPARE((QStringList{help.ComBack->text(), help.ComNext->text(), help.ComClose->text()}),
                 (QStringList{"Back", "Next", "Close"}));
        // Applying Polish first means each language, English included, must restore the captions,
        // drop the Next picture and enable the menu again.
        languages::applyTable(4); // from Polish, so every language must put its own back
        shared().InterfaceLanguage = std::int16_t(language);
        languages::applyTable(language);
        QCOMPARE((QStringList{help.ComBack->text(), help.ComNext->text(), help.ComClose->text()}), captions);
        // The Next button has an icon only under Polish.
        QCOMPARE(help.ComNext->icon().isNull(), language != 4);
        QCOMPARE(help.mnuCreating->isEnabled(), creatingFiles);
    }

    // The folder is joined to the program folder's path, so it keeps its trailing slash.
    void polishNextComesFromThePictureFolderInUse_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("Pictures") << "Pictures/" << QColor(Qt::darkRed);
        QTest::newRow("Pictures_US") << "Pictures_US/" << QColor(Qt::darkBlue);
    }
    void polishNextComesFromThePictureFolderInUse()
    {
        QFETCH(QString, folder);
        QFETCH(QColor, ink);
        // PicturesFolder decides which Polish12.gif the Polish Next button loads.
        shared().PicturesFolder = app.path() + folder;
        shared().InterfaceLanguage = 4;
        languages::applyTable(4);
        QPushButton* next = Windows::get<Help>().ComNext;
        QCOMPARE(next->text(), QString());
        // Pixel (5, 5) of the icon gives the folder's ink, dark red for Pictures and dark blue for
        // Pictures_US as written in init.
        QCOMPARE(next->icon().pixmap(next->iconSize()).toImage().pixelColor(5, 5), ink);
    }

    // Without PicturesFolder set, the test relies on the folder in use being Pictures, whose
    // picture it deletes.
    void aMissingNextPictureShowsTheWordAndStopsNothing()
    {
        QFile::remove(app.path() + "Pictures/Polish12.gif");
        shared().InterfaceLanguage = 4;
        languages::applyTable(4);
        QPushButton* next = Windows::get<Help>().ComNext;
        // The Polish word becomes the caption when the picture cannot be loaded.
        QCOMPARE(next->text(), QString::fromUtf8("Następny"));
        QVERIFY(next->icon().isNull());
        // The rows after it are applied all the same.
        QCOMPARE(Windows::get<Menu>().Command9->toolTip(), QStringLiteral(" Muzyka tak/nie? "));
        QCOMPARE(Windows::get<Options>().Label2->toolTip(), QStringLiteral(" Szybko "));
    }

private:
    // Rebuilt in init and dropped in cleanup for each test.
    std::unique_ptr<TestWorld> world;
    // A fake program folder that holds the Pictures and Pictures_US files written in init.
    FakeAppFolder app;
};

QTEST_MAIN(LanguageTablesTest)
#include "tst_language_tables.moc"
