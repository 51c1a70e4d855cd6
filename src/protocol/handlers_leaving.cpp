// A player leaving the table, and the game given up by the server.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnPlayerLeft(CommandRecord&)
{
    stubCalls << QStringLiteral("OnPlayerLeft");
}

void Protocol::OnGameAborted(CommandRecord&)
{
    stubCalls << QStringLiteral("OnGameAborted");
}
