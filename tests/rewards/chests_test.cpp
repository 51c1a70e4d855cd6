// The treasure chests with the scripted plug-in: who gets chests, the countdown, the opening, the
// coin count and the one settlement per hand.

#include "chat/chat_windows.h"
#include "rewards_fixture.h"
#include "settlement/settlement.h"
#include "support/test_platform.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

class ChestsTest : public RewardsTest {
protected:
    ChestsTest()
    {
        p.InGame = true;
        const QString path =
            QDir(dir.path()).filePath(QStringLiteral("plugin/tools/libItemLib.so"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile(path).open(QIODevice::WriteOnly);
        ScriptedPluginHost& plugin = scriptedPlugin(client);
        plugin.chestMode = true;
        ChestLayout& layout = plugin.layout;
        for (int k = 0; k < 15; ++k)
            layout.ChestPositions[std::size_t(k)] = {300 + 80 * (k % 5), 440 - 100 * (k / 5)};
        layout.ChestCentre = {512, 330};
        layout.ChestSeatTargets = {{{90, 668}, {87, 15}, {430, 15}, {773, 15}}};
        layout.ChestLabelPos = {512, 150};
        layout.CoinAnimTiming = {100, 4};
        layout.ClosedChestPicture = QImage(12, 10, QImage::Format_ARGB32);
        layout.OpenChestPicture = QImage(16, 14, QImage::Format_ARGB32);
        layout.ChestSize = {72, 62};
        layout.OpenChestSize = {96, 84};
        EXPECT_TRUE(r.plugin.InitPropPlugin());
        plugin.calls.clear();
    }
    ScriptedPluginHost& plugin() { return scriptedPlugin(client); }
    // The hand ends and the plug-in has its result for it.
    void handResult(std::array<double, 4> scores, std::array<QString, 4> captions,
                    std::array<QString, 4> messages = {})
    {
        r.plugin.StartPropHandResult();
        r.plugin.PropScorePending = true;
        plugin().scoreInfoResult = 1;
        plugin().scores = scores;
        for (std::size_t s = 0; s < 4; ++s)
            plugin().scoreTexts[s] = scores[s] != 0 ? QStringLiteral("道具宝箱") : QString();
        plugin().infos = {captions, messages};
        tick();
    }
    std::vector<int> shownChests(bool enabled)
    {
        std::vector<int> shown;
        ui::ControlArray<ui::Image>& chests = controls().ImgProp;
        for (int k = 0; k <= chests.UBound(); ++k)
            if (chests.loaded(k) && chests[k].Visible() && chests[k].Enabled() == enabled)
                shown.push_back(k);
        return shown;
    }
    QString caption() { return controls().LbProp.Caption(); }
    std::size_t settlements() { return client.settlement.HeroRows.size(); }
    // Runs the coin count to its end.
    void countCoins()
    {
        for (int i = 0; i < 20 && r.chests.CoinAnimOn; ++i)
            r.plugin.TimerProp_Timer();
    }
};

TEST_F(ChestsTest, WithoutATakerTheHandIsSettledOnTheSameTick)
{
    handResult({0, 0, 0, 0}, {});
    EXPECT_EQ(settlements(), 1u);
    EXPECT_FALSE(r.chests.ChestCountdownOn);
    EXPECT_TRUE(shownChests(true).empty());
    EXPECT_TRUE(plugin().calls.contains(QStringLiteral("InitShowNext(0)")));
}

TEST_F(ChestsTest, TheOwnSeatGetsFiveChestsAndOneClickOpensOne)
{
    handResult({100, 0, 0, 0}, {QStringLiteral("阿里"), {}, {}, {}});
    EXPECT_EQ(shownChests(true), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(controls().ImgProp[3].Left(), 540);
    EXPECT_EQ(controls().ImgProp[3].Width(), 72);
    EXPECT_EQ(caption(), QStringLiteral("请选择一个宝箱打开\r\n5"));
    EXPECT_EQ(controls().LbProp.ForeColor(), 255u);
    EXPECT_EQ(controls().LbProp.Width(), 14 * 18);

    controls().ImgProp[2].deliver(&ui::ControlEvents::Click);
    EXPECT_EQ(r.chests.ChestChoice[0], 2);
    EXPECT_TRUE(r.chests.CoinAnimOn);
    EXPECT_TRUE(shownChests(true).empty()) << "no chest takes a click once one opens";
    EXPECT_TRUE(plugin().calls.contains(QStringLiteral("ShowGif(1,-1)")));
    r.chests.ImgProp_Click(4);
    EXPECT_EQ(r.chests.ChestChoice[0], 2) << "a second click does nothing";
    countCoins();
    EXPECT_EQ(settlements(), 1u);
    EXPECT_TRUE(controls().ImgProp[2].Visible()) << "the opened chest went to its owner";
    EXPECT_EQ(controls().ImgProp[2].Left(), 90);
    EXPECT_EQ(controls().ImgProp[2].Top(), 668);
    r.chests.ImgProp_Click(1);
    tick(30);
    EXPECT_EQ(settlements(), 1u) << "the hand is settled once";
}

TEST_F(ChestsTest, NobodyClicksTheCountdownRunsFromFiveToZeroAndOpensAnOwnChest)
{
    handResult({100, 0, 0, 0}, {QStringLiteral("阿里"), {}, {}, {}});
    QStringList seen{caption()};
    for (int second = 4; second >= 1; --second) {
        tick(20);
        seen << caption();
    }
    EXPECT_EQ(seen, (QStringList{"请选择一个宝箱打开\r\n5", "请选择一个宝箱打开\r\n4",
                                 "请选择一个宝箱打开\r\n3", "请选择一个宝箱打开\r\n2",
                                 "请选择一个宝箱打开\r\n1"}));
    tick(18);
    EXPECT_FALSE(r.chests.CoinAnimOn) << "a second is twenty ticks";
    tick();
    EXPECT_FALSE(r.chests.ChestCountdownOn);
    EXPECT_GE(r.chests.ChestChoice[0], 0);
    EXPECT_LE(r.chests.ChestChoice[0], 4);
    EXPECT_TRUE(r.chests.CoinAnimOn);
}

TEST_F(ChestsTest, TheJadeRewardComingDuringTheCountdownLeavesThePromptInFront)
{
    handResult({100, 0, 0, 0}, {QStringLiteral("阿里"), {}, {}, {}});
    ASSERT_TRUE(r.jade.ShowJadeReward(QStringLiteral("25"), true));
    const ui::Label& prompt = controls().LbProp;
    const auto& list = prompt.surface()->controls();
    EXPECT_EQ(list.back(), &prompt) << "the prompt stays in front of the jade reward";

    // Once a chest is picked the label counts the coins, and the reward keeps its place.
    r.chests.ImgProp_Click(0);
    ASSERT_TRUE(r.jade.ShowJadeReward(QStringLiteral("25"), true));
    EXPECT_NE(list.back(), &prompt);
}

TEST_F(ChestsTest, OnlyOtherSeatsTheirChestsStayDisabledAndOpenAtTwo)
{
    handResult({0, 50, 0, -20},
               {QString(), QStringLiteral("李四"), QString(), QStringLiteral("王五")});
    EXPECT_TRUE(shownChests(true).empty());
    EXPECT_EQ(shownChests(false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(caption(), QStringLiteral("请等待其他玩家打开宝箱\r\n5"));
    EXPECT_GE(r.chests.ChestChoice[1], 0);
    EXPECT_LE(r.chests.ChestChoice[1], 4);
    EXPECT_GE(r.chests.ChestChoice[3], 5);
    EXPECT_LE(r.chests.ChestChoice[3], 9);
    tick(19 + 20);
    EXPECT_EQ(caption(), QStringLiteral("请等待玩家打开宝箱\r\n3"));
    EXPECT_FALSE(r.chests.CoinAnimOn);
    tick(20);
    EXPECT_TRUE(r.chests.CoinAnimOn) << "the drawn chests open with two seconds left";
    EXPECT_EQ(r.chests.ChestChoice[0], -1);
    countCoins();
    EXPECT_EQ(controls().ImgProp[r.chests.ChestChoice[3]].Left(), 773) << "to the seat's own place";
    EXPECT_EQ(settlements(), 1u);
}

TEST_F(ChestsTest, AnOwnCaptionWithoutAmountStillGetsItsChestOpened)
{
    // The own seat takes part by its caption alone: its chests show, and the countdown treats it
    // the same way, so that its chest opens and the hand is settled once.
    handResult({0, 30, 0, 0}, {QStringLiteral("阿里"), QStringLiteral("李四"), {}, {}});
    EXPECT_EQ(shownChests(true), (std::vector<int>{0, 1, 2, 3, 4}));
    tick(20);
    EXPECT_EQ(caption(), QStringLiteral("请选择一个宝箱打开\r\n4"));
    tick(20 * 4);
    EXPECT_TRUE(r.chests.CoinAnimOn);
    r.chests.ImgProp_Click(0);
    countCoins();
    EXPECT_EQ(settlements(), 1u);
}

TEST_F(ChestsTest, CoinLinesCountUpInSteps)
{
    handResult({100, -30, 0, 0}, {QStringLiteral("甲"), QStringLiteral("乙"), {}, {}});
    r.chests.ImgProp_Click(0);
    QStringList captions;
    while (r.chests.CoinAnimOn) {
        r.plugin.TimerProp_Timer();
        captions << caption();
    }
    EXPECT_EQ(captions, (QStringList{"甲  0金币\r\n乙  0金币", "甲 25金币\r\n乙  0金币",
                                     "甲 50金币\r\n乙  0金币", "甲100金币\r\n乙-30金币"}));
    EXPECT_FALSE(r.plugin.TimerProp.Enabled());
    EXPECT_FALSE(controls().LbProp.Visible()) << "hidden a second after the settlement";
    const ui::LineList& history = *client.chat.talk().Text1;
    ASSERT_GE(history.count(), 2);
    EXPECT_EQ(history.text(history.count() - 2).trimmed(), QStringLiteral("甲100金币"));
    EXPECT_EQ(history.text(history.count() - 1).trimmed(), QStringLiteral("乙-30"))
        << "a later line without the unit";
    EXPECT_EQ(client.settlement.SessionTotal[0], 100) << "the prop amount is in the settlement";
}

TEST_F(ChestsTest, TheCoinLabelIsAsWideAsItsWidestLine)
{
    handResult({1000, 0, 0, 0}, {QStringLiteral("甲乙"), {}, {}, {}},
               {QStringLiteral("一二三"), {}, {}, {}});
    r.chests.ImgProp_Click(0);
    EXPECT_EQ(controls().LbProp.Width(), 168);
    EXPECT_EQ(controls().LbProp.Height(), 90);
    EXPECT_EQ(controls().LbProp.Left(), 512 - 84);
    EXPECT_EQ(controls().LbProp.ForeColor(), 65535u);
    EXPECT_EQ(TreasureChests::AnsiDisplayLength(QStringLiteral("甲a")), 3);
    EXPECT_EQ(TreasureChests::AnsiDisplayLength(QString()), 0);
}

TEST_F(ChestsTest, AnExitDuringTheChestsSettlesTheHandWithItsResult)
{
    handResult({100, 0, 0, 0}, {QStringLiteral("阿里"), {}, {}, {}});
    int mode = 0;
    r.plugin.ExitPropPlugin(mode);
    EXPECT_EQ(settlements(), 1u);
    EXPECT_FALSE(r.chests.ChestCountdownOn);
    EXPECT_EQ(client.settlement.SessionTotal[0], 100);
    tick(200);
    EXPECT_EQ(settlements(), 1u);
}

} // namespace
