// The side view of a watched table: deals and draws into the four hand rows from the wall, and
// discards into the seats' rows, with the centred pause only once a snapshot is in.

#include "spectator/side_view_fixture.h"

namespace {

TEST_F(SideView, OwnDealGroupStandsAsBacksInTheHandRow)
{
    deal(0);
    const std::array<double, 4> lefts{242, 290, 338, 386};
    for (int j = 0; j < 4; ++j) {
        EXPECT_DOUBLE_EQ(image(j).Left(), lefts[static_cast<std::size_t>(j)]) << j;
        EXPECT_DOUBLE_EQ(image(j).Top(), 574);
        EXPECT_DOUBLE_EQ(image(j).Width(), 48);
        EXPECT_DOUBLE_EQ(image(j).Height(), 78);
        EXPECT_EQ(picture(j), tilePicture(7)) << "the watched hand stays backs";
        EXPECT_EQ(own().Tiles[static_cast<std::size_t>(4 + j)].Code, 0x11 + j);
    }
    EXPECT_EQ(own().sum, 4);
    EXPECT_EQ(t().walls.WallFront, 4);
    EXPECT_NE(t().walls.NextDrawFromFront, 0);
}

TEST_F(SideView, DrawsFromTheBackAfterAKong)
{
    own().sum = 13;
    t().walls.NextDrawFromFront = 0;
    t().walls.WallBack = 20;
    draw(0, 0x125);
    EXPECT_EQ(own().Tiles[17].Image, 20);
    EXPECT_EQ(own().Tiles[17].Code, 0x25) << "the low byte";
    EXPECT_DOUBLE_EQ(image(20).Left(), 890) << "half a tile apart";
    EXPECT_NE(t().walls.NextDrawFromFront, 0);
    // The back end takes both images of a stack, then steps a stack back: 20, 21, 18, 19, 16.
    std::vector<int> taken;
    for (int k = 0; k < 4; ++k) {
        t().walls.NextDrawFromFront = 0;
        draw(3);
        taken.push_back(t().hands.custom[3].Tiles[static_cast<std::size_t>(4 + k)].Image);
    }
    EXPECT_EQ(taken, (std::vector<int>{21, 18, 19, 16}));
    t().walls.WallBack = 1;
    t().walls.NextDrawFromFront = 0;
    draw(2);
    EXPECT_EQ(t().walls.WallBack, 134);
}

TEST_F(SideView, SideSeatsSlantAndTheRightSeatStacksBehind)
{
    struct Case {
        const char* what;
        int rel;
        int entry;
        bool fromBack;
        double left, top;
    };
    const std::vector<Case> cases{
        {"left p = 4", 1, 4, false, 130, 250},
        {"left p = 5", 1, 5, false, 125, 267.5},
        {"right p = 4 from the front", 3, 4, false, 917, 442.5},
        {"right p = 4 from the back", 3, 4, true, 922, 460},
        {"across p = 4", 2, 4, false, 780 - 36 * 4, 122},
    };
    for (const Case& c : cases) {
        SeatRecord& s = t().hands.custom[static_cast<std::size_t>(c.rel)];
        s.sum = c.entry - s.First;
        t().walls.NextDrawFromFront = c.fromBack ? 0 : -1;
        const int img = c.fromBack ? t().walls.WallBack : t().walls.WallFront;
        draw(c.rel);
        EXPECT_DOUBLE_EQ(image(img).Left(), c.left) << c.what;
        EXPECT_DOUBLE_EQ(image(img).Top(), c.top) << c.what;
        EXPECT_EQ(picture(img), tilePicture(tiles::StandingBack(c.rel))) << c.what;
        EXPECT_EQ(s.Tiles[static_cast<std::size_t>(c.entry)].Image, img) << c.what;
    }
}

TEST_F(SideView, DiscardRowsOfTheFourSeats)
{
    struct Case {
        const char* what;
        int rel;
        int count;
        double left, top; // of the last discard
    };
    const std::vector<Case> cases{
        {"own 8th", 0, 8, 610, 438},    {"own 9th behind the first row", 0, 9, 358, 406},
        {"left 8th", 1, 8, 252, 364},   {"left 9th", 1, 9, 330, 238},
        {"across 9th", 2, 9, 635, 260},
    };
    for (const Case& c : cases) {
        t().hands.ClearSeatAnchors(client.scale.ScaleX, client.scale.ScaleY);
        SeatRecord& s = t().hands.custom[static_cast<std::size_t>(c.rel)];
        s.sum = 0;
        t().walls.WallFront = 0;
        for (int k = 0; k < 3; ++k)
            draw(c.rel);
        for (int k = 0; k < c.count; ++k) {
            draw(c.rel);
            discard(c.rel, 0x41 + k % 9);
        }
        const int img = t().hands.LastTileImage;
        EXPECT_DOUBLE_EQ(image(img).Left(), c.left) << c.what;
        EXPECT_DOUBLE_EQ(image(img).Top(), c.top) << c.what;
        EXPECT_EQ(picture(img), tilePicture(tiles::TilePicture(0x41 + (c.count - 1) % 9, c.rel)))
            << c.what;
        EXPECT_EQ(s.sum, 3) << c.what;
        EXPECT_EQ(t().hands.LastDiscardSide, c.rel);
    }
    EXPECT_DOUBLE_EQ(paused(), 0) << "no pause before a snapshot";
}

TEST_F(SideView, EachDiscardLeavesItsSeatAtTheHandSizeWithTheAcrossSeatWider)
{
    const std::array<TileSize, 4> hand{{{48, 78}, {35, 66}, {37, 50}, {35, 66}}};
    for (std::size_t r = 0; r < 4; ++r) {
        draw(static_cast<int>(r));
        discard(static_cast<int>(r));
        EXPECT_EQ(t().hands.TileWidth[r], hand[r].width) << r;
        EXPECT_EQ(t().hands.TileHeight[r], hand[r].height) << r;
    }
}

TEST_F(SideView, AtTheSmallScaleTheSideColumnsStep14)
{
    client.scale.ScaleX = 0.78125;
    client.scale.ScaleY = 0.78125;
    resetTable();
    struct Case {
        int rel;
        int down; // +1 the column runs down, -1 up
        double nextColumnLeft;
    };
    // 48 x 35 discards are 38 x 27 here: 27 - 13.28 rounds to 14, which the row test divides by.
    // After eight tiles the next column starts 40 + 38 - 5 x 0.78125 right of the eighth's place
    // (left), or 40 - 38 + 3.9 (right); the 5 and the 40 are whole pixels.
    for (const Case& c : {Case{1, +1, 258}, Case{3, -1, 592 - 40 + 40 - 38 + 4}}) {
        const SeatRecord& s = t().hands.custom[static_cast<std::size_t>(c.rel)];
        const int rowX = s.DiscardRowX, rowY = s.DiscardRowY;
        std::vector<double> lefts, tops;
        for (int k = 0; k < 9; ++k) {
            draw(c.rel);
            discard(c.rel, 0x41);
            lefts.push_back(image(t().hands.LastTileImage).Left());
            tops.push_back(image(t().hands.LastTileImage).Top());
        }
        for (std::size_t k = 1; k < 8; ++k) {
            EXPECT_DOUBLE_EQ(tops[k] - tops[k - 1], 14 * c.down) << c.rel << " tile " << k;
            EXPECT_DOUBLE_EQ(lefts[k] - lefts[k - 1], -5) << c.rel << " tile " << k;
        }
        EXPECT_DOUBLE_EQ(lefts[0], rowX);
        EXPECT_DOUBLE_EQ(tops[8], rowY) << "the ninth starts the next column";
        EXPECT_DOUBLE_EQ(lefts[8], c.nextColumnLeft) << c.rel;
    }
}

TEST_F(SideView, TheRightSeatsRowsAreRestacked)
{
    for (int k = 0; k < 17; ++k) {
        draw(3);
        discard(3, 0x81);
        EXPECT_EQ(t().hands.RightDiscardCount, k + 1);
    }
    // Each newer tile lies under the one before it within a row.
    const auto z = [&](int i) {
        const ui::Image& img = image(t().hands.RightDiscardImages[static_cast<std::size_t>(i)]);
        return img.surface()->zRank(img);
    };
    EXPECT_GT(z(8), z(9));
    EXPECT_GT(z(16), z(15)) << "the third row's first tile above the second row";
}

TEST_F(SideView, OnceASnapshotIsInEachDiscardPausesAtTheCentre)
{
    sv().SnapshotReceived = -1;
    draw(2);
    const int img = t().walls.WallFront - 1;
    std::vector<double> centre;
    fakeClock(client).duringSleep = [&](double) {
        centre = {image(img).Left(), image(img).Top(), image(img).Width(), image(img).Height()};
    };
    discard(2, 0x45);
    const ui::Surface& pic1 = client.mainForm().Pic1;
    EXPECT_DOUBLE_EQ(paused(), 1);
    ASSERT_EQ(centre.size(), 4u);
    EXPECT_DOUBLE_EQ(centre[2], 36) << "30 x 1.2";
    EXPECT_DOUBLE_EQ(centre[3], 43) << "36 x 1.2, rounded";
    EXPECT_DOUBLE_EQ(centre[0], (pic1.width() - 36) / 2.0);
    EXPECT_DOUBLE_EQ(centre[1], (pic1.height() - 43) / 2.0);
    EXPECT_DOUBLE_EQ(image(img).Left(), 635) << "then laid into its row";
}

TEST_F(SideView, BadDiscardsAreLaidOrSkippedAndLogged)
{
    // A code that is no tile is still laid, as its back.
    draw(2);
    discard(2, 0x3A);
    EXPECT_EQ(picture(t().hands.LastTileImage), tilePicture(tiles::StandingBack(2)));
    EXPECT_EQ(t().hands.custom[2].sum, 0);
    // A seat with nothing concealed: nothing laid, the rows stay.
    const int rowX = t().hands.custom[2].DiscardX;
    discard(2, 0x45);
    EXPECT_EQ(t().hands.custom[2].sum, 0);
    EXPECT_EQ(t().hands.custom[2].DiscardX, rowX);
}

TEST_F(SideView, TheTileVoiceNamesTheSuitNibbleThenTheRank)
{
    client.media.SoundOn = -1;
    struct Case {
        int code;
        const char* ending;
    };
    for (const Case& c : {Case{0x45, "45.wav"}, Case{0x83, "83.wav"}, Case{0x15, "15.wav"}}) {
        draw(1);
        discard(1, c.code);
        const QStringList log = recordedSound(client).log;
        bool heard = false;
        for (const QString& line : log)
            heard = heard || line.endsWith(QLatin1String(c.ending)) ||
                    line.contains(QLatin1String(c.ending));
        EXPECT_TRUE(heard) << c.ending << " in " << log.join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
