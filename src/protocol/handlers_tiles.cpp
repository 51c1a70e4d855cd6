// Tiles moving during a hand: deal, discard, draw, claim operation and reveal.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_tiles.h"
#include "protocol/protocol.h"

void handlers::OnDeal(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnDeal");
}

void handlers::OnDiscard(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnDiscard");
}

void handlers::OnDrawTile(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnDrawTile");
}

void handlers::OnClaimOperation(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnClaimOperation");
}

void handlers::OnRevealTiles(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnRevealTiles");
}
