// What happens between two hands: continue, players gone, next dealer, coins short.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnContinuePrompt(CommandRecord&)
{
    stubCalls << QStringLiteral("OnContinuePrompt");
}
