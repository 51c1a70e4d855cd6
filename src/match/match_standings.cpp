// Where the player stands in a run: the own place, the final result with its congratulation, the
// ranking rows and the champion of a run.

#include "app/client.h"
#include "app/table_controls.h"
#include "match/match.h"
#include "match/match_fields.h"
#include "match/match_handlers.h"
#include "match/match_panel_controls.h"
#include "session/session.h"

using namespace matchfields;

namespace {

// Ranking rows that fit one frame.
constexpr int kMaxRankingRows = 6;

// The live match a standing frame applies to (its current run), or null.
LiveMatch* currentRun(Match& m, const frame::Reader& f)
{
    if (m.CatalogueLoaded == 0 && m.CatalogueDownloading == 0)
        return nullptr;
    const std::int32_t id = Long(f, 16);
    const std::int32_t start = Long(f, 20);
    const int index = m.FindLiveMatchById(id);
    if (index <= 0 || m.ClockText(start) != m.live(index).StartText)
        return nullptr;
    return &m.live(index);
}

} // namespace

std::optional<QString> RewardOfPlace(const PrizeRows& rows, int place)
{
    for (const PrizeRow& row : rows) {
        if (row.RankText.size() < 3)
            continue;
        const QString ranks = row.RankText.mid(1, row.RankText.size() - 2);
        if (ranks.isEmpty())
            continue;
        const QStringList parts = ranks.split(QLatin1Char('-'));
        if (parts.size() == 1 && vb::Val(parts[0]) == place)
            return row.RewardText;
        if (parts.size() == 2 && vb::Val(parts[0]) <= place && place <= vb::Val(parts[1]))
            return row.RewardText;
    }
    return std::nullopt;
}

void handlers::OnMatchMyPlace(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    LiveMatch* lm = currentRun(m, f);
    if (!lm)
        return;
    const std::int16_t place = vb::CheckInt(Long(f, 24));
    const std::int32_t score = Long(f, 28);
    if (place > 0)
        lm->MyPlace = place;
    lm->MyScore = score;
    m.controls().ListSort.Tag = QString::number(lm->Id);
    m.ShowRankingEntry();
    m.ShowMyStanding(*lm, score);
}

void handlers::OnMatchResult(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    LiveMatch* lm = currentRun(m, f);
    if (!lm)
        return;
    const std::int16_t place = vb::CheckInt(Long(f, 24));
    const std::int32_t score = Long(f, 28);
    lm->MyPlace = place;
    lm->MyScore = score;
    MatchPanelControls& ui = m.controls();
    ui.ListSort.Tag = QString::number(lm->Id);
    m.ShowRankingEntry();
    m.RankingRequestTick = 0;
    ui.ImgRefresh.setVisible(false);
    ui.ImgRefresh.setEnabled(false);
    m.ShowMyStanding(*lm, score);
    const QString reward = RewardOfPlace(lm->PrizeTable, lm->MyPlace).value_or(QString());
    if (!reward.trimmed().isEmpty()) {
        m.AddSystemNotice(QStringLiteral("恭喜您在") + lm->StartText +
                          QStringLiteral("开始的比赛中取得第") + QString::number(lm->MyPlace) +
                          QStringLiteral("名!"));
        m.AddSystemNotice(QStringLiteral("获得") + reward + QStringLiteral("!"));
    }
    if (ui.LblInfoLMatch[4].Caption().isEmpty())
        ui.LblInfoLMatch[4].setCaption(QStringLiteral("无"));
}

void handlers::OnMatchRanking(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    LiveMatch* lm = currentRun(m, f);
    if (!lm)
        return;
    const std::int32_t first = WordLong(f, 24);
    const std::int16_t n = WordInt(f, 26);
    if (n > kMaxRankingRows)
        throw vb::Error(vb::kSubscriptOutOfRange, "more ranking rows than the frame holds");
    MatchPanelControls& ui = m.controls();
    const QString id = QString::number(lm->Id);
    ui.ListSort.Tag = id;
    if (n != 0) {
        lm->Ranking.resize(static_cast<std::size_t>(first + n));
        const QString& own = p.c.table.seats.PlayerInfoTable[0].Nick;
        for (int k = 0; k < n; ++k) {
            const std::size_t at = 28 + 36 * static_cast<std::size_t>(k);
            RankingEntry& row = lm->Ranking[static_cast<std::size_t>(first + k)];
            row.Nickname = Text(f, at, at + 31);
            row.Score = Long(f, at + 32);
            if (row.Nickname == own) {
                lm->MyPlace = vb::CheckInt(first + k);
                lm->MyScore = row.Score;
            }
        }
    }
    if (ui.ListSort.Tag == id && m.tableControls().Pic_sortDetail->isVisible()) {
        const int upper = static_cast<int>(lm->Ranking.size()) - 1;
        if (first > 10) {
            const int pages = upper / 10 + (upper % 10 != 0 ? 1 : 0);
            ui.LblshowPage[1]->Tag = QString::number(pages);
            ui.LblshowPage[1]->setCaption(ui.LblSortInfo[0].Tag + QLatin1Char('/') +
                                          QString::number(pages));
        } else {
            m.ShowRankingPage(*lm, 1);
        }
        m.ShowMyStanding(*lm, lm->MyScore);
    }
    m.ShowRankingEntry();
}

void handlers::OnMatchChampion(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    const int index = m.FindLiveMatchById(Long(f, 16));
    if (index < 1)
        return;
    LiveMatch& lm = m.live(index);
    lm.PrevStartText = m.ClockText(Long(f, 20));
    lm.ChampionName = Text(f, 24, 55);
    lm.ChampionReward = Text(f, 56);
    lm.HasPrevResult = vb::kTrue;
    m.AddSystemNotice(QStringLiteral("冠军(") + lm.PrevStartText + QStringLiteral(")：") +
                      lm.ChampionName);
    m.AddSystemNotice(QStringLiteral("冠军奖励：") + lm.ChampionReward);
    m.AddSystemNotice(QStringLiteral("下一场比赛开始接受报名!"));
    m.ScrollNotice(lm.PrevStartText + QStringLiteral("的比赛已经结束，玩家") + lm.ChampionName +
                   QStringLiteral("夺得了冠军，获得了") + lm.ChampionReward +
                   QStringLiteral("奖励！"));
    if (lm.PrevInfo == lm.PrevStartText && !lm.StartText.isEmpty())
        m.ScrollNotice(lm.StartText +
                       QStringLiteral("的比赛开始接受报名，请大家点击左上按钮参与报名！"));
    m.BuildShownMatchList();
    MatchControls& t = m.tableControls();
    if (m.ShownMatchCount >= 1 && t.Pic_matchDetail->isVisible()) {
        int page = TagNumber(t.Pic_matchDetail->Tag);
        m.ShowMatchList(page);
        m.ShowMatchDetail(TagNumber(m.controls().LblMathStart[0].Tag));
    }
}
