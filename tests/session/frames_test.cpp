// Packing command records into frames, and what decoding a received frame does in the session.

#include "core/gbk.h"
#include "net/commands.h"
#include "net/game_frame.h"
#include "own_play/own_offer.h"
#include "session_fixture.h"
#include "support/connection_probe.h"

#include <QByteArray>

namespace {

QByteArray header(const GameFrame& f)
{
    return QByteArray(reinterpret_cast<const char*>(f.data()), 16).toHex(' ');
}

struct PackCase {
    const char* what;
    CommandRecord record;
    std::uint8_t turnToken;
    const char* expectedHeader;
};

class SendCommandPacking : public SessionTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(SendCommandPacking, HeaderBytes)
{
    const PackCase& row = GetParam();
    client.ownPlay.OpenOffer({.token = row.turnToken});
    CommandRecord record = row.record;
    p.SendCommand(record);
    connect();
    tick();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u) << row.what;
    EXPECT_EQ(header(sent[0]), QByteArray(row.expectedHeader)) << row.what;
    for (std::size_t i = 16; i < 272; ++i)
        ASSERT_EQ(sent[0][i], 0) << row.what << " body byte " << i;
}

CommandRecord rec(int command, int seat, int param, std::array<int, 4> v)
{
    CommandRecord r;
    r.Command = static_cast<std::int16_t>(command);
    r.seat = static_cast<std::uint8_t>(seat);
    r.Param = static_cast<std::uint8_t>(param);
    for (std::size_t i = 0; i < 4; ++i)
        r.Value[i] = static_cast<std::int16_t>(v[i]);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Records, SendCommandPacking,
    ::testing::Values(PackCase{"discard takes the turn token, not its Param",
                               rec(2, 4, 0, {0, 0, 0, 0x4025}), 0x5A,
                               "00 00 00 02 00 00 04 5a 00 00 00 00 00 00 40 25"},
                      PackCase{"claim operation takes the turn token", rec(7, 1, 9, {1, 0, 0, 0}),
                               0x33, "00 00 00 07 00 00 01 33 00 01 00 00 00 00 00 00"},
                      PackCase{"continue reply keeps its Param", rec(16, 8, 3, {0, 0, 0, 1}), 0x5A,
                               "00 00 00 10 00 00 08 03 00 00 00 00 00 00 00 01"},
                      PackCase{"negative value keeps its bit pattern",
                               rec(24, 2, 0, {-2, -1, 256, 255}), 0,
                               "00 00 00 18 00 00 02 00 ff fe ff ff 01 00 00 ff"},
                      PackCase{"command above 255 fills byte 2", rec(300, 1, 0, {0, 0, 0, 0}), 0,
                               "00 00 01 2c 00 00 01 00 00 00 00 00 00 00 00 00"},
                      PackCase{"negative command: no high byte", rec(-1, 1, 0, {0, 0, 0, 0}), 0,
                               "00 00 00 ff 00 00 01 00 00 00 00 00 00 00 00 00"}));

TEST_F(SessionTest, EveryQueuedFrameCarriesTheCurrentSessionBytes)
{
    connect();
    CommandRecord keepAlive = rec(24, 1, 0, {0, 0, 0, 0});
    p.SendCommand(keepAlive);
    tick();
    auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][260], 0);
    EXPECT_EQ(sent[0][261], 0);

    p.SessionBytes = {7, 9};
    p.SendCommand(keepAlive);
    GameFrame plugin{};
    plugin[3] = 45;
    plugin[260] = 0xEE;
    plugin[261] = 0xEE;
    p.QueueFrame(plugin);
    EXPECT_EQ(plugin[260], 7) << "QueueFrame writes into the caller's frame";
    EXPECT_EQ(plugin[261], 9);
    tick(2);
    sent = sentFrames();
    ASSERT_EQ(sent.size(), 2u);
    for (const GameFrame& f : sent) {
        EXPECT_EQ(f[260], 7);
        EXPECT_EQ(f[261], 9);
    }
    EXPECT_EQ(sent[1][3], 45);
}

TEST_F(SessionTest, EmptyChatLineQueuesNothing)
{
    ConnectionProbe::rings(p.connection).SendWritePos = 272 * 3;
    ConnectionProbe::rings(p.connection).SendReadPos = 272 * 3;
    ConnectionProbe::rings(p.connection).SendTicks = 5;
    CommandRecord chat = rec(19, 1, 0, {0, 0, 0, 0});
    p.SendCommand(chat);
    EXPECT_EQ(ConnectionProbe::rings(p.connection).SendWritePos, 272 * 3);
    EXPECT_FALSE(ConnectionProbe::rings(p.connection).SendPending);
    EXPECT_EQ(ConnectionProbe::rings(p.connection).SendTicks, 5);
}

struct ChatCase {
    const char* what;
    QString text;
    int kind;
    QString ownName;
    QString expectedText; // as it lies from byte 16
    QString expectedName; // as it lies from byte 217, "" for zeros
};

class ChatPacking : public SessionTest, public ::testing::WithParamInterface<ChatCase> {};

TEST_P(ChatPacking, Body)
{
    const ChatCase& row = GetParam();
    client.table.hands.custom[0].name = row.ownName;
    p.ChatSendText = row.text;
    CommandRecord chat = rec(19, 1, 0, {row.kind, 0, 0, 0});
    p.SendCommand(chat);
    EXPECT_TRUE(p.ChatSendText.isEmpty()) << row.what;
    connect();
    tick();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u) << row.what;
    const GameFrame& f = sent[0];
    EXPECT_EQ(gbk::readField(f, 16, 200), row.expectedText) << row.what;
    const QByteArray text = gbk::encode(row.expectedText);
    for (std::size_t i = 16 + static_cast<std::size_t>(text.size()); i < 217; ++i)
        ASSERT_EQ(f[i], 0) << row.what << " byte " << i;
    EXPECT_EQ(gbk::readField(f, 217, 55), row.expectedName) << row.what;
    if (row.expectedName.isEmpty()) {
        for (std::size_t i = 217; i < 260; ++i)
            ASSERT_EQ(f[i], 0) << row.what << " byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChatPacking,
    ::testing::Values(ChatCase{"typed line, no name", QStringLiteral("hello"), 0,
                               QStringLiteral("u1"), QStringLiteral("hello"), QString()},
                      ChatCase{"150 characters cut to 100", QString(150, QLatin1Char('x')), 0,
                               QStringLiteral("u1"), QString(100, QLatin1Char('x')), QString()},
                      ChatCase{"100 double-byte characters fill 200 bytes",
                               QString(120, QChar(0x4E2D)), 0, QStringLiteral("u1"),
                               QString(100, QChar(0x4E2D)), QString()},
                      ChatCase{"phrase carries the own name", QStringLiteral("好"), 1,
                               QStringLiteral("u1"), QStringLiteral("好"), QStringLiteral("u1")},
                      ChatCase{"emoticon carries the own name", QStringLiteral("x"), 3,
                               QStringLiteral("张三"), QStringLiteral("x"), QStringLiteral("张三")},
                      ChatCase{"kind 4 carries no name", QStringLiteral("x"), 4,
                               QStringLiteral("u1"), QStringLiteral("x"), QString()}));

TEST_F(SessionTest, ChatNameIsClippedAtTheFrameEnd)
{
    client.table.hands.custom[0].name = QString(60, QLatin1Char('n'));
    p.ChatSendText = QStringLiteral("hi");
    CommandRecord chat = rec(19, 1, 0, {2, 0, 0, 0});
    p.SendCommand(chat);
    connect();
    tick();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    for (std::size_t i = 217; i < 260; ++i)
        ASSERT_EQ(sent[0][i], 'n') << i;
    // The session bytes go over the name's tail.
    EXPECT_EQ(sent[0][260], 0);
    EXPECT_EQ(sent[0][271], 'n');
}

TEST_F(SessionTest, PlayerNameAppendsToTheSeatsName)
{
    const GameFrame name = frames::playerName(4, QStringLiteral("abc"))
                               .u8(20, 'z'); // after the zero: not part of the name
    socket->arrive(bytesOf({name, name}));
    p.ReceiveFrame();
    EXPECT_EQ(p.SeatNames[2], QStringLiteral("abc"));
    p.ReceiveFrame();
    EXPECT_EQ(p.SeatNames[2], QStringLiteral("abcabc")) << "a second name before a reset";

    const GameFrame full = frames::playerName(0, QString(16, QLatin1Char('q'))).u8(32, 'r');
    socket->arrive(bytesOf(full));
    p.ReceiveFrame();
    EXPECT_EQ(p.SeatNames[0], QString(16, QLatin1Char('q'))) << "16 bytes without a zero";
}

} // namespace
