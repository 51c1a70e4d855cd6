#include "table/hands_model.h"
#include "table/wall_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

namespace {

struct PlaceCase {
    int image;
    double left, top, width, height;
};

std::array<wall::Place, wall::kImages> Parked(double scale)
{
    HandsModel hands;
    hands.SetTileSizes(TileSizeSet::Discard, scale, scale);
    return wall::ParkedPlaces(hands.TileWidth, hands.TileHeight, scale, scale);
}

TEST(WallLayout, ParkedPlacesAtBothScales)
{
    const PlaceCase full[] = {
        {0, 809, 476, 36, 50},   {1, 809, 498, 36, 50},   {32, 233, 476, 36, 50},
        {34, 164, 476, 48, 35},  {66, 228, 236, 48, 35},  {67, 228, 256, 48, 35},
        {68, 236, 192, 30, 36},  {101, 716, 208, 30, 36}, {102, 748, 192, 48, 35},
        {134, 812, 432, 48, 35}, {135, 812, 452, 48, 35},
    };
    const auto places = Parked(1);
    for (const auto& c : full) {
        SCOPED_TRACE(testing::Message() << "scale 1, image " << c.image);
        const wall::Place& p = places[c.image];
        EXPECT_EQ(p.left, c.left);
        EXPECT_EQ(p.top, c.top);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
    // At 0.78125 the corners are scaled but the steps along the bottom and top walls are whole
    // tile widths (28 and 23 pixels).
    const PlaceCase small[] = {
        {0, 632.03125, 371.875, 28, 39},
        {33, 632.03125 - 16 * 28, 371.875 + 22 * 0.78125, 28, 39},
        {67, 164 * 0.78125 + 16 * 3.125, 371.875 - 16 * 11.71875 + 15.625, 38, 27},
        {100, 184.375 + 16 * 23, 150, 23, 28},
    };
    const auto smallPlaces = Parked(0.78125);
    for (const auto& c : small) {
        SCOPED_TRACE(testing::Message() << "scale 0.78125, image " << c.image);
        const wall::Place& p = smallPlaces[c.image];
        EXPECT_DOUBLE_EQ(p.left, c.left);
        EXPECT_DOUBLE_EQ(p.top, c.top);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
}

// Rank of every image from the back (0) after the restacking, starting from the order in which
// the images were created: 1..135 each brought to the front, then image 0.
std::array<int, wall::kImages> StackRanks()
{
    std::list<int> order;
    for (int i = 1; i < wall::kImages; ++i)
        order.push_back(i);
    order.push_back(0);
    for (const wall::StackingStep& step : wall::ParkingStacking()) {
        order.remove(step.image);
        if (step.toFront)
            order.push_back(step.image);
        else
            order.push_front(step.image);
    }
    std::array<int, wall::kImages> rank{};
    int r = 0;
    for (int image : order)
        rank[image] = r++;
    return rank;
}

TEST(WallLayout, UpperTilesCoverLowerTilesAndNearStacksCoverFarOnes)
{
    const auto rank = StackRanks();
    for (int image = 0; image < wall::kImages; image += 2)
        EXPECT_GT(rank[image], rank[image + 1]) << "upper tile " << image;
    for (int s = 0; s + 1 < wall::kStacksPerWall; ++s) {
        EXPECT_GT(rank[34 + 2 * s + 1], rank[34 + 2 * s + 2])
            << "left wall: stack " << s << " is nearer than stack " << s + 1;
        EXPECT_GT(rank[102 + 2 * s + 3], rank[102 + 2 * s])
            << "right wall: stack " << s + 1 << " is nearer than stack " << s;
    }
    EXPECT_EQ(rank[71], 0) << "the top wall's first lower tiles go to the very back";
    EXPECT_EQ(rank[69], 1);
}

} // namespace
