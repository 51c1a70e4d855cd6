#pragma once
// Handlers for coin balances at a hand's end and the start countdown animation. The dispatcher
// calls them with the frame just cut in Msg.

#include "net/game_frame.h"

#include <cstdint>

struct CommandRecord;
class Session;

namespace handlers {

void OnCoinBalance(Session& p, const CommandRecord& info);
void OnCountdownAnimation(Session& p, const CommandRecord& info);

// A CoinBalance's total (bytes 16..23), negated when the sign selector is 0. Throws vb::Error
// (overflow) for a total a Long cannot hold.
std::int32_t CoinTotal(const GameFrame& msg, int signSelector);

} // namespace handlers
