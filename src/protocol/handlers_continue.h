#pragma once
// Handlers for what happens between two hands: continue, players gone, next dealer, coins short.
// The dispatcher calls them with the frame just cut in Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnContinuePrompt(Protocol& p, const CommandRecord& info);

} // namespace handlers
