#pragma once
// The cigarette bet and purchase: their rules and texts (bets.cpp) and their three panels, the bet
// strip, the purchase panel and the rules pop-up (bet_panel.cpp). The texts live here; the boxes
// and labels of the panels only mirror them.

#include "net/game_frame.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>

class Client;
struct BetControls;
namespace ui {
class Image;
} // namespace ui

class Bets {
public:
    explicit Bets(Client& c);
    Bets(const Bets&) = delete;
    Bets& operator=(const Bets&) = delete;
    ~Bets();

    Client& c;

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
    // The purchase parked while the hand ran is ordered now (the hand's balances are in).
    void OrderPendingBuy();
    // The parked purchase is dropped.
    void DropPendingBuy();
    // Buying waits while this is set (seats being filled, a hand running, the hand's end): a
    // purchase is parked until the hand's balances are in.
    bool BuyDeferredFlag() const { return buyDeferredFlag_; }
    void DeferBuying() { buyDeferredFlag_ = true; }
    void StopDeferringBuying() { buyDeferredFlag_ = false; }
    // The bet goes to the server again after a hand, unless a change of the holding just sent it
    // (SkipNextResend).
    void ResendBet();
    void SkipNextResend();

    // ---- Bet strip, purchase panel and rules pop-up (bet_panel.cpp) ---------------------------
    // The panels' controls, made on first use.
    BetControls& controls();
    void InitPrizeChipPanel();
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
    // Writes the model's texts into the boxes and labels (once the outermost change of a text and
    // the rules it sets off are done: the boxes show no step between).
    void MirrorBetTexts();
    // Esc on the table: hides the first of the purchase, betting-rules and prize-list panels that
    // is shown; false when none was.
    bool HideTopRewardPanel();
    // A click on the table: the rules pop-up, the prize list and the VIP panel hide.
    void HideTablePopups();

    // ---- The hand's end ------------------------------------------------------------------------
    // The hand's four coin balances are in: the purchase parked during the hand is ordered, the
    // bet button takes clicks again with its normal picture, and the bet goes to the server again.
    void HandBalancesIn();

    // ---- Asked by the match subsystem -----------------------------------------------------------
    // The bet strip shows at a normal table and hides in a match room.
    void ShowBetStrip(bool shown);
    // The strip's count of the cigarettes held (the bag's contents changed).
    void ShowHeldCigarettes(std::int32_t count);

private:
    // Hover pictures of the bet buttons.
    void hoverOn(ui::Image& button, int picture);
    void hoverOff(ui::Image& button, int picture);
    void wireBetControls(BetControls& b);
    void layOutBetPanels();
    // Holds the mirroring of the texts while a change is under way, and mirrors at its end.
    class MirrorAfter;

    bool buyDeferredFlag_ = false;
    std::unique_ptr<BetControls> controls_;
    int changesUnderWay_ = 0;
};
