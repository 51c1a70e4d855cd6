#pragma once
// Handlers for tiles moving during a hand: deal, discard, draw, claim operation and reveal. The
// dispatcher calls them with the frame just cut in Msg.

struct CommandRecord;
class Protocol;

namespace handlers {

void OnDeal(Protocol& p, const CommandRecord& info);
void OnDiscard(Protocol& p, const CommandRecord& info);
void OnDrawTile(Protocol& p, const CommandRecord& info);
void OnClaimOperation(Protocol& p, const CommandRecord& info);
void OnRevealTiles(Protocol& p, const CommandRecord& info);

} // namespace handlers
