// A chat flood into the real client: 2000 frames at 20 per second, one per tick, after an accepted
// login. Every frame is dispatched, the client keeps running, and the lobby's status query is
// answered within a second all the way through.
#include "loopback_run.h"

#include <gtest/gtest.h>

namespace {

const QString kLoginAccepted = QStringLiteral("MSG 771 0 0 connected");
// Outside a hand the status query is answered "left".
const QString kStatusAnswer = QStringLiteral("MSG 1024 0 0 not in a hand");
const QString kDispatched = QStringLiteral("dispatch ChatCommand(19)");

constexpr int kFrames = 2000;
constexpr int kPerSecond = 20;

} // namespace

TEST(ReceiveStreamEndToEnd, TwentyFramesASecondAreAllDispatchedAndTheLobbyIsAnsweredThroughout)
{
    LoopbackRun run(QStringLiteral("stream"));
    run.writeSceneDump = false;
    run.environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("mj.protocol.debug=true"));
    ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive ContinueReply
expect Login timeout 30000
send LoginReply value 0 15 0 1
stream %1 every %2 ChatCommand seat 2 body 16 gbk 200 "大家快点出牌吧"
pause 120000
)")
                                    .arg(kFrames)
                                    .arg(1000 / kPerSecond)));
    run.startLobby();
    ASSERT_TRUE(run.waitForLobbyLine(kLoginAccepted)) << run.clientErrors().toStdString();

    // Once per second of the stream (the LoginReply is the server's first frame), the lobby asks.
    const int seconds = kFrames / kPerSecond;
    for (int second = 1; second <= seconds; ++second) {
        const QString sent = QStringLiteral("SEND #%1 ").arg(1 + second * kPerSecond);
        ASSERT_TRUE(run.waitForServerLog(sent)) << run.serverLog().right(2000).toStdString();
        run.lobbySend(1125);
        ASSERT_TRUE(run.waitForLobbyLine(kStatusAnswer, 1000, second))
            << "no answer within a second in second " << second << " of the stream\n"
            << run.clientErrors().right(2000).toStdString();
    }

    // Every frame reaches the dispatcher, once, and the client keeps running. A busy machine lets
    // the client fall behind the stream; it catches up at one frame per tick.
    qsizetype dispatched = run.clientErrors().count(kDispatched);
    while (dispatched < kFrames &&
           run.waitForClientErrors(kDispatched, static_cast<int>(dispatched) + 1))
        dispatched = run.clientErrors().count(kDispatched);
    EXPECT_EQ(dispatched, kFrames);
    for (const QString& line : run.lobbyLines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("CLIENT EXIT"))) << line.toStdString();

    // The player leaves: the leave frame ends the server's pause.
    run.lobbySend(771);
    EXPECT_EQ(run.waitForServerEnd(), 0) << run.serverLog().right(2000).toStdString();
}
