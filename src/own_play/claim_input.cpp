// The claim buttons, the choice pictures of the choosers, the pass by right click and the default
// answer when the turn countdown runs out. A button closes the offer on screen and hands the
// decision to the claims subsystem's choosers and senders (claims/own_claims.cpp).

#include "own_play/own_play.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "chat/chat_windows.h"
#include "claims/claim_buttons.h"
#include "claims/own_claims.h"
#include "core/vb.h"
#include "session/session.h"
#include "settlement/score_windows.h"
#include "settlement/settlement.h"
#include "table/tiles.h"

namespace {

using namespace claim_buttons;

bool discardFits(int sum)
{
    return vb::Mod(sum - 2, 3) == 0;
}

} // namespace

void OwnPlay::WireClaimInput(TableControls& ui)
{
    ui.Operation.events().Click = [this](int index) { Operation_Click(index); };
    ui.Chi.events().Click = [this](int index) { Chi_Click(index); };
    ui.Gang.events().Click = [this](int index) { Gang_Click(index); };
    ui.FGang.events().Click = [this](int index) { FGang_Click(index); };
    // On a small screen the table surface shows the background Pic2 and takes its events.
    ui::Surface& pic1 = c.mainForm().Pic1;
    pic1.events().MouseDown = [this](int, const ui::MouseEvent& e) {
        if (c.scale.ScaleX >= 1)
            Pic1_MouseDown(e.Button, e.Shift, e.X, e.Y);
    };
    pic1.events().MouseUp = [this](int, const ui::MouseEvent& e) {
        if (c.scale.ScaleX < 1)
            Pic2_MouseUp(e.Button, e.Shift, e.X, e.Y);
    };
}

void OwnPlay::Operation_Click(int index)
{
    Session& p = c.session;
    Claims& claims = c.claims;
    Table& t = c.table;
    c.chat.HideHistoryAndPhrases();
    if (!p.InGame || vb::At(offeredClaims_, index) < kOffered || inputState_ != Input::OfferOpen)
        return;
    inputState_ = Input::Played;
    ForgetOfferedClaims();
    claims.IdleClaimButton(index);
    if (index <= WindEgg)
        StopTurnCountdown(false);
    t.hands.SetSeatTileSize(0, TileSizeSet::Hand);
    timeoutCount_ = 0;

    const auto voice = [this](const char* suffix) {
        c.media.PlayAtFullVolume(
            c.media.VoiceFile(c.table.seats.SeatVoice(0), QString::fromLatin1(suffix)));
    };
    const SeatRecord& own = t.hands.custom[0];
    switch (index) {
    case Chi:
        discardTurn_ = 0;
        claims.HideClaimButtons(Peng);
        voice("01");
        claims.ChooseChi(t.hands.LastTileCode);
        break;
    case Peng:
        discardTurn_ = 0;
        claims.HideClaimButtons();
        voice("02");
        claims.SendPeng(t.hands.LastTileCode & 0xFF);
        break;
    case Kong:
        discardTurn_ = 0;
        claims.HideClaimButtons();
        if (claims.OperationFlags & own_claims::ConcealedKong)
            t.hands.SortHand(0, own.sum);
        if (claims.TingFlag != 0 && claims.WinClaimTile > 0)
            claims.KongWithWinClaimTile();
        else
            claims.ChooseKong();
        break;
    case WindEgg:
        discardTurn_ = 0;
        claims.HideClaimButtons();
        voice("03");
        claims.ChooseWindEgg();
        break;
    case Ting:
        discardTurn_ = 0;
        claims.SendTing();
        claims.HideClaimButtons();
        break;
    case Hu:
        discardTurn_ = 0;
        claims.SendWin();
        claims.HideClaimButtons();
        t.hands.LowerOwnHand();
        break;
    default:
        claims.HideClaimButtons();
        if (!discardFits(own.sum))
            StopTurnCountdown(true);
        SendPass();
        c.mainwindow.HideTip();
        break;
    }
    claims.IdleClaimButtons();
    inputState_ = Input::Answered;
}

void OwnPlay::Chi_Click(int index)
{
    if (inputState_ != Input::Locked)
        c.claims.PickChiChoice(index);
}

void OwnPlay::Gang_Click(int index)
{
    if (inputState_ != Input::Locked)
        c.claims.PickKongChoice(index);
}

void OwnPlay::FGang_Click(int index)
{
    if (inputState_ != Input::Locked)
        c.claims.PickWindEggChoice(index);
}

void OwnPlay::Pic1_MouseDown(int button, int, double, double)
{
    c.settlement.Score().hide();
    c.settlement.Hero().hide();
    c.chat.HideHistoryAndPhrases();
    if (button == 2 && offeredClaims_[Pass] == kOffered && c.claims.ClaimReplySent == 0)
        Operation_Click(Pass);
}

void OwnPlay::Pic2_MouseUp(int button, int, double, double)
{
    // The offer shows all seven buttons together: the ting button stands for them.
    if (!c.session.InGame || button != 2 || !c.claims.controls().Operation[Ting].Visible() ||
        inputState_ != Input::OfferOpen)
        return;
    inputState_ = Input::Played;
    c.claims.HideClaimButtons();
    if (!discardFits(c.table.hands.custom[0].sum))
        StopTurnCountdown(true);
    SendPass();
    c.claims.IdleClaimButtons();
    inputState_ = Input::Answered;
}

void OwnPlay::TimeoutAutoPlay()
{
    Session& p = c.session;
    // A spectator never answers for the watched player.
    if (p.IsSpectator)
        return;
    c.claims.WithdrawClaimButtons();
    SendPass();
    const SeatRecord& own = c.table.hands.custom[0];
    if (!discardFits(own.sum))
        return;
    discardTurn_ = 0;
    const int last = own.First + own.sum - 1;
    int entry = last;
    if (autoDiscardIndex_ > 0) {
        const int choice = vb::At(autoHand_, autoDiscardIndex_ - 1);
        for (int k = last; k >= own.First; --k) {
            const int code = vb::At(own.Tiles, k).Code;
            if (tiles::SuitNibble(code) == tiles::SuitNibble(choice) &&
                tiles::Rank(code) == tiles::Rank(choice)) {
                entry = k;
                break;
            }
        }
    }
    MoveOutDiscard(entry, DiscardVariant::Timeout);
    ForgetAutoDiscardList();
}
