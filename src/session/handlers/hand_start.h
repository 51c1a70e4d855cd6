#pragma once
// Handlers for the start of a hand: dice, dealer and wall break. The dispatcher calls them with the
// frame just cut in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnHandStart(Session& p, const CommandRecord& info);

} // namespace handlers
