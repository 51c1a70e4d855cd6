// The answer to a reconnect request, and the start of a table snapshot.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_reconnect.h"
#include "protocol/protocol.h"

void handlers::OnReconnectReply(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnReconnectReply");
}

void handlers::OnSnapshotStart(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnSnapshotStart");
}
