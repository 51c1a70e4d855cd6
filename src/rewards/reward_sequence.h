#pragma once
// The reward sequence after a hand, in one place. Its stages, in order:
//
//   JadeReward  the jade reward on screen (from the lottery broadcast); five seconds from its
//               stamp, then the lottery if one was won, else the score sheet if it is due.
//   Lottery     a lottery was won: the reels run on their own tick step (Lottery::Step), hold the
//               amount, and hand over to the score sheet (LotteryEnded).
//   ScoreSheet  due from the settlement (StartAfterSettlement); shown two seconds after its stamp,
//               once neither the jade digits nor the lottery nor the closing stages hold it back.
//   Closing     the start button (SkipRewardAnimations): the jade digits stand still, and every two
//               seconds from its stamp the next of: the prize result, the score sheet, the ready
//               reply for the next hand.
//
// The stages can overlap (the broadcast and the settlement come in either order, the button at any
// time), so each has its own switch and stamp (clock milliseconds); one tick step (Step) runs them
// in this order.

#include <QString>
#include <array>
#include <cstdint>

class Client;

class RewardSequence {
public:
    explicit RewardSequence(Client& c) : c(c) {}
    RewardSequence(const RewardSequence&) = delete;
    RewardSequence& operator=(const RewardSequence&) = delete;

    Client& c;

    enum class Stage : std::uint8_t { JadeReward, Lottery, ScoreSheet, Closing };
    struct StageState {
        bool on = false;
        std::int64_t since = 0;
    };
    StageState& operator[](Stage s) { return stages_[static_cast<std::size_t>(s)]; }
    const StageState& operator[](Stage s) const { return stages_[static_cast<std::size_t>(s)]; }
    // The jade digits still change (until five seconds are over or the button is pressed).
    bool JadeDigitsRunning = false;

    // The broadcast of the hand's lottery amount and jades won.
    void StartAfterBroadcast(double lotteryAmount, const QString& jadeText, bool jadesWon);
    // The settlement: the score sheet is due two seconds from now.
    void StartAfterSettlement();
    // The start button: the jade digits stand still and the closing stages begin.
    void SkipRewardAnimations();
    // The tick step: the jade reward, the score sheet and the closing stages in turn.
    void Step();
    // The reels held the amount and hid: the score sheet follows if it is due.
    void LotteryEnded();
    // The lottery cannot be shown: it counts as none.
    void DropLottery();
    // No stage runs (the jade task panel's reset).
    void Reset();

    // The steps of the tick, one per stage.
    // Five seconds of jade reward, then the lottery or the score sheet.
    void FinishJadeAward();
    // The score sheet two seconds after the settlement, once the jade reward and lottery allow.
    void ShowScoreWhenIdle();
    // The closing stages, two seconds apart: the prize result, the score sheet, the ready reply.
    void JadeTaskFinish();

private:
    std::int64_t now() const;
    void showScoreSheet();
    void hideJadeReward();

    std::array<StageState, 4> stages_{};
};
