#pragma once
// Handlers for the four settlement frames of a hand's end. The dispatcher calls them with the frame
// just cut in Msg.

#include "net/game_frame.h"
#include "settlement/result_table.h"

struct CommandRecord;
class Session;

namespace handlers {

void OnHandSettlement(Session& p, const CommandRecord& info);

// One settlement frame's row of the result table and the seat's amount for the hand. Throws
// vb::Error (overflow) for the numbers an Integer cannot hold: the room stake outside 16 bits,
// bytes 44, 47 or 63 at 128 or more.
void DecodeSettlementRow(const GameFrame& msg, const CommandRecord& info, ResultRow& row,
                         double& amount);

} // namespace handlers
