// Coin balances at a hand's end and the start countdown animation.
// Not built yet: each handler does nothing.

#include "protocol/handlers_coins.h"
#include "protocol/protocol.h"

void handlers::OnCoinBalance(Protocol&, const CommandRecord&) {}

void handlers::OnCountdownAnimation(Protocol&, const CommandRecord&) {}
