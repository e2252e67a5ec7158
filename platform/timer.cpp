#include "platform/timer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {
struct VirtualState {
    bool installed = false;
    std::int64_t now = 0;
    std::uint64_t order = 0;
    std::vector<Timer*> armed;
};

VirtualState& vstate()
{
    static VirtualState s;
    return s;
}

QElapsedTimer& realClock()
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t;
}
} // namespace

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent), interval_(intervalMs) {}

Timer::Timer(QObject* parent, const char* name, int intervalMs) : Timer(parent, intervalMs)
{
    setObjectName(QString::fromLatin1(name));
}

Timer::~Timer() { disarm(); }

void Timer::setInterval(int ms)
{
    interval_ = ms;
    if (enabled_)
        arm();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    if (on)
        arm();
    else
        disarm();
}

void Timer::arm()
{
    disarm();
    if (interval_ <= 0)
        return; // an interval of 0 never ticks
    VirtualState& vs = vstate();
    if (vs.installed) {
        virtual_ = true;
        due_ = vs.now + interval_;
        order_ = ++vs.order;
        vs.armed.push_back(this);
        return;
    }
    if (!real_) {
        real_ = new QTimer(this);
        real_->setTimerType(Qt::PreciseTimer);
        connect(real_, &QTimer::timeout, this, &Timer::fire);
    }
    real_->start(interval_);
}

void Timer::disarm()
{
    held_ = false;
    if (virtual_) {
        auto& v = vstate().armed;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        virtual_ = false;
    }
    if (real_)
        real_->stop();
}

void Timer::fire()
{
    if (inTick_ || !enabled_)
        return;
    inTick_ = true;
    // The real clock's dispatcher does not re-enter a timer whose tick is
    // running; on the virtual clock this arming waits the same way.
    held_ = virtual_;
    QPointer<Timer> self(this);
    emit tick();
    if (!self)
        return;
    inTick_ = false;
    if (held_) {
        held_ = false;
        catchUp(vstate().now);
    }
}

// A held timer that fell due is moved on as the real dispatcher moves a late
// one: an interval after the missed time, or an interval after now.
void Timer::catchUp(std::int64_t now)
{
    if (due_ > now)
        return;
    due_ += interval_;
    if (due_ <= now)
        due_ = now + interval_;
    order_ = ++vstate().order;
}

void VirtualClock::install()
{
    VirtualState& vs = vstate();
    vs.installed = true;
    vs.now = 0;
    vs.armed.clear();
}

void VirtualClock::uninstall()
{
    VirtualState& vs = vstate();
    for (Timer* t : vs.armed) {
        t->virtual_ = false;
        t->held_ = false;
    }
    vs.armed.clear();
    vs.installed = false;
}

bool VirtualClock::installed() { return vstate().installed; }

std::int64_t VirtualClock::now()
{
    const VirtualState& vs = vstate();
    return vs.installed ? vs.now : realClock().elapsed();
}

void VirtualClock::advance(std::int64_t ms)
{
    VirtualState& vs = vstate();
    const std::int64_t target = vs.now + ms;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : vs.armed) {
            if (t->held_ || t->due_ > target)
                continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_))
                next = t;
        }
        if (!next)
            break;
        vs.now = std::max(vs.now, next->due_);
        // Every tick is a pass of the dispatcher, which also moves on the held
        // timers that fell due.
        for (Timer* t : vs.armed)
            if (t->held_)
                t->catchUp(vs.now);
        next->due_ = vs.now + next->interval_;
        next->order_ = ++vs.order;
        next->fire();
    }
    vs.now = std::max(vs.now, target);
    // Whatever a test does next (a click, closing a window) is an event,
    // and the dispatcher passes over the timers once more.
    for (Timer* t : vs.armed)
        if (t->held_)
            t->catchUp(vs.now);
}

int VirtualClock::running() { return int(vstate().armed.size()); }
