// The table screen's start-up layout from its placement table, at scale 1 and on a small screen
// (0.78125): where each control stands, what it shows, and which lie in front.

#include "app/client.h"
#include "app/table_controls.h"
#include "session/session.h"
#include "support/test_platform.h"
#include "table/table_layout.h"
#include "ui/control.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/placement.h"
#include "ui/surface.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSmall = 0.78125;

// The client's table controls, laid out at one scale.
struct LaidOut {
    explicit LaidOut(double scale) : client(testPlatform(dir.path()))
    {
        ui::applyPlacements(table::kTableLayout, *ui().ZhiNan.surface(), scale, scale);
    }
    TableControls& ui() { return client.mainwindow.controls(); }
    ui::Control& control(const QString& name, int index)
    {
        for (ui::Control* c : ui().ZhiNan.surface()->controls()) {
            if (c->Name() == name && c->Index() == index)
                return *c;
        }
        throw std::logic_error("no control " + name.toStdString());
    }
    int rank(const ui::Control& c)
    {
        const auto& list = c.surface()->controls();
        return static_cast<int>(std::find(list.begin(), list.end(), &c) - list.begin());
    }
    QTemporaryDir dir;
    Client client;
};

// A place at each scale; a width below 0 is left to the control's picture.
struct Golden {
    const char* name;
    int index;
    double left, top, width, height;
    double smallLeft, smallTop, smallWidth, smallHeight;
};

// clang-format off
constexpr Golden kGolden[] = {
    // The bao panel and tile.
    {"KaiPo", -1, 940, 92, 74, 130, 734.375, 71.875, 57.8125, 101.5625},
    {"KP_Image", -1, 960, 151, 36, 56, 750, 117.96875, 28.125, 43.75},
    // The compass, and the countdown clock: ten left of the dealer mark at scale 1, at the
    // compass's left on a small screen, the digits two pixels further right there.
    {"ZhiNan", -1, 10, 104, 77, 77, 7.8125, 81.25, 60.15625, 60.15625},
    {"Time_Img", -1, 6, 570, 81, 38, 7.8125, 445.3125, 63.28125, 29.6875},
    {"Number", -1, 54, 575, 24, 24, 47.3125, 449.21875, 18.75, 18.75},
    // The bag button keeps its own size at scale 1 only. The chat tool bar right of the bet strip
    // (526 pixels from 105 x the scale at either scale), the history label below it.
    {"Bank", -1, 699, 658, 54, 31, 670, 514.0625, 42.1875, 24.21875},
    {"imgword1", -1, 640, 660, -1, -1, 616, 515.625, -1, -1},
    {"imgword2", -1, 668, 660, -1, -1, 640, 515.625, -1, -1},
    {"Lbchat", -1, 594, 694, 25, 33, 464.0625, 546, 25, 25.78125},
    {"Location", -1, 760, 668, 161, 25, 718, 518, 78, 20},
    // The claim buttons, touching, from 358, below the own discard row.
    {"Operation", 0, 358, 488, 50, 71, 279.6875, 381.25, 39.0625, 55.46875},
    {"Operation", 1, 408, 488, 50, 71, 318.75, 381.25, 39.0625, 55.46875},
    {"Operation", 3, 508, 488, 50, 71, 396.875, 381.25, 39.0625, 55.46875},
    {"Operation", 6, 658, 488, 50, 71, 514.0625, 381.25, 39.0625, 55.46875},
    // The tool bar: send, and two rows of four 70 apart.
    {"AnNiu", 0, 573, 730, -1, -1, 447.65625, 570.3125, -1, -1},
    {"AnNiu", 1, 648, 699, -1, -1, 506.25, 546.09375, -1, -1},
    {"AnNiu", 2, 718, 699, -1, -1, 560.9375, 546.09375, -1, -1},
    {"AnNiu", 4, 858, 699, -1, -1, 670.3125, 546.09375, -1, -1},
    {"AnNiu", 5, 648, 731, -1, -1, 506.25, 571.09375, -1, -1},
    {"AnNiu", 8, 858, 731, -1, -1, 670.3125, 571.09375, -1, -1},
    // The second set of bubbles; the one across from the avatar's place.
    {"Speak", 3, 8, 280, 81, 81, 6.25, 218.75, 63.28125, 63.28125},
    {"Speak", 4, 346, 129.6, 81, 81, 270.3125, 101.25, 63.28125, 63.28125},
    {"Speak", 5, 936, 280, 81, 81, 731.25, 218.75, 63.28125, 63.28125},
    // The dice and wealth panel: on a small screen the scaled origin 242 is scaled again, and the
    // texts and the second die move right by whole pixels; the wealth multiple 57 pixels lower.
    {"imgBeishu", -1, 6, 256, 80, 29, 4.6875, 250, 80, 29},
    {"lblDifen", -1, 58, 257, 60, 28, 53.3125, 251.5625, 60, 28},
    {"Imgwealth", -1, 6, 378, 80, 29, 4.6875, 405.4375, 80, 29},
    {"lbwealth", -1, 58, 378, 60, 28, 53.3125, 405.4375, 60, 28},
    {"imgsezi", 0, 20, 230, 24, 24, 15.625, 225.6875, 24, 24},
    {"imgsezi", 1, 50, 230, 24, 24, 44.40625, 222.5625, 24, 24},
    // The rule lines, ten pixels further left on a small screen.
    {"lbfont", 0, 424, 280, 179, 27, 321.25, 218.75, 179, 27},
    {"lbfont", 2, 424, 344, 179, 27, 321.25, 268.75, 179, 27},
    // The web panel's picture below the chat tool-bar strip, the VIP panel, the jade buttons.
    {"Bird", -1, 936, 693, 82, 73, 731.25, 541.40625, 64.0625, 57.03125},
    {"img_vipshow", -1, 360, 140, 308, 292, 281.25, 109.375, 240.625, 228.125},
    {"img_vipclose", -1, 635, 150, 25, 25, 496.09375, 117.1875, 19.53125, 19.53125},
    {"ImgJadeExch", -1, 3, 623, -1, -1, 2.34375, 486.71875, -1, -1},
    {"ImgJadeTask", -1, 3, 310, -1, -1, 2, 282, -1, -1},
    // The seats, for reference: own avatar, ready marks.
    {"Tou", 0, 10, 668, 85, 90, 7.8125, 521.875, 66.40625, 70.3125},
    {"OK", 2, 460, 130, 51, 55, 359.375, 101.5625, 39.84375, 42.96875},
};
// clang-format on

} // namespace

TEST(TableLayout, EveryControlStandsAtItsPlaceAtBothScales)
{
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small screen" : "scale 1");
        LaidOut table(small ? kSmall : 1);
        for (const Golden& g : kGolden) {
            SCOPED_TRACE(testing::Message() << g.name << "(" << g.index << ")");
            const ui::Control& c = table.control(QString::fromUtf8(g.name), g.index);
            EXPECT_DOUBLE_EQ(c.Left(), small ? g.smallLeft : g.left);
            EXPECT_DOUBLE_EQ(c.Top(), small ? g.smallTop : g.top);
            if (g.width >= 0) {
                EXPECT_DOUBLE_EQ(c.Width(), small ? g.smallWidth : g.width);
                EXPECT_DOUBLE_EQ(c.Height(), small ? g.smallHeight : g.height);
            }
        }
    }
}

TEST(TableLayout, TheNoticeListsStandOneAboveTheOtherInWholePixels)
{
    // 13 high at scale 1; on a small screen (26 x 0.78125 + 4) / 2 = 12.15625 high from
    // 696 x 0.78125 - 2 = 541.75, each rounded half to even.
    const struct {
        double scale;
        QRect first, second;
    } cases[] = {
        {1, {312, 696, 281, 13}, {312, 709, 281, 13}},
        {kSmall, {244, 542, 220, 12}, {244, 554, 220, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        LaidOut table(c.scale);
        EXPECT_EQ(table.ui().Sysmsg[0]->geometry(), c.first);
        EXPECT_EQ(table.ui().Sysmsg[1]->geometry(), c.second);
        for (QListWidget* list : table.ui().Sysmsg) {
            EXPECT_FALSE(list->isHidden());
            EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0, 0, 0));
            EXPECT_EQ(list->palette().color(QPalette::Text), QColor(128, 255, 128));
        }
    }
}

TEST(TableLayout, PicturesStateAndFontsFollowTheScale)
{
    const struct {
        double scale;
        int chatButton, exitButton, numberFont;
    } cases[] = {{1, 103, 119, 18}, {kSmall, 381, 397, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        LaidOut table(c.scale);
        TableControls& ui = table.ui();
        // The claim buttons: chi, peng, kong, wind egg, ting, hu, pass; hidden and disabled.
        const int claimPictures[] = {141, 144, 147, 138, 159, 150, 153};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(ui.Operation[i].PictureId(), claimPictures[i]) << i;
            EXPECT_FALSE(ui.Operation[i].Visible());
            EXPECT_FALSE(ui.Operation[i].Enabled());
        }
        EXPECT_EQ(ui.AnNiu[0].PictureId(), 101);
        EXPECT_EQ(ui.AnNiu[1].PictureId(), c.chatButton);
        EXPECT_EQ(ui.AnNiu[8].PictureId(), c.exitButton);
        EXPECT_EQ(ui.Bank.PictureId(), 450) << "the bag button shows before any hover";
        for (int i = 0; i <= 8; ++i)
            EXPECT_TRUE(ui.AnNiu[i].Visible()) << i;
        // An avatar keeps its place whatever the size of its picture, clear of the compass.
        ASSERT_TRUE(ui.Tou[1].setPicture(191));
        EXPECT_DOUBLE_EQ(ui.Tou[1].Height(), 62 * c.scale);
        EXPECT_LT(ui.Tou[1].Top() + ui.Tou[1].Height(), ui.ZhiNan.Top());
        EXPECT_EQ(ui.Number.Font().size, c.numberFont);
        EXPECT_EQ(ui.Number.BackStyle(), ui::Label::Transparent) << "the digits show on the clock";
        EXPECT_EQ(ui.lbwealth.Font().size, 18);
        // Shown from the start: the bag, the bao panel, the web picture, the jade exchange.
        for (const ui::Control* shown : std::initializer_list<const ui::Control*>{
                 &ui.Bank, &ui.KaiPo, &ui.Bird, &ui.ImgJadeExch})
            EXPECT_TRUE(shown->Visible()) << shown->Name().toStdString();
        // Hidden until play shows them.
        for (const ui::Control* hidden : std::initializer_list<const ui::Control*>{
                 &ui.KP_Image, &ui.ZhiNan, &ui.Time_Img, &ui.imgBeishu, &ui.lblDifen, &ui.Imgwealth,
                 &ui.lbwealth, &ui.imgsezi[0], &ui.imgsezi[1], &ui.lbfont[0], &ui.lbfont[2],
                 &ui.Speak[4], &ui.Words, &ui.img_vipshow, &ui.ImgJadeTask})
            EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
        // The score and ranking labels shrink with the coin labels on a small screen.
        EXPECT_EQ(ui.lbl_score[1].Font().size == 8, c.scale < 1);
        EXPECT_EQ(ui.lbl_sort[3].Font().size == 8, c.scale < 1);
        EXPECT_NE(ui.lbl_sort[0].Font().size, 8) << "element 0 keeps its font";
    }
}

TEST(TableLayout, TheReadyCountdownAndTingMarksShowTheirPicturesAtBothScales)
{
    // Every mark is stretched to its size at the scale (the dealer mark keeps its picture's size
    // at both); the hand reset puts the ting marks at their places, clear of the own hand at both
    // scales.
    const struct {
        const char* name;
        int index;
        double left, top, width, height;
        double smallLeft, smallTop, smallWidth, smallHeight;
    } cases[] = {
        {"OK", 0, 460, 560, 51, 55, 359.375, 437.5, 39.84375, 42.96875},
        {"OK", 1, 110, 280, 51, 55, 85.9375, 218.75, 39.84375, 42.96875},
        {"OK", 3, 865, 280, 51, 55, 675.78125, 218.75, 39.84375, 42.96875},
        {"Host", -1, 16, 192, 70, 25, 6, 192, 70, 25},
        {"Time_Img", -1, 6, 570, 81, 38, 7.8125, 445.3125, 63.28125, 29.6875},
        {"imgTing", 0, 440, 550, 40, 22, 343.75, 429.6875, 31.25, 17.1875},
        {"imgTing", 1, 95, 300, 40, 22, 54.6875, 234.375, 31.25, 17.1875},
        {"imgTing", 2, 460, 175, 40, 22, 359.375, 136.71875, 31.25, 17.1875},
        {"imgTing", 3, 770, 300, 40, 22, 601.5625, 234.375, 31.25, 17.1875},
    };
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small screen" : "scale 1");
        LaidOut table(small ? kSmall : 1);
        table.client.scale.ScaleX = table.client.scale.ScaleY = small ? kSmall : 1;
        table.client.table.ResetTableForHand();
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << "(" << c.index << ")");
            const auto& mark =
                dynamic_cast<const ui::Image&>(table.control(QString::fromUtf8(c.name), c.index));
            EXPECT_FALSE(mark.picture().isNull());
            EXPECT_FALSE(mark.Visible());
            EXPECT_DOUBLE_EQ(mark.Left(), small ? c.smallLeft : c.left);
            EXPECT_DOUBLE_EQ(mark.Top(), small ? c.smallTop : c.top);
            EXPECT_DOUBLE_EQ(mark.Width(), small ? c.smallWidth : c.width);
            EXPECT_DOUBLE_EQ(mark.Height(), small ? c.smallHeight : c.height);
        }
        table.client.table.ClearTableDisplay();
        const ui::Image& own = table.ui().imgTing[0];
        EXPECT_LE(own.Top() + own.Height(), table.client.table.hands.custom[0].HandY)
            << "the own ting mark stands above the own hand";
    }
}

TEST(TableLayout, TheClaimButtonsAndTheWebPanelLeaveTheirNeighboursFree)
{
    // The own discard row (eight tiles from the seat's discard anchor), the chat tool-bar strip
    // and the table's bottom edge, as they are painted.
    const auto painted = [](const ui::Control& c) {
        return QRect(qRound(c.Left()), qRound(c.Top()), qRound(c.Width()), qRound(c.Height()));
    };
    for (const double scale : {1.0, kSmall}) {
        SCOPED_TRACE(scale);
        LaidOut table(scale);
        table.client.scale.ScaleX = table.client.scale.ScaleY = scale;
        table.client.table.ClearTableDisplay();
        const SeatRecord& own = table.client.table.hands.custom[0];
        const QRect discards(own.DiscardRowX, own.DiscardRowY,
                             8 * table.client.table.hands.TileWidth[0],
                             table.client.table.hands.TileHeight[0]);
        for (int i = 0; i < 7; ++i)
            EXPECT_FALSE(painted(table.ui().Operation[i]).intersects(discards)) << i;
        const QRect bird = painted(table.ui().Bird);
        EXPECT_FALSE(bird.intersects(painted(table.ui().imgLocation)));
        EXPECT_LE(bird.top() + bird.height(), qRound(768 * scale)) << "it ends with the table";
    }
}

TEST(TableLayout, TilesLieInFrontImageZeroFirstAndThePanelsAboveThem)
{
    LaidOut table(1);
    TableControls& ui = table.ui();
    for (int i = 2; i < TableControls::kTileImages; ++i)
        ASSERT_LT(table.rank(ui.MJ_Image[i - 1]), table.rank(ui.MJ_Image[i])) << i;
    EXPECT_LT(table.rank(ui.MJ_Image[135]), table.rank(ui.MJ_Image[0]));
    EXPECT_LT(table.rank(ui.Speak[0]), table.rank(ui.MJ_Image[1])) << "made before, now behind";
    // Brought to front after the tiles.
    for (const ui::Control* front : std::initializer_list<const ui::Control*>{
             &ui.imgBeishu, &ui.lbwealth, &ui.imgsezi[1], &ui.Bird})
        EXPECT_GT(table.rank(*front), table.rank(ui.MJ_Image[0])) << front->Name().toStdString();
    // The bao tile above its panel.
    EXPECT_GT(table.rank(ui.KP_Image), table.rank(ui.KaiPo));
}

TEST(TableLayout, ThePanelOriginIsTheScaledOriginRoundedHalfToEven)
{
    EXPECT_EQ(std::lrint(2 * kSmall), table::kPanelBaseX);        // 1.5625
    EXPECT_EQ(std::lrint(310 * kSmall), table::kPanelBaseYSmall); // 242.1875
    EXPECT_EQ(std::lrint(310.0), table::kPanelBaseYFull);
}
