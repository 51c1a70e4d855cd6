#pragma once
// Claims and melds: the own claim cycle and every announced operation.
//
// The own seat's answers are in own_claims.cpp, its meld layers in own_melds.cpp; the display
// of every announced operation in claim_display*.cpp.

#include <QPointF>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class Client;
struct ClaimControls;

class Claims {
public:
    explicit Claims(Client& c) : c(c) {}
    Claims(const Claims&) = delete;
    Claims& operator=(const Claims&) = delete;

    Client& c;

    // The claim display's panel on the table surface.
    ClaimControls& controls();

    using OperationTiles = std::array<std::int16_t, 3>;

    // Truth values (-1/0).
    int ClaimReplySent = 0; // the own seat has answered the current offer
    void MarkClaimAnswered() { ClaimReplySent = -1; }
    int TingFlag = 0; // the own seat has declared ting in this hand
    int OperationFlags = 0;
    int WinClaimTile = 0;

    // The own seat's pending claim: concealed entry indexes into custom[0].Tiles, kept from the
    // choice until the server confirms the operation.
    std::array<int, 6> ChiChoices{}; // pairs, the lower-ranked tile first; the chosen pair in 0..1
    // One entry per candidate; the chosen one in 0. It grows past its ten entries when a hand
    // offers more kongs at once (several honours onto wind eggs besides added and concealed kongs).
    std::vector<int> KongChoices = std::vector<int>(10);
    // Wind-egg candidates, three entries each in ascending honour rank; the chosen one in row 0.
    std::array<std::array<std::int16_t, 3>, 5> WindEggChoices{};

    // Shows the operation of any seat and applies it to the seat's record and tile images.
    void ApplyClaimOperation(std::int16_t op, std::uint8_t seat, const OperationTiles& tiles);

    // The own seat's melds, laid once the server confirms them; the caller advances First, sum
    // and MeldSlot afterwards.
    void LayOwnChi(int a, int b, const OperationTiles& tiles);
    void LayOwnPeng(const OperationTiles& tiles);
    void LayOwnExposedKong(int a, const OperationTiles& tiles);
    void LayOwnConcealedKong(int a, const OperationTiles& tiles);
    void RemoveOwnHandTile(int a);
    void LayOwnWindEgg(int a, int b, int c);

    // ---- The own seat's answers: choosers and senders (own_claims.cpp) -------------------------
    // The choosers list what the own hand can claim and send the one candidate at once, or show
    // the candidates as tile pictures above the claim buttons with the countdown restarted at half
    // the turn time. A chooser that finds nothing restarts that countdown too, so that the
    // timeout passes the offer.
    void ChooseChi(int code);
    void ChooseKong();
    void KongWithTile(int tile);
    void ChooseWindEgg();
    // The senders record the claimed meld in the own meld slots (or wind slots) and queue one
    // ClaimOperation; all but SendWin mark the offer answered.
    void SendChi(int a, int b);
    void SendPeng(int code);
    void SendExposedKong(int a);
    void SendConcealedKong(int a);
    void SendAddedKong(int a);
    void SendTing();
    void SendWin();
    void SendWindEgg(int a, int b, int c);

    // ---- The display of an announced operation (claim_display*.cpp) ---------------------------
    // The branches of ApplyClaimOperation, for the acting seat's RelSeat `rel`; each runs after
    // the common steps (claim sizes, bubble, word and voice).
    void ShowTing(int rel);
    void ShowChiPeng(std::int16_t op, int rel, const OperationTiles& tiles);
    void ShowKong(std::int16_t op, int rel, const OperationTiles& tiles);
    void ShowAddedKong(int rel, const OperationTiles& tiles);
    void ShowWin(int rel);
    void ShowWindEgg(int rel, const OperationTiles& tiles);
    // A wind egg laid from a face-down hand (another seat's, or a watched player's): dragons into
    // the next meld, winds into the wind slots, at the claim sizes in force.
    void LaySeatWindEgg(int rel, const OperationTiles& tiles);
    // The last step of every operation: the acting seat's wind eggs (after an added kong), its
    // concealed row, its bubble and the word brought back into their stacking order.
    void RestackAfterOperation(int rel, std::int16_t op);
    // Where a seat's meld or wind-egg place p lies for another seat (RelSeat 1..3), or for a
    // watched player at the bottom, at the claim sizes in force: the left seat's column runs down,
    // the right seat's up, the across row left, the bottom row right.
    QPointF MeldPlace(int rel, double p) const;
    // Lays out the bubble of RelSeat `rel` (1..3) for an operation above a pass, loads the
    // operation's word into it and plays the seat's voice; with `discardEffect` the discard effect
    // plays first. The caller decides how long the bubble stays.
    void ShowBubbleWord(std::int16_t op, int rel, bool discardEffect);
    // Whether the tiles an operation shows are tiles: a used tile with no rank 1..9 throws
    // (kSubscriptOutOfRange); any other tile that is no tile of the set is logged, false.
    static bool TilesShowable(std::int16_t op, const OperationTiles& tiles);

    // ---- The claim bubble's step of the tick ---------------------------------------------------
    // A shown claim bubble hides at the fortieth tick of the count (which restarts then, shown or
    // not).
    bool ClaimBubbleOn = false;
    int BubbleTicks = 0;
    int ClaimBubbleIndex = 0; // the Speak bubble shown
    void CountBubbleTick();
    void ClaimBubbleStep();
    // The step no longer hides a bubble.
    void StopClaimBubble();

    // ---- The claim buttons and choice pictures under the player's hand ------------------------
    // Claim button index back to its idle picture and disabled; its visibility stays. All seven
    // of them so.
    void IdleClaimButton(int index);
    void IdleClaimButtons();
    // The claim buttons from `first` on hidden.
    void HideClaimButtons(int first = 0);
    // The seven claim buttons back to their idle pictures, disabled and hidden.
    void ResetClaimButtons();
    // The claim buttons reset, the kong and chi choice pictures disabled and hidden, the wind-egg
    // choices hidden: nothing of the offer is left to click.
    void WithdrawClaimButtons();
    // The chosen chi pair (two concealed entries) recorded in ChiChoices and sent.
    void SendChiPair(int a, int b);
    // A ting hand's kong of the tile its win claim names; that tile is used up.
    void KongWithWinClaimTile();
    // A choice picture of the chi, kong or wind-egg chooser picked: the chooser closes and the
    // chosen meld is sent.
    void PickChiChoice(int index);
    void PickKongChoice(int index);
    void PickWindEggChoice(int index);

    // ---- The table left, as the session asks ----------------------------------------------------
    // Every bubble and the action word hidden.
    void HideClaimBubbles();

    // ---- Steps of the hand's frames: bao tile, own offer ---------------------------------------
    // The seats' claim bubbles and the word hide (claim_display.cpp).
    void HideBubbles();
    // An offer to the own seat (own_claims.cpp): no answer is sent yet, the offered buttons
    // (`offered` by button, claim_buttons::kOffered) are lit, a kong offered keeps the offer's
    // mask and, in ting, the kong tile; every claim button shows in front.
    void ShowOffer(const std::array<int, 7>& offered, int mask, int kongTile);
    // A claim button shows in front.
    void ShowClaimButton(int button);

    // ---- Asked by the table display and the side view -------------------------------------------
    // A new hand: every claim button disabled and hidden.
    void DisableAndHideClaimButtons();
    // The table display cleared: the claim buttons, the bubbles and the word hidden, the bubbles
    // of the left, across and right seats back at their places, the choice pictures hidden.
    void ClearClaimDisplay();
    // A new hand: the own seat has not declared ting.
    void ForgetOwnTing();
    // The bubble of RelSeat `rel` (1..3) and the word in front; both hidden.
    void BringBubbleToFront(int rel);
    void HideBubble(int rel);
    // The side view's bubble: another seat's operation shown in front (ShowBubbleWord without the
    // discard effect) for `seconds`, the table waiting, then hidden.
    void ShowPassingBubble(std::int16_t op, int rel, double seconds);

private:
    void ShowClaimBubble(std::int16_t op, int rel);
};
