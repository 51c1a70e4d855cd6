#include "app/client.h"
#include "core/vb.h"
#include "session/session.h"
#include "support/test_platform.h"
#include "table/hands_model.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Hands in the middle of a hand: every field the resets touch is off its reset value.
void DirtyHands(HandsModel& hands)
{
    for (int r = 0; r < 4; ++r) {
        SeatRecord& s = hands.custom[r];
        s.name = QStringLiteral("p%1").arg(r);
        s.seat = static_cast<std::uint8_t>(1 << r);
        s.CoinTotal = 500;
        s.IsDealer = -1;
        for (TileEntry& e : s.Tiles)
            e = {EntryKind::Peng, 0x25, 77};
        s.MeldSlot = 10;
        s.First = 10;
        s.sum = 5;
        s.ScanStart = 2;
        s.RedDragonCount = 1;
        s.MarkedTileCount = 2;
        s.WindSlotCount = 3;
        for (TileEntry& e : s.WindSlots)
            e = {EntryKind::WindEgg, 0x11, 90};
        s.HonourCount.fill(2);
        for (auto& copies : s.WindSetImages)
            copies.fill(5);
        s.HandX = s.HandY = s.DiscardX = s.DiscardY = s.DiscardRowX = s.DiscardRowY = 999;
    }
    hands.RevealedTiles[2][5] = 0x33;
    hands.RightDiscardImages[23] = 60;
    hands.RightDiscardImages[30] = 61;
    hands.RightDiscardCount = 31;
    hands.SpecialTileImages[3][7] = 12;
    hands.WinnerSeat = 2;
    hands.HandStarted = 1;
    hands.LastTileImage = 40;
    hands.PrevBlinkImage = 40;
    hands.TileRaised = 1;
    hands.RaisedIndex = 0x24;
}

// A table in the middle of a hand: its hands, walls and seat count too.
void Dirty(Table& t)
{
    DirtyHands(t.hands);
    t.walls.MarkedTile = 1;
    t.walls.NextDrawFromFront = 0;
    t.seats.SeatedCount = 4;
}

class ClientTable : public ::testing::Test {
protected:
    ClientTable() : client(testPlatform(dir.path())) {}
    QTemporaryDir dir;
    Client client;
};

TEST_F(ClientTable, ClearingEmptiesEveryRecordButKeepsSeatsAndPositions)
{
    Table& t = client.table;
    Dirty(t);
    t.ClearSeatRecords();
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(testing::Message() << "RelSeat " << r);
        const SeatRecord& s = t.hands.custom[r];
        EXPECT_EQ(s.MeldSlot, r == 0 ? 3 : 4);
        EXPECT_EQ(s.First, 4);
        EXPECT_EQ(s.sum, 0);
        EXPECT_EQ(s.CoinTotal, 0);
        EXPECT_EQ(s.IsDealer, 0);
        EXPECT_EQ(s.ScanStart + s.RedDragonCount + s.MarkedTileCount + s.WindSlotCount, 0);
        for (const TileEntry& e : s.Tiles)
            EXPECT_EQ(e, (TileEntry{EntryKind::Free, 0x25, -1})) << "the code stays";
        for (const TileEntry& e : s.WindSlots)
            EXPECT_EQ(e, (TileEntry{EntryKind::Free, 0x11, -1}));
        EXPECT_EQ(s.HonourCount, (std::array<int, 9>{}));
        for (const auto& copies : s.WindSetImages)
            EXPECT_EQ(copies, (std::array<int, 4>{-1, -1, -1, -1}));
        EXPECT_EQ(s.name, QStringLiteral("p%1").arg(r));
        EXPECT_EQ(s.seat, 1 << r);
        EXPECT_EQ(s.HandX, 999) << "positions belong to the display reset";
    }
    EXPECT_EQ(t.walls.MarkedTile, -1);
    EXPECT_EQ(t.walls.NextDrawFromFront, -1);
    EXPECT_EQ(t.seats.SeatedCount, 0);
    EXPECT_EQ(t.hands.WinnerSeat, -1);
    EXPECT_EQ(t.hands.RevealedTiles[2][5], 0);
    EXPECT_EQ(t.hands.RightDiscardCount, 0);
    for (int image : t.hands.RightDiscardImages)
        ASSERT_EQ(image, 0) << "0, not -1";
    EXPECT_EQ(t.hands.SpecialTileImages[3][7], 0);
    EXPECT_EQ(t.hands.HandStarted, 1) << "only SetInit clears it";
}

struct AnchorCase {
    double scale;
    std::array<std::array<int, 4>, 4> anchors; // HandX, HandY, DiscardX, DiscardY by RelSeat
    std::array<int, 4> width, height;
};

TEST(SeatRecords, ClearingTheDisplayAnchorsEverySeatAtBothScales)
{
    const AnchorCase cases[] = {
        {1,
         {{{50, 574, 358, 438}, {150, 180, 287, 238}, {780, 122, 635, 238}, {942, 530, 758, 438}}},
         {36, 48, 30, 48},
         {50, 35, 36, 35}},
        {0.78125,
         {{{39, 448, 280, 342}, {117, 141, 224, 186}, {609, 95, 496, 186}, {736, 414, 592, 342}}},
         {28, 38, 23, 38},
         {39, 27, 28, 27}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        HandsModel hands;
        DirtyHands(hands);
        hands.ClearSeatAnchors(c.scale, c.scale);
        for (int r = 0; r < 4; ++r) {
            const SeatRecord& s = hands.custom[r];
            EXPECT_EQ((std::array<int, 4>{s.HandX, s.HandY, s.DiscardX, s.DiscardY}), c.anchors[r])
                << "RelSeat " << r;
            EXPECT_EQ(s.DiscardRowX, s.DiscardX);
            EXPECT_EQ(s.DiscardRowY, s.DiscardY);
            for (const TileEntry& e : s.Tiles)
                EXPECT_EQ(e.Code, 0);
        }
        EXPECT_EQ(hands.TileWidth, c.width);
        EXPECT_EQ(hands.TileHeight, c.height);
    }
}

TEST(SeatRecords, TheHandResetForgetsTheLastDiscard)
{
    HandsModel hands;
    DirtyHands(hands);
    hands.ResetLastDiscard(0.78125, 0.78125);
    EXPECT_EQ(hands.LastTileImage, -1);
    EXPECT_EQ(hands.PrevBlinkImage, -1);
    EXPECT_EQ(hands.TileRaised, 0);
    EXPECT_EQ(hands.RaisedIndex, 0);
    EXPECT_EQ(hands.TileWidth, (std::array<int, 4>{28, 38, 23, 38}));
}

// Where the last concealed tile of a hand lies when the hand is laid out as a rebuilt table lays
// it: every exposed tile in an entry of its own from First = 4 on, then the concealed tiles.
struct HandCase {
    const char* what;
    int exposed;
    int concealed;
};

TEST(SeatRecords, EveryLegalHandFitsTheRecord)
{
    const HandCase cases[] = {
        {"no meld, the turn's tile", 0, 14},
        {"one kong and the turn's tile", 4, 11},
        {"two kongs", 8, 7},
        {"two kongs and the turn's tile", 8, 8},
        {"four kongs and the turn's tile", 16, 2},
        {"a full snapshot frame and one draw", 24, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeatRecord s;
        s.First = 4 + c.exposed;
        s.sum = c.concealed;
        EXPECT_NO_THROW(vb::At(s.Tiles, s.First + s.sum - 1).Code = 0x11);
    }
    SeatRecord s;
    EXPECT_THROW(vb::At(s.Tiles, kSeatTileEntries), vb::Error) << "still checked past the end";
}

TEST(SeatRecords, TheRightSeatsDiscardsGoOnPastThreeRows)
{
    HandsModel hands;
    for (int image = 0; image < 30; ++image)
        hands.AddRightDiscard(image);
    EXPECT_EQ(hands.RightDiscardCount, 30);
    EXPECT_EQ(hands.RightDiscardImages[29], 29);
    hands.RightDiscardCount = kRightDiscardCapacity;
    EXPECT_THROW(hands.AddRightDiscard(1), vb::Error);
}

TEST_F(ClientTable, SetInitAlsoForgetsThatAHandStarted)
{
    Table& t = client.table;
    Dirty(t);
    t.ResetSeatRecords();
    EXPECT_EQ(t.hands.HandStarted, 1);
    EXPECT_EQ(t.hands.custom[1].MeldSlot, 4);
    Dirty(t);
    t.SetInit();
    EXPECT_EQ(t.hands.HandStarted, 0);
    EXPECT_EQ(t.hands.custom[0].MeldSlot, 3);
    EXPECT_EQ(t.hands.custom[2].name, QStringLiteral("p2"));
}

TEST_F(ClientTable, TheSeatResetClearsHandShapesAndAmountsTheWallsEveryColumn)
{
    Settlement& s = client.settlement;
    const auto endOfHand = [&] {
        for (ResultRow& row : s.result)
            row.fill(7);
        s.HandResult.fill(30);
        client.session.EndFrameCount = 3;
    };
    for (auto reset : {&Table::ResetSeatRecords, &Table::SetInit}) {
        endOfHand();
        (client.table.*reset)();
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < kResultColumns; ++c)
                EXPECT_EQ(s.result[r][c], c == HuShape ? 0 : 7) << r << " column " << c;
            EXPECT_EQ(s.HandResult[r], 0) << r;
        }
        EXPECT_EQ(client.session.EndFrameCount, 0);
    }
    // The next hand's walls clear the rest.
    client.media.InitImageIdTables(client.scale);
    endOfHand();
    client.table.walls.StartHandWalls();
    for (const ResultRow& row : s.result)
        EXPECT_EQ(row, ResultRow{});
}

TEST_F(ClientTable, TheWholeResetPathLeavesNoTileCode)
{
    Table& t = client.table;
    client.scale.ScaleX = client.scale.ScaleY = 0.78125;
    Dirty(t);
    t.ResetTableForHand();
    t.ClearTableDisplay();
    t.SetInit();
    EXPECT_EQ(t.hands.custom[1].Tiles[5], (TileEntry{EntryKind::Free, 0, -1}));
    EXPECT_EQ(t.hands.custom[3].HandX, 736);
    EXPECT_EQ(t.hands.LastTileImage, -1);
    EXPECT_EQ(t.hands.TileHeight[0], 39);
}

TEST_F(ClientTable, TheCompassSeatsAnUnseatedOwnRecordNorth)
{
    Table& t = client.table;
    t.seats.ShowCompass();
    EXPECT_EQ(t.hands.custom[0].seat, 1);
    t.hands.custom[0].seat = 4;
    t.seats.ShowCompass();
    EXPECT_EQ(t.hands.custom[0].seat, 4);
}

} // namespace
