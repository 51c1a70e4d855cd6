#pragma once
// The command numbers of the game server protocol, defined once here. The enum, the names used in
// logs and the dispatcher's routing all come from the one list below.
//
// Each row: number, name, direction, route, deferral. A number may have one row per direction (16
// is ContinuePrompt from the server and ContinueReply from the client). The route says what the
// dispatcher does with a frame the server sends:
//   Handler        the protocol's own handler On<Name>
//   PropPlugin     handed to the props plug-in while it is loaded
//   PropScore      as PropPlugin, and the plug-in's hand result is then awaited
//   MatchStandings the match subsystem's HandleMatchRoomStandings
//   Match          a number of the match range without a message: ignored (never the plug-in's)
//   None           the client sends it; a server frame with this number goes to the plug-in
// Numbers the list does not name are PropFrames for the plug-in.
// The deferral says what the receive task does with a server frame while messages are deferred
// (between a hand's end and its settlement):
//   Held           stays at the head of the ring, and every frame behind it waits
//   Passes         is dispatched past a held frame (it can end the deferral, or is the plug-in's)
//   Normal         neither: waits behind a held frame, dispatched at once otherwise

#include <cstdint>
#include <string_view>

#define MJ_PROTOCOL_COMMANDS(X)                                                                    \
    X(1, Deal, FromServer, Handler, Normal)                                                        \
    X(2, Discard, Both, Handler, Normal)                                                           \
    X(3, PlayerName, FromServer, Handler, Normal)                                                  \
    X(4, HandStart, FromServer, Handler, Normal)                                                   \
    X(5, DrawTile, FromServer, Handler, Normal)                                                    \
    X(6, ClaimOffer, FromServer, Handler, Normal)                                                  \
    X(7, ClaimOperation, Both, Handler, Normal)                                                    \
    X(9, CoinBalance, FromServer, Handler, Normal)                                                 \
    X(10, BaoTileEvent, FromServer, Handler, Normal)                                               \
    X(13, CountdownAnimation, FromServer, Handler, Normal)                                         \
    X(15, RevealTiles, FromServer, Handler, Normal)                                                \
    X(16, ContinuePrompt, FromServer, Handler, Held)                                               \
    X(16, ContinueReply, ToServer, None, Normal)                                                   \
    X(17, HandSettlement, FromServer, Handler, Passes)                                             \
    X(18, LoginReply, FromServer, Handler, Normal)                                                 \
    X(18, Login, ToServer, None, Normal)                                                           \
    X(19, ChatCommand, Both, Handler, Normal)                                                      \
    X(20, PlayerProfile, FromServer, Handler, Normal)                                              \
    X(21, PlayerLeft, FromServer, Handler, Held)                                                   \
    X(22, GameAborted, FromServer, Handler, Normal)                                                \
    X(23, PlayerReady, FromServer, Handler, Normal)                                                \
    X(24, KeepAlive, ToServer, None, Normal)                                                       \
    X(28, ReconnectRequest, ToServer, None, Normal)                                                \
    X(29, ReconnectReply, FromServer, Handler, Normal)                                             \
    X(40, TableSnapshot, FromServer, Handler, Normal)                                              \
    X(41, SnapshotStart, FromServer, Handler, Normal)                                              \
    X(44, PropFrame44, FromServer, PropPlugin, Passes)                                             \
    X(45, PropFrame, Both, PropPlugin, Passes)                                                     \
    X(46, PropScoreFrame, FromServer, PropScore, Passes)                                           \
    X(47, MatchRoomStandings, FromServer, MatchStandings, Normal)                                  \
    X(72, MatchSignUp, Both, Handler, Normal)                                                      \
    X(73, MatchSignUpCancel, FromServer, Handler, Normal)                                          \
    X(74, MatchSignUpList, FromServer, Handler, Normal)                                            \
    X(75, MatchRunState, FromServer, Handler, Normal)                                              \
    X(76, MatchIgnored76, FromServer, Match, Normal)                                               \
    X(77, MatchMyPlace, FromServer, Handler, Normal)                                               \
    X(78, MatchResult, FromServer, Handler, Normal)                                                \
    X(79, MatchRanking, Both, Handler, Normal)                                                     \
    X(80, MatchCatalogueLink, FromServer, Handler, Normal)                                         \
    X(81, ServerTime, Both, Handler, Normal)                                                       \
    X(82, MatchTable, FromServer, Handler, Normal)                                                 \
    X(83, MatchNextRun, FromServer, Handler, Normal)                                               \
    X(84, MatchIgnored84, FromServer, Match, Normal)                                               \
    X(85, PropInventoryList, FromServer, Handler, Normal)                                          \
    X(86, PropCountChange, FromServer, Handler, Normal)                                            \
    X(87, MatchSignUpCount, FromServer, Handler, Normal)                                           \
    X(88, MatchPrizeValue, FromServer, Handler, Normal)                                            \
    X(89, MatchChampion, FromServer, Handler, Normal)                                              \
    X(90, AutoSignUpSetting, FromServer, Handler, Normal)                                          \
    X(91, GoldChange, FromServer, Handler, Normal)                                                 \
    X(92, PlayerGoldChange, FromServer, Handler, Normal)                                           \
    X(93, ScrollNotice, FromServer, Handler, Normal)                                               \
    X(93, ChipOrderCommand, ToServer, None, Normal)                                                \
    X(94, PrizeList, FromServer, Handler, Normal)                                                  \
    X(94, PrizeListCommand, ToServer, None, Normal)                                                \
    X(95, MatchBroadcast95, FromServer, Handler, Normal)                                           \
    X(95, PrizePoolCommand, ToServer, None, Normal)                                                \
    X(96, MatchReserved96, FromServer, Match, Normal)                                              \
    X(97, MatchReserved97, FromServer, Match, Normal)                                              \
    X(98, MatchReserved98, FromServer, Match, Normal)                                              \
    X(99, MatchReserved99, FromServer, Match, Normal)

namespace cmd {

#define MJ_COMMAND_ENUM(number, name, direction, route, deferral) name = number,
enum : std::uint8_t { MJ_PROTOCOL_COMMANDS(MJ_COMMAND_ENUM) };
#undef MJ_COMMAND_ENUM

enum class Direction : std::uint8_t { FromServer, ToServer, Both };
enum class Route : std::uint8_t { Handler, PropPlugin, PropScore, MatchStandings, Match, None };
enum class Deferral : std::uint8_t { Normal, Held, Passes };

struct Info {
    std::uint8_t number;
    std::string_view name;
    Direction direction;
    Route route;
    Deferral deferral;
};

// The row of a command as the server sends it; numbers without a row are plug-in frames
// (name "PropFrame", route PropPlugin, deferral Normal).
Info fromServer(int number);
// The name of a command the client sends (empty when it has none).
std::string_view toServerName(int number);
// "Deal(1)", for logs; a number without a row of that direction (any number above 255 among
// them) is "Command(200)".
std::string logName(int number, Direction direction);

// The server frames that leave the session bytes as they are: the reconnect reply and every number
// of the match range (whether the list names it or not). Every other server frame brings the
// session bytes the client sends back from then on.
inline constexpr int kMatchRangeFirst = 71;
inline constexpr int kMatchRangeLast = 99;
constexpr bool keepsSessionBytes(int number)
{
    return number == ReconnectReply || (number >= kMatchRangeFirst && number <= kMatchRangeLast);
}

// Plug-in frames the client sends (PropFrame) are grouped by Value(0) \ 8. A frame of the first
// group is held back while HoldPropFrameA is set, one of the second while HoldPropFrameB is set
// and no hand runs; the held frame is kept instead of sent.
inline constexpr int kPropGroupSize = 8;
inline constexpr int kHeldPropGroupA = 129;
inline constexpr int kHeldPropGroupB = 386;

} // namespace cmd
