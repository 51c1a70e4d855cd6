// Time texts, tables and notices.

#include "match_fixture.h"

#include "core/gbk.h"
#include "frames/match_frames.h"
#include "match/match_time.h"

#include <QListWidget>

QByteArray MatchTest::gbkBytes(const QString& s)
{
    return gbk::encode(s);
}

TEST(MatchTime, Texts)
{
    using namespace matchtime;
    struct Row {
        std::int32_t seconds;
        int mode;
        int roomKind;
        const char* text;
    };
    for (const Row& r : std::initializer_list<Row>{
             {45296, kClock, 1, "12:34:56"},
             {0, kClock, 1, "00:00:00"},
             {86399, kClock, 1, "23:59:59"},
             {86400, kClock, 1, "00:00:00"},
             {0, kClock, 2, "01-01 00:00:00"},
             {31 * 86400 + 3661, kClock, 2, "02-01 01:01:01"},
             {0, kDuration, 1, "0秒"},
             {59, kDuration, 1, "59秒"},
             {61, kDuration, 1, "1分1秒"},
             {3605, kDuration, 1, "1小时5秒"},
             {3661, kDuration, 1, "1小时1分1秒"},
             {86400, kDuration, 1, "1天0秒"},
             {90061, kDuration, 1, "1天1小时1分1秒"},
             {-5, kDuration, 1, "0秒"},
         })
        EXPECT_EQ(FormatMatchTime(r.seconds, r.mode, r.roomKind), QString::fromUtf8(r.text))
            << r.seconds << " mode " << r.mode;
    for (auto [s, text] : std::initializer_list<std::pair<int, const char*>>{{0, "00:00:00"},
                                                                             {-1, "00:00:00"},
                                                                             {59, "00:00:59"},
                                                                             {60, "00:01:00"},
                                                                             {3661, "01:01:01"},
                                                                             {360000, "100:00:00"}})
        EXPECT_EQ(FormatCountdown(s), QString::fromLatin1(text)) << s;
    EXPECT_EQ(ClockCaption(1700000000), "2023-11-14 22:13:20");
    // Differences: times of day stay within their day; dates count in the given year.
    EXPECT_EQ(SecondsBetween(u"23:59:00", u"00:01:00", 2024), -86280);
    EXPECT_EQ(SecondsBetween(u"12-31 23:59:00", u"12-31 23:59:30", 2024), 30);
    EXPECT_EQ(SecondsBetween(u"02-28 00:00:00", u"03-01 00:00:00", 2024), 2 * 86400);
    EXPECT_THROW(ClockTextSeconds(u"", 2024), vb::Error);
    EXPECT_THROW(ClockTextSeconds(u"02-29 00:00:00", 2023), vb::Error);
}

TEST(MatchTables, LookUpsTakeTheFirstRecord)
{
    MatchTables t;
    t.LiveMatches.resize(4);
    t.LiveMatches[1].Id = 0;
    t.LiveMatches[2].Id = 7;
    t.LiveMatches[3].Id = 7;
    t.LiveMatchCount = 3;
    t.IndexLiveMatches();
    EXPECT_EQ(t.FindLiveMatchById(0), 0) << "id 0 is never found";
    EXPECT_EQ(t.FindLiveMatchById(7), 2);
    EXPECT_EQ(t.FindLiveMatchById(8), 0);
    t.LiveMatchCount = 0;
    EXPECT_EQ(t.FindLiveMatchById(7), 0) << "records past the count are not looked at";
    EXPECT_EQ(t.GetMatchTypeById(5), 1);
}

TEST(MatchTables, ShownRowsAndPrizeCopy)
{
    MatchTables t;
    t.MatchDefs.resize(2);
    t.MatchDefs[1].Id = 9;
    t.MatchDefs[1].PrizeTable = {{"第1名", "1000金币", ""},
                                 {"第2名", "500金币+翡翠奖励×0.5", "0.5"},
                                 {"第3名", "翡翠奖励×abc", "abc"}};
    t.MatchDefCount = 1;
    t.IndexMatchDefs();
    t.LiveMatches.resize(2);
    LiveMatch& lm = t.LiveMatches[1];
    lm.Id = 9;
    lm.DefIndex = 1;
    lm.JadeValue = 500;
    lm.PrevStartText = "10:00:00";
    lm.HasPrevResult = vb::kTrue;
    lm.SignedUp = 1;
    t.LiveMatchCount = 1;
    t.IndexLiveMatches();

    t.BuildShownMatchList();
    ASSERT_EQ(t.ShownMatchCount, 1) << "no scheduled run: only the previous run's row";
    EXPECT_EQ(t.ShownMatches[1].IsPrevRow(), vb::kTrue);
    EXPECT_EQ(t.ShownMatches[1].SignedUp, 0);

    lm.StartText = "12:00:00";
    EXPECT_FALSE(t.CopyPrizeTableToLiveMatch(9, 0, "13:00:00")) << "another run";
    EXPECT_TRUE(lm.PrizeTable.empty());
    ASSERT_TRUE(t.CopyPrizeTableToLiveMatch(9, 0, ""));
    EXPECT_EQ(lm.PrizeTable[0].RewardText, "1000金币");
    EXPECT_EQ(lm.PrizeTable[1].RewardText, "500金币+250个翡翠");
    EXPECT_EQ(lm.PrizeTable[2].RewardText, "翡翠奖励×abc") << "a share that is no number";
    t.BuildShownMatchList();
    EXPECT_EQ(t.ShownMatchCount, 2);
    EXPECT_EQ(t.ShownMatches[1].IsPrevRow(), 0) << "the scheduled run first";
}

TEST_F(MatchTest, SignUpRequestCarriesIdAndSessionBytes)
{
    p.SessionBytes = {0xAB, 0xCD};
    LiveMatch lm;
    lm.Id = 0x01020304;
    m.SendMatchSignUp(lm);
    connect();
    tick(3);
    const std::vector<GameFrame> sent = sentFrames();
    ASSERT_FALSE(sent.empty());
    GameFrame expected{};
    expected[3] = 72;
    expected[16] = 4;
    expected[17] = 3;
    expected[18] = 2;
    expected[19] = 1;
    expected[260] = 0xAB;
    expected[261] = 0xCD;
    EXPECT_EQ(sent.front(), expected);
}

TEST_F(MatchTest, NoticesKeepTheNewestTwoLines)
{
    m.AddSystemNotice("   ");
    EXPECT_EQ(sysmsg(0), "") << "a blank notice changes nothing";
    controls().Sysmsg[0]->clear();
    m.AddSystemNotice("A");
    EXPECT_EQ(sysmsg(0), "A");
    m.AddSystemNotice("B");
    m.AddSystemNotice("C");
    EXPECT_EQ(sysmsg(0), "B");
    EXPECT_EQ(sysmsg(1), "C");
    const QString sixty(60, QLatin1Char('x'));
    m.TalkHistory.clear();
    m.AddSystemNotice(sixty);
    EXPECT_EQ(sysmsg(1), sixty.left(45));
    EXPECT_EQ(m.TalkHistory, (QStringList{" " + sixty.left(44), " " + sixty.mid(44)}))
        << "whole in the history, one blank in front of each line";
}

TEST(MatchFrames, RoomStandingsLayout)
{
    const frames::Frame f =
        frames::matchRoomStandings(300, {{"abc", 5, 7}, {"0123456789abcdef", 2147483647, 0}}, 9);
    EXPECT_EQ(f[3], 47);
    const std::vector<std::pair<std::size_t, std::uint8_t>> bytes{
        {16, 0x2C}, {17, 0x01}, {20, 9},   {24, 2}, {28, 'a'},  {30, 'c'},  {31, 0}, {48, 5},
        {52, 7},    {56, '0'},  {71, 'f'}, {72, 0}, {76, 0xFF}, {79, 0x7F}, {80, 0}, {84, 0}};
    for (auto [at, value] : bytes)
        EXPECT_EQ(f[at], value) << "byte " << at;
    EXPECT_THROW(frames::matchRoomStandings(1, {{"0123456789abcdefg"}}), frames::FrameError);
    EXPECT_THROW(frames::matchRoomStandings(1, {{"名"}}), frames::FrameError);
    EXPECT_THROW(frames::matchRoomStandings(1, std::vector<frames::StandingEntry>(5)),
                 frames::FrameError);
}
