#pragma once
// Handlers for what happens between two hands: continue, players gone, next dealer, coins short.
// The dispatcher calls them with the frame just cut in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnContinuePrompt(Session& p, const CommandRecord& info);

} // namespace handlers
