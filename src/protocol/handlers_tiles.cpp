// Tiles moving during a hand: deal, discard, draw, claim operation and reveal.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnDeal(CommandRecord&)
{
    stubCalls << QStringLiteral("OnDeal");
}

void Protocol::OnDiscard(CommandRecord&)
{
    stubCalls << QStringLiteral("OnDiscard");
}

void Protocol::OnDrawTile(CommandRecord&)
{
    stubCalls << QStringLiteral("OnDrawTile");
}

void Protocol::OnClaimOperation(CommandRecord&)
{
    stubCalls << QStringLiteral("OnClaimOperation");
}

void Protocol::OnRevealTiles(CommandRecord&)
{
    stubCalls << QStringLiteral("OnRevealTiles");
}
