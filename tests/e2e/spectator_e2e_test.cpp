// Watching a table end to end: the real client started as a spectator (a lobby line of five fields
// and the watched player's id, with no "$" at its end) against mjserver playing spectate.scn (its
// pauses shortened): the snapshot of a hand in progress, then the rest of the hand with chi, peng,
// the kongs, tiles laid apart, a ting, a wind egg and a win at the seats around the watched one.
// Once the win is in, the tile images, the bubbles, the word and the ting marks of the scene dump
// match the golden file of that screen; the spectator sends nothing but its login and keep-alives.
// With MJ_UPDATE_GOLDEN=1 the test writes the golden file instead.
//
// A spectator never takes the caption mode, so it binds the fixed caption "沃岚麻将", which is
// machine-wide: the test runs again in a private network namespace of its own, or is skipped
// where the machine allows none.

#include "golden_scene.h"
#include "support/private_network.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString waitForPort(const QString& file)
{
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            const QString port = QString::fromLatin1(f.readAll()).trimmed();
            if (!port.isEmpty())
                return port;
        }
        QThread::msleep(50);
    }
    return {};
}

} // namespace

class SpectatorEndToEnd : public ::testing::TestWithParam<QSize> {};

TEST_P(SpectatorEndToEnd, TheWatchedTableMatchesTheGoldenScene)
{
    MJ_RUN_IN_PRIVATE_NETWORK();
    ASSERT_TRUE(bringLoopbackUp()) << "the loopback interface of the namespace stays down";

    const QSize screen = GetParam();
    const QString goldenPath = goldenFile(QStringLiteral("spectate"), screen);
    LoopbackRun run(QStringLiteral("spectate"));
    run.screen = screen;
    run.captionMode = false;
    const QString scenario = quickScenario(QStringLiteral("spectate.scn"));
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    const QString port = waitForPort(run.path(QStringLiteral("port")));
    ASSERT_FALSE(port.isEmpty());
    run.startLobby({QStringLiteral("--line"),
                    QStringLiteral("demo$t1$127.0.0.1$%1$演示房间$12345").arg(port)});

    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("value 128 0 0 39"), 120000))
        << run.serverLog().toStdString() << run.clientErrors().toStdString();
    expectGoldenScene(run, goldenPath,
                      {QStringLiteral("MJ_Image"), QStringLiteral("imgTing"),
                       QStringLiteral("Speak"), QStringLiteral("Words")});

    for (const frames::Frame& f : run.receivedFrames()) {
        const int command = f[2] * 256 + f[3];
        EXPECT_TRUE(command == 18 || command == 24) << "a spectator sent command " << command;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SpectatorEndToEnd,
                         ::testing::Values(QSize(1280, 1024), QSize(800, 600)));
