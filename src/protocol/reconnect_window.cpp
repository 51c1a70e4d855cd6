// The hidden reconnect window, which asks the server again and again to take the player back.

#include "protocol/protocol.h"

void Protocol::LoadReconnectWindow()
{
    // Not built yet.
    stubCalls << QStringLiteral("LoadReconnectWindow");
}
