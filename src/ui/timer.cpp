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

void Timer::arm()
{
    if (!clock_ || !enabled_ || interval_ <= 0)
        return;
    armed_ = clock_->startTimer(interval_, [this] {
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
