#include "private_network.h"

#include "support/process_end.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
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

} // namespace

bool insidePrivateNetwork()
{
    return qEnvironmentVariableIsSet(kInsideVariable);
}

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

QString privateNetworkRefusal()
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
