#pragma once
// Bets, props plug-in host and rewards.
//
// The bet strip (bets.cpp for its rules, bet_panel.cpp for its panels), the lottery reels and the
// prize-pool digits (lottery.cpp), the prize-winner list (prize_list.cpp), the VIP panel and the
// recharge links (vip.cpp), the jade exchange window (jade_exchange.cpp), the props plug-in host
// (prop_plugin.cpp), the treasure chests (chests.cpp), the jade tasks (jade_task.cpp) and the
// reward sequence after a hand (reward_sequence.cpp) are built here.

#include "platform/plugin_host.h"
#include "net/game_frame.h"
#include "rewards/jade_task.h"
#include "ui/timer.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Client;
class PluginHost;
struct BetControls;
struct JadeControls;
class exchangeFrm;
namespace ui {
class Control;
class Image;
} // namespace ui

class Rewards {
public:
    explicit Rewards(Client& c);
    Rewards(const Rewards&) = delete;
    Rewards& operator=(const Rewards&) = delete;

    Client& c;

    // ---- Props plug-in host (prop_plugin.cpp) --------------------------------------------------
    // The props plug-in: -1 disabled, 0 not loaded, 1 active, 2 active with treasure chests.
    std::int16_t Prop_GameDllState = 0;
    // The props plug-in, as the platform hosts it.
    PluginHost& PropPlugin;
    bool PropPluginReady = false;
    // The last output fetched from the plug-in.
    QImage PluginPicture;
    QString PluginText;
    std::vector<std::uint8_t> PluginFrameBytes;
    int PluginOutputKind = -1;
    std::vector<int> PropNoticeParams; // width, height, left, top of the notice
    std::vector<int> PropNoticeStyle;  // interval, duration in ticks, font size, colour, alignment
    // The notice's own time on TimerProp.
    bool NoticeOn = false;
    int NoticeTicks = 0;
    int NoticeDuration = 0;
    // The notice and coin-count timer (designed at 50 ms, off until used).
    ui::Timer TimerProp;
    // The hand's result is awaited from the plug-in (from the hand's settlement frames), and the
    // plug-in has its data (a prop frame came); stamped so that a silent plug-in cannot hold the
    // settlement back.
    bool PropResultPending = false;
    bool PropScorePending = false;
    std::int64_t PropResultSince = 0;
    // The hand was settled by a plug-in path: nothing settles it again.
    bool PropHandSettled = false;
    int PropFollowMode = 0;
    bool PropFollowUp = false;

    // True when the plug-in was loaded and initialised.
    bool InitPropPlugin();
    void ExitPropPlugin(int& mode);
    // The table is left: a plug-in in follow mode is told to follow up, any other running one ends.
    void LeavePropPlugin();
    // Leaves the text cut to 45 characters.
    void AddPropMessage(QString& text);
    void ShowPropNotice(const QString& text, const std::vector<int>& box,
                        const std::vector<int>& style);
    void TimerProp_Timer();
    // The scheduler's props step: the plug-in's outputs, the hand's result and the chest
    // countdown. False when it ended early.
    bool PropsStep();
    // Moves the control in five steps of 37 ms; false when that failed.
    // The control is found again at each step (nullptr: it is gone).
    bool MoveControlSmooth(double x1, double y1, double x2, double y2,
                           const std::function<ui::Control*()>& control);
    // A hand was settled with the plug-in running (the four settlement frames are in).
    void StartPropHandResult();

    // ---- Treasure chests (chests.cpp) ---------------------------------------------------------
    ChestLayout Chest;
    std::array<double, 4> PropScore{};
    std::array<QString, 4> PropScoreText{};
    std::array<std::array<QString, 4>, 2> PropInfo{};
    std::array<int, 4> ChestChoice{-1, -1, -1, -1};
    bool ChestCountdownOn = false;
    int ChestTicks = 0;
    int ChestSeconds = 0;
    bool ChestPicked = false;
    // The coin count on TimerProp.
    bool CoinAnimOn = false;
    int CoinTicks = 0;
    int CoinSteps = 0;
    std::array<QString, 4> ChestSeatLabels{};
    struct CoinAnimState {
        std::array<double, 4> CoinStep{};
        std::array<double, 4> CoinShown{};
        int LabelWidth = 0;
        int AmountDigits = 0;
    } CoinAnim;
    void ShowTreasureChests();
    // 0..4 the own chosen chest, -1 the chests drawn for the other seats.
    void OpenTreasureChest(int chest);
    void RevealChestPrize(int& chest, bool opening, int seat);
    // -1 sizes the label, 1..CoinSteps-1 counts, CoinSteps or more shows the final amounts.
    void AnimateCoinTotals(int& step);
    static int AnsiDisplayLength(const QString& text);
    void ImgProp_Click(int index);
    // One tick of the chest countdown (from the props step).
    void ChestCountdownTick();
    // A seat takes part in the chests when the plug-in gave it a caption or message lines.
    bool TakesPartInChests(int seat) const;

    // Lottery and prize pool: the scheduler's per-tick steps and their switches.
    bool LotteryRunning = false;
    bool PrizeRollActive = false;
    // Prize pool, lottery and jade values of the broadcasts.
    double PrizePoolValue = 0;
    std::int64_t PrizeRollTick = 0;
    std::uint8_t PrizeRollDigit = 0;
    std::uint8_t PrizeRollStep = 0;
    double LotteryAmount = 0;
    bool LotteryPending = false;
    // The prize-winner list's reply.
    void ParsePrizeListMessage(const GameFrame& frame);
    void AnimatePrizeReels();
    void AnimatePrizeLabels();

    // ---- Jade tasks (jade_task.cpp) -----------------------------------------------------------
    // The definitions of jadetask.xml, entries 1..n (entry 0 unused); they live until the next
    // InitJadeTaskPanel.
    std::vector<JadeLevel> JadeLevels{1};
    std::vector<JadeTask> JadeTasks{1};
    // The jades won in the last hand, as the server sent them.
    QString JadeRewardText;
    // The jade reward on screen since JadeRewardShownAt (clock milliseconds).
    bool JadeRewardStepOn = false;
    bool JadeRewardAnimating = false;
    std::int64_t JadeRewardShownAt = 0;
    // Empties the tables and the reward state, reads the file, lays out the panel and the reward.
    void InitJadeTaskPanel();
    void LoadJadeTaskXml();
    // Hides the jade task panel.
    void ResetJadeTask();
    // Shows the jade reward for JadeRewardText: the jade animation and the number in digits.
    void ShowJadeTaskInfo();
    // The table's hover reset of the jade-task icon.
    void ResetJadeTaskHover();
    // The jade controls, made on first use.
    JadeControls& jade();

    // ---- The reward sequence after a hand (reward_sequence.cpp) ---------------------------------
    // The jade reward, the lottery and the score sheet in turn; the start button's closing stages
    // end with the ready reply. Stamps are clock milliseconds.
    bool ScoreWindowPending = false;
    std::int64_t ScoreWindowDueAt = 0; // the settlement's time; the sheet follows 2 s later
    bool RewardFinishOn = false;
    std::int64_t RewardFinishAt = 0;
    // Five seconds of jade reward, then the lottery or the score sheet.
    void FinishJadeAward();
    // The score sheet two seconds after the settlement, once the jade reward and lottery allow.
    void ShowScoreWhenIdle();
    // The start button: the jade digits stand still and the closing stages begin.
    void SkipRewardAnimations();
    // The closing stages, two seconds apart: the prize result, the score sheet, the ready reply.
    void JadeTaskFinish();
    void InitPrizeChipPanel();

    // ---- Cigarette bets and purchases (bets.cpp) -------------------------------------------
    static constexpr std::int32_t CigaretteItemId = 3;
    enum ChipOrderKind : std::uint8_t { ChipBuy = 2, ChipSetBet = 3 };
    std::int32_t RoomMaxChips = 0; // 0: not computed yet
    bool PendingBuyFlag = false;
    std::int32_t PendingBuyCount = 0;
    bool ChipResendSkip = false;
    // The texts of the bet box, the purchase count box and the two cost labels; the widgets
    // mirror them. Writing a box's text through its setter runs the box's change rule at once.
    QString ChipText;
    QString BuyNumText;
    QString BuyAllText; // Lb_buy_all
    QString BuyMyText;  // Lb_buy_my
    void setChipText(const QString& text);
    void setBuyNumText(const QString& text);
    void GetMaxChipForRoom();
    void SendChipMessage(std::uint8_t kind, std::int32_t itemId, std::int32_t value);
    void RequestPrizePool();
    std::int16_t GetPropPrice(std::int32_t propId) const;
    std::int32_t GetHeldItemCount(std::int32_t itemId) const;
    std::int16_t LoadDefaultChip();
    std::int16_t SaveDefaultChip(std::int16_t bet);
    void RefreshChipText(int force);
    void Txt_chip_Change();
    void Txt_buy_num_Change();
    // The key filter of the purchase count: true when the character may reach the box.
    static bool Txt_buy_num_KeyPress(QChar key);
    void Img_add_bt_Click();
    void Img_reduce_bt_Click();
    void Img_chip_bt_Click();
    void Img_buy_bt_Click();
    void Img_buy_close_bt_Click();
    void Img_buy_add_bt_Click();
    void Img_buy_reduce_bt_Click();
    void Img_buy_buy_bt_Click();
    // The cost and free-gold texts.
    void ShowCostTexts();
    // Gold that purchases may spend.
    double FreeGold() const;
    // The most cigarettes the free gold buys: rounded to a whole count, or as a fraction.
    double AffordableCount(bool rounded) const;

    // ---- Bet strip, purchase panel and rules pop-up (bet_panel.cpp) ---------------------------
    // The panels' controls, made on first use.
    BetControls& bet();
    void Img_add_bt_MouseMove();
    void Img_reduce_bt_MouseMove();
    void Img_buy_bt_MouseMove();
    void Img_yan_MouseMove();
    void Img_buy_add_bt_MouseMove();
    void Img_buy_reduce_bt_MouseMove();
    void Img_buy_buy_bt_MouseMove();
    void Img_chip_bt_MouseMove();
    void Pic_prize_MouseMove();
    void Pic_buy_MouseMove();
    void Img_yan_Click();
    void jc_num_MouseMove();
    void jc_numbj_MouseMove();
    void Pic_buy_KeyDown(int keyCode);
    void Pic_chipinfo_KeyDown(int keyCode);
    // Opens the purchase panel at its place for the screen scale.
    void ShowBuyPanel();
    // Writes the model's texts into the boxes and labels.
    void MirrorBetTexts();
    // Esc on the table: hides the first of the purchase, betting-rules and prize-list panels that
    // is shown; false when none was.
    bool HideTopRewardPanel();
    // A click on the table: the rules pop-up, the prize list and the VIP panel hide.
    void HideTablePopups();

    // ---- Lottery reels and prize-pool digits (lottery.cpp) ------------------------------------
    std::uint8_t LotteryPhase = 0;
    std::int64_t LotteryPhaseTick = 0;

    // ---- Prize-winner list (prize_list.cpp) ---------------------------------------------------
    struct PrizeWinnerRecord {
        std::int32_t Id = 0;
        QString AwardName;
        std::int32_t WinTime = 0;
        QString Nickname;
        std::int16_t Cigarettes = 0;
        std::int32_t Coins = 0;
        std::uint8_t ItemCount = 0;
        std::vector<std::int32_t> ItemTypes{0};
        std::vector<std::int32_t> ItemCounts{0};
        std::uint8_t AwardGrade = 0;
    };
    std::array<PrizeWinnerRecord, 10> PrizeWinners{};  // 1..9 used
    std::array<PrizeWinnerRecord, 4> SpecialWinners{}; // 1..3 used
    int SpecialWinnerCount = 0;
    bool PrizeListFirstOpen = true;
    bool PrizeListMore = false;
    float PrizeColumnStart = 60;
    std::array<std::int16_t, 6> PrizeColumnWidths{120, 130, 105, 140, 120, 90};
    float PrizeListTop = 60;
    std::int16_t PrizeRowHeight = 20;
    void RequestPrizeList(std::int32_t newestId);
    void InsertPrizeRecord(const PrizeWinnerRecord& r);
    void DrawPrizeList();
    QString FormatPrizeItems(int k, const std::vector<std::int32_t>& types,
                             const std::vector<std::int32_t>& counts) const;
    void bt_prizesort_Click();
    void bt_prizesort_MouseMove();
    void Pic_prizesort_KeyDown(int keyCode);
    // Empties the two lists and arms the first request (the panel reset).
    void ResetPrizeLists();

    // ---- VIP panel and recharge links (vip.cpp) -----------------------------------------------
    // The operator's web server from config.ini ([web] base); empty: no page opens.
    QString WebServerBase() const;
    // Opens a path of the operator's web server in the browser.
    void OpenWebPage(const QString& pathAndQuery);
    QString MemberPageUrl() const;
    void img_vip_Click(int index);
    void img_vipclose_Click();
    void img_buyvip_Click();
    void img_buyvip_MouseMove();
    void img_vipclose_MouseMove();
    void img_vipshow_MouseMove();
    void img_chzhi_Click(int index);
    void img_chzhi_MouseMove(int index);

    // ---- Jade exchange window (jade_exchange.cpp) ---------------------------------------------
    exchangeFrm& ExchangeWindow(); // made (loaded) on first use
    void ImgJadeExch_MouseUp();
    void ImgJadeExch_MouseMove();
    // Hides the jade exchange window (leaving the table).
    void HideJadeExchange();
    // The table's hover reset of the prize-winner list button.
    void ResetPrizeSortHover();

    // Waits ms milliseconds while window events keep being handled.
    void DelayMs(int ms);
    // The settlement of a hand from a plug-in path, once per hand, then InitShowNext(False).
    void SettlePropHand();
    // The coin count's step on TimerProp.
    void CoinCountTick();
    // The plug-in's output just fetched.
    void HandlePluginOutput();

    ~Rewards();

private:
    void setUpTimerProp();
    std::int64_t Now() const;
    void ShowScoreSheet();
    // The reward sequence's shared actions (reward_sequence.cpp).
    void HideJadeReward();
    void StartLottery();
    void ShowPrizeResult();
    void StopLottery();
    // The jade digits of JadeRewardText on the digit images, standing still; false when the text
    // is not a number the images can show.
    bool ShowJadeDigits();
    // Hover pictures of the bet buttons.
    void hoverOn(ui::Image& button, int picture);
    void hoverOff(ui::Image& button, int picture);
    void wireBetControls(BetControls& b);
    void layOutBetPanels();
    QString digitsOf(double amount, int width) const;

    std::unique_ptr<BetControls> bet_;
    std::unique_ptr<JadeControls> jade_;
    std::unique_ptr<exchangeFrm> exchange_;
};
