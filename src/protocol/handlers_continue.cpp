// What happens between two hands: continue, players gone, next dealer, coins short.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_continue.h"
#include "protocol/protocol.h"

void handlers::OnContinuePrompt(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnContinuePrompt");
}
