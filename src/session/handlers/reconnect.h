#pragma once
// Handlers for the answer to a reconnect request, and the start of a table snapshot. The dispatcher
// calls them with the frame just cut in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnReconnectReply(Session& p, const CommandRecord& info);
void OnSnapshotStart(Session& p, const CommandRecord& info);

} // namespace handlers
