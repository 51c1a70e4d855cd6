#pragma once
// Handlers for the bao tile shown, set or taken. The dispatcher calls them with the frame just cut
// in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnBaoTileEvent(Session& p, const CommandRecord& info);

} // namespace handlers
