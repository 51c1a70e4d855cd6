// The melds of announced operations at every seat: chi and peng, the two kongs, the added kong
// (onto a peng, a fourth wind, a stacked honour) and the wind egg, on the records and the images.

#include "claim_display_fixture.h"

namespace {

constexpr double kSmall = 0.78125;

// The seat whose discard another seat claims.
int discarderFor(int rel)
{
    return rel == 2 ? 1 : 2;
}

struct Offset {
    double dx, dy;
};

struct MeldCase {
    int rel;
    std::array<Offset, 3> meld; // entries 2, 3, 4 from (HandX, HandY), at scale 1
    Offset fourth;              // a kong's fourth tile
    double width, height;
    int order; // z-order of the meld tiles in the order laid: +1 each over the last, -1 under, 0
               // any
};

void PrintTo(const MeldCase& row, std::ostream* os)
{
    *os << "seat " << row.rel;
}

const MeldCase kMeldCases[] = {
    {1, {{{-10, 36}, {-15, 54}, {-20, 72}}}, {-15, 36}, 45, 35, +1},
    {2, {{{-68, 0}, {-102, 0}, {-136, 0}}}, {-102, -18}, 34, 40, 0},
    {3, {{{-20, -36}, {-25, -54}, {-30, -72}}}, {-25, -72}, 45, 35, -1},
};

class OtherSeatMeld : public ClaimDisplayTest, public ::testing::WithParamInterface<MeldCase> {
protected:
    void expectAt(const ui::Image& tile, Offset at, const char* what)
    {
        const SeatRecord& r = seat(GetParam().rel);
        EXPECT_DOUBLE_EQ(tile.Left(), r.HandX + at.dx) << what;
        EXPECT_DOUBLE_EQ(tile.Top(), r.HandY + at.dy) << what;
        EXPECT_EQ(tile.Width(), GetParam().width) << what;
        EXPECT_EQ(tile.Height(), GetParam().height) << what;
    }
    void expectOrder(const std::array<int, 3>& images)
    {
        if (GetParam().order > 0) {
            EXPECT_LT(rankOfImage(images[0]), rankOfImage(images[1]));
            EXPECT_LT(rankOfImage(images[1]), rankOfImage(images[2]));
        } else if (GetParam().order < 0) {
            EXPECT_GT(rankOfImage(images[0]), rankOfImage(images[1]));
            EXPECT_GT(rankOfImage(images[1]), rankOfImage(images[2]));
        }
    }
    std::array<int, 3> meldImages(int first)
    {
        const SeatRecord& r = seat(GetParam().rel);
        return {r.Tiles[static_cast<std::size_t>(first)].Image,
                r.Tiles[static_cast<std::size_t>(first + 1)].Image,
                r.Tiles[static_cast<std::size_t>(first + 2)].Image};
    }
};

TEST_P(OtherSeatMeld, AFirstPengTakesEntriesTwoToFourAndTheClaimedTile)
{
    const int rel = GetParam().rel;
    dealHand();
    const std::array<int, 3> handBacks{seat(rel).Tiles[4].Image, seat(rel).Tiles[5].Image,
                                       seat(rel).Tiles[6].Image};
    discard(discarderFor(rel), 0x23);
    const int claimed = t().hands.LastTileImage;
    claim(rel, frames_op::Peng, {0x23, 0x23, 0x23});

    const SeatRecord& r = seat(rel);
    EXPECT_EQ(r.First, 7);
    EXPECT_EQ(r.MeldSlot, 7);
    EXPECT_EQ(r.sum, 11);
    const std::array<int, 3> meld = meldImages(2);
    EXPECT_EQ(meld, (std::array{handBacks[0], handBacks[1], claimed}));
    for (int k = 0; k < 3; ++k) {
        const TileEntry& entry = r.Tiles[static_cast<std::size_t>(2 + k)];
        EXPECT_EQ(entry.Kind, EntryKind::Peng) << k;
        EXPECT_EQ(entry.Code, 0x23) << k;
        expectAt(image(meld[static_cast<std::size_t>(k)]),
                 GetParam().meld[static_cast<std::size_t>(k)], "meld tile");
        EXPECT_EQ(image(meld[static_cast<std::size_t>(k)]).PictureId(),
                  pictureOf(tiles::TilePicture(0x23, rel)));
    }
    expectOrder(meld);
    EXPECT_EQ(r.Tiles[17].Image, handBacks[2]) << "the third back goes to the end of the hand";
    // ...and is laid after the back before it.
    const ui::Image& last = entryImage(rel, 17);
    const ui::Image& before = entryImage(rel, 16);
    switch (rel) {
    case 1:
        EXPECT_DOUBLE_EQ(last.Left(), before.Left() - 5);
        EXPECT_DOUBLE_EQ(last.Top(), before.Top() + 0.65 * 45);
        break;
    case 2:
        EXPECT_DOUBLE_EQ(last.Left(), r.HandX - (17 + 1.3) * 34);
        break;
    default:
        EXPECT_DOUBLE_EQ(last.Left(), before.Left() - 5);
        EXPECT_DOUBLE_EQ(last.Top(), before.Top() - 0.65 * 45);
        break;
    }
}

TEST_P(OtherSeatMeld, AnExposedKongLaysTheClaimedTileRaisedOnTheMiddle)
{
    const int rel = GetParam().rel;
    dealHand();
    const std::array<int, 3> handBacks{seat(rel).Tiles[4].Image, seat(rel).Tiles[5].Image,
                                       seat(rel).Tiles[6].Image};
    discard(discarderFor(rel), 0x45);
    const int claimed = t().hands.LastTileImage;
    claim(rel, frames_op::ExposedKong, {0x45, 0x45, 0x45});

    const SeatRecord& r = seat(rel);
    EXPECT_EQ(r.First, 7);
    EXPECT_EQ(r.MeldSlot, 7);
    EXPECT_EQ(r.sum, 10);
    const std::array<int, 3> meld = meldImages(2);
    EXPECT_EQ(meld, (std::array{handBacks[2], handBacks[1], handBacks[0]}));
    for (int k = 0; k < 3; ++k) {
        expectAt(image(meld[static_cast<std::size_t>(k)]),
                 GetParam().meld[static_cast<std::size_t>(k)], "meld tile");
        EXPECT_EQ(image(meld[static_cast<std::size_t>(k)]).PictureId(),
                  pictureOf(tiles::TilePicture(0x45, rel)));
    }
    expectOrder(meld);
    expectAt(image(claimed), GetParam().fourth, "fourth tile");
    EXPECT_EQ(image(claimed).PictureId(), pictureOf(tiles::TilePicture(0x45, rel)));
    if (rel != 2) {
        EXPECT_GT(rankOfImage(claimed), rankOfImage(meld[1]));
    }
    EXPECT_EQ(t().walls.NextDrawFromFront, 0);
    EXPECT_EQ(t().walls.HandLocked, vb::kTrue);

    // The replacement comes from the back of the wall, and the claimed tile stays in the meld.
    const int wallBack = t().walls.WallBack;
    draw(rel);
    EXPECT_EQ(seat(rel).Tiles[static_cast<std::size_t>(r.First + r.sum - 1)].Image, wallBack);
    EXPECT_DOUBLE_EQ(image(claimed).Left(), r.HandX + GetParam().fourth.dx);
}

TEST_P(OtherSeatMeld, AConcealedKongShowsThreeBacksUnderTheFaceOfItsFourth)
{
    const int rel = GetParam().rel;
    dealHand();
    draw(rel);
    const int fourth =
        seat(rel).Tiles[static_cast<std::size_t>(seat(rel).First + seat(rel).sum - 1)].Image;
    claim(rel, frames_op::ConcealedKong, {0, 0, 0x86});

    const SeatRecord& r = seat(rel);
    EXPECT_EQ(r.sum, 10) << "fourteen less four";
    EXPECT_EQ(r.First, 7);
    EXPECT_EQ(t().hands.LastTileImage, fourth);
    for (int image : meldImages(2))
        EXPECT_EQ(this->image(image).PictureId(), pictureOf(tiles::LyingBack(rel)));
    expectAt(image(fourth), GetParam().fourth, "fourth tile");
    EXPECT_EQ(image(fourth).PictureId(), pictureOf(tiles::TilePicture(0x86, rel)));
}

TEST_P(OtherSeatMeld, AnAddedKongLandsOnItsPengsMiddleTile)
{
    const int rel = GetParam().rel;
    dealHand();
    discard(discarderFor(rel), 0x23);
    claim(rel, frames_op::Peng, {0x23, 0x23, 0x23});
    draw(rel);
    const SeatRecord& r = seat(rel);
    const int added = r.Tiles[static_cast<std::size_t>(r.First + r.sum - 1)].Image;
    const int sum = r.sum;
    claim(rel, frames_op::AddedKong, {0, 0, 0x23});

    EXPECT_EQ(r.sum, sum - 1);
    EXPECT_EQ(r.First, 7);
    EXPECT_EQ(r.MeldSlot, 7);
    EXPECT_EQ(t().hands.LastTileImage, added);
    EXPECT_EQ(t().hands.LastTileCode, 0x23);
    const ui::Image& tile = image(added);
    EXPECT_TRUE(tile.Visible());
    EXPECT_EQ(tile.PictureId(), pictureOf(tiles::TilePicture(0x23, rel)));
    const Offset middle = GetParam().meld[1];
    switch (rel) {
    case 1:
        EXPECT_DOUBLE_EQ(tile.Left(), r.HandX + middle.dx);
        EXPECT_DOUBLE_EQ(tile.Top(), r.HandY + middle.dy - 17);
        break;
    case 2:
        EXPECT_DOUBLE_EQ(tile.Left(), r.HandX + middle.dx);
        EXPECT_DOUBLE_EQ(tile.Top(), r.HandY - 18);
        break;
    default:
        EXPECT_DOUBLE_EQ(tile.Left(), r.HandX + middle.dx);
        EXPECT_DOUBLE_EQ(tile.Top(), r.HandY + middle.dy - 17);
        break;
    }
}

TEST_P(OtherSeatMeld, AWindEggOfDragonsTakesTheNextMeldAndOneOfWindsTheLastThreeBacks)
{
    const int rel = GetParam().rel;
    dealHand();
    const SeatRecord& r = seat(rel);
    const std::array<int, 3> last{r.Tiles[14].Image, r.Tiles[15].Image, r.Tiles[16].Image};
    claim(rel, frames_op::WindEgg, {0x11, 0x12, 0x13});
    EXPECT_EQ(r.WindSlotCount, 3);
    EXPECT_EQ(r.sum, 10);
    EXPECT_EQ(r.First, 4);
    for (int k = 0; k < 3; ++k) {
        const TileEntry& slot = r.WindSlots[static_cast<std::size_t>(k)];
        EXPECT_EQ(slot.Image, last[static_cast<std::size_t>(k)]);
        EXPECT_EQ(slot.Kind, EntryKind::WindEgg);
        EXPECT_EQ(slot.Code, 0x11 + k);
        EXPECT_EQ(r.HonourCount[static_cast<std::size_t>(k)], 1);
        EXPECT_EQ(r.WindSetImages[static_cast<std::size_t>(k)][0], slot.Image);
        EXPECT_EQ(image(slot.Image).PictureId(), pictureOf(tiles::TilePicture(0x11 + k, rel)));
        const double p = rel == 2 ? k - 2 : k - 1;
        const QPointF at = client.claims.MeldPlace(rel, p);
        EXPECT_DOUBLE_EQ(image(slot.Image).Left(), at.x()) << k;
        EXPECT_DOUBLE_EQ(image(slot.Image).Top(), at.y()) << k;
    }

    const std::array<int, 3> front{r.Tiles[4].Image, r.Tiles[5].Image, r.Tiles[6].Image};
    claim(rel, frames_op::WindEgg, {0x15, 0x16, 0x17});
    EXPECT_EQ(r.First, 7);
    EXPECT_EQ(r.sum, 7);
    EXPECT_EQ(r.MeldSlot, 7);
    const std::array<int, 3> meld = meldImages(2);
    EXPECT_EQ(meld, front);
    for (int k = 0; k < 3; ++k) {
        const TileEntry& entry = r.Tiles[static_cast<std::size_t>(2 + k)];
        EXPECT_EQ(entry.Kind, EntryKind::WindEgg);
        EXPECT_EQ(entry.Code, 0x15 + k);
        expectAt(image(entry.Image), GetParam().meld[static_cast<std::size_t>(k)], "dragon");
        EXPECT_EQ(r.WindSetImages[static_cast<std::size_t>(4 + k)][0], entry.Image);
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, OtherSeatMeld, ::testing::ValuesIn(kMeldCases));

TEST_F(ClaimDisplayTest, WorkedWindEggPlacesAtFullScale)
{
    dealHand();
    const std::array<std::array<QPointF, 3>, 3> winds{{
        {QPointF(155, 162), QPointF(150, 180), QPointF(145, 198)},
        {QPointF(848, 122), QPointF(814, 122), QPointF(780, 122)},
        {QPointF(937, 548), QPointF(932, 530), QPointF(927, 512)},
    }};
    for (int rel = 1; rel <= 3; ++rel) {
        claim(rel, frames_op::WindEgg, {0x11, 0x12, 0x13});
        for (int k = 0; k < 3; ++k) {
            const ui::Image& tile = image(seat(rel).WindSlots[static_cast<std::size_t>(k)].Image);
            EXPECT_EQ(QPointF(tile.Left(), tile.Top()),
                      winds[static_cast<std::size_t>(rel - 1)][static_cast<std::size_t>(k)])
                << rel << " slot " << k;
        }
    }
}

TEST_F(ClaimDisplayTest, TheSideStepShrinksWithTheSmallScale)
{
    dealHand(kSmall);
    discard(2, 0x23);
    claim(1, frames_op::Peng, {0x23, 0x23, 0x23});
    const SeatRecord& r = seat(1);
    const ui::Image& first = entryImage(1, 2);
    EXPECT_DOUBLE_EQ(first.Left(), r.HandX - 5 * kSmall * 2);
    EXPECT_DOUBLE_EQ(first.Top(), r.HandY + 2 * (27 - 17 * kSmall));
    EXPECT_EQ(first.Width(), 35);
    EXPECT_EQ(first.Height(), 27);
}

TEST_F(ClaimDisplayTest, AnHonourChiKeepsItsThirdTileFaceDownAndLogsIt)
{
    dealHand();
    discard(2, 0x13);
    const int claimed = t().hands.LastTileImage;
    claim(3, frames_op::Chi, {0x11, 0x12, 0x13});
    EXPECT_EQ(image(claimed).PictureId(), pictureOf(116));
    EXPECT_EQ(entryImage(3, 2).PictureId(), pictureOf(tiles::TilePicture(0x11, 3)));
    EXPECT_EQ(t().hands.ChiTileImages, std::vector<int>{claimed});
    EXPECT_EQ(t().hands.ChiTileCodes, std::vector<int>{0x13});
    EXPECT_EQ(t().hands.ChiTileCount, 1);
    EXPECT_EQ(seat(3).Tiles[4].Kind, EntryKind::Chi);
    EXPECT_EQ(seat(3).Tiles[4].Code, 0x13);
}

struct FourthWindCase {
    int rel;
    double dx; // from HandX at scale 1
};

void PrintTo(const FourthWindCase& row, std::ostream* os)
{
    *os << "seat " << row.rel;
}

class FourthWind : public ClaimDisplayTest, public ::testing::WithParamInterface<FourthWindCase> {
protected:
    // The own seat's wind egg and its added North as the own senders leave them: the wind slots
    // and the spare meld entry hold copies of the chosen hand entries.
    void ownWindEgg()
    {
        SeatRecord& own = seat(0);
        client.claims.WindEggChoices[0] = {13, 15, 16}; // East, South, West in the dealt hand
        for (std::size_t k = 0; k < 3; ++k) {
            own.WindSlots[k] =
                own.Tiles[static_cast<std::size_t>(client.claims.WindEggChoices[0][k])];
            own.WindSlots[k].Kind = EntryKind::WindEgg;
        }
        claim(0, frames_op::WindEgg, {0x11, 0x12, 0x13});
        client.claims.KongChoices[0] = 17; // North
        own.Tiles[static_cast<std::size_t>(own.MeldSlot - 2)] = own.Tiles[17];
        own.Tiles[static_cast<std::size_t>(own.MeldSlot - 2)].Kind = EntryKind::AddedKong;
    }
};

TEST_P(FourthWind, JoinsTheSeatsThreeWindsOnItsRow)
{
    const int rel = GetParam().rel;
    dealHand();
    int added = -1;
    if (rel == 0) {
        ownWindEgg();
        added = seat(0).Tiles[17].Image;
    } else {
        claim(rel, frames_op::WindEgg, {0x11, 0x12, 0x13});
        const SeatRecord& r = seat(rel);
        added = r.Tiles[static_cast<std::size_t>(r.First + r.sum - 1)].Image;
    }
    const int sum = seat(rel).sum;
    claim(rel, frames_op::AddedKong, {0, 0, 0x14});
    const SeatRecord& r = seat(rel);
    EXPECT_DOUBLE_EQ(image(added).Left(), r.HandX + GetParam().dx);
    EXPECT_DOUBLE_EQ(image(added).Top(), r.HandY);
    EXPECT_EQ(r.WindSlotCount, 4);
    EXPECT_EQ(r.WindSlots[3].Code, 0x14);
    EXPECT_EQ(r.HonourCount[3], 1);
    EXPECT_EQ(r.WindSetImages[3][0], added);
    EXPECT_EQ(r.sum, sum - 1);
    EXPECT_EQ(image(added).PictureId(), pictureOf(tiles::TilePicture(0x14, rel)));
}

INSTANTIATE_TEST_SUITE_P(Seats, FourthWind,
                         ::testing::Values(FourthWindCase{0, 86}, FourthWindCase{1, 37.8},
                                           FourthWindCase{2, -34}, FourthWindCase{3, -47.8}));

TEST_F(ClaimDisplayTest, AnHonourAlreadyLaidIsStackedOnItsNewestCopyAndAPengOfItTakesItBack)
{
    dealHand();
    claim(3, frames_op::WindEgg, {0x11, 0x12, 0x13});
    const int east = seat(3).WindSetImages[0][0];
    const int added =
        seat(3).Tiles[static_cast<std::size_t>(seat(3).First + seat(3).sum - 1)].Image;
    claim(3, frames_op::AddedKong, {0, 0, 0x11});
    EXPECT_DOUBLE_EQ(image(added).Left(), image(east).Left());
    EXPECT_DOUBLE_EQ(image(added).Top(), image(east).Top() - 18);
    EXPECT_EQ(seat(3).HonourCount[0], 2);
    EXPECT_EQ(seat(3).WindSetImages[0][1], added);
    EXPECT_EQ(seat(3).WindSlotCount, 3) << "the wind slots stay as they were";

    // The left seat pengs that East: the right seat's newest copy is gone.
    claim(1, frames_op::Peng, {0x11, 0x11, 0x11});
    EXPECT_EQ(seat(3).HonourCount[0], 1);
    EXPECT_EQ(entryImage(1, 4).PictureId(), pictureOf(tiles::TilePicture(0x11, 1)));
    // A second peng of the same image finds a single copy and changes nothing.
    claim(1, frames_op::Peng, {0x11, 0x11, 0x11});
    EXPECT_EQ(seat(3).HonourCount[0], 1);
}

TEST_F(ClaimDisplayTest, AnAddedTileWithNoPengKeepsItsPlaceButTakesTheClaimSize)
{
    dealHand();
    const SeatRecord& r = seat(2);
    const int added = r.Tiles[static_cast<std::size_t>(r.First + r.sum - 1)].Image;
    const double left = image(added).Left();
    claim(2, frames_op::AddedKong, {0, 0, 0x17});
    EXPECT_DOUBLE_EQ(image(added).Left(), left);
    EXPECT_EQ(image(added).Width(), 34);
    EXPECT_EQ(image(added).Height(), 40);
    EXPECT_TRUE(image(added).Visible());
    EXPECT_EQ(seat(2).HonourCount[6], 0) << "a dragon never becomes a fourth wind";
    EXPECT_EQ(t().hands.LastTileCode, 0x17);
}

struct OwnCountersCase {
    const char* what;
    int op;
    std::array<int, 3> tiles;
    int sum, first, meldSlot, windSlots;
};

void PrintTo(const OwnCountersCase& row, std::ostream* os)
{
    *os << row.what;
}

class OwnCounters : public ClaimDisplayTest,
                    public ::testing::WithParamInterface<OwnCountersCase> {};

TEST_P(OwnCounters, FollowTheOwnMeld)
{
    const OwnCountersCase& row = GetParam();
    dealHand();
    SeatRecord& own = seat(0);
    // What the own senders leave: the meld slots hold copies of the chosen hand entries.
    client.claims.ChiChoices = {10, 11, 0, 0, 0, 0};
    client.claims.KongChoices[0] = 6;
    client.claims.WindEggChoices[0] = {13, 15, 16};
    for (int k = 0; k < 3; ++k)
        own.Tiles[static_cast<std::size_t>(own.MeldSlot - 2 + k)] =
            own.Tiles[static_cast<std::size_t>(6 + k)];
    const bool claimsADiscard =
        row.op == frames_op::Chi || row.op == frames_op::Peng || row.op == frames_op::ExposedKong;
    if (claimsADiscard)
        discard(1, row.tiles[2]);
    claim(0, row.op, row.tiles);
    EXPECT_EQ(own.sum, row.sum) << row.what;
    EXPECT_EQ(own.First, row.first) << row.what;
    EXPECT_EQ(own.MeldSlot, row.meldSlot) << row.what;
    EXPECT_EQ(own.WindSlotCount, row.windSlots) << row.what;
    EXPECT_FALSE(controls().Words.Visible()) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Melds, OwnCounters,
    ::testing::Values(
        OwnCountersCase{"chi", frames_op::Chi, {0x21, 0x22, 0x23}, 12, 7, 6, 0},
        OwnCountersCase{"peng", frames_op::Peng, {0x41, 0x41, 0x41}, 12, 7, 6, 0},
        OwnCountersCase{"kong", frames_op::ExposedKong, {0x41, 0x41, 0x41}, 11, 7, 6, 0},
        OwnCountersCase{
            "concealed kong", frames_op::ConcealedKong, {0x41, 0x41, 0x41}, 10, 7, 6, 0},
        OwnCountersCase{"added kong", frames_op::AddedKong, {0, 0, 0x41}, 13, 4, 3, 0},
        OwnCountersCase{"winds", frames_op::WindEgg, {0x11, 0x12, 0x13}, 11, 4, 3, 3},
        OwnCountersCase{"dragons", frames_op::WindEgg, {0x15, 0x16, 0x17}, 11, 7, 6, 0}));

} // namespace
