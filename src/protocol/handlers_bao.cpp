// The bao tile shown, set or taken.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_bao.h"
#include "protocol/protocol.h"

void handlers::OnBaoTileEvent(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnBaoTileEvent");
}
