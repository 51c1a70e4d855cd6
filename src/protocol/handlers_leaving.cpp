// A player leaving the table, and the game given up by the server.
// Not built yet: each handler does nothing.

#include "protocol/handlers_leaving.h"
#include "protocol/protocol.h"

void handlers::OnPlayerLeft(Protocol&, const CommandRecord&) {}

void handlers::OnGameAborted(Protocol&, const CommandRecord&) {}
