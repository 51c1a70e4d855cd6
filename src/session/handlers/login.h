#pragma once
// Handlers for the answer to the login. The dispatcher calls them with the frame just cut in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnLoginReply(Session& p, const CommandRecord& info);

} // namespace handlers
