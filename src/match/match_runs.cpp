// The live matches and their runs: the whole table, a run starting or ending, the next run and a
// run's prize value.

#include "app/client.h"
#include "app/table_controls.h"
#include "match/match.h"
#include "match/match_fields.h"
#include "match/match_handlers.h"
#include "match/match_panel_controls.h"
#include "match/match_time.h"
#include "session/session.h"

using namespace matchfields;

namespace {

// Entries of the match table that fit the frame.
constexpr int kMaxTableEntries = 18;

bool catalogueKnown(const Match& m)
{
    return m.CatalogueLoaded != 0 || m.CatalogueDownloading != 0;
}

// The next run becomes the current one, its sign-up cleared.
void promoteNextRun(Match& m, LiveMatch& lm)
{
    lm.StartText = lm.NextStartText;
    lm.Duration = lm.NextDuration;
    lm.DurationText = lm.NextDurationText;
    lm.NextStartText.clear();
    lm.NextDuration = 0;
    lm.NextDurationText.clear();
    lm.Running = 0;
    lm.SignedUp = 0;
    lm.LastSignUpTick = 0;
    m.CopyPrizeTableToLiveMatch(lm.Id, 0, QString());
}

} // namespace

void handlers::OnMatchTable(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    const int n = f.byte(16);
    if (n == 0 || m.CatalogueMd5.isEmpty() || m.CatalogueUrl.isEmpty() || !catalogueKnown(m)) {
        m.SwitchOffMatchEntry();
        return;
    }
    if (n > kMaxTableEntries)
        throw vb::Error(vb::kSubscriptOutOfRange, "match table longer than the frame");
    std::vector<LiveMatch> table(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k < n; ++k) {
        const std::size_t at = 17 + 14 * static_cast<std::size_t>(k);
        LiveMatch& lm = table[static_cast<std::size_t>(k) + 1];
        lm.Id = Long(f, at);
        // A start time with its top bit set: no current run.
        if (f.byte(at + 7) < 0x80)
            lm.StartText = m.ClockText(Long(f, at + 4));
        lm.Duration = Long(f, at + 8);
        lm.DurationText = matchtime::FormatMatchTime(lm.Duration, matchtime::kDuration, m.RoomKind);
        lm.JadeValue = WordInt(f, at + 12);
    }
    m.LiveMatches = std::move(table);
    m.LiveMatchCount = n;
    m.IndexLiveMatches();
}

void handlers::OnMatchRunState(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    if (!catalogueKnown(m))
        return;
    const std::int32_t id = Long(f, 16);
    const std::int32_t start = Long(f, 20);
    const int state = f.byte(24);
    const QString text = Text(f, 25);
    const int index = m.FindLiveMatchById(id);
    const QString st = m.ClockText(start);
    if (index > 0 && st == m.live(index).StartText) {
        LiveMatch& lm = m.live(index);
        MatchControls& t = m.tableControls();
        MatchPanelControls& ui = m.controls();
        lm.Running = static_cast<std::uint8_t>(state);
        m.LastRunState = state;
        if (state == 1) {
            m.AddSystemNotice(st + QStringLiteral("比赛开始了！"));
            lm.HasPrevResult = vb::kFalse;
            lm.PrevStartText.clear();
            lm.ChampionReward.clear();
            lm.ChampionName.clear();
            if (lm.SignedUp == 0) {
                lm.StartText.clear();
                lm.LastSignUpTick = 0;
                m.LastRunState = 0;
            } else {
                lm.Running = 1;
                t.ImgShowSort.setVisible(true);
                t.ImgShowSort.setEnabled(true);
                t.ImgShowSort.ZOrder(0);
                lm.PrevInfo.clear();
                lm.PrevPrizeTable.clear();
                ui.ListSort.Tag = QString::number(id);
                lm.Ranking.assign(1, {});
                if (t.Pic_sortDetail->isVisible()) {
                    ui.ImgRefresh.Tag = QStringLiteral("0");
                    p.c.media.LoadResGif(552, QStringLiteral("GIF"), ui.ImgRefresh);
                    ui.ImgRefresh.setVisible(true);
                    ui.ImgRefresh.setEnabled(true);
                    m.RankingRequestTick = 0;
                    t.Pic_sortDetail->Cls();
                    ui.LblSortTime.setCaption(lm.StartText);
                    ui.LblSortTime.setVisible(true);
                    ui.LblSortTime.ZOrder(0);
                    t.Pic_sortDetail->hide();
                }
            }
        } else if (state == 2 || state == 3) {
            lm.SignedUp = 0;
            lm.Running = 0;
            m.RankingRequestTick = 0;
            ui.ImgRefresh.setVisible(false);
            ui.ImgRefresh.setEnabled(false);
            lm.HasPrevResult = vb::kFalse;
            if (state == 3) {
                lm.SignUpCount = 0;
                t.ImgShowSort.setVisible(false);
                t.ImgShowSort.setEnabled(false);
                t.Pic_sortDetail->hide();
                lm.PrevInfo.clear();
                lm.Ranking.assign(1, {});
            } else {
                m.AddSystemNotice(st + QStringLiteral("比赛结束了！"));
                t.ImgShowSort.setVisible(true);
                t.ImgShowSort.setEnabled(true);
                t.ImgShowSort.ZOrder(0);
                ui.ListSort.Tag = QString::number(lm.Id);
                if (!lm.StartText.isEmpty()) {
                    lm.PrevInfo = lm.StartText;
                    lm.SignUpCount = 0;
                    lm.StartText.clear();
                    lm.PrevPrizeTable = lm.PrizeTable;
                }
            }
            if (!lm.NextStartText.isEmpty())
                promoteNextRun(m, lm);
            if (t.Pic_sortDetail->isVisible() && ui.LblSortInfo[3].Visible())
                ui.LblSortInfo[3].setVisible(false);
        }
    }
    m.AddSystemNotice(text);
    m.BuildShownMatchList();
    m.RefreshDetailPage(id);
}

void handlers::OnMatchNextRun(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    if (!catalogueKnown(m)) {
        m.SwitchOffMatchEntry();
        return;
    }
    const std::int32_t id = Long(f, 16);
    const int index = m.FindLiveMatchById(id);
    if (index < 1)
        return;
    LiveMatch& lm = m.live(index);
    // A start time with its top bit set: no next run.
    lm.NextStartText = f.byte(23) >= 0x80 ? QString() : m.ClockText(Long(f, 20));
    lm.NextDuration = Long(f, 24);
    lm.NextDurationText =
        matchtime::FormatMatchTime(lm.NextDuration, matchtime::kDuration, m.RoomKind);
    if (m.LastRunState != 1) {
        lm.SignUpCount = 0;
        promoteNextRun(m, lm);
    }
    m.LastRunState = 0;
    m.BuildShownMatchList();
    m.RefreshDetailPage(id);
}

void handlers::OnMatchPrizeValue(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    const std::int32_t id = Long(f, 16);
    const std::int32_t start = Long(f, 20);
    const std::int32_t value = Long(f, 24);
    if (!m.CopyPrizeTableToLiveMatch(id, value, m.ClockText(start)))
        return;
    m.BuildShownMatchList();
    if (m.ShownMatchCount > 0 && m.tableControls().Pic_matchDetail->isVisible())
        m.ShowMatchDetail(TagNumber(m.controls().LblMathStart[0].Tag));
}
