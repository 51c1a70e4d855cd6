#include "server_frames.h"

#include <cstdlib>

namespace frames {

namespace {

// The two-byte magnitude and the sign byte (2 = negative) of the settlement's subtotals.
void putSignedMagnitude(FrameBuilder& b, int offset, int signOffset, int value)
{
    b.le16(offset, std::llabs(static_cast<long long>(value)));
    b.u8(signOffset, value < 0 ? 2 : 0);
}

void checkTileByte(int tile)
{
    if (tile < 0 || tile > 0xFF)
        throw FrameError(QStringLiteral("tile code %1 does not fit one byte").arg(tile));
}

} // namespace

FrameBuilder loginReply(const LoginReply& f)
{
    FrameBuilder b(cmd::LoginReply);
    b.values(f.timeoutLimit, f.turnCode, 0, f.result).gbk(16, 100, f.adUrl);
    return b;
}

FrameBuilder playerName(int seat, const QString& name)
{
    FrameBuilder b(cmd::PlayerName);
    b.seat(seat).gbk(16, 16, name);
    return b;
}

FrameBuilder playerProfile(const PlayerProfile& f)
{
    FrameBuilder b(cmd::PlayerProfile);
    b.seat(f.seat)
        .gbk(16, 32, f.nick)
        .gbk(48, 16, f.avatar)
        .u8(64, f.gender)
        .gbk(72, 8, f.title)
        .le64(80, static_cast<std::int64_t>(f.scoreValue))
        .le64(88, static_cast<std::int64_t>(f.profileValueA))
        .le64(96, static_cast<std::int64_t>(f.coins))
        .le64(104, static_cast<std::int64_t>(f.profileValueB))
        .gbk(112, 16, f.levelText)
        .le64(128, static_cast<std::int64_t>(f.profileValueC))
        .le64(136, static_cast<std::int64_t>(f.profileValueD))
        .le64(144, static_cast<std::int64_t>(f.profileValueE))
        .le32(152, f.profileCountA)
        .le32(156, f.profileCountB)
        .le32(160, f.wins)
        .le32(164, f.losses)
        .gbk(168, 16, f.account)
        .gbk(184, 24, f.nameTag)
        .u8(208, f.ready ? 1 : 0)
        .u8(209, f.vipGrade)
        .gbk(210, 8, f.voiceCode)
        .gbk(218, 8, f.voiceVariant)
        .le64(226, static_cast<std::int64_t>(f.userId))
        .le32(234, f.wealth)
        .u8(238, f.showWealthFont ? 1 : 0)
        .u8(255, f.noProps ? 1 : 0);
    return b;
}

FrameBuilder playerReady(const QString& name, bool ready)
{
    FrameBuilder b(cmd::PlayerReady);
    b.value(3, ready ? 1 : 0).gbk(16, 16, name);
    return b;
}

FrameBuilder playerLeft(const PlayerLeft& f)
{
    FrameBuilder b(cmd::PlayerLeft);
    b.value(1, f.shortCountdown ? 1 : 0).gbk(16, 16, f.name);
    if (f.firstByteRaised) {
        const std::uint8_t first = b.frame()[16];
        if (first == 0 || first == 0xFF)
            throw FrameError(QStringLiteral("the name's first byte cannot be raised"));
        b.u8(8, 1).u8(16, first + 1);
    }
    return b;
}

FrameBuilder gameAborted(const QString& text)
{
    FrameBuilder b(cmd::GameAborted);
    b.gbk(16, 200, text);
    return b;
}

FrameBuilder handStart(int dealerSeat, std::array<int, 4> dice, int diceDouble)
{
    FrameBuilder b(cmd::HandStart);
    b.seat(dealerSeat).values(dice[0], dice[1], dice[2], dice[3]).u8(16, diceDouble);
    return b;
}

FrameBuilder deal(int tilesPerSeat, const std::array<int, 12>& tiles)
{
    FrameBuilder b(cmd::Deal);
    b.value(1, tilesPerSeat);
    for (int k = 0; k < 12; ++k) {
        checkTileByte(tiles[k]);
        b.u8(16 + 2 * k, tiles[k] & 0x0F).u8(17 + 2 * k, tiles[k] >> 4);
    }
    return b;
}

FrameBuilder discard(int seat, int tile)
{
    FrameBuilder b(cmd::Discard);
    b.seat(seat).value(3, tile);
    return b;
}

FrameBuilder drawTile(int seat, int tile)
{
    FrameBuilder b(cmd::DrawTile);
    b.seat(seat).value(0, tile).value(3, tile);
    return b;
}

FrameBuilder claimOperation(int seat, int op, std::array<int, 3> tiles)
{
    FrameBuilder b(cmd::ClaimOperation);
    b.seat(seat).values(op, tiles[0], tiles[1], tiles[2]);
    return b;
}

FrameBuilder winOperation(int seat, int baoTile, int winningTile)
{
    return claimOperation(seat, claim_op::Hu, {0, baoTile, winningTile});
}

FrameBuilder revealTiles(int seat, std::array<int, 4> tiles)
{
    FrameBuilder b(cmd::RevealTiles);
    b.seat(seat).values(tiles[0], tiles[1], tiles[2], tiles[3]);
    return b;
}

FrameBuilder baoTileEvent(int seat, int kind, int tile, int retiredTile)
{
    FrameBuilder b(cmd::BaoTileEvent);
    b.seat(seat).values(0, kind, tile, retiredTile);
    return b;
}

FrameBuilder coinBalance(int seat, std::int64_t total, bool keepSign)
{
    FrameBuilder b(cmd::CoinBalance);
    b.seat(seat).value(1, keepSign ? 1 : 0).le64(16, total);
    return b;
}

FrameBuilder countdownAnimation(int value0)
{
    FrameBuilder b(cmd::CountdownAnimation);
    b.value(0, value0);
    return b;
}

FrameBuilder claimOffer(const ClaimOffer& f)
{
    // The list runs from byte 18 and must stay clear of the answer time in byte 100.
    constexpr int kMaxList = 100 - 18;
    if (f.list.size() > static_cast<std::size_t>(kMaxList))
        throw FrameError(
            QStringLiteral("a discard-choice list holds at most %1 tiles").arg(kMaxList));
    FrameBuilder b(cmd::ClaimOffer);
    b.seat(f.seat).param(f.token).value(0, f.mask).value(3, f.kongTile).u8(100, f.answerSeconds);
    if (f.hasList) {
        b.u8(16, 1).u8(17, static_cast<int>(f.list.size()));
        for (std::size_t i = 0; i < f.list.size(); ++i) {
            checkTileByte(f.list[i]);
            b.u8(18 + static_cast<int>(i), f.list[i]);
        }
    }
    return b;
}

FrameBuilder handSettlement(const HandSettlement& f)
{
    FrameBuilder b(cmd::HandSettlement);
    b.seat(f.seat)
        .values(f.stakeHigh, f.stakeLow, 0, f.coinKind)
        .le64(16, f.amount)
        .u8(24, f.negateAmount ? 2 : 0)
        .gbk(25, 16, f.title)
        .u8(41, f.capKind)
        .u8(42, f.banker);
    putSignedMagnitude(b, 43, 45, f.eggSubtotal);
    b.le16(46, f.gangEggTotal);
    for (int i = 0; i < 10; ++i)
        b.u8(48 + i, f.columns6to15[i]);
    for (int i = 0; i < 4; ++i)
        b.u8(58 + i, f.columns16to19[i]);
    putSignedMagnitude(b, 62, 64, f.fanSubtotal);
    b.u8(65, f.closedHand2).gbk(235, 21, f.remark);
    return b;
}

FrameBuilder continuePrompt(const ContinuePrompt& f)
{
    FrameBuilder b(cmd::ContinuePrompt);
    b.seat(f.seat)
        .values(0, f.value1, f.value2, f.kind)
        .le32(16, f.wealth)
        .le32(268, f.reconnectTicket);
    return b;
}

FrameBuilder reconnectReply(bool accepted)
{
    FrameBuilder b(cmd::ReconnectReply);
    b.value(3, accepted ? 1 : 0);
    return b;
}

FrameBuilder snapshotStart(int dealerSeat, int die0, int die1, int markedTile)
{
    FrameBuilder b(cmd::SnapshotStart);
    b.seat(dealerSeat).values(die0, die1, markedTile, 0);
    return b;
}

FrameBuilder tableSnapshot(const TableSnapshot& f)
{
    constexpr std::size_t kEntries = 24;
    if (f.concealed.size() + f.exposed.size() > kEntries)
        throw FrameError(QStringLiteral("a table snapshot holds at most %1 tiles").arg(kEntries));
    FrameBuilder b(cmd::TableSnapshot);
    b.seat(f.seat).param(f.discards).value(1, f.wallTaken).value(3, f.backTaken);
    int e = 0;
    auto entry = [&](int kind, int tile) {
        checkTileByte(tile);
        b.u8(16 + 2 * e, kind).u8(17 + 2 * e, tile);
        ++e;
    };
    for (int tile : f.concealed)
        entry(0x10, tile);
    for (int tile : f.exposed)
        entry(0x20, tile);
    return b;
}

FrameBuilder chatCommand(const ChatCommand& f)
{
    FrameBuilder b(cmd::ChatCommand);
    b.seat(f.seat)
        .values(f.kind, f.target, 0, f.number)
        .gbk(16, 200, f.text)
        .gbk(217, 16, f.senderName)
        .be32(236, f.pluginMarker);
    return b;
}

} // namespace frames
