// The answer to the login: accepted or refused.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnLoginReply(CommandRecord&)
{
    stubCalls << QStringLiteral("OnLoginReply");
}
