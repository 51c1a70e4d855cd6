// The reward sequence after a hand: the jade reward keeps the screen for five seconds, the lottery
// follows it, the score sheet follows both. The start button makes the jade digits stand still
// and runs the closing stages, two seconds apart: the prize result, the score sheet, and the ready
// reply for the next hand. Every step runs from the scheduler's tick or from the button, and
// compares the clock with a stamp.

#include "app/client.h"
#include "mainwindow/main_form.h"
#include "mainwindow/table_controls.h"
#include "session/session.h"
#include "rewards/jade_controls.h"
#include "rewards/rewards.h"
#include "settlement/score_windows.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSequence, "mjtable.rewards.sequence", QtWarningMsg)

namespace {

constexpr std::int64_t kJadeRewardMs = 5000;
constexpr std::int64_t kScoreDelayMs = 2000;
constexpr std::int64_t kStageMs = 2000;
constexpr int kReels = 11;

} // namespace

std::int64_t Rewards::Now() const
{
    return c.clock().milliseconds();
}

void Rewards::ShowScoreSheet()
{
    settlement::Score& score = c.settlement.Score();
    MainForm& main = c.mainForm();
    score.move(main.x() + (main.width() - score.width()) / 2,
               main.y() + (main.height() - score.height()) / 2);
    c.settlement.ShowScoreWindow();
}

void Rewards::HideJadeReward()
{
    JadeControls& j = jade();
    j.APNG_Jadefinish.Pause();
    j.APNG_Jadefinish.setVisible(false);
    j.APNG_JadeKuang.Pause();
    j.APNG_JadeKuang.setVisible(false);
    for (int i = 0; i <= j.APNG_JadeNum.UBound(); ++i) {
        j.APNG_JadeNum[i].Pause();
        j.APNG_JadeNum[i].setVisible(false);
    }
    JadeRewardStepOn = false;
    j.Pic_Jadetask->setVisible(false);
}

void Rewards::StartLottery()
{
    media::APNG& frame = c.mainwindow.controls().APNG_prize;
    LotteryPhaseTick = 0;
    LotteryPhase = 0;
    LotteryRunning = true;
    frame.setVisible(true);
    frame.ZOrder(0);
    frame.Start(-1, 200);
}

void Rewards::ShowPrizeResult()
{
    TableControls& t = c.mainwindow.controls();
    const QString s = digitsOf(LotteryAmount, kReels);
    if (s.isEmpty()) {
        qCWarning(lcSequence) << "a lottery amount the reels cannot show is not shown:"
                              << LotteryAmount;
        StopLottery();
        return;
    }
    if (!t.APNG_prize.Visible()) {
        t.APNG_prize.setVisible(true);
        t.APNG_prize.ZOrder(0);
        t.APNG_prize.Start(-1, 200);
    }
    const int last = t.APNG_prizenum.UBound();
    for (int i = 0; i <= last; ++i) {
        media::APNG& reel = t.APNG_prizenum[i];
        reel.Pause();
        if (reel.Visible())
            reel.setVisible(false);
    }
    const int n = static_cast<int>(s.size());
    for (int k = 0; k < n; ++k) {
        media::APNG& reel = t.APNG_prizenum[last - k];
        reel.Pause(s.at(n - 1 - k).digitValue());
        reel.setVisible(true);
        reel.ZOrder(0);
    }
}

void Rewards::StopLottery()
{
    TableControls& t = c.mainwindow.controls();
    for (int i = 0; i <= t.APNG_prizenum.UBound(); ++i) {
        media::APNG& reel = t.APNG_prizenum[i];
        reel.Pause();
        if (reel.Visible())
            reel.setVisible(false);
    }
    t.APNG_prize.Pause();
    t.APNG_prize.setVisible(false);
    LotteryRunning = false;
}

void Rewards::FinishJadeAward()
{
    if (Now() - JadeRewardShownAt < kJadeRewardMs)
        return;
    HideJadeReward();
    if (LotteryPending) {
        StartLottery();
    } else if (ScoreWindowPending) {
        ShowScoreSheet();
        ScoreWindowPending = false;
        LotteryPending = false;
    }
    JadeRewardAnimating = false;
}

void Rewards::ShowScoreWhenIdle()
{
    if (!ScoreWindowPending || Now() - ScoreWindowDueAt <= kScoreDelayMs)
        return;
    if (!c.mainwindow.controls().APNG_prize.Visible() && LotteryPending && !JadeRewardAnimating) {
        StartLottery();
        HideJadeReward();
        return;
    }
    if (JadeRewardAnimating || LotteryPending || RewardFinishOn)
        return;
    StopLottery();
    ShowScoreSheet();
    ScoreWindowPending = false;
}

void Rewards::SkipRewardAnimations()
{
    const std::int64_t now = Now();
    if (JadeRewardAnimating) {
        // The digits stand still. A reward text that changed since it was shown and no longer
        // fits the digit images shows nothing, and the closing stages still run: the countdown
        // is stopped, so they alone send the ready reply.
        if (!ShowJadeDigits())
            qCWarning(lcSequence) << "the jade digits cannot show" << JadeRewardText;
        JadeRewardAnimating = false;
    } else if (LotteryPending) {
        ShowPrizeResult();
        LotteryPending = false; // a running lottery ends at its next step
    }
    RewardFinishOn = true;
    RewardFinishAt = now;
}

void Rewards::JadeTaskFinish()
{
    const std::int64_t now = Now();
    if (now - RewardFinishAt < kStageMs)
        return;
    if (LotteryPending) {
        HideJadeReward();
        ShowPrizeResult();
        LotteryPending = false;
        RewardFinishAt = now;
    } else if (ScoreWindowPending) {
        StopLottery();
        ShowScoreSheet();
        ScoreWindowPending = false;
        RewardFinishAt = Now();
    } else {
        HideJadeReward();
        StopLottery();
        RewardFinishOn = false;
        c.session.SendReadyReply();
    }
}
