// The stand-ins' frame library: typed fields, the header decoder and one builder per command.
#include "frames/client_frames.h"
#include "frames/commands.h"
#include "frames/field.h"
#include "frames/frame.h"
#include "frames/server_frames.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace frames;

namespace {

QByteArray fromHex(const char* hexText)
{
    return QByteArray::fromHex(QByteArray(hexText));
}

// A frame of zeros with the given bytes laid in.
struct Patch {
    int offset;
    const char* hex;
};

Frame framePatched(std::initializer_list<Patch> patches)
{
    Frame f{};
    for (const Patch& p : patches)
        putBytes(f, p.offset, fromHex(p.hex));
    return f;
}

// The differing bytes, for a readable failure.
QString diff(const Frame& got, const Frame& want)
{
    QString text;
    for (int i = 0; i < kFrameSize; ++i)
        if (got[i] != want[i])
            text += QStringLiteral(" [%1] got %2 want %3")
                        .arg(i)
                        .arg(got[i], 2, 16, QLatin1Char('0'))
                        .arg(want[i], 2, 16, QLatin1Char('0'));
    return text;
}

} // namespace

TEST(FrameFields, NumbersAreLaidOutByWidthAndByteOrder)
{
    struct Case {
        const char* name;
        std::function<void(Frame&)> put;
        int offset;
        const char* hex;
    };
    const Case cases[] = {
        {"u8 255", [](Frame& f) { putU8(f, 20, 255); }, 20, "ff"},
        {"u8 -1 keeps its pattern", [](Frame& f) { putU8(f, 20, -1); }, 20, "ff"},
        {"le16 0x4025", [](Frame& f) { putLittleEndian(f, 20, 2, 0x4025); }, 20, "2540"},
        {"le16 -1", [](Frame& f) { putLittleEndian(f, 20, 2, -1); }, 20, "ffff"},
        {"le32 10000", [](Frame& f) { putLittleEndian(f, 20, 4, 10000); }, 20, "10270000"},
        {"le64 -10000", [](Frame& f) { putLittleEndian(f, 16, 8, -10000); }, 16,
         "f0d8ffffffffffff"},
        {"le64 10000", [](Frame& f) { putLittleEndian(f, 16, 8, 10000); }, 16, "1027000000000000"},
        {"be16 0x4025", [](Frame& f) { putBigEndian(f, 14, 2, 0x4025); }, 14, "4025"},
        {"be16 -2", [](Frame& f) { putBigEndian(f, 8, 2, -2); }, 8, "fffe"},
        {"be32 272", [](Frame& f) { putBigEndian(f, 236, 4, 272); }, 236, "00000110"},
        {"last byte", [](Frame& f) { putU8(f, 271, 7); }, 271, "07"},
        {"fill", [](Frame& f) { putFill(f, 30, 3, 0xAB); }, 30, "ababab"},
    };
    for (const Case& c : cases) {
        Frame f{};
        c.put(f);
        const QByteArray want = fromHex(c.hex);
        EXPECT_EQ(hex(getBytes(f, c.offset, static_cast<int>(want.size()))), hex(want)) << c.name;
        Frame expected{};
        putBytes(expected, c.offset, want);
        EXPECT_EQ(f, expected) << c.name << ": bytes outside the field changed";
    }
}

TEST(FrameFields, ReadsGiveSignedOrUnsignedValues)
{
    const Frame f = framePatched({{8, "8210"}, {16, "f0d8ffffffffffff"}, {24, "ffff"}});
    EXPECT_EQ(getBigEndian(f, 8, 2, false), 0x8210);
    EXPECT_EQ(getBigEndian(f, 8, 2, true), 0x8210 - 65536);
    EXPECT_EQ(getLittleEndian(f, 16, 8, true), -10000);
    EXPECT_EQ(getLittleEndian(f, 24, 2, true), -1);
    EXPECT_EQ(getLittleEndian(f, 24, 2, false), 65535);
}

TEST(FrameFields, WhatDoesNotFitIsRefusedAndLeavesTheFrameAlone)
{
    struct Case {
        const char* name;
        std::function<void(Frame&)> put;
    };
    const Case cases[] = {
        {"u8 past the end", [](Frame& f) { putU8(f, 272, 1); }},
        {"u8 negative offset", [](Frame& f) { putU8(f, -1, 1); }},
        {"u8 256", [](Frame& f) { putU8(f, 20, 256); }},
        {"u8 -129", [](Frame& f) { putU8(f, 20, -129); }},
        {"le16 across the end", [](Frame& f) { putLittleEndian(f, 271, 2, 1); }},
        {"le16 65536", [](Frame& f) { putLittleEndian(f, 20, 2, 65536); }},
        {"le16 -32769", [](Frame& f) { putLittleEndian(f, 20, 2, -32769); }},
        {"be16 width 3", [](Frame& f) { putBigEndian(f, 20, 3, 1); }},
        {"text longer than its field", [](Frame& f) { putGbk(f, 16, 2, u"abc"); }},
        {"double-byte text one byte too long", [](Frame& f) { putGbk(f, 16, 3, u"凯坡"); }},
        {"gbk field past the end", [](Frame& f) { putGbk(f, 260, 20, u"a"); }},
        {"bytes past the end", [](Frame& f) { putBytes(f, 270, QByteArray(3, 'x')); }},
        {"fill past the end", [](Frame& f) { putFill(f, 200, 80, 0); }},
    };
    for (const Case& c : cases) {
        Frame f{};
        EXPECT_THROW(c.put(f), FrameError) << c.name;
        EXPECT_EQ(f, Frame{}) << c.name;
    }
    EXPECT_THROW(frameFromBytes(QByteArray(271, 0)), FrameError);
    EXPECT_THROW(FrameBuilder(70000), FrameError);
    EXPECT_THROW(FrameBuilder(1).value(4, 0), FrameError);
}

TEST(FrameFields, GbkTextIsZeroFilledAndMayFillItsFieldExactly)
{
    Frame f{};
    putFill(f, 16, 8, 0xEE);
    putGbk(f, 16, 8, u"凯坡");
    EXPECT_EQ(hex(getBytes(f, 16, 8)), QStringLiteral("bfadc6c200000000"));
    EXPECT_EQ(getGbk(f, 16, 8), QStringLiteral("凯坡"));

    putGbk(f, 16, 4, u"山庄");
    EXPECT_EQ(hex(getBytes(f, 16, 4)), QStringLiteral("c9bdd7af"));
    EXPECT_EQ(getGbk(f, 16, 4), QStringLiteral("山庄"))
        << "no terminator when the text fills the field";
}

TEST(FrameHeader, DecodesCommandSeatParamAndSignedValues)
{
    const Frame f = framePatched({{2, "0114"}, {5, "030809"}, {8, "fffe40250000007f"}});
    const Header h = decodeHeader(f);
    EXPECT_EQ(h.command, 276);
    EXPECT_EQ(h.spare, 3);
    EXPECT_EQ(h.seat, 8);
    EXPECT_EQ(h.param, 9);
    EXPECT_EQ(h.value[0], -2);
    EXPECT_EQ(h.value[1], 0x4025);
    EXPECT_EQ(h.value[2], 0);
    EXPECT_EQ(h.value[3], 0x7F);
    EXPECT_TRUE(h.reservedClear);
    EXPECT_FALSE(decodeHeader(framePatched({{4, "01"}})).reservedClear);
}

TEST(FrameHeader, DescribeNamesTheCommandByDirection)
{
    Frame f = login(QStringLiteral("u1"), QStringLiteral("t1"));
    f[260] = 7;
    f[261] = 9;
    EXPECT_EQ(describe(f, Direction::ToServer),
              QStringLiteral("18 (Login) spare 0 seat 0 param 0 value 0 0 0 256 session 0709 "
                             "body[16..261] 7531") +
                  QString(28, u'0') + QStringLiteral("7431") + QString(2 * (260 - 34), u'0') +
                  QStringLiteral("0709"));
    EXPECT_TRUE(describe(continueReply(4, false), Direction::ToServer)
                    .startsWith(QStringLiteral("16 (ContinueReply) spare 0 seat 4")));
    EXPECT_TRUE(describe(continuePrompt({}), Direction::ToClient)
                    .startsWith(QStringLiteral("16 (ContinuePrompt) ")));
    EXPECT_TRUE(describe(Frame{}, Direction::ToClient).endsWith(QStringLiteral("body zero")));
}

TEST(Commands, NamesAndNumbersFollowTheDirection)
{
    struct Case {
        const char* text;
        Direction direction;
        std::optional<int> number;
    };
    const Case cases[] = {
        {"LoginReply", Direction::ToClient, 18},
        {"loginreply", Direction::ToClient, 18},
        {"Login", Direction::ToServer, 18},
        {"Login", Direction::ToClient, std::nullopt},
        {"ContinueReply", Direction::ToServer, 16},
        {"ContinuePrompt", Direction::ToServer, std::nullopt},
        {"KeepAlive", Direction::ToServer, 24},
        {"Discard", Direction::ToClient, 2},
        {"Discard", Direction::ToServer, 2},
        {"21", Direction::ToClient, 21},
        {"0x114", Direction::ToClient, 276},
        {"65535", Direction::ToServer, 65535},
        {"65536", Direction::ToServer, std::nullopt},
        {"-1", Direction::ToServer, std::nullopt},
        {"", Direction::ToServer, std::nullopt},
        {"Bogus", Direction::ToClient, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandNumber(QString::fromUtf8(c.text), c.direction), c.number) << c.text;
    EXPECT_EQ(commandName(16, Direction::ToClient), QStringLiteral("ContinuePrompt"));
    EXPECT_EQ(commandName(16, Direction::ToServer), QStringLiteral("ContinueReply"));
    EXPECT_EQ(commandName(276, Direction::ToClient), QStringLiteral("PlayerProfile"));
    EXPECT_EQ(commandName(24, Direction::ToServer), QStringLiteral("KeepAlive"));
}

TEST(Builders, LayEveryFieldWhereTheClientReadsIt)
{
    struct Case {
        const char* name;
        Frame frame;
        Frame want; // every byte not patched is zero
    };
    const QString hundredChars(100, u'凯');
    const Case cases[] = {
        {"LoginReply accepted",
         loginReply({.result = 1,
                     .timeoutLimit = 3,
                     .turnCode = 0x17,
                     .adUrl = QStringLiteral("http://a")}),
         framePatched({{3, "12"}, {9, "03"}, {11, "17"}, {15, "01"}, {16, "687474703a2f2f61"}})},
        {"LoginReply refused", loginReply({.result = 2, .turnCode = 0}),
         framePatched({{3, "12"}, {15, "02"}})},
        {"LoginReply with an address filling 16..115",
         loginReply({.turnCode = 0, .adUrl = QString(100, u'x')}),
         framePatched({{3, "12"}, {15, "01"}, {16, QByteArray(100, 'x').toHex().constData()}})},
        {"PlayerName", playerName(4, QStringLiteral("abc")),
         framePatched({{3, "03"}, {6, "04"}, {16, "616263"}})},
        {"PlayerProfile",
         playerProfile({.seat = 2,
                        .nick = QStringLiteral("A凯b"),
                        .avatar = QStringLiteral("w3"),
                        .gender = 0,
                        .title = QStringLiteral("山庄"),
                        .scoreValue = 5,
                        .profileValueA = 1,
                        .coins = 10000,
                        .levelText = QStringLiteral("凯"),
                        .wins = 3,
                        .losses = -1,
                        .account = QStringLiteral("u1"),
                        .nameTag = QStringLiteral("坡"),
                        .ready = true,
                        .vipGrade = 6,
                        .voiceCode = QStringLiteral("27"),
                        .voiceVariant = QStringLiteral("10"),
                        .userId = 12345,
                        .wealth = 2,
                        .showWealthFont = true,
                        .noProps = true}),
         framePatched({{3, "14"},
                       {6, "02"},
                       {16, "41bfad62"},
                       {48, "7733"},
                       {72, "c9bdd7af"},
                       {80, "05"},
                       {88, "01"},
                       {96, "1027"},
                       {112, "bfad"},
                       {160, "03000000ffffffff"},
                       {168, "7531"},
                       {184, "c6c2"},
                       {208, "0106"},
                       {210, "3237"},
                       {218, "3130"},
                       {226, "3930"},
                       {234, "0200000001"},
                       {255, "01"}})},
        {"PlayerProfile defaults", playerProfile({}),
         framePatched({{3, "14"}, {6, "0f"}, {64, "01"}})},
        {"PlayerReady", playerReady(QStringLiteral("abc")),
         framePatched({{3, "17"}, {15, "01"}, {16, "616263"}})},
        {"PlayerReady not ready", playerReady(QStringLiteral("abc"), false),
         framePatched({{3, "17"}, {16, "616263"}})},
        {"PlayerLeft", playerLeft({.name = QStringLiteral("abc")}),
         framePatched({{3, "15"}, {16, "616263"}})},
        {"PlayerLeft first byte raised, short countdown",
         playerLeft(
             {.name = QStringLiteral("abc"), .firstByteRaised = true, .shortCountdown = true}),
         framePatched({{3, "15"}, {8, "01"}, {11, "01"}, {16, "626263"}})},
        {"GameAborted fills 16..215", gameAborted(hundredChars),
         framePatched(
             {{3, "16"}, {16, QByteArray::fromHex("bfad").repeated(100).toHex().constData()}})},
        {"client ChatCommand of list 2",
         clientChat({.seat = 1,
                     .kind = 2,
                     .number = 7,
                     .text = QStringLiteral("x"),
                     .name = QStringLiteral("u1")}),
         framePatched({{3, "13"}, {6, "01"}, {8, "0002000000610007"}, {16, "78"}, {217, "7531"}})},
        {"client ChatCommand line has no name",
         clientChat({.seat = 2, .text = QStringLiteral("y"), .name = QStringLiteral("u1")}),
         framePatched({{3, "13"}, {6, "02"}, {16, "79"}})},
        {"HandStart", handStart(2, {5, 6, 3, 3}, 1),
         framePatched({{3, "04"}, {6, "02"}, {8, "0005000600030003"}, {16, "01"}})},
        {"Deal", deal(12, {0x45, 0x11, 0x29, 0x81, 0, 0, 0, 0, 0, 0, 0, 0x17}),
         framePatched({{3, "01"}, {11, "0c"}, {16, "0504010109020108"}, {38, "0701"}})},
        {"Discard", discard(8, 0x45), framePatched({{3, "02"}, {6, "08"}, {14, "0045"}})},
        {"DrawTile", drawTile(1, 0x23),
         framePatched({{3, "05"}, {6, "01"}, {8, "0023"}, {14, "0023"}})},
        {"ClaimOperation hu", claimOperation(2, 128, {0, 0x33, 0x45}),
         framePatched({{3, "07"}, {6, "02"}, {8, "0080000000330045"}})},
        {"RevealTiles", revealTiles(4, {0x11, 0x12, 0x13, 0x14}),
         framePatched({{3, "0f"}, {6, "04"}, {8, "0011001200130014"}})},
        {"BaoTileEvent change", baoTileEvent(1, 3, 0x25, 0x33),
         framePatched({{3, "0a"}, {6, "01"}, {10, "000300250033"}})},
        {"CoinBalance", coinBalance(1, -10000),
         framePatched({{3, "09"}, {6, "01"}, {11, "01"}, {16, "f0d8ffffffffffff"}})},
        {"CoinBalance negated", coinBalance(8, 10000, false),
         framePatched({{3, "09"}, {6, "08"}, {16, "1027"}})},
        {"CountdownAnimation", countdownAnimation(), framePatched({{3, "0d"}, {9, "02"}})},
        {"ClaimOffer",
         claimOffer({.seat = 1,
                     .token = 7,
                     .mask = 49,
                     .kongTile = 0x25,
                     .hasList = true,
                     .list = {0x11, 0x12},
                     .answerSeconds = 30}),
         framePatched(
             {{3, "06"}, {6, "0107"}, {8, "0031"}, {15, "25"}, {16, "01021112"}, {100, "1e"}})},
        {"ClaimOffer without list", claimOffer({.seat = 4, .mask = 1}),
         framePatched({{3, "06"}, {6, "04"}, {9, "01"}, {100, "08"}})},
        {"HandSettlement",
         handSettlement({.seat = 2,
                         .stakeHigh = 0,
                         .stakeLow = 50,
                         .coinKind = 1,
                         .amount = -16,
                         .negateAmount = true,
                         .title = QStringLiteral("凯"),
                         .capKind = 3,
                         .banker = 1,
                         .eggSubtotal = -300,
                         .gangEggTotal = 258,
                         .columns6to15 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                         .columns16to19 = {0x21, 0x14, 0x12, 1},
                         .fanSubtotal = 40,
                         .closedHand2 = 1,
                         .remark = QStringLiteral("ok")}),
         framePatched({{3, "11"},
                       {6, "02"},
                       {11, "32"},
                       {15, "01"},
                       {16, "f0ffffffffffffff02bfad"},
                       {41, "03012c010202010102030405060708090a21141201280000"},
                       {65, "01"},
                       {235, "6f6b"}})},
        {"ContinuePrompt",
         continuePrompt({.kind = 2,
                         .seat = 4,
                         .value1 = 1,
                         .value2 = 1,
                         .wealth = 2,
                         .reconnectTicket = 0x01020304}),
         framePatched({{3, "10"},
                       {6, "04"},
                       {11, "01"},
                       {13, "01"},
                       {15, "02"},
                       {16, "02"},
                       {268, "04030201"}})},
        {"ReconnectReply accepted", reconnectReply(true), framePatched({{3, "1d"}, {15, "01"}})},
        {"ReconnectReply refused", reconnectReply(false), framePatched({{3, "1d"}})},
        {"SnapshotStart", snapshotStart(4, 3, 5, 0x33),
         framePatched({{3, "29"}, {6, "04"}, {8, "000300050033"}})},
        {"TableSnapshot",
         tableSnapshot({.seat = 8,
                        .discards = 7,
                        .wallTaken = 53,
                        .backTaken = 2,
                        .concealed = {0x11, 0x12},
                        .exposed = {0x25}}),
         framePatched({{3, "28"}, {6, "0807"}, {11, "35"}, {15, "02"}, {16, "101110122025"}})},
        {"ChatCommand",
         chatCommand({.seat = 2,
                      .kind = 1,
                      .target = 4,
                      .number = 3,
                      .text = QStringLiteral("hi"),
                      .senderName = QStringLiteral("u1"),
                      .pluginMarker = 272}),
         framePatched({{3, "13"},
                       {6, "02"},
                       {8, "00010004"},
                       {15, "03"},
                       {16, "6869"},
                       {217, "7531"},
                       {236, "00000110"}})},
        {"Login", login(QStringLiteral("u1"), QStringLiteral("t1")),
         framePatched({{3, "12"}, {14, "01"}, {16, "7531"}, {32, "7431"}})},
        {"KeepAlive", keepAlive(2), framePatched({{3, "18"}, {6, "02"}})},
        {"ContinueReply ready", continueReply(8, true),
         framePatched({{3, "10"}, {6, "08"}, {15, "01"}})},
        {"Leave frame", continueReply(1, false), framePatched({{3, "10"}, {6, "01"}})},
        {"session bytes", FrameBuilder(9).session(7, 9), framePatched({{3, "09"}, {260, "0709"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.frame, c.want) << c.name << ":" << diff(c.frame, c.want).toStdString();
}

TEST(Builders, RefuseFramesTheClientCouldNotBeSent)
{
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const Case cases[] = {
        {"a 25th snapshot entry",
         [] {
             tableSnapshot(
                 {.concealed = std::vector<int>(14, 0x11), .exposed = std::vector<int>(11, 0x25)});
         }},
        {"a tile code above one byte in a snapshot", [] { tableSnapshot({.concealed = {0x111}}); }},
        {"a tile code above one byte in a deal", [] { deal(12, {0x100}); }},
        {"a discard list reaching the answer time",
         [] { claimOffer({.hasList = true, .list = std::vector<int>(83, 0x11)}); }},
        {"raising the first byte of an empty name", [] { playerLeft({.firstByteRaised = true}); }},
        {"an account longer than 16 bytes", [] { login(QString(17, u'a'), QStringLiteral("t")); }},
        {"a ticket reaching the session bytes",
         [] { login(QStringLiteral("u"), QString(229, u'a')); }},
        {"a remark longer than 21 bytes", [] { handSettlement({.remark = QString(22, u'r')}); }},
        {"an egg subtotal above two bytes", [] { handSettlement({.eggSubtotal = 70000}); }},
    };
    for (const Case& c : cases)
        EXPECT_THROW(c.build(), FrameError) << c.name;
    EXPECT_NO_THROW(login(QString(16, u'a'), QString(228, u'b')));
    EXPECT_NO_THROW(claimOffer({.hasList = true, .list = std::vector<int>(82, 0x11)}));
}

TEST(Fields, WriteAndCompareByType)
{
    struct Case {
        const char* name;
        Field field;
        const char* bytes;                    // what writeField lays at the field's offset
        std::optional<QString> otherMismatch; // comparing with a frame of 0xEE bytes
    };
    const Case cases[] = {
        {"u8",
         {.offset = 14, .type = Field::Type::U8, .width = 1, .number = 1},
         "01",
         QStringLiteral("238")},
        {"u16",
         {.offset = 20, .type = Field::Type::U16, .width = 2, .number = 0x1234},
         "3412",
         QStringLiteral("61166")},
        {"i16",
         {.offset = 20, .type = Field::Type::I16, .width = 2, .number = -2},
         "feff",
         QStringLiteral("-4370")},
        {"i32",
         {.offset = 20, .type = Field::Type::I32, .width = 4, .number = -1},
         "ffffffff",
         QStringLiteral("-286331154")},
        {"i64",
         {.offset = 16, .type = Field::Type::I64, .width = 8, .number = 10000},
         "1027000000000000",
         QStringLiteral("-1229782938247303442")},
        {"be16",
         {.offset = 8, .type = Field::Type::Be16, .width = 2, .number = 0x4025},
         "4025",
         QStringLiteral("-4370")},
        {"be32",
         {.offset = 236, .type = Field::Type::Be32, .width = 4, .number = 260},
         "00000104",
         QStringLiteral("-286331154")},
        {"gbk",
         {.offset = 16, .type = Field::Type::Gbk, .width = 4, .text = QStringLiteral("u1")},
         "75310000",
         std::nullopt},
        {"hex",
         {.offset = 16, .type = Field::Type::Hex, .width = 2, .bytes = fromHex("0a0b")},
         "0a0b",
         QStringLiteral("eeee")},
        {"fill",
         {.offset = 16, .type = Field::Type::Fill, .width = 3, .number = 0},
         "000000",
         QStringLiteral("eeeeee")},
    };
    for (const Case& c : cases) {
        Frame f{};
        putFill(f, 0, kFrameSize, 0x55);
        writeField(f, c.field);
        const QByteArray want = fromHex(c.bytes);
        EXPECT_EQ(hex(getBytes(f, c.field.offset, static_cast<int>(want.size()))), hex(want))
            << c.name;
        EXPECT_EQ(mismatch(f, c.field), std::nullopt) << c.name;
        Frame other{};
        putFill(other, 0, kFrameSize, 0xEE);
        if (c.otherMismatch)
            EXPECT_EQ(mismatch(other, c.field), c.otherMismatch) << c.name;
        else
            EXPECT_TRUE(mismatch(other, c.field).has_value()) << c.name;
    }
}

TEST(Fields, NumbersCompareByTheirBitPattern)
{
    Frame f{};
    putFill(f, 20, 2, 0xFF);
    EXPECT_EQ(mismatch(f, {.offset = 20, .type = Field::Type::U16, .width = 2, .number = -1}),
              std::nullopt);
    EXPECT_EQ(mismatch(f, {.offset = 20, .type = Field::Type::I16, .width = 2, .number = 65535}),
              std::nullopt);
    EXPECT_EQ(mismatch(f, {.offset = 20, .type = Field::Type::U16, .width = 2, .number = 1}),
              QStringLiteral("65535"));
    EXPECT_EQ(mismatch(f, {.offset = 20, .type = Field::Type::I16, .width = 2, .number = 1}),
              QStringLiteral("-1"));
}

TEST(Fields, GbkComparesTheTextUpToItsFirstZero)
{
    Frame f = login(QStringLiteral("u1"), QStringLiteral("t1"));
    const Field account{
        .offset = 16, .type = Field::Type::Gbk, .width = 16, .text = QStringLiteral("u1")};
    EXPECT_EQ(mismatch(f, account), std::nullopt);
    Field longer = account;
    longer.text = QStringLiteral("u12");
    EXPECT_EQ(mismatch(f, longer), QStringLiteral("\"u1\""));
    EXPECT_EQ(describe(longer), QStringLiteral("16 gbk 16 \"u12\""));
}

TEST(Fields, DoNotReachPastTheFrame)
{
    Frame f{};
    EXPECT_THROW(writeField(f, {.offset = 270, .type = Field::Type::U32, .width = 4, .number = 1}),
                 FrameError);
    EXPECT_THROW(mismatch(f, {.offset = 270, .type = Field::Type::U32, .width = 4, .number = 1}),
                 FrameError);
    EXPECT_THROW(writeField(f, {.offset = 0, .type = Field::Type::Fill, .width = 1, .number = 256}),
                 FrameError);
}
