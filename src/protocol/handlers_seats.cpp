// Seating the players: names, profiles and ready marks.
// Not built yet: each handler does nothing.

#include "protocol/handlers_seats.h"
#include "protocol/protocol.h"

void handlers::OnPlayerName(Protocol&, const CommandRecord&) {}

void handlers::OnPlayerProfile(Protocol&, const CommandRecord&) {}

void handlers::OnPlayerReady(Protocol&, const CommandRecord&) {}
