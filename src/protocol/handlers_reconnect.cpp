// The answer to a reconnect request, and the start of a table snapshot.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnReconnectReply(CommandRecord&)
{
    stubCalls << QStringLiteral("OnReconnectReply");
}

void Protocol::OnSnapshotStart(CommandRecord&)
{
    stubCalls << QStringLiteral("OnSnapshotStart");
}
