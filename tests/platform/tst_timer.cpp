// The timer's classic semantics on the virtual clock, what a tick that has
// a modal window open does to the ticks due meanwhile (on the real clock and
// the virtual one alike), modal windows during which other windows' timers
// keep firing, and the message box.
#include "platform/message_box.h"
#include "platform/keyboard.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "testkit.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// A 100 ms timer whose first tick opens modal windows one after the other,
// each for its time, while another timer may tick every otherMs; the first
// stops itself at its third tick. With restart, the first tick restarts its
// own count before opening a window.
struct ModalTick {
    static constexpr int Interval = 100;

    ModalTick(const QList<int>& openMs, int otherMs, bool restart)
    {
        other.setInterval(otherMs);
        QObject::connect(&timer, &Timer::tick, [this, openMs, restart] {
            ticks << VirtualClock::now() - start;
            if (ticks.size() == 1) {
                if (restart)
                    timer.setInterval(Interval);
                for (int ms : openMs) {
                    beforeOpening(ms);
                    ModalHost::exec(&dialog);
                }
                returnedAt = VirtualClock::now() - start;
            }
            if (ticks.size() == 3) {
                timer.stop();
                other.stop();
            }
        });
    }
    void begin()
    {
        start = VirtualClock::now();
        timer.start();
        other.start();
    }
    // Times may be off by the clock's jitter: up to earlyMs early, lateMs late.
    void check(const QList<qint64>& expected, qint64 expectedReturn, int earlyMs, int lateMs) const
    {
        const auto near = [=](qint64 at, qint64 want) { return at >= want - earlyMs && at <= want + lateMs; };
        QStringList at;
        for (qint64 t : ticks)
            at << QString::number(t);
        const QString seen = QStringLiteral("ticks at %1; back from the window at %2").arg(at.join(QStringLiteral(", "))).arg(returnedAt);
        QVERIFY2(ticks.size() == expected.size(), qPrintable(seen));
        for (int k = 0; k < ticks.size(); ++k)
            QVERIFY2(near(ticks[k], expected[k]), qPrintable(seen));
        QVERIFY2(near(returnedAt, expectedReturn), qPrintable(seen));
        QVERIFY(!dialog.isVisible());
    }

    Timer timer{nullptr, Interval};
    Timer other{nullptr, 0};
    QDialog dialog;
    std::function<void(int ms)> beforeOpening = [](int) {};
    qint64 start = 0;
    QList<qint64> ticks;
    qint64 returnedAt = -1;
};

// Counts the events of one type a watched object receives.
class EventCounter : public QObject {
public:
    EventCounter(QEvent::Type type, int* count) : type_(type), count_(count) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == type_)
            ++*count_;
        return false;
    }

private:
    QEvent::Type type_;
    int* count_;
};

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

    // The ticks that fall due while a timer's own tick has a modal window
    // open are dropped. The next one comes at the timer's regular time when
    // other timers tick meanwhile (each wakes the loop, which moves the timer
    // on), else one interval after the window closes; a timer restarted in
    // its tick keeps the times of the restart. The real clock decides; the
    // virtual one must give the same times.
    void aTickWithAModalWindowOpen_data()
    {
        QTest::addColumn<QList<int>>("openMs");
        QTest::addColumn<int>("otherMs");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::addColumn<qint64>("returnedAt");
        using Ms = QList<int>;
        using At = QList<qint64>;
        QTest::newRow("open less than an interval") << Ms{50} << 0 << false << At{100, 200, 300} << qint64(150);
        QTest::newRow("open 350 ms, alone") << Ms{350} << 0 << false << At{100, 550, 650} << qint64(450);
        QTest::newRow("open 350 ms, another timer at 30 ms") << Ms{350} << 30 << false << At{100, 500, 600} << qint64(450);
        QTest::newRow("open 350 ms, restarted in its tick") << Ms{350} << 0 << true << At{100, 500, 600} << qint64(450);
        // Closing the first window moves the timer on to 550, where the
        // second leaves it.
        QTest::newRow("open 350 ms, then 70 ms") << Ms{350, 70} << 0 << false << At{100, 550, 650} << qint64(520);
    }
    void aTickWithAModalWindowOpen()
    {
        QFETCH(QList<int>, openMs);
        QFETCH(int, otherMs);
        QFETCH(bool, restart);
        QFETCH(QList<qint64>, ticks);
        QFETCH(qint64, returnedAt);

        world.reset(); // the real clock and a real nested event loop
        QVERIFY(!VirtualClock::installed());
        {
            ModalTick real(openMs, otherMs, restart);
            real.beforeOpening = [&](int ms) { QTimer::singleShot(ms, Qt::PreciseTimer, &real.dialog, &QWidget::hide); };
            QEventLoop loop;
            QObject::connect(&real.timer, &Timer::tick, &loop, [&] {
                if (real.ticks.size() == ticks.size())
                    loop.quit();
            }, Qt::QueuedConnection);
            QTimer::singleShot(3000, &loop, &QEventLoop::quit); // a safety net only
            real.begin();
            loop.exec();
            // A millisecond early at most (rounding), late by a scheduling delay.
            real.check(ticks, returnedAt, 2, 40);
        }
        if (QTest::currentTestFailed())
            return;

        world = std::make_unique<TestWorld>();
        ModalTick virt(openMs, otherMs, restart);
        int shown = 0;
        world->respond([&](QWidget* w) {
            VirtualClock::advance(openMs.at(shown++));
            w->hide();
        });
        virt.begin();
        VirtualClock::advance(ticks.last());
        virt.check(ticks, returnedAt, 0, 0);
        QCOMPARE(VirtualClock::running(), 0);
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

    void startUpWorkWaitsUntilTheWindowIsDrawn()
    {
        struct Counting : QWidget {
            int paints = 0;
            void paintEvent(QPaintEvent*) override { ++paints; }
        } w;
        w.resize(120, 90);
        w.winId(); // a native window, not yet shown
        int runs = 0, paintsBefore = -1;
        afterFirstExposure(&w, [&] {
            ++runs;
            paintsBefore = w.paints;
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        w.show();
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsBefore >= 1);
        // Once only.
        w.hide();
        w.show();
        QTRY_VERIFY(w.windowHandle()->isExposed());
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void theCaretRestsWhenNobodyTypes()
    {
        const int blink = QApplication::cursorFlashTime();
        QVERIFY(blink >= 2);
        std::unique_ptr<QObject> rest(restCaretWhenIdle());
        QLineEdit field;
        field.show();
        field.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setFocus();
        // The caret's own timer, as the field's text control receives it.
        int caretTicks = 0;
        EventCounter counter(QEvent::Timer, &caretTicks);
        for (QObject* part : field.findChildren<QObject*>())
            part->installEventFilter(&counter);
        QTest::qWait(blink / 2 + 200);
        QVERIFY(caretTicks > 0);

        VirtualClock::advance(CaretRestMs - 1);
        QCOMPARE(QApplication::cursorFlashTime(), blink);
        VirtualClock::advance(1);
        QCOMPARE(QApplication::cursorFlashTime(), 0);
        caretTicks = 0;
        QTest::qWait(blink / 2 + 200);
        QCOMPARE(caretTicks, 0); // nothing wakes the program for it

        // A key sets it blinking, and the rest counts from there.
        QTest::keyClick(&field, Qt::Key_A);
        QCOMPARE(QApplication::cursorFlashTime(), blink);
        VirtualClock::advance(CaretRestMs - 1);
        QCOMPARE(QApplication::cursorFlashTime(), blink);
        VirtualClock::advance(1);
        QCOMPARE(QApplication::cursorFlashTime(), 0);
        rest.reset();
        QApplication::setCursorFlashTime(blink);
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
