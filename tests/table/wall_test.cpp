#include "app/client.h"
#include "core/vb.h"
#include "support/test_platform.h"
#include "table/walls.h"

#include <QTemporaryDir>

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

// The hand start marks the dealer's seat record too, so it runs on a client's table.
class HandStartWall : public ::testing::Test {
protected:
    HandStartWall() : client(testPlatform(dir.path())) {}
    QTemporaryDir dir;
    Client client;
    Table& table = client.table;
};

TEST_F(HandStartWall, PositionsFromDealerAndDice)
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
        table.ClearSeatRecords();
        table.walls.StartWall(c.dealer, c.dice);
        EXPECT_EQ(table.walls.WallFront, c.front);
        EXPECT_EQ(table.walls.WallBack, c.back);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(table.hands.custom[r].IsDealer, r == c.dealer ? -1 : 0) << "seat " << r;
    }
}

TEST_F(HandStartWall, ADealerOutsideTheFourSeatsIsAnError)
{
    EXPECT_THAT([&] { table.walls.StartWall(4, {1, 1, 1, 1}); }, OutOfRange());
    EXPECT_THAT([&] { table.walls.StartWall(-1, {1, 1, 1, 1}); }, OutOfRange());
}

std::vector<int> Walk(int start, int (WallsModel::*take)(), int steps, bool fromFront)
{
    WallsModel walls;
    (fromFront ? walls.WallFront : walls.WallBack) = start;
    std::vector<int> taken;
    for (int i = 0; i < steps; ++i)
        taken.push_back((walls.*take)());
    taken.push_back(fromFront ? walls.WallFront : walls.WallBack);
    return taken;
}

TEST(Wall, TheBackTakesBothTilesOfAStackThenStepsOneStackBack)
{
    EXPECT_EQ(Walk(1, &WallsModel::TakeFromBack, 4, false),
              (std::vector<int>{1, 134, 135, 132, 133}))
        << "from wall 0 into wall 3";
    EXPECT_EQ(Walk(40, &WallsModel::TakeFromBack, 4, false),
              (std::vector<int>{40, 41, 38, 39, 36}));
}

TEST(Wall, TheFrontRunsOnPastImage135)
{
    EXPECT_EQ(Walk(133, &WallsModel::TakeFromFront, 4, true),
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
        WallsModel walls;
        for (const auto& [image, mark] : c.marks)
            walls.WallTiles[image] = mark;
        walls.WallFront = c.front;
        walls.WallBack = c.back;
        walls.SkipTakenOut();
        EXPECT_EQ(walls.WallFront, c.frontAfter);
        EXPECT_EQ(walls.WallBack, c.backAfter);
    }
}

TEST(Wall, AWallWithEveryImageTakenOutIsAnErrorNotAHang)
{
    WallsModel walls;
    walls.WallTiles.fill(1);
    EXPECT_THAT([&] { walls.SkipTakenOut(); }, OutOfRange());
}

TEST(Wall, TheFifthSingleDrawEndsTheDeal)
{
    WallsModel walls;
    walls.NextDrawFromFront = 0;
    for (int group = 0; group < 12; ++group)
        walls.EndDraw(4);
    EXPECT_EQ(walls.NextDrawFromFront, -1) << "every draw ends with the front next";
    for (int draw = 1; draw <= 4; ++draw) {
        walls.EndDraw(1);
        EXPECT_EQ(walls.MarkedTile, -1) << "single draw " << draw;
    }
    walls.EndDraw(1);
    EXPECT_EQ(walls.MarkedTile, 1);
    walls.MarkedTile = 0x33; // set by a snapshot: later draws leave it
    walls.EndDraw(1);
    EXPECT_EQ(walls.MarkedTile, 0x33);
    EXPECT_EQ(walls.SingleDrawCount, 6);
}

TEST(Wall, APositionOutsideTheWallIsAnError)
{
    WallsModel walls;
    walls.WallFront = 136;
    EXPECT_THAT([&] { walls.TakeFromFront(); }, OutOfRange());
    walls.WallBack = -1;
    EXPECT_THAT([&] { walls.TakeFromBack(); }, OutOfRange());
}

} // namespace
