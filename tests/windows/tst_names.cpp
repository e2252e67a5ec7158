// A screen reader can name every control: in every window as it opens, each
// visible button, field, list, board box and shown picture has an accessible
// name, and a control with a tooltip is described by it, in the interface
// language.
#include "core/shared.h"
#include "menus/language_tables.h"
#include "platform/timer.h"
#include "every_window.h"
#include "fixtures.h"
#include "testkit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>

class NamesTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;

private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        app.setAsProgramFolder();
    }
    void cleanup() { world.reset(); }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        for (const char* n : everyWindow) {
            QTest::addRow("%s, English", n) << QString::fromLatin1(n) << 1;
            QTest::addRow("%s, French", n) << QString::fromLatin1(n) << 2;
            QTest::addRow("%s, Polish", n) << QString::fromLatin1(n) << 4;
        }
    }
    void everyControlHasAName()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        shared().InterfaceLanguage = std::int16_t(language);
        languages::applyTable(language);
        QWidget* w = windowNamed(name);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        VirtualClock::advance(100); // the game windows' language step
        const QStringList unnamed = unnamedControls(w);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));

        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->toolTip().isEmpty())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Description), c->toolTip());
        }
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    NamesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_names.moc"
