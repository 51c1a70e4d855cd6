// The bao tile shown, set or taken.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnBaoTileEvent(CommandRecord&)
{
    stubCalls << QStringLiteral("OnBaoTileEvent");
}
