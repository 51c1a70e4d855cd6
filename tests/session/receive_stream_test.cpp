// The receive side under load: steady streams of frames and backlogs larger than the ring. Every
// frame is dispatched once and in order, none waits longer than the pace allows, and the program
// never ends because the server sent more than the ring holds.

#include "frames/server_frames.h"
#include "session_fixture.h"
#include "support/connection_probe.h"

#include <algorithm>

namespace {

// Chat line k from seat 2: its text is the number k.
QByteArray chatLine(int k)
{
    frames::ChatCommand line;
    line.seat = 2;
    line.text = QString::number(k);
    return frames::chatCommand(line).toBytes();
}

// The number a chat line of chatLine() carries.
int numberOf(const GameFrame& frame)
{
    int n = 0;
    for (std::size_t i = 16; i < 216 && frame[i] != 0; ++i)
        n = n * 10 + (frame[i] - '0');
    return n;
}

struct StreamCase {
    const char* name;
    int frames;
    int perArrival;  // frames in one arrival
    int everyTicks;  // an arrival before every n-th tick; 0: all frames in one arrival
    int longestWait; // ticks from a frame's arrival to its dispatch (the next tick is 1), at most
};

class ReceiveStream : public SessionTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(ReceiveStream, EveryFrameIsDispatchedOnceInOrderWithABoundedWait)
{
    const StreamCase& c = GetParam();
    std::vector<int> arrivedAt; // tick before which frame k arrived
    int dispatched = 0;
    int longestWait = 0;
    const int tickLimit = 3 * c.frames + 20;
    const int status = endStatus([&] {
        for (int t = 1; t <= tickLimit && dispatched < c.frames; ++t) {
            const bool arrives = c.everyTicks == 0 ? t == 1 : (t - 1) % c.everyTicks == 0;
            if (arrives && static_cast<int>(arrivedAt.size()) < c.frames) {
                const int count = c.everyTicks == 0 ? c.frames : c.perArrival;
                QByteArray bytes;
                for (int i = 0; i < count && static_cast<int>(arrivedAt.size()) < c.frames; ++i) {
                    bytes += chatLine(static_cast<int>(arrivedAt.size()));
                    arrivedAt.push_back(t);
                }
                socket->arrive(bytes);
            }
            const std::int32_t readBefore = ConnectionProbe::rings(p.connection).ReceiveReadPos;
            tick();
            const std::int32_t moved =
                (ConnectionProbe::rings(p.connection).ReceiveReadPos - readBefore + kRingSize) %
                kRingSize;
            ASSERT_TRUE(moved == 0 || moved == 272) << "one frame at most per tick, tick " << t;
            if (moved == 0)
                continue;
            ASSERT_EQ(numberOf(p.Msg), dispatched) << "in order and once each, tick " << t;
            longestWait =
                std::max(longestWait, t - arrivedAt[static_cast<std::size_t>(dispatched)] + 1);
            ++dispatched;
        }
    });
    EXPECT_EQ(status, -1) << "the program went on";
    EXPECT_EQ(dispatched, c.frames);
    EXPECT_EQ(longestWait, c.longestWait);
    EXPECT_EQ(p.connection.ReceiveWaiting(), 0);
    EXPECT_EQ(socket->bytesAvailable(), 0) << "nothing left in the connection";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiveStream,
    ::testing::Values(
        // A frame before every tick: each waits four ticks, then one goes per tick.
        StreamCase{"OnePerTick", 400, 1, 1, 4},
        // Quiet in between: the two quiet ticks.
        StreamCase{"OneEveryThreeTicks", 100, 1, 3, 2},
        StreamCase{"OneEveryTwoTicks", 100, 1, 2, 2},
        // Faster than one per tick: the backlog grows past the ring and waits in the connection.
        StreamCase{"TwoPerTick", 1200, 2, 1, 604},
        // Bursts: two quiet ticks, then one per tick.
        StreamCase{"511AtOnce", 511, 0, 0, 512}, StreamCase{"512AtOnce", 512, 0, 0, 513},
        StreamCase{"2000AtOnce", 2000, 0, 0, 2001}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

} // namespace
