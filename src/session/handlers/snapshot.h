#pragma once
// Handlers for one seat of a table snapshot. The dispatcher calls them with the frame just cut in
// Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnTableSnapshot(Session& p, const CommandRecord& info);

} // namespace handlers
