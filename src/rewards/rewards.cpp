#include "rewards/rewards.h"
#include "app/client.h"
#include "app/table_controls.h"

Rewards::Rewards(Client& c)
    : c(c), plugin(c), chests(c), lottery(c), prizeList(c), vip(c), jade(c), sequence(c), bets(c),
      exchange(c)
{
}

RewardControls& Rewards::controls()
{
    return c.mainwindow.controls();
}
