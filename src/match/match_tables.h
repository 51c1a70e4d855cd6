#pragma once
// The match feature's tables: the match definitions, props and room limits read from the
// catalogue, the live matches the server pushes, the rows the match list pages through and the
// props held. Plain data and the small routines every match procedure uses on it; no widget.
//
// Every table keeps element 0 unused and a separate count (records 1..count), as the handlers
// address them. Look-ups by id go through an index that maps each id to its first record; the
// index is rebuilt by the few writers that change ids or counts (IndexLiveMatches,
// IndexMatchDefs, IndexProps).

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

// One row of a prize table: "第<rank>名", the rewards joined by "+", the jade item's value text.
struct PrizeRow {
    QString RankText;
    QString RewardText;
    QString JadeShare;
    bool operator==(const PrizeRow&) const = default;
};
// The rows of one prize table, counted from 0.
using PrizeRows = std::vector<PrizeRow>;

struct MatchDefinition {
    std::int32_t Id = 0;
    QString Name;
    QString FeeSpec;
    QString FeeText;
    std::int32_t MinPlayers = 0;
    std::int32_t MaxPlayers = 0;
    QString Description;
    QString Rules;
    QString PrizeSpec;
    PrizeRows PrizeTable;
    std::int16_t MatchType = 0;
    QString Remark;
};

struct RankingEntry {
    QString Nickname;
    std::int32_t Score = 0;
};

// One match known from the server. In ShownMatches HasPrevResult means "this row stands for the
// previous run" (IsPrevRow).
struct LiveMatch {
    std::int32_t Id = 0;
    std::int16_t JadeValue = 0;
    int HasPrevResult = 0; // truth value
    QString PrevInfo;
    PrizeRows PrevPrizeTable;
    QString PrevStartText;
    QString ChampionReward;
    QString ChampionName;
    QString StartText;
    std::int32_t Duration = 0;
    QString DurationText;
    std::uint8_t SignedUp = 0;
    std::int32_t SignUpCount = 0;
    PrizeRows PrizeTable;
    QString NextStartText;
    std::int32_t NextDuration = 0;
    QString NextDurationText;
    std::int16_t DefIndex = 0;
    std::uint8_t Running = 0;
    std::int32_t SecondsLeft = 0;
    double MyScore = 0;
    std::int16_t MyPlace = 0;
    std::vector<RankingEntry> Ranking{1}; // by place; element 0 holds no row
    std::int64_t LastSignUpTick = 0;

    int IsPrevRow() const { return HasPrevResult; }
};

struct PropEntry {
    std::int32_t Id = 0;
    QString Name;
    QString Description;
    std::int16_t IconId = 0;
    std::int32_t Price = 0;
    QString Unit;
};

struct PropStack {
    std::int32_t ItemId = 0;
    std::int32_t Count = 0;
    std::int16_t CatalogueIndex = 0;
};

struct RoomChipLimit {
    QString RoomId;
    std::int32_t MaxChips = 0;
};

class MatchTables {
public:
    std::vector<MatchDefinition> MatchDefs{1};
    int MatchDefCount = 0;
    std::vector<LiveMatch> LiveMatches{1};
    int LiveMatchCount = 0;
    std::vector<LiveMatch> ShownMatches{1};
    int ShownMatchCount = 0;
    std::vector<PropEntry> PropCatalogue{1};
    int PropCount = 0;
    std::vector<PropStack> PropInventory{1};
    std::vector<PropStack> BagSlots{1};
    std::vector<RoomChipLimit> RoomChipTable{1};
    int RoomChipCount = 0;
    int PriceRegion = 0; // 2: prices are read from "pricenorth"

    // Empties the definitions, live and shown matches, the props and the bag (not the room limits).
    void ClearTables();

    // Index 1..MatchDefCount of the first definition with the match's id; 0 for id 0 or none.
    int FindMatchDefById(const LiveMatch& match) const;
    // Index 1..LiveMatchCount of the first live match with the id; 0 for id 0 or none.
    int FindLiveMatchById(std::int32_t id) const;
    // Index 1..PropCount of the first prop with the id; 0 for none.
    int FindPropById(std::int32_t id) const;
    // The match type of the first definition with the id; 1 without one.
    int GetMatchTypeById(std::int32_t id) const;

    // ShownMatches from LiveMatches: each scheduled run, then each known previous run.
    void BuildShownMatchList();
    // Fills the prize table of the first live match with the id from its definition, with the
    // jade amounts worked out from the value (the match's JadeValue when 0). False when the id is
    // below 1, not found, its start differs from a non-empty `start`, or it has no definition.
    bool CopyPrizeTableToLiveMatch(std::int32_t id, std::int32_t value, const QString& start);

    // The look-up indexes, rebuilt after the tables' ids or counts change.
    void IndexLiveMatches();
    void IndexMatchDefs();
    void IndexProps();

    // The live match at an index found by FindLiveMatchById (1..LiveMatchCount).
    LiveMatch& live(int index) { return LiveMatches.at(static_cast<std::size_t>(index)); }

private:
    QHash<std::int32_t, int> liveIndex_;
    QHash<std::int32_t, int> defIndex_;
    QHash<std::int32_t, int> propIndex_;
};

// The picture resource of a prop's icon, by the prop's id.
std::int16_t PropIconId(std::int32_t propId);
