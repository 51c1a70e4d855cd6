#pragma once
// Handlers for tiles moving during a hand: deal, discard, draw, claim operation and reveal. The
// dispatcher calls them with the frame just cut in Msg.

struct CommandRecord;
class Session;

namespace handlers {

void OnDeal(Session& p, const CommandRecord& info);
void OnDiscard(Session& p, const CommandRecord& info);
void OnDrawTile(Session& p, const CommandRecord& info);
void OnClaimOperation(Session& p, const CommandRecord& info);
void OnRevealTiles(Session& p, const CommandRecord& info);

} // namespace handlers
