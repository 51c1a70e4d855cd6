// Seating the players: names, profiles and ready marks.
// Not built yet: each handler only notes that it ran.

#include "protocol/protocol.h"

void Protocol::OnPlayerName(CommandRecord&)
{
    stubCalls << QStringLiteral("OnPlayerName");
}

void Protocol::OnPlayerProfile(CommandRecord&)
{
    stubCalls << QStringLiteral("OnPlayerProfile");
}

void Protocol::OnPlayerReady(CommandRecord&)
{
    stubCalls << QStringLiteral("OnPlayerReady");
}
