// The receive and send rings: arrivals, taking whole frames, the two quiet ticks, the pace of one
// frame per tick, the wrap at the ring's end, a full receive ring (the rest waits in the
// connection) and a send queue past the ring.

#include "connection_fixture.h"
#include "support/connection_probe.h"

namespace {

using Commands = std::vector<int>;

TEST_F(ConnectionTest, ThreeFramesInOneArrivalAreHandedOnOnePerTickAfterTwoQuietTicks)
{
    socket->arrive(
        bytesOf({serverFrame(cmd::HandStart), serverFrame(cmd::Deal), serverFrame(cmd::DrawTile)}));
    EXPECT_TRUE(ConnectionProbe::rings(wire).ReceivePending);
    EXPECT_EQ(wire.ReceiveWaiting(), 3 * 272);
    const Commands perTick[] = {{}, {cmd::HandStart}, {cmd::Deal}, {cmd::DrawTile}, {}};
    for (const Commands& expected : perTick) {
        tick();
        EXPECT_EQ(handedCommands(), expected);
    }
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveReadPos, 3 * 272);
}

TEST_F(ConnectionTest, EveryArrivalRestartsTheTwoQuietTicks)
{
    const QByteArray f = bytesOf(serverFrame(cmd::HandStart));
    socket->arrive(f.left(100));
    tick();
    socket->arrive(f.mid(100));
    tick();
    EXPECT_TRUE(handed.empty()) << "one tick after the last piece";
    tick();
    EXPECT_EQ(handedCommands(), Commands{cmd::HandStart});
}

TEST_F(ConnectionTest, AFrameInTwoPiecesWaitsForTheSecond)
{
    const QByteArray f = bytesOf(serverFrame(cmd::HandStart));
    socket->arrive(f.left(100));
    tick(5);
    EXPECT_TRUE(handed.empty());
    socket->arrive(f.mid(100, 171));
    tick(5);
    EXPECT_TRUE(handed.empty()) << "271 bytes are left alone";
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveReadPos, 0);
    socket->arrive(f.mid(271));
    EXPECT_EQ(ticksUntilHanded(5), 2);
}

TEST_F(ConnectionTest, AnEmptyArrivalStillRestartsTheQuietTicks)
{
    ConnectionProbe::rings(wire).ReceiveTicks = 7;
    socket->arrive(QByteArray());
    EXPECT_TRUE(ConnectionProbe::rings(wire).ReceivePending);
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveTicks, 0);
}

TEST_F(ConnectionTest, AFrameAtTheRingsEndIsTakenWholeAndTheReadPositionWraps)
{
    ConnectionProbe::rings(wire).ReceiveReadPos = ConnectionProbe::rings(wire).ReceiveWritePos =
        139264 - 272;
    const GameFrame ready = serverFrame(cmd::PlayerReady, 2);
    socket->arrive(bytesOf(ready));
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveWritePos, 0);
    EXPECT_EQ(ticksUntilHanded(5), 2);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], ready);
    EXPECT_EQ(handed[0][6], 2) << "the seat";
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveReadPos, 0);
}

TEST_F(ConnectionTest, AFrameArrivingAcrossTheRingsEndIsTakenWhole)
{
    ConnectionProbe::rings(wire).ReceiveReadPos = ConnectionProbe::rings(wire).ReceiveWritePos =
        139264 - 100;
    const GameFrame ready = serverFrame(cmd::PlayerReady, 2, {7});
    socket->arrive(bytesOf(ready));
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveWritePos, 172);
    EXPECT_EQ(socket->bytesAvailable(), 0);
    ASSERT_EQ(wire.TakeFrame(), ready);
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveReadPos, 172);
}

TEST_F(ConnectionTest, EveryFrameMovesTheReadPositionByOneFrameAndWrapsAfter512)
{
    const GameFrame frames[] = {serverFrame(cmd::PlayerName, 1), serverFrame(cmd::ChatCommand, 1),
                                serverFrame(200, 1)};
    std::int32_t expected = 0;
    for (int n = 0; n < 512; ++n) {
        socket->arrive(bytesOf(frames[n % 3]));
        ASSERT_EQ(wire.TakeFrame(), frames[n % 3]) << "frame " << n;
        expected = (expected + 272) % 0x22000;
        ASSERT_EQ(ConnectionProbe::rings(wire).ReceiveReadPos, expected) << "frame " << n;
    }
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveReadPos, 0);
}

TEST_F(ConnectionTest, AFullReceiveRingLeavesTheRestInTheConnection)
{
    QByteArray frames;
    for (int i = 0; i < 513; ++i)
        frames += bytesOf(serverFrame(cmd::PlayerReady, 0, {i}));
    EXPECT_NO_THROW(socket->arrive(frames)) << "no end for a full ring";
    EXPECT_EQ(wire.ReceiveWaiting(), 0x22000 - 1) << "511 frames and 271 bytes of the next";
    EXPECT_EQ(socket->bytesAvailable(), 273);
    EXPECT_EQ(ticksUntilHanded(5), 2);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(frame::decodeHeader(handed[0]).Value[0], 0);
    EXPECT_EQ(wire.ReceiveWaiting(), 0x22000 - 1) << "the frame taken made room at once";
    EXPECT_EQ(socket->bytesAvailable(), 1);
}

TEST_F(ConnectionTest, TheRingHolds511FramesUnread)
{
    QByteArray frames;
    for (int i = 0; i < 511; ++i)
        frames += bytesOf(serverFrame(cmd::PlayerReady));
    EXPECT_NO_THROW(socket->arrive(frames));
    EXPECT_EQ(wire.ReceiveWaiting(), 511 * 272);
}

TEST_F(ConnectionTest, TwoFramesQueuedTogetherGoOutOnTwoTicks)
{
    connect();
    queue(cmd::KeepAlive);
    queue(cmd::ContinueReply);
    tick();
    auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], cmd::KeepAlive);
    tick();
    sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], cmd::ContinueReply);
    tick();
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_FALSE(ConnectionProbe::rings(wire).SendPending);
}

TEST_F(ConnectionTest, AFrameQueuedAfterTheTickBeganWaitsForTheNextTick)
{
    connect();
    wire.CountTick();
    queue(cmd::KeepAlive); // as a step before the send step queues it
    wire.SendTask();
    EXPECT_TRUE(sentFrames().empty());
    tick();
    EXPECT_EQ(sentFrames().size(), 1u);
}

TEST_F(ConnectionTest, FramesTakenWhileTheLinkIsDownAreDropped)
{
    socket->setState(sck::Closed);
    queue(cmd::KeepAlive);
    queue(cmd::KeepAlive);
    tick();
    EXPECT_FALSE(ConnectionProbe::rings(wire).SendPending);
    EXPECT_EQ(wire.SendWaiting(), 272) << "one frame taken and dropped";
    connect();
    tick();
    EXPECT_TRUE(sentFrames().empty()) << "nothing is sent until a frame is queued again";
    queue(cmd::KeepAlive);
    tick(2);
    EXPECT_EQ(sentFrames().size(), 2u);
}

TEST_F(ConnectionTest, ASendQueueBeyondTheRingLosesNothingAndKeepsItsOrder)
{
    const int count = 1200;
    for (int i = 0; i < count; ++i)
        queue(cmd::KeepAlive, i);
    EXPECT_EQ(wire.SendWaiting(), 511 * 272) << "the ring itself holds 511 frames";
    connect();
    int next = 0;
    for (int t = 0; t < count + 5; ++t) {
        tick();
        for (const GameFrame& f : sentFrames()) {
            ASSERT_EQ(f[3], cmd::KeepAlive);
            ASSERT_EQ(f[8] << 8 | f[9], next) << "frame order";
            ++next;
        }
        ASSERT_EQ(ConnectionProbe::rings(wire).SendReadPos % 272, 0);
        ASSERT_EQ(ConnectionProbe::rings(wire).SendWritePos % 272, 0);
    }
    EXPECT_EQ(next, count);
    EXPECT_TRUE(ConnectionProbe::rings(wire).SendBacklog.empty());
}

TEST_F(ConnectionTest, ResetNetBuffersEmptiesBothRingsAndTheBacklog)
{
    for (int i = 0; i < 600; ++i)
        queue(cmd::KeepAlive);
    socket->arrive(bytesOf(serverFrame(cmd::Deal)));
    wire.ResetNetBuffers();
    EXPECT_EQ(wire.SendWaiting(), 0);
    EXPECT_EQ(wire.ReceiveWaiting(), 0);
    EXPECT_TRUE(ConnectionProbe::rings(wire).SendBacklog.empty());
    EXPECT_EQ(ConnectionProbe::rings(wire).ReceiveReadPos, 0);
    EXPECT_EQ(ConnectionProbe::rings(wire).SendWritePos, 0);
}

} // namespace
