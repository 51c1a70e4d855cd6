// The server's offer of claims to a seat.
// Not built yet: each handler does nothing.

#include "protocol/handlers_claim_offer.h"
#include "protocol/protocol.h"

void handlers::OnClaimOffer(Protocol&, const CommandRecord&) {}
