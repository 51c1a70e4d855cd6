// The server's offer of claims to a seat. Every offer ends the turn before it (OwnPlay::EndTurn);
// an offer to the own seat is read into one record and handed to the own seat's play, which opens
// it (own_play/own_offer.cpp).
//
// A spectator never answers: an offer to the watched seat is taken down like one to another seat,
// so that no button lights and no countdown runs out into pass or discard frames.
//
// Bits of the mask above the ten claims name nothing this client can answer: they are logged and
// left out, and the offer lights what it names. A list longer than a hand is no list (logged).

#include "session/handlers/claim_offer.h"

#include "app/client.h"
#include "net/frame_reader.h"
#include "own_play/own_offer.h"
#include "session/handlers/drops.h"
#include "session/session.h"

#include <string>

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
constexpr int kClaimBits = 0x3FF; // pass .. wind egg

} // namespace

void handlers::OnClaimOffer(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    const frame::Reader msg(p.Msg);
    // Value(0) has lost bit 15: the log names the mask as it came.
    const int unknownBits = msg.u16(kMaskWord) & ~kClaimBits;
    if (unknownBits != 0)
        handlers::LogIgnored(info, QStringLiteral("offer mask bits 0x%1 name no claim")
                                       .arg(unknownBits, 0, 16)
                                       .toStdString());

    c.ownPlay.EndTurn();
    if ((msg.byte(kSeatByte) & 15) != (c.table.hands.custom[0].seat & 15) || p.IsSpectator)
        return;

    OwnOffer offer;
    offer.token = msg.byte(kTokenByte);
    offer.claims = info.Value[0] & kClaimBits;
    offer.kongTile = msg.byte(kKongTileByte);
    const int listed = msg.byte(kListCountByte);
    if (msg.byte(kListFlagByte) == 1 && listed <= kLongestList) {
        for (int i = 0; i < listed; ++i)
            offer.listed.push_back(msg.byte(kListStart + static_cast<std::size_t>(i)));
    } else if (msg.byte(kListFlagByte) == 1) {
        handlers::LogTaken(info,
                           "list of " + std::to_string(listed) + " entries is longer than a hand",
                           "no list");
    }
    offer.answerSeconds = msg.byte(kAnswerSecondsByte);
    c.ownPlay.OpenOffer(offer);
}
