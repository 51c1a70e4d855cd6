// Seating the players: names, profiles and ready marks.
// Not built yet: each handler only notes that it ran.

#include "protocol/handlers_seats.h"
#include "protocol/protocol.h"

void handlers::OnPlayerName(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnPlayerName");
}

void handlers::OnPlayerProfile(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnPlayerProfile");
}

void handlers::OnPlayerReady(Protocol& p, const CommandRecord&)
{
    p.stubCalls << QStringLiteral("OnPlayerReady");
}
