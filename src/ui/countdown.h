#pragma once
// A countdown in whole seconds stepped by the 50 ms tick (the turn and the continue countdown).
//
// The tick counts every tick first (CountTick), and later in the same tick asks whether a second
// is up (SecondUp): twenty ticks make a second, and the count restarts from 0 at every second,
// whether the countdown runs or not. Starting restarts the second.

namespace ui {

class Countdown {
public:
    static constexpr int kTicksPerSecond = 20;

    int Seconds = 0; // seconds left, as the digits show them
    bool On = false;

    void Start(int seconds)
    {
        Seconds = seconds;
        On = true;
        ticks_ = 0;
    }
    void Stop() { On = false; }
    // The next second starts now.
    void RestartSecond() { ticks_ = 0; }

    void CountTick() { ++ticks_; }
    // True when a second is up and the countdown runs; a second that is up restarts either way.
    bool SecondUp()
    {
        if (ticks_ < kTicksPerSecond)
            return false;
        ticks_ = 0;
        return On;
    }
    // One second: one less and false while any is left; true when none was left (expired).
    bool Step()
    {
        if (Seconds <= 0)
            return true;
        --Seconds;
        return false;
    }

private:
    int ticks_ = 0;
};

} // namespace ui
