// The side view's claims: the melds taken from the front of a face-down row, the claimed discard
// leaving its row, the kongs' fourth tiles, the two piles and the added kong, the bubble held only
// once a snapshot is in, the closing stacking, and what a malformed claim leaves behind.

#include "core/vb.h"
#include "frames/server_frames.h"
#include "spectator/side_view_fixture.h"

namespace {

namespace op = frames::claim_op;

using SideClaims = SideView;

TEST_F(SideClaims, ChiAndPengOfTheLeftSeatTakeTheFrontOfItsRow)
{
    struct Case {
        std::int16_t op;
        EntryKind kind;
        int code; // of the meld entries
    };
    for (const Case& c :
         {Case{op::Peng, EntryKind::Peng, 0x23}, Case{op::Chi, EntryKind::InHand, 0}}) {
        resetTable();
        fill(1, 13); // images 0..12 in entries 4..16
        fill(2, 1);
        discard(2, 0x23); // image 13 from the seat across
        const int claimed = t().hands.LastTileImage;
        ASSERT_EQ(claimed, 13);
        claim(1, c.op, {0x23, 0x23, 0x23});

        const SeatRecord& left = seat(1);
        EXPECT_EQ(left.MeldSlot, 7);
        EXPECT_EQ(left.First, 7);
        EXPECT_EQ(left.sum, 11);
        EXPECT_EQ(entryImage(1, 2), 0);
        EXPECT_EQ(entryImage(1, 3), 1);
        EXPECT_EQ(entryImage(1, 4), claimed);
        EXPECT_EQ(entryImage(1, 17), 2) << "entry 6 goes to the row's end";
        for (int e = 2; e <= 4; ++e) {
            const TileEntry& entry = left.Tiles[static_cast<std::size_t>(e)];
            if (c.op == op::Peng) {
                EXPECT_EQ(entry.Kind, c.kind);
                EXPECT_EQ(entry.Code, c.code);
            } else {
                EXPECT_NE(entry.Kind, EntryKind::Chi) << "a chi sets no kind";
            }
            // The left seat's meld column at the claim size 45 x 35: 5 left and 18 down a place.
            const int img = entry.Image;
            EXPECT_DOUBLE_EQ(image(img).Left(), 150 - 5 * e) << e;
            EXPECT_DOUBLE_EQ(image(img).Top(), 180 + 18 * e) << e;
            EXPECT_DOUBLE_EQ(image(img).Width(), 45);
            EXPECT_DOUBLE_EQ(image(img).Height(), 35);
            EXPECT_EQ(picture(img), tilePicture(tiles::TilePicture(0x23, 1)));
        }
        // The moved tile stands where a deal puts entry 17 of the left seat.
        EXPECT_DOUBLE_EQ(image(2).Left(), 150 - 5 * 17);
        EXPECT_DOUBLE_EQ(image(2).Top(), 180 + 35 * 0.5 * 17);
        // The seat across lays its next discard where the claimed one lay.
        EXPECT_EQ(seat(2).DiscardX, 635);
        EXPECT_EQ(seat(2).DiscardY, 238);
    }
}

TEST_F(SideClaims, TheBottomSeatsRowDoesNotMoveAfterAClaim)
{
    fill(0, 13);
    fill(1, 1);
    discard(1, 0x24);
    std::vector<double> lefts;
    for (int e = 6; e <= 16; ++e)
        lefts.push_back(image(entryImage(0, e)).Left());
    claim(0, op::Peng, {0x24, 0x24, 0x24});
    EXPECT_EQ(own().MeldSlot, 6);
    EXPECT_EQ(own().First, 7);
    for (int e = 1; e <= 3; ++e) {
        const int img = entryImage(0, e);
        EXPECT_DOUBLE_EQ(image(img).Left(), 50 + e * 43) << e; // 45 - 2 a place
        EXPECT_DOUBLE_EQ(image(img).Top(), 574);
        EXPECT_DOUBLE_EQ(image(img).Height(), 56);
    }
    std::vector<double> after;
    for (int e : {17, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        after.push_back(image(entryImage(0, e)).Left());
    EXPECT_EQ(after, lefts);
}

TEST_F(SideClaims, KongsLayTheirFourthTileRaisedOverTheMiddle)
{
    // A concealed kong of the right seat: its last concealed tile is the fourth, face down.
    fill(3, 14); // images 0..13 in entries 4..17
    claim(3, op::ConcealedKong, {0, 0, 0x45});
    EXPECT_EQ(seat(3).sum, 10);
    EXPECT_EQ(seat(3).MeldSlot, 7);
    EXPECT_EQ(t().hands.LastTileImage, 13);
    EXPECT_EQ(entryImage(3, 4), 0) << "the first concealed tile ends the meld";
    EXPECT_EQ(entryImage(3, 2), 2);
    for (int img : {0, 1, 2, 13})
        EXPECT_EQ(picture(img), tilePicture(116)) << img;
    EXPECT_DOUBLE_EQ(image(13).Left(), image(1).Left());
    EXPECT_DOUBLE_EQ(image(13).Top(), image(1).Top() - 18);
    EXPECT_GT(zRank(13), zRank(1));
    EXPECT_EQ(t().walls.NextDrawFromFront, 0);
    draw(3);
    EXPECT_EQ(entryImage(3, 17), 100) << "the replacement comes from the wall's back";

    // An exposed kong of the seat across on the right seat's discard: faces, and the right
    // seat's restacked discards lose the claimed one.
    fill(2, 4);
    draw(3);
    discard(3, 0x29);
    ASSERT_EQ(t().hands.RightDiscardCount, 1);
    const int claimed = t().hands.LastTileImage;
    claim(2, op::ExposedKong, {0x29, 0x29, 0x29});
    EXPECT_EQ(t().hands.RightDiscardCount, 0);
    EXPECT_EQ(seat(2).sum, 1);
    EXPECT_EQ(picture(claimed), tilePicture(tiles::TilePicture(0x29, 2)));
    EXPECT_DOUBLE_EQ(image(claimed).Left(), 780 - 3 * 34);
    EXPECT_DOUBLE_EQ(image(claimed).Top(), 122 - 18);

    // The watched player sees even a concealed kong's fourth tile face up.
    fill(0, 5);
    claim(0, op::ConcealedKong, {0, 0, 0x17});
    const int fourth = t().hands.LastTileImage;
    EXPECT_EQ(picture(fourth), tilePicture(tiles::TilePicture(0x17, 0)));
    EXPECT_EQ(picture(entryImage(0, 2)), tilePicture(8));
    EXPECT_EQ(own().sum, 1);
}

TEST_F(SideClaims, TheBubbleHoldsTwoSecondsOnlyOnceASnapshotIsIn)
{
    client.media.SoundOn = -1;
    struct Case {
        const char* what;
        int rel;
        std::int16_t op;
        bool snapshot;
        double pause;
        int word;          // k of the word picture, -1 none
        const char* voice; // the voice file's ending, nullptr none
    };
    const std::vector<Case> cases{
        {"peng before a snapshot", 1, op::Peng, false, 0, -1, nullptr},
        {"peng", 1, op::Peng, true, 2, 1, "02.wav"},
        {"the watched seat's peng", 0, op::Peng, true, 0, -1, nullptr},
        {"a pass", 2, op::Pass, true, 0, -1, nullptr},
        {"a ting", 3, op::Ting, true, 2, 8, nullptr},
        {"a hu", 2, op::Hu, true, 2, 7, "04.wav"},
    };
    for (const Case& c : cases) {
        resetTable();
        sv().SnapshotReceived = c.snapshot ? -1 : 0;
        fill(c.rel, 4);
        fill((c.rel + 1) % 4, 1);
        discard((c.rel + 1) % 4, 0x24);
        recordedSound(client).log.clear();
        const double before = paused();
        controls().Words.clearPicture();
        bool bubbleShown = false;
        fakeClock(client).duringSleep = [&](double) {
            bubbleShown =
                c.rel > 0 && controls().Speak[c.rel - 1].Visible() && controls().Words.Visible();
        };
        claim(c.rel, c.op, {0x24, 0x24, 0x24});
        EXPECT_DOUBLE_EQ(paused() - before, c.pause) << c.what;
        EXPECT_EQ(bubbleShown, c.pause > 0) << c.what;
        if (c.rel > 0) {
            EXPECT_FALSE(controls().Speak[c.rel - 1].Visible()) << c.what;
        }
        EXPECT_FALSE(controls().Words.Visible()) << c.what;
        const int word = controls().Words.PictureId();
        if (c.word >= 0) {
            EXPECT_EQ(word, client.media
                                .GifActionWords[static_cast<std::size_t>(c.rel)]
                                               [static_cast<std::size_t>(c.word)]
                                .toInt())
                << c.what;
        }
        const QString log = recordedSound(client).log.join(QLatin1Char('|'));
        if (c.voice)
            EXPECT_TRUE(log.contains(QLatin1String(c.voice))) << c.what << log.toStdString();
        else
            EXPECT_FALSE(log.contains(QLatin1String(".wav"))) << c.what << log.toStdString();
    }
    EXPECT_TRUE(controls().imgTing[3].Visible()) << "the ting mark stays";
}

TEST_F(SideClaims, TheFirstHuStaysTheWinner)
{
    claim(2, op::Hu);
    claim(3, op::Hu);
    EXPECT_EQ(t().hands.WinnerSeat, 2);
    EXPECT_EQ(client.settlement.sheet.IDColor[2], 0xFF);
    EXPECT_EQ(client.settlement.sheet.IDColor[3], 0xFF00);
}

TEST_F(SideClaims, RedDragonsAndMarkedTilesGoOntoTheirPiles)
{
    // The left seat's two Red dragons: the first also kept in entry 0, the second 18 higher; the
    // repair brings both in front again, the newer last.
    fill(1, 6); // images 0..5 in entries 4..9
    claim(1, op::AddedKong, {0, 0, 0x15});
    claim(1, op::AddedKong, {0, 0, 0x15});
    const SeatRecord& left = seat(1);
    EXPECT_EQ(left.RedDragonCount, 2);
    EXPECT_EQ(left.sum, 4);
    EXPECT_EQ(left.First, 4) << "op 64 moves no meld slot";
    EXPECT_EQ(left.MeldSlot, 4);
    EXPECT_EQ(t().hands.SpecialTileImages[1][0], 5);
    EXPECT_EQ(t().hands.SpecialTileImages[1][1], 4);
    EXPECT_EQ(left.Tiles[0].Image, 5);
    EXPECT_DOUBLE_EQ(image(5).Left(), 150);
    EXPECT_DOUBLE_EQ(image(5).Top(), 180);
    EXPECT_DOUBLE_EQ(image(4).Left(), 150);
    EXPECT_DOUBLE_EQ(image(4).Top(), 162);
    EXPECT_EQ(picture(4), tilePicture(tiles::TilePicture(0x15, 1)));
    EXPECT_GT(zRank(4), zRank(5));
    EXPECT_GT(zRank(5), zRank(entryImage(1, 7))) << "in front of the row";
    EXPECT_EQ(t().walls.NextDrawFromFront, 0);

    // A tile equal to MarkedTile onto the right seat's marked pile; the 17 is whole pixels.
    t().walls.MarkedTile = 0x27;
    fill(3, 2);
    const int laid = entryImage(3, 5);
    claim(3, op::AddedKong, {0, 0, 0x27});
    EXPECT_EQ(seat(3).MarkedTileCount, 1);
    EXPECT_EQ(t().hands.SpecialTileImages[3][4], laid);
    EXPECT_DOUBLE_EQ(image(laid).Left(), 942 - 15);
    EXPECT_DOUBLE_EQ(image(laid).Top(), 530 - (35 - 17));

    // A Red dragon goes onto its own pile even when it is the marked tile.
    t().walls.MarkedTile = 0x15;
    claim(3, op::AddedKong, {0, 0, 0x15});
    EXPECT_EQ(seat(3).RedDragonCount, 1);
    EXPECT_EQ(seat(3).MarkedTileCount, 1);

    // The seat across piles its tiles but records none.
    fill(2, 1);
    claim(2, op::AddedKong, {0, 0, 0x15});
    EXPECT_EQ(seat(2).RedDragonCount, 1);
    EXPECT_EQ(t().hands.SpecialTileImages[2], (std::array<int, 8>{}));

    // A fifth tile on a pile is a broken game.
    t().walls.MarkedTile = 0x27;
    seat(3).MarkedTileCount = 4;
    fill(3, 1);
    EXPECT_THROW(claim(3, op::AddedKong, {0, 0, 0x27}), vb::Error) << "the error exit";
}

TEST_F(SideClaims, AnAddedKongGoesOnlyOntoAPeng)
{
    fill(1, 8);
    fill(2, 1);
    discard(2, 0x23);
    claim(1, op::Peng, {0x23, 0x23, 0x23}); // entries 2..4
    const int added = entryImage(1, seat(1).First + seat(1).sum - 1);
    claim(1, op::AddedKong, {0, 0, 0x23});
    EXPECT_DOUBLE_EQ(image(added).Left(), 150 - 5 * 3);
    EXPECT_DOUBLE_EQ(image(added).Top(), 180 + 3 * 18 - 17);
    EXPECT_EQ(picture(added), tilePicture(tiles::TilePicture(0x23, 1)));

    // The bottom seat's melds begin at entry 1: its peng there takes the added tile.
    fill(0, 5);
    fill(1, 1);
    discard(1, 0x24);
    claim(0, op::Peng, {0x24, 0x24, 0x24}); // entries 1..3
    const int ownAdded = entryImage(0, own().First + own().sum - 1);
    claim(0, op::AddedKong, {0, 0, 0x24});
    EXPECT_DOUBLE_EQ(image(ownAdded).Left(), 50 + 2 * 43);
    EXPECT_DOUBLE_EQ(image(ownAdded).Top(), 574 - 18);

    // A chi of the tile is no peng: the tile stays in its row, resized, face down.
    fill(3, 6);
    fill(2, 1);
    discard(2, 0x26);
    claim(3, op::Chi, {0x24, 0x25, 0x26});
    const int stays = entryImage(3, seat(3).First + seat(3).sum - 1);
    const double left = image(stays).Left(), top = image(stays).Top();
    claim(3, op::AddedKong, {0, 0, 0x26});
    EXPECT_DOUBLE_EQ(image(stays).Left(), left);
    EXPECT_DOUBLE_EQ(image(stays).Top(), top);
    EXPECT_DOUBLE_EQ(image(stays).Width(), 45);
    EXPECT_EQ(picture(stays), tilePicture(tiles::StandingBack(3)));
    EXPECT_EQ(seat(3).sum, 3);
}

TEST_F(SideClaims, TheClosingStackingRunsForEveryOperationOfTheSideSeats)
{
    fill(1, 4);
    fill(3, 4);
    for (int e = 4; e < 8; ++e) {
        image(entryImage(1, e)).ZOrder(1);
        image(entryImage(3, e)).ZOrder(0);
    }
    claim(1, op::Pass);
    claim(3, 3); // no operation of the list
    for (int e = 5; e < 8; ++e) {
        EXPECT_GT(zRank(entryImage(1, e)), zRank(entryImage(1, e - 1))) << "left, each in front";
        EXPECT_LT(zRank(entryImage(3, e)), zRank(entryImage(3, e - 1))) << "right, each behind";
    }
    const ui::Image& bubble = controls().Speak[0];
    EXPECT_GT(bubble.surface()->zRank(bubble), zRank(entryImage(1, 7)));
}

TEST_F(SideClaims, WindEggsLayTheClaimDisplaysRows)
{
    fill(1, 5);
    claim(1, op::WindEgg, {0x11, 0x12, 0x13});
    EXPECT_EQ(seat(1).WindSlotCount, 3);
    EXPECT_EQ(seat(1).sum, 2);
    EXPECT_EQ(seat(1).WindSlots[0].Image, entryImage(1, 6));
    EXPECT_EQ(picture(seat(1).WindSlots[2].Image), tilePicture(tiles::TilePicture(0x13, 1)));

    // The watched player's dragons take its next meld, along the bottom meld row.
    fill(0, 5);
    claim(0, op::WindEgg, {0x15, 0x16, 0x17});
    EXPECT_EQ(own().First, 7);
    EXPECT_EQ(own().MeldSlot, 6);
    for (int e = 1; e <= 3; ++e) {
        EXPECT_DOUBLE_EQ(image(entryImage(0, e)).Left(), 50 + e * 43) << e;
        EXPECT_EQ(picture(entryImage(0, e)), tilePicture(tiles::TilePicture(0x14 + e, 0)));
    }
}

TEST_F(SideClaims, MalformedClaimsChangeNothingTheyCannotShow)
{
    // Right after a snapshot nothing was discarded to claim: the rows stay, the meld is laid
    // without the missing tile.
    fill(1, 4);
    t().hands.LastTileImage = -1;
    t().hands.LastDiscardSide = 2;
    seat(2).DiscardX = 605;
    claim(1, op::Chi, {0x21, 0x22, 0x23});
    EXPECT_EQ(seat(2).DiscardX, 605);
    EXPECT_EQ(seat(1).First, 7);
    EXPECT_EQ(seat(1).sum, 2);
    claim(1, op::ExposedKong, {0x21, 0x21, 0x21}); // too few tiles: not laid
    EXPECT_EQ(seat(1).First, 7);
    EXPECT_EQ(seat(1).MeldSlot, 7);

    // The right seat's restacked discards never count below none.
    fill(2, 3);
    t().hands.LastTileImage = 50;
    t().hands.LastDiscardSide = 3;
    t().hands.RightDiscardCount = 0;
    claim(2, op::Peng, {0x21, 0x21, 0x21});
    EXPECT_EQ(t().hands.RightDiscardCount, 0);

    // A seat byte of two seats, a tile that is no tile: dropped.
    const SeatRecord before = seat(2);
    sv().SpectatorApplyClaimOperation(op::Peng, 3, {0x21, 0x21, 0x21});
    claim(2, op::Peng, {0x63, 0x63, 0x63});
    EXPECT_EQ(seat(2).sum, before.sum);
    EXPECT_EQ(seat(2).First, before.First);
    // A claim tile with no rank is a broken game.
    EXPECT_THROW(claim(2, op::Peng, {0x20, 0x20, 0x20}), vb::Error) << "the error exit";
}

} // namespace
