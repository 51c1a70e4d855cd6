// The SOCKS5 link in the session: the login once the proxy is through, the failures and their
// texts, the time-out, and the game stream after the reply.

#include "../startup/startup_fixture.h"
#include "net/socks5.h"
#include "support/connection_probe.h"
#include "support/proxy_exchange.h"

using namespace socks5_bytes;

class ProxyLinkTest : public StartupTest {
protected:
    ProxyLinkTest()
    {
        p.lobby.LobbyCaption = lobbyCaption;
        p.cmdLine.ConnectMode = 5;
        p.cmdLine.ProxyHost = QStringLiteral("127.0.0.9");
        p.cmdLine.ProxyPort = 1080;
        p.cmdLine.ServerHost = QStringLiteral("10.1.2.3");
        p.cmdLine.ServerPort = 8000;
        p.cmdLine.AccountName = QStringLiteral("u1");
        p.cmdLine.LobbyTicket = QStringLiteral("t1");
        p.BuildLoginFrame();
    }
    void setUser(const QString& user, const QString& password)
    {
        p.cmdLine.ProxyUser = user;
        p.cmdLine.ProxyPassword = password;
    }
    // A new proxy connection whose TCP link is up; the greeting has been checked and taken.
    void connectToProxy()
    {
        p.ConnectViaProxy();
        acceptProxyLink(*socket);
    }
    std::vector<QByteArray> arrive(const std::vector<QByteArray>& pieces)
    {
        return arriveInPieces(*socket, pieces);
    }
    QByteArray waitingBytes() { return socks5_bytes::waitingBytes(p.connection); }
    QByteArray loginBytes() const { return bytesOf(p.LoginFrame); }
};

TEST_F(ProxyLinkTest, ThroughWithoutAuthentication)
{
    setUser("u", "p"); // given, and not sent: the proxy chose no authentication
    connectToProxy();
    EXPECT_TRUE(p.LoginAwaited);
    EXPECT_TRUE(p.tick.LinkWatchOn);
    EXPECT_EQ(arrive({hex("0500")}), std::vector<QByteArray>{kConnect});
    EXPECT_FALSE(ConnectionProbe::rings(p.connection).ProxyThrough);
    EXPECT_FALSE(client.tick.TimerBong.isActive());

    const GameFrame game = serverFrame(cmd::LoginReply, 0, {0, 15, 0, 1});
    EXPECT_EQ(arrive({kReplyIPv4 + bytesOf(game)}), std::vector<QByteArray>{loginBytes()});
    EXPECT_TRUE(ConnectionProbe::rings(p.connection).ProxyThrough);
    EXPECT_TRUE(client.tick.TimerBong.isActive());
    EXPECT_EQ(notices(0), QStringList{"连接代理服务器成功！"});
    EXPECT_EQ(waitingBytes(), bytesOf(game)) << "the game stream starts right after the reply";
    EXPECT_EQ(lobbyMessages(1), (std::vector<Posted>{Posted{LobbyMsgClose, 0}}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ProxyLinkTest, RefusalsCloseTheSocketWithTheirText)
{
    struct Case {
        const char* what;
        std::vector<QByteArray> replies;
        const char* text;
    };
    const Case cases[] = {
        {"no acceptable method", {hex("05ff")}, "请求代理失败！"},
        {"method 1", {hex("0501")}, "请求代理失败！"},
        {"wrong version", {hex("0400")}, "请求代理失败！"},
        {"password refused", {hex("0502"), hex("0101")}, "代理服务器用户验证失败！"},
        {"password reply of version 5", {hex("0502"), hex("0500")}, "代理服务器用户验证失败！"},
        {"connect refused", {hex("0500"), hex("0505")}, "通过代理连接主站失败！"},
        {"no such address type", {hex("0500"), hex("0500000900")}, "通过代理连接主站失败！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes().clear();
        connectToProxy();
        const int closes = socket->closes;
        arrive(c.replies);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, c.text);
        EXPECT_EQ(socket->closes, closes + 1);
        EXPECT_FALSE(ConnectionProbe::rings(p.connection).ProxyThrough);
        EXPECT_FALSE(client.tick.TimerBong.isActive());
    }
}

TEST_F(ProxyLinkTest, EmptyUserAndPasswordSendThreeBytes)
{
    connectToProxy();
    EXPECT_EQ(arrive({hex("0502")}), std::vector<QByteArray>{hex("010000")});
}

TEST_F(ProxyLinkTest, AServerAddressThatIsNoIPv4AddressConnectsNowhere)
{
    p.cmdLine.ServerHost = QStringLiteral("10.1.2.x");
    connectToProxy();
    EXPECT_TRUE(arrive({hex("0500")}).empty()) << "no CONNECT to 10.1.2.0";
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "通过代理连接主站失败！");
    EXPECT_EQ(socket->state(), sck::Closed);
}

TEST_F(ProxyLinkTest, TheHandshakeHasATimeLimit)
{
    struct Case {
        const char* what;
        bool accept;
        std::vector<QByteArray> replies;
        const char* text;
    };
    const Case cases[] = {
        {"the proxy never accepts", false, {}, "请求代理失败！"},
        {"no method choice", true, {}, "请求代理失败！"},
        {"no password status", true, {hex("0502")}, "代理服务器用户验证失败！"},
        {"half a CONNECT reply",
         true,
         {hex("0500"), kReplyIPv4.first(6)},
         "通过代理连接主站失败！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes().clear();
        p.ConnectViaProxy();
        if (c.accept)
            socket->accept();
        arrive(c.replies);
        clock().advance(Connection::kConnectTimeoutMs - 100);
        EXPECT_TRUE(boxes().empty());
        clock().advance(100);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, c.text);
        EXPECT_EQ(socket->state(), sck::Closed);
        EXPECT_FALSE(p.connection.ProxyWatchOn());
    }
}

TEST_F(ProxyLinkTest, ARefusedProxyConnectionFailsAtOnce)
{
    p.ConnectViaProxy();
    socket->setState(sck::Error);
    clock().advance(100);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, "请求代理失败！");
}

// A proxy that fails at start-up shows its message and nothing else: the client stays open and
// idle (the lobby may ask it to connect again), the start-up's own watch does not end it later, and
// it still ends with its lobby.
struct StartUpProxyFailure {
    const char* name;
    void (*fail)(Session& p, FakeSocket& socket, FakeClock& clock);
    const char* text;
};

inline void PrintTo(const StartUpProxyFailure& failure, std::ostream* os)
{
    *os << failure.name;
}

class ProxyFailureAtStartUp : public StartupTest,
                              public ::testing::WithParamInterface<StartUpProxyFailure> {};

TEST_P(ProxyFailureAtStartUp, LeavesTheClientIdleWithTheMessageShown)
{
    ASSERT_EQ(start(line({{6, "5"}, {7, "127.0.0.9"}, {8, "1080"}})), -1);
    lobbyMessages(1);
    EXPECT_EQ(socket->host, "127.0.0.9");
    EXPECT_EQ(endStatus([&] { GetParam().fail(p, *socket, clock()); }), -1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, GetParam().text);
    EXPECT_EQ(socket->state(), sck::Closed);
    EXPECT_FALSE(client.tick.TimerBong.isActive());
    EXPECT_FALSE(p.ConnectWatch.isActive());
    EXPECT_TRUE(client.mainForm().isVisible());

    // Idle: nothing more happens, the lobby hears nothing.
    EXPECT_EQ(endStatus([&] { clock().advance(2 * Connection::kConnectTimeoutMs); }), -1);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(lobbyMessages().empty());

    lobby.unbind();
    EXPECT_EQ(endStatus([&] { clock().advance(1000); }), ProgramEnd::kPlanned);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ProxyFailureAtStartUp,
    ::testing::Values(
        StartUpProxyFailure{"MethodRefused",
                            [](Session&, FakeSocket& socket, FakeClock&) {
                                socket.accept();
                                socket.arrive(hex("05ff"));
                            },
                            "请求代理失败！"},
        StartUpProxyFailure{"ConnectRefused",
                            [](Session&, FakeSocket& socket, FakeClock&) {
                                socket.accept();
                                socket.arrive(hex("0500"));
                                socket.arrive(hex("0505"));
                            },
                            "通过代理连接主站失败！"},
        StartUpProxyFailure{"NoAnswerInTime",
                            [](Session&, FakeSocket& socket, FakeClock& clock) {
                                socket.accept();
                                clock.advance(Connection::kConnectTimeoutMs);
                            },
                            "请求代理失败！"},
        // The start-up's watch sees the refused connection first: the proxy's watch reports it.
        StartUpProxyFailure{"ProxyUnreachable",
                            [](Session& p, FakeSocket& socket, FakeClock& clock) {
                                socket.setState(sck::Error);
                                p.ConnectWatch_Timer();
                                clock.advance(100);
                            },
                            "请求代理失败！"}),
    [](const ::testing::TestParamInfo<StartUpProxyFailure>& info) { return info.param.name; });

TEST_F(StartupTest, ThroughTheProxyAtStartUp)
{
    ASSERT_EQ(start(line({{6, "5"}, {7, "127.0.0.9"}, {8, "1080"}, {3, "10.1.2.3"}, {4, "8000"}})),
              -1);
    lobbyMessages(1);
    EXPECT_FALSE(client.tick.TimerBong.isActive()) << "the tick starts once the proxy is through";
    socket->accept();
    socket->arrive(hex("0500"));
    socket->arrive(kReplyIPv4);
    std::vector<GameFrame> sent;
    for (const QByteArray& w : socket->takeWrites())
        if (w.size() == frames::kFrameSize)
            sent.push_back(frameOf(w));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], cmd::Login);
    EXPECT_TRUE(client.tick.TimerBong.isActive());
    EXPECT_EQ(lobbyMessages(1), (std::vector<Posted>{Posted{LobbyMsgClose, 0}}));
}
