#include "rewards/rewards.h"

#include "app/client.h"
#include "platform/logging.h"
#include "protocol/protocol.h"
#include "rewards/bet_controls.h"
#include "rewards/jade_controls.h"
#include "rewards/jade_exchange.h"

Rewards::Rewards(Client& c) : c(c), PropPlugin(*c.platform().plugin) {}

Rewards::~Rewards() = default;

void Rewards::InitPropPlugin()
{
    standIn("rewards", QStringLiteral("InitPropPlugin"));
}

void Rewards::LeavePropPlugin()
{
    if (PropFollowMode == 1) {
        PropFollowUp = true;
    } else if (Prop_GameDllState > 0) {
        int mode = 0;
        ExitPropPlugin(mode);
    }
}

void Rewards::ExitPropPlugin(int& mode)
{
    standIn("rewards", QStringLiteral("ExitPropPlugin(%1)").arg(mode));
}

void Rewards::AddPropMessage(const QString& text)
{
    standIn("rewards", QStringLiteral("AddPropMessage(%1)").arg(text));
}

void Rewards::ShowPropNotice(const QString& text, const std::vector<int>& parameters,
                             const QVariantList& extra)
{
    standIn("rewards", QStringLiteral("ShowPropNotice(%1,%2,%3)")
                           .arg(text)
                           .arg(parameters.size())
                           .arg(extra.size()));
}

void Rewards::ShowTreasureChests()
{
    standIn("rewards", QStringLiteral("ShowTreasureChests"));
    ChestCountdownOn = true;
    ChestTicks = 0;
    ChestSeconds = 5;
}

void Rewards::OpenTreasureChest(int chest)
{
    standIn("rewards", QStringLiteral("OpenTreasureChest(%1)").arg(chest));
}

void Rewards::ShowPropHandResult()
{
    standIn("rewards", QStringLiteral("ShowPropHandResult"));
}

void Rewards::DelayMs(int ms)
{
    c.clock().waitSeconds(ms / 1000.0);
}
