// mjserver as a process, with a socket of the test standing in for the client.
#include "frames/client_frames.h"
#include "frames/frame.h"
#include "frames/server_frames.h"
#include "support/process_end.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kServer = QStringLiteral(MJ_TOOLS_DIR "/mjserver");

// One run of the server with a scenario, its log and its record in a temporary folder.
class ServerRun {
public:
    explicit ServerRun(const QString& scenario)
    {
        QFile file(dir.filePath(QStringLiteral("test.scn")));
        file.open(QIODevice::WriteOnly);
        file.write(scenario.toUtf8());
        file.close();
        process.start(kServer,
                      QStringList{QStringLiteral("--scenario"), file.fileName(),
                                  QStringLiteral("--port"), QStringLiteral("0"),
                                  QStringLiteral("--port-file"),
                                  dir.filePath(QStringLiteral("port")), QStringLiteral("--log"),
                                  dir.filePath(QStringLiteral("log")), QStringLiteral("--record"),
                                  dir.filePath(QStringLiteral("record"))});
        process.waitForStarted();
    }

    ~ServerRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // The port from the "PORT <n>" line; 0 when the server printed none.
    quint16 port()
    {
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        const QByteArray line = process.readLine().trimmed();
        if (!line.startsWith("PORT "))
            return 0;
        return static_cast<quint16>(line.mid(5).toUInt());
    }

    int finish()
    {
        if (!waitForProcessEnd(process, 20000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }

    QString log() const { return readText(QStringLiteral("log")); }
    QString errors() { return QString::fromUtf8(process.readAllStandardError()); }
    QByteArray record() const
    {
        QFile f(dir.filePath(QStringLiteral("record")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QString readText(const QString& name) const
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir dir;
    QProcess process;
};

// The test's side of the connection.
class Client {
public:
    explicit Client(quint16 port)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        connected = socket.waitForConnected(10000);
    }

    void send(const frames::Frame& frame)
    {
        socket.write(frames::toByteArray(frame));
        socket.waitForBytesWritten(5000);
    }

    std::optional<frames::Frame> receive()
    {
        while (socket.bytesAvailable() < frames::kFrameSize)
            if (!socket.waitForReadyRead(10000))
                return std::nullopt;
        return frames::frameFromBytes(socket.read(frames::kFrameSize));
    }

    // Waits for the server to close the connection.
    bool closedByServer()
    {
        if (socket.state() == QAbstractSocket::UnconnectedState)
            return true;
        socket.waitForDisconnected(10000);
        return socket.state() == QAbstractSocket::UnconnectedState;
    }

    QTcpSocket socket;
    bool connected = false;
};

} // namespace

TEST(TableServer, PlaysAScenarioThroughAndLogsAndRecordsEveryFrame)
{
    ServerRun run(QStringLiteral(
        "expect Login timeout 30000 field 14 u8 1 field 16 gbk 16 u1 field 32 gbk 16 t1\n"
        "send LoginReply value 0 15 0 1 body 16 gbk 100 \"http://a\"\n"
        "pause 100\n"
        "expect ContinueReply seat 4 value * * * 0 field 16 zeros 256\n"
        "close\n"));
    const quint16 port = run.port();
    ASSERT_NE(port, 0);
    EXPECT_EQ(run.readText(QStringLiteral("port")).trimmed(), QString::number(port));

    Client client(port);
    ASSERT_TRUE(client.connected);
    client.send(frames::login(QStringLiteral("u1"), QStringLiteral("t1")));
    const std::optional<frames::Frame> reply = client.receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply,
              frames::loginReply({.result = 1, .turnCode = 15, .adUrl = QStringLiteral("http://a")})
                  .frame());
    client.send(frames::continueReply(4, false));
    EXPECT_TRUE(client.closedByServer());

    EXPECT_EQ(run.finish(), 0) << run.log().toStdString();
    const QString log = run.log();
    EXPECT_TRUE(
        log.contains(QStringLiteral("RECV #1 18 (Login) spare 0 seat 0 param 0 value 0 0 0 256")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("SEND #1 18 (LoginReply) spare 0 seat 0 param 0 value 0 15 0 1")));
    EXPECT_TRUE(log.contains(QStringLiteral("RECV #2 16 (ContinueReply) spare 0 seat 4")));
    EXPECT_TRUE(log.contains(QStringLiteral("END scenario ran through")));
    EXPECT_EQ(run.record(), frames::login(QStringLiteral("u1"), QStringLiteral("t1")).toBytes() +
                                frames::continueReply(4, false).toBytes());
}

TEST(TableServer, AMismatchingFrameFailsWithTheReason)
{
    ServerRun run(QStringLiteral("expect Login field 16 gbk 16 u1\n"));
    Client client(run.port());
    ASSERT_TRUE(client.connected);
    client.send(frames::login(QStringLiteral("u2"), QStringLiteral("t1")));
    EXPECT_EQ(run.finish(), 1);
    const QString errors = run.errors();
    EXPECT_TRUE(errors.contains(QStringLiteral("line 1 (expect Login field 16 gbk 16 u1)")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("field 16: expected 16 gbk 16 \"u1\", got \"u2\"")))
        << errors.toStdString();
}

TEST(TableServer, AnotherCommandThanExpectedFails)
{
    ServerRun run(QStringLiteral("expect Login\n"));
    Client client(run.port());
    client.send(frames::keepAlive(1));
    EXPECT_EQ(run.finish(), 1);
    EXPECT_TRUE(run.errors().contains(QStringLiteral("command: expected 18, got 24")));
}

TEST(TableServer, NoFrameInTimeIsATimeOut)
{
    ServerRun run(QStringLiteral("expect Login timeout 200\n"));
    Client client(run.port());
    ASSERT_TRUE(client.connected);
    EXPECT_EQ(run.finish(), 2);
    EXPECT_TRUE(run.errors().contains(QStringLiteral("no frame 18 within 200 ms")));
}

TEST(TableServer, NoClientInTimeIsATimeOut)
{
    ServerRun run(QStringLiteral("accept timeout 100\n"));
    EXPECT_NE(run.port(), 0);
    EXPECT_EQ(run.finish(), 2);
    EXPECT_TRUE(run.errors().contains(QStringLiteral("no client connected within 100 ms")));
}

TEST(TableServer, AClientLeavingEarlyFails)
{
    ServerRun run(QStringLiteral("expect Login timeout 30000\n"));
    {
        Client client(run.port());
        ASSERT_TRUE(client.connected);
        client.socket.write(QByteArray(100, 'x'));
        client.socket.waitForBytesWritten(5000);
        client.socket.disconnectFromHost();
    }
    EXPECT_EQ(run.finish(), 3);
    EXPECT_TRUE(
        run.errors().contains(QStringLiteral("the connection closed before frame 18 came")));
    EXPECT_TRUE(run.log().contains(QStringLiteral("INCOMPLETE the client left 100 bytes")));
}

TEST(TableServer, SendingToAClientThatLeftFails)
{
    ServerRun run(QStringLiteral("accept\nexpect close timeout 30000\nsend LoginReply\n"));
    {
        Client client(run.port());
        ASSERT_TRUE(client.connected);
    }
    EXPECT_EQ(run.finish(), 3);
    EXPECT_TRUE(run.errors().contains(QStringLiteral("cannot send")));
}

TEST(TableServer, IgnoredFramesArePassedOverButLogged)
{
    ServerRun run(QStringLiteral("ignore KeepAlive\nexpect Login\nexpect close timeout 30000\n"));
    Client client(run.port());
    client.send(frames::keepAlive(1));
    client.send(frames::login(QStringLiteral("u1"), QStringLiteral("t1")));
    client.send(frames::keepAlive(1));
    client.socket.disconnectFromHost();
    EXPECT_EQ(run.finish(), 0) << run.log().toStdString();
    EXPECT_EQ(run.log().count(QStringLiteral("(KeepAlive)")), 2);
    EXPECT_TRUE(run.log().contains(QStringLiteral("(ignored)")));
}

TEST(TableServer, AFrameWhereNoneIsAllowedFails)
{
    struct Case {
        const char* scenario;
        const char* says;
    };
    const Case cases[] = {
        {"accept\nsilence 3000\n", "expected no frame for 3000 ms, got 24 (KeepAlive)"},
        {"accept\nexpect close timeout 3000\n", "expected the client to close, got 24 (KeepAlive)"},
    };
    for (const Case& c : cases) {
        ServerRun run(QString::fromUtf8(c.scenario));
        Client client(run.port());
        client.send(frames::keepAlive(1));
        EXPECT_EQ(run.finish(), 1) << c.scenario;
        EXPECT_TRUE(run.errors().contains(QString::fromUtf8(c.says))) << c.scenario;
    }
}

TEST(TableServer, FramesArrivingDuringAPauseAreKeptForTheNextExpect)
{
    ServerRun run(QStringLiteral(
        "accept\npause 300\nexpect Login timeout 50\nexpect KeepAlive timeout 50\n"));
    Client client(run.port());
    client.send(frames::login(QStringLiteral("u1"), QStringLiteral("t1")));
    client.send(frames::keepAlive(2));
    EXPECT_EQ(run.finish(), 0) << run.log().toStdString();
}

TEST(TableServer, AStreamSendsNumberedFramesOnScheduleWhileTakingFramesIn)
{
    // The second stream is behind its schedule from its second frame on: they go at once.
    ServerRun run(QStringLiteral("stream 30 every 10 PlayerReady number 8 be16\n"
                                 "stream 5 every 0 DrawTile number 14 be16\n"
                                 "expect KeepAlive timeout 10000\n"));
    Client client(run.port());
    ASSERT_TRUE(client.connected);
    client.send(frames::keepAlive(1));
    for (int k = 0; k < 35; ++k) {
        const std::optional<frames::Frame> frame = client.receive();
        ASSERT_TRUE(frame) << "frame " << k << "\n" << run.log().toStdString();
        const bool first = k < 30;
        EXPECT_EQ((*frame)[3], first ? 23 : 5);
        const int at = first ? 8 : 14;
        EXPECT_EQ((*frame)[at] << 8 | (*frame)[at + 1], first ? k : k - 30)
            << "in order, each with its number";
    }
    EXPECT_EQ(run.finish(), 0) << run.log().toStdString();
    EXPECT_TRUE(run.log().contains(QStringLiteral("SEND #35 ")));
}

TEST(TableServer, ClockFieldsCarryTheLocalTimeOfOneClock)
{
    // The client shows the seconds through calendar arithmetic alone: the local date and time.
    const auto localNow = [] {
        const QDateTime now = QDateTime::currentDateTime();
        return now.toSecsSinceEpoch() + now.offsetFromUtc();
    };
    const std::int64_t before = localNow();
    ServerRun run(QStringLiteral("send MatchTable body 16 u8 1 body 21 clock 62\n"
                                 "pause 1500\n"
                                 "stream 2 every 1000 ServerTime body 16 clock 0\n"
                                 "send MatchSignUp body 20 clock -234\n"));
    Client client(run.port());
    ASSERT_TRUE(client.connected);
    std::vector<std::int64_t> times;
    for (int at : {21, 16, 16, 20}) {
        const std::optional<frames::Frame> frame = client.receive();
        ASSERT_TRUE(frame) << run.log().toStdString();
        times.push_back(frames::getLittleEndian(*frame, at, 4, false));
    }
    const std::int64_t after = localNow();
    EXPECT_GE(times[0], before + 62);
    EXPECT_LE(times[0], after + 62);
    EXPECT_EQ(times, (std::vector<std::int64_t>{times[0], times[0] - 62, times[0] - 62,
                                                times[0] - 62 - 234}))
        << "one clock, read once, however long the scenario takes";
    EXPECT_EQ(run.finish(), 0) << run.log().toStdString();
}

TEST(TableServer, TakesANewConnectionAfterClosingTheLastOne)
{
    ServerRun run(QStringLiteral("expect Login\nclose\naccept timeout 30000\nexpect KeepAlive\n"));
    const quint16 port = run.port();
    Client first(port);
    first.send(frames::login(QStringLiteral("u1"), QStringLiteral("t1")));
    EXPECT_TRUE(first.closedByServer());
    Client second(port);
    second.send(frames::keepAlive(1));
    EXPECT_EQ(run.finish(), 0) << run.log().toStdString();
    EXPECT_TRUE(run.log().contains(QStringLiteral("ACCEPT client 2")));
}

TEST(TableServer, AWrongScenarioIsRefusedBeforeListening)
{
    ServerRun run(QStringLiteral("pause 10\nsend Nope\n"));
    EXPECT_EQ(run.finish(), 4);
    EXPECT_TRUE(run.errors().contains(QStringLiteral("line 2: \"Nope\" is not a command")));
    EXPECT_FALSE(QFile::exists(run.dir.filePath(QStringLiteral("port"))));
}

TEST(TableServer, APortInUseCannotBeListenedOn)
{
    ServerRun first(QStringLiteral("accept timeout 30000\n"));
    const quint16 port = first.port();
    ASSERT_NE(port, 0);
    QProcess second;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("s.scn")));
    file.open(QIODevice::WriteOnly);
    file.write("accept timeout 100\n");
    file.close();
    second.start(kServer, {QStringLiteral("--port"), QString::number(port), file.fileName()});
    ASSERT_TRUE(waitForProcessEnd(second));
    EXPECT_EQ(second.exitCode(), 5);
    Client client(port); // lets the first run end
}
