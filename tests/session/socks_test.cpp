// The SOCKS5 link: the requests as bytes, the handshake through the scripted socket with replies
// split anywhere, the failures and their texts, the time-out, and the game stream after the reply.

#include "../startup/startup_fixture.h"
#include "session/proxy_link.h"

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

const QByteArray kGreeting = hex("05020002");
const QByteArray kConnect = hex("050100010a0102031f40"); // 10.1.2.3 port 8000

// CONNECT replies with each kind of bound address.
const QByteArray kReplyIPv4 = hex("05000001"
                                  "7f000001"
                                  "0438");
const QByteArray kReplyDomain = hex("05000003"
                                    "0d"
                                    "70726f78792e6578616d706c65"
                                    "0438");
const QByteArray kReplyIPv6 = hex("05000004"
                                  "00000000000000000000000000000001"
                                  "0438");

} // namespace

TEST(Socks5Messages, RequestsFromTheirFields)
{
    EXPECT_EQ(socks5::Greeting(), kGreeting);
    EXPECT_EQ(socks5::AuthRequest("", ""), hex("010000"));
    EXPECT_EQ(socks5::AuthRequest("u1", "pw9"), hex("0102"
                                                    "7531"
                                                    "03"
                                                    "707739"));
    EXPECT_EQ(socks5::ConnectRequest("10.1.2.3", 8000), kConnect);
    EXPECT_EQ(socks5::ConnectRequest("255.0.0.1", 65535), hex("05010001ff000001ffff"));
    EXPECT_EQ(socks5::AuthRequest(QString(256, QLatin1Char('u')), "p"), QByteArray())
        << "a user name RFC 1929 cannot carry";
}

TEST(Socks5Messages, OnlyADottedIPv4AddressIsADestination)
{
    struct Case {
        const char* host;
        int port;
    };
    const Case refused[] = {
        {"10.1.2", 8000},     {"10.1.2.3.4", 8000}, {"10.1.x.3", 8000},  {"10.1.2.256", 8000},
        {"", 8000},           {"10..2.3", 8000},    {"10.1.2.-3", 8000}, {"+1.1.2.3", 8000},
        {"game.example", 80}, {"10.1.2.3", -1},     {"10.1.2.3", 65536}, {"1 .1.2.3", 8000},
    };
    for (const Case& c : refused)
        EXPECT_EQ(socks5::ConnectRequest(c.host, c.port), std::nullopt) << c.host << " " << c.port;
}

TEST(Socks5Messages, ReplyLengthsByState)
{
    const auto len = [](int state, const QByteArray& bytes) {
        return socks5::ReplyLength(
            state, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    };
    EXPECT_EQ(len(socks5::MethodAwaited, {}), 2);
    EXPECT_EQ(len(socks5::AuthAwaited, hex("01")), 2);
    EXPECT_EQ(len(socks5::ConnectAwaited, hex("05")), 5);
    EXPECT_EQ(len(socks5::ConnectAwaited, hex("0501")), 2) << "a refusal is judged at once";
    EXPECT_EQ(len(socks5::ConnectAwaited, kReplyIPv4.first(5)), 10);
    EXPECT_EQ(len(socks5::ConnectAwaited, kReplyDomain.first(5)), 20);
    EXPECT_EQ(len(socks5::ConnectAwaited, kReplyIPv6.first(5)), 22);
    EXPECT_EQ(len(socks5::ConnectAwaited, hex("0500000900")), 5);
}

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
        EXPECT_EQ(socket->host, "127.0.0.9");
        EXPECT_EQ(socket->port, 1080);
        socket->accept();
        EXPECT_EQ(socket->takeWrites(), std::vector<QByteArray>{kGreeting});
    }
    // The replies arrive in these pieces; what the client wrote meanwhile, in order.
    std::vector<QByteArray> arrive(const std::vector<QByteArray>& pieces)
    {
        std::vector<QByteArray> all;
        for (const QByteArray& piece : pieces) {
            socket->arrive(piece);
            for (QByteArray& w : socket->takeWrites())
                all.push_back(std::move(w));
        }
        return all;
    }
    QByteArray waitingBytes()
    {
        QByteArray bytes;
        for (std::int32_t k = 0; k < p.ReceiveWaiting(); ++k)
            bytes.append(static_cast<char>(p.rings.ReceiveRing[static_cast<std::size_t>(
                (p.rings.ReceiveReadPos + k) % kRingSize)]));
        return bytes;
    }
    QByteArray loginBytes() const { return bytesOf(p.LoginFrame); }
};

TEST_F(ProxyLinkTest, ThroughWithoutAuthentication)
{
    setUser("u", "p"); // given, and not sent: the proxy chose no authentication
    connectToProxy();
    EXPECT_TRUE(p.LoginAwaited);
    EXPECT_TRUE(p.tick.LinkWatchOn);
    EXPECT_EQ(arrive({hex("0500")}), std::vector<QByteArray>{kConnect});
    EXPECT_FALSE(p.rings.ProxyThrough);
    EXPECT_FALSE(client.tick.TimerBong.isActive());

    const GameFrame game = serverFrame(cmd::LoginReply, 0, {0, 15, 0, 1});
    EXPECT_EQ(arrive({kReplyIPv4 + bytesOf(game)}), std::vector<QByteArray>{loginBytes()});
    EXPECT_TRUE(p.rings.ProxyThrough);
    EXPECT_TRUE(client.tick.TimerBong.isActive());
    EXPECT_EQ(notices(0), QStringList{"连接代理服务器成功！"});
    EXPECT_EQ(waitingBytes(), bytesOf(game)) << "the game stream starts right after the reply";
    EXPECT_EQ(lobbyMessages(1), (std::vector<Posted>{Posted{LobbyMsgClose, 0}}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ProxyLinkTest, EveryReplySplitAtEveryByte)
{
    setUser("u1", "pw");
    const QByteArray auth = hex("0102"
                                "7531"
                                "02"
                                "7077");
    const GameFrame game = serverFrame(cmd::PlayerName, 2);
    for (const QByteArray& connectReply : {kReplyIPv4, kReplyDomain, kReplyIPv6}) {
        // The replies and, after the last, a game frame in the same segment.
        const std::vector<std::pair<QByteArray, QByteArray>> steps = {
            {hex("0502"), auth},
            {hex("0100"), kConnect},
            {connectReply + bytesOf(game), loginBytes()}};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const QByteArray& reply = steps[i].first;
            const int replyLength =
                i + 1 < steps.size() ? 2 : static_cast<int>(connectReply.size());
            for (int split = 1; split < replyLength; ++split) {
                SCOPED_TRACE(testing::Message() << "address type " << int(connectReply[3])
                                                << ", reply " << i << " split at " << split);
                connectToProxy();
                for (std::size_t k = 0; k < i; ++k)
                    ASSERT_EQ(arrive({steps[k].first}), std::vector<QByteArray>{steps[k].second});
                EXPECT_TRUE(arrive({reply.first(split)}).empty()) << "judged half-arrived";
                EXPECT_EQ(arrive({reply.mid(split)}), std::vector<QByteArray>{steps[i].second});
                for (std::size_t k = i + 1; k < steps.size(); ++k)
                    ASSERT_EQ(arrive({steps[k].first}), std::vector<QByteArray>{steps[k].second});
                EXPECT_TRUE(p.rings.ProxyThrough);
                EXPECT_EQ(waitingBytes(), bytesOf(game));
            }
        }
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ProxyLinkTest, AReplyByteByByte)
{
    connectToProxy();
    std::vector<QByteArray> pieces;
    const QByteArray all = hex("0500") + kReplyDomain;
    for (char byte : all)
        pieces.emplace_back(1, byte);
    EXPECT_EQ(arrive(pieces), (std::vector<QByteArray>{kConnect, loginBytes()}));
    EXPECT_TRUE(p.rings.ProxyThrough);
    EXPECT_EQ(p.ReceiveWaiting(), 0);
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
        EXPECT_FALSE(p.rings.ProxyThrough);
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
        clock().advance(Session::kConnectTimeoutMs - 100);
        EXPECT_TRUE(boxes().empty());
        clock().advance(100);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, c.text);
        EXPECT_EQ(socket->state(), sck::Closed);
        EXPECT_FALSE(p.ProxyWatch.Enabled());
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

// At start-up a proxy that fails leaves nothing to wait for: the start-up fails.
TEST_F(StartupTest, AProxyFailureAtStartUpEndsTheClient)
{
    ASSERT_EQ(start(line({{6, "5"}, {7, "127.0.0.9"}, {8, "1080"}})), -1);
    lobbyMessages(1);
    EXPECT_EQ(socket->host, "127.0.0.9");
    socket->accept();
    EXPECT_EQ(endStatus([&] { socket->arrive(hex("05ff")); }), ProgramEnd::kError);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].prompt, "请求代理失败！");
    EXPECT_EQ(boxes()[1].prompt, "游戏启动失败！");
    EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kRestored});
}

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
