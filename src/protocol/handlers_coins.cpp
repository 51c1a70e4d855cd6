// Coin balances at a hand's end and the start countdown animation.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_coins.h"
#include "protocol/protocol.h"

void handlers::OnCoinBalance(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnCoinBalance");
}

void handlers::OnCountdownAnimation(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnCountdownAnimation");
}
