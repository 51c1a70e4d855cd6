// What happens between two hands: continue, players gone, next dealer, coins short.
// Not built yet: each handler does nothing.

#include "protocol/handlers_continue.h"
#include "protocol/protocol.h"

void handlers::OnContinuePrompt(Protocol&, const CommandRecord&) {}
