#include "rewards/rewards.h"

#include "app/client.h"
#include "platform/logging.h"

Rewards::Rewards(Client& c) : c(c), PropPlugin(*c.platform().plugin) {}

void Rewards::InitPropPlugin()
{
    standIn("rewards", QStringLiteral("InitPropPlugin"));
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

void Rewards::FinishJadeAward()
{
    standIn("rewards", QStringLiteral("FinishJadeAward"));
}

void Rewards::ShowScoreWhenIdle()
{
    standIn("rewards", QStringLiteral("ShowScoreWhenIdle"));
}

void Rewards::JadeTaskFinish()
{
    standIn("rewards", QStringLiteral("JadeTaskFinish"));
}

void Rewards::AnimatePrizeReels()
{
    standIn("rewards", QStringLiteral("AnimatePrizeReels"));
}

void Rewards::AnimatePrizeLabels()
{
    standIn("rewards", QStringLiteral("AnimatePrizeLabels"));
}

void Rewards::InitJadeTaskPanel()
{
    standIn("rewards", QStringLiteral("InitJadeTaskPanel"));
}

void Rewards::InitPrizeChipPanel()
{
    standIn("rewards", QStringLiteral("InitPrizeChipPanel"));
}

void Rewards::SendChipMessage(std::uint8_t kind, std::int32_t itemId, std::int32_t value)
{
    standIn("rewards",
            QStringLiteral("SendChipMessage(%1,%2,%3)").arg(kind).arg(itemId).arg(value));
}

void Rewards::RefreshChipText(int force)
{
    standIn("rewards", QStringLiteral("RefreshChipText(%1)").arg(force));
}

void Rewards::DelayMs(int ms)
{
    c.clock().waitSeconds(ms / 1000.0);
}

void Rewards::ShowJadeTaskInfo()
{
    standIn("rewards", QStringLiteral("ShowJadeTaskInfo"));
}

void Rewards::ParsePrizeListMessage(const GameFrame& frame)
{
    standIn("rewards", QStringLiteral("ParsePrizeListMessage(%1)").arg(frame[3]));
}

void Rewards::RequestPrizePool()
{
    standIn("rewards", QStringLiteral("RequestPrizePool"));
}
