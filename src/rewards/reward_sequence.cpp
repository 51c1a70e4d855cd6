// The reward sequence after a hand (see reward_sequence.h): every step runs from the tick or from
// the button, and compares the clock with its stage's stamp.

#include "rewards/reward_sequence.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "rewards/rewards.h"
#include "session/session.h"
#include "settlement/score_windows.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSequence, "mjtable.rewards.sequence", QtWarningMsg)

namespace {

constexpr std::int64_t kJadeRewardMs = 5000;
constexpr std::int64_t kScoreDelayMs = 2000;
constexpr std::int64_t kStageMs = 2000;

} // namespace

using Stage = RewardSequence::Stage;

std::int64_t RewardSequence::now() const
{
    return c.clock().milliseconds();
}

void RewardSequence::showScoreSheet()
{
    c.settlement.ShowScoreWindowOverMain();
}

void RewardSequence::hideJadeReward()
{
    c.rewards.jade.HideJadeReward();
    (*this)[Stage::JadeReward].on = false;
}

void RewardSequence::StartAfterBroadcast(double lotteryAmount, const QString& jadeText,
                                         bool jadesWon)
{
    Lottery& lottery = c.rewards.lottery;
    lottery.SetLotteryAmount(lotteryAmount);
    if (c.rewards.jade.ShowJadeReward(jadeText, jadesWon)) {
        (*this)[Stage::JadeReward] = {true, now()};
        JadeDigitsRunning = true;
    }
    if (lottery.LotteryAmount > 0)
        (*this)[Stage::Lottery].on = true;
    else
        lottery.StopPrizeRoll();
}

void RewardSequence::StartAfterSettlement()
{
    (*this)[Stage::ScoreSheet] = {true, now()};
}

void RewardSequence::Step()
{
    if ((*this)[Stage::JadeReward].on)
        FinishJadeAward();
    if ((*this)[Stage::ScoreSheet].on)
        ShowScoreWhenIdle();
    if ((*this)[Stage::Closing].on)
        JadeTaskFinish();
}

void RewardSequence::FinishJadeAward()
{
    if (now() - (*this)[Stage::JadeReward].since < kJadeRewardMs)
        return;
    hideJadeReward();
    StageState& sheet = (*this)[Stage::ScoreSheet];
    if ((*this)[Stage::Lottery].on) {
        c.rewards.lottery.StartLottery();
    } else if (sheet.on) {
        showScoreSheet();
        sheet.on = false;
        (*this)[Stage::Lottery].on = false;
    }
    JadeDigitsRunning = false;
}

void RewardSequence::ShowScoreWhenIdle()
{
    StageState& sheet = (*this)[Stage::ScoreSheet];
    if (!sheet.on || now() - sheet.since <= kScoreDelayMs)
        return;
    const bool lotteryDue = (*this)[Stage::Lottery].on;
    if (!c.rewards.controls().APNG_prize.Visible() && lotteryDue && !JadeDigitsRunning) {
        c.rewards.lottery.StartLottery();
        hideJadeReward();
        return;
    }
    if (JadeDigitsRunning || lotteryDue || (*this)[Stage::Closing].on)
        return;
    c.rewards.lottery.StopLottery();
    showScoreSheet();
    sheet.on = false;
}

void RewardSequence::SkipRewardAnimations()
{
    const std::int64_t at = now();
    if (JadeDigitsRunning) {
        // The digits stand still. A reward text that changed since it was shown and no longer
        // fits the digit images shows nothing, and the closing stages still run: the countdown
        // is stopped, so they alone send the ready reply.
        if (!c.rewards.jade.ShowJadeDigits())
            qCWarning(lcSequence) << "the jade digits cannot show" << c.rewards.jade.JadeRewardText;
        JadeDigitsRunning = false;
    } else if ((*this)[Stage::Lottery].on) {
        c.rewards.lottery.ShowPrizeResult();
        (*this)[Stage::Lottery].on = false; // a running lottery ends at its next step
    }
    (*this)[Stage::Closing] = {true, at};
}

void RewardSequence::JadeTaskFinish()
{
    StageState& closing = (*this)[Stage::Closing];
    StageState& sheet = (*this)[Stage::ScoreSheet];
    const std::int64_t at = now();
    if (at - closing.since < kStageMs)
        return;
    if ((*this)[Stage::Lottery].on) {
        hideJadeReward();
        c.rewards.lottery.ShowPrizeResult();
        (*this)[Stage::Lottery].on = false;
        closing.since = at;
    } else if (sheet.on) {
        c.rewards.lottery.StopLottery();
        showScoreSheet();
        sheet.on = false;
        closing.since = now();
    } else {
        hideJadeReward();
        c.rewards.lottery.StopLottery();
        closing.on = false;
        c.session.SendReadyReply();
    }
}

void RewardSequence::LotteryEnded()
{
    (*this)[Stage::Lottery].on = false;
    StageState& sheet = (*this)[Stage::ScoreSheet];
    if (sheet.on) {
        showScoreSheet();
        sheet.on = false;
    }
}

void RewardSequence::DropLottery()
{
    (*this)[Stage::Lottery].on = false;
}

void RewardSequence::Reset()
{
    (*this)[Stage::JadeReward] = {};
    (*this)[Stage::ScoreSheet].on = false;
    (*this)[Stage::Lottery].on = false;
    JadeDigitsRunning = false;
}
