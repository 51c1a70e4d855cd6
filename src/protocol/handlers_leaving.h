#pragma once
// Handlers for a player leaving the table, and the game given up by the server. The dispatcher
// calls them with the frame just cut in Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnPlayerLeft(Protocol& p, const CommandRecord& info);
void OnGameAborted(Protocol& p, const CommandRecord& info);

} // namespace handlers
