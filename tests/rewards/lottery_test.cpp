// The lottery reels and the prize-pool digits, stepped tick by tick on the fake clock.

#include "rewards_fixture.h"

#include "settlement/score_windows.h"

namespace {

class Lottery : public RewardsTest {
protected:
    void startLottery(double amount)
    {
        r.lottery.LotteryAmount = amount;
        r.sequence[Stage::Lottery].on = true;
        r.lottery.LotteryPhase = 0;
        r.lottery.LotteryPhaseTick = 0;
        r.lottery.LotteryRunning = true;
        controls().APNG_prize.setVisible(true);
        controls().APNG_prize.Start(-1, 200);
    }
    // The digits the visible reels show, left to right; "-" for a hidden reel.
    QString reels()
    {
        QString shown;
        for (int i = 0; i <= 10; ++i) {
            const media::APNG& reel = controls().APNG_prizenum[i];
            shown += reel.Visible() ? QString::number(reel.frameCounter()) : QStringLiteral("-");
        }
        return shown;
    }
    // The pool labels, left to right; "-" for a hidden one.
    QString labels()
    {
        QString shown;
        for (int i = 0; i <= 11; ++i) {
            const ui::Label& l = bet().strip.Lb_prize[i];
            shown += l.Visible() ? l.Caption() : QStringLiteral("-");
        }
        return shown;
    }
    // Advances the clock by ms and runs one reel step.
    void stepReels(std::int64_t ms)
    {
        clock().advance(ms);
        r.lottery.AnimatePrizeReels();
    }
};

TEST_F(Lottery, TheReelsSpinSpeedUpStopOnTheAmountAndHold)
{
    clock().advance(10000);
    clock().scriptRandom({0.9999, 0.0, 0.5, 0.99});
    startLottery(1234);
    r.sequence[Stage::ScoreSheet].on = true;
    stepReels(0);
    EXPECT_EQ(r.lottery.LotteryPhase, 1);
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(controls().APNG_prizenum[i].Visible()) << i;
    for (int i = 7; i <= 10; ++i) {
        EXPECT_TRUE(controls().APNG_prizenum[i].Visible()) << i;
        EXPECT_LT(controls().APNG_prizenum[i].frameCounter(), 9) << "a start digit is never 9";
        EXPECT_EQ(controls().APNG_prizenum[i].Timer1().Interval(), 100);
    }
    // Each threshold is strict.
    const struct {
        std::int64_t after;
        int phase;
    } steps[] = {{1000, 1}, {1, 5}, {2000, 5}, {1, 10}, {0, 11}, {5000, 11}};
    for (const auto& k : steps) {
        stepReels(k.after);
        EXPECT_EQ(r.lottery.LotteryPhase, k.phase) << "after " << k.after;
    }
    EXPECT_EQ(controls().APNG_prizenum[10].Timer1().Interval(), 50);
    EXPECT_EQ(reels(), "-------1234");
    EXPECT_FALSE(controls().APNG_prizenum[10].Timer1().Enabled()) << "stopped";
    EXPECT_TRUE(r.sequence[Stage::ScoreSheet].on);
    stepReels(1);
    EXPECT_EQ(reels(), "-----------");
    EXPECT_FALSE(controls().APNG_prize.Visible());
    EXPECT_FALSE(r.lottery.LotteryRunning);
    EXPECT_FALSE(r.sequence[Stage::Lottery].on);
    EXPECT_FALSE(r.sequence[Stage::ScoreSheet].on);
    EXPECT_TRUE(client.settlement.Score().isVisible());
}

TEST_F(Lottery, ClearingThePendingAmountOnlyStopsTheSteps)
{
    startLottery(5000);
    stepReels(0);
    r.sequence[Stage::Lottery].on = false;
    stepReels(1500);
    EXPECT_FALSE(r.lottery.LotteryRunning);
    EXPECT_EQ(r.lottery.LotteryPhase, 1);
    EXPECT_TRUE(controls().APNG_prize.Visible()) << "hiding is the caller's";
    EXPECT_FALSE(client.settlement.Score().isVisible());
}

TEST_F(Lottery, AnAmountTheReelsCannotShowCountsAsNoLottery)
{
    for (double amount : {123456789012.0, 1500.5, -2000.0}) {
        startLottery(amount);
        controls().APNG_prize.setVisible(false);
        stepReels(0);
        EXPECT_FALSE(r.sequence[Stage::Lottery].on) << amount;
        EXPECT_FALSE(r.lottery.LotteryRunning) << amount;
        EXPECT_EQ(reels(), "-----------") << amount;
    }
}

TEST_F(Lottery, APoolValueIsShownAtOnceOrRolledUnitsFirst)
{
    r.lottery.PrizePoolValue = 5000;
    r.lottery.AnimatePrizeLabels();
    EXPECT_EQ(labels(), "--------5000");

    clock().advance(10000);
    r.lottery.PrizePoolValue = 5120;
    r.lottery.PrizeRollActive = true;
    r.lottery.PrizeRollDigit = r.lottery.PrizeRollStep = 0;
    r.lottery.PrizeRollTick = 0;
    // Until the units settle, labels 0..9 are emptied on every step.
    r.lottery.AnimatePrizeLabels();
    EXPECT_EQ(labels(), "--------0000");
    r.lottery.AnimatePrizeLabels();
    EXPECT_EQ(labels(), "----------00") << "200 ms have not passed";
    std::vector<QString> settled;
    for (int step = 0; step < 200 && r.lottery.PrizeRollActive; ++step) {
        clock().advance(201);
        const int before = r.lottery.PrizeRollDigit;
        r.lottery.AnimatePrizeLabels();
        if (r.lottery.PrizeRollDigit != before)
            settled.push_back(labels().right(before + 1).left(1));
    }
    EXPECT_FALSE(r.lottery.PrizeRollActive);
    EXPECT_EQ(settled, (std::vector<QString>{"0", "2", "1", "5"}))
        << "units, tens, hundreds, thousands";
    EXPECT_EQ(labels(), "--------5120");
}

TEST_F(Lottery, APoolValueWiderThanTheLabelsIsIgnored)
{
    r.lottery.PrizePoolValue = 5000;
    r.lottery.AnimatePrizeLabels();
    r.lottery.PrizePoolValue = 1e12;
    r.lottery.AnimatePrizeLabels();
    EXPECT_EQ(labels(), "--------5000");
    r.lottery.PrizePoolValue = 12.5;
    r.lottery.AnimatePrizeLabels();
    EXPECT_EQ(labels(), "--------5000");
}

} // namespace
