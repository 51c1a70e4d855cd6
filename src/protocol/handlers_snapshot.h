#pragma once
// Handlers for one seat of a table snapshot. The dispatcher calls them with the frame just cut in
// Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnTableSnapshot(Protocol& p, const CommandRecord& info);

} // namespace handlers
