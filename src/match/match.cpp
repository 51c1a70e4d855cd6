#include "match/match.h"

#include "app/client.h"
#include "platform/logging.h"
#include "protocol/protocol.h"

void Match::HandleMatchMessage(GameFrame& frame)
{
    standIn("match", QStringLiteral("HandleMatchMessage(%1)").arg(frame[3]));
}

void Match::HandleMatchRoomStandings(GameFrame& frame)
{
    standIn("match", QStringLiteral("HandleMatchRoomStandings(%1)").arg(frame[3]));
}

void Match::SendMatchCommand(GameFrame& frame)
{
    c.protocol.AppendToSendRing(frame);
}

void Match::MatchTimerTick() {}

void Match::ResetMatchData()
{
    standIn("match", QStringLiteral("ResetMatchData"));
}

int Match::GetMatchTypeById(int id)
{
    standIn("match", QStringLiteral("GetMatchTypeById(%1)").arg(id));
    return 1;
}

void Match::ApplyRoomKindLayout()
{
    standIn("match", QStringLiteral("ApplyRoomKindLayout"));
}

void Match::AddSystemNotice(const QString& text)
{
    standIn("match", QStringLiteral("AddSystemNotice(%1)").arg(text));
}
