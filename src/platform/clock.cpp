#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <unordered_map>

std::int64_t Clock::roundedMilliseconds(double seconds)
{
    const double ms = std::nearbyint(seconds * 1000.0); // the default rounding: half to even
    if (!(ms > 0))
        return 0;
    return static_cast<std::int64_t>(
        std::min(ms, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// The top 53 bits as a fraction: strictly below 1, so that Int(Rnd * n) never reaches n.
double Clock::unitInterval(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

RealClock::RealClock() : random_(std::random_device{}()) {}

std::int64_t RealClock::milliseconds()
{
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::sleepSeconds(double seconds)
{
    // The pause must show what was drawn before it: widgets post their repaints as these events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    const std::int64_t ms = roundedMilliseconds(seconds);
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void RealClock::waitSeconds(double seconds)
{
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(roundedMilliseconds(seconds)));
        return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    const double limitNs = seconds * 1e9;
    // Handles what is pending at least once, then sleeps in the event loop until an event comes
    // or the wake-up timer fires at the end of the time, so that waiting costs no processor time.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (elapsed.nsecsElapsed() <= limitNs) {
        if (!wake.isActive()) {
            const double leftMs = (limitNs - static_cast<double>(elapsed.nsecsElapsed())) / 1e6;
            wake.start(static_cast<int>(std::min(std::ceil(leftMs) + 1, 1e9)));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

QDateTime RealClock::now()
{
    return QDateTime::currentDateTime();
}

double RealClock::rnd()
{
    return unitInterval(random_());
}

void RealClock::randomize()
{
    random_.seed(std::random_device{}());
}

// One object receives every timer of the clock: a timer costs no object of its own, and one that
// fires or stops leaves nothing behind to delete, so that a tick wakes the program once.
class RealClock::TimerHost final : public QObject {
public:
    TimerId start(TimerId id, std::int64_t ms, std::function<void()> fire)
    {
        const int qtId = QObject::startTimer(
            static_cast<int>(std::clamp<std::int64_t>(ms, 0, INT32_MAX)), Qt::PreciseTimer);
        if (qtId != 0) {
            armed_.emplace(qtId, Armed{id, std::move(fire)});
            qtIds_.emplace(id, qtId);
        }
        return id;
    }

    void stop(TimerId id)
    {
        const auto found = qtIds_.find(id);
        if (found == qtIds_.end())
            return;
        killTimer(found->second);
        armed_.erase(found->second);
        qtIds_.erase(found);
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        const auto found = armed_.find(event->timerId());
        if (found == armed_.end())
            return;
        killTimer(found->first);
        const std::function<void()> fire = std::move(found->second.fire);
        qtIds_.erase(found->second.id);
        armed_.erase(found);
        fire();
    }

private:
    struct Armed {
        TimerId id;
        std::function<void()> fire;
    };
    std::unordered_map<int, Armed> armed_;   // by Qt's timer id
    std::unordered_map<TimerId, int> qtIds_; // Qt's timer id by ours
};

RealClock::~RealClock() = default;

Clock::TimerId RealClock::startTimer(std::int64_t ms, std::function<void()> fire)
{
    if (!timers_)
        timers_ = std::make_unique<TimerHost>();
    return timers_->start(++lastTimer_, ms, std::move(fire));
}

void RealClock::stopTimer(TimerId id)
{
    if (timers_)
        timers_->stop(id);
}
