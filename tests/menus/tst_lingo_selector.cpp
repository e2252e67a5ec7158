// The language chooser: each flag and each name choose a language and
// apply its tables under the hourglass; Cancel, Escape and the window
// manager's close leave everything as it was.
#include "core/shared.h"
#include "core/ui/windows.h"
#include "menus/language_flags.h"
#include "menus/lingo_selector.h"
#include "menus/menu.h"
#include "platform/modal_host.h"
#include "platform/twips.h"
#include "setup/topic_chooser.h"
#include "testkit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Drives LingoSelector::ask through its modal window and checks the language chosen, the result
// code and the tooltips applied.
class LingoSelectorTest : public QObject {
    Q_OBJECT
private slots:
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    void aFlagOrItsNameChooses_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QString>("birds"); // entry 5's tooltip afterwards
        QTest::newRow("English flag") << 1 << false << "";
        QTest::newRow("English") << 1 << true << "";
        QTest::newRow("French flag") << 2 << false << " Oiseaux ";
        QTest::newRow("français") << 2 << true << " Oiseaux ";
        QTest::newRow("German flag") << 3 << false << " Vögel ";
        QTest::newRow("Deutsch") << 3 << true << " Vögel ";
        QTest::newRow("Polish flag") << 4 << false << " Ptaki ";
        QTest::newRow("Polski") << 4 << true << " Ptaki ";
    }
    void aFlagOrItsNameChooses()
    {
        QFETCH(int, language);
        QFETCH(bool, byName);
        QFETCH(QString, birds);
        // A stale tooltip proves the table replaced it; for English the expected empty string
        // means English clears it.
        Windows::get<GetWords>().FileTitle[5]->setToolTip(QStringLiteral("stale"));
        // Every tooltip change counted must happen under the hourglass, and the override cursor
        // must be gone afterwards.
        TooltipWatch watch;
        // The callback receives the window ask shows and answers it; ModalHost::unanswered() being
        // 0 afterwards confirms it was answered.
        world->respond([&](QWidget* w) {
            auto* chooser = qobject_cast<LingoSelector*>(w);
            QVERIFY(chooser);
            // LanguageLabel counts from 0 while flag() takes the language number, so language 2
            // uses LanguageLabel[1] or flag(2).
            if (byName)
                QTest::mouseClick(chooser->LanguageBox->LanguageLabel[language - 1], Qt::LeftButton);
            else
                click(chooser->LanguageBox->flag(language));
        });
        LingoSelector::ask();
        QVERIFY(Windows::get<LingoSelector>().isHidden());
        QCOMPARE(ModalHost::unanswered(), 0);
        // A choice stores result 1; leaving without one stores 2, as the next test checks.
        QCOMPARE(int(shared().InterfaceLanguage), language);
        QCOMPARE(int(shared().LanguageChoiceResult), 1);
        QCOMPARE(Windows::get<GetWords>().FileTitle[5]->toolTip(), birds);
        // At least 79 tooltip changes are expected from applying a table.
        QVERIFY(watch.changes >= 79);
        QCOMPARE(watch.underHourglass, watch.changes);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void leavingWithoutAChoiceChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Alt+F4 or the window manager") << "close";
    }
    void leavingWithoutAChoiceChangesNothing()
    {
        QFETCH(QString, how);
        // Starting from 0 proves the 2 checked below was written by this run.
        shared().LanguageChoiceResult = 0;
        TooltipWatch watch;
        world->respond([&](QWidget* w) {
            auto* chooser = static_cast<LingoSelector*>(w);
            if (how == "cancel")
                click(chooser->ComCancel);
            else if (how == "escape")
                QTest::keyClick(chooser->LanguageBox->ComGerman, Qt::Key_Escape);
            else
                chooser->close();
        });
        LingoSelector::ask();
        QVERIFY(Windows::get<LingoSelector>().isHidden());
        QCOMPARE(ModalHost::unanswered(), 0);
        QCOMPARE(int(shared().LanguageChoiceResult), 2);
        // The language stays at the 0 it had before ask, and no tooltip changes at all.
        QCOMPARE(int(shared().InterfaceLanguage), 0);
        QCOMPARE(watch.changes, 0);
    }

    // Geometry is compared in twips through tw; the Polish flag is smaller than the other three,
    // at 585×465.
    void layout()
    {
        LingoSelector& chooser = Windows::get<LingoSelector>();
        QCOMPARE(chooser.size(), tw::size(LingoSelector::Width, LingoSelector::Height));
        LanguageFlags* box = chooser.LanguageBox;
        QCOMPARE(tw::geometry(box), QRect(0, 0, 4695, 2340));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(tw::geometry(box->ComEnglish), QRect(240, 240, 645, 480));
        QCOMPARE(tw::geometry(box->ComFrench), QRect(1320, 240, 645, 480));
        QCOMPARE(tw::geometry(box->ComGerman), QRect(2520, 240, 645, 480));
        QCOMPARE(tw::geometry(box->ComPolish), QRect(3720, 240, 585, 465));
        const QStringList names = {"English", "français", "Deutsch", "Polski"};
        const QList<QRect> places = {QRect(150, 840, 855, 375), QRect(1170, 840, 975, 375), QRect(2460, 840, 855, 375),
                                     QRect(3630, 840, 855, 375)};
        for (int i = 0; i < 4; ++i) {
            // Each name is centred horizontally under its flag, from English at index 0 to Polski
            // at index 3.
            QCOMPARE(box->LanguageLabel[i]->text(), names[i]);
            QCOMPARE(tw::geometry(box->LanguageLabel[i]), places[i]);
            QCOMPARE(box->LanguageLabel[i]->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        }
        QCOMPARE(chooser.ComCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(tw::geometry(chooser.ComCancel), QRect(1560, 1440, 1455, 615));
    }

private:
    std::unique_ptr<TestWorld> world;
};

QTEST_MAIN(LingoSelectorTest)
#include "tst_lingo_selector.moc"
