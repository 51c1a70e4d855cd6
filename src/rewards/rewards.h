#pragma once
// The rewards around the table, one object per feature: the props plug-in host (prop_plugin.h),
// the treasure chests (chests.h), the lottery reels and prize-pool digits (lottery.h), the
// prize-winner list (prize_list.h), the VIP panel and recharge links (vip.h), the jade tasks
// (jade_task.h), the reward sequence after a hand (reward_sequence.h), the cigarette bets and their
// panels (bets.h) and the jade exchange (jade_exchange.h). Each owns its state; one feature that
// needs another calls it through the Client (c.rewards.<feature>).

#include "rewards/bets.h"
#include "rewards/chests.h"
#include "rewards/jade_exchange.h"
#include "rewards/jade_task.h"
#include "rewards/lottery.h"
#include "rewards/prize_list.h"
#include "rewards/prop_plugin.h"
#include "rewards/reward_sequence.h"
#include "rewards/vip.h"

class Client;
struct RewardControls;

class Rewards {
public:
    explicit Rewards(Client& c);
    Rewards(const Rewards&) = delete;
    Rewards& operator=(const Rewards&) = delete;

    Client& c;

    // The rewards' panel on the table surface.
    RewardControls& controls();

    PropHost plugin;
    TreasureChests chests;
    Lottery lottery;
    PrizeList prizeList;
    VipPanel vip;
    JadeTaskPanel jade;
    RewardSequence sequence;
    Bets bets;
    JadeExchange exchange;
};
