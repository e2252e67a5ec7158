#pragma once
// The one timer of the program, with the classic window-timer semantics:
// an interval in milliseconds, an Enabled switch, a tick on the UI thread.
// Setting Enabled to true, or changing the interval while enabled, restarts
// the count. A timer meant to fire once stops itself first in its tick.
// A timer whose tick is still running (a modal dialog opened from it) is not
// re-entered: the ticks that fall due meanwhile are dropped, never delivered
// late or as a burst. Each time the event loop wakes for something else
// (another timer's tick, a click, the dialog closing) it moves such a timer
// on as a late one: to one interval after the due time it missed, or, if that
// has passed too, to one interval after now. So while other timers tick
// during the dialog it keeps its regular times; alone, its next tick comes
// one interval after the dialog closes. A timer restarted inside its own tick
// counts afresh from there, and its ticks due before the tick returns are
// dropped too.
//
// Timers run on a real clock in the program; tests install the virtual clock
// and move time with VirtualClock::advance(), which fires every due tick in
// time order without waiting.
#include <QObject>
#include <cstdint>

class QTimer;

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0);
    // A timer with the name the window's layout gives it (tests find it by name).
    Timer(QObject* parent, const char* name, int intervalMs);
    ~Timer() override;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

signals:
    void tick();

private:
    friend class VirtualClock;
    void arm();
    void disarm();
    void fire();
    void catchUp(std::int64_t now);

    int interval_ = 0;
    bool enabled_ = false;
    bool inTick_ = false;
    bool held_ = false;        // virtual clock: this arming's tick is running, its due times wait
    bool virtual_ = false;     // armed on the virtual clock
    QTimer* real_ = nullptr;   // created on first real arming
    std::int64_t due_ = 0;     // virtual clock: time of the next tick
    std::uint64_t order_ = 0;  // virtual clock: ties fire in arming order
};

// Test clock. While installed, timers armed from then on run on it.
class VirtualClock {
public:
    static void install();
    static void uninstall();
    static bool installed();
    // Milliseconds since install (virtual) or since the program started (real).
    static std::int64_t now();
    // Moves time forward by ms, firing every due tick in time order.
    static void advance(std::int64_t ms);
    // Number of enabled timers on the virtual clock (a test can check that
    // nothing is left running).
    static int running();
};
