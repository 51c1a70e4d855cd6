#pragma once
// VB's Timer control for the custom controls, on the clock seam so that tests run it in virtual
// time: while Enabled with an Interval above 0, onTimer runs every Interval milliseconds. Setting
// the Interval or enabling the timer starts the count again. Without a clock the timer never fires.
//
// A held timer wakes nothing: its periods go on in the clock's time without firing, so that a
// control that is not seen can count what it missed when it shows again, and the timer fires next
// when the period running then ends.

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

    bool Held() const { return held_; }
    void setHeld(bool held);
    // The periods that ended while held and were not taken yet (0 while not held, disabled or
    // without a clock); taking them moves the count on past them.
    int heldPeriods() const;
    int takeHeldPeriods();

    std::function<void()> onTimer;

private:
    void arm() { arm(interval_); }
    // Arms the next firing after delay ms (the rest of the period that runs).
    void arm(std::int64_t delay);
    void disarm();

    Clock* clock_;
    int interval_ = 0;
    bool enabled_ = false;
    bool held_ = false;
    Clock::TimerId armed_ = 0;
    // When the running period started, in the clock's time.
    std::int64_t periodStart_ = 0;
};

} // namespace ui
