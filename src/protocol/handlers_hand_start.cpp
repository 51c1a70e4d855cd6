// The start of a hand: dice, dealer and wall break.
// Not built yet: each handler does nothing.

#include "protocol/handlers_hand_start.h"
#include "protocol/protocol.h"

void handlers::OnHandStart(Protocol&, const CommandRecord&) {}
