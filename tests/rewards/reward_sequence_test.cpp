// The reward sequence after a hand on the fake clock: the jade reward, the lottery and the score
// sheet in turn, the start button's closing stages and the one ready reply.

#include "rewards_fixture.h"

#include "frames/match_frames.h"
#include "rewards/jade_controls.h"
#include "settlement/score_windows.h"

namespace {

class RewardSequence : public RewardsTest {
protected:
    RewardSequence()
    {
        client.table.hands.custom[0].seat = 4;
        r.jade.InitJadeTaskPanel();
        clock().advance(100000);
        connect();
    }
    // The settlement: the score sheet is due two seconds from now.
    void settle()
    {
        r.sequence[Stage::ScoreSheet].on = true;
        r.sequence[Stage::ScoreSheet].since = clock().milliseconds();
    }
    void broadcast(const char* lottery, const char* jades)
    {
        deliver(frames::lotteryAndJadeBroadcast(QString::fromLatin1(lottery),
                                                QString::fromLatin1(jades)));
    }
    // Moves the clock on by ms and runs one scheduler tick.
    void after(std::int64_t ms)
    {
        clock().advance(ms);
        tick();
    }
    bool jadeShown() { return r.jade.controls().APNG_Jadefinish.Visible(); }
    bool sheetShown() { return client.settlement.Score().isVisible(); }
    bool lotteryShown() { return controls().APNG_prize.Visible(); }
    // The digits the visible reels show.
    QString reels()
    {
        QString shown;
        for (int i = 0; i <= controls().APNG_prizenum.UBound(); ++i) {
            const media::APNG& reel = controls().APNG_prizenum[i];
            if (reel.Visible())
                shown += QString::number(reel.frameCounter());
        }
        return shown;
    }
    // The ready replies that reached the wire since the last call.
    std::vector<GameFrame> readyReplies()
    {
        tick(3); // the send task writes one frame every few ticks
        std::vector<GameFrame> found;
        for (const GameFrame& f : sentFrames()) {
            if (f[3] == cmd::ContinueReply)
                found.push_back(f);
        }
        return found;
    }
    void expectOneReadyReply()
    {
        const std::vector<GameFrame> sent = readyReplies();
        ASSERT_EQ(sent.size(), 1u);
        const GameFrame& f = sent[0];
        EXPECT_EQ(f[5], 0) << "spare";
        EXPECT_EQ(f[6], 4) << "the own seat mask";
        EXPECT_EQ(f[7], 0) << "param";
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(f[8 + 2 * v] | f[9 + 2 * v], 0) << "value " << v;
        EXPECT_EQ(f[8 + 6] << 8 | f[9 + 6], 1) << "value 3: ready";
    }
};

TEST_F(RewardSequence, TheJadeRewardKeepsFiveSecondsThenTheScoreSheet)
{
    settle();
    broadcast("0", "12");
    after(2500);
    EXPECT_TRUE(jadeShown());
    EXPECT_FALSE(sheetShown()) << "the jade reward holds the sheet back";
    after(2499);
    EXPECT_TRUE(jadeShown());
    after(1);
    EXPECT_FALSE(jadeShown());
    EXPECT_FALSE(r.jade.controls().APNG_JadeNum[0].Visible());
    EXPECT_TRUE(sheetShown());
    EXPECT_FALSE(r.sequence[Stage::ScoreSheet].on || r.sequence[Stage::JadeReward].on ||
                 r.sequence.JadeDigitsRunning);
    EXPECT_TRUE(readyReplies().empty()) << "the continue countdown answers, not the sequence";
}

TEST_F(RewardSequence, ALotteryAloneStartsAfterTwoSecondsAndTheSheetFollowsIt)
{
    settle();
    broadcast("1500", "0");
    EXPECT_FALSE(jadeShown());
    after(2000);
    EXPECT_FALSE(lotteryShown()) << "two seconds pass first";
    after(1);
    EXPECT_TRUE(lotteryShown());
    EXPECT_TRUE(r.lottery.LotteryRunning);
    // The reels spin, slow down on the amount, hold for five seconds, and the sheet follows.
    for (int i = 0; i < 400 && r.lottery.LotteryRunning; ++i)
        after(50);
    EXPECT_FALSE(r.lottery.LotteryRunning);
    EXPECT_FALSE(lotteryShown());
    EXPECT_TRUE(sheetShown());
    EXPECT_FALSE(r.sequence[Stage::ScoreSheet].on);
}

TEST_F(RewardSequence, TheJadeRewardThenTheLotteryThenTheSheet)
{
    settle();
    broadcast("2000", "3");
    after(4999);
    EXPECT_FALSE(lotteryShown()) << "the lottery waits for the jade reward";
    after(1);
    EXPECT_FALSE(jadeShown());
    EXPECT_TRUE(lotteryShown());
    EXPECT_FALSE(sheetShown());
    for (int i = 0; i < 400 && r.lottery.LotteryRunning; ++i)
        after(50);
    EXPECT_TRUE(sheetShown());
}

TEST_F(RewardSequence, TheButtonDuringTheJadeRewardRunsTheClosingStages)
{
    broadcast("1500", "25");
    after(1000);
    settle(); // the button is pressed right after the settlement
    r.sequence.SkipRewardAnimations();
    EXPECT_FALSE(r.sequence.JadeDigitsRunning);
    EXPECT_TRUE(r.sequence[Stage::Closing].on);
    EXPECT_TRUE(jadeShown()) << "the digits stand still, the jade stays";
    after(1999);
    EXPECT_TRUE(jadeShown());
    after(1);
    EXPECT_FALSE(jadeShown());
    EXPECT_TRUE(lotteryShown());
    EXPECT_EQ(reels(), QStringLiteral("1500")) << "the final prize digits";
    EXPECT_FALSE(r.sequence[Stage::Lottery].on);
    EXPECT_FALSE(sheetShown());
    after(2000);
    EXPECT_TRUE(sheetShown());
    EXPECT_FALSE(lotteryShown());
    EXPECT_TRUE(readyReplies().empty());
    after(2000);
    EXPECT_FALSE(r.sequence[Stage::Closing].on);
    expectOneReadyReply();
    after(10000);
    EXPECT_TRUE(readyReplies().empty()) << "the reply goes once";
}

TEST_F(RewardSequence, TheButtonDuringTheLotteryShowsThePrizeAtOnce)
{
    settle();
    broadcast("123456", "0");
    after(2001);
    after(50);
    ASSERT_TRUE(r.lottery.LotteryRunning);
    r.sequence.SkipRewardAnimations();
    EXPECT_EQ(reels(), QStringLiteral("123456"));
    after(50);
    EXPECT_FALSE(r.lottery.LotteryRunning) << "the reels stop at their next step";
    EXPECT_EQ(reels(), QStringLiteral("123456")) << "and the prize stays";
    after(2000);
    EXPECT_TRUE(sheetShown());
    after(2000);
    expectOneReadyReply();
}

TEST_F(RewardSequence, TheButtonWithNothingPendingRepliesAfterTwoSecondsOnce)
{
    r.sequence.SkipRewardAnimations();
    after(1999);
    EXPECT_TRUE(readyReplies().empty());
    after(1);
    expectOneReadyReply();
    after(5000);
    EXPECT_TRUE(readyReplies().empty());
}

TEST_F(RewardSequence, TheButtonStillRepliesWhenTheJadeTextNoLongerFits)
{
    broadcast("0", "7");
    r.jade.JadeRewardText = QStringLiteral("1234567890123"); // a later broadcast's text
    r.sequence.SkipRewardAnimations();
    EXPECT_TRUE(r.sequence[Stage::Closing].on);
    after(2000);
    expectOneReadyReply();
    EXPECT_FALSE(jadeShown());
}

TEST_F(RewardSequence, AnUnshowableLotteryAmountShowsNoPrize)
{
    r.lottery.LotteryAmount = 1e12;
    r.sequence[Stage::Lottery].on = true;
    r.sequence.SkipRewardAnimations();
    EXPECT_FALSE(lotteryShown());
    EXPECT_TRUE(reels().isEmpty());
    after(2000);
    expectOneReadyReply();
}

TEST_F(RewardSequence, TheContinueCountdownSendsTheSameReadyReply)
{
    p.InGame = true;
    p.Connected = true;
    p.c.ownPlay.ContinueCountdown.Seconds = 0;
    p.c.ownPlay.ContinueCountdown.On = true;
    for (int i = 0; i < 100 && p.c.ownPlay.ContinueCountdown.On; ++i)
        tick();
    expectOneReadyReply();
}

} // namespace
