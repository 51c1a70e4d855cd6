#pragma once
// Bets, props plug-in host and rewards.
//
// The procedures below stand in for the rewards subsystem until it is built: they do nothing but
// what the rest of the table relies on (ShowTreasureChests starts the chest countdown, DelayMs
// waits on the clock) and log each call as a stand-in (mj.standin).

#include "protocol/game_frame.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <vector>

class Client;
class PluginHost;

class Rewards {
public:
    explicit Rewards(Client& c);
    Rewards(const Rewards&) = delete;
    Rewards& operator=(const Rewards&) = delete;

    Client& c;

    // The props plug-in: -1 disabled, 0 not loaded, 1 active, 2 active with treasure chests.
    std::int16_t Prop_GameDllState = 0;
    // The props plug-in, as the platform hosts it.
    PluginHost& PropPlugin;
    bool PropPluginReady = false;

    void InitPropPlugin();
    void ExitPropPlugin(int& mode);
    // The table is left: a plug-in in follow mode is told to follow up, any other running one ends.
    void LeavePropPlugin();
    void AddPropMessage(const QString& text);
    void ShowPropNotice(const QString& text, const std::vector<int>& parameters,
                        const QVariantList& extra);
    void ShowTreasureChests();
    void OpenTreasureChest(int chest);
    void ShowPropHandResult();

    // Treasure chests and the plug-in's hand result.
    bool ChestCountdownOn = false;
    int ChestTicks = 0;
    int ChestSeconds = 0;
    bool ChestPicked = false;
    bool PropChestPending = false;
    std::array<double, 4> PropScore{};
    std::array<QString, 4> PropScoreText{};
    std::array<std::array<QString, 4>, 2> PropInfo{};
    std::vector<int> PropNoticeParams;
    int PropFollowMode = 0;
    bool PropFollowUp = false;

    // Jade tasks, lottery and prize pool: the scheduler's per-tick steps and their switches.
    bool JadeRewardStepOn = false;
    bool ScoreWindowPending = false;
    bool RewardFinishOn = false;
    bool LotteryRunning = false;
    bool PrizeRollActive = false;
    // Prize pool, lottery and jade values of the broadcasts.
    double PrizePoolValue = 0;
    std::int64_t PrizeRollTick = 0;
    std::uint8_t PrizeRollDigit = 0;
    std::uint8_t PrizeRollStep = 0;
    double LotteryAmount = 0;
    bool LotteryPending = false;
    QString JadeRewardText;
    void ShowJadeTaskInfo();
    // The prize-winner list's reply.
    void ParsePrizeListMessage(const GameFrame& frame);
    void RequestPrizePool();
    std::int32_t JadeShowTime = 0;
    // The jade reward comes with the rewards displays; until then nothing sets it. The lottery is
    // pending once a broadcast has named its amount (LotteryPending above); without either, the
    // score sheet and the ready reply follow the settlement on their own.
    bool JadeRewardAnimating = false;
    std::int32_t RewardFinishAt = 0;
    void FinishJadeAward();
    // The score sheet two seconds after the settlement.
    void ShowScoreWhenIdle();
    // The start button: the closing stages begin.
    void SkipRewardAnimations();
    // The closing stages, two seconds apart: the score sheet if pending, then the ready reply.
    void JadeTaskFinish();
    // The jade-task display back to its start for the next hand (the jade-task display does it).
    void ResetJadeTask();
    void AnimatePrizeReels();
    void AnimatePrizeLabels();
    void InitJadeTaskPanel();
    void InitPrizeChipPanel();

    // Cigarette bets.
    bool PendingBuyFlag = false;
    std::int32_t PendingBuyCount = 0;
    bool ChipResendSkip = false;
    void SendChipMessage(std::uint8_t kind, std::int32_t itemId, std::int32_t value);
    void RefreshChipText(int force);

    // Esc on the table: hides the first of the purchase, betting-rules and prize-list panels that
    // is shown; false when none was.
    bool HideTopRewardPanel();
    // Hides the jade exchange window (leaving the table).
    void HideJadeExchange();
    // The table's hover reset: the jade-task icon, and the prize-winner list button.
    void ResetJadeTaskHover();
    void ResetPrizeSortHover();

    // Waits ms milliseconds while window events keep being handled.
    void DelayMs(int ms);

private:
    std::int32_t Now() const;
    void ShowScoreSheet();
};
