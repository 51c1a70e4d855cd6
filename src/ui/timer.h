#pragma once
// VB's Timer control for the custom controls, on the clock seam so that tests run it in virtual
// time: while Enabled with an Interval above 0, onTimer runs every Interval milliseconds. Setting
// the Interval or enabling the timer starts the count again. Without a clock the timer never fires.

#include "platform/clock.h"

#include <functional>

namespace ui {

class Timer {
public:
    explicit Timer(Clock* clock = nullptr) : clock_(clock) {}
    ~Timer() { disarm(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Clock* clock() const { return clock_; }
    void setClock(Clock* clock);

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::function<void()> onTimer;

private:
    void arm();
    void disarm();

    Clock* clock_;
    int interval_ = 0;
    bool enabled_ = false;
    Clock::TimerId armed_ = 0;
};

} // namespace ui
