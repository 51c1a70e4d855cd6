// A player leaving the table, and the game given up by the server.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_leaving.h"
#include "protocol/protocol.h"

void handlers::OnPlayerLeft(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnPlayerLeft");
}

void handlers::OnGameAborted(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnGameAborted");
}
