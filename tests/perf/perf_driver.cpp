// The part of tests/perf/measure.sh that plays: the program's own start
// routine and windows, the real sound player and the generated data beside
// the program, driven by a script instead of a hand.
//
//   pw_perf_driver sound APP_DIR [CLICKS]
//     Matchmaker, two players, real clock: each card clicked through the X
//     server (XTest), timed to the first sound of its recording on the sink's
//     monitor (spk.monitor). Prints the median, the spread and each figure.
//   pw_perf_driver games APP_DIR [GAMES]
//     Whole Matchmaker games through the real window on the virtual clock,
//     a new topic for each, back to the menu and in again between games.
//     Prints the resident memory and the heap in use after the first, the
//     tenth and the last game.
#include "app/startup.h"
#include "app/windows.h"
#include "core/catalogue.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"
#include "core/ui/windows.h"
#include "games/topic/memory.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "setup/result_boxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits, events flowing, until done() or the time is up.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        wait(5);
    }
    return true;
}

long statusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string k = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0)
            return std::atol(line.c_str() + k.size());
    return -1;
}

// The X server's pointer, as a hand moves it.
class Pointer {
public:
    Pointer()
    {
        display_ = XOpenDisplay(nullptr);
        if (void* lib = dlopen("libXtst.so.6", RTLD_NOW)) {
            button_ = reinterpret_cast<decltype(button_)>(dlsym(lib, "XTestFakeButtonEvent"));
            motion_ = reinterpret_cast<decltype(motion_)>(dlsym(lib, "XTestFakeMotionEvent"));
        }
    }
    bool ok() const { return display_ && button_ && motion_; }
    void moveTo(QWidget* w)
    {
        const QPoint at = w->mapToGlobal(w->rect().center());
        motion_(display_, -1, at.x(), at.y(), 0);
        XFlush(display_);
    }
    void click()
    {
        button_(display_, 1, True, 0);
        button_(display_, 1, False, 0);
        XFlush(display_);
    }

private:
    Display* display_ = nullptr;
    int (*button_)(Display*, unsigned int, Bool, unsigned long) = nullptr;
    int (*motion_)(Display*, int, int, int, unsigned long) = nullptr;
};

// The sink's monitor, each sample with the time it was played.
class Monitor {
public:
    static constexpr int Rate = 16000;
    bool start()
    {
        clock_.start();
        QObject::connect(&rec_, &QProcess::readyReadStandardOutput, [this] {
            const double now = double(clock_.nsecsElapsed()) / 1e6;
            pending_ += rec_.readAllStandardOutput();
            const qsizetype n = pending_.size() / 2;
            for (qsizetype i = 0; i < n; ++i) {
                samples_.push_back(qFromLittleEndian<qint16>(pending_.constData() + 2 * i));
                times_.push_back(now - 1000.0 * double(n - 1 - i) / Rate);
            }
            pending_.remove(0, n * 2);
        });
        rec_.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), QStringLiteral("spk.monitor"), QStringLiteral("--raw"),
                    QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                    QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
        return rec_.waitForStarted(3000);
    }
    ~Monitor()
    {
        rec_.kill();
        rec_.waitForFinished(3000);
    }
    double now() const { return double(clock_.nsecsElapsed()) / 1e6; }
    std::size_t size() const { return samples_.size(); }
    // True when the last ms milliseconds heard were quiet.
    bool quietFor(int ms) const
    {
        const std::size_t n = std::size_t(Rate) * std::size_t(ms) / 1000;
        if (samples_.size() < n)
            return false;
        for (std::size_t k = samples_.size() - n; k < samples_.size(); ++k)
            if (std::abs(int(samples_[k])) > 1000)
                return false;
        return true;
    }
    // Milliseconds from `at` to the first loud sample after it (searching
    // from sample `from`), or -1.
    double firstSoundAfter(double at, std::size_t from) const
    {
        for (std::size_t k = from; k < samples_.size(); ++k)
            if (std::abs(int(samples_[k])) > 1000 && times_[k] >= at)
                return times_[k] - at;
        return -1;
    }

private:
    QElapsedTimer clock_;
    QProcess rec_;
    QByteArray pending_;
    std::vector<qint16> samples_;
    std::vector<double> times_;
};

// The program as main() starts it, with two players and a topic chosen.
Menu& startProgram(const QString& appDir, int topic)
{
    app::registerWindows();
    StartRoutine(appDir);
    Shared& s = shared();
    s.TwoPlayers = true;
    s.PlayerOneName = QStringLiteral("Ann");
    s.PlayerTwoName = QStringLiteral("Bob");
    s.NamesEntered = true;
    s.CurrentTopic = catalogue::keyFor(topic, catalogue::caption(topic, s.UsEnglish));
    topics::loadTopic();
    return Windows::get<Menu>();
}

// Result boxes are answered at once, as a quick hand would.
void answerResultBoxes()
{
    ModalHost::setResponder([](QWidget* w) {
        if (auto* box = qobject_cast<ResultBox*>(w))
            QTest::mouseClick(box->Command1, Qt::LeftButton);
        else
            w->hide();
    });
}

// Box of the other picture of the pair at box n.
int partnerOf(const Memory& w, int n)
{
    for (int m = 0; m < memory::BoxCount; ++m)
        if (m != n && w.game().wordAt(m) == w.game().wordAt(n))
            return m;
    return -1;
}

int sound(const QString& appDir, int clicks)
{
    Pointer pointer;
    if (!pointer.ok()) {
        std::fprintf(stderr, "no X display or no XTest library\n");
        return 2;
    }
    Monitor monitor;
    if (!monitor.start()) {
        std::fprintf(stderr, "parec cannot be started\n");
        return 2;
    }
    answerResultBoxes();
    Menu& menu = startProgram(appDir, 2);
    wait(4000); // the opening has run, the music plays
    pointer.moveTo(menu.SelectGame[1]);
    wait(100);
    pointer.click();
    Memory& w = Windows::get<Memory>();
    if (!waitFor([&] { return w.isVisible() && w.Command1->isVisible() && w.Command1->isEnabled(); }, 5000)) {
        std::fprintf(stderr, "Matchmaker did not open\n");
        return 1;
    }
    wait(1500);
    std::vector<double> figures;
    while (int(figures.size()) < clicks) {
        if (w.game().state() == memory::State::Ready) {
            pointer.moveTo(w.Command1);
            wait(100);
            pointer.click();
            wait(300);
        }
        // A face-down box and its partner.
        int first = -1;
        for (int n = 0; n < memory::BoxCount && first < 0; ++n)
            if (w.game().board().BoxState[std::size_t(n)] == memory::FaceDown)
                first = n;
        if (first < 0)
            break;
        for (int n : {first, partnerOf(w, first)}) {
            pointer.moveTo(w.PictureBox[std::size_t(n)]);
            wait(150);
            // The sound before has ended: this one is heard from its start.
            waitFor([&] { return monitor.quietFor(150); }, 5000);
            const std::size_t from = monitor.size();
            const double at = monitor.now();
            pointer.click();
            wait(700);
            const double ms = monitor.firstSoundAfter(at, from);
            if (ms >= 0)
                figures.push_back(ms);
            else
                std::fprintf(stderr, "box %d: nothing heard\n", n);
        }
        // The pair's verdict, answered, or the game's end.
        wait(1500);
    }
    if (figures.empty())
        return 1;
    std::printf("clicks:");
    for (double f : figures)
        std::printf(" %.1f", f);
    std::sort(figures.begin(), figures.end());
    std::printf("\nclick to sound, median of %zu: %.1f ms (min %.1f, max %.1f)\n", figures.size(),
                figures[figures.size() / 2], figures.front(), figures.back());
    return 0;
}

int games(const QString& appDir, int count)
{
    answerResultBoxes();
    VirtualClock::install();
    Menu& menu = startProgram(appDir, 0);
    VirtualClock::advance(4000);
    QApplication::processEvents();
    long rssFirst = 0, heapFirst = 0, rssTenth = 0, heapTenth = 0;
    for (int g = 1; g <= count; ++g) {
        // A new topic each time, as the topic chooser would load it.
        Shared& s = shared();
        const int topic = g % catalogue::TopicCount;
        s.CurrentTopic = catalogue::keyFor(topic, catalogue::caption(topic, s.UsEnglish));
        if (!topics::loadTopic()) {
            std::fprintf(stderr, "topic %d did not load\n", topic);
            return 1;
        }
        QTest::mouseClick(menu.SelectGame[1], Qt::LeftButton);
        VirtualClock::advance(600);
        Memory& w = Windows::get<Memory>();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        VirtualClock::advance(50);
        for (int guard = 0; guard < 20 && w.game().state() != memory::State::Ready; ++guard) {
            int first = -1;
            for (int n = 0; n < memory::BoxCount && first < 0; ++n)
                if (w.game().board().BoxState[std::size_t(n)] == memory::FaceDown)
                    first = n;
            if (first < 0)
                break;
            QTest::mouseClick(w.PictureBox[std::size_t(first)], Qt::LeftButton);
            QTest::mouseClick(w.PictureBox[std::size_t(partnerOf(w, first))], Qt::LeftButton);
            VirtualClock::advance(1300);
            QApplication::processEvents();
        }
        if (w.game().state() != memory::State::Ready || s.PlayerOneScore + s.PlayerTwoScore != memory::PairCount) {
            std::fprintf(stderr, "game %d did not end with every pair found\n", g);
            return 1;
        }
        QTest::mouseClick(w.Command8, Qt::LeftButton); // "Menu"
        VirtualClock::advance(600);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long rss = statusKb("VmRSS");
        const long heap = long(mallinfo2().uordblks / 1024);
        if (g == 1) {
            rssFirst = rss;
            heapFirst = heap;
        }
        if (g == 10) {
            rssTenth = rss;
            heapTenth = heap;
        }
    }
    const long rss = statusKb("VmRSS");
    const long heap = long(mallinfo2().uordblks / 1024);
    std::printf("after game 1: resident %ld KiB, heap in use %ld KiB\n", rssFirst, heapFirst);
    std::printf("after game 10: resident %ld KiB, heap in use %ld KiB\n", rssTenth, heapTenth);
    std::printf("after game %d: resident %ld KiB, heap in use %ld KiB\n", count, rss, heap);
    std::printf("growth from game 10 to game %d: resident %+.2f MiB, heap %+.2f MiB\n", count,
                double(rss - rssTenth) / 1024.0, double(heap - heapTenth) / 1024.0);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pindlewick"));
    QApplication::setOrganizationName(QStringLiteral("Harrowmede"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 3) {
        std::fprintf(stderr, "usage: pw_perf_driver sound|games APP_DIR [COUNT]\n");
        return 2;
    }
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QString appDir = QString::fromLocal8Bit(argv[2]);
    const int count = argc > 3 ? std::max(1, std::atoi(argv[3])) : 0;
    int result = 2;
    if (what == QLatin1String("sound"))
        result = sound(appDir, count ? count : 20);
    else if (what == QLatin1String("games"))
        result = games(appDir, count ? count : 100);
    std::fflush(stdout);
    // Ends here without unloading windows: the figures are out.
    std::_Exit(result);
}
