// The start of a hand: dice, dealer and wall break.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnHandStart(CommandRecord&)
{
    stubCalls << QStringLiteral("OnHandStart");
}
