// Coin balances at a hand's end and the start countdown animation.
//
// The first CoinBalance of a hand ends it on this client: the plug-in's next frames are held and
// ContinuePrompt and PlayerLeft wait in the ring until the settlement. The fourth sends a cigarette
// order placed during the hand and gives the bet button back.

#include "session/handlers/coins.h"
#include "app/client.h"
#include "mainwindow/table_controls.h"
#include "media/animation/animation.h"
#include "net/frame_reader.h"
#include "rewards/bet_controls.h"
#include "session/session.h"

#include <limits>

namespace {

// The total: bytes 16..23, a 64-bit little-endian two's-complement number.
constexpr std::size_t kTotal = 16;

constexpr int kEndFrames = 4;
constexpr int kBetButtonPicture = 652;
constexpr int kCountdownStart = 2;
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
    Rewards& r = c.rewards;
    if (p.EndFrameCount == 0)
        p.connection.HoldBackAtHandEnd();
    c.table.RoundFlag = 0;
    p.GameRunning = false;

    const int d = c.table.RelSeatOf(info.seat & 15);
    c.settlement.sheet.State[d].clear();
    c.settlement.sheet.State[d + 4].clear();
    c.table.custom[d].CoinTotal = handlers::CoinTotal(p.Msg, info.Value[1]);

    if (++p.EndFrameCount != kEndFrames)
        return;
    if (c.match.RoomKind >= 2 && !p.TimerKeepAlive.isActive())
        p.TimerKeepAlive.start();
    r.bets.OrderPendingBuy();
    ui::Image& chip = r.bets.controls().strip.Img_chip_bt;
    chip.setEnabled(true);
    c.media.LoadResGif(kBetButtonPicture, QStringLiteral("GIF"), chip);
    chip.Tag = QStringLiteral("0");
    r.bets.ResendBet();
    p.EndFrameCount = 0;
}

void handlers::OnCountdownAnimation(Session& p, const CommandRecord& info)
{
    if (info.Value[0] != kCountdownStart)
        return;
    TableControls& ui = p.c.mainwindow.controls();
    ui.Picture_ani1.Move(458 * p.c.scale.ScaleX, 370 * p.c.scale.ScaleY, 111 * p.c.scale.ScaleX,
                         133 * p.c.scale.ScaleY);
    for (ui::Image* picture : {&ui.Picture_ani1, &ui.Picture_ani2, &ui.Picture_ani3})
        picture->ZOrder(0);
    auto whole = [](double v) { return static_cast<int>(vb::RoundHalfEven(v)); };
    media::Animation& animation = p.GlobalAnimation();
    animation.SetControl(&ui.Timer_ani, {&ui.Picture_ani1, &ui.Picture_ani2, &ui.Picture_ani3},
                         whole(ui.Picture_ani1.Top()), whole(ui.Picture_ani1.Left()),
                         whole(ui.Picture_ani1.Width()), whole(ui.Picture_ani1.Height()), true);
    animation.Play(true, kCountdownFrameMs, false);
    // The main window's Timer_ani tick turns the pages; until it runs, the first page shows.
    animation.Render();
    p.CountdownAnimOn = vb::kTrue;
}

media::Animation& Session::GlobalAnimation()
{
    if (!globalAnimation_)
        globalAnimation_ = std::make_unique<media::Animation>();
    return *globalAnimation_;
}

void Session::StopCountdownAnimation()
{
    GlobalAnimation().Play(false, 1000, false);
    CountdownAnimOn = vb::kFalse;
}
