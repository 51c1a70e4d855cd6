// The shared helpers: seat masks, the own concealed hand, wrapping by display columns, padding,
// the least positive seat value, waits and wall tiles.

#include "session_fixture.h"

#include <QListWidget>

namespace {

TEST(SeatMasks, IndexFromBitAndBack)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0},  {2, 1},  {3, 1},  {4, 2},
                                         {8, 3}, {15, 3}, {16, 4}, {255, 7}};
    for (auto [mask, index] : cases)
        EXPECT_EQ(Session::SeatIndexFromBit(static_cast<std::uint8_t>(mask)), index) << mask;
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Session::SeatBitFromIndex(static_cast<std::uint8_t>(n)), 1 << n);
    EXPECT_THROW(Session::SeatBitFromIndex(8), vb::Error);
}

struct WrapCase {
    const char* what;
    QString text;
    int width;
    QStringList lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, Lines)
{
    const WrapCase& row = GetParam();
    EXPECT_EQ(Session::WrapByColumns(row.text, row.width), row.lines) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        WrapCase{"empty", QString(), 38, {}},
        WrapCase{"starts with NUL", QString(QChar(0)) + QStringLiteral("abc"), 38, {}},
        WrapCase{"ends at the first NUL",
                 QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"),
                 38,
                 {" ab"}},
        WrapCase{"fits one line", QStringLiteral("0123456789"), 38, {" 0123456789"}},
        WrapCase{
            "ten letters at width 4", QStringLiteral("abcdefghij"), 4, {" abcd", " efgh", " ij"}},
        WrapCase{"three double-byte at width 4", QStringLiteral("中文字"), 4, {" 中文", " 字"}},
        WrapCase{
            "closes after passing the width", QStringLiteral("ab中文x"), 5, {" ab中文", " x"}}));

TEST(Padding, RightAligned)
{
    EXPECT_EQ(Session::PadRight(QStringLiteral("12"), 5), QStringLiteral("   12"));
    EXPECT_EQ(Session::PadRight(QStringLiteral("123456"), 5), QStringLiteral("123456"));
    EXPECT_EQ(Session::PadRight(QString(), 2), QStringLiteral("  "));
}

TEST(SingleByteChars, FirstCharacterDecides)
{
    EXPECT_TRUE(Session::IsSingleByteChar(QStringLiteral("a中")));
    EXPECT_FALSE(Session::IsSingleByteChar(QStringLiteral("中a")));
    EXPECT_THROW(Session::IsSingleByteChar(QString()), vb::Error);
}

TEST_F(SessionTest, AddWrappedTextAppendsTheLines)
{
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    Session::AddWrappedText(list, QStringLiteral("abcdefghij"), 4);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(3)->text(), QStringLiteral(" ij"));
}

TEST_F(SessionTest, LeastPositiveCoins)
{
    const std::pair<std::array<std::int32_t, 4>, std::int32_t> cases[] = {
        {{0, 3, 2, 0}, 2}, {{0, 0, 0, 0}, 0}, {{5, 0, 7, 0}, 5}, {{-1, -5, 4, 9}, 4}};
    for (const auto& [values, least] : cases) {
        p.SeatCoinValues = values;
        EXPECT_EQ(p.LeastPositiveCoins(), least);
    }
}

TEST_F(SessionTest, TheOwnConcealedHandIsFoundByImage)
{
    SeatRecord& own = client.table.custom[0];
    own.First = 4;
    own.sum = 3;
    own.Tiles[2].Image = 50; // a meld before First
    own.Tiles[4].Image = 60;
    own.Tiles[5].Image = 61;
    own.Tiles[6].Image = 60;
    own.Tiles[7].Image = 70; // past the concealed tiles
    EXPECT_EQ(p.FindTileInHand(60), 4);
    EXPECT_EQ(p.FindTileInHand(61), 5);
    EXPECT_EQ(p.FindTileInHand(50), -1);
    EXPECT_EQ(p.FindTileInHand(70), -1);
    EXPECT_TRUE(p.IsTileInHand(61));
    EXPECT_FALSE(p.IsTileInHand(50));
    own.sum = 0;
    EXPECT_FALSE(p.IsTileInHand(60));
    own.First = kSeatTileEntries - 1;
    own.sum = 3; // past the last entry: a checked error, not a read out of bounds
    EXPECT_THROW(p.FindTileInHand(1), vb::Error);
}

TEST_F(SessionTest, WaitsGoThroughTheClock)
{
    FakeClock& clock = fakeClock(client);
    p.SleepSeconds(0.0004);
    EXPECT_DOUBLE_EQ(clock.sleptSeconds(), 0.0) << "rounded to whole milliseconds";
    p.SleepSeconds(0.25);
    EXPECT_DOUBLE_EQ(clock.sleptSeconds(), 0.25);
    p.WaitSeconds(0.4);
    EXPECT_DOUBLE_EQ(clock.waitedSeconds(), 0.4);
}

TEST_F(SessionTest, ShowWallTileRefacesAndShowsTheImage)
{
    client.media.GifTiles[37] = QStringLiteral("238");
    controls().MJ_Image[12].setVisible(false);
    p.ShowWallTile(12, 37);
    EXPECT_TRUE(controls().MJ_Image[12].Visible());
    EXPECT_EQ(controls().MJ_Image[12].PictureId(), 238);
    EXPECT_THROW(p.ShowWallTile(12, 180), vb::Error);
    EXPECT_THROW(p.ShowWallTile(136, 0), vb::Error);
}

} // namespace
