// The automatic turn: when the turn countdown runs out in trustee mode, the hand evaluator answers
// the offer (hu, kong, peng, chi, else a pass) and, on the own turn, picks the discard.

#include "own_play/auto_turn.h"

#include "app/client.h"
#include "claims/claim_buttons.h"
#include "claims/claims.h"
#include "claims/own_claims.h"
#include "core/vb.h"
#include "own_play/own_play.h"
#include "session/session.h"

namespace {

bool IsOffered(const OwnPlay& play, int button)
{
    return play.OfferedClaims()[static_cast<std::size_t>(button)] == claim_buttons::kOffered;
}

void ClaimVoice(Client& c, const char* suffix)
{
    c.media.PlayAtFullVolume(
        c.media.VoiceFile(c.table.seats.SeatVoice(0), QString::fromLatin1(suffix)));
}

} // namespace

void AutoTurn::AutoPlayTurn()
{
    Session& p = c.session;
    if (p.IsSpectator)
        return;
    Claims& claims = c.claims;
    OwnPlay& play = c.ownPlay;
    Table& t = c.table;
    const SeatRecord& own = t.hands.custom[0];
    using namespace claim_buttons;

    claims.WithdrawClaimButtons();
    bool acted = false;
    const auto open = [&] { return claims.ClaimReplySent == 0 && !acted; };
    const auto answer = [&] {
        claims.MarkClaimAnswered();
        acted = true;
    };

    if (open() && IsOffered(play, Hu)) {
        answer();
        ClaimVoice(c, "04");
        if (vb::Mod(own.sum - 2, 3) != 0)
            t.hands.ShowWonDiscard();
        claims.SendWin();
    }
    if (open() && IsOffered(play, Kong) && CanWinByValue()) {
        answer();
        if (claims.OperationFlags & own_claims::ConcealedKong)
            t.hands.SortHand(0, own.sum);
        if (claims.TingFlag != 0 && claims.WinClaimTile != 0)
            claims.KongWithTile(claims.WinClaimTile);
        else
            claims.ChooseKong();
    }
    if (open() && IsOffered(play, Peng) && ShouldClaim(2, t.hands.LastTileCode)) {
        answer();
        ClaimVoice(c, "02");
        claims.SendPeng(AiChiPick);
    }
    if (open() && IsOffered(play, Chi) && ShouldClaim(1, t.hands.LastTileCode)) {
        answer();
        ClaimVoice(c, "01");
        claims.SendChiPair(AiChiPick, AiChiPick2);
    }
    play.SendPass();

    if (acted || vb::Mod(own.sum - 2, 3) != 0)
        return;
    int b = ChooseDiscard();
    if (play.AutoDiscardIndex() > 0)
        b = vb::At(play.AutoHand(), play.AutoDiscardIndex() - 1);
    const int last = own.First + own.sum - 1;
    int entry = last;
    for (int k = own.First; k <= last; ++k) {
        if ((vb::At(own.Tiles, k).Code & 0xFF) == (b & 0xFF)) {
            entry = k;
            break;
        }
    }
    // The automatic turn leaves the discard turn as it found it.
    const int discardTurn = play.discardTurn_;
    play.MoveOutDiscard(entry, OwnPlay::DiscardVariant::Click);
    play.discardTurn_ = discardTurn;
    play.ForgetAutoDiscardList();
}

// ---- Steps of the hand's frames: the tiles seen -------------------------------------------------

void AutoTurn::ForgetSeenTiles()
{
    for (auto& suit : SeenTiles)
        suit.fill(0);
}

void AutoTurn::CountSeenTile(int code, int times)
{
    if (!tiles::IsTileCode(code))
        return;
    SeenTiles[static_cast<std::size_t>(tiles::SuitIndex(code))]
             [static_cast<std::size_t>(tiles::Rank(code))] += times;
}
