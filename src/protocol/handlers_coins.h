#pragma once
// Handlers for coin balances at a hand's end and the start countdown animation. The dispatcher
// calls them with the frame just cut in Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnCoinBalance(Protocol& p, const CommandRecord& info);
void OnCountdownAnimation(Protocol& p, const CommandRecord& info);

} // namespace handlers
