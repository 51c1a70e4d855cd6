// The answer to a reconnect request, and the start of a table snapshot.
// Not built yet: each handler does nothing.

#include "protocol/handlers_reconnect.h"
#include "protocol/protocol.h"

void handlers::OnReconnectReply(Protocol&, const CommandRecord&) {}

void handlers::OnSnapshotStart(Protocol&, const CommandRecord&) {}
