// The ranking panel: its entry button, the ranking table printed on the panel ten places a page,
// and its paging.

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "match/match.h"
#include "match/match_panel_controls.h"
#include "match/match_panel_layout.h"
#include "platform/clock.h"

#include <QFontMetricsF>

namespace {

constexpr int kRowsPerPage = 10;
constexpr int kRefreshWaiting = 554;

// The height of one line of text in a font.
double lineHeight(const ui::FontSpec& font)
{
    return QFontMetricsF(ui::toQFont(font)).height();
}

} // namespace

bool Match::DrawRankingList(const std::vector<RankingEntry>& ranking, QString& pageText,
                            QString& pagesText, QString& pageLabel, int& startRow)
{
    ui::Surface& panel = *tableControls().Pic_sortDetail;
    const int n = static_cast<int>(ranking.size()) - 1;
    panel.Cls();
    if (n <= 0)
        return false;
    const int pages = n / kRowsPerPage + (n % kRowsPerPage != 0 ? 1 : 0);
    pagesText = QString::number(pages);
    const int lastPage = (pages - 1) * kRowsPerPage + 1;
    if (startRow >= n)
        startRow = lastPage;
    if ((startRow - 1) % kRowsPerPage != 0)
        startRow = lastPage;
    pageText = QString::number((startRow - 1) / kRowsPerPage + 1);
    pageLabel = pageText + QLatin1Char('/') + pagesText;

    const ui::FontSpec header{QStringLiteral("宋体"), 12};
    const ui::FontSpec rows{QStringLiteral("宋体"), 11};
    const double x0 = RankLeft;
    const double x1 = x0 + RankColumnWidths[0];
    const double x2 = x1 + RankColumnWidths[1];
    const double y = RankTop + (RankRowHeight - lineHeight(header)) / 2;
    panel.Print({x0, y}, QStringLiteral("名次"), header, RankHeaderColor);
    panel.Print({x1, y}, QStringLiteral("昵称"), header, RankHeaderColor);
    panel.Print({x2, y}, QStringLiteral("积分"), header, RankHeaderColor);
    const double h11 = lineHeight(rows);
    for (int k = 0; k < kRowsPerPage; ++k) {
        const int place = startRow + k;
        const double top = RankTop + RankRowHeight * (k + 1) + (RankRowHeight - h11) / 2 + 3;
        const ui::VbColor colour =
            RankRowColors[static_cast<std::size_t>(std::clamp(place, 1, 4) - 1)];
        const RankingEntry& entry = ranking[static_cast<std::size_t>(place)];
        panel.Print({x0, top}, QString::number(place), rows, colour);
        panel.Print({x1, top}, entry.Nickname, rows, colour);
        panel.Print({x2, top}, QString::number(entry.Score), rows, colour);
        if (place >= n)
            break;
    }
    return pages > 1;
}

void Match::ShowRankingPage(const LiveMatch& match, int startRow)
{
    MatchPanelControls& u = controls();
    QString page;
    QString pages;
    QString label;
    const bool more = DrawRankingList(match.Ranking, page, pages, label, startRow);
    for (ui::Image* arrow : {u.ImgUppage[1], u.ImgDownpage[1]}) {
        arrow->setVisible(more);
        arrow->setEnabled(more);
        if (more)
            arrow->ZOrder(0);
    }
    u.LblshowPage[1]->setVisible(more);
    if (!more)
        return;
    u.LblSortInfo[0].Tag = page;
    u.LblshowPage[1]->Tag = pages;
    u.LblshowPage[1]->setCaption(label);
}

void Match::PageRanking(int step)
{
    MatchPanelControls& u = controls();
    const int id = TagNumber(u.ListSort.Tag);
    const int i = id > 0 ? FindLiveMatchById(id) : 0;
    if (i < 1)
        return;
    const int page = TagNumber(u.LblSortInfo[0].Tag);
    const int pages = TagNumber(u.LblshowPage[1]->Tag);
    if (step < 0 && page > 1)
        ShowRankingPage(live(i), (page - 2) * kRowsPerPage + 1);
    else if (step > 0 && page < pages)
        ShowRankingPage(live(i), page * kRowsPerPage + 1);
}

void Match::ImgShowSort_MouseDown()
{
    // One guard for both entry buttons: a press on either while a panel slides is ignored.
    if (SlideTick != 0)
        return;
    MatchControls& t = tableControls();
    if (!t.Pic_sortDetail->isHidden()) {
        t.Pic_sortDetail->hide();
        return;
    }
    MatchPanelControls& u = controls();
    const int id = TagNumber(u.ListSort.Tag);
    const int b = id > 0 ? FindLiveMatchById(id) : 0;
    if (b < 1)
        return;
    SlideTick = std::max<std::int64_t>(c.clock().milliseconds(), 1);
    // The match may go while the slide pumps events: it is found again by its id afterwards.
    {
        LiveMatch& m = live(b);
        const bool hasLeader = m.Ranking.size() > 1;
        u.LblSortInfo[2].setCaption(hasLeader && m.MyPlace != 1
                                        ? vb::CStr(m.Ranking[1].Score - m.MyScore)
                                        : QStringLiteral("0"));
        const int d = m.DefIndex;
        const QString rules = d >= 1 && d < static_cast<int>(MatchDefs.size())
                                  ? MatchDefs[static_cast<std::size_t>(d)].Rules
                                  : QString();
        u.LblSortInfo[4].setCaption(QStringLiteral("比赛规则：") + rules);
        if (m.Running == 1) {
            if (RankingRequestTick == 0) {
                RankingRequestTick = std::max<std::int64_t>(c.clock().milliseconds(), 1);
                u.LblSortInfo[0].Tag.clear();
                RequestMatchRanking(m);
            }
            u.LblSortTime.setCaption(m.StartText);
        } else {
            RankingRequestTick = 0;
            u.LblSortTime.setCaption(m.PrevInfo);
        }
        u.ImgRefresh.Tag = QStringLiteral("2");
        u.ImgRefresh.setPicture(kRefreshWaiting);
        u.ImgRefresh.setEnabled(false);
        u.ImgRefresh.setVisible(m.Running == 1);
        u.LblSortTime.setVisible(true);
        u.LblSortTime.ZOrder(0);
        u.LblSortInfo[3].setCaption(QString());
        u.LblSortInfo[3].setVisible(false);
    }
    if (!t.Pic_matchDetail->isHidden())
        t.Pic_matchDetail->hide();
    const ui::Surface& pic1 = c.mainForm().Pic1;
    SlideMatchPanel(*t.Pic_sortDetail, match::kPanelWidth, match::kPanelHeight,
                    (pic1.width() - match::kPanelWidth) / 2.0,
                    (pic1.height() - match::kPanelHeight) / 2.0, t.ImgShowSort.Left(),
                    t.ImgShowSort.Top());
    const int after = FindLiveMatchById(id);
    if (after >= 1)
        ShowRankingPage(live(after), 1);
    SlideTick = 0;
}
