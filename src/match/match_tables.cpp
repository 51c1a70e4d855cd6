#include "match/match_tables.h"

#include "core/vb.h"

#include <cmath>

namespace {

// Maps each id to its first record among 1..count.
template <typename Record, typename IdOf>
void indexFirst(QHash<std::int32_t, int>& index, const std::vector<Record>& table, int count,
                IdOf idOf)
{
    index.clear();
    const int last = std::min(count, static_cast<int>(table.size()) - 1);
    index.reserve(std::max(last, 0));
    for (int i = 1; i <= last; ++i) {
        const std::int32_t id = idOf(table[static_cast<std::size_t>(i)]);
        if (!index.contains(id))
            index.insert(id, i);
    }
}

// An indexed record, as long as it still lies inside 1..count.
int lookUp(const QHash<std::int32_t, int>& index, std::int32_t id, int count)
{
    const int found = index.value(id, 0);
    return found <= count ? found : 0;
}

} // namespace

void MatchTables::ClearTables()
{
    MatchDefCount = LiveMatchCount = ShownMatchCount = PropCount = 0;
    MatchDefs.assign(1, {});
    LiveMatches.assign(1, {});
    ShownMatches.assign(1, {});
    PropCatalogue.assign(1, {});
    BagSlots.assign(1, {});
    PropInventory.assign(1, {});
    IndexLiveMatches();
    IndexMatchDefs();
    IndexProps();
}

int MatchTables::FindMatchDefById(const LiveMatch& match) const
{
    if (match.Id == 0 || MatchDefCount <= 0)
        return 0;
    return lookUp(defIndex_, match.Id, MatchDefCount);
}

int MatchTables::FindLiveMatchById(std::int32_t id) const
{
    if (id == 0 || LiveMatchCount <= 0)
        return 0;
    return lookUp(liveIndex_, id, LiveMatchCount);
}

int MatchTables::FindPropById(std::int32_t id) const
{
    if (PropCount <= 0)
        return 0;
    return lookUp(propIndex_, id, PropCount);
}

int MatchTables::GetMatchTypeById(std::int32_t id) const
{
    if (MatchDefCount < 1)
        return 1;
    const int found = lookUp(defIndex_, id, MatchDefCount);
    return found > 0 ? MatchDefs[static_cast<std::size_t>(found)].MatchType : 1;
}

void MatchTables::BuildShownMatchList()
{
    ShownMatches.assign(1, {});
    const int last = std::min(LiveMatchCount, static_cast<int>(LiveMatches.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const LiveMatch& m = LiveMatches[static_cast<std::size_t>(i)];
        if (!m.StartText.isEmpty()) {
            ShownMatches.push_back(m);
            ShownMatches.back().HasPrevResult = vb::kFalse;
        }
        if (!m.PrevStartText.isEmpty() && m.HasPrevResult != 0) {
            LiveMatch prev = m;
            prev.StartText = m.PrevStartText;
            prev.HasPrevResult = vb::kTrue;
            prev.SignedUp = 0;
            prev.Running = 0;
            prev.SignUpCount = 0;
            ShownMatches.push_back(std::move(prev));
        }
    }
    ShownMatchCount = static_cast<int>(ShownMatches.size()) - 1;
}

bool MatchTables::CopyPrizeTableToLiveMatch(std::int32_t id, std::int32_t value,
                                            const QString& start)
{
    if (id < 1)
        return false;
    const int index = FindLiveMatchById(id);
    if (index < 1)
        return false;
    LiveMatch& m = live(index);
    if (!start.isEmpty() && start != m.StartText)
        return false;
    if (m.DefIndex < 1 || m.DefIndex >= static_cast<int>(MatchDefs.size()))
        return false;
    m.PrizeTable = MatchDefs[static_cast<std::size_t>(m.DefIndex)].PrizeTable;
    const double worth = value != 0 ? value : m.JadeValue;
    for (PrizeRow& row : m.PrizeTable) {
        const double share = vb::Val(row.JadeShare);
        if (!(share > 0))
            continue;
        const QString amount = vb::CStr(std::trunc(worth * share));
        row.RewardText.replace(QStringLiteral("翡翠奖励×") + row.JadeShare,
                               amount + QStringLiteral("个翡翠"), Qt::CaseInsensitive);
    }
    return true;
}

void MatchTables::IndexLiveMatches()
{
    indexFirst(liveIndex_, LiveMatches, LiveMatchCount, [](const LiveMatch& m) { return m.Id; });
}

void MatchTables::IndexMatchDefs()
{
    indexFirst(defIndex_, MatchDefs, MatchDefCount, [](const MatchDefinition& d) { return d.Id; });
}

void MatchTables::IndexProps()
{
    indexFirst(propIndex_, PropCatalogue, PropCount, [](const PropEntry& p) { return p.Id; });
}

std::int16_t PropIconId(std::int32_t propId)
{
    static constexpr std::int16_t kFirstEight[] = {568, 569, 567, 576, 577, 578, 570, 571};
    if (propId >= 1 && propId <= 8)
        return kFirstEight[propId - 1];
    if (propId >= 9 && propId <= 20)
        return static_cast<std::int16_t>(propId + 846);
    return 786;
}
