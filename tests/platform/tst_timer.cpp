// The timer's classic semantics on the virtual clock, modal windows during
// which other windows' timers keep firing, and the message box.
#include "platform/message_box.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "testkit.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    void ticksAtItsIntervalOnlyWhileEnabled()
    {
        Timer t(nullptr, 100);
        QList<qint64> at;
        connect(&t, &Timer::tick, [&] { at << VirtualClock::now(); });
        VirtualClock::advance(500);
        QVERIFY(at.isEmpty()); // created disabled
        t.start();
        VirtualClock::advance(350);
        QCOMPARE(at, (QList<qint64>{600, 700, 800}));
        t.stop();
        VirtualClock::advance(1000);
        QCOMPARE(at.size(), 3);
        QCOMPARE(VirtualClock::running(), 0);
    }

    void changingTheIntervalWhileRunningRestartsTheCount()
    {
        Timer t(nullptr, 1000);
        QList<qint64> at;
        connect(&t, &Timer::tick, [&] { at << VirtualClock::now(); });
        t.start();
        VirtualClock::advance(900);
        t.setInterval(300); // counts from now, not from the start
        VirtualClock::advance(700);
        QCOMPARE(at, (QList<qint64>{1200, 1500}));
    }

    void enablingAgainRestartsTheCount()
    {
        Timer t(nullptr, 100);
        int ticks = 0;
        connect(&t, &Timer::tick, [&] { ++ticks; });
        t.start();
        VirtualClock::advance(90);
        t.setEnabled(true);
        VirtualClock::advance(90);
        QCOMPARE(ticks, 0);
        VirtualClock::advance(10);
        QCOMPARE(ticks, 1);
    }

    void aOnceTimerStopsItselfInItsTick()
    {
        Timer once(nullptr, 20);
        int ticks = 0;
        connect(&once, &Timer::tick, [&] {
            once.stop();
            ++ticks;
        });
        once.start();
        VirtualClock::advance(1000);
        QCOMPARE(ticks, 1);
        QVERIFY(!once.isEnabled());
    }

    void intervalSetInTheTickGovernsTheNextTick()
    {
        // The menu's music: first after 20 ms, then every 46.1 s.
        Timer music(nullptr, 20);
        QList<qint64> at;
        connect(&music, &Timer::tick, [&] {
            music.setInterval(46100);
            at << VirtualClock::now();
        });
        music.start();
        VirtualClock::advance(100000);
        QCOMPARE(at, (QList<qint64>{20, 46120, 92220}));
    }

    void zeroIntervalNeverTicks()
    {
        Timer t(nullptr, 0);
        int ticks = 0;
        connect(&t, &Timer::tick, [&] { ++ticks; });
        t.start();
        VirtualClock::advance(1000);
        QCOMPARE(ticks, 0);
        QVERIFY(t.isEnabled());
    }

    void timersFireInTimeOrder()
    {
        Timer a(nullptr, 30), b(nullptr, 20);
        QStringList order;
        connect(&a, &Timer::tick, [&] { order << QStringLiteral("a%1").arg(VirtualClock::now()); });
        connect(&b, &Timer::tick, [&] { order << QStringLiteral("b%1").arg(VirtualClock::now()); });
        a.start();
        b.start();
        VirtualClock::advance(60);
        QCOMPARE(order, (QStringList{"b20", "a30", "b40", "a60", "b60"}));
    }

    void otherTimersFireWhileAModalWindowIsOpen()
    {
        Timer gameTimer(nullptr, 50);
        int gameTicks = 0;
        connect(&gameTimer, &Timer::tick, [&] { ++gameTicks; });
        gameTimer.start();

        QDialog dialog;
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::hide);
        int ticksSeenInside = -1;
        world->respond([&](QWidget* w) {
            QCOMPARE(w, &dialog);
            QVERIFY(w->isVisible());
            VirtualClock::advance(200);
            ticksSeenInside = gameTicks;
            click(ok);
        });
        ModalHost::exec(&dialog);
        QCOMPARE(ticksSeenInside, 4);
        QVERIFY(dialog.isHidden());
        QCOMPARE(ModalHost::unanswered(), 0);
    }

    void aTickThatOpensAModalWindowIsNotReentered()
    {
        Timer t(nullptr, 10);
        QDialog dialog;
        int ticks = 0;
        connect(&t, &Timer::tick, [&] {
            ++ticks;
            ModalHost::exec(&dialog);
        });
        world->respond([&](QWidget* w) {
            VirtualClock::advance(100); // the opening timer is still in its tick
            w->hide();
        });
        t.start();
        VirtualClock::advance(10);
        QCOMPARE(ticks, 1); // not re-entered while its modal window was open
        // The ticks it missed meanwhile come as one, not as a burst of ten.
        VirtualClock::advance(0);
        QCOMPARE(ticks, 2);
    }

    void aMessageBoxBeepsFirstAndWaitsForOk()
    {
        QString title, text;
        int beepsBefore = -1, width = 0;
        world->respond([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            width = box->width();
            title = box->windowTitle();
            text = box->text();
            beepsBefore = world->beeps;
            QCOMPARE(box->buttons().size(), 1);
            click(box->button(QMessageBox::Ok));
        });
        ui::messageBox(QStringLiteral("  Invalid file ! "));
        QCOMPARE(title, QStringLiteral("Pindlewick"));
        QCOMPARE(text, QStringLiteral("  Invalid file ! "));
        QCOMPARE(beepsBefore, 1);
        QCOMPARE(ModalHost::unanswered(), 0);
        // Wide enough for the title and the title bar's buttons, not cut to "...".
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 100, qPrintable(QString::number(width)));
    }

    void keepOnTopNeitherMovesNorHides()
    {
        QWidget w;
        w.setGeometry(100, 120, 200, 150);
        w.show();
        KeepOnTop(&w, true);
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w.isVisible());
        QCOMPARE(w.geometry(), QRect(100, 120, 200, 150));
    }

    void aWindowLeftOpenByTheResponderIsCounted()
    {
        QDialog dialog;
        world->respond([](QWidget*) {});
        ModalHost::exec(&dialog);
        QCOMPARE(ModalHost::unanswered(), 1);
        QVERIFY(dialog.isHidden());
    }

private:
    std::unique_ptr<TestWorld> world;
};

QTEST_MAIN(TimerTest)
#include "tst_timer.moc"
