// Without caption mode the lobby is found as "凯坡山庄" and the client as "沃岚麻将". These
// captions are the same for every run, and captions are abstract socket names, which a network
// namespace scopes: so each test here runs again in a private user and network namespace of its
// own (unshare), where no demo and no other run of the suite can hold them. Where the machine
// does not allow such a namespace, the test is skipped and says why.
#include "loopback_run.h"
#include "support/process_end.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstring>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr char kInsideVariable[] = "MJ_TEST_PRIVATE_NETWORK";
const QStringList kUnshare{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                           QStringLiteral("--net")};

// A fresh network namespace starts with its loopback interface down.
bool bringLoopbackUp()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (up) {
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        up = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    ::close(fd);
    return up;
}

// Why a private namespace cannot be had here; empty when it can.
QString namespaceRefusal()
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("unshare"), kUnshare + QStringList{QStringLiteral("true")});
    if (!probe.waitForStarted(10000))
        return QStringLiteral("the unshare program cannot be started");
    if (!waitForProcessEnd(probe) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return QStringLiteral("unshare --user --net is refused: ") +
               QString::fromLocal8Bit(probe.readAll()).trimmed();
    return {};
}

// Runs the current test again inside a private user and network namespace, its output passed on.
void runAgainInPrivateNetwork()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess inside;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kInsideVariable), QStringLiteral("1"));
    inside.setProcessEnvironment(env);
    inside.setProcessChannelMode(QProcess::ForwardedChannels);
    inside.start(QStringLiteral("unshare"),
                 kUnshare + QStringList{QCoreApplication::applicationFilePath(),
                                        QStringLiteral("--gtest_filter=%1.%2")
                                            .arg(QLatin1String(test->test_suite_name()),
                                                 QLatin1String(test->name()))});
    ASSERT_TRUE(waitForProcessEnd(inside, 240000)) << "the run in the namespace did not end";
    EXPECT_EQ(inside.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(inside.exitCode(), 0) << "the run in the namespace failed (its output is above)";
}

} // namespace

TEST(DefaultCaptionsEndToEnd, LobbyAndClientFindEachOtherByTheirFixedCaptions)
{
    if (!qEnvironmentVariableIsSet(kInsideVariable)) {
        const QString refusal = namespaceRefusal();
        if (!refusal.isEmpty())
            GTEST_SKIP() << "needs a private network namespace, as the fixed captions are "
                            "machine-wide: "
                         << refusal.toStdString();
        runAgainInPrivateNetwork();
        return;
    }
    ASSERT_TRUE(bringLoopbackUp()) << "the loopback interface of the namespace stays down";
    LoopbackRun run(QStringLiteral("default"));
    run.captionMode = false;
    ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive
expect Login timeout 30000
send LoginReply value 0 4 0 1
pause 120000
)")));
    run.startLobby();
    ASSERT_TRUE(run.waitForLobbyLine(QStringLiteral("LOBBY 凯坡山庄")));
    ASSERT_TRUE(run.waitForLobbyLine(QStringLiteral("MSG 771 0 0")))
        << run.clientErrors().toStdString();
    run.lobbySend(1125);
    EXPECT_TRUE(run.waitForLobbyLine(QStringLiteral("MSG 1024 0 0")));
}
