#pragma once
// Handlers for the server's offer of claims to a seat. The dispatcher calls them with the frame
// just cut in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnClaimOffer(Session& p, const CommandRecord& info);

} // namespace handlers
