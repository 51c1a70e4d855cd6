#pragma once
// Handlers for the answer to the login. The dispatcher calls them with the frame just cut in Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnLoginReply(Protocol& p, const CommandRecord& info);

} // namespace handlers
