#include "table/table_model.h"

#include "table/table.h"

#include "core/vb.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace {

// The own wind's face in the large own-hand view: North (seat index 0) is 147, the winds before it
// run back to East (index 3) at 144.
constexpr int kNorthInOwnHandView = tiles::kPicturesPerView * tiles::OwnHand + 3;

} // namespace

int RelSeat(std::uint8_t ownSeatMask, std::uint8_t seatMask)
{
    return (TableModel::SeatIndexFromBit(ownSeatMask) + 4 -
            TableModel::SeatIndexFromBit(seatMask)) &
           3;
}

std::uint8_t TableModel::SeatIndexFromBit(std::uint8_t mask)
{
    std::uint8_t index = 0;
    while (mask > 1) {
        mask >>= 1;
        ++index;
    }
    return index;
}

std::uint8_t TableModel::SeatBitFromIndex(std::uint8_t n)
{
    if (n > 7)
        throw vb::Error(vb::kOverflow, "seat bit out of range");
    return static_cast<std::uint8_t>(1u << n);
}

media::Voice TableModel::SeatVoice(int seat) const
{
    const PlayerInfoRecord& player = vb::At(PlayerInfoTable, seat);
    return {player.VoiceCode, player.VoiceVariant, player.Gender, player.VoiceNumber};
}

void TableModel::BookHand(int seat, double amount, bool won)
{
    PlayerInfoRecord& r = vb::At(PlayerInfoTable, seat);
    r.Coins = std::max(0.0, r.Coins + amount);
    if (won)
        r.Wins = vb::CheckLng(std::int64_t{r.Wins} + 1);
    else
        r.Losses = vb::CheckLng(std::int64_t{r.Losses} + 1);
    r.ScoreValue += amount;
    if (r.ScoreValue < 0)
        r.ScoreValue = 1;
}

void TableModel::AddPlayerCoins(int seat, double amount)
{
    vb::At(PlayerInfoTable, seat).Coins += amount;
}

void TableModel::SetVoiceCodes(const QString& code)
{
    for (PlayerInfoRecord& player : PlayerInfoTable)
        player.VoiceCode = code;
}

int Table::RelSeatOf(std::uint8_t seatMask) const
{
    return RelSeat(hands.custom[0].seat, seatMask);
}

SeatWindDrawLayout Table::SeatWindDraw(int ownSeatIndex, double surfaceWidth,
                                       double surfaceHeight) const
{
    SeatWindDrawLayout draw;
    draw.width = hands.TileWidth[0];
    draw.height = hands.TileHeight[0];
    const double x0 = surfaceWidth / 2 - 2.0 * draw.width;
    for (int k = 0; k < 4; ++k)
        draw.left[k] = k * draw.width + x0;
    draw.top = vb::CInt(surfaceHeight / 2 - draw.height);
    draw.back = tiles::StandingBack(tiles::Upright);
    if (ownSeatIndex < 0 || ownSeatIndex > kNorthInOwnHandView)
        throw vb::Error(vb::kSubscriptOutOfRange, "no wind picture for this seat");
    draw.face = kNorthInOwnHandView - ownSeatIndex;
    return draw;
}

int TableModel::SeatWindTile(double random)
{
    const double tile = std::floor(random * 4);
    if (!(tile >= 0 && tile <= 3))
        throw vb::Error(vb::kSubscriptOutOfRange, "random number outside [0, 1)");
    return static_cast<int>(tile);
}

int TableModel::DrawSeatWindTile(Clock& clock)
{
    clock.randomize();
    return SeatWindTile(clock.rnd());
}

int Table::CompassSeatIndex()
{
    if (hands.custom[0].seat == 0)
        hands.custom[0].seat = 1;
    return SeatIndexFromBit(hands.custom[0].seat);
}

// ---- Between hands: the coin balances ----------------------------------------------------------

void Table::TakeCoinBalance(int seat, std::int32_t total)
{
    hands.RoundFlag = 0;
    hands.custom[static_cast<std::size_t>(seat)].CoinTotal = total;
}

// ---- Seating the players (the session's seat and login handlers) -------------------------------

void Table::SeatByNames(const std::array<QString, 4>& names)
{
    SeatedCount = 0;
    for (int own = 3; own >= 0; --own) {
        if (names[static_cast<std::size_t>(own)] != hands.custom[0].name)
            continue;
        for (int k = 0; k < 4; ++k) {
            SeatRecord& record = hands.custom[static_cast<std::size_t>(k)];
            record.seat = SeatBitFromIndex(static_cast<std::uint8_t>((own + 4 - k) % 4));
            record.name = names[SeatIndexFromBit(record.seat)];
        }
        break;
    }
}

void Table::SeatWatchedPlayer(int rel, std::uint8_t seat, const PlayerInfoRecord& player)
{
    SeatRecord& record = vb::At(hands.custom, rel);
    record.seat = seat;
    record.name = player.Account;
    vb::At(PlayerInfoTable, rel) = player;
}

void Table::MarkDealerSeat(std::uint8_t seatMask)
{
    for (SeatRecord& record : hands.custom) {
        if (record.seat != seatMask)
            continue;
        record.IsDealer = vb::kTrue;
        break;
    }
}

void TableModel::GiveVoices(const QString& code, const std::array<QString, 4>& variants)
{
    constexpr std::uint8_t kVoiceOfWomen = 2, kVoiceOfMen = 3;
    for (std::size_t k = 0; k < PlayerInfoTable.size(); ++k) {
        PlayerInfoRecord& player = PlayerInfoTable[k];
        if (player.Gender > 1)
            continue;
        player.VoiceCode = code;
        player.VoiceVariant = variants[k];
    }
    for (PlayerInfoRecord& player : PlayerInfoTable)
        player.VoiceNumber = player.Gender == 0 ? kVoiceOfWomen : kVoiceOfMen;
}

// ---- Steps of the hand's frames: snapshot ------------------------------------------------------

int TableModel::CountSnapshotSeat(int rel)
{
    if (rel == 0)
        PlayerInfoTable[0].WatchedHandVisible = 0;
    return ++SeatedCount;
}

// ---- The match room's standings ----------------------------------------------------------------

void Table::EmptySeats()
{
    SeatedCount = 0;
    for (SeatRecord& seat : hands.custom)
        seat.seat = 0;
}
