#include "rewards/rewards.h"

#include "app/client.h"
#include "mainwindow/main_form.h"
#include "protocol/commands.h"
#include "protocol/protocol.h"
#include "settlement/score_windows.h"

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

namespace {

constexpr std::int32_t kScoreDelayMs = 2000;
constexpr std::int32_t kStageMs = 2000;

} // namespace

std::int32_t Rewards::Now() const
{
    return static_cast<std::int32_t>(c.clock().milliseconds());
}

void Rewards::ShowScoreSheet()
{
    settlement::Score& score = c.settlement.Score();
    MainForm& main = c.mainForm();
    score.move(main.x() + (main.width() - score.width()) / 2,
               main.y() + (main.height() - score.height()) / 2);
    c.settlement.ShowScoreWindow();
}

void Rewards::ShowScoreWhenIdle()
{
    if (!ScoreWindowPending || Now() - JadeShowTime <= kScoreDelayMs)
        return;
    if (JadeRewardAnimating || LotteryPending || RewardFinishOn)
        return;
    LotteryRunning = false;
    ShowScoreSheet();
    ScoreWindowPending = false;
}

void Rewards::SkipRewardAnimations()
{
    RewardFinishOn = true;
    RewardFinishAt = Now();
}

void Rewards::JadeTaskFinish()
{
    if (Now() - RewardFinishAt < kStageMs)
        return;
    if (ScoreWindowPending) {
        LotteryRunning = false;
        ShowScoreSheet();
        ScoreWindowPending = false;
        RewardFinishAt = Now();
        return;
    }
    LotteryRunning = false;
    RewardFinishOn = false;
    CommandRecord ready;
    ready.Command = cmd::ContinueReply;
    ready.seat = c.table.custom[0].seat;
    ready.Value[3] = 1;
    c.protocol.SendCommand(ready);
}

void Rewards::ResetJadeTask() {}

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
