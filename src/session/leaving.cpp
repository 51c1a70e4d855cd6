// Leaving the table without ending the program: the leave frame, and the reset to a client that
// sits at no table (minimised, no connection, empty seats), from which the lobby can seat the
// player again.

#include "app/client.h"
#include "app/main_form.h"
#include "net/commands.h"
#include "net/frame_writer.h"
#include "session/session.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

// The hand-history file beside the program.
constexpr const char* kHistoryFile = "info.KP";

// The scheduler's switches and counters, and the emoticon state, as leaving the table sets them.
void silenceScheduler(Session& p, Chat& chat)
{
    p.connection.GoSilent();
    p.tick.LoginPending = p.tick.LinkWatchOn = false;
    p.c.table.clock.StopBlinking();
    p.tick.LoginWaitingForLink = false;
    chat.ResetEmoticons();
    p.tick.LinkWatchTicks = 0;
    p.c.ownPlay.HaltTurnCountdown();
    p.c.ownPlay.ContinueCountdown.Stop();
    p.c.claims.StopClaimBubble();
}

} // namespace

GameFrame Session::LeaveFrame() const
{
    GameFrame frame{};
    frame::Writer(frame).byte(3, cmd::ContinueReply).byte(6, c.table.hands.custom[0].seat);
    return frame; // Value(3) = 0: leaving, not ready
}

void Session::SendLeaveTable()
{
    const GameFrame frame = LeaveFrame();
    silenceScheduler(*this, c.chat);
    c.tick.Stop();
    TimerKeepAlive.stop();
    // Straight to the socket: frames still queued in SendRing are never sent.
    connection.SendNow(frame);
    c.clock().waitSeconds(Reconnected ? 0.8 : 0.4);
    g_bCanRecon = false;
    c.mainwindow.EndSeatShuffle();
    c.mainwindow.HideShufflePage();
}

void Session::ResetTableState()
{
    MainWindow& mw = c.mainwindow;
    // No hand, no tick, no notices.
    GameRunning = false;
    mw.LockStartButton();
    silenceScheduler(*this, c.chat);
    connection.StopHoldingBack();
    c.tick.Stop();
    TimerKeepAlive.stop();
    ConnectWatch.stop();
    c.chat.ClearNoticeLines();

    // The connection closed.
    connection.Close();
    LoginAwaited = false;
    while (connection.IsConnected())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The player has left this table: no more attempts to get back to it.
    UnloadReconnectWindow();

    // The seats emptied (account, name tag, voice and user id stay).
    for (int i = 0; i < 4; ++i)
        c.table.seats.EmptySeatWithCoins(i);
    c.table.seats.ClearSeatNumbers();
    c.table.seats.StopVipBadges();
    mw.HideRulesWindow();

    // The hand history of this table goes: its windows emptied and hidden, its file deleted.
    c.settlement.ClearHistory();
    const QString history = QDir(c.appDir()).filePath(QLatin1String(kHistoryFile));
    if (QFile::exists(history))
        QFile::remove(history);

    // Bubbles, the chat history, counters, the bao tile; the window minimised.
    c.claims.HideClaimBubbles();
    c.chat.ClearTalkHistory();
    OpponentCount = 0;
    GameRunning = false;
    c.rewards.bets.StopDeferringBuying();
    c.rewards.bets.DropPendingBuy();
    c.table.bao.HideBaoTile();
    Connected = false;
    c.mainForm().minimise();
    // Either dialog may have called this reset: an unloaded one goes once its click is over. The
    // start button shows its start face again.
    c.unloadOtherExit();
    mw.ResetForNoTable();

    // The speech bubbles, the props plug-in.
    c.chat.CloseSpeakBoxes();
    if (c.rewards.plugin.Prop_GameDllState > 0) {
        int mode = 0;
        c.rewards.plugin.ExitPropPlugin(mode);
    }

    // Chat line, wealth, match panels, bet and jade-task panels.
    c.chat.ClearChatBox();
    c.table.wealth.ClearWealth();
    c.match.HideMatchEntryAndPanels();
    c.rewards.bets.InitPrizeChipPanel();
    c.rewards.jade.InitJadeTaskPanel();
}
