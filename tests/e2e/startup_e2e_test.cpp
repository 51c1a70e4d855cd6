// The client as the lobby starts it: the login on the wire, the lobby's messages both ways, the
// refused login, leaving the table, and every way start-up fails.
#include "loopback_run.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Lobby lines of the messages the client posts.
const QString kReconnectNotice = QStringLiteral("MSG 22 0 0 logging in");
const QString kLoginAccepted = QStringLiteral("MSG 771 0 0 connected");
const QString kLeft = QStringLiteral("MSG 1024 0 0 not in a hand");
const QString kBusy = QStringLiteral("MSG 1125 0 0 in a hand");
const QString kLoginPending = QStringLiteral("MSG 1126 0 0 login pending");
const QString kRestore = QStringLiteral("MSG 274 61728 0 restore");
const QString kStartFailed = QStringLiteral("游戏启动失败！");

// A scenario that accepts the login with a 30 s turn and keeps the table open.
const char* kAcceptAndStay = R"(
ignore KeepAlive
expect Login timeout 30000 field 14 u8 1
send LoginReply value 0 15 0 1
pause 120000
)";

int count(const QStringList& lines, const QString& line)
{
    return static_cast<int>(lines.count(line));
}

} // namespace

TEST(StartupEndToEnd, LoginFrameGoesOutAfterTheReconnectNoticeAndCarriesTheSessionBytes)
{
    LoopbackRun run(QStringLiteral("login"));
    // The first login carries the session bytes 00 00; the reply brings 07 09, and the login sent
    // when the lobby asks for a new connection carries them back.
    ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive
expect Login timeout 30000
send LoginReply value 0 4 0 1 body 260 hex 0709
expect close timeout 30000
accept timeout 30000
expect Login timeout 30000 field 260 hex 0709
)")));
    run.startLobby();
    ASSERT_TRUE(run.waitForLobbyLine(kLoginAccepted)) << run.clientErrors().toStdString();

    const QStringList lines = run.lobbyLines();
    ASSERT_TRUE(lines.contains(kReconnectNotice));
    EXPECT_LT(lines.indexOf(kReconnectNotice), lines.indexOf(kLoginAccepted));

    std::vector<frames::Frame> received = run.receivedFrames();
    ASSERT_FALSE(received.empty());
    frames::Frame expected{};
    expected[3] = 18;
    expected[14] = 1;
    expected[16] = 'u';
    expected[17] = '1';
    expected[32] = 't';
    expected[33] = '1';
    EXPECT_EQ(frames::hex(frames::toByteArray(received[0])),
              frames::hex(frames::toByteArray(expected)));

    run.lobbySend(22);
    EXPECT_EQ(run.waitForServerEnd(), 0) << run.serverLog().toStdString();
    received = run.receivedFrames();
    ASSERT_GE(received.size(), 2u);
    const frames::Frame& again = received.back();
    EXPECT_EQ(again[3], 18);
    EXPECT_EQ(again[260], 7);
    EXPECT_EQ(again[261], 9);
    // The notice goes to the lobby before each login.
    EXPECT_TRUE(run.waitForLobbyLine(kReconnectNotice, 30000, 2));
}

TEST(StartupEndToEnd, AcceptedLoginThenStatusQueryThenLeaveRequest)
{
    LoopbackRun run(QStringLiteral("accept"));
    ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive
expect Login timeout 30000
send LoginReply value 0 0x17 0 1 body 16 gbk 100 "http://ad.example.invalid/p"
expect ContinueReply timeout 60000 seat 0 value 0 0 0 0 field 16 zeros 256
expect close timeout 30000
)")));
    run.startLobby();
    ASSERT_TRUE(run.waitForLobbyLine(kLoginAccepted)) << run.clientErrors().toStdString();

    // The scene is written once the reply has been handled.
    EXPECT_TRUE(run.waitForListItems(QStringLiteral("Sysmsg"), 0,
                                     QStringList{QStringLiteral("连接服务器成功！")}));
    const QStringList status = run.listItems(QStringLiteral("Sysmsg"), 1);
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status[0].startsWith(QStringLiteral("欢迎进入沃岚麻将 ")))
        << status[0].toStdString();

    // Outside a hand the status query is answered "left".
    run.lobbySend(1125);
    ASSERT_TRUE(run.waitForLobbyLine(kLeft));
    EXPECT_FALSE(run.lobbyLines().contains(kBusy));

    // The leave request sends the leave frame, resets the table and answers "left" again.
    run.lobbySend(771);
    EXPECT_EQ(run.waitForServerEnd(), 0) << run.serverLog().toStdString();
    const std::vector<frames::Frame> received = run.receivedFrames();
    ASSERT_FALSE(received.empty());
    frames::Frame leave{};
    leave[3] = 16;
    EXPECT_EQ(frames::hex(frames::toByteArray(received.back())),
              frames::hex(frames::toByteArray(leave)));
    EXPECT_TRUE(run.waitForLobbyLine(kLeft, 30000, 2));
}

// Asked to end from outside, by the lobby (SIGTERM), Ctrl-C in its terminal (SIGINT) or the desktop
// session closing (SIGHUP), the client leaves the table, restores the lobby window and ends as
// planned.
TEST(StartupEndToEnd, AskedToEndBySignalItLeavesTheTableAndRestoresTheLobby)
{
    for (const QString& signal :
         {QStringLiteral("TERM"), QStringLiteral("INT"), QStringLiteral("HUP")}) {
        SCOPED_TRACE(signal.toStdString());
        LoopbackRun run(QStringLiteral("signal") + signal);
        run.writeSceneDump = false;
        ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive
expect Login timeout 30000
send LoginReply value 0 15 0 1
expect ContinueReply timeout 60000 seat 0 value 0 0 0 0 field 16 zeros 256
expect close timeout 30000
)")));
        run.startLobby();
        ASSERT_TRUE(run.waitForLobbyLine(kLoginAccepted)) << run.clientErrors().toStdString();
        const int restored = count(run.lobbyLines(), kRestore);

        run.endClient(signal);
        EXPECT_EQ(run.waitForEnd(), 0) << run.lobbyLines().join('\n').toStdString() << '\n'
                                       << run.clientErrors().toStdString();
        EXPECT_EQ(run.waitForServerEnd(), 0) << "no leave frame\n" << run.serverLog().toStdString();
        EXPECT_EQ(count(run.lobbyLines(), kRestore), restored + 1);
    }
}

TEST(StartupEndToEnd, RefusedLoginTellsTheLobbyAndEnds)
{
    struct Case {
        int result;
        const char* text;
    };
    const Case cases[] = {
        {2, "启动游戏失败，请重新在大厅就座后进入游戏！"},
        {0, "验证错误，请重新登陆游戏！"},
        {3, "验证错误，请重新登陆游戏！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        LoopbackRun run(QStringLiteral("refused%1").arg(c.result));
        ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive
expect Login timeout 30000
send LoginReply value 0 4 0 %1
expect close timeout 30000
)")
                                        .arg(c.result)));
        run.startLobby();
        EXPECT_EQ(run.waitForEnd(), 0) << run.clientErrors().toStdString();
        EXPECT_EQ(run.waitForServerEnd(), 0) << run.serverLog().toStdString();

        const QStringList lines = run.lobbyLines();
        // 22 before the login and 22 for the refusal, then the lobby window restored.
        EXPECT_EQ(count(lines, kReconnectNotice), 2);
        EXPECT_FALSE(lines.contains(kLoginAccepted));
        ASSERT_TRUE(lines.contains(kRestore));
        EXPECT_GT(lines.lastIndexOf(kRestore), lines.lastIndexOf(kReconnectNotice));
        EXPECT_TRUE(lines.contains(QStringLiteral("CLIENT EXIT 0")));
        EXPECT_EQ(run.listItems(QStringLiteral("Sysmsg"), 0),
                  QStringList{QString::fromUtf8(c.text)});
    }
}

TEST(StartupEndToEnd, LeaveRequestWhileTheLoginIsAwaitedIsAnsweredPending)
{
    LoopbackRun run(QStringLiteral("pending"));
    ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive
expect Login timeout 30000
pause 120000
)")));
    run.startLobby();
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("(Login)")));

    run.lobbySend(771);
    ASSERT_TRUE(run.waitForLobbyLine(kLoginPending)) << run.clientErrors().toStdString();
    // Nothing else happened: no leave frame, no answer "left", the client still runs.
    run.lobbySend(1125);
    ASSERT_TRUE(run.waitForLobbyLine(kLeft));
    EXPECT_EQ(run.receivedFrames().size(), 1u);
    EXPECT_FALSE(run.lobbyLines().contains(QStringLiteral("CLIENT EXIT 0")));
}

TEST(StartupEndToEnd, EmptyCommandLineEndsWithItsMessage)
{
    LoopbackRun run(QStringLiteral("empty"));
    run.startLobby({QStringLiteral("--no-args")});
    EXPECT_EQ(run.waitForEnd(), 0);
    EXPECT_TRUE(run.clientErrors().contains(QStringLiteral("警告: 本游戏需从游戏大厅中启动！")))
        << run.clientErrors().toStdString();
    EXPECT_FALSE(run.lobbyLines().contains(kRestore));
}

TEST(StartupEndToEnd, MalformedFieldsFailStartUp)
{
    struct Case {
        const char* what;
        QStringList options;
    };
    const Case cases[] = {
        {"port", {QStringLiteral("--port"), QStringLiteral("5x")}},
        {"emptyport", {QStringLiteral("--port"), QString()}},
        {"proxyport",
         {QStringLiteral("--port"), QStringLiteral("5000"), QStringLiteral("--proxy-port"),
          QString()}},
        {"account",
         {QStringLiteral("--port"), QStringLiteral("5000"), QStringLiteral("--account"),
          QStringLiteral("十七个字节长的账号名")}},
        {"longaccount",
         {QStringLiteral("--port"), QStringLiteral("5000"), QStringLiteral("--account"),
          QStringLiteral("abcdefghijklmnopq")}},
        {"longticket",
         {QStringLiteral("--port"), QStringLiteral("5000"), QStringLiteral("--ticket"),
          QString(229, QLatin1Char('t'))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackRun run(QString::fromLatin1(c.what));
        run.startLobby(c.options);
        EXPECT_EQ(run.waitForEnd(), 1);
        EXPECT_TRUE(run.clientErrors().contains(kStartFailed)) << run.clientErrors().toStdString();
    }
}

TEST(StartupEndToEnd, SecondInstanceInTheSameFolderIsRefused)
{
    LoopbackRun first(QStringLiteral("first"));
    ASSERT_TRUE(first.startServer(QString::fromUtf8(kAcceptAndStay)));
    first.startLobby();
    ASSERT_TRUE(first.waitForLobbyLine(kLoginAccepted)) << first.clientErrors().toStdString();

    LoopbackRun second(QStringLiteral("second"));
    second.appDir = first.programDir();
    second.useClosedPort();
    second.startLobby();
    EXPECT_EQ(second.waitForEnd(), 0);
    EXPECT_TRUE(second.clientErrors().contains(QStringLiteral("警告:  沃岚麻将游戏已经运行！")))
        << second.clientErrors().toStdString();
    // The lobby caption is not known yet: the lobby window is left alone.
    EXPECT_FALSE(second.lobbyLines().contains(kRestore));
    // The first client runs on.
    first.lobbySend(1125);
    EXPECT_TRUE(first.waitForLobbyLine(kLeft));
}

TEST(StartupEndToEnd, NoLobbyWindowWithTheCaptionEndsQuietly)
{
    LoopbackRun run(QStringLiteral("nolobby"));
    run.useClosedPort();
    run.startLobby({QStringLiteral("--no-bind")});
    EXPECT_EQ(run.waitForEnd(), 0);
    EXPECT_FALSE(run.clientErrors().contains(kStartFailed)) << run.clientErrors().toStdString();
}

TEST(StartupEndToEnd, ServerDownFailsStartUp)
{
    LoopbackRun run(QStringLiteral("down"));
    run.useClosedPort();
    run.startLobby();
    EXPECT_EQ(run.waitForEnd(), 1);
    EXPECT_TRUE(run.clientErrors().contains(kStartFailed)) << run.clientErrors().toStdString();
    // Restored when the main window is shown, and again by the failure.
    EXPECT_EQ(count(run.lobbyLines(), kRestore), 2);
}

TEST(StartupEndToEnd, TheScreenSizeChoosesTheScale)
{
    struct Case {
        int width;
        int height;
        double scale;
    };
    const Case cases[] = {{800, 600, 0.78125}, {1024, 768, 1.0}, {1280, 1024, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        LoopbackRun run(QStringLiteral("screen%1").arg(c.width));
        run.screen = QSize(c.width, c.height);
        ASSERT_TRUE(run.startServer(QString::fromUtf8(kAcceptAndStay)));
        run.startLobby();
        ASSERT_TRUE(run.waitForLobbyLine(kLoginAccepted)) << run.clientErrors().toStdString();
        ASSERT_TRUE(run.waitForSceneDump());
        const QJsonObject compass = run.control(QStringLiteral("ZhiNan"));
        EXPECT_DOUBLE_EQ(compass[QStringLiteral("left")].toDouble(), 10 * c.scale);
        EXPECT_DOUBLE_EQ(compass[QStringLiteral("top")].toDouble(), 104 * c.scale);
        EXPECT_DOUBLE_EQ(compass[QStringLiteral("width")].toDouble(), 77 * c.scale);
        if (c.scale < 1) {
            // The small layout places the dealer mark in table pixels, unscaled, and the
            // countdown's digits two pixels right of their scaled place on the clock.
            const QJsonObject host = run.control(QStringLiteral("Host"));
            EXPECT_DOUBLE_EQ(host[QStringLiteral("left")].toDouble(), 6);
            EXPECT_DOUBLE_EQ(host[QStringLiteral("top")].toDouble(), 192);
            const QJsonObject number = run.control(QStringLiteral("Number"));
            EXPECT_DOUBLE_EQ(number[QStringLiteral("left")].toDouble(), (10 + 48) * c.scale + 2);
            EXPECT_DOUBLE_EQ(number[QStringLiteral("top")].toDouble(), 575 * c.scale);
        }
    }
}
