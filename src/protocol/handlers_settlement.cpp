// The four settlement frames of a hand's end.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnHandSettlement(CommandRecord&)
{
    stubCalls << QStringLiteral("OnHandSettlement");
}
