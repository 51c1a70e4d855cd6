// The SOCKS5 handshake: the requests as bytes, and the handshake of a bare connection through the
// scripted socket with replies split anywhere, the game stream starting right after the reply.

#include "net/commands.h"
#include "net/connection.h"
#include "net/socks5.h"
#include "support/connection_probe.h"
#include "support/fake_socket.h"
#include "support/proxy_exchange.h"
#include "support/wire_frames.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace socks5_bytes;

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

// A bare connection to the game server 10.1.2.3:8000 through the proxy 127.0.0.9:1080; when the
// proxy is through, its owner sends a login frame, as the session does.
class ProxyHandshake : public ::testing::Test {
protected:
    ProxyHandshake()
    {
        auto fake = std::make_unique<FakeSocket>();
        socket = fake.get();
        wire.setTransport(std::move(fake));
        login = serverFrame(cmd::Login, 0, {7, 0, 0, 0});
        wire.onProxyThrough = [this] { wire.SendNow(login); };
        wire.onProxyFailed = [this](socks5::Refusal r) { failures.push_back(r); };
        route.proxyHost = QStringLiteral("127.0.0.9");
        route.proxyPort = 1080;
        route.serverHost = QStringLiteral("10.1.2.3");
        route.serverPort = 8000;
    }
    void setUser(const QString& user, const QString& password)
    {
        route.user = user;
        route.password = password;
    }
    // A new proxy connection whose TCP link is up; the greeting has been checked and taken.
    void connectToProxy()
    {
        wire.ConnectViaProxy(route);
        acceptProxyLink(*socket);
    }
    std::vector<QByteArray> arrive(const std::vector<QByteArray>& pieces)
    {
        return arriveInPieces(*socket, pieces);
    }
    QByteArray waitingBytes() { return socks5_bytes::waitingBytes(wire); }
    QByteArray loginBytes() const { return bytesOf(login); }

    Connection wire;
    FakeSocket* socket = nullptr;
    Connection::ProxyRoute route;
    GameFrame login{};
    std::vector<socks5::Refusal> failures;
};

TEST_F(ProxyHandshake, EveryReplySplitAtEveryByte)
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
                EXPECT_TRUE(ConnectionProbe::rings(wire).ProxyThrough);
                EXPECT_EQ(waitingBytes(), bytesOf(game));
            }
        }
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(ProxyHandshake, AReplyByteByByte)
{
    connectToProxy();
    std::vector<QByteArray> pieces;
    const QByteArray all = hex("0500") + kReplyDomain;
    for (char byte : all)
        pieces.emplace_back(1, byte);
    EXPECT_EQ(arrive(pieces), (std::vector<QByteArray>{kConnect, loginBytes()}));
    EXPECT_TRUE(ConnectionProbe::rings(wire).ProxyThrough);
    EXPECT_EQ(wire.ReceiveWaiting(), 0);
}
