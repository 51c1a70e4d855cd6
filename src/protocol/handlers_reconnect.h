#pragma once
// Handlers for the answer to a reconnect request, and the start of a table snapshot. The dispatcher
// calls them with the frame just cut in Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnReconnectReply(Protocol& p, const CommandRecord& info);
void OnSnapshotStart(Protocol& p, const CommandRecord& info);

} // namespace handlers
