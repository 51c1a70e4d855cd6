#include "ui/timer.h"

namespace ui {

void Timer::setClock(Clock* clock)
{
    disarm();
    clock_ = clock;
    arm();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    disarm();
    arm();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    disarm();
    arm();
}

void Timer::setHeld(bool held)
{
    if (held == held_)
        return;
    held_ = held;
    if (held) {
        disarm(); // the running period keeps its start
        return;
    }
    if (clock_ && enabled_ && interval_ > 0) {
        const std::int64_t passed = clock_->milliseconds() - periodStart_;
        arm(interval_ - passed % interval_);
    }
}

int Timer::heldPeriods() const
{
    if (!held_ || !clock_ || !enabled_ || interval_ <= 0)
        return 0;
    return static_cast<int>((clock_->milliseconds() - periodStart_) / interval_);
}

int Timer::takeHeldPeriods()
{
    const int periods = heldPeriods();
    periodStart_ += std::int64_t{periods} * interval_;
    return periods;
}

void Timer::arm(std::int64_t delay)
{
    if (!clock_ || !enabled_ || interval_ <= 0)
        return;
    periodStart_ = clock_->milliseconds() + delay - interval_;
    if (held_)
        return;
    armed_ = clock_->startTimer(delay, [this] {
        armed_ = 0;
        // The next period starts before the handler runs, as a periodic timer's would.
        arm();
        if (onTimer)
            onTimer();
    });
}

void Timer::disarm()
{
    if (clock_ && armed_)
        clock_->stopTimer(armed_);
    armed_ = 0;
}

} // namespace ui
