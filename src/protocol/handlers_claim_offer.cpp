// The server's offer of claims to a seat.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_claim_offer.h"
#include "protocol/protocol.h"

void handlers::OnClaimOffer(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnClaimOffer");
}
