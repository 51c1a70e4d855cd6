// A hand interrupted by a dropped link, end to end through a real SOCKS5 server (microsocks, with
// and without a user name and password): the real client plays the start of the recorded hand,
// mjserver drops the connection, the client reconnects through the proxy with its
// ReconnectRequest, and the table then stands as the snapshot lays it: the tile images of the scene
// dump match the golden file of that screen (hands as standing backs, West's peng, the discards
// face down, the rest of the wall). With MJ_UPDATE_GOLDEN=1 the test writes the golden file from
// the run instead.

#include "golden_scene.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The port the process listens on over TCP on IPv4, found by its sockets' inodes among the
// listening sockets of /proc/net/tcp; 0 while it listens on none.
quint16 listeningPort(qint64 pid)
{
    QStringList inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System)) {
        const QString target = fd.symLinkTarget().section(QLatin1Char('/'), -1);
        if (target.startsWith(QLatin1String("socket:[")))
            inodes << target.mid(8).chopped(1);
    }
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (inodes.isEmpty() || !table.open(QIODevice::ReadOnly))
        return 0;
    constexpr int kLocalAddress = 1, kState = 3, kInode = 9;
    const QString listening = QStringLiteral("0A");
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QStringList f = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() > kInode && f[kState] == listening && inodes.contains(f[kInode]))
            return static_cast<quint16>(
                f[kLocalAddress].section(QLatin1Char(':'), 1).toUInt(nullptr, 16));
    }
    return 0;
}

// microsocks on a loopback port the system chose for it (none is picked beforehand, which another
// process could take first), ended with the test.
class SocksServer {
public:
    bool start(const QString& user = {}, const QString& password = {})
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("microsocks"));
        if (program.isEmpty())
            return false;
        QStringList arguments{QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                              QStringLiteral("-p"), QStringLiteral("0")};
        if (!user.isEmpty())
            arguments << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
        process_.start(program, arguments);
        if (!process_.waitForStarted(10000))
            return false;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            port = listeningPort(process_.processId());
            if (port != 0)
                return true;
            QThread::msleep(20);
        }
        return false;
    }
    ~SocksServer()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000))
                process_.kill();
            process_.waitForFinished(3000);
        }
    }
    quint16 port = 0;

private:
    QProcess process_;
};

struct ProxyCase {
    const char* name;
    const char* user;
    const char* password;
    QSize screen;
};

class ReconnectEndToEnd : public ::testing::TestWithParam<ProxyCase> {};

TEST_P(ReconnectEndToEnd, TheTableComesBackAsTheSnapshotLaysIt)
{
    const ProxyCase& proxyCase = GetParam();
    SocksServer proxy;
    if (QStandardPaths::findExecutable(QStringLiteral("microsocks")).isEmpty())
        GTEST_SKIP()
            << "microsocks is not installed (scripts/lib.sh installs it): no SOCKS5 server";
    ASSERT_TRUE(proxy.start(proxyCase.user, proxyCase.password));

    const QString goldenPath = goldenFile(QStringLiteral("reconnect_snapshot"), proxyCase.screen);
    LoopbackRun run(QStringLiteral("reconnect"));
    run.screen = proxyCase.screen;
    const QString scenario = quickScenario(QStringLiteral("reconnect.scn"));
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo"), QStringLiteral("--mode"),
                    QStringLiteral("5"), QStringLiteral("--proxy-host"),
                    QStringLiteral("127.0.0.1"), QStringLiteral("--proxy-port"),
                    QString::number(proxy.port), QStringLiteral("--proxy-user"),
                    QString::fromUtf8(proxyCase.user), QStringLiteral("--proxy-password"),
                    QString::fromUtf8(proxyCase.password)});

    // The first connection, through the proxy, then the drop and the client's way back.
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("MATCH line"), 60000))
        << run.clientErrors().toStdString();
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("(ReconnectRequest)"), 90000))
        << run.serverLog().toStdString() << run.clientErrors().toStdString();
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("SEND #"), 30000));
    const QString log = run.serverLog();
    EXPECT_EQ(log.count(QStringLiteral("ACCEPT client")), 2) << log.toStdString();
    // "Please wait" shows from the reply until the snapshot has laid the table, then leaves
    // (before the reply the line says that the client is reconnecting).
    EXPECT_TRUE(run.waitForListItems(QStringLiteral("Sysmsg"), 0, {}, 30000))
        << run.listItems(QStringLiteral("Sysmsg"), 0).join(u'|').toStdString();

    // The link drops while the scenario is still sending at its quick pace: how many of those
    // frames the client took in before the drop depends on the machine's load, and what they left
    // on the controls that the snapshot then hides with it. The snapshot fixes what is shown.
    expectGoldenScene(run, goldenPath, {QStringLiteral("MJ_Image"), QStringLiteral("KP_Image")},
                      HiddenPictures::Left);

    // The request carried the login's account, as command 28.
    bool reconnectSeen = false;
    for (const frames::Frame& f : run.receivedFrames())
        if (f[3] == 28)
            reconnectSeen = true;
    EXPECT_TRUE(reconnectSeen);
}

INSTANTIATE_TEST_SUITE_P(Proxies, ReconnectEndToEnd,
                         ::testing::Values(ProxyCase{"open", "", "", {1280, 1024}},
                                           ProxyCase{"password", "mjuser", "mjpass", {1280, 1024}},
                                           ProxyCase{"open_small", "", "", {800, 600}}),
                         [](const testing::TestParamInfo<ProxyCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
