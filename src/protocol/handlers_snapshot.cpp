// One seat of a table snapshot.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnTableSnapshot(CommandRecord&)
{
    stubCalls << QStringLiteral("OnTableSnapshot");
}
