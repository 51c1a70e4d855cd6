#include "support/fake_clock.h"

#include <QDate>
#include <algorithm>

FakeClock::FakeClock(std::uint64_t seed) : start_(QDate(2026, 1, 1).startOfDay()), random_(seed) {}

void FakeClock::sleepSeconds(double seconds)
{
    if (duringSleep)
        duringSleep(seconds);
    slept_ += seconds;
    ms_ += roundedMilliseconds(seconds);
}

void FakeClock::waitSeconds(double seconds)
{
    if (duringWait)
        duringWait(seconds);
    waited_ += seconds;
    advance(roundedMilliseconds(seconds));
}

void FakeClock::advance(std::int64_t ms)
{
    const std::int64_t end = ms_ + std::max<std::int64_t>(ms, 0);
    for (;;) {
        // The earliest due timer; among equal times the one started first.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= end &&
                (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        if (next == timers_.end())
            break;
        ms_ = std::max(ms_, next->second.due);
        std::function<void()> fire = std::move(next->second.fire);
        timers_.erase(next);
        fire();
    }
    ms_ = std::max(ms_, end);
}

Clock::TimerId FakeClock::startTimer(std::int64_t ms, std::function<void()> fire)
{
    const TimerId id = ++lastTimer_;
    timers_.emplace(id, PendingTimer{ms_ + std::max<std::int64_t>(ms, 0), std::move(fire)});
    return id;
}

void FakeClock::stopTimer(TimerId id)
{
    timers_.erase(id);
}

QDateTime FakeClock::now()
{
    return start_.addMSecs(ms_);
}

double FakeClock::rnd()
{
    if (!scriptedRandom_.empty()) {
        const double number = scriptedRandom_.front();
        scriptedRandom_.pop_front();
        return number;
    }
    return unitInterval(random_());
}
