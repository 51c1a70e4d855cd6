#pragma once
// Handlers for a player leaving the table, and the game given up by the server. The dispatcher
// calls them with the frame just cut in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnPlayerLeft(Session& p, const CommandRecord& info);
void OnGameAborted(Session& p, const CommandRecord& info);

} // namespace handlers
