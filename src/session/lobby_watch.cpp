// Ending with the lobby: the client never outlives its lobby window, and a request to end from
// outside (SIGTERM, SIGINT, the session closing) leaves the table as closing the window does.

#include "app/client.h"
#include "platform/window_bus.h"
#include "session/session.h"

namespace {

// The server hears that the player goes; a failure here does not keep the program from ending.
void leaveTableIfConnected(Session& p)
{
    p.LobbyWatch.setEnabled(false);
    try {
        if (p.connection.IsConnected())
            p.SendLeaveTable();
    } catch (const std::exception& e) {
        qCWarning(lcSession) << "leaving the table failed:" << e.what();
    }
}

} // namespace

void Session::LobbyWatch_Timer()
{
    if (lobby.LobbyCaption.trimmed().isEmpty() || windowbus::findWindow(lobby.LobbyCaption))
        return;
    qCInfo(lcSession) << "the lobby window is gone: the client ends";
    leaveTableIfConnected(*this);
    Form_Unload();
}

void Session::Form_Terminate()
{
    qCInfo(lcSession) << "asked to end";
    leaveTableIfConnected(*this);
    RestoreLobbyWindow(); // ends the program at once when the lobby is gone
    Form_Unload();
}
