#include "match_frames.h"

#include "core/gbk.h"

#include <algorithm>

namespace frames {

namespace {

constexpr int kTextEnd = 256; // texts end at byte 255

FrameBuilder idAndStart(int command, std::int32_t id, std::int32_t start)
{
    FrameBuilder b(command);
    b.le32(16, id).le32(20, start);
    return b;
}

void putText(FrameBuilder& b, int offset, const QString& text)
{
    b.gbk(offset, kTextEnd - offset, text);
}

void checkCount(std::size_t count, std::size_t most, const char* what)
{
    if (count > most)
        throw FrameError(QStringLiteral("%1: %2 entries, at most %3 fit")
                             .arg(QLatin1String(what))
                             .arg(count)
                             .arg(most));
}

FrameBuilder gold(int command, bool loss, std::uint64_t amount)
{
    FrameBuilder b(command);
    b.u8(16, loss ? 1 : 0).le64(17, static_cast<std::int64_t>(amount));
    return b;
}

} // namespace

FrameBuilder matchSignUpReply(std::int32_t id, std::int32_t start, int result, int count,
                              std::int32_t prizeValue, const QString& text)
{
    FrameBuilder b = idAndStart(cmd::MatchSignUp, id, start);
    b.u8(24, result).le16(25, count).le32(27, prizeValue);
    putText(b, 31, text);
    return b;
}

FrameBuilder matchSignUpCancel(std::int32_t id, std::int32_t start, int result, const QString& text)
{
    FrameBuilder b = idAndStart(cmd::MatchSignUpCancel, id, start);
    b.u8(24, result);
    putText(b, 25, text);
    return b;
}

FrameBuilder matchSignUpList(const std::vector<SignUpEntry>& entries)
{
    checkCount(entries.size(), 28, "sign-up list");
    FrameBuilder b(cmd::MatchSignUpList);
    b.u8(16, static_cast<std::int64_t>(entries.size()));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int at = 17 + 9 * static_cast<int>(k);
        b.le32(at, entries[k].id).le32(at + 4, entries[k].start).u8(at + 8, entries[k].state);
    }
    return b;
}

FrameBuilder matchRunState(std::int32_t id, std::int32_t start, int state, const QString& text)
{
    FrameBuilder b = idAndStart(cmd::MatchRunState, id, start);
    b.u8(24, state);
    putText(b, 25, text);
    return b;
}

FrameBuilder matchMyPlace(std::int32_t id, std::int32_t start, std::int32_t place,
                          std::int32_t score)
{
    FrameBuilder b = idAndStart(cmd::MatchMyPlace, id, start);
    b.le32(24, place).le32(28, score);
    return b;
}

FrameBuilder matchResult(std::int32_t id, std::int32_t start, std::int32_t place,
                         std::int32_t score)
{
    FrameBuilder b = idAndStart(cmd::MatchResult, id, start);
    b.le32(24, place).le32(28, score);
    return b;
}

FrameBuilder matchRanking(std::int32_t id, std::int32_t start, int first,
                          const std::vector<RankingRow>& rows)
{
    checkCount(rows.size(), 6, "ranking");
    FrameBuilder b = idAndStart(cmd::MatchRanking, id, start);
    b.le16(24, first).le16(26, static_cast<std::int64_t>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int at = 28 + 36 * static_cast<int>(k);
        b.gbk(at, 32, rows[k].nickname).le32(at + 32, rows[k].score);
    }
    return b;
}

FrameBuilder matchCatalogueLink(const QString& md5, const QString& url, int priceRegion,
                                std::uint32_t goldReserve)
{
    FrameBuilder b(cmd::MatchCatalogueLink);
    b.gbk(16, 32, md5);
    putText(b, 48, url);
    // The settings follow the address's NUL; an address that fills the text has none.
    const int end = 48 + static_cast<int>(gbk::encode(url).size());
    if (end < kTextEnd)
        b.u8(end + 2, priceRegion).le32(end + 4, goldReserve);
    return b;
}

FrameBuilder serverTimeReply(std::int32_t seconds)
{
    FrameBuilder b(cmd::ServerTime);
    b.le32(16, seconds);
    return b;
}

FrameBuilder matchTable(const std::vector<MatchTableEntry>& entries)
{
    checkCount(entries.size(), 18, "match table");
    FrameBuilder b(cmd::MatchTable);
    b.u8(16, static_cast<std::int64_t>(entries.size()));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int at = 17 + 14 * static_cast<int>(k);
        const MatchTableEntry& e = entries[k];
        b.le32(at, e.id)
            .le32(at + 4, e.start < 0 ? 0xFFFFFFFFLL : e.start)
            .le32(at + 8, e.duration)
            .le16(at + 12, e.jadeValue);
    }
    return b;
}

FrameBuilder matchNextRun(std::int32_t id, std::int64_t start, std::int32_t duration)
{
    FrameBuilder b(cmd::MatchNextRun);
    b.le32(16, id).le32(20, start < 0 ? 0xFFFFFFFFLL : start).le32(24, duration);
    return b;
}

FrameBuilder propInventoryList(const std::vector<PropCount>& props)
{
    checkCount(props.size(), 42, "inventory");
    FrameBuilder b(cmd::PropInventoryList);
    b.u8(16, static_cast<std::int64_t>(props.size()));
    for (std::size_t k = 0; k < props.size(); ++k) {
        const int at = 17 + 6 * static_cast<int>(k);
        b.le16(at, props[k].id).le32(at + 2, props[k].count);
    }
    return b;
}

FrameBuilder propCountChange(int id, std::int32_t count)
{
    FrameBuilder b(cmd::PropCountChange);
    b.le16(16, id).le32(18, count);
    return b;
}

FrameBuilder matchSignUpCount(std::int32_t id, std::int32_t start, int count,
                              std::int32_t prizeValue)
{
    FrameBuilder b = idAndStart(cmd::MatchSignUpCount, id, start);
    b.le16(24, count).le32(26, prizeValue);
    return b;
}

FrameBuilder matchPrizeValue(std::int32_t id, std::int32_t start, std::int32_t prizeValue)
{
    FrameBuilder b = idAndStart(cmd::MatchPrizeValue, id, start);
    b.le32(24, prizeValue);
    return b;
}

FrameBuilder matchChampion(std::int32_t id, std::int32_t start, const QString& nickname,
                           const QString& reward)
{
    FrameBuilder b = idAndStart(cmd::MatchChampion, id, start);
    b.gbk(24, 32, nickname);
    putText(b, 56, reward);
    return b;
}

FrameBuilder autoSignUpSetting(std::int32_t seconds)
{
    FrameBuilder b(cmd::AutoSignUpSetting);
    b.le32(16, seconds);
    return b;
}

FrameBuilder goldChange(bool loss, std::uint64_t amount, const QString& text)
{
    FrameBuilder b = gold(cmd::GoldChange, loss, amount);
    putText(b, 25, text);
    return b;
}

FrameBuilder playerGoldChange(bool loss, std::uint64_t amount, const QString& account)
{
    FrameBuilder b = gold(cmd::PlayerGoldChange, loss, amount);
    b.gbk(25, 17, account);
    return b;
}

FrameBuilder scrollNotice(const QString& text)
{
    FrameBuilder b(cmd::ScrollNotice);
    putText(b, 16, text);
    return b;
}

FrameBuilder matchBroadcast95(int kind, const QString& text, int red, int green, int blue)
{
    FrameBuilder b(cmd::MatchBroadcast95);
    b.u8(9, red).u8(10, green).u8(11, blue).le16(16, kind);
    putText(b, kind == 7 || kind == 8 ? 19 : 18, text);
    return b;
}

FrameBuilder lotteryAndJadeBroadcast(const QString& lottery, const QString& jades)
{
    return matchBroadcast95(7, QStringLiteral("0;%1;0;%2").arg(lottery, jades));
}

FrameBuilder matchRoomStandings(int roomValue, const std::vector<StandingEntry>& entries,
                                int secondValue)
{
    checkCount(entries.size(), 4, "room standings");
    FrameBuilder b(cmd::MatchRoomStandings);
    b.le32(16, roomValue).le32(20, secondValue).le32(24, static_cast<std::int64_t>(entries.size()));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int at = 28 + 28 * static_cast<int>(k);
        const QString& name = entries[k].name;
        // One character a byte: the client reads the name byte by byte.
        if (name.size() > 16 ||
            !std::all_of(name.begin(), name.end(), [](QChar ch) { return ch.unicode() < 0x100; }))
            throw FrameError(QStringLiteral("room standings: the name \"%1\" is not at most 16 "
                                            "single-byte characters")
                                 .arg(name));
        b.bytes(at, name.toLatin1())
            .le32(at + 20, entries[k].value1)
            .le32(at + 24, entries[k].value2);
    }
    return b;
}

FrameBuilder matchSignUpRequest(std::int32_t id)
{
    FrameBuilder b(cmd::MatchSignUp);
    b.le32(16, id);
    return b;
}

FrameBuilder matchRankingRequest(std::int32_t id)
{
    FrameBuilder b(cmd::MatchRanking);
    b.le32(16, id);
    return b;
}

FrameBuilder serverTimeRequest()
{
    return FrameBuilder(cmd::ServerTime);
}

} // namespace frames

namespace frames {

FrameBuilder prizeList(const std::vector<PrizeRecord>& records, bool more, int kind)
{
    checkCount(records.size(), 255, "prize list");
    FrameBuilder b(cmd::PrizeList);
    b.u8(16, kind).u8(17, more ? 255 : 0).u8(18, static_cast<std::int64_t>(records.size()));
    int at = 19;
    for (const PrizeRecord& r : records) {
        checkCount(r.items.size(), 255, "prize items");
        const int size = 56 + 6 * static_cast<int>(r.items.size());
        if (at + size > 272)
            throw FrameError(QStringLiteral("prize records run past the frame"));
        b.le32(at, r.id).gbk(at + 4, 16, r.award).le32(at + 20, r.winTime);
        b.gbk(at + 24, 24, r.nickname).le16(at + 48, r.cigarettes).le32(at + 50, r.coins);
        b.u8(at + 54, static_cast<std::int64_t>(r.items.size()));
        for (std::size_t i = 0; i < r.items.size(); ++i) {
            const int item = at + 55 + 6 * static_cast<int>(i);
            b.le16(item, r.items[i].id).le32(item + 2, r.items[i].count);
        }
        b.u8(at + size - 1, r.grade);
        at += size;
    }
    return b;
}

FrameBuilder chipOrder(int kind, std::int32_t item, std::int32_t value)
{
    FrameBuilder b(cmd::ChipOrderCommand);
    b.u8(16, kind).le32(17, item).le32(21, value);
    return b;
}

FrameBuilder prizeListRequest(std::int32_t newestId)
{
    FrameBuilder b(cmd::PrizeListCommand);
    b.le32(16, newestId);
    return b;
}

FrameBuilder prizePoolRequest()
{
    return FrameBuilder(cmd::PrizePoolCommand);
}

} // namespace frames
