#pragma once
// Handlers for seating the players: names, profiles and ready marks. The dispatcher calls them with
// the frame just cut in Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnPlayerName(Protocol& p, const CommandRecord& info);
void OnPlayerProfile(Protocol& p, const CommandRecord& info);
void OnPlayerReady(Protocol& p, const CommandRecord& info);

} // namespace handlers
