// The stacking order after an announced operation: the acting seat's concealed row, its bubble
// and word on top, and the side seats' wind eggs after an added kong.

#include "claim_display_fixture.h"

namespace {

class RowOrder : public ClaimDisplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RowOrder, TheConcealedRowLiesUnderTheBubbleAndTheWord)
{
    const int rel = GetParam();
    dealHand();
    // Scramble the row first, so that only the re-stacking can put it in order.
    const SeatRecord& r = seat(rel);
    for (int k = r.First; k < r.First + r.sum; k += 2)
        image(r.Tiles[static_cast<std::size_t>(k)].Image).ZOrder(k % 4 == 0 ? 0 : 1);
    controls().Words.ZOrder(1);
    claim(rel, frames::claim_op::Ting);

    std::vector<int> ranks;
    for (int k = r.First; k < r.First + r.sum; ++k)
        ranks.push_back(rankOfImage(r.Tiles[static_cast<std::size_t>(k)].Image));
    for (std::size_t k = 1; k < ranks.size(); ++k) {
        if (rel == 1)
            EXPECT_GT(ranks[k], ranks[k - 1]) << "each tile over the one before it, " << k;
        else
            EXPECT_LT(ranks[k], ranks[k - 1]) << "each tile under the one before it, " << k;
    }
    const int bubble = rank(controls().Speak[rel - 1]);
    EXPECT_GT(bubble, *std::max_element(ranks.begin(), ranks.end()));
    EXPECT_EQ(rank(controls().Words), bubble + 1) << "the word right over its bubble";
    // Only the jade exchange button, which every dispatched frame brings forward, lies above it.
    const auto& all = controls().Words.surface()->controls();
    EXPECT_EQ(all.back(), &controls().ImgJadeExch);
    EXPECT_EQ(all[all.size() - 2], &controls().Words);
}

INSTANTIATE_TEST_SUITE_P(Seats, RowOrder, ::testing::Values(1, 2, 3));

TEST_F(ClaimDisplayTest, TheOwnSeatsOperationRestacksNothing)
{
    dealHand();
    std::vector<int> before;
    for (int i = 0; i < 136; ++i)
        before.push_back(rankOfImage(i));
    claim(0, frames::claim_op::Ting);
    for (int i = 0; i < 136; ++i)
        ASSERT_EQ(rankOfImage(i), before[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ClaimDisplayTest, AnEmptyRowAcrossLeavesOnlyTheBubbleAndWordToBringForward)
{
    dealHand();
    seat(2).sum = 0;
    claim(2, frames::claim_op::Pass);
    const auto& all = controls().Words.surface()->controls();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[all.size() - 3], &controls().Speak[1]);
    EXPECT_EQ(all[all.size() - 2], &controls().Words);
}

TEST_F(ClaimDisplayTest, TheLeftSeatsAddedHonourLiesOverItsFirstCopyWhichGoesBehind)
{
    dealHand();
    claim(1, frames::claim_op::WindEgg, {0x11, 0x12, 0x13});
    claim(1, frames::claim_op::AddedKong, {0, 0, 0x11});
    const SeatRecord& r = seat(1);
    const int east0 = r.WindSetImages[0][0];
    const int east1 = r.WindSetImages[0][1];
    const int south = r.WindSetImages[1][0];
    const int west = r.WindSetImages[2][0];
    // Sent to the back in slot order 3..0: East's first copy lowest of all.
    EXPECT_EQ(rankOfImage(east0), 0);
    EXPECT_EQ(rankOfImage(south), 1);
    EXPECT_EQ(rankOfImage(west), 2);
    EXPECT_GT(rankOfImage(east1), rankOfImage(west));
    EXPECT_GT(rankOfImage(r.Tiles[static_cast<std::size_t>(r.First)].Image), rankOfImage(east1))
        << "the concealed row then comes forward";
}

TEST_F(ClaimDisplayTest, TheRightSeatsWindsComeForwardSlotTwoFirstAndTheFourthLast)
{
    dealHand();
    claim(3, frames::claim_op::WindEgg, {0x11, 0x12, 0x13});
    claim(3, frames::claim_op::AddedKong, {0, 0, 0x14});
    const SeatRecord& r = seat(3);
    const int east = rankOfImage(r.WindSetImages[0][0]);
    const int south = rankOfImage(r.WindSetImages[1][0]);
    const int west = rankOfImage(r.WindSetImages[2][0]);
    const int north = rankOfImage(r.WindSetImages[3][0]);
    EXPECT_LT(west, south);
    EXPECT_LT(south, east);
    EXPECT_LT(east, north);
    EXPECT_GT(rank(controls().Speak[2]), north);
}

} // namespace
