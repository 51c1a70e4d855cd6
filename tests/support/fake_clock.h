#pragma once
// The clock of the unit tests.

#include "platform/clock.h"

#include <QDateTime>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <vector>

// Virtual time: sleeps and waits advance it at once; tests move it with advance().
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::uint64_t seed = 1);
    std::int64_t milliseconds() override { return ms_; }
    void sleepSeconds(double seconds) override;
    void waitSeconds(double seconds) override;
    QDateTime now() override;
    double rnd() override;
    void randomize() override {}

    // Moves virtual time on, firing the timers that fall due on the way, each at its own time.
    void advance(std::int64_t ms);
    TimerId startTimer(std::int64_t ms, std::function<void()> fire) override;
    void stopTimer(TimerId id) override;
    // Timers started and not yet fired or stopped.
    std::size_t pendingTimers() const { return timers_.size(); }
    // From here on now() is this time, moving on with virtual time.
    void setNow(const QDateTime& time) { start_ = time.addMSecs(-ms_); }
    // The next random numbers, in order, before the seeded sequence goes on.
    void scriptRandom(std::initializer_list<double> numbers)
    {
        scriptedRandom_.insert(scriptedRandom_.end(), numbers);
    }
    // Seconds slept and waited so far, for tests that check a pause happened.
    double sleptSeconds() const { return slept_; }
    double waitedSeconds() const { return waited_; }
    // Runs at the start of every wait, before virtual time moves: stands for the events that a
    // real wait would handle (a lobby message, a timer tick) in tests that need them.
    std::function<void(double seconds)> duringWait;
    // Runs at the start of every blocking pause: lets a test see what the pause shows.
    std::function<void(double seconds)> duringSleep;

private:
    std::int64_t ms_ = 0;
    double slept_ = 0;
    double waited_ = 0;
    QDateTime start_;
    std::mt19937_64 random_;
    std::deque<double> scriptedRandom_;
    struct PendingTimer {
        std::int64_t due;
        std::function<void()> fire;
    };
    TimerId lastTimer_ = 0;
    std::map<TimerId, PendingTimer> timers_;
    // Nodes of fired and stopped timers, for the next timers started.
    std::vector<std::map<TimerId, PendingTimer>::node_type> spare_;
};
