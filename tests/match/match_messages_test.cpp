// The server's match, gold and notice messages and the match clock.

#include "match_fixture.h"

#include "app/table_controls.h"
#include "frames/match_frames.h"

TEST_F(MatchMessages, SignUpReplies)
{
    ASSERT_EQ(m.LiveMatchCount, 1);
    EXPECT_EQ(m.live(1).StartText, "12:34:56");
    EXPECT_EQ(m.live(1).DurationText, "10分");
    dispatch(signUpReply(0, "失败"));
    EXPECT_EQ(notices().last(), " 报名(12:34:56)：失败");
    EXPECT_EQ(m.live(1).SignedUp, 0);
    dispatch(signUpReply(1, "成功"));
    EXPECT_EQ(notices().last(), " 报名(12:34:56)：成功");
    EXPECT_EQ(m.live(1).SignedUp, 1);
    EXPECT_EQ(m.live(1).SignUpCount, 12);
    m.MatchPanelEnabled = 0;
    controls().ImgShowMatch.setVisible(true);
    dispatch(signUpReply(1, "x"));
    EXPECT_FALSE(controls().ImgShowMatch.Visible()) << "not ready: the entry is switched off";
    EXPECT_EQ(m.CatalogueLoaded, 0);
}

TEST_F(MatchMessages, RunStartsAndEnds)
{
    m.live(1).SignedUp = 1;
    GameFrame f = frameOf(75);
    le32(f, 16, 11);
    le32(f, 20, 45296);
    f[24] = 1;
    dispatch(f);
    EXPECT_TRUE(notices().contains(" 12:34:56比赛开始了！"));
    EXPECT_EQ(m.live(1).Running, 1);
    f[24] = 2;
    dispatch(f);
    EXPECT_TRUE(notices().contains(" 12:34:56比赛结束了！"));
    EXPECT_EQ(m.live(1).PrevInfo, "12:34:56");
    EXPECT_TRUE(m.live(1).StartText.isEmpty());

    GameFrame champion = frameOf(89);
    le32(champion, 16, 11);
    le32(champion, 20, 45296);
    text(champion, 24, "阿强");
    text(champion, 56, "1000金币");
    dispatch(champion);
    EXPECT_EQ(
        notices().mid(notices().size() - 3),
        (QStringList{" 冠军(12:34:56)：阿强", " 冠军奖励：1000金币", " 下一场比赛开始接受报名!"}));
    EXPECT_EQ(controls().moveWord1.queued(), 1);
}

TEST_F(MatchMessages, GoldAndBroadcasts)
{
    client.table.seats.PlayerInfoTable[0].Coins = 300;
    client.table.seats.PlayerInfoTable[1].Account = "bob";
    client.table.seats.PlayerInfoTable[0].Account = "bob";
    GameFrame gold = frameOf(91);
    gold[16] = 1;
    le32(gold, 17, 500);
    text(gold, 25, "失去%D金币");
    dispatch(gold);
    EXPECT_EQ(notices().last(), " 失去500金币");
    EXPECT_EQ(controls().Cash[0].Caption(), "0金币");
    GameFrame other = frameOf(92);
    le32(other, 17, 70);
    text(other, 25, "bob");
    dispatch(other);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].Coins, 0) << "never the own seat";
    EXPECT_EQ(client.table.seats.PlayerInfoTable[1].Coins, 70);

    GameFrame colour = frameOf(95);
    colour[9] = 255;
    le16(colour, 16, 6);
    text(colour, 18, "aXXbXXc");
    dispatch(colour);
    EXPECT_EQ(notices().last(), " c");
    GameFrame lottery = frameOf(95);
    le16(lottery, 16, 7);
    text(lottery, 19, "0;1500;0;0");
    dispatch(lottery);
    EXPECT_EQ(client.rewards.lottery.LotteryAmount, 1500);
    EXPECT_TRUE(client.rewards.sequence[RewardSequence::Stage::Lottery].on);
    GameFrame wealth = frameOf(95);
    le16(wealth, 16, 8);
    text(wealth, 19, "x2");
    dispatch(wealth);
    EXPECT_EQ(controls().lbwealth.Caption(), "x2");
    EXPECT_EQ(client.table.wealth.WealthText, "x2");
    GameFrame product = frameOf(95);
    le16(product, 16, 5);
    text(product, 18, "欢迎来到XX游戏XX");
    dispatch(product);
    EXPECT_EQ(notices().last(), " 欢迎来到沃岚麻将");
}

TEST_F(MatchMessages, MalformedFramesTakeTheErrorExit)
{
    GameFrame longTop = signUpReply(1, "x");
    longTop[19] = 0x80;
    GameFrame table = frameOf(82);
    table[16] = 19;
    GameFrame notNumber = frameOf(95);
    le16(notNumber, 16, 1);
    text(notNumber, 18, "abc");
    for (const GameFrame& f : {longTop, table, notNumber})
        EXPECT_EQ(endStatus([&] { dispatch(f); }), 1) << "command " << int(f[3]);
}

TEST_F(MatchMessages, ClockStepsAndSignsUpByItself)
{
    p.InGame = true;
    GameFrame lead = frameOf(90);
    le32(lead, 16, 60);
    dispatch(lead);
    serverTime(45296 - 61);
    m.MatchTimerTick();
    EXPECT_EQ(m.ServerClockText, "12:33:55");
    clock().advance(999);
    m.MatchTimerTick();
    EXPECT_EQ(m.ServerClockText, "12:33:55") << "999 ms: nothing";
    connect();
    tick(2);
    sentFrames();
    clock().advance(1);
    m.MatchTimerTick();
    EXPECT_EQ(m.ServerClockText, "12:33:56") << "1000 ms: a step; 60 s before the start";
    tick(2);
    const std::vector<GameFrame> sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], 72);
    EXPECT_EQ(sent[0][16], 11);
    // A pause of 2500 ms counts as 2.5 s: the half second is carried to the next step.
    clock().advance(2500);
    m.MatchTimerTick();
    clock().advance(500);
    m.MatchTimerTick();
    EXPECT_EQ(m.ServerClockText, "12:33:59");
}

TEST_F(MatchMessages, EntryButtonAtBothScales)
{
    for (double scale : {1.0, 0.78125}) {
        client.scale.ScaleX = client.scale.ScaleY = scale;
        m.InitMatchPanels();
        EXPECT_DOUBLE_EQ(controls().ImgShowMatch.Left(), 3 * scale);
        EXPECT_DOUBLE_EQ(controls().ImgShowMatch.Top(), 230 * scale);
        EXPECT_DOUBLE_EQ(controls().ImgOpenMatchBtn.Left(), 3 * scale + 94);
        EXPECT_DOUBLE_EQ(controls().moveWord1.Left(), 156 * scale);
        EXPECT_DOUBLE_EQ(controls().moveWord1.Top(), 97 * scale);
        EXPECT_DOUBLE_EQ(controls().moveWord1.Width(), 728 * scale);
        EXPECT_DOUBLE_EQ(controls().moveWord1.Height(), 25 * scale);
        EXPECT_EQ(controls().moveWord1.FontSize(), scale >= 1 ? 12 : 10);
    }
}

TEST_F(MatchMessages, ScrollingNoticesWithoutAColourAreLightOnTheTable)
{
    // The lightest pixel the strip draws once its notice has scrolled in (the strip's mask red
    // is see-through): light text shows on the dark-green table, black would not.
    const auto lightest = [this] {
        media::moveWord& strip = controls().moveWord1;
        int best = 0;
        for (int tick = 0; tick < 60; ++tick)
            strip.Timer1_Timer();
        const QImage& frame = strip.frame();
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qAlpha(frame.pixel(x, y)) != 0)
                    best = std::max(best, qGray(frame.pixel(x, y)));
        return best;
    };
    m.InitMatchPanels();
    GameFrame scroll = frameOf(93);
    text(scroll, 16, "今晚八点比赛");
    GameFrame uncoloured = frameOf(95);
    le16(uncoloured, 16, 6);
    text(uncoloured, 18, "XX红XX周末开赛");
    GameFrame blue = frameOf(95);
    blue[11] = 255;
    le16(blue, 16, 6);
    text(blue, 18, "周末开赛");
    struct Case {
        const char* name;
        GameFrame frame;
        bool light;
    };
    for (const Case& k :
         {Case{"scroll notice", scroll, true}, Case{"broadcast without a colour", uncoloured, true},
          Case{"broadcast in its own colour", blue, false}}) {
        SCOPED_TRACE(k.name);
        dispatch(k.frame);
        EXPECT_EQ(lightest() > 200, k.light);
        while (controls().moveWord1.queued() > 0)
            controls().moveWord1.Timer1_Timer();
        controls().moveWord1.Timer1_Timer();
    }
}

TEST_F(MatchMessages, TimeRequestsExpireAndIgnoredAnswersClearThem)
{
    m.RequestServerTime();
    EXPECT_NE(m.TimeRequestTick, 0);
    clock().advance(Match::kTimeRequestExpiryMs);
    p.InGame = true;
    serverTime(45000);
    EXPECT_EQ(m.TimeRequestTick, 0);
    m.RequestServerTime();
    m.CatalogueLoaded = m.CatalogueDownloading = 0;
    serverTime(45000);
    EXPECT_EQ(m.TimeRequestTick, 0) << "an answer that is ignored still ends the request";
    m.CatalogueLoaded = vb::kTrue;
    serverTime(45000);
    m.RequestServerTime();
    clock().advance(Match::kTimeRequestExpiryMs);
    m.MatchTimerTick();
    EXPECT_EQ(m.TimeRequestTick, 0) << "an unanswered request expires";
}

TEST_F(MatchMessages, SignUpListShowsTheEntryOnceTheCatalogueIsParsed)
{
    dispatch(frames::matchTable({{.id = 11, .start = 45296, .duration = 600, .jadeValue = 0},
                                 {.id = 99, .start = -1, .duration = 60, .jadeValue = 0}}));
    EXPECT_TRUE(m.live(2).StartText.isEmpty()) << "no current run";
    dispatch(frames::matchSignUpList(
        {{.id = 11, .start = 45296, .state = 2}, {.id = 5, .start = 1, .state = 0}}));
    EXPECT_EQ(m.LiveListReceived, vb::kTrue);
    EXPECT_EQ(m.live(1).Running, 1);
    EXPECT_TRUE(controls().ImgShowSort.Visible());
    EXPECT_EQ(m.controls().ListSort.Tag, "11");
    // Match 99 has no definition: the list cannot be bound and the feature goes off.
    EXPECT_EQ(m.CatalogueLoaded, 0);
    EXPECT_FALSE(controls().ImgShowMatch.Visible());
    dispatch(frames::matchTable({{.id = 11, .start = 45296, .duration = 600, .jadeValue = 0}}));
    m.CatalogueLoaded = vb::kTrue;
    dispatch(frames::matchSignUpList({}));
    EXPECT_TRUE(controls().ImgShowMatch.Visible());
    EXPECT_EQ(m.MatchPanelEnabled, vb::kTrue);
    EXPECT_EQ(m.CurrentMatchName, "快赛");
}

TEST_F(MatchMessages, ResultCongratulatesByRankOrRange)
{
    m.live(1).PrizeTable = {{"第1名", "1000金币", ""},
                            {"第2-3名", "500金币", ""},
                            {"第4名", "   ", ""},
                            {"名", "x", ""}};
    struct Row {
        int place;
        const char* reward; // null: no congratulation
    };
    for (const Row& r : std::initializer_list<Row>{
             {1, "1000金币"}, {3, "500金币"}, {2, "500金币"}, {4, nullptr}, {5, nullptr}}) {
        client.chat.historyList().clear();
        dispatch(frames::matchResult(11, 45296, r.place, 800));
        EXPECT_EQ(m.live(1).MyPlace, r.place);
        EXPECT_EQ(m.live(1).MyScore, 800);
        if (r.reward)
            EXPECT_EQ(notices(),
                      (QStringList{
                          QStringLiteral(" 恭喜您在12:34:56开始的比赛中取得第%1名!").arg(r.place),
                          " 获得" + QString::fromUtf8(r.reward) + "!"}))
                << r.place;
        else
            EXPECT_TRUE(notices().isEmpty()) << r.place;
    }
    EXPECT_FALSE(m.controls().ImgRefresh.Visible()) << "the ranking can no longer be refreshed";
    client.chat.historyList().clear();
    dispatch(frames::matchResult(11, 45296 + 60, 1, 800));
    EXPECT_EQ(m.live(1).MyPlace, 5) << "another run changes nothing";
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(MatchMessages, RankingFillsPlacesFrameByFrame)
{
    client.table.seats.PlayerInfoTable[0].Nick = "阿强";
    dispatch(frames::matchMyPlace(11, 45296, 2, 100));
    EXPECT_EQ(m.live(1).MyPlace, 2);
    dispatch(frames::matchMyPlace(11, 45296, 0, 90));
    EXPECT_EQ(m.live(1).MyPlace, 2) << "place 0 keeps the earlier place";
    EXPECT_EQ(m.live(1).MyScore, 90);

    std::vector<frames::RankingRow> first, second;
    for (int k = 1; k <= 6; ++k)
        first.push_back({QStringLiteral("p%1").arg(k), 1000 - k});
    for (int k = 7; k <= 10; ++k)
        second.push_back(
            {k == 9 ? QStringLiteral("阿强") : QStringLiteral("p%1").arg(k), 1000 - k});
    dispatch(frames::matchRanking(11, 45296, 1, first));
    dispatch(frames::matchRanking(11, 45296, 7, second));
    const std::vector<RankingEntry>& ranking = m.live(1).Ranking;
    ASSERT_EQ(ranking.size(), 11u);
    for (int place = 1; place <= 10; ++place) {
        EXPECT_EQ(ranking[static_cast<std::size_t>(place)].Score, 1000 - place) << place;
        EXPECT_EQ(ranking[static_cast<std::size_t>(place)].Nickname,
                  place == 9 ? QStringLiteral("阿强") : QStringLiteral("p%1").arg(place));
    }
    EXPECT_EQ(m.live(1).MyPlace, 9) << "the own row sets the place";
    EXPECT_EQ(m.live(1).MyScore, 991);
    EXPECT_EQ(m.controls().ListSort.Tag, "11");

    dispatch(frames::matchRanking(11, 45296, 1, {{"p1", 5}, {"p2", 4}}));
    EXPECT_EQ(m.live(1).Ranking.size(), 3u) << "a frame that ends lower shortens the ranking";

    GameFrame seven = frames::matchRanking(11, 45296, 1, {});
    le16(seven, 26, 7);
    EXPECT_EQ(endStatus([&] { dispatch(seven); }), 1) << "a seventh row would pass the frame";
}
