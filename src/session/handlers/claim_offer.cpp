// The server's offer of claims to a seat. Every offer takes the own claim buttons and the answer
// countdown down; an offer to the own seat then lights the offered buttons, keeps the token that
// the answer carries, the kong flags and the discard-choice list, raises the listed tiles in ting
// and starts the answer countdown.
//
// A spectator never answers: an offer to the watched seat is taken down like one to another seat,
// so that no button lights and no countdown runs out into pass or discard frames.
//
// Bits of the mask above the ten claims name nothing this client can answer: they are logged and
// left out, and the offer lights what it names. A list longer than a hand is no list (logged).

#include "session/handlers/claim_offer.h"

#include "app/client.h"
#include "core/vb.h"
#include "net/frame_reader.h"
#include "own_play/claim_buttons.h"
#include "session/handlers/drops.h"
#include "session/session.h"

#include <span>

namespace {

constexpr std::size_t kSeatByte = 6;
constexpr std::size_t kMaskWord = 8; // Value(0)
constexpr std::size_t kTokenByte = 7;
constexpr std::size_t kKongTileByte = 15; // low byte of Value(3)
constexpr std::size_t kListFlagByte = 16;
constexpr std::size_t kListCountByte = 17;
constexpr std::size_t kListStart = 18;
constexpr std::size_t kAnswerSecondsByte = 100;
constexpr int kLongestList = 13;
constexpr int kShortestAnswer = 2; // a shorter answer time from the server means the default
constexpr int kDefaultAnswer = 8;
constexpr int kClaimBits = 0x3FF; // pass .. wind egg

} // namespace

void handlers::OnClaimOffer(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    MainWindow& mw = c.mainwindow;
    OwnPlay& play = c.ownPlay;
    Claims& claims = c.claims;
    const SeatRecord& own = c.table.hands.custom[0];
    const frame::Reader msg(p.Msg);
    // Value(0) has lost bit 15: the log names the mask as it came.
    const int unknownBits = msg.u16(kMaskWord) & ~kClaimBits;
    if (unknownBits != 0)
        handlers::LogIgnored(info, QStringLiteral("offer mask bits 0x%1 name no claim")
                                       .arg(unknownBits, 0, 16)
                                       .toStdString());

    play.EndTurn();
    if ((msg.byte(kSeatByte) & 15) != (own.seat & 15) || p.IsSpectator)
        return;

    play.TurnToken = msg.byte(kTokenByte);
    play.OfferedClaims.fill(0);
    const int mask = info.Value[0] & kClaimBits;
    for (int k = 0; k < static_cast<int>(claim_buttons::kButtonOfBit.size()); ++k) {
        const int button = claim_buttons::kButtonOfBit[static_cast<std::size_t>(k)];
        if ((mask >> k & 1) != 0 && button >= 0)
            play.OfferedClaims[static_cast<std::size_t>(button)] = claim_buttons::kOffered;
    }
    claims.ShowOffer(play.OfferedClaims, mask, msg.byte(kKongTileByte));
    const bool fullHand = vb::Mod(own.sum - 2, 3) == 0;

    const int listed = msg.byte(kListCountByte);
    if (msg.byte(kListFlagByte) == 1 && listed <= kLongestList) {
        play.AutoDiscardIndex = listed;
        for (int i = 0; i < listed; ++i)
            play.AutoHand[static_cast<std::size_t>(i)] =
                msg.byte(kListStart + static_cast<std::size_t>(i));
    } else {
        if (msg.byte(kListFlagByte) == 1)
            handlers::LogTaken(
                info, "list of " + std::to_string(listed) + " entries is longer than a hand",
                "no list");
        play.AutoDiscardIndex = 0;
    }
    if (fullHand && play.AutoDiscardIndex > 0 && claims.TingFlag != 0)
        c.table.hands.RaiseListedTiles(std::span<const int>(
            play.AutoHand.data(), static_cast<std::size_t>(play.AutoDiscardIndex)));

    int seconds = 1;
    if (mw.BossKeyActive == 0) {
        seconds = msg.byte(kAnswerSecondsByte);
        if (seconds < kShortestAnswer)
            seconds = kDefaultAnswer;
    }
    // In ting with nothing to decide, the hand plays itself a moment later.
    if (claims.TingFlag != 0 &&
        play.OfferedClaims[claim_buttons::Kong] != claim_buttons::kOffered &&
        play.OfferedClaims[claim_buttons::Hu] != claim_buttons::kOffered &&
        play.AutoDiscardIndex < 2)
        seconds = 1;
    play.OpenOffer(seconds, fullHand);

    if (claims.TingFlag != 0) {
        for (int button : {claim_buttons::Chi, claim_buttons::Peng, claim_buttons::Ting}) {
            int& offered = play.OfferedClaims[static_cast<std::size_t>(button)];
            if (offered != claim_buttons::kOffered)
                continue;
            claims.IdleClaimButton(button);
            claims.ShowClaimButton(button);
            offered = 0;
        }
    }
}
