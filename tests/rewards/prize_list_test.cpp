// The prize-winner list: the requests, the merge of the replies' records, and the printed rows.

#include "rewards_fixture.h"

#include "frames/match_frames.h"

#include <QFontMetricsF>

namespace {

using frames::PrizeRecord;

class PrizeList : public RewardsTest {
protected:
    void reply(const std::vector<PrizeRecord>& records, bool more = false)
    {
        r.prizeList.ParsePrizeListMessage(frames::prizeList(records, more));
    }
    static PrizeRecord record(std::int32_t id, int grade = 255)
    {
        PrizeRecord x;
        x.id = id;
        x.award = QStringLiteral("奖%1").arg(id);
        x.nickname = QStringLiteral("p%1").arg(id);
        x.grade = grade;
        return x;
    }
    std::vector<std::int32_t> rowIds() const
    {
        std::vector<std::int32_t> ids;
        for (int i = 1; i <= 9; ++i)
            ids.push_back(r.prizeList.PrizeWinners[static_cast<std::size_t>(i)].Id);
        return ids;
    }
    QStringList printed() const
    {
        QStringList texts;
        for (const ui::Surface::PrintedText& line : controls().Pic_prizesort->printed())
            texts << line.text;
        return texts;
    }
    TableControls& controls() const
    {
        return const_cast<PrizeList*>(this)->client.mainwindow.controls();
    }
};

TEST_F(PrizeList, OpeningAsksForTheNewerRecords)
{
    r.prizeList.bt_prizesort_Click();
    std::vector<GameFrame> sent = sentOf(94);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], GameFrame(frames::prizeListRequest(0)));
    EXPECT_TRUE(controls().Pic_prizesort->isVisibleTo(&client.mainForm().Pic1));
    EXPECT_TRUE(printed().isEmpty()) << "empty until the reply";

    // The open panel is redrawn by the reply.
    reply({record(7), record(5)}, true);
    EXPECT_EQ(printed().size(), 12);
    r.prizeList.bt_prizesort_Click();
    EXPECT_FALSE(controls().Pic_prizesort->isVisibleTo(&client.mainForm().Pic1));
    // "More" asks again with the newest id; then only an empty list would.
    r.prizeList.bt_prizesort_Click();
    sent = sentOf(94);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(le32(sent[0], 16), 7u);
    r.prizeList.bt_prizesort_Click();
    r.prizeList.bt_prizesort_Click();
    EXPECT_TRUE(sentOf(94).empty());
    // A reply of another kind is ignored.
    r.prizeList.ParsePrizeListMessage(frames::prizeList({record(9)}, false, 3));
    EXPECT_EQ(r.prizeList.PrizeWinners[1].Id, 7);
}

TEST_F(PrizeList, RecordsAreSortedNewestFirstAndATenthPushesRowNineOut)
{
    reply({record(3), record(8), record(1), record(8)});
    reply({record(5)});
    EXPECT_EQ(rowIds(), (std::vector<std::int32_t>{8, 5, 3, 1, 0, 0, 0, 0, 0}));
    reply({record(2), record(9), record(7)});
    reply({record(6), record(4)});
    EXPECT_EQ(rowIds(), (std::vector<std::int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    reply({record(10)});
    EXPECT_EQ(rowIds(), (std::vector<std::int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    reply({record(1)});
    EXPECT_EQ(rowIds().back(), 2) << "older than nine held records";
}

TEST_F(PrizeList, RowsPrintTimeNicknameAwardCoinsItemsAndCigarettes)
{
    addProp(11, QStringLiteral("喇叭"), QStringLiteral("个"));
    addProp(12, QStringLiteral("鲜花"), QStringLiteral("朵"));
    PrizeRecord x = record(4);
    x.winTime = 0;
    x.nickname = QStringLiteral("abcdefghijklmnopqrstuvwx"); // 24 bytes
    x.award = QStringLiteral("一等奖");
    x.coins = 5000;
    x.cigarettes = 3;
    x.items = {{11, 3}, {99, 1}, {12, 5}};
    reply({x});
    r.prizeList.bt_prizesort_Click();
    EXPECT_EQ(printed(), (QStringList{"01-01 08:00", "abcdefghijklmnopqrstuv...", "一等奖", "5000",
                                      "喇叭3个 鲜花5朵 ", "3"}));
    const auto& rows = controls().Pic_prizesort->printed();
    EXPECT_DOUBLE_EQ(rows[0].at.y(), 99) << "20 x row + 79";
    EXPECT_EQ(rows[0].color, 0x00E5FFu);
    // Each text is centred on its column.
    const QFontMetricsF metrics(ui::toQFont(rows[3].font));
    EXPECT_DOUBLE_EQ(rows[3].at.x(), 415 - std::round(metrics.horizontalAdvance("5000") / 2));
}

TEST_F(PrizeList, NicknamesNeverUseTheFieldsLastTwoBytes)
{
    const struct {
        QString nickname;
        QString shown;
    } cases[] = {
        {QStringLiteral("abcdefghijklmnopqrstuv"), QStringLiteral("abcdefghijklmnopqrstuv")},
        {QStringLiteral("abcdefghijklmnopqrstuvw"), QStringLiteral("abcdefghijklmnopqrstuv...")},
        // Ten double-byte characters and a letter: 21 bytes whole.
        {QStringLiteral("一二三四五六七八九十a"), QStringLiteral("一二三四五六七八九十a")},
        // A double-byte character from byte 21 on is cut.
        {QStringLiteral("a一二三四五六七八九十百"), QStringLiteral("a一二三四五六七八九十...")},
    };
    std::int32_t id = 1;
    for (const auto& k : cases) {
        PrizeRecord x = record(id++);
        x.nickname = k.nickname;
        reply({x});
        EXPECT_EQ(r.prizeList.PrizeWinners[1].Nickname, k.shown) << k.nickname.toStdString();
    }
}

TEST_F(PrizeList, SpecialRecordsKeepTheLastRows)
{
    // Nine plain records, then two of grade 1 pushed below the rows by newer ones.
    for (int id = 1; id <= 9; ++id)
        reply({record(id * 10)});
    reply({record(5, 1), record(6, 2)});
    EXPECT_EQ(r.prizeList.SpecialWinnerCount, 2);
    EXPECT_EQ(r.prizeList.SpecialWinners[1].Id, 5);
    EXPECT_EQ(r.prizeList.SpecialWinners[2].Id, 6);
    r.prizeList.bt_prizesort_Click();
    const QStringList items = printed();
    ASSERT_EQ(items.size(), 9 * 6);
    EXPECT_EQ(items[7 * 6 + 1], "p5") << "row 8";
    EXPECT_EQ(items[8 * 6 + 1], "p6") << "row 9";
    EXPECT_EQ(items[6 * 6 + 1], "p30");
    // Rows 1..3 have their colours, the rest white.
    const auto& rows = controls().Pic_prizesort->printed();
    const ui::VbColor colours[] = {0x00E5FF, 0x00FF03, 0xFFFE00, 0xFFFFFF, 0xFFFFFF};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(rows[static_cast<std::size_t>(row * 6)].color, colours[row]) << row + 1;
}

TEST_F(PrizeList, RecordsRunningPastTheFrameAreNotRead)
{
    GameFrame f = frames::prizeList({record(1), record(2), record(3), record(4)});
    f[18] = 5; // a fifth record would start at byte 243 and end at 298
    r.prizeList.ParsePrizeListMessage(f);
    EXPECT_EQ(rowIds(), (std::vector<std::int32_t>{4, 3, 2, 1, 0, 0, 0, 0, 0}));

    r.prizeList.ResetPrizeLists();
    GameFrame g = frames::prizeList({record(1), record(2), record(3), record(4)});
    g[187 + 54] = 5; // the fourth record claims five items: it would end at byte 272
    r.prizeList.ParsePrizeListMessage(g);
    EXPECT_EQ(rowIds(), (std::vector<std::int32_t>{3, 2, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PrizeList, TheButtonHoversUntilTheTablesResetAndEscCloses)
{
    ui::Image& button = controls().bt_prizesort;
    EXPECT_EQ(button.PictureId(), 581);
    r.prizeList.bt_prizesort_MouseMove();
    EXPECT_EQ(button.PictureId(), 582);
    client.mainwindow.Pic1_MouseMove(0, 0, 500, 300);
    EXPECT_EQ(button.PictureId(), 581);
    EXPECT_EQ(button.Tag, "0");
    r.prizeList.bt_prizesort_Click();
    r.prizeList.Pic_prizesort_KeyDown(27);
    EXPECT_FALSE(controls().Pic_prizesort->isVisibleTo(&client.mainForm().Pic1));
}

} // namespace
