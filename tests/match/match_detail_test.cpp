// The detail of one run, the list panel's own input (sign-up, drag, close, hovers) and the
// ranking panel.

#include "match_fixture.h"

#include "app/table_controls.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// Match 11 "快赛" with two runs shown (rows 1 and 2), the ranking panel's match id 11.
class MatchDetail : public MatchTest {
protected:
    MatchDetail()
    {
        p.InGame = true;
        connect();
        tick(2);
        sentFrames(); // the login
        m.MatchDefs.resize(2);
        MatchDefinition& def = m.MatchDefs[1];
        def.Id = 11;
        def.Name = "快赛";
        def.MinPlayers = 4;
        def.MaxPlayers = 64;
        def.FeeText = "100金币";
        def.Description = "十分钟快赛";
        def.Rules = "积分高者胜";
        def.PrizeTable = {{"第1名", "500金币", ""}, {"", "安慰奖", ""}};
        m.MatchDefCount = 1;
        m.IndexMatchDefs();
        m.LiveMatches.resize(2);
        m.live(1).Id = 11;
        m.live(1).DefIndex = 1;
        m.LiveMatchCount = 1;
        m.IndexLiveMatches();
        m.InitMatchPanels();
        m.ShownMatches.assign(3, {});
        for (int r = 1; r <= 2; ++r) {
            LiveMatch& row = m.ShownMatches[static_cast<std::size_t>(r)];
            row.Id = 10 + r;
            row.DefIndex = 1;
            row.StartText = QStringLiteral("10:0%1").arg(r);
            row.DurationText = "10分钟";
        }
        m.ShownMatchCount = 2;
    }
    MatchPanelControls& ui() { return m.controls(); }
    LiveMatch& row(int r) { return m.ShownMatches[static_cast<std::size_t>(r)]; }
    bool shows(const ui::Control& c) const { return c.Visible(); }
    // The texts printed on the ranking panel.
    QStringList printed()
    {
        QStringList texts;
        for (const auto& line : controls().Pic_sortDetail->printed())
            texts << line.text;
        return texts;
    }
    // Ranking rows 1..n, place p scoring 1000 - p.
    static std::vector<RankingEntry> ranking(int n)
    {
        std::vector<RankingEntry> rows(static_cast<std::size_t>(n) + 1);
        for (int p = 1; p <= n; ++p)
            rows[static_cast<std::size_t>(p)] = {QStringLiteral("玩家%1").arg(p), 1000 - p};
        return rows;
    }
    std::vector<int> commandsSent()
    {
        tick(2);
        std::vector<int> commands;
        for (const GameFrame& f : sentFrames())
            commands.push_back(f[3] * 1000 + f[16]);
        return commands;
    }
};

TEST_F(MatchDetail, SignUpButtonOrStampByTheRunsState)
{
    struct Case {
        int signedUp;
        int running;
        int stamp; // 0: no stamp
        bool button;
    } cases[] = {
        {1, 0, 526, false}, {1, 1, 526, false}, {1, 2, 526, false}, {0, 0, 0, true},
        {0, 1, 542, false}, {0, 2, 543, false}, {0, 3, 0, false},   {2, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.signedUp) + "/" + std::to_string(k.running));
        row(1).SignedUp = static_cast<std::uint8_t>(k.signedUp);
        row(1).Running = static_cast<std::uint8_t>(k.running);
        m.ShowMatchDetail(1);
        EXPECT_EQ(shows(ui().ImgShowSign), k.stamp != 0);
        if (k.stamp != 0) {
            EXPECT_EQ(ui().ImgShowSign.PictureId(), k.stamp);
        }
        EXPECT_EQ(shows(ui().ImgSign), k.button);
        if (k.button) {
            EXPECT_EQ(ui().ImgSign.PictureId(), 527);
            EXPECT_EQ(ui().ImgSign.Tag, "0");
        }
    }
    EXPECT_EQ(ui().LblShowName.Caption(), "沃岚麻将快赛");
    EXPECT_EQ(ui().LblShowName.Tag, "1");
    EXPECT_EQ(ui().LblShowInfo[0].Caption(), "10:01");
    EXPECT_EQ(ui().LblShowInfo[1].Caption(), "4-64");
    EXPECT_EQ(ui().LblShowInfo[2].Caption(), "10分钟");
    EXPECT_EQ(ui().LblShowInfo[3].Caption(), "100金币");
    EXPECT_EQ(ui().LblNote.Caption(), "十分钟快赛");
    EXPECT_TRUE(shows(ui().LblShowTip[3]));
}

TEST_F(MatchDetail, RowsWithoutAValidRunLeaveTheDetailCleared)
{
    m.ShowMatchDetail(1);
    row(2).HasPrevResult = 1;
    for (int r : {0, -1, 2, 3, 40000}) {
        SCOPED_TRACE(r);
        m.ShowMatchDetail(r);
        EXPECT_TRUE(ui().LblShowName.Caption().isEmpty());
        EXPECT_TRUE(ui().LblShowName.Tag.isEmpty());
        EXPECT_TRUE(ui().LblShowInfo[1].Caption().isEmpty());
        EXPECT_TRUE(ui().LblPrizeInfo[0].Caption().isEmpty());
        EXPECT_FALSE(shows(ui().ImgSign));
        EXPECT_FALSE(shows(ui().ImgShowSign));
    }
    row(1).DefIndex = 2; // beyond the definitions
    m.ShowMatchDetail(1);
    EXPECT_TRUE(ui().LblShowName.Caption().isEmpty());
}

TEST_F(MatchDetail, PrizeLinesGrowBelowEachOtherAndStay)
{
    auto table = [](int n) {
        PrizeRows rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back(
                {QStringLiteral("第%1名").arg(i), QStringLiteral("%1金币").arg(100 * i), ""});
        return rows;
    };
    row(1).PrizeTable = table(3);
    m.ShowMatchDetail(1);
    row(1).PrizeTable = table(6);
    m.ShowMatchDetail(1);
    ui::ControlArray<ui::Label>& lines = ui().LblPrizeInfo;
    ASSERT_EQ(lines.Count(), 6);
    for (int i = 1; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(lines[i].Left(), lines[0].Left());
        EXPECT_DOUBLE_EQ(lines[i].Top(), lines[i - 1].Top() + lines[i - 1].Height() + 2) << i;
        EXPECT_TRUE(shows(lines[i]));
    }
    EXPECT_EQ(lines[5].Caption(), "第6名: 600金币");
    const double top5 = lines[5].Top();
    row(1).PrizeTable = table(2);
    m.ShowMatchDetail(1);
    EXPECT_EQ(lines.Count(), 6);
    EXPECT_EQ(lines[1].Caption(), "第2名: 200金币");
    for (int i = 2; i < 6; ++i)
        EXPECT_TRUE(lines[i].Caption().isEmpty()) << i;
    EXPECT_DOUBLE_EQ(lines[5].Top(), top5);

    // A run whose own table starts with an empty rank shows every row of the definition's.
    row(1).PrizeTable = {{"", "x", ""}};
    m.ShowMatchDetail(1);
    EXPECT_EQ(lines[0].Caption(), "第1名: 500金币");
    EXPECT_EQ(lines[1].Caption(), ": 安慰奖");
}

TEST_F(MatchDetail, SignUpSendsTheShownRunsIdOnceAndStaleTagsDoNothing)
{
    m.ShowMatchDetail(2);
    m.ImgSign_Click();
    EXPECT_EQ(commandsSent(), std::vector<int>{72 * 1000 + 12});
    EXPECT_FALSE(ui().ImgSign.Enabled());
    EXPECT_EQ(ui().ImgSign.PictureId(), 544);
    EXPECT_EQ(ui().ImgSign.Tag, "2");
    for (const char* tag : {"", "x", "0", "3", "-2", "1e12"}) {
        ui().LblShowName.Tag = tag;
        m.ImgSign_Click();
    }
    EXPECT_TRUE(commandsSent().empty());
}

TEST_F(MatchDetail, PanelDragsFromFivePixelsAndEndsUnderTheRelease)
{
    ui::Surface& panel = *controls().Pic_matchDetail;
    panel.move(100, 100);
    panel.show();
    auto event = [](int button, double x, double y) {
        ui::MouseEvent e;
        e.Button = button;
        e.X = x;
        e.Y = y;
        return e;
    };
    panel.events().MouseDown(-1, event(1, 50, 50));
    EXPECT_EQ(ui().ImgShowSign.Tag, "1");
    panel.events().MouseMove(-1, event(1, 54, 46));
    EXPECT_EQ(panel.pos(), QPoint(100, 100)) << "below 5 pixels both ways: no move";
    panel.events().MouseMove(-1, event(1, 55, 50));
    EXPECT_EQ(panel.pos(), QPoint(105, 100));
    panel.events().MouseUp(-1, event(1, 53, 47));
    EXPECT_EQ(panel.pos(), QPoint(108, 97)) << "the release moves without the threshold";
    EXPECT_TRUE(ui().ImgShowSign.Tag.isEmpty());
    panel.events().MouseMove(-1, event(1, 80, 80));
    EXPECT_EQ(panel.pos(), QPoint(108, 97)) << "no drag after the release";
    panel.events().MouseDown(-1, event(2, 50, 50));
    EXPECT_TRUE(ui().ImgShowSign.Tag.isEmpty()) << "the right button does not drag";
}

TEST_F(MatchDetail, HoverPicturesComeBackOnThePanelsBlankArea)
{
    ui::Surface& list = *controls().Pic_matchDetail;
    list.show();
    int page = 1;
    m.ShowMatchList(page);
    m.ShowMatchDetail(1);
    ui().ImgMatch[0].events().MouseMove(0, {});
    ui().ImgSign.events().MouseMove(-1, {});
    ui().ImgCloseList[0]->events().MouseMove(0, {});
    EXPECT_EQ(ui().ImgMatch[0].PictureId(), 523);
    EXPECT_EQ(ui().ImgSign.PictureId(), 528);
    EXPECT_EQ(ui().ImgCloseList[0]->PictureId(), 515);
    list.events().MouseMove(-1, {});
    EXPECT_EQ(ui().ImgMatch[0].PictureId(), 522);
    EXPECT_EQ(ui().ImgSign.PictureId(), 527);
    EXPECT_EQ(ui().ImgSign.Tag, "0");
    EXPECT_EQ(ui().ImgCloseList[0]->PictureId(), 514);

    // The table's reset: close buttons always, the ranking's buttons only while its panel shows.
    ui().ImgCloseList[1]->events().MouseMove(1, {});
    ui().ImgRefresh.setVisible(true);
    ui().ImgRefresh.setEnabled(true);
    ui().ImgRefresh.events().MouseMove(-1, {});
    EXPECT_EQ(ui().ImgRefresh.PictureId(), 553);
    m.ResetMatchPanelHovers();
    EXPECT_EQ(ui().ImgCloseList[1]->PictureId(), 514);
    EXPECT_EQ(ui().ImgRefresh.PictureId(), 553) << "the ranking panel is hidden";
    controls().Pic_sortDetail->show();
    m.ResetMatchPanelHovers();
    EXPECT_EQ(ui().ImgRefresh.PictureId(), 552);
}

TEST_F(MatchDetail, CloseButtonsAndEscHideOnlyTheirPanel)
{
    ui::Surface& list = *controls().Pic_matchDetail;
    ui::Surface& ranking = *controls().Pic_sortDetail;
    for (int index : {0, 1, 2, -1}) {
        list.show();
        ranking.show();
        m.ImgCloseList_Click(index);
        EXPECT_EQ(list.isHidden(), index == 0) << index;
        EXPECT_EQ(ranking.isHidden(), index == 1) << index;
    }
    list.show();
    ranking.show();
    list.KeyDown(27, 0);
    EXPECT_TRUE(list.isHidden());
    EXPECT_FALSE(ranking.isHidden());
    ranking.KeyDown(13, 0);
    EXPECT_FALSE(ranking.isHidden());
    ranking.KeyDown(27, 0);
    EXPECT_TRUE(ranking.isHidden());
}

TEST_F(MatchDetail, RankingPagesTenPlacesFromTheFirstRowOfAPage)
{
    struct Case {
        int rows;
        int start;
        int corrected;
        const char* label;
        bool more;
    } cases[] = {
        {25, 1, 1, "1/3", true},   {25, 11, 11, "2/3", true}, {25, 15, 21, "3/3", true},
        {25, 21, 21, "3/3", true}, {25, 25, 21, "3/3", true}, {25, 26, 21, "3/3", true},
        {20, 20, 11, "2/2", true}, {10, 1, 1, "1/1", false},  {11, 1, 1, "1/2", true},
        {1, 1, 1, "1/1", false},   {25, 0, 21, "3/3", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.rows) + " rows from " + std::to_string(k.start));
        QString page, pages, label;
        int start = k.start;
        EXPECT_EQ(m.DrawRankingList(ranking(k.rows), page, pages, label, start), k.more);
        EXPECT_EQ(start, k.corrected);
        EXPECT_EQ(label, k.label);
        const QStringList texts = printed();
        const int last = std::min(k.rows, k.corrected + 9);
        ASSERT_EQ(texts.size(), 3 * (1 + last - k.corrected + 1));
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"名次", "昵称", "积分"}));
        EXPECT_EQ(texts[3], QString::number(k.corrected));
        EXPECT_EQ(texts[4], QStringLiteral("玩家%1").arg(k.corrected));
        EXPECT_EQ(texts.last(), QString::number(1000 - last));
    }
    QString page, pages, label = "x";
    int start = 1;
    EXPECT_FALSE(m.DrawRankingList(ranking(0), page, pages, label, start));
    EXPECT_TRUE(printed().isEmpty()) << "an empty ranking prints nothing";
    EXPECT_EQ(label, "x") << "and leaves the outputs";
}

TEST_F(MatchDetail, RankingRowsInTheirPlacesColoursAndHeights)
{
    QString page, pages, label;
    int start = 1;
    m.DrawRankingList(ranking(5), page, pages, label, start);
    const auto& lines = controls().Pic_sortDetail->printed();
    ASSERT_EQ(lines.size(), 18u);
    const double h12 = QFontMetricsF(ui::toQFont({"宋体", 12})).height();
    const double h11 = QFontMetricsF(ui::toQFont({"宋体", 11})).height();
    EXPECT_DOUBLE_EQ(lines[0].at.y(), 68 + (28 - h12) / 2);
    EXPECT_EQ(lines[0].color, 0xFFFE00u);
    const double xs[] = {25, 80, 240};
    const ui::VbColor colours[] = {0xE5FF, 0xFF03, 0xFFFE00, 0xFFFFFF, 0xFFFFFF};
    for (int k = 0; k < 5; ++k) {
        for (int col = 0; col < 3; ++col) {
            const auto& line = lines[static_cast<std::size_t>(3 + 3 * k + col)];
            EXPECT_DOUBLE_EQ(line.at.x(), xs[col]);
            EXPECT_DOUBLE_EQ(line.at.y(), 68 + 28 * (k + 1) + (28 - h11) / 2 + 3);
            EXPECT_EQ(line.color, colours[k]) << "place " << k + 1;
        }
    }
}

TEST_F(MatchDetail, RankingButtonOpensTheRankingAndAsksOnceWhileRunning)
{
    LiveMatch& lm = m.live(1);
    lm.Running = 1;
    lm.StartText = "10:00";
    lm.Ranking = ranking(12);
    lm.Ranking[1].Score = 100;
    lm.MyScore = 40;
    lm.MyPlace = 4;
    ui().ListSort.Tag = "11";
    m.ImgShowSort_MouseDown();
    EXPECT_EQ(commandsSent(), std::vector<int>{79 * 1000 + 11});
    EXPECT_FALSE(controls().Pic_sortDetail->isHidden());
    EXPECT_EQ(controls().Pic_sortDetail->geometry(), QRect(202, 184, 620, 400));
    EXPECT_EQ(ui().LblSortInfo[2].Caption(), "60");
    EXPECT_EQ(ui().LblSortInfo[4].Caption(), "比赛规则：积分高者胜");
    EXPECT_TRUE(ui().LblSortInfo[2].Visible()) << "the gap shows before any place message";
    EXPECT_TRUE(ui().LblSortInfo[4].Visible()) << "and so do the rules";
    EXPECT_EQ(ui().LblSortTime.Caption(), "10:00");
    EXPECT_TRUE(ui().ImgRefresh.Visible());
    EXPECT_FALSE(ui().ImgRefresh.Enabled());
    EXPECT_EQ(ui().LblshowPage[1]->Caption(), "1/2");
    EXPECT_EQ(ui().LblSortInfo[0].Tag, "1");
    EXPECT_TRUE(ui().ImgDownpage[1]->Enabled());
    m.PageRanking(1);
    EXPECT_EQ(ui().LblshowPage[1]->Caption(), "2/2");
    EXPECT_EQ(printed()[3], "11");
    m.PageRanking(1);
    EXPECT_EQ(ui().LblSortInfo[0].Tag, "2") << "no page after the last";

    // Closed and opened again while the request waits: no second request.
    m.ImgShowSort_MouseDown();
    EXPECT_TRUE(controls().Pic_sortDetail->isHidden());
    m.ImgShowSort_MouseDown();
    EXPECT_TRUE(commandsSent().empty());

    // A match that is not running: no request, the wait cleared, the refresh button hidden.
    m.ImgShowSort_MouseDown();
    lm.Running = 2;
    lm.PrevInfo = "09:00";
    lm.MyPlace = 1;
    m.ImgShowSort_MouseDown();
    EXPECT_TRUE(commandsSent().empty());
    EXPECT_EQ(m.RankingRequestTick, 0);
    EXPECT_FALSE(ui().ImgRefresh.Visible());
    EXPECT_EQ(ui().LblSortTime.Caption(), "09:00");
    EXPECT_EQ(ui().LblSortInfo[2].Caption(), "0") << "the leader sees no gap";
    m.ImgRefresh_Click();
    EXPECT_TRUE(commandsSent().empty()) << "no refresh for a match not running";
}

TEST_F(MatchDetail, ForeignRankingTagsAndPressesDuringASlideDoNothing)
{
    for (const char* tag : {"", "abc", "0", "12", "-11"}) {
        ui().ListSort.Tag = tag;
        m.ImgShowSort_MouseDown();
        m.ImgRefresh_Click();
        m.PageRanking(1);
        m.PageRanking(-1);
        EXPECT_TRUE(controls().Pic_sortDetail->isHidden()) << tag;
    }
    EXPECT_TRUE(commandsSent().empty());

    // A press on the other entry button while the list slides is ignored: one panel shows.
    m.live(1).Running = 1;
    ui().ListSort.Tag = "11";
    int pumps = 0;
    clock().duringWait = [&](double seconds) {
        if (seconds == 0 && ++pumps == 3)
            m.ImgShowSort_MouseDown();
    };
    m.ImgShowMatch_MouseDown();
    clock().duringWait = nullptr;
    EXPECT_EQ(pumps, 10);
    EXPECT_FALSE(controls().Pic_matchDetail->isHidden());
    EXPECT_TRUE(controls().Pic_sortDetail->isHidden());
    EXPECT_TRUE(commandsSent().empty());
}

TEST_F(MatchDetail, ToggleShowsAndHidesTheEntryButton)
{
    TableControls& t = controls();
    for (double scale : {1.0, 0.78125}) {
        client.scale.ScaleX = scale;
        t.ImgShowMatch.setVisible(false);
        m.ImgOpenMatchBtn_MouseUp();
        EXPECT_TRUE(t.ImgShowMatch.Visible());
        EXPECT_DOUBLE_EQ(t.ImgShowMatch.Left(), 3 * scale);
        EXPECT_DOUBLE_EQ(t.ImgOpenMatchBtn.Left(), 3 * scale + 94);
        EXPECT_EQ(t.ImgOpenMatchBtn.PictureId(), 564);
        m.ImgOpenMatchBtn_MouseUp();
        EXPECT_FALSE(t.ImgShowMatch.Visible());
        EXPECT_DOUBLE_EQ(t.ImgOpenMatchBtn.Left(), 3 * scale);
        EXPECT_EQ(t.ImgOpenMatchBtn.PictureId(), 562);
        EXPECT_EQ(t.ImgOpenMatchBtn.Tag, "0");
    }
}

} // namespace
