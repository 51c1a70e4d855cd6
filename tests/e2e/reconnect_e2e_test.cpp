// A hand interrupted by a dropped link, end to end through a real SOCKS5 server (microsocks, with
// and without a user name and password): the real client plays the start of the recorded hand,
// mjserver drops the connection, the client reconnects through the proxy with its
// ReconnectRequest, and the table then stands as the snapshot lays it: the tile images of the scene
// dump match the golden file of that screen (hands as standing backs, West's peng, the discards
// face down, the rest of the wall). With MJ_UPDATE_GOLDEN=1 the test writes the golden file from
// the run instead.

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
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

QString reconnectScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/reconnect.scn"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QRegularExpression(QStringLiteral("^pause ([0-9]{1,4})$"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("pause 60"));
    return text;
}

// Every tile image and the bao tile of the main window, one line each.
QStringList tileScene(const QJsonObject& dump)
{
    QStringList lines;
    for (const QJsonValue& window : dump[QStringLiteral("windows")].toArray()) {
        if (window[QStringLiteral("window")].toString() != QStringLiteral("MainForm"))
            continue;
        for (const QJsonValue& c : window[QStringLiteral("controls")].toArray()) {
            const QString name = c[QStringLiteral("name")].toString();
            if (name != QStringLiteral("MJ_Image") && name != QStringLiteral("KP_Image"))
                continue;
            lines << QStringLiteral("%1 %2 at %3,%4 size %5x%6 %7 picture %8 z %9")
                         .arg(name)
                         .arg(c[QStringLiteral("index")].toInt())
                         .arg(c[QStringLiteral("left")].toDouble())
                         .arg(c[QStringLiteral("top")].toDouble())
                         .arg(c[QStringLiteral("width")].toDouble())
                         .arg(c[QStringLiteral("height")].toDouble())
                         .arg(c[QStringLiteral("visible")].toBool() ? QStringLiteral("shown")
                                                                    : QStringLiteral("hidden"))
                         .arg(c[QStringLiteral("picture")].toInt())
                         .arg(c[QStringLiteral("z")].toInt());
        }
    }
    return lines;
}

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
    const QString scenario = reconnectScenario();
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

    const bool update = qEnvironmentVariableIsSet("MJ_UPDATE_GOLDEN");
    QStringList golden;
    QFile file(goldenPath);
    if (!update) {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
        golden = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList scene;
    const QDeadlineTimer deadline(update ? 10000 : 60000);
    while (!deadline.hasExpired()) {
        scene = tileScene(run.sceneDump());
        if (!update && scene == golden)
            break;
        QThread::msleep(100);
    }
    if (update) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((scene.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    ASSERT_EQ(scene.size(), golden.size()) << run.clientErrors().toStdString();
    for (qsizetype i = 0; i < scene.size(); ++i)
        EXPECT_EQ(scene[i].toStdString(), golden[i].toStdString());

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
