#include "table/hands_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SizeCase {
    TileSizeSet set;
    const char* name;
    TileSizes small; // at 0.78125
};

std::string Text(const TileSizes& sizes)
{
    std::string text;
    for (const TileSize& s : sizes)
        text += ' ' + std::to_string(s.width) + 'x' + std::to_string(s.height);
    return text;
}

const SizeCase kSizeCases[] = {
    {TileSizeSet::Hand, "hand", {{{38, 61}, {27, 52}, {28, 39}, {27, 52}}}},
    {TileSizeSet::WideAcrossHand, "hand, across wider", {{{38, 61}, {27, 52}, {29, 39}, {27, 52}}}},
    {TileSizeSet::Discard, "discard", {{{28, 39}, {38, 27}, {23, 28}, {38, 27}}}},
    {TileSizeSet::Reveal, "reveal", {{{38, 47}, {35, 27}, {28, 30}, {35, 27}}}},
    {TileSizeSet::Claim, "claim", {{{35, 47}, {35, 27}, {27, 31}, {35, 27}}}},
    {TileSizeSet::SnapshotMeld, "snapshot meld", {{{35, 44}, {35, 27}, {27, 31}, {35, 27}}}},
};

TEST(TileSizes, EverySetAtTheSmallScaleRoundsHalvesToEven)
{
    for (const auto& c : kSizeCases) {
        SCOPED_TRACE(c.name);
        const TileSizes scaled = ScaledTileSizes(c.set, 0.78125, 0.78125);
        EXPECT_EQ(scaled, c.small) << "got" << Text(scaled);
        EXPECT_EQ(ScaledTileSizes(c.set, 1, 1), DesignTileSizes(c.set)) << "scale 1";
    }
}

TEST(TileSizes, AHalfGoesToTheEvenNeighbourNotAwayFromZero)
{
    const TileSizes half = ScaledTileSizes(TileSizeSet::Claim, 0.5, 0.5);
    EXPECT_EQ(half[1].width, 22) << "45 x 0.5 = 22.5";
    EXPECT_EQ(half[1].height, 18) << "35 x 0.5 = 17.5";
}

TEST(TileSizes, SetTileSizesWritesTheFourSeats)
{
    HandsModel hands;
    hands.SetTileSizes(TileSizeSet::Discard, 0.78125, 0.78125);
    EXPECT_EQ(hands.TileWidth, (std::array<int, 4>{28, 38, 23, 38}));
    EXPECT_EQ(hands.TileHeight, (std::array<int, 4>{39, 27, 28, 27}));
    hands.SetTileSizes(TileSizeSet::Hand, 1, 1);
    EXPECT_EQ(hands.TileWidth, (std::array<int, 4>{48, 35, 36, 35}));
    EXPECT_EQ(hands.TileHeight, (std::array<int, 4>{78, 66, 50, 66}));
}

} // namespace
