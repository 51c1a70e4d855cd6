#include "rewards/rewards.h"

#include "app/client.h"
#include "session/session.h"
#include "rewards/bet_controls.h"
#include "rewards/jade_controls.h"
#include "rewards/jade_exchange.h"

Rewards::Rewards(Client& c) : c(c), PropPlugin(*c.platform().plugin)
{
    setUpTimerProp();
}

Rewards::~Rewards() = default;
