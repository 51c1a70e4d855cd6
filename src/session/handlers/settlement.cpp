// The four settlement frames of a hand's end: each fills its seat's row of the result table, the
// fourth hands the result to the score sheet, or to the props plug-in while it runs. A frame whose
// seat byte names no single seat is dropped.

#include "session/handlers/settlement.h"
#include "app/client.h"
#include "net/frame_reader.h"
#include "session/handlers/drops.h"
#include "session/session.h"

#include <optional>

namespace {

constexpr std::size_t kAmount = 16; // bytes 16..23, byte 24 = 2 negates
constexpr std::size_t kTitle = 25;
constexpr std::size_t kTitleBytes = 16;
constexpr std::size_t kRemark = 235;
constexpr std::size_t kRemarkBytes = 21;
constexpr std::uint8_t kNegative = 2;
constexpr int kEndFrames = 4;

// A 15-bit magnitude, little-endian, at offset (its high byte must stay below 128), negated when
// the sign byte says so.
std::int32_t SignedWord(const frame::Reader& m, std::size_t offset, std::optional<std::size_t> sign)
{
    const std::int32_t v = m.u16(offset, frame::LittleEndian);
    if (v >= 0x8000)
        throw vb::Error(vb::kOverflow, "settlement number beyond an Integer");
    return sign && m.byte(*sign) == kNegative ? -v : v;
}

// Bytes 16..23: a 64-bit little-endian number, two's complement when byte 23 is above 128, in
// double precision; byte 24 = 2 negates it.
double Amount(const frame::Reader& m)
{
    double a = 0;
    if (m.byte(kAmount + 7) <= 128) {
        for (int j = 7; j >= 0; --j)
            a = a * 256 + m.byte(kAmount + j);
    } else {
        for (int j = 7; j >= 0; --j)
            a = a * 256 + (255 - m.byte(kAmount + j));
        a = -(a + 1);
    }
    return m.byte(kAmount + 8) == kNegative ? -a : a;
}

} // namespace

void handlers::DecodeSettlementRow(const GameFrame& msg, const CommandRecord& info, ResultRow& row,
                                   double& amount)
{
    const frame::Reader m(msg);
    ResultRow r{};
    r[CapKind] = m.byte(41);
    r[Banker] = m.byte(42);
    r[EggSubtotal] = SignedWord(m, 43, 45);
    r[GangEggTotal] = SignedWord(m, 46, std::nullopt);
    for (int col = 6; col <= 15; ++col)
        r[col] = m.byte(48 + col - 6);
    r[RoomStake] = vb::CheckInt(std::int64_t{info.Value[0]} * 256 + info.Value[1]);
    r[CoinKind] = info.Value[3];
    for (int col = 16; col <= 19; ++col)
        r[col] = m.byte(58 + col - 16);
    r[FanSubtotal] = SignedWord(m, 62, 64);
    r[ClosedHand2] = m.byte(65);
    row = r;
    amount = Amount(m);
}

void handlers::OnHandSettlement(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    Settlement& s = c.settlement;
    // A row for no seat, or for several, would overwrite a seat's row and count as its frame.
    const auto seat = OneSeatOf(info);
    if (!seat)
        return;
    const frame::Reader body(p.Msg);
    const int r = c.table.seats.RelSeatOf(*seat);

    // Decoded whole before anything is written: a malformed frame leaves the tables as they were.
    ResultRow row{};
    double amount = 0;
    DecodeSettlementRow(p.Msg, info, row, amount);
    s.TakeSettlementRow(
        r, row, amount,
        body.text(kRemark, kRemarkBytes, gbk::ByteRule::MixedTrailPastEnd).trimmed());
    // The level title: byte pairs until a pair starting with 0.
    c.table.seats.SetSeatLevelTitle(r, body.text(kTitle, kTitleBytes, gbk::ByteRule::BytePairs));

    if (++p.EndFrameCount != kEndFrames)
        return;
    Rewards& rw = c.rewards;
    if (rw.plugin.Prop_GameDllState > 0) {
        // The plug-in's result of the hand comes first (the props step settles it).
        rw.plugin.StartPropHandResult();
        return;
    }
    s.ShowSettlement();
}
