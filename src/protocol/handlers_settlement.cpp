// The four settlement frames of a hand's end.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_settlement.h"
#include "protocol/protocol.h"

void handlers::OnHandSettlement(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnHandSettlement");
}
