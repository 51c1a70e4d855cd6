#pragma once
// The own seat's play: the offer it holds, its input and its turn countdown.
//
// One family per file: the offer the own seat holds and the turn's end (own_offer.cpp, the offer's
// record in own_offer.h); the own tiles under the mouse, the discard and the turn countdown
// (tile_input.cpp); the countdown between hands (continue_countdown.cpp); the claim buttons, the
// choice pictures, the pass by right click and the default answer when the countdown runs out
// (claim_input.cpp), after the claim buttons' table (claims/claim_buttons.h); the automatic turn
// of trustee mode (auto_turn.h) with its hand evaluator; and the scripted mouse input of
// unattended runs (scripted_input.h).

#include "own_play/auto_turn.h"
#include "ui/countdown.h"

#include <array>
#include <cstdint>

class Client;
struct OwnOffer;
struct TableControls;

class OwnPlay {
public:
    explicit OwnPlay(Client& c);
    OwnPlay(const OwnPlay&) = delete;
    OwnPlay& operator=(const OwnPlay&) = delete;

    Client& c;

    // ---- The offer the own seat holds (own_offer.cpp) -------------------------------------------
    // The token of the last offer to the own seat, which its answer carries.
    std::uint8_t TurnToken() const { return turnToken_; }
    // Per claim button Operation(0..6): claim_buttons::kOffered while the current offer includes
    // its answer, else 0.
    const std::array<int, 7>& OfferedClaims() const { return offeredClaims_; }
    // The tiles that the last own-seat offer allows to discard: AutoDiscardIndex entries of
    // AutoHand.
    int AutoDiscardIndex() const { return autoDiscardIndex_; }
    const std::array<int, 14>& AutoHand() const { return autoHand_; }
    // A discard, draw or claim operation ends the turn: no discard turn, the turn countdown
    // stopped and the claim buttons back to idle, hidden.
    void EndTurn();
    // An offer to the own seat: its buttons light, input is taken again, on a full hand it is the
    // discard turn, and the turn countdown is placed and started.
    void OpenOffer(const OwnOffer& offer);
    // The seat records were emptied: the own seat has no discard to make.
    void EndDiscardTurn() { discardTurn_ = 0; }
    // The current offer's answers are no longer offered (one was given).
    void ForgetOfferedClaims() { offeredClaims_.fill(0); }
    // The tiles listed by the last own-seat offer no longer count.
    void ForgetAutoDiscardList() { autoDiscardIndex_ = 0; }

    // ---- Input state ----------------------------------------------------------------------------
    // Where the own seat's input stands since the last offer to it.
    enum class Input {
        OfferOpen, // every offer to the own seat opens input: the claim buttons answer it
        Answered,  // a claim button or a right-click pass answered the offer
        // A tile was discarded or the countdown played the ting hand; an answer being given holds
        // it too. The countdown's end has nothing left to play.
        Played,
        Locked, // the countdown ran out otherwise: tile and choice clicks wait for the next offer
    };
    Input InputState() const { return inputState_; }
    int DiscardTurn() const { return discardTurn_; }   // truth value: the own seat must discard
    int TimeoutCount() const { return timeoutCount_; } // turn-countdown expiries in a row
    // Expiries in a row after which the boss key is pressed (0 never).
    int TimeoutLimit() const { return timeoutLimit_; }

    // The player's default action when the turn countdown runs out (claim_input.cpp): every
    // claim and choice button goes, an unanswered offer is passed, and on the own turn a tile is
    // discarded: the last listed choice, else the last concealed tile.
    void TimeoutAutoPlay();
    // The automatic turn of trustee mode and its hand evaluator.
    AutoTurn autoTurn;

    // The start-up's play: no trustee mode, the turn countdown off.
    void StartUp();

    // ---- Own tiles (tile_input.cpp) -------------------------------------------------------------
    // The pointer over a tile image: lifts one own tile and shows the hand cursor.
    void MJ_Image_MouseMove(int index, int button, int shift, double x, double y);
    // A button down on a tile image: discards an own tile on the discard turn, passes on a right
    // click elsewhere while the claim buttons show, turns over a face-down tile after the hand.
    void MJ_Image_MouseDown(int index, int button, int shift, double x, double y);
    // The answer steps shared by the tile click, the claim buttons and the turn timeout.
    // Queues the pass for the open offer, once.
    void SendPass();
    // How an own discard leaves the hand.
    enum class DiscardVariant { Click, Timeout };
    // Discards own concealed entry q: the Discard is queued while the hand's count allows one, and
    // the table moves the tile to the middle of the table before the server's echo, closes the
    // row up and sorts it.
    void MoveOutDiscard(int entry, DiscardVariant variant);
    // Wires the tile images' mouse events to the two handlers above.
    void WireTileInput(TableControls& ui);

    // ---- The turn countdown (tile_input.cpp) ----------------------------------------------------
    // The own seat's turn countdown and the seconds of a turn.
    ui::Countdown TurnCountdown;
    int TurnSeconds() const { return turnSeconds_; }
    void SetTurnSeconds(int seconds) { turnSeconds_ = seconds; }
    // The login reply's limit of expiries in a row (TimeoutLimit); the expiries in a row count
    // from 0 again (the main window restored, the table left).
    void TakeTimeoutLimit(int expiries) { timeoutLimit_ = expiries; }
    void ClearTimeoutCount() { timeoutCount_ = 0; }
    // The turn countdown stops and hides, back at a whole turn; resetTicks also restarts its
    // second.
    void StopTurnCountdown(bool resetTicks);
    // The turn countdown starts from `seconds`, shown green in front of its clock.
    void StartTurnCountdown(int seconds);
    // One second of it: the digits count down, the last five with a sound; at the end the turn is
    // played for the player (see TimeoutAutoPlay), or the boss key pressed after TimeoutLimit
    // expiries in a row.
    void TurnCountdownSecond();
    // The turn countdown stops where it stands; its digits stay as they are (leaving the table).
    void HaltTurnCountdown();

    // ---- The continue countdown (continue_countdown.cpp) ----------------------------------------
    // The countdown between hands; when it runs out the own seat is ready.
    ui::Countdown ContinueCountdown;
    // Starts it at `seconds` and shows it in front of its clock; the digits turn green unless
    // keepColour.
    void StartContinueCountdown(int seconds, bool keepColour = false);
    // One second of it: the digits count down; at the end they hide, the table is set up when it
    // was not, the ready reply goes and an armed seat shuffle starts.
    void ContinueCountdownSecond();
    // It stops, its digits and clock hidden (the player pressed start).
    void StopContinueCountdown();

    // ---- Claim buttons, choice pictures and pass (claim_input.cpp) ------------------------------
    // Claim button index 0..6 (chi, peng, kong, wind egg, ting, hu, pass) pressed.
    void Operation_Click(int index);
    // A choice picture of the chi, kong or wind-egg chooser pressed.
    void Chi_Click(int index);
    void Gang_Click(int index);
    void FGang_Click(int index);
    // The mouse on the bare table: a right button passes an open offer. At scale 1 the surface is
    // Pic1; on a small screen it shows the background Pic2, whose right click passes whenever the
    // claim buttons show.
    void Pic1_MouseDown(int button, int shift, double x, double y);
    void Pic2_MouseUp(int button, int shift, double x, double y);
    void WireClaimInput(TableControls& ui);

private:
    // Tests set the input state, the discard turn and the expiry count to build a situation (a
    // turn played, input locked, expiries in a row) without the clicks and countdowns that would
    // lead there (tests/support/own_play_probe.h).
    friend struct OwnPlayProbe;
    // The automatic turn is part of the own seat's play: it discards and keeps the discard turn
    // as it found it.
    friend class AutoTurn;

    std::uint8_t turnToken_ = 0;
    std::array<int, 7> offeredClaims_{};
    int autoDiscardIndex_ = 0;
    std::array<int, 14> autoHand_{};
    Input inputState_ = Input::OfferOpen;
    int turnSeconds_ = 8;
    int discardTurn_ = 0;
    int timeoutCount_ = 0;
    int timeoutLimit_ = 0;
};
