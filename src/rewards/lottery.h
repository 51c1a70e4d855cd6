#pragma once
// The lottery reels (APNG_prizenum over the frame APNG_prize) that spin, speed up and stop on the
// amount won, and the prize-pool digits (Lb_prize) shown at once or rolled digit by digit; both are
// steps of the 50 ms tick. When the reels run is the reward sequence's (reward_sequence.h).

#include <QString>
#include <cstdint>

class Client;

class Lottery {
public:
    explicit Lottery(Client& c) : c(c) {}
    Lottery(const Lottery&) = delete;
    Lottery& operator=(const Lottery&) = delete;

    Client& c;

    // The reels run on the tick.
    bool LotteryRunning = false;
    std::uint8_t LotteryPhase = 0;
    std::int64_t LotteryPhaseTick = 0;
    // The amount won, from the broadcast.
    double LotteryAmount = 0;
    // The prize pool and its rolling digits.
    bool PrizeRollActive = false;
    double PrizePoolValue = 0;
    std::int64_t PrizeRollTick = 0;
    std::uint8_t PrizeRollDigit = 0;
    std::uint8_t PrizeRollStep = 0;

    // The tick's steps: the reels while they run, the pool digits while they roll.
    void Step();
    void PoolStep();
    void AnimatePrizeReels();
    void AnimatePrizeLabels();
    // The broadcast's amount; below 1000 it counts as none.
    void SetLotteryAmount(double amount);
    // The pool's value from the broadcast: a changed value rolls in, a first one shows at once.
    void SetPrizePool(double value);
    void StopPrizeRoll();
    // The reels and the frame laid out and hidden, the lottery and the pool reset.
    void InitLotteryPanel();
    // The frame shows and the reels start from their first phase.
    void StartLottery();
    // The amount won, standing still on the reels.
    void ShowPrizeResult();
    // The reels and the frame hide.
    void StopLottery();
    // The amount as whole decimal digits; empty when it is negative, not whole or wider than the
    // row.
    static QString digitsOf(double amount, int width);
};
