// The clock seam: virtual time for tests, and what the real clock must do besides passing time.

#include "platform/clock.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {

TEST(Clock, PausesRoundToWholeMillisecondsHalfToEven)
{
    struct Case {
        double seconds;
        std::int64_t ms;
    };
    const Case cases[] = {
        {0.4, 400},
        {2, 2000},
        {0.01, 10},
        {0.0005, 0},
        {0.0015, 2},
        {0.0025, 2},
        {0.0004, 0},
        {0.0006, 1},
        {0, 0},
        {-1, 0},
        {1e12, std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {static_cast<double>(0.01f), 10}, // a Single as the callers pass it
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clock::roundedMilliseconds(c.seconds), c.ms) << c.seconds;
}

TEST(Clock, RandomNumbersStayBelowOne)
{
    EXPECT_EQ(Clock::unitInterval(0), 0.0);
    EXPECT_LT(Clock::unitInterval(std::numeric_limits<std::uint64_t>::max()), 1.0);
    EXPECT_EQ(Clock::unitInterval(std::uint64_t{1} << 63), 0.5);
}

TEST(FakeClock, SleepsAndWaitsMoveVirtualTimeAtOnce)
{
    FakeClock clock;
    const QDateTime start = clock.now();
    EXPECT_EQ(clock.milliseconds(), 0);
    clock.sleepSeconds(0.4);
    clock.waitSeconds(0.8);
    clock.sleepSeconds(0.0025);
    EXPECT_EQ(clock.milliseconds(), 1202);
    EXPECT_DOUBLE_EQ(clock.sleptSeconds(), 0.4025);
    EXPECT_DOUBLE_EQ(clock.waitedSeconds(), 0.8);
    clock.advance(50);
    EXPECT_EQ(clock.milliseconds(), 1252);
    EXPECT_EQ(start.msecsTo(clock.now()), 1252);
}

TEST(FakeClock, SetNowHoldsFromThenOn)
{
    FakeClock clock;
    clock.advance(5000);
    const QDateTime evening(QDate(2026, 3, 4), QTime(23, 59, 59, 500));
    clock.setNow(evening);
    EXPECT_EQ(clock.now(), evening);
    clock.waitSeconds(1);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 3, 5), QTime(0, 0, 0, 500)));
    EXPECT_EQ(clock.milliseconds(), 6000) << "the tick counter does not wrap at midnight";
}

TEST(FakeClock, DuringWaitRunsBeforeTimeMoves)
{
    FakeClock clock;
    std::vector<std::pair<double, std::int64_t>> seen;
    clock.duringWait = [&](double seconds) { seen.emplace_back(seconds, clock.milliseconds()); };
    clock.waitSeconds(0.4);
    clock.sleepSeconds(1); // a sleep handles nothing
    clock.waitSeconds(0.8);
    EXPECT_EQ(seen, (std::vector<std::pair<double, std::int64_t>>{{0.4, 0}, {0.8, 1400}}));
}

TEST(FakeClock, RandomNumbersRepeatPerSeed)
{
    FakeClock a(7);
    FakeClock b(7);
    FakeClock c(8);
    std::vector<double> fromA;
    std::vector<double> fromC;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.rnd();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        fromA.push_back(x);
        b.randomize(); // keeps the seed
        EXPECT_EQ(b.rnd(), x);
        fromC.push_back(c.rnd());
    }
    EXPECT_NE(fromA, fromC);
    EXPECT_GT(std::set<double>(fromA.begin(), fromA.end()).size(), 990u);
}

TEST(RealClock, MillisecondsNeverGoBack)
{
    RealClock clock;
    std::int64_t last = clock.milliseconds();
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = clock.milliseconds();
        EXPECT_GE(now, last);
        last = now;
    }
}

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::darkGreen);
    }
};

// A sleep shows what was drawn before it, since nothing can be drawn while it blocks.
TEST(RealClock, SleepRepaintsWhatIsPendingFirst)
{
    QWidget window;
    window.resize(200, 200);
    auto* tile = new PaintCounter;
    tile->setParent(&window);
    tile->setGeometry(10, 10, 40, 60);
    window.show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    const int before = tile->paints;
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });

    tile->update();
    RealClock clock;
    clock.sleepSeconds(0.001);
    EXPECT_EQ(tile->paints, before + 1);
    EXPECT_FALSE(timerRan) << "a sleep handles no other events";
}

TEST(RealClock, WaitHandlesTimersAndPostedCalls)
{
    RealClock clock;
    bool timerRan = false;
    bool callRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { callRan = true; }, Qt::QueuedConnection);
    clock.waitSeconds(0);
    EXPECT_TRUE(callRan);

    bool laterRan = false;
    QTimer::singleShot(5, [&] { laterRan = true; });
    clock.waitSeconds(0.05);
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(laterRan) << "a 5 ms timer fires inside a 50 ms wait";
}

TEST(FakeClock, TimersFireInVirtualTimeInOrderEachAtItsOwnTime)
{
    FakeClock clock;
    std::vector<std::pair<int, std::int64_t>> fired;
    const auto note = [&](int which) {
        return [&, which] { fired.push_back({which, clock.milliseconds()}); };
    };
    clock.startTimer(30, note(1));
    const Clock::TimerId stopped = clock.startTimer(10, note(2));
    clock.startTimer(10, [&] {
        fired.push_back({3, clock.milliseconds()});
        clock.startTimer(5, note(4)); // started while firing: due at 15
    });
    clock.stopTimer(stopped);
    clock.advance(9);
    EXPECT_TRUE(fired.empty());
    clock.waitSeconds(0.1); // a wait handles the timers too
    EXPECT_EQ(fired, (std::vector<std::pair<int, std::int64_t>>{{3, 10}, {4, 15}, {1, 30}}));
    EXPECT_EQ(clock.milliseconds(), 109);
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(RealClock, ATimerFiresOnceFromTheEventLoopAndAStoppedOneNever)
{
    RealClock clock;
    int fired = 0;
    bool stoppedRan = false;
    clock.startTimer(1, [&] { ++fired; });
    clock.stopTimer(clock.startTimer(1, [&] { stoppedRan = true; }));
    for (int i = 0; i < 500 && fired == 0; ++i)
        clock.waitSeconds(0.01);
    clock.waitSeconds(0.02);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(stoppedRan);
}

} // namespace
