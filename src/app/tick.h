#pragma once
// The 50 ms tick that drives the client: its steps, listed once in their fixed order.
//
// Each step is a call to the subsystem whose state it changes; that subsystem keeps the step's
// switch and tick counter. Every counter counts at the start of a tick, before any step runs, and a
// counter that has reached its step's threshold starts again from 0 whether the step ran or not.
// The timer is off for the whole tick, so that no tick starts inside another.

#include <QTimer>

class Client;

class Tick {
public:
    explicit Tick(Client& c);
    Tick(const Tick&) = delete;
    Tick& operator=(const Tick&) = delete;

    Client& c;

    QTimer TimerBong; // 50 ms
    // One tick. Tests call it directly to step ticks.
    void TimerBong_Timer();
    // One tick stepped by hand, for a caller that steps the next one itself: the same steps, with
    // the timer off, and the timer left off at its end.
    void Step();
    // The steps after the login (the blink to the VIP badges), then the scene dump and the timer
    // back on. A tick whose login waited for the connection is finished here once it is up.
    void FinishTick();

    // Ticks run every 50 ms from now on, or no more.
    void Start() { TimerBong.start(); }
    void Stop() { TimerBong.stop(); }
    bool Running() const { return TimerBong.isActive(); }

private:
    // The tick up to the login step; false when the login waits for the connection, which ends
    // the tick early (the session finishes it once connected).
    bool stepsToLogin();
    // The steps after the login and the scene dump.
    void stepsAfterLogin();
};
