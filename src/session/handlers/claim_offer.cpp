// The server's offer of claims to a seat. Every offer takes the own claim buttons and the answer
// countdown down; an offer to the own seat then lights the offered buttons, keeps the token that
// the answer carries, the kong flags and the discard-choice list, raises the listed tiles in ting
// and starts the answer countdown.
//
// A spectator never answers: an offer to the watched seat is taken down like one to another seat,
// so that no button lights and no countdown runs out into pass or discard frames.

#include "session/handlers/claim_offer.h"

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/claim_buttons.h"
#include "mainwindow/table_controls.h"
#include "net/frame_reader.h"
#include "session/session.h"
#include "table/tiles.h"

namespace {

constexpr std::size_t kSeatByte = 6;
constexpr std::size_t kTokenByte = 7;
constexpr std::size_t kKongTileByte = 15; // low byte of Value(3)
constexpr std::size_t kListFlagByte = 16;
constexpr std::size_t kListCountByte = 17;
constexpr std::size_t kListStart = 18;
constexpr std::size_t kAnswerSecondsByte = 100;
constexpr int kLongestList = 13;
constexpr int kShortestAnswer = 2; // a shorter answer time from the server means the default
constexpr int kDefaultAnswer = 8;
constexpr int kRaisedBy = 10; // pixels of the table surface, not scaled

bool sameTile(int a, int b)
{
    return tiles::SuitNibble(a) == tiles::SuitNibble(b) && tiles::Rank(a) == tiles::Rank(b);
}

void lightButton(Client& c, TableControls& ui, int button)
{
    ui::Image& b = ui.Operation[button];
    b.setEnabled(true);
    c.media.LoadResGif(c.media.GifOperations[static_cast<std::size_t>(
                           claim_buttons::kOfferedSlots[static_cast<std::size_t>(button)])],
                       QStringLiteral("GIF"), b);
    c.session.OfferedClaims[static_cast<std::size_t>(button)] = claim_buttons::kOffered;
}

// In ting the hand may discard only the listed tiles: those stand raised.
void raiseListedTiles(Session& p, TableControls& ui)
{
    const SeatRecord& own = p.c.table.custom[0];
    for (int k = own.First; k < own.First + own.sum; ++k) {
        ui::Image& tile = ui.MJ_Image[vb::At(own.Tiles, k).Image];
        tile.Move(tile.Left(), own.HandY);
    }
    for (int i = 0; i < p.AutoDiscardIndex; ++i) {
        const int listed = p.AutoHand[static_cast<std::size_t>(i)];
        if (listed <= 1)
            continue;
        for (int k = own.First; k < own.First + own.sum; ++k) {
            const TileEntry& entry = vb::At(own.Tiles, k);
            if (sameTile(entry.Code, listed)) {
                ui::Image& tile = ui.MJ_Image[entry.Image];
                tile.Move(tile.Left(), own.HandY - kRaisedBy);
            }
        }
    }
}

} // namespace

void handlers::OnClaimOffer(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    MainWindow& mw = c.mainwindow;
    Claims& claims = c.claims;
    TableControls& ui = mw.controls();
    const SeatRecord& own = c.table.custom[0];
    const frame::Reader msg(p.Msg);

    mw.DiscardTurn = vb::kFalse;
    mw.StopTurnCountdown(false);
    mw.ResetClaimButtons();
    if ((msg.byte(kSeatByte) & 15) != (own.seat & 15) || p.IsSpectator)
        return;

    p.TurnToken = msg.byte(kTokenByte);
    claims.ClaimReplySent = vb::kFalse;
    mw.InputState = 0;
    p.OfferedClaims.fill(0);
    const int mask = info.Value[0] & 0xFFFF;
    for (int k = 0; k < static_cast<int>(claim_buttons::kButtonOfBit.size()); ++k) {
        const int button = claim_buttons::kButtonOfBit[static_cast<std::size_t>(k)];
        if ((mask >> k & 1) == 0 || button < 0)
            continue;
        lightButton(c, ui, button);
        if (k >= claim_buttons::kFirstKongBit && k <= claim_buttons::kLastKongBit) {
            claims.OperationFlags = mask;
            claims.WinClaimTile = claims.TingFlag != 0 ? msg.byte(kKongTileByte) : 0;
        }
    }
    for (int i = 0; i < claim_buttons::kCount; ++i) {
        ui.Operation[i].setVisible(true);
        ui.Operation[i].ZOrder(0);
    }
    const bool fullHand = vb::Mod(own.sum - 2, 3) == 0;
    if (fullHand)
        mw.DiscardTurn = vb::kTrue;

    const int listed = msg.byte(kListCountByte);
    if (msg.byte(kListFlagByte) == 1 && listed <= kLongestList) {
        p.AutoDiscardIndex = listed;
        for (int i = 0; i < listed; ++i)
            p.AutoHand[static_cast<std::size_t>(i)] =
                msg.byte(kListStart + static_cast<std::size_t>(i));
    } else {
        p.AutoDiscardIndex = 0;
    }
    if (fullHand && p.AutoDiscardIndex > 0 && claims.TingFlag != 0)
        raiseListedTiles(p, ui);

    int seconds = 1;
    if (mw.BossKeyActive == 0) {
        seconds = msg.byte(kAnswerSecondsByte);
        if (seconds < kShortestAnswer)
            seconds = kDefaultAnswer;
    }
    mw.PlaceCountdown();
    // In ting with nothing to decide, the hand plays itself a moment later.
    if (claims.TingFlag != 0 && p.OfferedClaims[claim_buttons::Kong] != claim_buttons::kOffered &&
        p.OfferedClaims[claim_buttons::Hu] != claim_buttons::kOffered && p.AutoDiscardIndex < 2)
        seconds = 1;
    mw.StartTurnCountdown(seconds);

    if (claims.TingFlag != 0) {
        for (int button : {claim_buttons::Chi, claim_buttons::Peng, claim_buttons::Ting}) {
            int& offered = p.OfferedClaims[static_cast<std::size_t>(button)];
            if (offered != claim_buttons::kOffered)
                continue;
            mw.IdleClaimButton(button);
            ui.Operation[button].setVisible(true);
            ui.Operation[button].ZOrder(0);
            offered = 0;
        }
    }
}

// ---- What the main window's input asks of the session ------------------------------------------

void Session::ForgetOfferedClaims()
{
    OfferedClaims.fill(0);
}
