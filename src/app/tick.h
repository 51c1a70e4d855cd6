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
    // The steps after the login (the blink to the VIP badges), then the scene dump and the timer
    // back on. A tick whose login waited for the connection is finished here once it is up.
    void FinishTick();

    // Ticks run every 50 ms from now on, or no more.
    void Start() { TimerBong.start(); }
    void Stop() { TimerBong.stop(); }
    bool Running() const { return TimerBong.isActive(); }
};
