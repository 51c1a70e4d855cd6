// The bao tile shown, set or taken.
// Not built yet: each handler does nothing.

#include "protocol/handlers_bao.h"
#include "protocol/protocol.h"

void handlers::OnBaoTileEvent(Protocol&, const CommandRecord&) {}
