// The first page of the match list with a large catalogue: the live matches bound to their
// definitions, the shown rows built, the page and the detail of its first row drawn, as the
// entry button does when it opens the list. Our goal: the same time with 10,000 definitions
// loaded as with 10.
//
// The client runs with the fake clock on the offscreen platform.

#include "app/client.h"
#include "match/match.h"
#include "match/match_panel_controls.h"
#include "support/test_platform.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLiveMatches = 8;

struct Rig {
    QTemporaryDir dir;
    Client client{testPlatform(dir.path())};
    Match& m = client.match;

    explicit Rig(int definitions)
    {
        m.MatchDefs.assign(static_cast<std::size_t>(definitions) + 1, {});
        for (int i = 1; i <= definitions; ++i) {
            MatchDefinition& def = m.MatchDefs[static_cast<std::size_t>(i)];
            def.Id = 1000 + i;
            def.Name = QStringLiteral("第%1场快赛").arg(i);
            def.MinPlayers = 8;
            def.MaxPlayers = 64;
            def.FeeText = QStringLiteral("500金币");
            def.Description = QStringLiteral("四人一桌，积分排名");
            def.PrizeTable = {{QStringLiteral("第1名"), QStringLiteral("10000金币"), {}},
                              {QStringLiteral("第2名"), QStringLiteral("5000金币"), {}},
                              {QStringLiteral("第3-10名"), QStringLiteral("500金币"), {}}};
        }
        m.MatchDefCount = definitions;
        m.IndexMatchDefs();
        m.LiveMatches.assign(kLiveMatches + 1, {});
        for (int l = 1; l <= kLiveMatches; ++l) {
            LiveMatch& live = m.live(l);
            // Spread over the catalogue, the last one at its end.
            live.Id = 1000 + std::max(1, definitions * l / kLiveMatches);
            live.StartText = QStringLiteral("20:%1:00").arg(l, 2, 10, QLatin1Char('0'));
            live.SecondsLeft = 600 * l;
            live.SignUpCount = l;
        }
        m.LiveMatchCount = kLiveMatches;
        m.IndexLiveMatches();
        m.InitMatchPanels();
    }

    void openFirstPage()
    {
        // A new table of live matches: bound again on the next page.
        for (int l = 1; l <= kLiveMatches; ++l)
            m.live(l).DefIndex = 0;
        int page = 1;
        m.ShowMatchList(page);
        m.ShowMatchDetail(TagNumber(m.controls().LblMathStart[0].Tag));
    }
};

void BM_FirstMatchListPage(benchmark::State& state)
{
    Rig rig(static_cast<int>(state.range(0)));
    for (auto _ : state)
        rig.openFirstPage();
    if (rig.m.ShownMatchCount != kLiveMatches)
        state.SkipWithError("the list was not built");
}
BENCHMARK(BM_FirstMatchListPage)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
