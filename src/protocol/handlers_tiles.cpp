// Tiles moving during a hand: deal, discard, draw, claim operation and reveal.
// Not built yet: each handler does nothing.

#include "protocol/handlers_tiles.h"
#include "protocol/protocol.h"

void handlers::OnDeal(Protocol&, const CommandRecord&) {}

void handlers::OnDiscard(Protocol&, const CommandRecord&) {}

void handlers::OnDrawTile(Protocol&, const CommandRecord&) {}

void handlers::OnClaimOperation(Protocol&, const CommandRecord&) {}

void handlers::OnRevealTiles(Protocol&, const CommandRecord&) {}
