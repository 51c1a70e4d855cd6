// The own melds laid once the server confirms them: the meld row at the meld size, the faces, the
// kongs' fourth tiles, the honour-chi log, the wind eggs, and the concealed row closing up.

#include "own_claims_fixture.h"

namespace {

using OwnClaimsMelds = OwnClaimsTest;

constexpr int kBack = 201 + 8; // the lying back of the upright view

int upright(int code)
{
    return 201 + tiles::TilePicture(code, tiles::Upright);
}

Claims::OperationTiles wire(int a, int b, int c)
{
    return {tiles::ClaimToWire(a), tiles::ClaimToWire(b), tiles::ClaimToWire(c)};
}

// The codes and images of entries from..to.
std::vector<TileEntry> entries(const SeatRecord& seat, int from, int to)
{
    return std::vector<TileEntry>(seat.Tiles.begin() + from, seat.Tiles.begin() + to + 1);
}

TEST_F(OwnClaimsMelds, TheFirstPengStandsInTheMeldRowAndTheRowMovesThreePlacesOn)
{
    hand({0x81, 0x87, 0x87, 0x42, 0x43, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x11, 0x11});
    const std::vector<TileEntry> rest = [&] {
        std::vector<TileEntry> r = entries(own(), 4, 4);
        const auto tail = entries(own(), 7, 16);
        r.insert(r.end(), tail.begin(), tail.end());
        return r;
    }();
    discarded(0x87, 100);
    claims().SendPeng(0x87);
    claims().LayOwnPeng(wire(0x87, 0x87, 0x87));
    for (int k = 0; k < 3; ++k) {
        const ui::Image& tile = image(std::array{kFirstImage + 1, kFirstImage + 2, 100}[k]);
        EXPECT_DOUBLE_EQ(tile.Left(), 50 + 129 + 43 * k) << k;
        EXPECT_DOUBLE_EQ(tile.Top(), 574);
        EXPECT_DOUBLE_EQ(tile.Width(), 45);
        EXPECT_DOUBLE_EQ(tile.Height(), 60);
        EXPECT_EQ(tile.PictureId(), upright(0x87)) << k;
    }
    EXPECT_EQ(entries(own(), 7, 17), rest);
    for (int k = 7; k <= 17; ++k)
        EXPECT_DOUBLE_EQ(image(own().Tiles[static_cast<std::size_t>(k)].Image).Left(), 50 + k * 48)
            << k;
    EXPECT_DOUBLE_EQ(image(kFirstImage).Left(), 50 + 7 * 48) << "the first concealed tile";
    EXPECT_EQ(t().hands.TileWidth[0], 48) << "the layer leaves the hand size";
}

TEST_F(OwnClaimsMelds, AChiOfAClaimedHonourLaysItFaceDownAndTheLogGrowsPastFive)
{
    for (int round = 1; round <= 6; ++round) {
        hand({0x81, 0x16, 0x17, 0x21});
        own().MeldSlot = 3;
        discarded(0x15, 100 + round);
        claims().SendChi(5, 6);
        claims().LayOwnChi(5, 6, wire(0x16, 0x17, 0x15));
        EXPECT_EQ(image(100 + round).PictureId(), kBack) << round;
        EXPECT_EQ(image(kFirstImage + 1).PictureId(), upright(0x16));
        EXPECT_EQ(image(kFirstImage + 2).PictureId(), upright(0x17));
    }
    EXPECT_EQ(t().hands.ChiTileCount, 6);
    EXPECT_EQ(t().hands.ChiTileImages, (std::vector<int>{101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(t().hands.ChiTileCodes, std::vector<int>(6, 0x15));
    // After the hand a click turns the sixth face up.
    t().hands.WinnerSeat = 2;
    p.InGame = true;
    play().MJ_Image_MouseDown(106, 1, 0, 0, 0);
    EXPECT_EQ(image(106).PictureId(), upright(0x15));
}

TEST_F(OwnClaimsMelds, AChiOfNeighboursTakingTheFirstTileShiftsTheRestByOne)
{
    hand({0x22, 0x23, 0x27, 0x28, 0x11});
    discarded(0x24, 100);
    claims().SendChi(4, 5);
    claims().LayOwnChi(4, 5, wire(0x22, 0x23, 0x24));
    EXPECT_EQ(own().Tiles[7].Code, 0x27) << "every tile after the pair moves one place on";
    EXPECT_EQ(own().Tiles[8].Code, 0x28);
    EXPECT_EQ(own().Tiles[9].Code, 0x11);
    EXPECT_DOUBLE_EQ(image(own().Tiles[7].Image).Left(), 50 + 7 * 48);
    EXPECT_EQ(image(100).PictureId(), upright(0x24)) << "a suited claimed tile shows its face";
}

TEST_F(OwnClaimsMelds, KongsStandTheirFourthTileAboveTheMiddle)
{
    hand({0x81, 0x29, 0x29, 0x29, 0x11});
    discarded(0x29, 100);
    claims().SendExposedKong(5);
    claims().LayOwnExposedKong(5, wire(0x29, 0x29, 0x29));
    EXPECT_DOUBLE_EQ(image(100).Left(), image(kFirstImage + 2).Left());
    EXPECT_DOUBLE_EQ(image(100).Top(), 574 - 18);
    EXPECT_DOUBLE_EQ(image(100).Width(), 45);
    EXPECT_EQ(image(100).PictureId(), upright(0x29));
    EXPECT_EQ(own().Tiles[7].Code, 0x81) << "the tile before the kong moves three places";
    EXPECT_EQ(own().Tiles[8].Code, 0x11) << "the tiles after it stay";

    hand({0x81, 0x29, 0x29, 0x29, 0x29, 0x11});
    claims().SendConcealedKong(5);
    claims().LayOwnConcealedKong(5, wire(0x29, 0x29, 0x29));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(image(kFirstImage + k).PictureId(), kBack) << k;
    EXPECT_EQ(t().hands.LastTileImage, kFirstImage + 4);
    EXPECT_DOUBLE_EQ(image(kFirstImage + 4).Top(), 574 - 18);
    EXPECT_EQ(image(kFirstImage + 4).PictureId(), upright(0x29));
    EXPECT_EQ(own().Tiles[7].Code, 0x81);
    EXPECT_EQ(own().Tiles[8].Code, 0x11);
    EXPECT_DOUBLE_EQ(image(own().Tiles[8].Image).Left(), 50 + 8 * 48);
}

TEST_F(OwnClaimsMelds, AnAddedKongTakesItsTileOutOfTheRow)
{
    hand({0x81, 0x29, 0x11});
    claims().SendAddedKong(6);
    claims().RemoveOwnHandTile(6);
    EXPECT_EQ(t().hands.LastTileImage, kFirstImage + 2);
    EXPECT_EQ(t().hands.LastTileCode, 0x11);
    EXPECT_DOUBLE_EQ(image(kFirstImage).Left(), 50 + 4 * 48) << "the last entry: nothing moves";
    claims().SendAddedKong(4);
    claims().RemoveOwnHandTile(4);
    EXPECT_EQ(own().Tiles[4].Code, 0x29);
    EXPECT_DOUBLE_EQ(image(kFirstImage + 1).Left(), 50 + 4 * 48);
}

struct WindEggLayoutCase {
    std::array<int, 3> honours; // placed at entries 4, 9 and 12
    std::array<double, 3> lefts;
    int firstRemaining; // the entry the remaining eleven tiles start from
};

class OwnClaimsWindEggLayout : public OwnClaimsTest,
                               public ::testing::WithParamInterface<WindEggLayoutCase> {};

TEST_P(OwnClaimsWindEggLayout, LaysTheEggAndClosesTheRow)
{
    const WindEggLayoutCase& row = GetParam();
    std::vector<int> codes{0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x21, 0x22};
    codes.insert(codes.begin() + 0, row.honours[0]);
    codes.insert(codes.begin() + 5, row.honours[1]);
    codes.insert(codes.begin() + 8, row.honours[2]);
    hand(codes);
    std::vector<TileEntry> rest;
    for (int k = 4; k < 18; ++k)
        if (k != 4 && k != 9 && k != 12)
            rest.push_back(own().Tiles[static_cast<std::size_t>(k)]);
    claims().SendWindEgg(4, 9, 12);
    claims().LayOwnWindEgg(4, 9, 12);
    const std::array images{kFirstImage, kFirstImage + 5, kFirstImage + 8};
    for (std::size_t k = 0; k < 3; ++k) {
        const ui::Image& tile = image(images[k]);
        EXPECT_DOUBLE_EQ(tile.Left(), row.lefts[k]) << k;
        EXPECT_DOUBLE_EQ(tile.Top(), 574);
        EXPECT_DOUBLE_EQ(tile.Width(), 45);
        EXPECT_DOUBLE_EQ(tile.Height(), 60);
        EXPECT_EQ(tile.PictureId(), upright(row.honours[k]));
        const std::size_t h = static_cast<std::size_t>(tiles::Rank(row.honours[k]) - 1);
        EXPECT_EQ(own().HonourCount[h], 1);
        EXPECT_EQ(own().WindSetImages[h][0], images[k]);
    }
    EXPECT_EQ(entries(own(), row.firstRemaining, row.firstRemaining + 10), rest);
    for (int k = row.firstRemaining; k <= row.firstRemaining + 10; ++k)
        EXPECT_DOUBLE_EQ(image(own().Tiles[static_cast<std::size_t>(k)].Image).Left(), 50 + k * 48)
            << k;
}

INSTANTIATE_TEST_SUITE_P(Eggs, OwnClaimsWindEggLayout,
                         ::testing::Values(WindEggLayoutCase{{0x11, 0x12, 0x13}, {7, 50, 93}, 4},
                                           WindEggLayoutCase{
                                               {0x15, 0x16, 0x17}, {179, 222, 265}, 7}));

TEST_F(OwnClaimsMelds, AWindEggOnTheSmallScreenUsesTheScaledMeldStep)
{
    client.scale.ScaleX = client.scale.ScaleY = 0.78125;
    hand({0x11, 0x12, 0x13, 0x21});
    claims().SendWindEgg(4, 5, 6);
    claims().LayOwnWindEgg(4, 5, 6);
    const double handX = own().HandX;
    EXPECT_DOUBLE_EQ(image(kFirstImage + 2).Left(), handX + 33.4375);
    EXPECT_DOUBLE_EQ(image(kFirstImage + 2).Width(), 35);
    EXPECT_DOUBLE_EQ(image(kFirstImage + 2).Height(), 47);
    EXPECT_EQ(t().hands.TileWidth[0], 38);
    EXPECT_EQ(t().hands.TileHeight[0], 61);
    EXPECT_EQ(own().Tiles[4].Code, 0x21);
    EXPECT_DOUBLE_EQ(image(kFirstImage + 3).Left(), handX + 4 * 38);
}

TEST_F(OwnClaimsMelds, AFirstEntryThatIsNoHonourLaysNothing)
{
    hand({0x21, 0x12, 0x13});
    claims().LayOwnWindEgg(4, 5, 6);
    EXPECT_DOUBLE_EQ(image(kFirstImage).Left(), 50 + 4 * 48);
    EXPECT_EQ(own().Tiles[4].Code, 0x21);
}

} // namespace
