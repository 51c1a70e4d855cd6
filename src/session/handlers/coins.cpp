// Coin balances at a hand's end and the start countdown animation.
//
// The first CoinBalance of a hand ends it on this client: the plug-in's next frames are held and
// ContinuePrompt and PlayerLeft wait in the ring until the settlement. The fourth sends a cigarette
// order placed during the hand and gives the bet button back. A balance whose seat byte names no
// single seat is dropped.

#include "session/handlers/coins.h"
#include "app/client.h"
#include "media/animation/animation.h"
#include "net/frame_reader.h"
#include "session/handlers/drops.h"
#include "session/session.h"

#include <limits>

namespace {

// The total: bytes 16..23, a 64-bit little-endian two's-complement number.
constexpr std::size_t kTotal = 16;

constexpr int kEndFrames = 4;
constexpr int kCountdownStart = 2;
constexpr int kCountdownSteps = 3;        // 1 and 3 change nothing
constexpr std::size_t kCountdownWord = 8; // Value(0)
constexpr int kCountdownFrameMs = 1500;

} // namespace

std::int32_t handlers::CoinTotal(const GameFrame& msg, int signSelector)
{
    const std::int64_t total = frame::Reader(msg).i64(kTotal, frame::LittleEndian);
    // A total that a Long cannot hold (byte 23 = 0x80 among them) is a malformed frame.
    if (total < std::numeric_limits<std::int32_t>::min() ||
        total > std::numeric_limits<std::int32_t>::max())
        throw vb::Error(vb::kOverflow, "coin total beyond a Long");
    return vb::CheckLng(signSelector == 0 ? -total : total);
}

void handlers::OnCoinBalance(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    // A total for no seat, or for several, would be counted as a seat's and end the hand.
    const auto seat = OneSeatOf(info);
    if (!seat)
        return;
    if (p.EndFrameCount == 0)
        p.connection.HoldBackAtHandEnd();
    p.GameRunning = false;

    const int d = c.table.seats.RelSeatOf(*seat);
    c.settlement.ClearSeatSheet(d);
    c.table.seats.TakeCoinBalance(d, handlers::CoinTotal(p.Msg, info.Value[1]));

    if (++p.EndFrameCount != kEndFrames)
        return;
    if (c.match.RoomKind >= 2 && !p.TimerKeepAlive.isActive())
        p.TimerKeepAlive.start();
    c.rewards.bets.HandBalancesIn();
    p.EndFrameCount = 0;
}

void handlers::OnCountdownAnimation(Session& p, const CommandRecord& info)
{
    if (info.Value[0] != kCountdownStart) {
        if (info.Value[0] < 1 || info.Value[0] > kCountdownSteps)
            handlers::LogDropped(
                info, "value " + std::to_string(frame::Reader(p.Msg).u16(kCountdownWord)) +
                          " names no countdown step");
        return;
    }
    p.c.mainwindow.PlayStartCountdown(kCountdownFrameMs);
}
