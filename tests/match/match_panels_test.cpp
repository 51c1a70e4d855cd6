// The match panels: their layout at both scales and what every layout run empties.

#include "match_fixture.h"

#include "mainwindow/table_controls.h"
#include "match/match_panel_layout.h"

#include <gtest/gtest.h>

namespace {

class MatchPanels : public MatchTest, public ::testing::WithParamInterface<double> {
protected:
    MatchPanels()
    {
        p.ScaleX = p.ScaleY = GetParam();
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
        cases.push_back({"pop-up line", &u.LblInfoLMatch[k], 96, 60 + 27.0 * (k - 3),
                         60 + 27.0 * (k - 3)});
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
