#pragma once
// Builders of the match, prop, gold and notice frames (server commands 72..95), of the match room's
// standings (47) and of the client's match requests (72, 79, 81). Numbers in these bodies are
// little-endian; a start time is seconds since 1970-01-01; texts are GBK up to byte 255 unless a
// field says otherwise.

#include "frame.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace frames {

// 72: the answer to a sign-up (result 1 signed up; count and prize value only then matter).
FrameBuilder matchSignUpReply(std::int32_t id, std::int32_t start, int result, int count,
                              std::int32_t prizeValue, const QString& text);
// 73: a sign-up cancelled (result 1) or not.
FrameBuilder matchSignUpCancel(std::int32_t id, std::int32_t start, int result,
                               const QString& text);
// 74: the runs the player is signed up for (state 2 = running); at most 28.
struct SignUpEntry {
    std::int32_t id = 0;
    std::int32_t start = 0;
    int state = 0;
};
FrameBuilder matchSignUpList(const std::vector<SignUpEntry>& entries);
// 75: a run started (1) or ended (2, 3).
FrameBuilder matchRunState(std::int32_t id, std::int32_t start, int state, const QString& text);
// 77 and 78: the own place and score in a run.
FrameBuilder matchMyPlace(std::int32_t id, std::int32_t start, std::int32_t place,
                          std::int32_t score);
FrameBuilder matchResult(std::int32_t id, std::int32_t start, std::int32_t place,
                         std::int32_t score);
// 79: ranking rows from place `first` on (at most 6; names in 32-byte fields).
struct RankingRow {
    QString nickname{};
    std::int32_t score = 0;
};
FrameBuilder matchRanking(std::int32_t id, std::int32_t start, int first,
                          const std::vector<RankingRow>& rows);
// 80: the catalogue's digest and address, the price region (0 stands for 2) and the gold to keep
// (0 stands for 200), right after the address's NUL.
FrameBuilder matchCatalogueLink(const QString& md5, const QString& url, int priceRegion = 0,
                                std::uint32_t goldReserve = 0);
// 81: the server time.
FrameBuilder serverTimeReply(std::int32_t seconds);
// 82: the live matches (at most 18); a start of -1 means no current run.
struct MatchTableEntry {
    std::int32_t id = 0;
    std::int64_t start = -1;
    std::int32_t duration = 0;
    int jadeValue = 0;
};
FrameBuilder matchTable(const std::vector<MatchTableEntry>& entries);
// 83: the next run (a start of -1: none).
FrameBuilder matchNextRun(std::int32_t id, std::int64_t start, std::int32_t duration);
// 85: the props held (at most 42).
struct PropCount {
    int id = 0;
    std::int32_t count = 0;
};
FrameBuilder propInventoryList(const std::vector<PropCount>& props);
// 86: one prop's new count.
FrameBuilder propCountChange(int id, std::int32_t count);
// 87: the players signed up for a run.
FrameBuilder matchSignUpCount(std::int32_t id, std::int32_t start, int count,
                              std::int32_t prizeValue);
// 88: a run's prize value.
FrameBuilder matchPrizeValue(std::int32_t id, std::int32_t start, std::int32_t prizeValue);
// 89: the champion of a run.
FrameBuilder matchChampion(std::int32_t id, std::int32_t start, const QString& nickname,
                           const QString& reward);
// 90: seconds before a start within which the client signs up by itself (0 off).
FrameBuilder autoSignUpSetting(std::int32_t seconds);
// 91 and 92: gold won (loss false) or lost; 91 with its notice ("%d" the amount), 92 with the
// account name of the player.
FrameBuilder goldChange(bool loss, std::uint64_t amount, const QString& text);
FrameBuilder playerGoldChange(bool loss, std::uint64_t amount, const QString& account);
// 93: a text for the scrolling strip.
FrameBuilder scrollNotice(const QString& text);
// 94: prize-winner records (kind 4), newest or not, back to back from byte 19, each 56 + 6k bytes;
// byte 17 is 255 when `more` records exist. Records must end within byte 271.
struct PrizeRecord {
    std::int32_t id = 0;
    QString award;            // at most 16 bytes
    std::int32_t winTime = 0; // seconds since 1970-01-01 00:00 UTC
    QString nickname;         // at most 24 bytes
    int cigarettes = 0;
    std::int32_t coins = 0;
    std::vector<PropCount> items; // at most 255
    int grade = 255;              // 255: never kept apart
};
FrameBuilder prizeList(const std::vector<PrizeRecord>& records, bool more = false, int kind = 4);
// 95: a broadcast of a kind (6 with the text colour's red, green and blue in bytes 9..11).
FrameBuilder matchBroadcast95(int kind, const QString& text, int red = 0, int green = 0,
                              int blue = 0);
// 95 of kind 7: the lottery amount won (below 1000 no lottery) and the jades won in the last hand,
// as the texts the server writes ("0;<lottery>;0;<jades>").
FrameBuilder lotteryAndJadeBroadcast(const QString& lottery, const QString& jades);

// 47: the standings of a match room: the room value (0..32767), a second value (not used by the
// client) and at most four entries of a name (single-byte characters, at most 16) and two values.
struct StandingEntry {
    QString name;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
};
FrameBuilder matchRoomStandings(int roomValue, const std::vector<StandingEntry>& entries,
                                int secondValue = 0);

// The client's requests.
FrameBuilder matchSignUpRequest(std::int32_t id);
FrameBuilder matchRankingRequest(std::int32_t id);
FrameBuilder serverTimeRequest();
// 93: a cigarette order (kind 2 buy, 3 set the bet) of an item and a value.
FrameBuilder chipOrder(int kind, std::int32_t item, std::int32_t value);
// 94: the prize-winner records newer than the id (0: all).
FrameBuilder prizeListRequest(std::int32_t newestId);
// 95: the prize pool.
FrameBuilder prizePoolRequest();

} // namespace frames
