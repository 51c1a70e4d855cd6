// The tick's login step: the login frame goes out once the receive ring is empty, waiting for the
// connection when it is not up yet.

#include "app/client.h"
#include "core/vb.h"
#include "net/frame_writer.h"
#include "session/session.h"

namespace {

// Threshold of the login step's tick counter.
constexpr int kLoginEvery = 4;

} // namespace

bool Session::LoginTask()
{
    if (tick.LoginTicks < kLoginEvery)
        return true;
    const bool ringEmpty = connection.ReceiveWaiting() == 0;
    if (!ringEmpty || !tick.LoginPending || tick.LoginWaitingForLink) {
        tick.LoginTicks = 0;
        return true;
    }
    PostToLobby(LobbyMsgReconnect);
    if (!connection.IsConnected()) {
        // The rest of this tick runs once the connection is up (OnWinsockConnected); until then the
        // timer stays off, as the tick would wait here.
        tick.LoginWaitingForLink = true;
        qCDebug(lcSession) << "login waits for the connection";
        return false;
    }
    SendLoginFrame();
    return true;
}

void Session::OnWinsockConnected()
{
    if (!tick.LoginWaitingForLink)
        return;
    tick.LoginWaitingForLink = false;
    if (!tick.LoginPending)
        return;
    try {
        SendLoginFrame();
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "login failed:" << e.what();
        ErrorExit();
    }
    // The waiting tick ends now, unless ticks have been started again meanwhile.
    if (!c.tick.Running())
        c.tick.FinishTick();
}

void Session::SendLoginFrame()
{
    LoginAwaited = true;
    frame::Writer(LoginFrame).bytes(kSessionOffset, SessionBytes);
    connection.SendNow(LoginFrame);
    tick.LinkWatchOn = true;
    tick.LinkWatchTicks = 0;
    tick.LoginPending = false;
    tick.LoginTicks = 0;
    if (c.rewards.plugin.Prop_GameDllState > 0)
        c.rewards.plugin.PropPlugin.rec_state(3, vb::kTrue);
    qCDebug(lcSession) << "login sent";
}
