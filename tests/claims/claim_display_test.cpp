// The common part of an announced operation: the claim sizes, the bubble and its word, the voices,
// the ting mark, the win, and the frames the display refuses.

#include "claim_display_fixture.h"
#include "settlement/score_windows.h"

namespace {

constexpr double kSmall = 0.78125;

struct BubbleCase {
    double scale;
    int rel;
    double left, top; // the bubble's place
    double wordWidth, wordHeight;
};

void PrintTo(const BubbleCase& row, std::ostream* os)
{
    *os << "seat " << row.rel << " at scale " << row.scale;
}

class ClaimBubble : public ClaimDisplayTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(ClaimBubble, TheActingSeatsBubbleShowsTheWordInsideItAndHidesTheOthers)
{
    const BubbleCase& row = GetParam();
    dealHand(row.scale);
    for (int k = 0; k < 3; ++k)
        controls().Speak[k].setVisible(true);
    client.claims.BubbleTicks = 17;
    claim(row.rel, frames_op::Ting);

    const double s = row.scale;
    const ui::Image& bubble = controls().Speak[row.rel - 1];
    const ui::Image& word = controls().Words;
    EXPECT_DOUBLE_EQ(bubble.Left(), row.left);
    EXPECT_DOUBLE_EQ(bubble.Top(), row.top);
    EXPECT_DOUBLE_EQ(bubble.Width(), 81 * s);
    EXPECT_DOUBLE_EQ(bubble.Height(), 81 * s);
    EXPECT_DOUBLE_EQ(word.Left(), row.left + 0.17 * 81 * s);
    EXPECT_DOUBLE_EQ(word.Top(), row.top + 0.24 * 81 * s);
    EXPECT_DOUBLE_EQ(word.Width(), row.wordWidth * s);
    EXPECT_DOUBLE_EQ(word.Height(), row.wordHeight * s);
    EXPECT_TRUE(bubble.Visible());
    EXPECT_TRUE(word.Visible());
    EXPECT_EQ(word.PictureId(), 948 + 10 * row.rel) << "听 in the seat's word set";
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(controls().Speak[k].Visible(), k == row.rel - 1) << k;
    EXPECT_GT(rank(word), rank(bubble));
    EXPECT_TRUE(client.claims.ClaimBubbleOn);
    EXPECT_EQ(client.claims.ClaimBubbleIndex, row.rel - 1);
    EXPECT_EQ(client.claims.BubbleTicks, 0);
    EXPECT_TRUE(controls().imgTing[row.rel].Visible());
    EXPECT_EQ(client.claims.TingFlag, 0) << "only the own ting sets the flag";

    // Two seconds of ticks later the scheduler takes the bubble away.
    tick(40);
    EXPECT_FALSE(bubble.Visible());
    EXPECT_FALSE(word.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    SeatsAndScales, ClaimBubble,
    ::testing::Values(BubbleCase{1, 1, 8, 280, 90, 67}, BubbleCase{1, 2, 346, 129.6, 79, 79},
                      BubbleCase{1, 3, 896, 280, 90, 67},
                      BubbleCase{kSmall, 1, 8 * kSmall, 280 * kSmall, 90, 67},
                      BubbleCase{kSmall, 2, 270.3125, 101.25, 79, 79},
                      BubbleCase{kSmall, 3, 896 * kSmall, 280 * kSmall, 90, 67}));

TEST_F(ClaimDisplayTest, EveryOperationSetsTheClaimSizesAtItsScale)
{
    for (double s : {1.0, kSmall}) {
        dealHand(s);
        claim(1, frames_op::Pass);
        const std::array<std::array<int, 2>, 4> sizes =
            s == 1 ? std::array<std::array<int, 2>, 4>{{{45, 60}, {45, 35}, {34, 40}, {45, 35}}}
                   : std::array<std::array<int, 2>, 4>{{{35, 47}, {35, 27}, {27, 31}, {35, 27}}};
        for (std::size_t r = 0; r < 4; ++r) {
            EXPECT_EQ(t().hands.TileWidth[r], sizes[r][0]) << s << " seat " << r;
            EXPECT_EQ(t().hands.TileHeight[r], sizes[r][1]) << s << " seat " << r;
        }
    }
}

struct WordCase {
    int rel;
    int op;
    std::array<int, 3> tiles;
    int discardBy; // a seat whose discard is claimed first, -1 none
    int picture;
    const char* voice; // the suffix of the acting seat's voice file, "" for none
};

void PrintTo(const WordCase& row, std::ostream* os)
{
    *os << "seat " << row.rel << " op " << row.op;
}

class ClaimWord : public ClaimDisplayTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(ClaimWord, TheWordAndTheVoiceFollowTheOperation)
{
    const WordCase& row = GetParam();
    dealHand();
    if (row.discardBy >= 0)
        discard(row.discardBy, row.tiles[2]);
    soundOn();
    claim(row.rel, row.op, row.tiles);

    EXPECT_EQ(controls().Words.PictureId(), row.picture);
    const Media& m = client.media;
    EXPECT_TRUE(soundLoaded(m.SoundNames[2])) << "the discard effect starts first";
    if (*row.voice)
        EXPECT_TRUE(soundLoaded(
            m.VoiceFile(client.table.seats.SeatVoice(row.rel), QString::fromLatin1(row.voice))));
    else
        EXPECT_EQ(recordedSound(client).buffer(SoundBuffer::Main).path, QString())
            << "an empty voice stops the effect";
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ClaimWord,
    ::testing::Values(WordCase{1, frames_op::Peng, {0x23, 0x23, 0x23}, 2, 951, "02"},
                      WordCase{2, frames_op::Hu, {0, 0, 0}, -1, 967, "04"},
                      WordCase{3, frames_op::Ting, {0, 0, 0}, -1, 978, ""},
                      WordCase{3, frames_op::Chi, {0x27, 0x28, 0x29}, 2, 970, "01"},
                      WordCase{2, frames_op::ExposedKong, {0x45, 0x45, 0x45}, 1, 962, "03"},
                      WordCase{1, frames_op::ConcealedKong, {0, 0, 0x86}, -1, 953, "03"},
                      WordCase{3, frames_op::WindEgg, {0x11, 0x12, 0x13}, -1, 972, "03"}));

TEST_F(ClaimDisplayTest,
       AnUnknownOperationShowsTheBubbleWithTheLastWordAndAPassOnlyRestartsTheCount)
{
    dealHand();
    claim(1, frames_op::Ting);
    claim(2, 256);
    EXPECT_TRUE(controls().Speak[1].Visible());
    EXPECT_FALSE(controls().Speak[0].Visible());
    EXPECT_EQ(controls().Words.PictureId(), 958) << "the left seat's 听 is still loaded";

    tick(30);
    claim(3, frames_op::Pass);
    EXPECT_FALSE(controls().Speak[1].Visible()) << "a pass hides the other seats' bubbles";
    EXPECT_FALSE(controls().Speak[2].Visible()) << "and shows none of its own";
    EXPECT_EQ(client.claims.ClaimBubbleIndex, 2);
    EXPECT_EQ(client.claims.BubbleTicks, 0);
}

TEST_F(ClaimDisplayTest, TheOwnSeatShowsNoBubbleButItsTingAndItsWinVoice)
{
    dealHand();
    soundOn();
    claim(0, frames_op::Ting);
    EXPECT_TRUE(controls().imgTing[0].Visible());
    EXPECT_EQ(client.claims.TingFlag, vb::kTrue);
    EXPECT_FALSE(controls().Words.Visible());
    EXPECT_TRUE(recordedSound(client).log.isEmpty()) << "the own buttons play their voices";

    deliver(frames::winOperation(mask(0)));
    EXPECT_TRUE(
        soundLoaded(client.media.VoiceFile(client.table.seats.SeatVoice(0), QStringLiteral("04"))));
    EXPECT_FALSE(soundLoaded(client.media.SoundNames[2])) << "no discard effect for the own seat";
    EXPECT_FALSE(controls().Words.Visible());
}

TEST_F(ClaimDisplayTest, OnlyTheFirstWinIsShownAndItsSeatsNameTurnsRed)
{
    dealHand();
    deliver(frames::winOperation(mask(2)));
    EXPECT_EQ(t().hands.WinnerSeat, 2);
    const auto colours = [&] {
        std::array<std::int32_t, 4> shown{};
        for (int i = 0; i < 4; ++i)
            shown[static_cast<std::size_t>(i)] =
                static_cast<std::int32_t>(client.settlement.Score().ID[i].ForeColor());
        return shown;
    };
    const std::array<std::int32_t, 4> marked{0xFF00, 0xFF00, 0xFF, 0xFF00};
    EXPECT_EQ(colours(), marked);
    EXPECT_EQ(client.settlement.sheet.IDColor, marked) << "the sheet keeps them for the board";

    deliver(frames::winOperation(mask(3)));
    EXPECT_EQ(t().hands.WinnerSeat, 2);
    EXPECT_EQ(colours(), marked);
    EXPECT_EQ(controls().Words.PictureId(), 977) << "the second hu still shows its word";
}

TEST_F(ClaimDisplayTest, AnOwnWinOnADiscardLaysTheTileBesideTheHand)
{
    dealHand();
    discard(0, 0x45); // the server discards for the own seat: thirteen left
    ASSERT_EQ(seat(0).sum, 13);
    discard(3, 0x29);
    const int won = t().hands.LastTileImage;
    deliver(frames::winOperation(mask(0)));
    const SeatRecord& own = seat(0);
    const ui::Image& last = entryImage(0, own.First + own.sum - 1);
    EXPECT_DOUBLE_EQ(image(won).Left(), last.Left() + 48);
    EXPECT_DOUBLE_EQ(image(won).Top(), own.HandY);
    EXPECT_EQ(image(won).Width(), 48);
    EXPECT_EQ(image(won).Height(), 78);
    EXPECT_EQ(image(won).PictureId(), pictureOf(9 * 1 + 9 - 1)) << "the upright face of 0x29";
    EXPECT_EQ(t().hands.WinnerSeat, 0);
}

TEST_F(ClaimDisplayTest, ASelfDrawnOwnWinMovesNoTile)
{
    dealHand(kSmall);
    std::vector<double> lefts;
    for (int i = 0; i < 136; ++i)
        lefts.push_back(image(i).Left());
    deliver(frames::winOperation(mask(0)));
    for (int i = 0; i < 136; ++i)
        ASSERT_EQ(image(i).Left(), lefts[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(t().hands.TileWidth[0], 38) << "the own hand size at the small scale";
    EXPECT_EQ(t().hands.TileHeight[0], 61);
}

struct RefusedCase {
    const char* what;
    int op;
    std::array<int, 3> tiles;
    int seatByte; // 0: the acting seat's own mask
};

void PrintTo(const RefusedCase& row, std::ostream* os)
{
    *os << row.what;
}

class RefusedFrame : public ClaimDisplayTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFrame, IsDroppedBeforeAnythingIsShown)
{
    const RefusedCase& row = GetParam();
    dealHand();
    discard(2, 0x23);
    const SeatRecord before = seat(1);
    const int picture = controls().Words.PictureId();
    deliver(frames::claimOperation(row.seatByte ? row.seatByte : mask(1), row.op, row.tiles));
    EXPECT_EQ(seat(1).First, before.First) << row.what;
    EXPECT_EQ(seat(1).sum, before.sum) << row.what;
    EXPECT_EQ(seat(1).Tiles, before.Tiles) << row.what;
    EXPECT_FALSE(controls().Speak[0].Visible()) << row.what;
    EXPECT_EQ(controls().Words.PictureId(), picture) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedFrame,
    ::testing::Values(
        RefusedCase{"a suit nibble of two bits", frames_op::Peng, {0x63, 0x63, 0x63}, 0},
        RefusedCase{"an honour above White", frames_op::Peng, {0x18, 0x18, 0x18}, 0},
        RefusedCase{"a suit nibble of none", frames_op::AddedKong, {0, 0, 0x05}, 0},
        RefusedCase{"a wind egg of suit tiles", frames_op::WindEgg, {0x21, 0x22, 0x23}, 0},
        RefusedCase{"a seat byte of two seats", frames_op::Ting, {0, 0, 0}, 3},
        RefusedCase{"a seat byte of no seat", frames_op::Ting, {0, 0, 0}, 0x10}));

TEST_F(ClaimDisplayTest, AClaimTileWithNoRankOrABrokenRecordTakesTheErrorExit)
{
    dealHand();
    EXPECT_EQ(endStatus([&] { claim(1, frames_op::ConcealedKong, {0, 0, 0x20}); }), 1);
    EXPECT_EQ(endStatus([&] { claim(1, frames_op::AddedKong, {0, 0, 0x1A}); }), 1);

    dealHand();
    t().hands.LastTileImage = -1; // nothing was discarded to claim
    EXPECT_EQ(endStatus([&] { claim(1, frames_op::Peng, {0x23, 0x23, 0x23}); }), 1);

    dealHand();
    seat(2).sum = 1; // a hand too small for the meld it announces
    seat(2).First = 27;
    EXPECT_EQ(endStatus([&] { claim(2, frames_op::ExposedKong, {0x23, 0x23, 0x23}); }), 1);
}

} // namespace
