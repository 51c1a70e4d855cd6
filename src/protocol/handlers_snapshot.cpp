// One seat of a table snapshot.
// Not built yet: each handler does nothing.

#include "protocol/handlers_snapshot.h"
#include "protocol/protocol.h"

void handlers::OnTableSnapshot(Protocol&, const CommandRecord&) {}
