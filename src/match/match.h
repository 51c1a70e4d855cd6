#pragma once
// Matches and prop catalogue, system notices.
//
// Apart from SendMatchCommand, the procedures below stand in for the match subsystem until it is
// built: they do nothing (GetMatchTypeById answers as for an empty catalogue) and log each call
// as a stand-in (mj.standin).

#include "protocol/game_frame.h"

#include <QString>
#include <QStringList>

class Client;

class Match {
public:
    explicit Match(Client& c) : c(c) {}
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    Client& c;

    int RoomKind = 0; // 2 or more: a match room
    int MatchRoomId = 0;
    int ExitRequested = 0; // truth value

    // Server commands 72..99, and 47 (standings of a match room).
    void HandleMatchMessage(GameFrame& frame);
    void HandleMatchRoomStandings(GameFrame& frame);
    // Queues a prebuilt frame to the server as it is (no session bytes written).
    void SendMatchCommand(GameFrame& frame);
    // One scheduler tick of the match clock.
    void MatchTimerTick();
    void ResetMatchData();
    int GetMatchTypeById(int id);
    void ApplyRoomKindLayout();
    void AddSystemNotice(const QString& text);
};
