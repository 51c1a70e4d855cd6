// The hidden reconnect window, which asks the server again and again to take the player back.

#include "protocol/protocol.h"

#include "platform/logging.h"

void Protocol::LoadReconnectWindow()
{
    // Not built yet.
    standIn("protocol", QStringLiteral("LoadReconnectWindow"));
}
