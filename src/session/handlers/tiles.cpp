// Tiles moving during a hand: deal, discard, draw, claim operation and reveal. Each hands the tiles
// to the table display, or to its spectator twin while watching.
//
// A seat byte must name one seat: a frame whose low nibble has no bit or several bits is dropped
// and logged, since no seat record could take it. An operation that names no claim and revealed
// values that name no tile are taken as they always were, and logged.

#include "session/handlers/tiles.h"

#include "app/client.h"
#include "core/vb.h"
#include "net/frame_reader.h"
#include "session/handlers/drops.h"
#include "session/session.h"
#include "table/tiles.h"

#include <bit>

namespace {

constexpr int kDiscardSound = 2; // SoundNames: "dapai.wav"
constexpr int kDealSound = 3;    // SoundNames: "qupai.wav"
constexpr int kDealCodes = 12;
constexpr std::size_t kDealOffset = 16;
constexpr int kMostDealtPerSeat = 13; // three groups of four at most
constexpr int kClaimBits = 0x3FF;     // pass .. wind egg

// Header value i as it came on the wire: "0xffff".
std::string wireValue(const GameFrame& msg, std::size_t i)
{
    return QStringLiteral("0x%1").arg(frame::Reader(msg).u16(8 + 2 * i), 0, 16).toStdString();
}

void playEffect(Client& c, int sound)
{
    c.media.PlayAtFullVolume(c.media.SoundNames[static_cast<std::size_t>(sound)]);
}

// A claimed tile counts only as a tile; a rank outside 1..9 is a malformed frame.
void countClaimed(Client& c, int code, int times)
{
    const int rank = tiles::Rank(code);
    if (rank < 1 || rank > 9)
        throw vb::Error(vb::kSubscriptOutOfRange, "claimed tile with no rank");
    c.ownPlay.autoTurn.CountSeenTile(code, times);
}

} // namespace

void handlers::OnDeal(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    c.table.walls.BeginDeal();
    playEffect(c, kDealSound);
    // A count below one group deals nothing.
    if (info.Value[1] > kMostDealtPerSeat)
        throw vb::Error(vb::kSubscriptOutOfRange, "more than three groups dealt");
    const int groups = vb::CInt(info.Value[1] / 4.0);
    const frame::Reader body(p.Msg);
    std::array<std::int16_t, kDealCodes> codes{};
    for (int k = 0; k < kDealCodes; ++k) {
        const std::size_t at = kDealOffset + 2 * static_cast<std::size_t>(k);
        codes[static_cast<std::size_t>(k)] =
            static_cast<std::int16_t>(tiles::CodeFromDealPair(body.byte(at), body.byte(at + 1)));
    }
    const int own = Seats::SeatIndexFromBit(c.table.hands.custom[0].seat);
    for (int g = 0; g < groups; ++g) {
        std::array<std::int16_t, 4> group{};
        for (std::size_t j = 0; j < 4; ++j)
            group[j] = codes[static_cast<std::size_t>(4 * g) + j];
        for (int j = 0; j < 4; ++j) {
            const std::uint8_t seat =
                Seats::SeatBitFromIndex(static_cast<std::uint8_t>((own + j) % 4));
            playEffect(c, kDealSound);
            p.ViewAddTilesToHand(seat, 4, group);
        }
    }
}

void handlers::OnDiscard(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    c.ownPlay.EndTurn();
    playEffect(c, kDiscardSound);
    const auto seat = OneSeatOf(info);
    if (!seat)
        return;
    p.ViewShowDiscard(*seat, info.Value[3], static_cast<std::int16_t>(c.table.hands.LastTileImage));
    if (!p.IsSpectator)
        c.ownPlay.autoTurn.CountSeenTile(info.Value[3], 1);
}

void handlers::OnDrawTile(Session& p, const CommandRecord& info)
{
    p.c.ownPlay.EndTurn();
    const auto seat = OneSeatOf(info);
    if (!seat)
        return;
    p.ViewAddTilesToHand(*seat, 1, info.Value);
}

void handlers::OnClaimOperation(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    Table& t = c.table;
    c.ownPlay.EndTurn();
    const auto seat = OneSeatOf(info);
    if (!seat)
        return;
    const std::array<std::int16_t, 3> tiles{info.Value[1], info.Value[2], info.Value[3]};
    const std::int16_t op = info.Value[0];
    if (!std::has_single_bit(static_cast<unsigned>(op)) || (op & ~kClaimBits) != 0)
        handlers::LogTaken(info, "operation " + wireValue(p.Msg, 0) + " names no claim",
                           "one with nothing to lay");
    if (p.IsSpectator) {
        c.spectator.SpectatorApplyClaimOperation(op, *seat, tiles);
        return;
    }
    switch (op) {
    case 4:
    case 8:
        countClaimed(c, tiles[0], 1);
        countClaimed(c, tiles[1], 1);
        break;
    case 16:
        countClaimed(c, tiles[2], 3);
        break;
    case 64:
        countClaimed(c, tiles[2], 1);
        break;
    case 512:
        for (std::int16_t tile : tiles)
            countClaimed(c, tile, 1);
        break;
    case 2:
        t.hands.MarkTingSeat(t.seats.RelSeatOf(*seat));
        break;
    default:
        break;
    }
    if (op == 128)
        t.bao.ShowWinningBao(info.Value[2], info.Value[3]);
    c.claims.ApplyClaimOperation(op, *seat, tiles);
}

void handlers::OnRevealTiles(Session& p, const CommandRecord& info)
{
    const auto seat = OneSeatOf(info);
    if (!seat)
        return;
    // Another seat's hand takes the values from the last one on, one for each tile it holds; a
    // code that is no tile shows its back (0 is the padding of a short hand).
    const Table& t = p.c.table;
    const int rel = t.seats.RelSeatOf(*seat);
    const int taken = rel == 0 ? 0 : std::min(4, t.hands.custom[static_cast<std::size_t>(rel)].sum);
    std::string noTile;
    for (int j = 0; j < taken; ++j) {
        const auto i = static_cast<std::size_t>(3 - j);
        const int code = tiles::CodeFromWire(info.Value[i]);
        if (code != 0 && !tiles::IsTileCode(code))
            noTile += (noTile.empty() ? "" : " ") + wireValue(p.Msg, i);
    }
    if (!noTile.empty())
        handlers::LogTaken(info, "tile values " + noTile + " name no tile",
                           "tiles showing their backs");
    p.c.table.hands.RevealHand(*seat, info.Value);
}
