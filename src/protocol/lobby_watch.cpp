// Ending with the lobby: the client never outlives its lobby window, and a request to end from
// outside (SIGTERM, the session closing) leaves the table as closing the window does.

#include "app/client.h"
#include "platform/window_bus.h"
#include "protocol/protocol.h"

void Protocol::LobbyWatch_Timer()
{
    if (lobby.LobbyCaption.trimmed().isEmpty() || windowbus::findWindow(lobby.LobbyCaption))
        return;
    qCInfo(lcProtocol) << "the lobby window is gone: the client ends";
    LobbyWatch.setEnabled(false);
    try {
        if (Winsock1.State() == sck::Connected)
            SendLeaveTable();
    } catch (const std::exception& e) {
        qCWarning(lcProtocol) << "leaving the table failed:" << e.what();
    }
    Form_Unload();
}

void Protocol::Form_Terminate()
{
    qCInfo(lcProtocol) << "asked to end";
    LobbyWatch.setEnabled(false);
    try {
        if (Winsock1.State() == sck::Connected)
            SendLeaveTable();
    } catch (const std::exception& e) {
        qCWarning(lcProtocol) << "leaving the table failed:" << e.what();
    }
    RestoreLobbyWindow(); // ends the program at once when the lobby is gone
    Form_Unload();
}
