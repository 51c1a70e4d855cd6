// The table's seat helpers: seat masks, the own concealed hand, the least positive seat value, the
// players' voices and re-facing a wall tile.

#include "app/client.h"
#include "app/table_controls.h"
#include "core/vb.h"
#include "support/test_platform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SeatHelpers : public ::testing::Test {
protected:
    SeatHelpers() : client(testPlatform(dir.path())) {}
    TableControls& controls() { return client.mainwindow.controls(); }
    QTemporaryDir dir;
    Client client;
    Table& t = client.table;
};

TEST(SeatMasks, IndexFromBitAndBack)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0},  {2, 1},  {3, 1},  {4, 2},
                                         {8, 3}, {15, 3}, {16, 4}, {255, 7}};
    for (auto [mask, index] : cases)
        EXPECT_EQ(Seats::SeatIndexFromBit(static_cast<std::uint8_t>(mask)), index) << mask;
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Seats::SeatBitFromIndex(static_cast<std::uint8_t>(n)), 1 << n);
    EXPECT_THROW(Seats::SeatBitFromIndex(8), vb::Error);
}

TEST_F(SeatHelpers, LeastPositiveCoins)
{
    const std::pair<std::array<std::int32_t, 4>, std::int32_t> cases[] = {
        {{0, 3, 2, 0}, 2}, {{0, 0, 0, 0}, 0}, {{5, 0, 7, 0}, 5}, {{-1, -5, 4, 9}, 4}};
    for (const auto& [values, least] : cases) {
        t.wealth.SeatCoinValues = values;
        EXPECT_EQ(t.wealth.LeastPositiveCoins(), least);
    }
}

TEST_F(SeatHelpers, TheOwnConcealedHandIsFoundByImage)
{
    SeatRecord& own = t.hands.custom[0];
    own.First = 4;
    own.sum = 3;
    own.Tiles[2].Image = 50; // a meld before First
    own.Tiles[4].Image = 60;
    own.Tiles[5].Image = 61;
    own.Tiles[6].Image = 60;
    own.Tiles[7].Image = 70; // past the concealed tiles
    EXPECT_EQ(t.hands.FindTileInHand(60), 4);
    EXPECT_EQ(t.hands.FindTileInHand(61), 5);
    EXPECT_EQ(t.hands.FindTileInHand(50), -1);
    EXPECT_EQ(t.hands.FindTileInHand(70), -1);
    EXPECT_TRUE(t.hands.IsTileInHand(61));
    EXPECT_FALSE(t.hands.IsTileInHand(50));
    own.sum = 0;
    EXPECT_FALSE(t.hands.IsTileInHand(60));
    own.First = kSeatTileEntries - 1;
    own.sum = 3; // past the last entry: a checked error, not a read out of bounds
    EXPECT_THROW(t.hands.FindTileInHand(1), vb::Error);
}

TEST_F(SeatHelpers, ASeatsVoiceIsItsPlayersAndEveryCodeIsSetAtOnce)
{
    PlayerInfoRecord& player = t.seats.PlayerInfoTable[2];
    player.VoiceCode = QStringLiteral("27");
    player.VoiceVariant = QStringLiteral("10");
    player.Gender = 2;
    player.VoiceNumber = 12;
    const media::Voice voice = t.seats.SeatVoice(2);
    EXPECT_EQ(voice.Code, QStringLiteral("27"));
    EXPECT_EQ(voice.Variant, QStringLiteral("10"));
    EXPECT_EQ(voice.Gender, 2);
    EXPECT_EQ(voice.Number, 12);
    EXPECT_THROW(t.seats.SeatVoice(4), vb::Error);
    EXPECT_THROW(t.seats.SeatVoice(-1), vb::Error);

    t.seats.SetVoiceCodes(QStringLiteral("31"));
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(t.seats.SeatVoice(seat).Code, QStringLiteral("31")) << seat;
}

TEST_F(SeatHelpers, ShowWallTileRefacesAndShowsTheImage)
{
    client.media.GifTiles[37] = QStringLiteral("238");
    controls().MJ_Image[12].setVisible(false);
    t.hands.ShowWallTile(12, 37);
    EXPECT_TRUE(controls().MJ_Image[12].Visible());
    EXPECT_EQ(controls().MJ_Image[12].PictureId(), 238);
    EXPECT_THROW(t.hands.ShowWallTile(12, 180), vb::Error);
    EXPECT_THROW(t.hands.ShowWallTile(136, 0), vb::Error);
}

} // namespace
