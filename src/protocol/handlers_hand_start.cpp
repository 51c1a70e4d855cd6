// The start of a hand: dice, dealer and wall break.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_hand_start.h"
#include "protocol/protocol.h"

void handlers::OnHandStart(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnHandStart");
}
