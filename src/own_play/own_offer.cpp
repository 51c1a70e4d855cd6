// The offer the own seat holds: every offer ends the turn before it; an offer to the own seat
// lights the offered buttons, keeps the token that the answer carries and the discard-choice list,
// and starts the answer countdown.
//
// In ting the listed tiles of a full hand stand raised, chi, peng and ting are shown but dimmed,
// and with nothing to decide (no kong, no hu, fewer than two choices) the hand plays itself a
// second later.

#include "own_play/own_offer.h"

#include "app/client.h"
#include "claims/claim_buttons.h"
#include "core/vb.h"
#include "own_play/own_play.h"

#include <algorithm>
#include <span>

namespace {

using namespace claim_buttons;

constexpr int kShortestAnswer = 2; // a shorter answer time from the server means the default
constexpr int kDefaultAnswer = 8;

} // namespace

void OwnPlay::EndTurn()
{
    discardTurn_ = 0;
    StopTurnCountdown(false);
    c.claims.ResetClaimButtons();
}

void OwnPlay::OpenOffer(const OwnOffer& offer)
{
    Claims& claims = c.claims;
    const SeatRecord& own = c.table.hands.custom[0];
    const bool ting = claims.TingFlag != 0;

    turnToken_ = offer.token;
    offeredClaims_.fill(0);
    for (int k = 0; k < static_cast<int>(kButtonOfBit.size()); ++k) {
        const int button = kButtonOfBit[static_cast<std::size_t>(k)];
        if ((offer.claims >> k & 1) != 0 && button >= 0)
            offeredClaims_[static_cast<std::size_t>(button)] = kOffered;
    }
    claims.ShowOffer(offeredClaims_, offer.claims, offer.kongTile);
    const bool fullHand = vb::Mod(own.sum - 2, 3) == 0;

    autoDiscardIndex_ = static_cast<int>(std::min(offer.listed.size(), autoHand_.size()));
    std::copy_n(offer.listed.begin(), autoDiscardIndex_, autoHand_.begin());
    if (fullHand && autoDiscardIndex_ > 0 && ting)
        c.table.hands.RaiseListedTiles(
            std::span<const int>(autoHand_.data(), static_cast<std::size_t>(autoDiscardIndex_)));

    int seconds = 1; // the boss key hides the table: the turn is played a second later
    if (c.mainwindow.BossKeyActive == 0)
        seconds = offer.answerSeconds < kShortestAnswer ? kDefaultAnswer : offer.answerSeconds;
    if (ting && offeredClaims_[Kong] != kOffered && offeredClaims_[Hu] != kOffered &&
        autoDiscardIndex_ < 2)
        seconds = 1;

    inputState_ = Input::OfferOpen;
    if (fullHand)
        discardTurn_ = vb::kTrue;
    c.table.clock.PlaceCountdown();
    StartTurnCountdown(seconds);

    if (ting) {
        for (int button : {Chi, Peng, Ting}) {
            int& offered = offeredClaims_[static_cast<std::size_t>(button)];
            if (offered != kOffered)
                continue;
            claims.IdleClaimButton(button);
            claims.ShowClaimButton(button);
            offered = 0;
        }
    }
}
