// The four settlement frames of a hand's end.
// Not built yet: each handler does nothing.

#include "protocol/handlers_settlement.h"
#include "protocol/protocol.h"

void handlers::OnHandSettlement(Protocol&, const CommandRecord&) {}
