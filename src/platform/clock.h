#pragma once
// The one clock seam: every timing, pause and random number of the program goes through a Clock,
// so that tests can run the table in virtual time.

#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic milliseconds since an arbitrary start, for tick counts and time-outs.
    virtual std::int64_t milliseconds() = 0;
    // Blocking pause: repaint what is pending, then block the thread for the time, rounded to
    // whole milliseconds; no events are handled meanwhile. Zero or less does not block.
    virtual void sleepSeconds(double seconds) = 0;
    // Handles events (timers, sockets, input) until more than the time has elapsed.
    virtual void waitSeconds(double seconds) = 0;
    // Local date and time (Now and Time read it).
    virtual QDateTime now() = 0;
    // Next random number in [0, 1) (the table code's Rnd).
    virtual double rnd() = 0;
    // Reseeds the random source (Randomize); a fake clock keeps its seed.
    virtual void randomize() = 0;

    // One-shot timers in this clock's time, for the controls' own timers: fire runs once, on the
    // user-interface thread, when at least ms milliseconds have passed (a real clock's event loop;
    // a fake clock's advance() and waits). The id is never 0; stopping an id that has fired or was
    // stopped does nothing. A timer may start or stop timers, itself included, while it fires.
    using TimerId = std::uint64_t;
    virtual TimerId startTimer(std::int64_t ms, std::function<void()> fire) = 0;
    virtual void stopTimer(TimerId id) = 0;

    // seconds × 1000 rounded half to even, 0 for anything not positive, at most a Long.
    static std::int64_t roundedMilliseconds(double seconds);
    // 64 random bits as a number in [0, 1).
    static double unitInterval(std::uint64_t bits);
};

class RealClock final : public Clock {
public:
    RealClock();
    ~RealClock() override;
    std::int64_t milliseconds() override;
    void sleepSeconds(double seconds) override;
    void waitSeconds(double seconds) override;
    QDateTime now() override;
    double rnd() override;
    void randomize() override;
    TimerId startTimer(std::int64_t ms, std::function<void()> fire) override;
    void stopTimer(TimerId id) override;

private:
    class TimerHost;

    std::mt19937_64 random_;
    TimerId lastTimer_ = 0;
    std::unique_ptr<TimerHost> timers_;
};
