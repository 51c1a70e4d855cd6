// The link with the lobby window, found by its caption on the window bus: restoring and minimising
// it, posting status messages to it, the common error exit, and the main window's procedure that
// answers the lobby's four messages.

#include "app/client.h"
#include "app/main_form.h"
#include "platform/window_bus.h"
#include "session/session.h"

namespace {

constexpr std::uint32_t WM_CLOSE = 0x0010;

} // namespace

namespace {

// Sends WM_SYSCOMMAND to the lobby window; ends the program when there is no such window. A lobby
// that is slow to read its messages is still there: the message is then lost, not the program.
void sendToLobby(Client& c, const QString& caption, std::uint32_t command, int statusWhenGone)
{
    if (caption.trimmed().isEmpty())
        return;
    if (!windowbus::findWindow(caption)) {
        qCInfo(lcSession) << "the lobby window is gone";
        c.end(statusWhenGone);
    }
    if (!windowbus::postMessage(caption, WM_SYSCOMMAND, command, 0))
        qCWarning(lcSession) << "the lobby window did not take its message" << Qt::hex << command;
}

} // namespace

void Session::RestoreLobbyWindow(int statusWhenGone)
{
    sendToLobby(c, lobby.LobbyCaption, SC_RESTORE, statusWhenGone);
}

void Session::MinimizeLobbyWindow(int statusWhenGone)
{
    sendToLobby(c, lobby.LobbyCaption, SC_MINIMIZE, statusWhenGone);
}

void Session::PostToLobby(std::uint32_t msg)
{
    windowbus::postMessage(lobby.LobbyCaption, msg, 0, 0);
}

void Session::ErrorExit()
{
    RestoreLobbyWindow(ProgramEnd::kError);
    c.end(ProgramEnd::kError);
}

void Session::HookLobbyMessages()
{
    const QString caption = c.mainForm().Caption();
    // Answering to the lobby's caption would make the client its own lobby: what it posts to the
    // lobby (the notice before each login among it) would come back to it as the lobby's request.
    if (caption == lobby.LobbyCaption) {
        qCWarning(lcSession) << "the window's caption is the lobby's" << caption
                             << "- the lobby's messages will not arrive";
        return;
    }
    if (!lobby.MainWindowBinding.bind(caption))
        qCWarning(lcSession) << "another window is already called" << caption
                             << "- the lobby's messages will not arrive";
}

void Session::UnhookLobbyMessages()
{
    lobby.MainWindowBinding.unbind();
}

int Session::subwndproc(std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam)
{
    switch (msg) {
    case LobbyMsgBusy:
        lobby.LobbyHwnd = windowbus::findWindow(lobby.LobbyCaption) ? 1 : 0;
        if (lobby.LobbyHwnd != 0)
            PostToLobby(GameRunning ? LobbyMsgBusy : LobbyMsgLeft);
        return 0;
    case LobbyMsgClose:
        lobby.LobbyHwnd = windowbus::findWindow(lobby.LobbyCaption) ? 1 : 0;
        if (lobby.LobbyHwnd == 0)
            return 0;
        if (LoginAwaited) {
            PostToLobby(LobbyMsgLoginPending);
            return 0;
        }
        if (GameRunning) {
            PostToLobby(LobbyMsgBusy);
            return 0;
        }
        if (connection.IsConnected()) {
            tick.LinkWatchOn = false;
            tick.LinkWatchTicks = 0;
            SendLeaveTable();
        }
        ResetTableState();
        PostToLobby(LobbyMsgLeft);
        return 0;
    case LobbyMsgLeft:
        // Unlike a close request, this one is not answered: the lobby hears nothing back.
        if (connection.IsConnected()) {
            tick.LinkWatchOn = false;
            tick.LinkWatchTicks = 0;
            SendLeaveTable();
        }
        ResetTableState();
        return 0;
    case LobbyMsgReconnect: {
        LoginAwaited = true;
        // The connection of start-up is no longer the one to wait for.
        ConnectWatch.stop();
        ConnectToServer();
        if (cmdLine.ConnectMode == 0) {
            if (!Connected) {
                c.table.ResetTableForHand();
                c.table.ClearTableDisplay();
                c.table.SetInit();
                Connected = true;
            }
            c.tick.Start();
        }
        c.mainwindow.ShowStartButtonReady();
        c.table.clock.HideCountdown();
        return 0;
    }
    default:
        return OldWndProc(msg, wParam, lParam);
    }
}

int Session::OldWndProc(std::uint32_t msg, std::uint32_t wParam, std::uint32_t /*lParam*/)
{
    MainForm& form = c.mainForm();
    if (msg == WM_SYSCOMMAND && wParam == SC_RESTORE)
        form.showRestored();
    else if (msg == WM_SYSCOMMAND && wParam == SC_MINIMIZE)
        form.minimise();
    else if (msg == WM_CLOSE)
        form.close();
    return 0;
}
