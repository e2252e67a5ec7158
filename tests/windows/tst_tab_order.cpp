// Tab goes through every dialog as it is laid out: row by row from the top,
// each row from the left, round from the last control to the first, and
// Shift+Tab the same way back. A group of option buttons is one stop, at the
// chosen option, as the desktop's dialogs have it.
#include "core/shared.h"
#include "menus/options.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "every_window.h"
#include "fixtures.h"
#include "testkit.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {
QString nameOf(const QWidget* w) { return w ? w->objectName() : QStringLiteral("(none)"); }

// Where Tab meets a group of option buttons: at the chosen one, or at the
// one it reached when none is chosen.
QWidget* atChoice(QWidget* w)
{
    auto* option = qobject_cast<QRadioButton*>(w);
    if (!option || !option->autoExclusive())
        return w;
    for (QRadioButton* r : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (r->isChecked() && r->isVisible() && r->isEnabled())
            return r;
    return w;
}

// The stops a user expects: the layout's, with one stop for a group of
// option buttons.
QStringList expectedStops(QWidget* window)
{
    QStringList out;
    QList<QWidget*> groupsMet;
    for (QWidget* w : layoutOrder(window)) {
        if (auto* option = qobject_cast<QRadioButton*>(w); option && option->autoExclusive()) {
            if (groupsMet.contains(option->parentWidget()))
                continue;
            groupsMet << option->parentWidget();
        }
        out << nameOf(atChoice(w));
    }
    return out;
}

// The focus as Tab (or Shift+Tab) moves it, from the first stop once round.
QStringList tabbed(QWidget* first, int stops, bool back)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList out{nameOf(QApplication::focusWidget())};
    for (int i = 1; i < stops; ++i) {
        pressKey(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        out << nameOf(QApplication::focusWidget());
    }
    return out;
}

QWidget* firstStop(QWidget* window, const QString& name) { return window->findChild<QWidget*>(name); }
} // namespace

class TabOrderTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestWorld> world;
    FakeAppFolder app;

    void checkTabbing(QWidget* w, QStringList expected = {})
    {
        if (expected.isEmpty())
            expected = expectedStops(w);
        else {
            // Only the controls that take Tab now (enabled, shown).
            QStringList now;
            for (QWidget* c : layoutOrder(w))
                now << c->objectName();
            expected.removeIf([&](const QString& name) { return !now.contains(name); });
        }
        for (QString& name : expected) // a group of options is met at its choice
            name = nameOf(atChoice(w->findChild<QWidget*>(name)));
        QVERIFY2(expected.size() > 1, qPrintable(expected.join(", ")));
        QWidget* first = firstStop(w, expected.first());
        QCOMPARE(tabbed(first, int(expected.size()) + 1, false), expected + QStringList{expected.first()});
        QStringList backwards{expected.first()};
        for (qsizetype i = expected.size() - 1; i >= 0; --i)
            backwards << expected[i];
        QCOMPARE(tabbed(first, int(expected.size()) + 1, true), backwards);
    }

private slots:
    void init()
    {
        world = std::make_unique<TestWorld>();
        app.setAsProgramFolder();
    }
    void cleanup() { world.reset(); }

    void everyDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("order"); // where the layout has columns; else by rows
        for (const char* n : {"LanguageBox", "LingoSelector", "Help", "GetWords", "VoiceRecorder"})
            QTest::newRow(n) << QString::fromLatin1(n) << QStringList();
        // The players' choice and Keyboard on the left; each player's name and key on the right.
        QTest::newRow("GetNames") << QStringLiteral("GetNames")
                                  << QStringList{"Option1", "Command3", "TextBox0", "TextBox2", "TextBox1",
                                                 "TextBox3", "Command1", "Command2"};
        // The list and its buttons, the row's panel on the right, the file buttons at the top.
        QTest::newRow("WordListMaker")
            << QStringLiteral("WordListMaker")
            << QStringList{"Table",        "cmdAdd",     "cmdRemove",     "cmdUp",       "cmdDown",
                           "cmdPicture",   "cmdRecord",  "cmdPlay",       "cmdSoundFile", "cmdNoSound",
                           "cboMicrophone", "cmdPlayList", "cmdClose",     "cmdNew",       "cmdOpen",
                           "cmdSave",      "cmdSaveAs"};
    }
    void everyDialog()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, order);
        QWidget* w = windowNamed(name);
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QApplication::setActiveWindow(w);
        checkTabbing(w, order);
    }

    void theOptionsForEachGame_data()
    {
        QTest::addColumn<int>("game");
        for (int game = 1; game <= 7; ++game)
            QTest::addRow("game %d", game) << game;
    }
    void theOptionsForEachGame()
    {
        QFETCH(int, game);
        shared().CurrentGame = game;
        bool shown = false;
        world->respond([&](QWidget* w) {
            if (auto* o = qobject_cast<Options*>(w)) {
                VirtualClock::advance(20); // the preparation
                shown = true;
                QApplication::setActiveWindow(o);
                checkTabbing(o);
                o->hide();
            }
        });
        Options::open();
        QVERIFY(shown);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TabOrderTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tab_order.moc"
