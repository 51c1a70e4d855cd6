// Reconnecting after a lost link: the ReconnectRequest's bytes, the attempts every three seconds
// on the fake clock, the give-up, the server's answer, and the client's end whenever its lobby is
// gone, in every order of events.

#include "../startup/startup_fixture.h"
#include "mainwindow/exit_dialog.h"
#include "session/other_exit.h"
#include "session/reconnect_window.h"
#include "support/connection_probe.h"

#include <QListWidget>

namespace {

constexpr std::size_t kTicket = 268;

} // namespace

class ReconnectTest : public StartupTest {
protected:
    ReconnectTest()
    {
        p.lobby.LobbyCaption = lobbyCaption;
        p.cmdLine.ServerHost = QStringLiteral("127.0.0.1");
        p.cmdLine.ServerPort = 5000;
        p.cmdLine.AccountName = QStringLiteral("u1");
        p.cmdLine.LobbyTicket = QStringLiteral("t1");
        p.BuildLoginFrame();
        p.g_bCanRecon = true;
        p.InGame = true;
        p.tick.LinkWatchOn = true;
        connect();
    }
    // The server goes: the link watch loads the reconnect window, whose countdown ends at once.
    void loseTheLink()
    {
        socket->peerClose();
        tick(2);
        ASSERT_TRUE(p.ReconnectWindowLoaded());
        EXPECT_FALSE(p.InGame);
        clock().advance(1);
        ASSERT_TRUE(p.reconnectWindow()->TimerCount.Enabled());
    }
    frmReconnect& window() { return *p.reconnectWindow(); }
};

TEST_F(ReconnectTest, RequestBytes)
{
    struct Case {
        std::int32_t ticket;
        QByteArray bytes;
    };
    const Case cases[] = {
        {65408, QByteArray::fromHex("80ff0000")},
        {384, QByteArray::fromHex("80010000")},
        {0, QByteArray::fromHex("00000000")},
        {2147483647, QByteArray::fromHex("ffffff7f")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticket);
        p.ReconnectTicket = c.ticket;
        p.SessionBytes = {0x12, 0x34};
        GameFrame frame = p.LoginFrame;
        p.SendReconnectRequest(frame);
        EXPECT_EQ(frame[3], cmd::ReconnectRequest);
        EXPECT_EQ(frame[kSessionOffset], 0x12);
        EXPECT_EQ(frame[kSessionOffset + 1], 0x34);
        EXPECT_EQ(bytesOf(frame).mid(kTicket, 4), c.bytes);
        EXPECT_EQ(bytesOf(frame).mid(16, 32), bytesOf(p.LoginFrame).mid(16, 32))
            << "account and ticket as in the login";
        EXPECT_EQ(notices(0), QStringList{"正在重新连接服务器..."});
        EXPECT_TRUE(notices(1).isEmpty());
        EXPECT_TRUE(p.tick.LoginPending);
        EXPECT_EQ(socket->host, "127.0.0.1");
        EXPECT_EQ(socket->port, 5000);
    }
}

TEST_F(ReconnectTest, AnAttemptEveryThreeSecondsThenTheGiveUp)
{
    loseTheLink();
    EXPECT_EQ(window().lbTime.Caption(), "0 秒后自动重连");
    EXPECT_FALSE(window().isVisible());
    const int before = socket->connects;
    clock().advance(2999);
    EXPECT_EQ(socket->connects, before);
    clock().advance(1);
    EXPECT_EQ(socket->connects, before + 1) << "the first attempt three seconds after the loss";
    for (int k = 2; k <= 2001; ++k)
        clock().advance(frmReconnect::kAttemptEveryMs);
    EXPECT_EQ(socket->connects, before + 2001);
    EXPECT_EQ(window().ReconnectTries, 2001);
    lobbyMessages();
    EXPECT_FALSE(client.otherExitLoaded());

    clock().advance(frmReconnect::kAttemptEveryMs);
    EXPECT_EQ(socket->connects, before + 2001) << "no further attempt";
    ASSERT_TRUE(client.otherExitLoaded());
    EXPECT_EQ(client.otherExit().Label1.Caption(), "网络已断开,请退出大厅重新登陆游戏");
    EXPECT_TRUE(client.otherExit().isVisible());
    EXPECT_TRUE(client.otherExit().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(client.mainForm().isMinimized());
    EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kRestored});
    EXPECT_FALSE(p.ReconnectWindowLoaded()) << "reconnecting ended with the reset";
    EXPECT_FALSE(p.Connected);
    clock().advance(60000);
    EXPECT_EQ(socket->connects, before + 2001);
}

// Leaving the table while reconnecting, by each way out: no attempt after it, and no give-up that
// reports a lost link for the table the player has left.
struct LeaveCase {
    const char* what;
    void (*leave)(class LeaveWhileReconnectingTest&);
};

class LeaveWhileReconnectingTest : public ReconnectTest,
                                   public testing::WithParamInterface<LeaveCase> {
public:
    Session& session() { return p; }
    Client& theClient() { return client; }
};

TEST_P(LeaveWhileReconnectingTest, NoFurtherAttempt)
{
    loseTheLink();
    clock().advance(frmReconnect::kAttemptEveryMs); // the first attempt, which does not connect
    ASSERT_EQ(window().ReconnectTries, 1);
    GetParam().leave(*this);
    const int connects = socket->connects;
    for (int k = 0; k <= frmReconnect::kMaxTries + 1; ++k)
        clock().advance(frmReconnect::kAttemptEveryMs);
    EXPECT_EQ(socket->connects, connects) << "an attempt after leaving";
    EXPECT_FALSE(p.ReconnectWindowLoaded());
    EXPECT_FALSE(client.otherExitLoaded()) << "a lost link reported for a table left";
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, LeaveWhileReconnectingTest,
    testing::Values(LeaveCase{"LeaveNow",
                              [](LeaveWhileReconnectingTest& t) {
                                  t.session().subwndproc(LobbyMsgLeft, 0, 0);
                              }},
                    LeaveCase{"LeaveRequest",
                              [](LeaveWhileReconnectingTest& t) {
                                  t.session().subwndproc(LobbyMsgClose, 0, 0);
                              }},
                    LeaveCase{"ExitDialog",
                              [](LeaveWhileReconnectingTest& t) {
                                  t.theClient().mainwindow.ExitDialog().pbCloseMe_Click();
                              }}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.what); });

TEST_F(ReconnectTest, AConnectedAttemptSendsTheRequestAndUnloadsTheWindow)
{
    p.ReconnectTicket = 384;
    p.SessionBytes = {7, 9};
    loseTheLink();
    clock().advance(3000);
    socket->accept();
    tick(4); // the login task sends LoginFrame, now the ReconnectRequest
    const std::vector<GameFrame> sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], cmd::ReconnectRequest);
    EXPECT_EQ(bytesOf(sent[0]).mid(kTicket, 4), QByteArray::fromHex("80010000"));
    EXPECT_EQ(sent[0][kSessionOffset], 7);
    clock().advance(3000);
    EXPECT_FALSE(p.ReconnectWindowLoaded());
    EXPECT_TRUE(p.tick.LinkWatchOn);

    // The link goes again: a new window starts counting from the start.
    socket->peerClose();
    tick(2);
    EXPECT_TRUE(p.ReconnectWindowLoaded());
    EXPECT_EQ(window().ReconnectTries, 0);
}

TEST_F(ReconnectTest, ThroughTheProxyAFailedAttemptWaitsForTheNext)
{
    p.cmdLine.ConnectMode = 5;
    p.cmdLine.ProxyHost = QStringLiteral("127.0.0.9");
    p.cmdLine.ProxyPort = 1080;
    loseTheLink();
    clock().advance(3000);
    EXPECT_EQ(socket->host, "127.0.0.9");
    socket->accept();
    socket->takeWrites();
    socket->arrive(QByteArray::fromHex("05ff"));
    EXPECT_TRUE(boxes().empty()) << "no message box every three seconds";
    EXPECT_TRUE(notices(0).contains("请求代理失败！"));
    EXPECT_EQ(socket->state(), sck::Closed);
    const int connects = socket->connects;
    clock().advance(3000);
    EXPECT_EQ(socket->connects, connects + 1);
    EXPECT_EQ(window().ReconnectTries, 2);
}

TEST_F(ReconnectTest, TheServersAnswer)
{
    p.LoginAwaited = true;
    deliver(serverFrame(cmd::ReconnectReply, 0, {0, 0, 0, 1}));
    EXPECT_TRUE(p.InGame);
    EXPECT_TRUE(p.Reconnected);
    EXPECT_TRUE(ConnectionProbe::rings(p.connection).SendPending);
    EXPECT_EQ(notices(0), QStringList{"正在重连服务器，请等待...！"});
    EXPECT_TRUE(notices(1).isEmpty());
    // Seated again: the lobby's leave request is answered as at a table, not "login pending".
    EXPECT_FALSE(p.LoginAwaited);
    p.GameRunning = true;
    p.subwndproc(LobbyMsgClose, 0, 0);
    EXPECT_EQ(lobbyMessages(1), (std::vector<Posted>{Posted{LobbyMsgBusy, 0}}));

    for (int refused : {0, 2, 255}) {
        SCOPED_TRACE(refused);
        boxes().clear();
        EXPECT_EQ(endStatus([&] {
                      deliver(serverFrame(cmd::ReconnectReply, 0, {1, 1, 1, refused}));
                  }),
                  ProgramEnd::kPlanned);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, "重连服务器失败，退出后请重新入座！");
        EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kRestored});
    }
}

TEST_F(ReconnectTest, ThePluginHearsOfTheReconnect)
{
    client.rewards.plugin.Prop_GameDllState = 1;
    deliver(serverFrame(cmd::ReconnectReply, 0, {0, 0, 0, 1}));
    EXPECT_EQ(scriptedPlugin(client).calls, QStringList{"rec_state(3,-1)"});
}

// ---- Never stranded ----------------------------------------------------------------------------

// The orders of events before the lobby goes; in each the client ends within a second, status 0,
// with the leave frame when it still had a link.
struct LobbyGoneCase {
    const char* what;
    void (*before)(class LobbyGoneTest&);
    bool leaveFrame;
};

class LobbyGoneTest : public ReconnectTest, public testing::WithParamInterface<LobbyGoneCase> {
public:
    using ReconnectTest::clock;
    using ReconnectTest::loseTheLink;
    using ReconnectTest::tick;
    Session& session() { return p; }
    Client& theClient() { return client; }
    FakeSocket& theSocket() { return *socket; }
};

TEST_P(LobbyGoneTest, TheClientEnds)
{
    const LobbyGoneCase& c = GetParam();
    p.LobbyWatch.setEnabled(true); // as after start-up
    c.before(*this);
    socket->takeWrites();
    lobby.unbind();
    EXPECT_EQ(endStatus([&] { clock().advance(1000); }), ProgramEnd::kPlanned);
    const std::vector<GameFrame> sent = sentFrames();
    ASSERT_EQ(sent.size(), c.leaveFrame ? 1u : 0u);
    if (c.leaveFrame) {
        EXPECT_EQ(sent[0][3], cmd::ContinueReply);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryOrder, LobbyGoneTest,
    testing::Values(
        LobbyGoneCase{"at the table", [](LobbyGoneTest&) {}, true},
        LobbyGoneCase{"while reconnecting",
                      [](LobbyGoneTest& t) {
                          t.loseTheLink();
                          t.clock().advance(8500);
                      },
                      false},
        LobbyGoneCase{"after the give-up",
                      [](LobbyGoneTest& t) {
                          t.loseTheLink();
                          for (int k = 0; k <= 2002; ++k)
                              t.clock().advance(frmReconnect::kAttemptEveryMs);
                          ASSERT_TRUE(t.theClient().otherExitLoaded());
                      },
                      false},
        LobbyGoneCase{"after leaving the table",
                      [](LobbyGoneTest& t) { t.session().subwndproc(LobbyMsgLeft, 0, 0); }, false},
        LobbyGoneCase{"with the link lost and no reconnecting",
                      [](LobbyGoneTest& t) {
                          t.session().g_bCanRecon = false;
                          t.theSocket().peerClose();
                          t.tick(2);
                      },
                      false}),
    [](const testing::TestParamInfo<LobbyGoneCase>& info) {
        std::string name;
        for (const char* ch = info.param.what; *ch; ++ch)
            if (std::isalnum(static_cast<unsigned char>(*ch)))
                name += *ch;
        return name;
    });

TEST_F(ReconnectTest, AskedToEndItLeavesTheTableAndRestoresTheLobby)
{
    socket->takeWrites();
    EXPECT_EQ(endStatus([&] { p.Form_Terminate(); }), ProgramEnd::kPlanned);
    const std::vector<GameFrame> sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], cmd::ContinueReply);
    EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kRestored});
}
