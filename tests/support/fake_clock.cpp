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
        spare_.push_back(timers_.extract(next));
        fire();
    }
    ms_ = std::max(ms_, end);
}

Clock::TimerId FakeClock::startTimer(std::int64_t ms, std::function<void()> fire)
{
    const TimerId id = ++lastTimer_;
    PendingTimer timer{ms_ + std::max<std::int64_t>(ms, 0), std::move(fire)};
    if (spare_.empty()) {
        timers_.emplace(id, std::move(timer));
    } else {
        // A spare node: timers started at every frame of an animation allocate nothing.
        auto node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = id;
        node.mapped() = std::move(timer);
        timers_.insert(std::move(node));
    }
    return id;
}

void FakeClock::stopTimer(TimerId id)
{
    if (const auto it = timers_.find(id); it != timers_.end()) {
        it->second.fire = nullptr;
        spare_.push_back(timers_.extract(it));
    }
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
