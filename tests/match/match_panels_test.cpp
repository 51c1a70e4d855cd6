// The match panels: their layout at both scales and what every layout run empties.

#include "match_fixture.h"

#include "app/table_controls.h"
#include "match/match_panel_layout.h"

#include <gtest/gtest.h>

namespace {

class MatchPanels : public MatchTest, public ::testing::WithParamInterface<double> {
protected:
    MatchPanels()
    {
        client.scale.ScaleX = client.scale.ScaleY = GetParam();
        m.InitMatchPanels();
    }
    MatchPanelControls& ui() { return m.controls(); }
    bool small() const { return GetParam() < 1; }
};

INSTANTIATE_TEST_SUITE_P(BothScales, MatchPanels, ::testing::Values(1.0, 0.78125));

struct Where {
    const char* what;
    const ui::Control* control;
    double left;
    double top;
    double smallTop; // the top at the small scale
};

TEST_P(MatchPanels, ControlsLieAtTheirPanelPixels)
{
    MatchPanelControls& u = ui();
    std::vector<Where> cases = {
        {"close list", u.ImgCloseList[0], 592, 8, 8},
        {"close ranking", u.ImgCloseList[1], 592, 8, 8},
        {"title", &u.ImgMatchListName, 5, 5, 5},
        {"server time", &u.LblServerTime, 128, 16, 16},
        {"ranking time", &u.LblSortTime, 344, 16, 16},
        {"detail name", &u.LblShowName, 377, 22, 22},
        {"left time", &u.LblShowLeftTime, 352, 326, 326},
        {"sign up", &u.ImgSign, 496, 360, 360},
        {"stamp", &u.ImgShowSign, 464, 16, 16},
        {"list up", u.ImgUppage[0], 177, 372, 372},
        {"list page", u.LblshowPage[0], 228, 376, 376},
        {"list down", u.ImgDownpage[0], 280, 372, 372},
        {"ranking up", u.ImgUppage[1], 310, 256, 256},
        {"ranking page", u.LblshowPage[1], 280, 282, 282},
        {"ranking down", u.ImgDownpage[1], 310, 310, 310},
        {"own place", &u.LblSortInfo[0], 486, 80, 80},
        {"own score", &u.LblSortInfo[1], 486, 130, 130},
        {"gap", &u.LblSortInfo[2], 486, 185, 185},
        {"time left", &u.LblSortInfo[3], 355, 365, 365},
        {"rules", &u.LblSortInfo[4], 356, 244, 244},
        {"refresh", &u.ImgRefresh, 560, 368, 368},
        {"pop-up name", &u.LblInfoLMatch[0], 10, 5, 5},
        {"pop-up start", &u.LblInfoLMatch[1], 187, 11, 11},
        {"pop-up countdown", &u.LblInfoLMatch[2], 10, 30, 32},
    };
    for (int r = 0; r <= 4; ++r) {
        const double d = 65.0 * r;
        cases.push_back({"row", &u.ImgMatch[r], 15, 55 + d, 55 + d});
        cases.push_back({"name", &u.LblMathName[r], 25, 60 + d, 60 + d});
        cases.push_back({"start", &u.LblMathStart[r], 202, 66 + d, 66 + d});
        cases.push_back({"countdown", &u.LblMathLeft[r], 25, 85 + d, 87 + d});
        cases.push_back({"count", &u.LblMathNum[r], 202, 85 + d, 87 + d});
    }
    for (int k = 0; k <= 3; ++k) {
        cases.push_back({"tip", &u.LblShowTip[k], 377, 53 + 18.0 * k, 53 + 18.0 * k});
        const double right = u.LblShowTip[k].Left() + u.LblShowTip[k].Width();
        cases.push_back({"value", &u.LblShowInfo[k], right, 53 + 18.0 * k, 53 + 18.0 * k});
    }
    for (int k = 3; k <= 6; ++k)
        cases.push_back(
            {"pop-up line", &u.LblInfoLMatch[k], 96, 60 + 27.0 * (k - 3), 60 + 27.0 * (k - 3)});
    for (const Where& w : cases) {
        SCOPED_TRACE(std::string(w.what) + " " + w.control->Name().toStdString() + "(" +
                     std::to_string(w.control->Index()) + ")");
        EXPECT_DOUBLE_EQ(w.control->Left(), w.left);
        EXPECT_DOUBLE_EQ(w.control->Top(), small() ? w.smallTop : w.top);
    }
    // The note below the last heading at both scales; the prizes below the note.
    const ui::Label& lastTip = u.LblShowTip[3];
    EXPECT_DOUBLE_EQ(u.LblNote.Top(), lastTip.Top() + lastTip.Height() + 20);
    EXPECT_DOUBLE_EQ(u.LblNote.Left(), 380);
    EXPECT_DOUBLE_EQ(u.LblPrizeTip.Top(), u.LblNote.Top() + 78 + 5);
    EXPECT_DOUBLE_EQ(u.LblPrizeInfo[0].Top(), u.LblNote.Top() + 78 + 9 + (small() ? 2 : 0));
    EXPECT_EQ(u.LblShowTip[3].Caption(), "报名费用：");
    EXPECT_EQ(u.LblPrizeTip.Caption(), "比赛奖励：");
    // The pop-up and the row pictures have their pictures' sizes.
    EXPECT_EQ(u.LMatchShow->size(), QSize(324, 166));
    EXPECT_DOUBLE_EQ(u.ImgMatch[4].Width(), 324);
    EXPECT_DOUBLE_EQ(u.ImgMatch[4].Height(), 52);
    EXPECT_EQ(u.LblInfoLMatch[0].Alignment(), ui::Label::AlignCenter);
    EXPECT_EQ(u.LblInfoLMatch[0].ForeColor(), ui::RGB(255, 255, 0));
}

TEST_P(MatchPanels, EveryRunEmptiesThePanelsAndCreatesNothing)
{
    MatchPanelControls& u = ui();
    const auto count = [&] {
        return std::vector<int>{u.ImgMatch.Count(),     u.LblMathName.Count(),
                                u.LblMathStart.Count(), u.LblMathLeft.Count(),
                                u.LblMathNum.Count(),   u.LblShowTip.Count(),
                                u.LblShowInfo.Count(),  u.LblInfoLMatch.Count()};
    };
    EXPECT_EQ(count(), (std::vector<int>{5, 5, 5, 5, 5, 4, 4, 7}));
    const double rowTop = u.LblMathLeft[3].Top();
    u.LblMathName[2].setCaption("x");
    u.LblMathName[2].Tag = "3";
    u.LblInfoLMatch[5].setCaption("y");
    u.LblInfoLMatch[5].setVisible(true);
    u.LblSortInfo[4].setCaption("z");
    u.LblshowPage[0]->setCaption("2/3");
    u.ImgRefresh.Tag = "0";
    u.ImgRefresh.setVisible(true);
    u.ImgUppage[0]->setVisible(true);
    u.ImgUppage[0]->setEnabled(true);
    u.ImgUppage[0]->Tag = "1";
    controls().Pic_matchDetail->show();
    controls().Pic_matchDetail->Tag = "2";

    m.InitMatchPanels();

    EXPECT_EQ(count(), (std::vector<int>{5, 5, 5, 5, 5, 4, 4, 7}));
    EXPECT_DOUBLE_EQ(u.LblMathLeft[3].Top(), rowTop);
    EXPECT_TRUE(u.LblMathName[2].Caption().isEmpty());
    EXPECT_TRUE(u.LblMathName[2].Tag.isEmpty());
    EXPECT_TRUE(u.LblInfoLMatch[5].Caption().isEmpty());
    EXPECT_FALSE(u.LblInfoLMatch[5].Visible());
    EXPECT_TRUE(u.LblSortInfo[4].Caption().isEmpty());
    for (int i = 0; i <= 1; ++i)
        EXPECT_EQ(u.LblshowPage[i]->Caption(), "1/1");
    EXPECT_FALSE(u.LblshowPage[1]->Visible());
    EXPECT_FALSE(u.ImgUppage[1]->Visible());
    EXPECT_FALSE(u.ImgDownpage[1]->Visible());
    EXPECT_EQ(u.ImgRefresh.Tag, "2");
    EXPECT_FALSE(u.ImgRefresh.Visible());
    EXPECT_FALSE(u.ImgUppage[0]->Enabled());
    EXPECT_TRUE(u.ImgUppage[0]->Visible()) << "the list's paging keeps its visibility";
    EXPECT_EQ(u.ImgUppage[0]->Tag, "0");
    EXPECT_EQ(u.ImgUppage[0]->PictureId(), 537);
    EXPECT_TRUE(controls().Pic_matchDetail->isVisibleTo(controls().Pic_matchDetail->parentWidget()))
        << "an open panel stays open";
    EXPECT_TRUE(controls().Pic_matchDetail->Tag.isEmpty());
    EXPECT_FALSE(u.LMatchShow->isVisibleTo(controls().Pic_matchDetail));
}

} // namespace

namespace {

class MatchList : public MatchTest {
protected:
    MatchList()
    {
        m.MatchDefs.resize(2);
        m.MatchDefs[1].Id = 11;
        m.MatchDefs[1].Name = "快赛";
        m.MatchDefCount = 1;
        m.LiveMatches.resize(2);
        m.live(1).Id = 11;
        m.live(1).DefIndex = 1;
        m.LiveMatchCount = 1;
        m.InitMatchPanels();
    }
    // Shown rows 1..n of match 11, each a current run starting at "10:0<i>".
    void shown(int n)
    {
        m.ShownMatches.assign(static_cast<std::size_t>(n) + 1, {});
        for (int i = 1; i <= n; ++i) {
            LiveMatch& row = m.ShownMatches[static_cast<std::size_t>(i)];
            row.Id = 11;
            row.DefIndex = 1;
            row.StartText = QStringLiteral("10:0%1").arg(i);
            row.SecondsLeft = 60;
            row.SignUpCount = i;
        }
        m.ShownMatchCount = n;
    }
    MatchPanelControls& ui() { return m.controls(); }
    // The panel geometry at each pump between the slide's steps.
    std::vector<QRect> slide(ui::Surface& panel)
    {
        std::vector<QRect> steps;
        clock().duringWait = [&](double seconds) {
            if (seconds == 0)
                steps.push_back(panel.geometry());
        };
        m.SlideMatchPanel(panel, 620, 400, 202, 184, 3, 230);
        clock().duringWait = nullptr;
        return steps;
    }
};

TEST_F(MatchList, PagesAndTheirButtons)
{
    struct Case {
        int rows;
        int asked;
        int page;
        const char* caption;
        bool buttons;
    } cases[] = {
        {5, 1, 1, "1/1", false}, {6, 1, 1, "1/2", true},  {6, 2, 2, "2/2", true},
        {6, 0, 1, "1/2", true},  {6, -1, 1, "1/2", true}, {9, 7, 2, "2/2", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.rows) + " rows, page " + std::to_string(k.asked));
        shown(k.rows);
        int page = k.asked;
        EXPECT_TRUE(m.ShowMatchList(page));
        EXPECT_EQ(page, k.page) << "the shown page goes back to the caller";
        EXPECT_EQ(controls().Pic_matchDetail->Tag, QString::number(k.page));
        EXPECT_EQ(ui().LblshowPage[0]->Caption(), k.caption);
        EXPECT_EQ(ui().ImgUppage[0]->Visible(), k.buttons);
        EXPECT_EQ(ui().ImgDownpage[0]->Enabled(), k.buttons);
        const int first = 5 * k.page - 4;
        EXPECT_EQ(ui().LblMathStart[0].Tag, QString::number(first));
        EXPECT_EQ(ui().LblMathStart[0].Caption(), QStringLiteral("10:0%1").arg(first));
        const int onPage = std::min(5, k.rows - first + 1);
        for (int l = 0; l <= 4; ++l)
            EXPECT_EQ(ui().ImgMatch[l].Visible(), l < onPage) << "line " << l;
    }
    EXPECT_EQ(ui().LblMathName[0].Caption(), "沃岚麻将快赛");
    EXPECT_EQ(ui().LblMathNum[0].Caption(), "6人已报名");
    EXPECT_EQ(ui().LblMathLeft[0].Caption().left(7), "距离开赛时间：");
    shown(0);
    int page = 1;
    EXPECT_FALSE(m.ShowMatchList(page));
    EXPECT_TRUE(controls().Pic_matchDetail->Tag.isEmpty());
    EXPECT_FALSE(ui().ImgMatch[0].Visible());
}

TEST_F(MatchList, PreviousRunPopUpShowsThePlaceAndItsReward)
{
    const PrizeRows prizes = {{"第1名", "100金币", ""},
                              {"第2-3名", "50金币", ""},
                              {"第4-10名", "10金币", ""},
                              {"第名", "x", ""},
                              {"第1-2-3名", "y", ""}};
    struct Case {
        const char* info;
        int place;
        const char* line3;
        const char* line4;
    } cases[] = {
        {"09:00", 1, "第1名", "100金币"},  {"09:00", 3, "第3名", "50金币"},
        {"09:00", 10, "第10名", "10金币"}, {"09:00", 11, "第11名", "无"},
        {"09:00", 0, "第0名", "无"},       {"", 2, "未参赛", "未参赛"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.place);
        shown(2);
        LiveMatch& prev = m.ShownMatches[2];
        prev.HasPrevResult = 1;
        prev.PrevStartText = "09:00";
        prev.PrevInfo = k.info;
        prev.MyPlace = static_cast<std::int16_t>(k.place);
        prev.PrevPrizeTable = prizes;
        prev.ChampionName = "东风";
        int page = 1;
        ASSERT_TRUE(m.ShowMatchList(page));
        EXPECT_EQ(ui().LblInfoLMatch[3].Caption(), k.line3);
        EXPECT_EQ(ui().LblInfoLMatch[4].Caption(), k.line4);
        EXPECT_EQ(ui().LblInfoLMatch[5].Caption(), "东风");
        EXPECT_EQ(ui().LMatchShow->pos(), QPoint(15, 55 + 65));
        EXPECT_TRUE(ui().LMatchShow->isVisibleTo(controls().Pic_matchDetail));
        EXPECT_TRUE(ui().LblMathStart[1].Tag.isEmpty()) << "a previous run carries no row";
    }
    EXPECT_EQ(RewardOfPlace(prizes, 12), std::nullopt);
}

TEST_F(MatchList, SlideGrowsFromTheButtonToTheMiddleInTenTimedSteps)
{
    ui::Surface& panel = *controls().Pic_matchDetail;
    const std::int64_t start = clock().milliseconds();
    const std::vector<QRect> steps = slide(panel);
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0], QRect(qRound(22.9), qRound(225.4), 62, 40));
    EXPECT_EQ(steps[1], QRect(qRound(42.8), qRound(220.8), 124, 80));
    EXPECT_EQ(steps[9], QRect(202, 184, 620, 400));
    EXPECT_GE(clock().milliseconds() - start, 200);
    EXPECT_TRUE(panel.isVisibleTo(panel.parentWidget()));
}

TEST_F(MatchList, SlideEndsNormallyAcrossTheClockWrapAndStopsOnExit)
{
    ui::Surface& panel = *controls().Pic_matchDetail;
    clock().advance((std::int64_t{1} << 32) - clock().milliseconds() - 50);
    EXPECT_EQ(slide(panel).size(), 10u) << "a slide at the clock's wrap ends normally";

    int pumps = 0;
    clock().duringWait = [&](double seconds) {
        if (seconds == 0 && ++pumps == 3)
            m.ExitRequested = 1;
    };
    m.SlideMatchPanel(panel, 620, 400, 202, 184, 3, 230);
    clock().duringWait = nullptr;
    EXPECT_EQ(pumps, 3) << "no step after the exit";
    EXPECT_FALSE(panel.isVisibleTo(panel.parentWidget()));
}

TEST_F(MatchList, EntryPressesDuringASlideAreIgnored)
{
    shown(3);
    int pumps = 0;
    clock().duringWait = [&](double seconds) {
        if (seconds == 0 && ++pumps == 2)
            m.ImgShowMatch_MouseDown(); // a second press while the list slides
    };
    m.ImgShowMatch_MouseDown();
    clock().duringWait = nullptr;
    EXPECT_EQ(pumps, 10) << "one slide only";
    EXPECT_TRUE(
        controls().Pic_matchDetail->isVisibleTo(controls().Pic_matchDetail->parentWidget()));
    EXPECT_EQ(m.SlideTick, 0);
    EXPECT_EQ(ui().LblshowPage[0]->Caption(), "1/1");
    m.ImgShowMatch_MouseDown();
    EXPECT_FALSE(
        controls().Pic_matchDetail->isVisibleTo(controls().Pic_matchDetail->parentWidget()))
        << "a press on the open list closes it";
}

TEST_F(MatchList, StaleRowTagsAndPagingBeyondTheEndDoNothing)
{
    shown(6);
    int page = 2;
    m.ShowMatchList(page);
    for (const char* tag : {"", "abc", "0", "7", "-1", "99999999999"}) {
        ui().LblMathStart[0].Tag = tag;
        m.LblMathStart_Click(0);
    }
    m.LblMathStart_Click(5);
    m.LblMathStart_Click(-1);
    m.PageMatchList(1);
    EXPECT_EQ(controls().Pic_matchDetail->Tag, "2");
    m.PageMatchList(-1);
    EXPECT_EQ(controls().Pic_matchDetail->Tag, "1");
    m.PageMatchList(-1);
    EXPECT_EQ(controls().Pic_matchDetail->Tag, "1");
}

} // namespace
