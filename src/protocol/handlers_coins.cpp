// Coin balances at a hand's end and the start countdown animation.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnCoinBalance(CommandRecord&)
{
    stubCalls << QStringLiteral("OnCoinBalance");
}

void Protocol::OnCountdownAnimation(CommandRecord&)
{
    stubCalls << QStringLiteral("OnCountdownAnimation");
}
