#include "rewards/rewards.h"

Rewards::Rewards(Client& c)
    : c(c), plugin(c), chests(c), lottery(c), prizeList(c), vip(c), jade(c), sequence(c), bets(c),
      exchange(c)
{
}
