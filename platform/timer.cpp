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
    QPointer<Timer> self(this);
    emit tick();
    if (self)
        inTick_ = false;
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
    for (Timer* t : vs.armed)
        t->virtual_ = false;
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
            if (t->inTick_ || t->due_ > target)
                continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_))
                next = t;
        }
        if (!next)
            break;
        vs.now = std::max(vs.now, next->due_);
        next->due_ = vs.now + next->interval_;
        next->order_ = ++vs.order;
        next->fire();
    }
    vs.now = std::max(vs.now, target);
}

int VirtualClock::running() { return int(vstate().armed.size()); }
