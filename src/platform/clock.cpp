#include "platform/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <chrono>

double Clock::timer()
{
    const QTime t = now().time();
    return t.msecsSinceStartOfDay() / 1000.0;
}

RealClock::RealClock() : random_(std::random_device{}()) {}

std::int64_t RealClock::milliseconds()
{
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::sleepSeconds(double seconds)
{
    // The original repainted pending changes before blocking; so do we.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    if (seconds > 0)
        QThread::msleep(static_cast<unsigned long>(seconds * 1000.0));
}

void RealClock::waitSeconds(double seconds)
{
    QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000.0));
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QDateTime RealClock::now()
{
    return QDateTime::currentDateTime();
}

double RealClock::rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

void RealClock::randomize()
{
    random_.seed(std::random_device{}());
}

FakeClock::FakeClock(std::uint64_t seed)
    : start_(QDate(2026, 1, 1).startOfDay()), random_(seed)
{
}

void FakeClock::sleepSeconds(double seconds)
{
    slept_ += seconds;
    ms_ += static_cast<std::int64_t>(seconds * 1000.0);
}

void FakeClock::waitSeconds(double seconds)
{
    waited_ += seconds;
    ms_ += static_cast<std::int64_t>(seconds * 1000.0);
}

QDateTime FakeClock::now()
{
    return start_.addMSecs(ms_);
}

double FakeClock::rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}
