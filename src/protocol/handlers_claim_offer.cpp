// The server's offer of claims to a seat.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnClaimOffer(CommandRecord&)
{
    stubCalls << QStringLiteral("OnClaimOffer");
}
