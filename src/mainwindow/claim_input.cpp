// The claim buttons, the choice pictures of the choosers, the pass by right click and the default
// answer when the turn countdown runs out. A button closes the offer on screen and hands the
// decision to the claims subsystem's choosers and senders (claims/own_claims.cpp).

#include "mainwindow/mainwindow.h"

#include "app/client.h"
#include "chat/chat_windows.h"
#include "claims/own_claims.h"
#include "core/vb.h"
#include "mainwindow/claim_buttons.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/main_form.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/table_controls.h"
#include "media/sound_settings.h"
#include "session/other_exit.h"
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

void hideButtons(TableControls& ui)
{
    for (int i = 0; i < kCount; ++i)
        ui.Operation[i].setVisible(false);
}

void hideChoices(ui::ControlArray<ui::Image>& pictures, bool disable)
{
    for (int k = 0; k <= pictures.UBound(); ++k) {
        if (!pictures.loaded(k))
            continue;
        if (disable)
            pictures[k].setEnabled(false);
        pictures[k].setVisible(false);
    }
}

} // namespace

void MainWindow::WireClaimInput(TableControls& ui)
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
    pic1.events().Click = [this](int) {
        if (c.scale.ScaleX >= 1)
            Pic1_Click();
        else
            Pic2_Click();
    };
}

void MainWindow::Operation_Click(int index)
{
    Session& p = c.session;
    Claims& claims = c.claims;
    Table& t = c.table;
    TableControls& ui = controls();
    c.chat.HideHistoryAndPhrases();
    if (!p.InGame || vb::At(p.OfferedClaims, index) < kOffered || InputState > 0)
        return;
    InputState = 2;
    p.OfferedClaims.fill(0);
    IdleClaimButton(index);
    if (index <= WindEgg)
        StopTurnCountdown(false);
    t.SetSeatTileSize(0, TileSizeSet::Hand);
    TimeoutCount = 0;

    const auto voice = [this](const char* suffix) {
        if (c.media.SoundOn != vb::kTrue)
            return;
        c.media.PlaySoundFile(c.media.VoiceFile(c.table.SeatVoice(0), QString::fromLatin1(suffix)));
        c.media.SetSoundVolume(3000);
    };
    SeatRecord& own = t.custom[0];
    switch (index) {
    case Chi:
        DiscardTurn = 0;
        for (int i = Peng; i < kCount; ++i)
            ui.Operation[i].setVisible(false);
        voice("01");
        claims.ChooseChi(t.LastTileCode);
        break;
    case Peng:
        DiscardTurn = 0;
        hideButtons(ui);
        voice("02");
        claims.SendPeng(t.LastTileCode & 0xFF);
        break;
    case Kong:
        DiscardTurn = 0;
        hideButtons(ui);
        if (claims.OperationFlags & own_claims::ConcealedKong)
            t.SortHand(0, own.sum);
        if (claims.TingFlag != 0 && claims.WinClaimTile > 0) {
            claims.KongWithTile(claims.WinClaimTile);
            claims.WinClaimTile = 0;
        } else {
            claims.ChooseKong();
        }
        break;
    case WindEgg:
        DiscardTurn = 0;
        hideButtons(ui);
        voice("03");
        claims.ChooseWindEgg();
        break;
    case Ting:
        DiscardTurn = 0;
        claims.SendTing();
        hideButtons(ui);
        break;
    case Hu:
        DiscardTurn = 0;
        claims.SendWin();
        hideButtons(ui);
        for (int k = own.First; k < own.First + own.sum; ++k) {
            ui::Image& tile = ui.MJ_Image[vb::At(own.Tiles, k).Image];
            tile.Move(tile.Left(), own.HandY);
        }
        break;
    default:
        hideButtons(ui);
        if (!discardFits(own.sum))
            StopTurnCountdown(true);
        SendPass();
        if (TipShown != 0) {
            TipShown = 0;
            ui.img_Tip.setVisible(false);
        }
        break;
    }
    for (int i = 0; i < kCount; ++i)
        IdleClaimButton(i);
    InputState = 1;
}

void MainWindow::Chi_Click(int index)
{
    if (InputState == 3)
        return;
    Claims& claims = c.claims;
    TableControls& ui = controls();
    const int j = index / 2;
    claims.ChiChoices[0] = vb::At(claims.ChiChoices, 2 * j);
    claims.ChiChoices[1] = vb::At(claims.ChiChoices, 2 * j + 1);
    claims.SendChi(claims.ChiChoices[0], claims.ChiChoices[1]);
    hideChoices(ui.Chi, true);
    ui.Operation[Chi].setVisible(false);
}

void MainWindow::Gang_Click(int index)
{
    using namespace own_claims;
    if (InputState == 3)
        return;
    Claims& claims = c.claims;
    TableControls& ui = controls();
    hideChoices(ui.Gang, true);
    hideButtons(ui);
    const SeatRecord& own = c.table.custom[0];
    const int e = claims.KongChoices.at(static_cast<std::size_t>(index));
    const int end = own.First + own.sum; // one past the last concealed entry
    const auto code = [&own](int entry) { return vb::At(own.Tiles, entry).Code & 0xFF; };
    const auto voice = [this] {
        if (c.media.SoundOn != vb::kTrue)
            return;
        c.media.PlaySoundFile(c.media.VoiceFile(c.table.SeatVoice(0), QStringLiteral("03")));
        c.media.SetSoundVolume(3000);
    };
    const int tile = code(e);
    const bool honour = tiles::SuitNibble(tile) == 1;
    const bool wind = honour && tiles::Rank(tile) <= 4;
    const int flags = claims.OperationFlags;
    if (flags & AddedKong) {
        voice();
        bool added = false;
        if (honour &&
            ((DragonsLaid(own) >= kEggOfThree && !wind) || (WindsLaid(own) >= kEggOfThree && wind)))
            added = true; // a fourth honour onto the wind egg
        else if (e + 1 < end)
            added = tile != code(e + 1);
        else
            added = tile != code(e - 1);
        if (added) {
            claims.KongChoices[0] = e;
            claims.SendAddedKong(e);
            return;
        }
    }
    if (e + 3 < end && (flags & ConcealedKong) && tile == code(e + 3) &&
        !(wind && WindsLaid(own) >= kEggOfThree)) {
        voice();
        claims.KongChoices[0] = e;
        claims.SendConcealedKong(e);
    } else if (e + 2 < end && (flags & ExposedKong) && tile == code(e + 2)) {
        voice();
        claims.KongChoices[0] = e;
        claims.SendExposedKong(e);
    }
}

void MainWindow::FGang_Click(int index)
{
    if (InputState == 3)
        return;
    Claims& claims = c.claims;
    TableControls& ui = controls();
    hideChoices(ui.FGang, true);
    hideButtons(ui);
    if (c.media.SoundOn != 0) {
        c.media.PlaySoundFile(c.media.VoiceFile(c.table.SeatVoice(0), QStringLiteral("03")));
        c.media.SetSoundVolume(3000);
    }
    claims.WindEggChoices[0] = vb::At(claims.WindEggChoices, index / 3);
    const auto& row = claims.WindEggChoices[0];
    claims.SendWindEgg(row[0], row[1], row[2]);
}

void MainWindow::Pic1_MouseDown(int button, int, double, double)
{
    c.settlement.Score().hide();
    c.settlement.Hero().hide();
    c.chat.HideHistoryAndPhrases();
    if (button == 2 && c.session.OfferedClaims[Pass] == kOffered && c.claims.ClaimReplySent == 0)
        Operation_Click(Pass);
}

void MainWindow::Pic2_MouseUp(int button, int, double, double)
{
    TableControls& ui = controls();
    // The offer shows all seven buttons together: the ting button stands for them.
    if (!c.session.InGame || button != 2 || !ui.Operation[Ting].Visible() || InputState > 0)
        return;
    InputState = 2;
    hideButtons(ui);
    if (!discardFits(c.table.custom[0].sum))
        StopTurnCountdown(true);
    SendPass();
    for (int i = 0; i < kCount; ++i)
        IdleClaimButton(i);
    InputState = 1;
}

void MainWindow::TimeoutAutoPlay()
{
    Session& p = c.session;
    // A spectator never answers for the watched player.
    if (p.IsSpectator)
        return;
    WithdrawClaimButtons();
    SendPass();
    const SeatRecord& own = c.table.custom[0];
    if (!discardFits(own.sum))
        return;
    DiscardTurn = 0;
    const int last = own.First + own.sum - 1;
    int entry = last;
    if (p.AutoDiscardIndex > 0) {
        const int choice = vb::At(p.AutoHand, p.AutoDiscardIndex - 1);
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
    p.ForgetAutoDiscardList();
}

void MainWindow::WithdrawClaimButtons()
{
    TableControls& ui = controls();
    ResetClaimButtons();
    hideChoices(ui.Gang, true);
    hideChoices(ui.Chi, true);
    hideChoices(ui.FGang, false);
}

void MainWindow::Pic1_Click()
{
    Pic2_Click();
    if (c.otherExitLoaded())
        c.otherExit().hide();
    if (c.settlement.InformationLoaded())
        c.settlement.Information().hide();
}

void MainWindow::Pic2_Click()
{
    c.chat.HideHistoryAndPhrases();
    c.settlement.Score().hide();
    c.settlement.Hero().hide();
    c.vosSet().hide();
    if (exitDialogLoaded())
        ExitDialog().hide();
    if (rules_)
        rules_->hide();
    c.chat.emoticons().hide();
    // The prize list, the betting rules and the VIP pictures.
    c.rewards.bets.HideTablePopups();
}
