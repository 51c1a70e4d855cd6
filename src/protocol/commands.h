#pragma once
// The command numbers of the game server protocol, defined once here. The enum, the names used in
// logs and the dispatcher's routing all come from the one list below.
//
// Each row: number, name, direction, route. A number may have one row per direction (16 is
// ContinuePrompt from the server and ContinueReply from the client). The route says what the
// dispatcher does with a frame the server sends:
//   Handler        the protocol's own handler On<Name>
//   PropPlugin     handed to the props plug-in while it is loaded
//   PropScore      as PropPlugin, and the plug-in's hand result is then awaited
//   MatchStandings the match subsystem's HandleMatchRoomStandings
//   Match          the match subsystem's HandleMatchMessage
//   None           the client sends it; a server frame with this number goes to the plug-in
// Numbers the list does not name are PropFrames for the plug-in.

#include <cstdint>
#include <string_view>

#define MJ_PROTOCOL_COMMANDS(X)                                                                    \
    X(1, Deal, FromServer, Handler)                                                                \
    X(2, Discard, Both, Handler)                                                                   \
    X(3, PlayerName, FromServer, Handler)                                                          \
    X(4, HandStart, FromServer, Handler)                                                           \
    X(5, DrawTile, FromServer, Handler)                                                            \
    X(6, ClaimOffer, FromServer, Handler)                                                          \
    X(7, ClaimOperation, Both, Handler)                                                            \
    X(9, CoinBalance, FromServer, Handler)                                                         \
    X(10, BaoTileEvent, FromServer, Handler)                                                       \
    X(13, CountdownAnimation, FromServer, Handler)                                                 \
    X(15, RevealTiles, FromServer, Handler)                                                        \
    X(16, ContinuePrompt, FromServer, Handler)                                                     \
    X(16, ContinueReply, ToServer, None)                                                           \
    X(17, HandSettlement, FromServer, Handler)                                                     \
    X(18, LoginReply, FromServer, Handler)                                                         \
    X(18, Login, ToServer, None)                                                                   \
    X(19, ChatCommand, Both, Handler)                                                              \
    X(20, PlayerProfile, FromServer, Handler)                                                      \
    X(21, PlayerLeft, FromServer, Handler)                                                         \
    X(22, GameAborted, FromServer, Handler)                                                        \
    X(23, PlayerReady, FromServer, Handler)                                                        \
    X(24, KeepAlive, ToServer, None)                                                               \
    X(28, ReconnectRequest, ToServer, None)                                                        \
    X(29, ReconnectReply, FromServer, Handler)                                                     \
    X(40, TableSnapshot, FromServer, Handler)                                                      \
    X(41, SnapshotStart, FromServer, Handler)                                                      \
    X(44, PropFrame44, FromServer, PropPlugin)                                                     \
    X(45, PropFrame, Both, PropPlugin)                                                             \
    X(46, PropScoreFrame, FromServer, PropScore)                                                   \
    X(47, MatchRoomStandings, FromServer, MatchStandings)                                          \
    X(72, MatchSignUp, Both, Match)                                                                \
    X(73, MatchSignUpCancel, FromServer, Match)                                                    \
    X(74, MatchSignUpList, FromServer, Match)                                                      \
    X(75, MatchRunState, FromServer, Match)                                                        \
    X(76, MatchIgnored76, FromServer, Match)                                                       \
    X(77, MatchMyPlace, FromServer, Match)                                                         \
    X(78, MatchResult, FromServer, Match)                                                          \
    X(79, MatchRanking, Both, Match)                                                               \
    X(80, MatchCatalogueLink, FromServer, Match)                                                   \
    X(81, ServerTime, Both, Match)                                                                 \
    X(82, MatchTable, FromServer, Match)                                                           \
    X(83, MatchNextRun, FromServer, Match)                                                         \
    X(84, MatchIgnored84, FromServer, Match)                                                       \
    X(85, PropInventoryList, FromServer, Match)                                                    \
    X(86, PropCountChange, FromServer, Match)                                                      \
    X(87, MatchSignUpCount, FromServer, Match)                                                     \
    X(88, MatchPrizeValue, FromServer, Match)                                                      \
    X(89, MatchChampion, FromServer, Match)                                                        \
    X(90, AutoSignUpSetting, FromServer, Match)                                                    \
    X(91, GoldChange, FromServer, Match)                                                           \
    X(92, PlayerGoldChange, FromServer, Match)                                                     \
    X(93, ScrollNotice, FromServer, Match)                                                         \
    X(93, ChipOrderCommand, ToServer, None)                                                        \
    X(94, PrizeList, FromServer, Match)                                                            \
    X(94, PrizeListCommand, ToServer, None)                                                        \
    X(95, MatchBroadcast95, FromServer, Match)                                                     \
    X(95, PrizePoolCommand, ToServer, None)                                                        \
    X(96, MatchReserved96, FromServer, Match)                                                      \
    X(97, MatchReserved97, FromServer, Match)                                                      \
    X(98, MatchReserved98, FromServer, Match)                                                      \
    X(99, MatchReserved99, FromServer, Match)

namespace cmd {

#define MJ_COMMAND_ENUM(number, name, direction, route) name = number,
enum : std::uint8_t { MJ_PROTOCOL_COMMANDS(MJ_COMMAND_ENUM) };
#undef MJ_COMMAND_ENUM

enum class Direction : std::uint8_t { FromServer, ToServer, Both };
enum class Route : std::uint8_t { Handler, PropPlugin, PropScore, MatchStandings, Match, None };

struct Info {
    std::uint8_t number;
    std::string_view name;
    Direction direction;
    Route route;
};

// The row of a command as the server sends it; numbers without a row are plug-in frames
// (name "PropFrame", route PropPlugin).
Info fromServer(int number);
// The name of a command the client sends (empty when it has none).
std::string_view toServerName(int number);
// "Deal(1)", for logs.
std::string logName(int number, Direction direction);

} // namespace cmd
