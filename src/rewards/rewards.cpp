#include "rewards/rewards.h"

#include "app/client.h"

void Rewards::InitPropPlugin()
{
    stubCalls << QStringLiteral("InitPropPlugin");
}

void Rewards::ExitPropPlugin(int& mode)
{
    stubCalls << QStringLiteral("ExitPropPlugin(%1)").arg(mode);
}

void Rewards::AddPropMessage(const QString& text)
{
    stubCalls << QStringLiteral("AddPropMessage(%1)").arg(text);
}

void Rewards::ShowPropNotice(const QString& text, const std::vector<int>& parameters,
                             const QVariantList& extra)
{
    stubCalls << QStringLiteral("ShowPropNotice(%1,%2,%3)")
                     .arg(text)
                     .arg(parameters.size())
                     .arg(extra.size());
}

void Rewards::ShowTreasureChests()
{
    stubCalls << QStringLiteral("ShowTreasureChests");
    ChestCountdownOn = true;
    ChestTicks = 0;
    ChestSeconds = 5;
}

void Rewards::OpenTreasureChest(int chest)
{
    stubCalls << QStringLiteral("OpenTreasureChest(%1)").arg(chest);
}

void Rewards::ShowPropHandResult()
{
    stubCalls << QStringLiteral("ShowPropHandResult");
}

void Rewards::FinishJadeAward()
{
    stubCalls << QStringLiteral("FinishJadeAward");
}

void Rewards::ShowScoreWhenIdle()
{
    stubCalls << QStringLiteral("ShowScoreWhenIdle");
}

void Rewards::JadeTaskFinish()
{
    stubCalls << QStringLiteral("JadeTaskFinish");
}

void Rewards::AnimatePrizeReels()
{
    stubCalls << QStringLiteral("AnimatePrizeReels");
}

void Rewards::AnimatePrizeLabels()
{
    stubCalls << QStringLiteral("AnimatePrizeLabels");
}

void Rewards::InitJadeTaskPanel()
{
    stubCalls << QStringLiteral("InitJadeTaskPanel");
}

void Rewards::InitPrizeChipPanel()
{
    stubCalls << QStringLiteral("InitPrizeChipPanel");
}

void Rewards::SendChipMessage(std::uint8_t kind, std::int32_t itemId, std::int32_t value)
{
    stubCalls << QStringLiteral("SendChipMessage(%1,%2,%3)").arg(kind).arg(itemId).arg(value);
}

void Rewards::RefreshChipText(int force)
{
    stubCalls << QStringLiteral("RefreshChipText(%1)").arg(force);
}

void Rewards::DelayMs(int ms)
{
    c.clock().waitSeconds(ms / 1000.0);
}

void Rewards::ShowJadeTaskInfo()
{
    stubCalls << QStringLiteral("ShowJadeTaskInfo");
}

void Rewards::ParsePrizeListMessage(const GameFrame& frame)
{
    stubCalls << QStringLiteral("ParsePrizeListMessage(%1)").arg(frame[3]);
}

void Rewards::RequestPrizePool()
{
    stubCalls << QStringLiteral("RequestPrizePool");
}
