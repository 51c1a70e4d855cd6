// A player leaving the table, and the game given up by the server.

#include "session/handlers/leaving.h"

#include "app/client.h"
#include "net/frame_reader.h"
#include "platform/message_box.h"
#include "session/other_exit.h"
#include "session/session.h"

#include <QTime>
#include <algorithm>

namespace {

constexpr std::size_t kNameRaised = 8;
constexpr std::size_t kShortCountdown = 11;
constexpr std::size_t kNameOffset = 16, kNameBytes = 16;
constexpr std::size_t kAbortTextOffset = 16, kAbortTextBytes = 200;
constexpr int kShortContinueSeconds = 10, kContinueSeconds = 15;

// The name of the player who left. The server may send the first byte one higher than it is (byte
// 8 = 1); a first byte of 0 leaves no name.
QString leaverName(const GameFrame& msg)
{
    const frame::Reader body(msg);
    std::array<std::uint8_t, kNameBytes> name{};
    std::ranges::copy(body.bytes(kNameOffset, kNameBytes), name.begin());
    if (body.byte(kNameRaised) == 1 && name[0] != 0)
        --name[0];
    return frame::Reader(name).text(0, kNameBytes, gbk::ByteRule::SingleBytes);
}

// Opponent i's seat emptied: its display, its records and its share of the wealth label.
void emptySeat(Session& p, int i)
{
    Client& c = p.c;
    p.Connected = false;
    p.OpponentCount = std::max(0, p.OpponentCount - 1);
    const QTime now = c.clock().now().time();
    const QString notice =
        c.table.seats.PlayerInfoTable[static_cast<std::size_t>(i)].Nick +
        QStringLiteral("退出了游戏 %1:%2:%3").arg(now.hour()).arg(now.minute()).arg(now.second());
    c.table.seats.EmptySeatWithCoins(i);
    c.chat.ShowOnlyNotice(notice);
    if (c.rewards.plugin.Prop_GameDllState > 0)
        c.rewards.plugin.PropPlugin.ClearUser(i);
    c.table.wealth.DropSeatWealth(i);
}

void startContinueCountdown(Session& p)
{
    Client& c = p.c;
    MainWindow& mw = c.mainwindow;
    int seconds =
        frame::Reader(p.Msg).byte(kShortCountdown) == 1 ? kShortContinueSeconds : kContinueSeconds;
    if (mw.BossKeyActive != 0)
        seconds = 1;
    // The digits keep the colour the last countdown left them in.
    p.c.ownPlay.StartContinueCountdown(seconds, true);
}

} // namespace

void handlers::OnPlayerLeft(Session& p, const CommandRecord&)
{
    Client& c = p.c;
    MainWindow& mw = c.mainwindow;
    Table& t = c.table;
    mw.CallOffSeatShuffle();

    // An empty name matches nobody, not even an own record that has no name yet.
    const QString name = leaverName(p.Msg);
    if (!name.isEmpty() && name == t.hands.custom[0].name) {
        qCInfo(lcSession) << "the server says the own player left";
        c.end(ProgramEnd::kPlanned);
    }
    for (int i = 1; i <= 3; ++i)
        if (!name.isEmpty() && t.hands.custom[static_cast<std::size_t>(i)].name == name)
            emptySeat(p, i);

    c.rewards.plugin.PlayerLeftTable();
    t.seats.ClearSeatNumbers();
    if (p.ContinueArmed != 0) {
        mw.AwaitReadyPress();
        p.GameRunning = false;
        p.Connected = false;
        p.c.rewards.bets.StopDeferringBuying();
        if (!p.IsSpectator)
            startContinueCountdown(p);
    }
    p.ContinueArmed = vb::kTrue;
    if (!p.TimerKeepAlive.isActive())
        p.TimerKeepAlive.start();
    p.c.mainwindow.StopCountdownAnimation();
    if (p.IsSpectator) {
        c.msgBox(QStringLiteral("有用户退出，旁观结束！"), vbmsg::OKOnly,
                 QStringLiteral("沃岚麻将"));
        c.end(ProgramEnd::kPlanned);
    }
}

void handlers::OnGameAborted(Session& p, const CommandRecord&)
{
    Client& c = p.c;
    QString text =
        frame::Reader(p.Msg).text(kAbortTextOffset, kAbortTextBytes, gbk::ByteRule::Mixed);
    if (text.isEmpty())
        text = p.RoundComplete != 0
                   ? QStringLiteral("有用户退出，请退出重新开始游戏!")
                   : QStringLiteral("一圈未打完,有用户退出已被扣分，请退出重新开始游戏!");
    p.OtherExitText = text;
    p.c.ownPlay.ContinueCountdown.Stop();
    p.StopLinkWatch();
    p.GameRunning = false;
    c.mainwindow.LeaveOnNextStart();
    p.Connected = false;
    p.ClearOpponentSeats();
    p.c.rewards.bets.StopDeferringBuying();
}
