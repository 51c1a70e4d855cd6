// The own tiles under the mouse: hover lifts one tile, a click discards it on the own turn (the
// pass for an open offer queued first), a right click elsewhere passes while the claim buttons
// show; and the answer steps that the claim buttons and the turn timeout share.
//
// A click that finds the discard turn set while the hand's count allows no discard leaves the tile
// where it is: the client's hand must keep matching the server's.

#include "own_play/own_play.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "claims/claim_buttons.h"
#include "core/vb.h"
#include "net/commands.h"
#include "session/session.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTileInput, "mj.own_play.tiles")

namespace {

constexpr int kRaisedBy = 10; // pixels of the table surface, not scaled
constexpr int kPassButton = claim_buttons::Pass;
constexpr int kPass = 1;

// The last seconds of the turn countdown tick with a sound.
constexpr int kLastSeconds = 5;

bool discardFits(int sum)
{
    return vb::Mod(sum - 2, 3) == 0;
}

} // namespace

void OwnPlay::WireTileInput(TableControls& ui)
{
    ui.MJ_Image.events().MouseMove = [this](int index, const ui::MouseEvent& e) {
        MJ_Image_MouseMove(index, e.Button, e.Shift, e.X, e.Y);
    };
    ui.MJ_Image.events().MouseDown = [this](int index, const ui::MouseEvent& e) {
        MJ_Image_MouseDown(index, e.Button, e.Shift, e.X, e.Y);
    };
}

void OwnPlay::MJ_Image_MouseMove(int index, int, int, double, double)
{
    const Session& p = c.session;
    const SeatRecord& own = c.table.hands.custom[0];
    const ui::Image& tile = c.table.controls().MJ_Image[index];
    const bool candidate = tile.Top() >= own.HandY - kRaisedBy && !p.IsSpectator &&
                           c.mainwindow.AnNiuState[2] == vb::kTrue;
    if (candidate && c.table.hands.IsTileInHand(index) && c.claims.TingFlag == 0)
        c.table.hands.LiftOwnTile(index);
    else
        c.table.hands.ShowDefaultTilePointer(index);
}

void OwnPlay::MJ_Image_MouseDown(int index, int button, int, double, double)
{
    Session& p = c.session;
    const SeatRecord& own = c.table.hands.custom[0];
    c.chat.HideHistoryAndPhrases();
    if (inputState_ == Input::Locked || !p.InGame)
        return;
    const bool inHand = c.table.hands.IsTileInHand(index);
    const bool tingChoice = inHand && discardTurn_ != 0 && c.claims.TingFlag != 0 &&
                            c.table.controls().MJ_Image[index].Top() < own.HandY &&
                            autoDiscardIndex_ > 0;
    const bool discard = inHand && discardTurn_ != 0 && (c.claims.TingFlag == 0 || tingChoice);
    if (discard) {
        if (!discardFits(own.sum)) {
            qCWarning(lcTileInput)
                << "discard turn with" << own.sum << "tiles in hand - the tile stays";
        } else {
            timeoutCount_ = 0;
            inputState_ = Input::Played;
            discardTurn_ = 0;
            StopTurnCountdown(false);
            SendPass();
            c.claims.ResetClaimButtons();
            MoveOutDiscard(c.table.hands.FindTileInHand(index), DiscardVariant::Click);
            c.mainwindow.HideTip();
            if (tingChoice)
                ForgetAutoDiscardList();
        }
    } else if (button == 2 && c.claims.controls().Operation[kPassButton].Visible() && !inHand) {
        if (!discardFits(own.sum))
            StopTurnCountdown(true);
        SendPass();
        c.claims.ResetClaimButtons();
    }
    c.table.hands.TurnUpChiTile(index);
}

void OwnPlay::SendPass()
{
    if (c.claims.ClaimReplySent != 0)
        return;
    CommandRecord pass;
    pass.Command = cmd::ClaimOperation;
    pass.seat = c.table.hands.custom[0].seat;
    pass.Value = {kPass, 0, 0, 0};
    c.session.SendCommand(pass);
    c.claims.MarkClaimAnswered();
}

void OwnPlay::StopTurnCountdown(bool resetTicks)
{
    TurnCountdown.Seconds = turnSeconds_;
    TurnCountdown.Stop();
    if (resetTicks)
        TurnCountdown.RestartSecond();
    c.table.clock.HideCountdown();
}

void OwnPlay::StartTurnCountdown(int seconds)
{
    TurnCountdown.Start(seconds);
    c.table.clock.ShowCountdown(seconds, false);
}

void OwnPlay::TurnCountdownSecond()
{
    if (!TurnCountdown.Step()) {
        c.table.clock.ShowCountdownSecond(TurnCountdown.Seconds);
        if (TurnCountdown.Seconds <= kLastSeconds)
            c.media.PlayAtFullVolume(c.media.SoundNames[6]);
        return;
    }
    // A turn already played, or input locked, leaves the countdown's end nothing to play.
    if (inputState_ == Input::Played || inputState_ == Input::Locked)
        return;
    if (c.claims.TingFlag != 0 && autoDiscardIndex_ < 2) {
        timeoutCount_ = 0;
        inputState_ = Input::Played;
    } else {
        inputState_ = Input::Locked;
        if (c.mainwindow.BossKeyActive == 0) {
            ++timeoutCount_;
            if (timeoutLimit_ > 0 && timeoutCount_ >= timeoutLimit_) {
                if (c.rewards.plugin.Prop_GameDllState > 0)
                    c.rewards.plugin.PropPlugin.SetKeyDown(112);
                c.mainwindow.Pic1_KeyDown(112, 0);
            }
        }
    }
    c.table.clock.HideCountdown();
    TurnCountdown.Seconds = turnSeconds_;
    TurnCountdown.Stop();
    c.mainwindow.HideTip();
    if (autoTurn.TrusteeMode != 0 && c.claims.TingFlag == 0)
        autoTurn.AutoPlayTurn();
    else
        TimeoutAutoPlay();
}

void OwnPlay::MoveOutDiscard(int entry, DiscardVariant variant)
{
    const SeatRecord& own = c.table.hands.custom[0];
    const int code = vb::At(own.Tiles, entry).Code;
    if (discardFits(own.sum)) {
        CommandRecord discard;
        discard.Command = cmd::Discard;
        discard.seat = own.seat;
        discard.Value = {0, 0, 0, tiles::DiscardToWire(code)};
        c.session.SendCommand(discard);
        discardTurn_ = 0;
    }
    c.table.hands.MoveOutOwnDiscard(entry, variant == DiscardVariant::Timeout);
}

void OwnPlay::HaltTurnCountdown()
{
    TurnCountdown.Stop();
}
