// The bet strip's layout and reset at both scales, the hover pictures, the rules pop-up and Esc.

#include "rewards_fixture.h"

namespace {

TEST_F(RewardsTest, TheStripAndItsPanelsAreLaidOutForTheScale)
{
    const struct {
        double scale;
        QRect strip, buy, rules, list;
        double listButtonLeft, listButtonTop, lotteryLeft;
    } cases[] = {
        {1.0,
         {105, 654, 526, 34},
         {408, 376, 276, 232},
         {300, 170, 437, 367},
         {150, 200, 717, 293},
         927,
         530,
         200},
        // The small screen: the strip and the purchase panel move with the scale, same size.
        {0.78125,
         {82, 511, 526, 34},
         {319, 294, 276, 232},
         {234, 133, 341, 287},
         {117, 156, 560, 229},
         703,
         414.0625,
         156.25},
    };
    for (const auto& k : cases) {
        client.scale.ScaleX = client.scale.ScaleY = k.scale;
        r.bets.InitPrizeChipPanel();
        EXPECT_EQ(controls().Pic_prize->geometry(), k.strip) << k.scale;
        EXPECT_TRUE(controls().Pic_prize->isVisibleTo(&client.mainForm().Pic1));
        EXPECT_FALSE(controls().Pic_buy->isVisibleTo(&client.mainForm().Pic1));
        r.bets.ShowBuyPanel();
        EXPECT_EQ(controls().Pic_buy->geometry(), k.buy) << k.scale;
        EXPECT_EQ(controls().Pic_chipinfo->geometry(), k.rules) << k.scale;
        EXPECT_EQ(controls().Pic_prizesort->geometry(), k.list) << k.scale;
        EXPECT_DOUBLE_EQ(controls().bt_prizesort.Left(), k.listButtonLeft);
        EXPECT_DOUBLE_EQ(controls().bt_prizesort.Top(), k.listButtonTop);
        EXPECT_DOUBLE_EQ(controls().APNG_prize.Left(), k.lotteryLeft);
        EXPECT_DOUBLE_EQ(controls().APNG_prize.Width(), 603);
        // The frame keeps its picture's size, so its first reel window is 140 pixels in at
        // either scale (reels 40 apart, 38 wide, never over each other).
        EXPECT_DOUBLE_EQ(controls().APNG_prizenum[0].Left(), controls().APNG_prize.Left() + 140);
        EXPECT_DOUBLE_EQ(controls().APNG_prizenum[0].Width(), 38);
    }
    // The reels made by the first reset keep their places (the scale never changes in a run).
    EXPECT_DOUBLE_EQ(controls().APNG_prizenum[10].Left(), 200 + 540);
    // Inside the strip, twips become pixels.
    PrizeStripControls& s = bet().strip;
    EXPECT_DOUBLE_EQ(s.Img_chip_bt.Left(), 312);
    EXPECT_DOUBLE_EQ(s.Img_chip_bt.Width(), 47);
    EXPECT_DOUBLE_EQ(s.Lb_prize[11].Left(), (350 + 150 * 11) / 15.0);
    EXPECT_EQ(s.Txt_chip->geometry(), QRect(253, 8, 25, 15));
}

TEST_F(RewardsTest, ASecondResetKeepsElevenHiddenReelsAndEmptiesTheStrip)
{
    setHeld(5);
    r.bets.setChipText("3");
    bet().strip.Lb_mysmoke.setCaption("5");
    r.bets.InitPrizeChipPanel();
    EXPECT_EQ(controls().APNG_prizenum.UBound(), 10);
    EXPECT_EQ(controls().APNG_prizenum.Count(), 11);
    for (int i = 0; i <= 10; ++i)
        EXPECT_FALSE(controls().APNG_prizenum[i].Visible()) << i;
    EXPECT_EQ(r.bets.ChipText, "") << "cigarettes held: the emptied bet stays empty";
    EXPECT_EQ(bet().strip.Lb_mysmoke.Caption(), "");
    EXPECT_EQ(r.bets.RoomMaxChips, 0);

    setHeld(0);
    setPrice(200);
    r.bets.setChipText("2");
    r.bets.InitPrizeChipPanel();
    EXPECT_EQ(r.bets.ChipText, "0") << "none held: the emptied bet becomes 0";
    EXPECT_TRUE(controls().Pic_buy->isVisibleTo(&client.mainForm().Pic1))
        << "and offers the purchase again";
}

TEST_F(RewardsTest, ButtonsShowTheirHoverUntilTheMouseCrossesTheirPanel)
{
    PrizeStripControls& s = bet().strip;
    BuyPanelControls& u = bet().buy;
    const struct {
        ui::Image& button;
        std::function<void()> over;
        int normal, hover;
        bool strip;
    } cases[] = {
        {s.Img_add_bt, [&] { r.bets.Img_add_bt_MouseMove(); }, 648, 649, true},
        {s.Img_reduce_bt, [&] { r.bets.Img_reduce_bt_MouseMove(); }, 650, 651, true},
        {s.Img_buy_bt, [&] { r.bets.Img_buy_bt_MouseMove(); }, 644, 645, true},
        {s.Img_yan, [&] { r.bets.Img_yan_MouseMove(); }, 579, 580, true},
        {s.Img_chip_bt, [&] { r.bets.Img_chip_bt_MouseMove(); }, 652, 653, true},
        {u.Img_buy_add_bt, [&] { r.bets.Img_buy_add_bt_MouseMove(); }, 648, 649, false},
        {u.Img_buy_reduce_bt, [&] { r.bets.Img_buy_reduce_bt_MouseMove(); }, 650, 651, false},
        {u.Img_buy_buy_bt, [&] { r.bets.Img_buy_buy_bt_MouseMove(); }, 656, 657, false},
        {u.img_chzhi[1], [&] { r.vip.img_chzhi_MouseMove(1); }, 780, 781, false},
        {u.img_chzhi[2], [&] { r.vip.img_chzhi_MouseMove(2); }, 783, 784, false},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.button.PictureId(), k.normal);
        k.over();
        EXPECT_EQ(k.button.PictureId(), k.hover);
        EXPECT_EQ(k.button.Tag, "1");
        // The other panel's free area leaves it alone.
        k.strip ? r.bets.Pic_buy_MouseMove() : r.bets.Pic_prize_MouseMove();
        EXPECT_EQ(k.button.PictureId(), k.hover);
        k.strip ? r.bets.Pic_prize_MouseMove() : r.bets.Pic_buy_MouseMove();
        EXPECT_EQ(k.button.PictureId(), k.normal);
        EXPECT_EQ(k.button.Tag, "0");
    }
    // A confirmed bet keeps its greyed picture; the hand end gives it back.
    setHeld(5);
    r.bets.setChipText("2");
    r.bets.Img_chip_bt_Click();
    r.bets.Img_chip_bt_MouseMove();
    r.bets.Pic_prize_MouseMove();
    EXPECT_EQ(s.Img_chip_bt.PictureId(), 654);
}

TEST_F(RewardsTest, TheRulesPopUpShowsFiveLinesAndFollowsThePoolArea)
{
    ui::Surface& info = *controls().Pic_chipinfo;
    const QWidget* pic1 = &client.mainForm().Pic1;
    r.bets.Img_yan_Click();
    EXPECT_TRUE(info.isVisibleTo(pic1));
    const QStringList lines = bet().info.lb_chipinfo.Caption().split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "1.系统默认下注为1支香烟，玩家可以更改默认下注数，下局生效；");
    EXPECT_EQ(lines[4], "5.每只香烟价格：南方电信200金币；北方网通300金币。");
    r.bets.jc_numbj_MouseMove();
    EXPECT_FALSE(info.isVisibleTo(pic1));
    r.bets.jc_num_MouseMove();
    EXPECT_TRUE(info.isVisibleTo(pic1));
    r.bets.Img_yan_Click();
    EXPECT_FALSE(info.isVisibleTo(pic1));
}

TEST_F(RewardsTest, EscClosesThePopUpsOneAtATime)
{
    const QWidget* pic1 = &client.mainForm().Pic1;
    r.bets.Pic_buy_KeyDown(27);
    controls().Pic_buy->show();
    controls().Pic_chipinfo->show();
    controls().Pic_prizesort->show();
    r.bets.Pic_chipinfo_KeyDown(13);
    EXPECT_TRUE(controls().Pic_chipinfo->isVisibleTo(pic1)) << "only Esc";
    r.bets.Pic_chipinfo_KeyDown(27);
    EXPECT_FALSE(controls().Pic_chipinfo->isVisibleTo(pic1));
    EXPECT_TRUE(controls().Pic_buy->isVisibleTo(pic1));
    controls().Pic_chipinfo->show();
    // Esc on the table: the purchase panel, then the rules, then the list.
    for (QWidget* next : {static_cast<QWidget*>(controls().Pic_buy.get()),
                          static_cast<QWidget*>(controls().Pic_chipinfo.get()),
                          static_cast<QWidget*>(controls().Pic_prizesort.get())}) {
        EXPECT_TRUE(r.bets.HideTopRewardPanel());
        EXPECT_FALSE(next->isVisibleTo(pic1));
    }
    EXPECT_FALSE(r.bets.HideTopRewardPanel());
    // A click on the table closes the rules, the list and the VIP panel, not the purchase.
    controls().Pic_buy->show();
    controls().Pic_chipinfo->show();
    controls().img_vipshow.setVisible(true);
    r.bets.HideTablePopups();
    EXPECT_TRUE(controls().Pic_buy->isVisibleTo(pic1));
    EXPECT_FALSE(controls().Pic_chipinfo->isVisibleTo(pic1));
    EXPECT_FALSE(controls().img_vipshow.Visible());
}

} // namespace
