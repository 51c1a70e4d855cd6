#pragma once
// Handlers for seating the players: names, profiles and ready marks. The dispatcher calls them with
// the frame just cut in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnPlayerName(Session& p, const CommandRecord& info);
void OnPlayerProfile(Session& p, const CommandRecord& info);
void OnPlayerReady(Session& p, const CommandRecord& info);

} // namespace handlers
