#pragma once
// The link with the lobby window: the window messages the two exchange, and how the client finds
// the lobby and is found by it.

#include "platform/window_bus.h"

#include <QString>
#include <cstdint>

// Window messages between the lobby and the client.
enum LobbyMessage : std::uint32_t {
    LobbyMsgReconnect = 22,
    LobbyMsgClose = 771,
    LobbyMsgLeft = 1024,
    LobbyMsgBusy = 1125,
    LobbyMsgLoginPending = 1126,
    LobbyMsgHandStarted = 1127,
};

struct LobbyLink {
    QString LobbyCaption;
    int LobbyHwnd = 0; // 1 when the last look-up found the lobby window, else 0
    // Hooking: the main window is found by its caption on the window bus from the end of
    // start-up until it unloads.
    WindowBinding MainWindowBinding;
};
