#pragma once
// One builder per server-to-client command: each takes the command's fields by name and lays them
// where the client reads them. A builder returns a FrameBuilder, so that a caller can still set a
// field the builder does not name (the session bytes, an odd header byte) before taking the frame.
//
// Header values are written as 16-bit big-endian numbers; where the client reads only the low byte
// of a value, the field is described as "byte 9", "byte 11"... as well. Tile codes are the 16-bit
// codes of the table: suit bit in 4..7 (16 honours, 32 bamboo, 64 characters, 128 dots), rank in
// 0..3. Seats are seat masks 1, 2, 4, 8 (North, West, South, East); 15 names the own profile.

#include "frame.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace frames {

// 18: answer to Login.
struct LoginReply {
    int result = 1;       // byte 15: 1 accepted, 2 refused (start failed), other refused
    int timeoutLimit = 0; // byte 9
    int turnCode = 4;     // byte 11: turn time (value And 15) x 2 seconds
    QString adUrl{};      // body 16..115, single-byte characters
};
FrameBuilder loginReply(const LoginReply& f);

// 3: the name in a seat (body 16..31).
FrameBuilder playerName(int seat, const QString& name);

// 20: one player's profile.
struct PlayerProfile {
    int seat = 15;                   // byte 6: 15 own profile, 0 not yet seated, else the seat mask
    QString nick{};                  // 16..47, GBK
    QString avatar{};                // 48..63, "m1".."m10", "w1".."w10"
    int gender = 1;                  // 64: 0 female, 1 male
    QString title{};                 // 72..79, double-byte characters
    std::uint64_t scoreValue = 0;    // 80..87
    std::uint64_t profileValueA = 0; // 88..95
    std::uint64_t coins = 0;         // 96..103
    std::uint64_t profileValueB = 0; // 104..111
    QString levelText{};             // 112..127, double-byte characters
    std::uint64_t profileValueC = 0; // 128..135
    std::uint64_t profileValueD = 0; // 136..143
    std::uint64_t profileValueE = 0; // 144..151
    std::int32_t profileCountA = 0;  // 152..155
    std::int32_t profileCountB = 0;  // 156..159
    std::int32_t wins = 0;           // 160..163
    std::int32_t losses = 0;         // 164..167
    QString account{};               // 168..183, single-byte
    QString nameTag{};               // 184..207, double-byte characters
    bool ready = false;              // 208
    int vipGrade = 0;                // 209
    QString voiceCode{};             // 210..217
    QString voiceVariant{};          // 218..225
    std::uint64_t userId = 0;        // 226..233
    std::int32_t wealth = 0;         // 234..237
    bool showWealthFont = false;     // 238
    bool noProps = false;            // 255: the props plug-in is not to be loaded
};
FrameBuilder playerProfile(const PlayerProfile& f);

// 23: a player pressed ready (body 16..31 the name, byte 15 = 1 ready).
FrameBuilder playerReady(const QString& name, bool ready = true);

// 21: a player left.
struct PlayerLeft {
    QString name{};               // 16..31, single-byte
    bool firstByteRaised = false; // byte 8 = 1 and the name's first byte sent one higher
    bool shortCountdown = false;  // byte 11 = 1: 10 s continue countdown, else 15 s
};
FrameBuilder playerLeft(const PlayerLeft& f);

// 22: the game cannot go on; an empty text selects the client's default (body 16..215).
FrameBuilder gameAborted(const QString& text);

// 4: a new hand: the dealer's seat, four dice faces, the dice-doubling flag (body 16).
FrameBuilder handStart(int dealerSeat, std::array<int, 4> dice, int diceDouble = 0);

// 1: the deal: tiles per seat in byte 11 and twelve tile codes in body 16..39 (rank byte, then
// suit nibble byte).
FrameBuilder deal(int tilesPerSeat, const std::array<int, 12>& tiles);

// The operations of a ClaimOperation (7) in Value(0); a ClaimOffer (6) offers them as a mask.
namespace claim_op {
inline constexpr int Pass = 1;
inline constexpr int Ting = 2;
inline constexpr int Chi = 4;
inline constexpr int Peng = 8;
inline constexpr int ExposedKong = 16;
inline constexpr int ConcealedKong = 32;
inline constexpr int AddedKong = 64; // the fourth tile onto a peng, or an honour onto a wind egg
inline constexpr int Hu = 128;
inline constexpr int WindEgg = 512;
} // namespace claim_op

// 2, 5, 7, 15: tile moves of one seat.
FrameBuilder discard(int seat, int tile);  // tile in Value(3)
FrameBuilder drawTile(int seat, int tile); // tile in Value(0) and Value(3), which the table reads
FrameBuilder claimOperation(int seat, int op, std::array<int, 3> tiles); // op in Value(0)
// 7 announcing a win: the bao tile shown in Value(2), the winning tile in Value(3) (0 for none).
FrameBuilder winOperation(int seat, int baoTile = 0, int winningTile = 0);
FrameBuilder revealTiles(int seat, std::array<int, 4> tiles); // Value(0..3)

// 10: the bao tile (kind 1 shown, 2 set, 3 changed).
FrameBuilder baoTileEvent(int seat, int kind, int tile, int retiredTile = 0);

// 9: a seat's coin total (body 16..23, 64-bit); keepSign false puts 0 in byte 11, which the
// client reads as "negate".
FrameBuilder coinBalance(int seat, std::int64_t total, bool keepSign = true);

// 13: the countdown animation (Value(0) = 2 starts it).
FrameBuilder countdownAnimation(int value0 = 2);

// 6: the claim choices offered to a seat.
struct ClaimOffer {
    int seat = 0;
    int token = 0;           // byte 7, returned by the client in its answer
    int mask = 0;            // Value(0): ClaimOp bits
    int kongTile = 0;        // byte 15: the kong's tile while the seat is in ting
    bool hasList = false;    // byte 16 = 1: the discard-choice list follows
    std::vector<int> list{}; // byte 17 the count, 18.. one tile code per byte
    int answerSeconds = 8;   // byte 100
};
FrameBuilder claimOffer(const ClaimOffer& f);

// 17: the settlement of one seat.
struct HandSettlement {
    int seat = 0;
    int stakeHigh = 0;                  // Value(0)
    int stakeLow = 0;                   // Value(1)
    int coinKind = 1;                   // Value(3): 1 coins
    std::int64_t amount = 0;            // 16..23
    bool negateAmount = false;          // 24 = 2
    QString title{};                    // 25..40, double-byte characters
    int capKind = 0;                    // 41
    int banker = 0;                     // 42
    int eggSubtotal = 0;                // 43..44 magnitude, 45 = 2 when negative
    int gangEggTotal = 0;               // 46..47
    std::array<int, 10> columns6to15{}; // 48..57
    std::array<int, 4> columns16to19{}; // 58..61
    int fanSubtotal = 0;                // 62..63 magnitude, 64 = 2 when negative
    int closedHand2 = 0;                // 65
    QString remark{};                   // 235..255, GBK
};
FrameBuilder handSettlement(const HandSettlement& f);

// 16: between two hands.
struct ContinuePrompt {
    int kind = 0;   // Value(3): 0 hand over, 1 players left, 2 next hand, other short of coins
    int seat = 0;   // byte 6
    int value1 = 0; // byte 11
    int value2 = 0; // byte 13
    std::int32_t wealth = 0;          // 16..19
    std::int32_t reconnectTicket = 0; // 268..271
};
FrameBuilder continuePrompt(const ContinuePrompt& f);

// 29: answer to ReconnectRequest (byte 15 = 1 accepted).
FrameBuilder reconnectReply(bool accepted);

// 41: start of a table snapshot: the dealer, two dice and the marked tile.
FrameBuilder snapshotStart(int dealerSeat, int die0, int die1, int markedTile);

// 40: one seat of a table snapshot: entries at 16 + 2e (kind 0x10 concealed, 0x20 exposed) and
// 17 + 2e (tile code), at most 24 entries, concealed ones first.
struct TableSnapshot {
    int seat = 0;
    int discards = 0;  // byte 7
    int wallTaken = 0; // byte 11
    int backTaken = 0; // byte 15
    std::vector<int> concealed{};
    std::vector<int> exposed{};
};
FrameBuilder tableSnapshot(const TableSnapshot& f);

// 19: a chat line, phrase or emoticon as the server relays it.
struct ChatCommand {
    int seat = 0;
    int kind = 0;                   // Value(0): 0 line, 1 and 2 phrases, 3 emoticon
    int target = 0;                 // Value(1): whisper target
    int number = 0;                 // Value(3): phrase number or emoticon id
    QString text{};                 // 16..215, GBK
    QString senderName{};           // 217..232
    std::uint32_t pluginMarker = 0; // 236..239 big-endian; 272 or 260 relays to the props plug-in
};
FrameBuilder chatCommand(const ChatCommand& f);

} // namespace frames
