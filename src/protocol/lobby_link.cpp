// The link with the lobby window, found by its caption on the window bus: restoring it, posting
// status messages to it, and the common error exit.

#include "app/client.h"
#include "platform/window_bus.h"
#include "protocol/protocol.h"

void Protocol::RestoreLobbyWindow(int statusWhenGone)
{
    if (LobbyCaption.trimmed().isEmpty())
        return;
    if (!windowbus::restoreWindow(LobbyCaption)) {
        qCInfo(lcProtocol) << "the lobby window is gone";
        c.end(statusWhenGone);
    }
}

void Protocol::PostToLobby(std::uint32_t msg)
{
    windowbus::postMessage(LobbyCaption, msg, 0, 0);
}

void Protocol::ErrorExit()
{
    RestoreLobbyWindow(ProgramEnd::kError);
    c.end(ProgramEnd::kError);
}
