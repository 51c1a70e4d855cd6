#include "rewards/rewards.h"

#include "app/client.h"
#include "mainwindow/main_form.h"
#include "platform/logging.h"
#include "protocol/commands.h"
#include "protocol/protocol.h"
#include "rewards/bet_controls.h"
#include "rewards/jade_exchange.h"
#include "settlement/score_windows.h"

Rewards::Rewards(Client& c) : c(c), PropPlugin(*c.platform().plugin)
{
    setUpTimerProp();
}

Rewards::~Rewards() = default;

void Rewards::FinishJadeAward()
{
    standIn("rewards", QStringLiteral("FinishJadeAward"));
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

void Rewards::ResetJadeTask()
{
    standIn("rewards", QStringLiteral("ResetJadeTask"));
}

void Rewards::InitJadeTaskPanel()
{
    standIn("rewards", QStringLiteral("InitJadeTaskPanel"));
}

void Rewards::ShowJadeTaskInfo()
{
    standIn("rewards", QStringLiteral("ShowJadeTaskInfo"));
}

void Rewards::ResetJadeTaskHover()
{
    standIn("rewards", QStringLiteral("ResetJadeTaskHover"));
}
