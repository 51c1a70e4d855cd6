// A hand interrupted by a dropped link, end to end through a real SOCKS5 server (microsocks, with
// and without a user name and password): the real client plays the start of the recorded hand,
// mjserver drops the connection, the client reconnects through the proxy with its
// ReconnectRequest, and the table then stands as the snapshot lays it: the tile images of the scene
// dump match the golden file of that screen (hands as standing backs, West's peng, the discards
// face down, the rest of the wall). With MJ_UPDATE_GOLDEN=1 the test writes the golden file from
// the run instead.

#include "golden_scene.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// microsocks on a free loopback port, ended with the test.
class SocksServer {
public:
    bool start(const QString& user = {}, const QString& password = {})
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("microsocks"));
        if (program.isEmpty())
            return false;
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        port = probe.serverPort();
        probe.close();
        QStringList arguments{QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                              QStringLiteral("-p"), QString::number(port)};
        if (!user.isEmpty())
            arguments << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
        process_.start(program, arguments);
        if (!process_.waitForStarted(10000))
            return false;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QTcpSocket probeSocket;
            probeSocket.connectToHost(QHostAddress::LocalHost, port);
            if (probeSocket.waitForConnected(200))
                return true;
            QThread::msleep(50);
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

    const QString goldenPath = QStringLiteral(MJ_GOLDEN_DIR "/reconnect_snapshot_1280x1024.txt");
    LoopbackRun run(QStringLiteral("reconnect"));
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
    EXPECT_TRUE(run.waitForListItems(QStringLiteral("Sysmsg"), 0,
                                     {QStringLiteral("正在重连服务器，请等待...！")}, 30000));

    expectGoldenScene(run, goldenPath, {QStringLiteral("MJ_Image"), QStringLiteral("KP_Image")});

    // The request carried the login's account, as command 28.
    bool reconnectSeen = false;
    for (const frames::Frame& f : run.receivedFrames())
        if (f[3] == 28)
            reconnectSeen = true;
    EXPECT_TRUE(reconnectSeen);
}

INSTANTIATE_TEST_SUITE_P(Proxies, ReconnectEndToEnd,
                         ::testing::Values(ProxyCase{"open", "", ""},
                                           ProxyCase{"password", "mjuser", "mjpass"}),
                         [](const testing::TestParamInfo<ProxyCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
