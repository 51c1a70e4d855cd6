#include "core/vb.h"
#include "table/table_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A call that ends in the error exit with "subscript out of range".
auto OutOfRange()
{
    return testing::Throws<vb::Error>(
        testing::Property(&vb::Error::number, testing::Eq(vb::kSubscriptOutOfRange)));
}

struct HandStartCase {
    const char* what;
    int dealer;
    std::array<int, 4> dice;
    int front;
    int back;
};

TEST(Wall, PositionsAtHandStartFromDealerAndDice)
{
    const HandStartCase cases[] = {
        {"own seat deals", 0, {4, 5, 6, 6}, 42, 40},
        {"the seat across deals, the same stack", 2, {1, 1, 1, 1}, 42, 40},
        {"the seat across deals, past image 135", 2, {6, 6, 6, 6}, 14, 12},
        {"stack 68 is stack 0 again", 2, {6, 6, 3, 2}, 0, 134},
        {"left seat deals", 1, {1, 2, 3, 4}, 2 * (3 * 17 + 10), 2 * (3 * 17 + 10) - 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TableModel table;
        table.StartWall(c.dealer, c.dice);
        EXPECT_EQ(table.WallFront, c.front);
        EXPECT_EQ(table.WallBack, c.back);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(table.custom[r].IsDealer, r == c.dealer ? -1 : 0) << "seat " << r;
    }
}

TEST(Wall, ADealerOutsideTheFourSeatsIsAnError)
{
    TableModel table;
    EXPECT_THAT([&] { table.StartWall(4, {1, 1, 1, 1}); }, OutOfRange());
    EXPECT_THAT([&] { table.StartWall(-1, {1, 1, 1, 1}); }, OutOfRange());
}

std::vector<int> Walk(int start, int (TableModel::*take)(), int steps, bool fromFront)
{
    TableModel table;
    (fromFront ? table.WallFront : table.WallBack) = start;
    std::vector<int> taken;
    for (int i = 0; i < steps; ++i)
        taken.push_back((table.*take)());
    taken.push_back(fromFront ? table.WallFront : table.WallBack);
    return taken;
}

TEST(Wall, TheBackTakesBothTilesOfAStackThenStepsOneStackBack)
{
    EXPECT_EQ(Walk(1, &TableModel::TakeFromBack, 4, false),
              (std::vector<int>{1, 134, 135, 132, 133}))
        << "from wall 0 into wall 3";
    EXPECT_EQ(Walk(40, &TableModel::TakeFromBack, 4, false),
              (std::vector<int>{40, 41, 38, 39, 36}));
}

TEST(Wall, TheFrontRunsOnPastImage135)
{
    EXPECT_EQ(Walk(133, &TableModel::TakeFromFront, 4, true),
              (std::vector<int>{133, 134, 135, 0, 1}));
}

struct SkipCase {
    const char* what;
    std::vector<std::pair<int, int>> marks; // image, mark
    int front, back;                        // before
    int frontAfter, backAfter;
};

TEST(Wall, DrawsStepPastImagesTakenOutOfTheWall)
{
    const SkipCase cases[] = {
        {"nothing marked", {}, 10, 40, 10, 40},
        {"marks 1 and 2 at the front", {{10, 1}, {11, 2}}, 10, 40, 12, 40},
        {"mark 3 stays in the wall", {{10, 3}}, 10, 40, 10, 40},
        {"front wraps past 135", {{135, 1}, {0, 2}}, 135, 40, 1, 40},
        {"the back skips the stack before", {{40, 1}, {41, 2}}, 10, 40, 10, 38},
        {"the back crosses into wall 3", {{1, 2}}, 10, 1, 10, 134},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TableModel table;
        for (const auto& [image, mark] : c.marks)
            table.WallTiles[image] = mark;
        table.WallFront = c.front;
        table.WallBack = c.back;
        table.SkipTakenOut();
        EXPECT_EQ(table.WallFront, c.frontAfter);
        EXPECT_EQ(table.WallBack, c.backAfter);
    }
}

TEST(Wall, AWallWithEveryImageTakenOutIsAnErrorNotAHang)
{
    TableModel table;
    table.WallTiles.fill(1);
    EXPECT_THAT([&] { table.SkipTakenOut(); }, OutOfRange());
}

TEST(Wall, TheFifthSingleDrawEndsTheDeal)
{
    TableModel table;
    table.NextDrawFromFront = 0;
    for (int group = 0; group < 12; ++group)
        table.EndDraw(4);
    EXPECT_EQ(table.NextDrawFromFront, -1) << "every draw ends with the front next";
    for (int draw = 1; draw <= 4; ++draw) {
        table.EndDraw(1);
        EXPECT_EQ(table.MarkedTile, -1) << "single draw " << draw;
    }
    table.EndDraw(1);
    EXPECT_EQ(table.MarkedTile, 1);
    table.MarkedTile = 0x33; // set by a snapshot: later draws leave it
    table.EndDraw(1);
    EXPECT_EQ(table.MarkedTile, 0x33);
    EXPECT_EQ(table.SingleDrawCount, 6);
}

TEST(Wall, APositionOutsideTheWallIsAnError)
{
    TableModel table;
    table.WallFront = 136;
    EXPECT_THAT([&] { table.TakeFromFront(); }, OutOfRange());
    table.WallBack = -1;
    EXPECT_THAT([&] { table.TakeFromBack(); }, OutOfRange());
}

} // namespace
