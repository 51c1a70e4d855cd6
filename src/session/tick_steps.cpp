// The session's steps of the tick (app/tick.cpp lists them in order): the link watch; the table set
// up for the next hand and the ready reply; and the keep-alive timer.

#include "app/client.h"
#include "core/vb.h"
#include "net/commands.h"
#include "platform/window_bus.h"
#include "session/session.h"

namespace {

constexpr int kLinkWatchEvery = 2;

} // namespace

void Session::CountLinkTicks()
{
    ++tick.LoginTicks;
    ++tick.LinkWatchTicks;
}

void Session::LinkWatchStep()
{
    if (tick.LinkWatchTicks < kLinkWatchEvery)
        return;
    if (tick.LinkWatchOn && !connection.IsConnected()) {
        if (c.rewards.plugin.Prop_GameDllState > 0)
            c.rewards.plugin.PropPlugin.rec_state(3, vb::kFalse);
        if (!LookForLobbyWindow()) {
            qCInfo(lcSession) << "link lost and the lobby window is gone";
            c.end(ProgramEnd::kPlanned);
        }
        if (g_bCanRecon) {
            InGame = false;
            StopLinkWatch();
            LoadReconnectWindow();
        }
    }
    tick.LinkWatchTicks = 0;
}

void Session::StopLinkWatch()
{
    tick.LinkWatchOn = false;
    tick.LinkWatchTicks = 0;
}

void Session::SetUpTableForNextHand()
{
    if (Connected)
        return;
    c.table.ResetTableForHand();
    c.table.ClearTableDisplay();
    c.table.ResetSeatRecords();
    Connected = true;
}

bool Session::LookForLobbyWindow()
{
    lobby.LobbyHwnd = windowbus::findWindow(lobby.LobbyCaption) ? 1 : 0;
    return lobby.LobbyHwnd != 0;
}

void Session::SendReadyReply()
{
    CommandRecord ready;
    ready.Command = cmd::ContinueReply;
    ready.seat = c.table.hands.custom[0].seat;
    ready.Value[3] = 1;
    SendCommand(ready);
}

void Session::TimerKeepAlive_Timer()
{
    CommandRecord keepAlive;
    keepAlive.Command = cmd::KeepAlive;
    keepAlive.seat = c.table.hands.custom[0].seat;
    SendCommand(keepAlive);
}
