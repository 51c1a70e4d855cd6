#include "match/match.h"

#include "app/client.h"
#include "protocol/protocol.h"

void Match::HandleMatchMessage(GameFrame& frame)
{
    stubCalls << QStringLiteral("HandleMatchMessage(%1)").arg(frame[3]);
}

void Match::HandleMatchRoomStandings(GameFrame& frame)
{
    stubCalls << QStringLiteral("HandleMatchRoomStandings(%1)").arg(frame[3]);
}

void Match::SendMatchCommand(GameFrame& frame)
{
    c.protocol.AppendToSendRing(frame);
}

void Match::MatchTimerTick() {}

void Match::ResetMatchData()
{
    stubCalls << QStringLiteral("ResetMatchData");
}

int Match::GetMatchTypeById(int id)
{
    stubCalls << QStringLiteral("GetMatchTypeById(%1)").arg(id);
    return 1;
}

void Match::ApplyRoomKindLayout()
{
    stubCalls << QStringLiteral("ApplyRoomKindLayout");
}

void Match::AddSystemNotice(const QString& text)
{
    stubCalls << QStringLiteral("AddSystemNotice(%1)").arg(text);
}
