#pragma once
// Handlers for the four settlement frames of a hand's end. The dispatcher calls them with the frame
// just cut in Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnHandSettlement(Protocol& p, const CommandRecord& info);

} // namespace handlers
