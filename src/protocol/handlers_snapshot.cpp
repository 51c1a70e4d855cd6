// One seat of a table snapshot.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_snapshot.h"
#include "protocol/protocol.h"

void handlers::OnTableSnapshot(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnTableSnapshot");
}
