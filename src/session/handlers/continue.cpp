// What happens between two hands, by the prompt's kind: the hand is over (continue countdown,
// seat shuffle, wealth multiple), players have left, the next hand has a dealer, players are short
// of coins.

#include "session/handlers/continue.h"
#include "app/client.h"
#include "app/main_form.h"
#include "media/animation/animation.h"
#include "net/frame_reader.h"
#include "session/session.h"

namespace {

enum PromptKind : int { HandOver = 0, PlayersLeft = 1, NextHand = 2 };

// The wealth multiple (bytes 16..19) and the reconnect ticket (bytes 268..271): 32-bit
// little-endian numbers whose top byte must stay below 128.
constexpr std::size_t kWealth = 16;
constexpr std::size_t kTicket = 268;

constexpr int kHandOverCountdown = 12;

std::int32_t PositiveLong(const GameFrame& msg, std::size_t offset)
{
    const std::int32_t v = frame::Reader(msg).i32(offset, frame::LittleEndian);
    if (v < 0)
        throw vb::Error(vb::kOverflow, "prompt number beyond a Long");
    return v;
}

// Shows the continue countdown at `seconds` in the turn countdown's place.
void StartContinueCountdown(Session& p, int seconds)
{
    p.c.table.clock.PlaceCountdown();
    p.c.ownPlay.StartContinueCountdown(seconds);
}

void OnHandOver(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    MainWindow& mw = c.mainwindow;
    if (info.Value[1] == 0)
        p.RoundComplete = vb::kTrue;
    if (p.ContinueArmed != 0) {
        p.ContinueArmed = vb::kFalse;
        p.GameRunning = false;
        p.c.rewards.bets.StopDeferringBuying();
        if (!p.IsSpectator) {
            c.chat.ShowContinueNotices();
            mw.AwaitReadyPress();
            // The countdown starts at 12 although the notice promises 15 seconds.
            StartContinueCountdown(p, kHandOverCountdown);
            if (info.Value[1] == 1)
                mw.MarkSeatShufflePending();
            mw.PlaceSeatShuffle();
            mw.ArmSeatShuffle();
            if (info.Value[2] == 1)
                mw.ShowArmedSeatShuffle();
        }
    }
    if (info.Value[2] == 1)
        return;
    c.table.wealth.SetWealthMultiple(PositiveLong(p.Msg, kWealth));
}

// The seats whose bit is set in mask, in bit order 1, 2, 4, 8.
template <typename F> void ForEachSeatBit(int mask, F&& f)
{
    for (int i = 0; i < 4; ++i) {
        if (mask & (1 << i))
            f(static_cast<std::uint8_t>(1 << i));
    }
}

void OnPlayersLeft(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    const int stay = info.seat & 15;
    if (stay == 15)
        return;
    const int gone = 15 - stay;
    // The own player is gone when its bit is anywhere in the mask.
    if (gone & c.table.hands.custom[0].seat) {
        qCInfo(lcSession) << "the own player has left the table";
        if (c.rewards.plugin.Prop_GameDllState > 0) {
            int mode = 0;
            c.rewards.plugin.ExitPropPlugin(mode);
        }
        p.connection.Close();
        p.Form_Unload();
    }
    p.Connected = false;
    p.c.rewards.bets.StopDeferringBuying();
    QStringList names;
    ForEachSeatBit(gone, [&](std::uint8_t bit) {
        names << p.c.table.seats.PlayerInfoTable[c.table.seats.RelSeatOf(bit)].Nick;
        --p.OpponentCount;
    });
    const QString who =
        (p.RoundComplete != 0 ? QStringLiteral("玩家") : QStringLiteral("一圈未打完，玩家")) +
        names.join(QStringLiteral("、"));
    const QTime now = c.clock().now().time();
    const QString time =
        QStringLiteral("%1:%2:%3").arg(now.hour()).arg(now.minute()).arg(now.second());
    if (p.RoundComplete != 0) {
        c.chat.AppendNotice(who + QStringLiteral("退出了游戏！ ") + time);
        p.OtherExitText = who + QStringLiteral("退出了游戏！游戏结束！");
    } else {
        c.chat.AppendNotice(who + QStringLiteral("逃跑，已被扣分！ ") + time);
        p.OtherExitText = who + QStringLiteral("逃跑，已被扣分，游戏结束！");
    }
    p.ClearOpponentSeats();
    if (p.IsSpectator) {
        c.msgBox(QStringLiteral("有用户退出，旁观结束！"), 0, QString());
        c.end(ProgramEnd::kPlanned);
    }
}

void OnNextHand(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    c.table.MarkNextDealer(info.seat & 15);
    MainForm& form = c.mainForm();
    if (!form.isNormalState() && c.mainwindow.BossKeyActive == 0) {
        form.showRestored();
        p.MinimizeLobbyWindow();
        form.activateWindow();
    }
    p.ReconnectTicket = PositiveLong(p.Msg, kTicket);
    c.mainwindow.HideSeatShuffle();
    p.ContinueArmed = vb::kTrue;
    p.c.rewards.bets.DeferBuying();
}

void OnShortOfCoins(Session& p, const CommandRecord& info);

} // namespace

void handlers::OnContinuePrompt(Session& p, const CommandRecord& info)
{
    p.c.mainwindow.StopCountdownAnimation();
    // An exit dialog left open through the start countdown asks its question again.
    p.c.mainwindow.ExitDialogToQuestion();
    switch (info.Value[3]) {
    case HandOver:
        OnHandOver(p, info);
        break;
    case PlayersLeft:
        OnPlayersLeft(p, info);
        break;
    case NextHand:
        OnNextHand(p, info);
        break;
    default:
        OnShortOfCoins(p, info);
        break;
    }
}

namespace {

// The own player has too few coins: the link goes without a reconnect, and the opponents' seats
// are emptied.
void LeaveTable(Session& p)
{
    Client& c = p.c;
    p.tick.LoginPending = false;
    p.g_bCanRecon = false;
    p.tick.LinkWatchOn = false;
    c.tick.Stop(); // the tick starts it again when it ends
    p.connection.Close();
    p.c.ownPlay.ContinueCountdown.Stop();
    for (int i = 1; i <= 3; ++i) {
        p.Connected = false;
        --p.OpponentCount;
        c.chat.ClearNotice();
        c.table.seats.EmptyOpponentSeat(i);
        if (c.rewards.plugin.Prop_GameDllState > 0)
            c.rewards.plugin.PropPlugin.ClearUser(i);
        c.table.wealth.ForgetSeatCoins(i);
    }
    if (p.TimerKeepAlive.isActive())
        p.TimerKeepAlive.stop();
}

void OnShortOfCoins(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    p.GameRunning = false;
    p.c.rewards.bets.StopDeferringBuying();
    c.mainwindow.CallOffSeatShuffle();

    const int shortSeats = 15 - (info.seat & 15);
    const std::uint8_t own = c.table.hands.custom[0].seat;
    QStringList others;
    ForEachSeatBit(shortSeats, [&](std::uint8_t bit) {
        if (bit != own)
            others << p.c.table.seats.PlayerInfoTable[c.table.seats.RelSeatOf(bit)].Nick;
    });
    const QString o = others.join(QStringLiteral("，"));
    QString ownPart;
    if (shortSeats & own)
        ownPart = (o.isEmpty() ? QString() : QStringLiteral("，")) + c.table.hands.custom[0].name;
    c.chat.ShowNotice(QStringLiteral("玩家") + o + ownPart +
                      QStringLiteral("金币不够，退出游戏！"));
    if (!c.mainForm().isMinimized()) {
        c.rewards.sequence.StartAfterSettlement();
    }
    if (!ownPart.isEmpty()) {
        const bool changeRoom = (info.Value[1] & own) != 0;
        if (!o.isEmpty()) {
            p.OtherExitText =
                QStringLiteral("玩家") + o +
                (changeRoom ? QStringLiteral("以及您的金币不够，请更换房间或充值后继续游戏！")
                            : QStringLiteral("以及您的金币不够，请领取低保或充值后继续游戏！"));
        } else {
            p.OtherExitText = changeRoom
                                  ? QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！")
                                  : QStringLiteral("您的金币不够，请领取低保或充值后继续游戏！");
        }
        c.rewards.plugin.LeavePropPlugin();
        p.ClearOpponentSeats();
        LeaveTable(p);
    }
    p.c.ownPlay.ContinueCountdown.Stop();
    p.GameRunning = false;
    p.Connected = false;
    if (p.IsSpectator) {
        c.msgBox(QStringLiteral("有用户退出，旁观结束！"), 0, QString());
        c.end(ProgramEnd::kPlanned);
    }
}

} // namespace
