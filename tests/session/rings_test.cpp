// The receive and send rings: arrivals, cutting whole frames, the two quiet ticks, the pace of one
// frame per tick, the wrap at the ring's end, a full receive ring (the rest waits in the
// connection) and a send queue past the ring.

#include "net/commands.h"
#include "session_fixture.h"

namespace {

TEST_F(SessionTest, ThreeFramesInOneArrivalAreDispatchedOnePerTickAfterTwoQuietTicks)
{
    socket->arrive(
        bytesOf({handStartFrame(), serverFrame(cmd::Deal), serverFrame(cmd::DrawTile)}));
    EXPECT_TRUE(p.rings.ReceivePending);
    EXPECT_EQ(p.ReceiveWaiting(), 3 * 272);
    const QStringList perTick[] = {{}, {"OnHandStart"}, {"OnDeal"}, {"OnDrawTile"}, {}};
    for (const QStringList& expected : perTick) {
        tick();
        EXPECT_EQ(handled(), expected);
    }
    EXPECT_EQ(p.rings.ReceiveReadPos, 3 * 272);
}

TEST_F(SessionTest, EveryArrivalRestartsTheTwoQuietTicks)
{
    const QByteArray f = bytesOf(handStartFrame());
    socket->arrive(f.left(100));
    tick();
    socket->arrive(f.mid(100));
    tick();
    EXPECT_TRUE(handled().isEmpty()) << "one tick after the last piece";
    tick();
    EXPECT_EQ(handled(), QStringList{"OnHandStart"});
}

TEST_F(SessionTest, AFrameInTwoPiecesWaitsForTheSecond)
{
    const QByteArray f = bytesOf(handStartFrame());
    socket->arrive(f.left(100));
    tick(5);
    EXPECT_TRUE(handled().isEmpty());
    socket->arrive(f.mid(100, 171));
    tick(5);
    EXPECT_TRUE(handled().isEmpty()) << "271 bytes are left alone";
    EXPECT_EQ(p.rings.ReceiveReadPos, 0);
    socket->arrive(f.mid(271));
    EXPECT_EQ(ticksUntilHandled(5), 2);
}

TEST_F(SessionTest, AnEmptyArrivalStillRestartsTheQuietTicks)
{
    p.rings.ReceiveTicks = 7;
    socket->arrive(QByteArray());
    EXPECT_TRUE(p.rings.ReceivePending);
    EXPECT_EQ(p.rings.ReceiveTicks, 0);
}

TEST_F(SessionTest, AFrameAtTheRingsEndIsCutWholeAndTheReadPositionWraps)
{
    p.rings.ReceiveReadPos = p.rings.ReceiveWritePos = 139264 - 272;
    socket->arrive(bytesOf(serverFrame(cmd::PlayerReady, 2)));
    EXPECT_EQ(p.rings.ReceiveWritePos, 0);
    EXPECT_EQ(ticksUntilHandled(5), 2);
    EXPECT_EQ(handled(), QStringList{"OnPlayerReady"});
    EXPECT_EQ(p.rings.ReceiveReadPos, 0);
    EXPECT_EQ(p.Rinfo.seat, 2);
}

TEST_F(SessionTest, EveryFrameMovesTheReadPositionByOneFrameAndWrapsAfter512)
{
    const QByteArray frames[] = {bytesOf(serverFrame(cmd::PlayerName, 1)),
                                 bytesOf(serverFrame(cmd::ChatCommand, 1)),
                                 bytesOf(serverFrame(200, 1))};
    std::int32_t expected = 0;
    for (int n = 0; n < 512; ++n) {
        socket->arrive(frames[n % 3]);
        p.ReceiveFrame();
        expected = (expected + 272) % 0x22000;
        ASSERT_EQ(p.rings.ReceiveReadPos, expected) << "frame " << n;
    }
    EXPECT_EQ(p.rings.ReceiveReadPos, 0);
}

TEST_F(SessionTest, AFullReceiveRingLeavesTheRestInTheConnection)
{
    QByteArray frames;
    for (int i = 0; i < 513; ++i)
        frames += bytesOf(serverFrame(cmd::PlayerReady, 0, {i}));
    EXPECT_EQ(endStatus([&] { socket->arrive(frames); }), -1) << "no end for a full ring";
    EXPECT_EQ(p.ReceiveWaiting(), 0x22000 - 1) << "511 frames and 271 bytes of the next";
    EXPECT_EQ(socket->bytesAvailable(), 273);
    EXPECT_EQ(ticksUntilHandled(5), 2);
    EXPECT_EQ(p.Rinfo.Value[0], 0);
    EXPECT_EQ(p.ReceiveWaiting(), 0x22000 - 1) << "the frame taken made room at once";
    EXPECT_EQ(socket->bytesAvailable(), 1);
}

TEST_F(SessionTest, TheRingHolds511FramesUnread)
{
    QByteArray frames;
    for (int i = 0; i < 511; ++i)
        frames += bytesOf(serverFrame(cmd::PlayerReady));
    EXPECT_EQ(endStatus([&] { socket->arrive(frames); }), -1);
    EXPECT_EQ(p.ReceiveWaiting(), 511 * 272);
}

TEST_F(SessionTest, PlayerNameAppendsToTheSeatsName)
{
    const GameFrame name = frames::playerName(4, QStringLiteral("abc"))
                               .u8(20, 'z'); // after the zero: not part of the name
    socket->arrive(bytesOf({name, name}));
    p.ReceiveFrame();
    EXPECT_EQ(p.SeatNames[2], QStringLiteral("abc"));
    p.ReceiveFrame();
    EXPECT_EQ(p.SeatNames[2], QStringLiteral("abcabc")) << "a second name before a reset";

    const GameFrame full = frames::playerName(0, QString(16, QLatin1Char('q'))).u8(32, 'r');
    socket->arrive(bytesOf(full));
    p.ReceiveFrame();
    EXPECT_EQ(p.SeatNames[0], QString(16, QLatin1Char('q'))) << "16 bytes without a zero";
}

TEST_F(SessionTest, TwoFramesQueuedTogetherGoOutOnTwoTicks)
{
    connect();
    CommandRecord a;
    a.Command = cmd::KeepAlive;
    CommandRecord b;
    b.Command = cmd::ContinueReply;
    p.SendCommand(a);
    p.SendCommand(b);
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
    EXPECT_FALSE(p.rings.SendPending);
}

TEST_F(SessionTest, FramesTakenWhileTheLinkIsDownAreDropped)
{
    socket->setState(sck::Closed);
    CommandRecord a;
    a.Command = cmd::KeepAlive;
    p.SendCommand(a);
    p.SendCommand(a);
    tick();
    EXPECT_FALSE(p.rings.SendPending);
    EXPECT_EQ(p.SendWaiting(), 272) << "one frame taken and dropped";
    connect();
    tick();
    EXPECT_TRUE(sentFrames().empty()) << "nothing is sent until a frame is queued again";
    p.SendCommand(a);
    tick(2);
    EXPECT_EQ(sentFrames().size(), 2u);
}

TEST_F(SessionTest, ASendQueueBeyondTheRingLosesNothingAndKeepsItsOrder)
{
    const int count = 1200;
    for (int i = 0; i < count; ++i) {
        CommandRecord r;
        r.Command = cmd::KeepAlive;
        r.Value[0] = static_cast<std::int16_t>(i);
        p.SendCommand(r);
    }
    EXPECT_EQ(p.SendWaiting(), 511 * 272) << "the ring itself holds 511 frames";
    connect();
    int next = 0;
    for (int t = 0; t < count + 5; ++t) {
        tick();
        for (const GameFrame& f : sentFrames()) {
            ASSERT_EQ(f[3], cmd::KeepAlive);
            ASSERT_EQ(f[8] << 8 | f[9], next) << "frame order";
            ++next;
        }
        ASSERT_EQ(p.rings.SendReadPos % 272, 0);
        ASSERT_EQ(p.rings.SendWritePos % 272, 0);
    }
    EXPECT_EQ(next, count);
    EXPECT_TRUE(p.rings.SendBacklog.empty());
}

TEST_F(SessionTest, ResetNetBuffersEmptiesBothRingsAndTheBacklog)
{
    for (int i = 0; i < 600; ++i) {
        CommandRecord r;
        r.Command = cmd::KeepAlive;
        p.SendCommand(r);
    }
    socket->arrive(bytesOf(serverFrame(cmd::Deal)));
    p.ResetNetBuffers();
    EXPECT_EQ(p.SendWaiting(), 0);
    EXPECT_EQ(p.ReceiveWaiting(), 0);
    EXPECT_TRUE(p.rings.SendBacklog.empty());
    EXPECT_EQ(p.rings.ReceiveReadPos, 0);
    EXPECT_EQ(p.rings.SendWritePos, 0);
}

} // namespace
