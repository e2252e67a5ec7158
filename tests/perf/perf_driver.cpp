// The part of tests/perf/measure.sh that plays: the program's own start
// routine and windows, the real sound player and the generated data beside
// the program, driven by a script instead of a hand.
//
//   pw_perf_driver sound APP_DIR [CLICKS]
//     Matchmaker, two players, real clock: each card clicked through the X
//     server (XTest), timed to the first sound of its recording on the sink's
//     monitor (spk.monitor). Prints the median, the spread and each figure.
//   pw_perf_driver games APP_DIR [GAMES]
//     Whole games through the real windows on the virtual clock, the seven
//     games in turn in the menu's order, each opened from its menu button,
//     played to its end and left through "Menu". The four topic games get a
//     new topic each time; the other three draw their own. Prints the
//     resident memory and the heap in use after the first game, after the
//     second round of seven and after the last game, and how many games of
//     each kind were played.
#include "app/startup.h"
#include "app/windows.h"
#include "core/catalogue.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"
#include "core/ui/windows.h"
#include "games/single/hangman.h"
#include "games/single/jigsaw.h"
#include "games/single/millionaire.h"
#include "games/topic/connections.h"
#include "games/topic/guessing.h"
#include "games/topic/guessing_rules.h"
#include "games/topic/memory.h"
#include "games/topic/snap.h"
#include "menus/menu.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "setup/result_boxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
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

// A result box as it was shown: its kind (WinGame, WinPoints, MemMatch) and
// its lines.
struct BoxSeen {
    QString kind;
    QString line1;
    QString line2;
};
std::vector<BoxSeen> boxesSeen;

// Result boxes are answered at once, as a quick hand would.
void answerResultBoxes()
{
    ModalHost::setResponder([](QWidget* w) {
        if (auto* box = qobject_cast<ResultBox*>(w)) {
            boxesSeen.push_back({QString::fromLatin1(box->metaObject()->className()), box->Label1->text(),
                                  box->Label2->text()});
            QTest::mouseClick(box->Command1, Qt::LeftButton);
        } else {
            w->hide();
        }
    });
}

// Box of the other picture of the pair at box n.
// The first box still face down, or -1.
int firstFaceDown(const Memory& w)
{
    for (int n = 0; n < memory::BoxCount; ++n)
        if (w.game().board().BoxState[std::size_t(n)] == memory::FaceDown)
            return n;
    return -1;
}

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
        const int first = firstFaceDown(w);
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

// ---- the seven games, each played to its end by a script ----------------------
//
// Each player starts on the open game window in its ready state and returns
// an empty string once the game has really ended, else what went wrong. The
// result boxes are answered by the responder on the way and logged in
// boxesSeen; a game's end shows a WinGame box (Jigsaw's, one per puzzle).

// The WinGame box of the game just played, or null.
const BoxSeen* gameBox(std::size_t firstBox)
{
    for (std::size_t k = firstBox; k < boxesSeen.size(); ++k)
        if (boxesSeen[k].kind == QLatin1String("WinGame"))
            return &boxesSeen[k];
    return nullptr;
}

// A key as the keyboard gives it, to whatever in the window has the focus.
void pressOn(QWidget& window, char key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window)
        target = &window;
    QTest::keyClick(target, key);
}

// Player one presses on every match, so takes every pot: the game ends once
// she holds all the points, or with no one when a long run of deals without
// a match has drawn every point into the pot.
QString playFastfinger()
{
    Snap& w = Windows::get<Snap>();
    Shared& s = shared();
    s.PlayerOneKey = 'A';
    s.PlayerTwoKey = 'L';
    const std::size_t first = boxesSeen.size();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    for (int step = 0; !gameBox(first); ++step) {
        if (step > 5000)
            return QStringLiteral("no end after 5000 deals and presses");
        if (w.game().pressAllowed() && w.game().cardsMatch())
            pressOn(w, 'a');
        else
            VirtualClock::advance(s.GameSpeed);
    }
    const BoxSeen& end = *gameBox(first);
    if (end.line2 != QStringLiteral("Ann wins that game!") && end.line1 != QStringLiteral("No-one"))
        return QStringLiteral("the game box says \"%1 %2\"").arg(end.line1, end.line2);
    // Either way, her presses counted.
    if (end.line1 == QStringLiteral("No-one")
        && std::none_of(boxesSeen.begin() + std::ptrdiff_t(first), boxesSeen.end(),
                        [](const BoxSeen& b) { return b.line2 == QStringLiteral("Ann wins!"); }))
        return QStringLiteral("no one won, and no press of Ann's counted");
    return {};
}

// Each pair found in turn.
QString playMatchmaker()
{
    Memory& w = Windows::get<Memory>();
    Shared& s = shared();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    VirtualClock::advance(50);
    for (int guard = 0; guard < 20 && w.game().state() != memory::State::Ready; ++guard) {
        const int first = firstFaceDown(w);
        if (first < 0)
            break;
        QTest::mouseClick(w.PictureBox[std::size_t(first)], Qt::LeftButton);
        QTest::mouseClick(w.PictureBox[std::size_t(partnerOf(w, first))], Qt::LeftButton);
        VirtualClock::advance(1300);
        QApplication::processEvents();
    }
    if (w.game().state() != memory::State::Ready || s.PlayerOneScore + s.PlayerTwoScore != memory::PairCount)
        return QStringLiteral("not every pair was found");
    return {};
}

// Whoever starts takes the cells 0, 4 and 8, the other 1 and 2: the
// diagonal wins with the fifth move.
QString playThreeInARow()
{
    Connections& w = Windows::get<Connections>();
    const std::size_t first = boxesSeen.size();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    for (int cell : {0, 1, 4, 2, 8}) {
        if (!w.game().acceptingInput())
            return QStringLiteral("no move awaited for cell %1").arg(cell);
        QTest::mouseClick(w.WordBox[std::size_t(w.game().boxOf(cell))], Qt::LeftButton);
        VirtualClock::advance(1800);
        if (w.game().cellOwner()[std::size_t(cell)] == connections::Free)
            return QStringLiteral("cell %1 was not claimed").arg(cell);
    }
    VirtualClock::advance(1000);
    const BoxSeen* end = gameBox(first);
    const int winner = shared().LastWinner;
    if (!end || (winner != connections::PlayerOne && winner != connections::PlayerTwo))
        return QStringLiteral("the diagonal did not win");
    return {};
}

// Each picture named right at the first answer, typed into the answer box
// after the article it starts with.
QString playGuessWhat()
{
    Guessing& w = Windows::get<Guessing>();
    Shared& s = shared();
    const std::size_t first = boxesSeen.size();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    for (int step = 0; !gameBox(first); ++step) {
        if (step > 20000)
            return QStringLiteral("no end after 20000 steps");
        if (w.game().state() == guessing::State::Typing) {
            const QString word = s.TopicWords[std::size_t(w.game().word())];
            QTest::keyClicks(w.TextBox, word.mid(guessing::article(word).size()).toLower());
            QTest::keyClick(w.TextBox, Qt::Key_Return);
        } else if (w.Command10->isVisible() && w.Command10->isEnabled()) {
            QTest::mouseClick(w.Command10, Qt::LeftButton); // "Next"
        } else {
            VirtualClock::advance(100);
        }
    }
    if (s.PlayerOneScore + s.PlayerTwoScore != guessing::WordsInPlay)
        return QStringLiteral("%1 pictures named of %2").arg(s.PlayerOneScore + s.PlayerTwoScore).arg(guessing::WordsInPlay);
    return {};
}

// Fifteen right answers: the million.
QString playMillionaire()
{
    Millionaire& w = Windows::get<Millionaire>();
    const std::size_t first = boxesSeen.size();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    for (int q = 0; q < millionaire::QuestionCount; ++q) {
        VirtualClock::advance(4 * 1300); // the four answers shown
        if (!w.game().acceptingInput())
            return QStringLiteral("question %1 awaits no answer").arg(q + 1);
        int right = -1;
        for (int box = 0; box < millionaire::BoxCount; ++box)
            if (w.game().wordInBox(box) == w.game().pictureWord())
                right = box;
        if (right < 0)
            return QStringLiteral("question %1 has no right answer").arg(q + 1);
        QTest::mouseClick(w.AnswerBox[std::size_t(right)], Qt::LeftButton);
        VirtualClock::advance(1500 + 2500); // revealed, then scored
        if (q + 1 < millionaire::QuestionCount)
            QTest::mouseClick(w.Command9, Qt::LeftButton); // "Next"
    }
    const int right = w.game().correctCount();
    VirtualClock::advance(2000);
    if (!gameBox(first) || right != millionaire::QuestionCount)
        return QStringLiteral("%1 right answers and %2 game box").arg(right).arg(gameBox(first) ? "a" : "no");
    return {};
}

// One wrong letter, then each letter of the word on the on-screen keys.
QString playHangman()
{
    Hangman& w = Windows::get<Hangman>();
    const std::size_t first = boxesSeen.size();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    const QString secret = w.game().secretWord().toUpper();
    QString letters;
    for (QChar c : secret)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z') && !letters.contains(c))
            letters += c;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (!secret.contains(QLatin1Char(c))) {
            letters.prepend(QLatin1Char(c));
            break;
        }
    for (QChar c : letters) {
        QPushButton* key = w.Letter(c.unicode());
        if (!key || !key->isEnabled())
            return QStringLiteral("the key %1 cannot be pressed").arg(c);
        QTest::mouseClick(key, Qt::LeftButton);
        VirtualClock::advance(900); // the letter checked
    }
    VirtualClock::advance(2 * 1200); // the word and its picture, then the box
    const BoxSeen* end = gameBox(first);
    if (!end || end->line2 != QStringLiteral("You win !"))
        return QStringLiteral("\"%1\" was not won").arg(secret);
    return {};
}

// Ten puzzles, each word typed whole at the first try.
QString playJigsaw()
{
    Jigsaw& w = Windows::get<Jigsaw>();
    const std::size_t first = boxesSeen.size();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    for (int q = 0; q < 10; ++q) {
        VirtualClock::advance(101 * 20); // the sheet slides away
        if (!w.game().acceptingInput())
            return QStringLiteral("puzzle %1 awaits no answer").arg(q + 1);
        QTest::keyClicks(w.TextBox, w.game().puzzleWord());
        QTest::keyClick(w.TextBox, Qt::Key_Return);
        VirtualClock::advance(1200); // the whole picture, then the box
        if (boxesSeen.size() - first != std::size_t(q + 1))
            return QStringLiteral("puzzle %1 (\"%2\") was not found").arg(q + 1).arg(w.game().puzzleWord());
    }
    if (boxesSeen.back().line2 != QStringLiteral("You scored 100 points."))
        return QStringLiteral("the last box says \"%1\"").arg(boxesSeen.back().line2);
    return {};
}

struct GameKind {
    const char* name;
    bool topicGame; // played on a topic the driver loads; the others draw their own
    GameFrame& (*window)();
    QString (*play)();
};
// In the menu's order: SelectGame[i] opens kinds[i].
const std::array<GameKind, 7> kinds{{
    {"Fastfinger", true, [] () -> GameFrame& { return Windows::get<Snap>(); }, playFastfinger},
    {"Matchmaker", true, [] () -> GameFrame& { return Windows::get<Memory>(); }, playMatchmaker},
    {"Three in a Row", true, [] () -> GameFrame& { return Windows::get<Connections>(); }, playThreeInARow},
    {"Guess what!", true, [] () -> GameFrame& { return Windows::get<Guessing>(); }, playGuessWhat},
    {"Millionaire", false, [] () -> GameFrame& { return Windows::get<Millionaire>(); }, playMillionaire},
    {"Hangman", false, [] () -> GameFrame& { return Windows::get<Hangman>(); }, playHangman},
    {"Jigsaw", false, [] () -> GameFrame& { return Windows::get<Jigsaw>(); }, playJigsaw},
}};

int games(const QString& appDir, int count)
{
    answerResultBoxes();
    VirtualClock::install();
    Menu& menu = startProgram(appDir, 0);
    VirtualClock::advance(4000);
    QApplication::processEvents();
    // The baseline is the end of the second round: the first round makes
    // each window and its caches, the second shows whatever the first
    // left still settling (a new topic's pictures, fonts met once), so
    // growth from there on is what repeated play adds.
    const int baseline = std::min(count, 2 * int(kinds.size()));
    long rssFirst = 0, heapFirst = 0, rssBase = 0, heapBase = 0;
    std::array<int, 7> played{};
    for (int g = 1; g <= count; ++g) {
        const std::size_t i = std::size_t(g - 1) % kinds.size();
        const GameKind& kind = kinds[i];
        Shared& s = shared();
        if (kind.topicGame) {
            // A new topic each time, as the topic chooser would load it.
            const int topic = g % catalogue::TopicCount;
            s.CurrentTopic = catalogue::keyFor(topic, catalogue::caption(topic, s.UsEnglish));
            if (!topics::loadTopic()) {
                std::fprintf(stderr, "game %d (%s): topic %d did not load\n", g, kind.name, topic);
                return 1;
            }
        }
        if (!menu.isVisible()) {
            std::fprintf(stderr, "game %d (%s): the menu is not there to open it\n", g, kind.name);
            return 1;
        }
        QTest::mouseClick(menu.SelectGame[i], Qt::LeftButton);
        VirtualClock::advance(600);
        GameFrame& w = kind.window();
        if (!w.isVisible() || !w.Command1->isVisible() || !w.Command1->isEnabled()) {
            std::fprintf(stderr, "game %d (%s): the window did not open ready to start\n", g, kind.name);
            return 1;
        }
        const QString failure = kind.play();
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "game %d (%s) did not end: %s\n", g, kind.name, qPrintable(failure));
            for (const BoxSeen& b : boxesSeen)
                std::fprintf(stderr, "  %s: %s / %s\n", qPrintable(b.kind), qPrintable(b.line1), qPrintable(b.line2));
            return 1;
        }
        ++played[i];
        QTest::mouseClick(w.Command8, Qt::LeftButton); // "Menu"
        VirtualClock::advance(600);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (w.isVisible() || !menu.isVisible()) {
            std::fprintf(stderr, "game %d (%s): \"Menu\" did not lead back to the menu\n", g, kind.name);
            return 1;
        }
        boxesSeen.clear();
        const long rss = statusKb("VmRSS");
        const long heap = long(mallinfo2().uordblks / 1024);
        if (g == 1) {
            rssFirst = rss;
            heapFirst = heap;
        }
        if (g == baseline) {
            rssBase = rss;
            heapBase = heap;
        }
    }
    const long rss = statusKb("VmRSS");
    const long heap = long(mallinfo2().uordblks / 1024);
    std::printf("games played:");
    for (std::size_t i = 0; i < kinds.size(); ++i)
        std::printf("%s %s %d", i ? "," : "", kinds[i].name, played[i]);
    std::printf("\n");
    std::printf("after game 1: resident %ld KiB, heap in use %ld KiB\n", rssFirst, heapFirst);
    std::printf("after game %d: resident %ld KiB, heap in use %ld KiB\n", baseline, rssBase, heapBase);
    std::printf("after game %d: resident %ld KiB, heap in use %ld KiB\n", count, rss, heap);
    std::printf("growth from game %d to game %d: resident %+.2f MiB, heap %+.2f MiB\n", baseline, count,
                double(rss - rssBase) / 1024.0, double(heap - heapBase) / 1024.0);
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
