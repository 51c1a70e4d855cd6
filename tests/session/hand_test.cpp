// A hand at the table through the dispatcher: the walls and the wall break at hand start, the deal
// and the draws, the discards (centred, then into their rows), the sort, the bao tile, the reveal
// and the own tile click.

#include "mainwindow/exit_dialog.h"
#include "net/commands.h"
#include "rewards/rewards.h"
#include "session_fixture.h"
#include "support/own_play_probe.h"
#include "table/tiles.h"
#include "ui/surface.h"

#include <algorithm>

namespace {

constexpr double kScaleSmall = 0.78125;

class HandTest : public SessionTest {
protected:
    HandTest() { client.media.InitImageIdTables(client.scale); }

    // The seat records: the own seat index 0..3 (North, West, South, East) and the masks of the
    // others by RelSeat.
    void seatTable(int ownIndex)
    {
        client.table.ResetSeatRecords();
        for (int r = 0; r < 4; ++r)
            client.table.hands.custom[static_cast<std::size_t>(r)].seat =
                Seats::SeatBitFromIndex(static_cast<std::uint8_t>((ownIndex + 4 - r) % 4));
        p.InGame = true;
    }
    // The table after HandStart with dealer d (a RelSeat) and dice a, b, c, e.
    void startHand(int dealer, std::array<int, 4> dice, int ownIndex = 0)
    {
        seatTable(ownIndex);
        deliver(frames::handStart(mask(dealer), dice));
    }
    std::uint8_t mask(int rel) const
    {
        return client.table.hands.custom[static_cast<std::size_t>(rel)].seat;
    }
    Table& t() { return client.table; }
    ui::Image& image(int i) { return controls().MJ_Image[i]; }
    int pictureOf(int tilePicture) { return tiles::kFirstPictureResource + tilePicture; }

    // Deals the own seat thirteen (non-dealer) or fourteen tiles and the others theirs.
    void dealOwn(const std::array<int, 12>& twelve, const std::vector<int>& singles)
    {
        deliver(frames::deal(12, twelve));
        const bool ownDeals = t().hands.custom[0].IsDealer != 0;
        for (int r : {0, 3, 2, 1})
            deliver(frames::drawTile(mask(r), r == 0 ? singles[0] : 0));
        if (ownDeals)
            deliver(frames::drawTile(mask(0), singles.at(1)));
        else
            deliver(frames::drawTile(mask(1), 0)); // the dealer on the left takes the fourteenth
    }
    std::vector<int> ownCodes()
    {
        const SeatRecord& own = t().hands.custom[0];
        std::vector<int> codes;
        for (int k = own.First; k < own.First + own.sum; ++k)
            codes.push_back(own.Tiles[static_cast<std::size_t>(k)].Code);
        return codes;
    }
};

struct WallBreakCase {
    int dealer;
    std::array<int, 4> dice;
    int front, back;
};

class WallBreak : public HandTest, public ::testing::WithParamInterface<WallBreakCase> {};

TEST_P(WallBreak, TheDiceBreakTheWallFromTheDealer)
{
    const WallBreakCase& row = GetParam();
    startHand(row.dealer, row.dice);
    EXPECT_EQ(t().walls.WallFront, row.front);
    EXPECT_EQ(t().walls.WallBack, row.back);
    EXPECT_EQ(t().hands.custom[static_cast<std::size_t>(row.dealer)].IsDealer, -1);
}

INSTANTIATE_TEST_SUITE_P(Dice, WallBreak,
                         ::testing::Values(WallBreakCase{1, {5, 6, 3, 3}, 0, 134},
                                           WallBreakCase{2, {6, 6, 6, 6}, 14, 12},
                                           WallBreakCase{0, {1, 1, 1, 1}, 110, 108},
                                           WallBreakCase{3, {6, 6, 1, 1}, 28, 26}));

TEST_F(HandTest, TheWallsRiseStackByStackAndTheHandStarts)
{
    int waits = 0;
    fakeClock(client).duringWait = [&](double s) {
        EXPECT_DOUBLE_EQ(s, 0.01);
        ++waits;
    };
    client.settlement.juNum = 4;
    client.ownPlay.autoTurn.SeenTiles[2][5] = 3;
    t().hands.FirstTingSeat = 2;
    t().bao.g_bao = 0x45;
    client.claims.TingFlag = -1;
    startHand(0, {1, 1, 1, 1});
    EXPECT_EQ(waits, 16);
    for (int i = 0; i < 136; ++i) {
        ASSERT_TRUE(image(i).Visible()) << i;
        ASSERT_EQ(image(i).PictureId(), pictureOf(std::array{8, 44, 80, 116}[i / 34])) << i;
    }
    EXPECT_EQ(client.settlement.juNum, 5) << "the hand history's number of this hand";
    EXPECT_EQ(client.ownPlay.autoTurn.SeenTiles[2][5], 0);
    EXPECT_EQ(t().hands.FirstTingSeat, -1);
    EXPECT_EQ(t().bao.g_bao, 0);
    EXPECT_EQ(client.claims.TingFlag, 0);
    EXPECT_TRUE(p.GameRunning);
    EXPECT_TRUE(controls().ZhiNan.Visible());
    EXPECT_EQ(controls().Operation[6].PictureId(), 153) << "the pass button's idle picture";
}

TEST_F(HandTest, AnExitDialogUpAtTheDealGoesAndAHiddenOneStays)
{
    MainWindow& mw = client.mainwindow;
    mw.ToggleExitDialog();
    ASSERT_TRUE(mw.ExitDialog().isVisible());
    startHand(0, {1, 1, 1, 1});
    EXPECT_FALSE(mw.exitDialogLoaded()) << "unloaded, so that it is filled again when next shown";

    mw.ExitDialog().hide();
    startHand(0, {1, 1, 1, 1});
    EXPECT_TRUE(mw.exitDialogLoaded());
}

TEST_F(HandTest, ADieOutsideOneToSixOrAMissingDealerEndsTheProgram)
{
    seatTable(0);
    for (const std::array<int, 4>& dice :
         {std::array{0, 1, 1, 1}, std::array{1, 7, 1, 1}, std::array{1, 1, 1, 255}})
        EXPECT_EQ(endStatus([&] { deliver(frames::handStart(1, dice)); }), 1);
    EXPECT_EQ(endStatus([&] { deliver(frames::handStart(0, {1, 1, 1, 1})); }), 1);
    ASSERT_FALSE(recordedBoxes(client).shown.empty());
    EXPECT_EQ(recordedBoxes(client).shown.back().prompt, QStringLiteral("有玩家退出，游戏结束！"));
}

TEST_F(HandTest, TheDealAddressesTheOwnSeatFirstThenRisingSeatIndexes)
{
    startHand(0, {1, 1, 1, 1}, 2);
    p.IsSpectator = true;
    Table& t = client.table;
    const int front = t.walls.WallFront;
    deliver(frames::deal(4, {0x45, 0x11, 0x12, 0x13}));
    // The side view takes the wall's images in the order of the calls: own seat, then the seats
    // after it, RelSeat 0, 3, 2, 1.
    for (int k = 0; k < 4; ++k) {
        const SeatRecord& s = t.hands.custom[static_cast<std::size_t>(std::array{0, 3, 2, 1}[k])];
        EXPECT_EQ(s.sum, 4) << k;
        EXPECT_EQ(s.Tiles[static_cast<std::size_t>(s.First)].Image, (front + 4 * k) % 136) << k;
    }
    EXPECT_EQ(t.hands.custom[0].Tiles[static_cast<std::size_t>(t.hands.custom[0].First)].Code,
              0x45);
    // Groups: 4 tiles one group, 10 two (a half to the even), 12 and 13 three, 14 the error exit;
    // 0 and 2 tiles (a half to the even) no group, and the hand goes on; 3 one.
    for (const auto& [tilesPerSeat, groups] : std::vector<std::pair<int, int>>{
             {4, 1}, {10, 2}, {12, 3}, {13, 3}, {0, 0}, {2, 0}, {3, 1}}) {
        for (SeatRecord& s : t.hands.custom)
            s.sum = 0;
        deliver(frames::deal(tilesPerSeat, {}));
        for (const SeatRecord& s : t.hands.custom)
            EXPECT_EQ(s.sum, 4 * groups) << tilesPerSeat;
    }
    // A negative count deals no group either, and the hand goes on. The wire cannot carry one: a
    // negative field is read by its low byte (FF FC is 252, the error exit below).
    for (SeatRecord& s : t.hands.custom)
        s.sum = 0;
    CommandRecord negative = p.Rinfo;
    negative.Value[1] = -4;
    EXPECT_EQ(endStatus([&] { p.DispatchServerMessage(negative); }), -1);
    for (const SeatRecord& s : t.hands.custom)
        EXPECT_EQ(s.sum, 0);
    EXPECT_EQ(endStatus([&] { deliver(frames::deal(14, {})); }), 1);
    EXPECT_EQ(endStatus([&] { deliver(frames::deal(-4, {})); }), 1);
}

TEST_F(HandTest, TheDealLaysFacesUnsortedThenTurnsSortsAndMarksTheEndOfTheDeal)
{
    startHand(1, {1, 1, 1, 1}); // the left seat deals
    const int firstImage = t().walls.WallFront;
    deliver(
        frames::deal(12, {0x23, 0x81, 0x15, 0x45, 0x21, 0x29, 0x11, 0x88, 0x42, 0x43, 0x44, 0x12}));
    const SeatRecord& own = t().hands.custom[0];
    EXPECT_EQ(own.Tiles[4].Image, firstImage);
    EXPECT_EQ(image(firstImage).PictureId(), pictureOf(144 + 9 + 3 - 1)) << "3 bamboo, own view";
    EXPECT_EQ(image(firstImage).Left(), own.HandX + 4 * 48);
    const double slept = fakeClock(client).sleptSeconds();
    for (int r : {0, 3, 2, 1})
        deliver(frames::drawTile(mask(r), r == 0 ? 0x17 : 0));
    EXPECT_DOUBLE_EQ(fakeClock(client).sleptSeconds() - slept, 1.0) << "the turned hand waits";
    EXPECT_EQ(ownCodes(), (std::vector<int>{0x81, 0x88, 0x42, 0x43, 0x44, 0x45, 0x21, 0x23, 0x29,
                                            0x11, 0x12, 0x15, 0x17}));
    EXPECT_EQ(t().walls.MarkedTile, -1);
    deliver(frames::drawTile(mask(1), 0));
    EXPECT_EQ(t().walls.MarkedTile, 1) << "the fifth single draw ends the deal";
    EXPECT_EQ(t().hands.custom[1].sum, 14);
    // Play: a draw from the front stands half a tile apart; a kong's replacement from the back.
    const int front = t().walls.WallFront;
    deliver(frames::drawTile(mask(0), 0x26));
    EXPECT_EQ(own.Tiles[17].Image, front);
    EXPECT_EQ(image(front).Left(), own.HandX + 17 * 48 + 24);
    const int back = t().walls.WallBack;
    t().walls.NextDrawFromFront = 0;
    t().hands.custom[0].sum -= 1;
    deliver(frames::drawTile(mask(0), 0x27));
    EXPECT_EQ(own.Tiles[17].Image, back);
    EXPECT_EQ(image(back).Left(), own.HandX + 17 * 48 + 24);
    EXPECT_EQ(t().walls.NextDrawFromFront, -1);
}

struct DrawnTileCase {
    double scale;
    int raised; // a tile chosen with the mouse stands 10 pixels higher
};

class OwnDrawnTile : public HandTest, public ::testing::WithParamInterface<DrawnTileCase> {};

TEST_P(OwnDrawnTile, LiesClearOfThePrizeWinnerButton)
{
    const DrawnTileCase& k = GetParam();
    client.scale.ScaleX = client.scale.ScaleY = k.scale;
    client.media.InitImageIdTables(client.scale);
    client.rewards.bets.InitPrizeChipPanel();
    startHand(1, {1, 1, 1, 1}); // the left seat deals
    dealOwn({0x23, 0x81, 0x15, 0x45, 0x21, 0x29, 0x11, 0x88, 0x42, 0x43, 0x44, 0x12}, {0x17});
    ASSERT_EQ(t().walls.MarkedTile, 1) << "the deal is over";
    deliver(frames::drawTile(mask(0), 0x26));
    const SeatRecord& own = t().hands.custom[0];
    ASSERT_EQ(own.First + own.sum - 1, 17) << "the fourteenth tile is the last entry";
    const auto place = [](const ui::Image& c) {
        return QRectF(c.Left(), c.Top(), c.Width(), c.Height());
    };
    const ui::Image& button = controls().bt_prizesort;
    const QRectF drawn = place(image(own.Tiles[17].Image)).adjusted(0, -k.raised, 0, 0);
    EXPECT_TRUE(button.Visible());
    EXPECT_FALSE(drawn.intersects(place(button)))
        << "tile at " << drawn.left() << "," << drawn.top() << ", button at " << button.Left()
        << "," << button.Top();
    EXPECT_LE(button.Left() + button.Width(), 1024 * k.scale) << "inside the table";
    // Nor does any other hand's tile lie on it.
    for (int i = 0; i < 136; ++i)
        EXPECT_FALSE(image(i).Visible() && place(image(i)).intersects(place(button)))
            << "tile image " << i << " at " << image(i).Left() << "," << image(i).Top();
}

// On the small screen the button's picture keeps its 33 pixels: between the right seat's melds
// and the own row there is no room for it beside a raised tile.
INSTANTIATE_TEST_SUITE_P(Scales, OwnDrawnTile,
                         ::testing::Values(DrawnTileCase{1.0, 10}, DrawnTileCase{kScaleSmall, 0}));

TEST_F(HandTest, ASortExchangesCodesAndKeepsTheImagesInPlace)
{
    seatTable(0);
    SeatRecord& own = t().hands.custom[0];
    own.First = 4;
    own.sum = 5;
    const std::array codes{0x23, 0x81, 0x15, 0x45, 0x21};
    for (int k = 0; k < 5; ++k)
        own.Tiles[static_cast<std::size_t>(4 + k)] = {EntryKind::InHand,
                                                      codes[static_cast<std::size_t>(k)], 10 + k};
    t().hands.SortHand(0, 5);
    EXPECT_EQ(ownCodes(), (std::vector<int>{0x81, 0x45, 0x21, 0x23, 0x15}));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(own.Tiles[static_cast<std::size_t>(4 + k)].Image, 10 + k);
    EXPECT_EQ(image(10).PictureId(), pictureOf(144 + 27));
    EXPECT_EQ(image(14).PictureId(), pictureOf(144 + 4)) << "the Red dragon last";
}

struct RowCase {
    int rel;
    double scale;
    int ninthX, ninthY; // where the ninth discard goes
};

class DiscardRows : public HandTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(DiscardRows, EightTilesFillARowAndTheNinthStartsTheNext)
{
    const RowCase& row = GetParam();
    client.scale.ScaleX = client.scale.ScaleY = row.scale;
    startHand(0, {1, 1, 1, 1});
    for (int i = 0; i < 8; ++i) {
        t().hands.SetSeatTileSize(row.rel, TileSizeSet::Discard);
        t().hands.LayInDiscardRow(row.rel, i);
    }
    const SeatRecord& seat = t().hands.custom[static_cast<std::size_t>(row.rel)];
    EXPECT_EQ(seat.DiscardX, row.ninthX);
    EXPECT_EQ(seat.DiscardY, row.ninthY);
}

// Own seat at scale 1: 438 to 406 (50 - 18 higher). The 5 and the 40 of the side rows are pixels.
INSTANTIATE_TEST_SUITE_P(Seats, DiscardRows,
                         ::testing::Values(RowCase{0, 1, 358, 406}, RowCase{2, 1, 635, 260},
                                           RowCase{1, 1, 287 - 40 + 40 + 48 - 5, 238},
                                           RowCase{3, 1, 758 - 40 + 40 - 48 + 5, 438},
                                           RowCase{0, kScaleSmall, 280, 317}));

TEST_F(HandTest, TheRightSeatsRowsGrowPastTwentyFourAndRestackRowByRow)
{
    startHand(0, {1, 1, 1, 1});
    for (int i = 0; i < 25; ++i) {
        t().hands.SetSeatTileSize(3, TileSizeSet::Discard);
        t().hands.LayInDiscardRow(3, i);
    }
    EXPECT_EQ(t().hands.RightDiscardCount, 25);
    EXPECT_EQ(t().hands.RightDiscardImages[24], 24);
    EXPECT_EQ(t().hands.RightDiscardRestacking(),
              (std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8, 24, 23, 22, 21, 20, 19, 18, 17, 16}));
    EXPECT_EQ(image(24).Left(), image(16).Left() - 40 + 40 - 48 + 5)
        << "the fourth row goes on to the left by the same rule";
    EXPECT_EQ(image(24).Top(), image(16).Top());
}

TEST_F(HandTest, ALeftSeatDiscardIsCentredWithItsVoiceThenLaidIntoItsRow)
{
    startHand(1, {1, 1, 1, 1});
    client.media.SoundOn = -1;
    deliver(frames::deal(12, {}));
    for (int r : {0, 3, 2, 1})
        deliver(frames::drawTile(mask(r), 0));
    const SeatRecord& left = t().hands.custom[1];
    const int tile = left.Tiles[static_cast<std::size_t>(left.First + left.sum - 1)].Image;
    const double widthBefore = image(tile).Width();
    deliver(frames::discard(mask(1), 0x41));
    EXPECT_EQ(left.sum, 12);
    EXPECT_EQ(t().hands.LastTileImage, tile);
    EXPECT_EQ(image(tile).PictureId(), pictureOf(54));
    EXPECT_EQ(image(tile).Width(), 48);
    EXPECT_EQ(image(tile).Height(), 35);
    EXPECT_DOUBLE_EQ(image(tile).Left(), (1024 - widthBefore) / 2) << "centred at its old size";
    EXPECT_TRUE(recordedSound(client).log.filter(QStringLiteral("41.wav")).size() > 0);
    // The next draw lays it into the left seat's row and the tile blinks.
    deliver(frames::drawTile(mask(2), 0));
    EXPECT_EQ(image(tile).Left(), 287);
    EXPECT_EQ(image(tile).Top(), 238);
    EXPECT_EQ(t().hands.BlinkCount, 3);
}

TEST_F(HandTest, AnOwnClickQueuesThePassThenTheDiscardAndTheServerCorrectsIt)
{
    startHand(0, {1, 1, 1, 1});
    deliver(
        frames::deal(12, {0x23, 0x25, 0x15, 0x45, 0x21, 0x29, 0x11, 0x88, 0x42, 0x43, 0x44, 0x12}));
    for (int r : {0, 3, 2, 1, 0})
        deliver(frames::drawTile(mask(r), r == 0 ? 0x17 : 0));
    SeatRecord& own = t().hands.custom[0];
    ASSERT_EQ(own.sum, 14);
    // The offer after the draw: the own discard turn, and the token that the answers carry.
    deliver(frames::claimOffer({.seat = mask(0), .token = 0x5A}));
    const auto entryOf = [&](int code) {
        for (int k = own.First; k < own.First + own.sum; ++k)
            if (own.Tiles[static_cast<std::size_t>(k)].Code == code)
                return k;
        return -1;
    };
    const int clicked = own.Tiles[static_cast<std::size_t>(entryOf(0x25))].Image;
    client.ownPlay.MJ_Image_MouseDown(clicked, 1, 0, 0, 0);
    EXPECT_EQ(own.sum, 13);
    EXPECT_EQ(t().hands.TileRaised, 1);
    EXPECT_EQ(t().hands.LastTileImage, clicked);
    EXPECT_EQ(client.ownPlay.InputState(), OwnPlay::Input::Played);
    connect();
    tick(3);
    const auto sent = sentFrames();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0][3], cmd::ClaimOperation);
    EXPECT_EQ(sent[0][9], 1) << "pass";
    EXPECT_EQ(sent[1][3], cmd::Discard);
    EXPECT_EQ((sent[1][14] << 8) | sent[1][15], 0x4025);
    EXPECT_EQ(sent[1][7], 0x5A);
    // The server discards 0x23 instead: the hand gets 0x25 back, the centre shows 0x23.
    deliver(frames::discard(mask(0), 0x23));
    EXPECT_GE(entryOf(0x25), 0);
    EXPECT_LT(entryOf(0x23), 0);
    EXPECT_EQ(image(clicked).PictureId(), pictureOf(9 + 3 - 1));
    EXPECT_EQ(t().hands.RaisedIndex, 0x23);
    EXPECT_EQ(t().hands.TileRaised, 0);
}

TEST_F(HandTest, AClickWhoseHandCountAllowsNoDiscardLeavesTheTileInTheHand)
{
    startHand(1, {1, 1, 1, 1});
    deliver(
        frames::deal(12, {0x23, 0x25, 0x15, 0x45, 0x21, 0x29, 0x11, 0x88, 0x42, 0x43, 0x44, 0x12}));
    OwnPlayProbe::discardTurn(client.ownPlay) = -1;
    const int clicked = t().hands.custom[0].Tiles[5].Image;
    client.ownPlay.MJ_Image_MouseDown(clicked, 1, 0, 0, 0);
    EXPECT_EQ(t().hands.custom[0].sum, 12);
    EXPECT_TRUE(client.table.hands.IsTileInHand(clicked));
    EXPECT_EQ(t().hands.TileRaised, 0);
    connect();
    tick(3);
    EXPECT_TRUE(sentFrames().empty());
}

struct BaoCase {
    int wallBack, position;
};

class BaoPositions : public HandTest, public ::testing::WithParamInterface<BaoCase> {};

TEST_P(BaoPositions, TheBaoTileIsCountedBackFromTheWallEndAndMarked)
{
    const BaoCase& row = GetParam();
    startHand(0, {1, 1, 1, 1});
    t().walls.WallBack = row.wallBack;
    deliver(frames::baoTileEvent(mask(0), 1, 0x45));
    EXPECT_EQ(t().bao.BaoTileImage, row.position);
    EXPECT_EQ(image(row.position).PictureId(), 411 + row.position / 34);
    EXPECT_EQ(t().walls.WallTiles[static_cast<std::size_t>(row.position)], 1);
    EXPECT_EQ(t().walls.WallTiles[static_cast<std::size_t>((row.position + 2) % 136)], 3);
    EXPECT_EQ(controls().KP_Image.PictureId(), 345 + 18 + 4);
    EXPECT_TRUE(controls().KP_Image.Visible());
    EXPECT_FALSE(controls().bombPlayer.Visible()) << "the animation has played";
}

INSTANTIATE_TEST_SUITE_P(WallEnd, BaoPositions,
                         ::testing::Values(BaoCase{108, 98}, BaoCase{8, 134}, BaoCase{5, 128},
                                           BaoCase{13, 0}, BaoCase{1, 124}));

TEST_F(HandTest, ABaoChangeWithoutABaoTileOrATingSeatLaysNothingAndKeepsGoing)
{
    startHand(0, {1, 1, 1, 1});
    deliver(frames::baoTileEvent(mask(0), 3, 0x22, 0x45));
    EXPECT_EQ(t().bao.g_bao, 0x22) << "the face is taken";
    EXPECT_EQ(t().bao.BaoTileImage, -1);
    t().walls.WallBack = 108;
    deliver(frames::baoTileEvent(mask(0), 1, 0x45));
    deliver(frames::baoTileEvent(mask(0), 3, 0x22, 0x45));
    EXPECT_EQ(t().bao.BaoTileImage, 100) << "the next position is taken without a ting seat";
    EXPECT_EQ(t().bao.BaoCount, 2);
    EXPECT_EQ(t().hands.custom[0].DiscardX, t().hands.custom[0].DiscardRowX) << "nothing laid";
    // With a ting seat the old tile goes face up into that seat's row.
    t().hands.FirstTingSeat = 2;
    deliver(frames::baoTileEvent(mask(0), 3, 0x23, 0x22));
    EXPECT_EQ(image(100).PictureId(), pictureOf(72 + 9 + 2 - 1));
    EXPECT_EQ(image(100).Left(), 635);
    // Another seat's frame changes nothing.
    deliver(frames::baoTileEvent(mask(2), 2, 0x11));
    EXPECT_EQ(t().bao.g_bao, 0x23);
}

TEST_F(HandTest, TheOldBaoTileLaidLeavesItsSeatAtTheHandSizeWithTheAcrossSeatWider)
{
    const std::array<TileSize, 4> hand{{{48, 78}, {35, 66}, {37, 50}, {35, 66}}};
    for (std::size_t d = 0; d < 4; ++d) {
        startHand(0, {1, 1, 1, 1});
        t().walls.WallBack = 108;
        deliver(frames::baoTileEvent(mask(0), 1, 0x45));
        t().hands.FirstTingSeat = static_cast<int>(d);
        deliver(frames::baoTileEvent(mask(0), 3, 0x23, 0x45));
        EXPECT_EQ(t().hands.TileWidth[d], hand[d].width) << d;
        EXPECT_EQ(t().hands.TileHeight[d], hand[d].height) << d;
    }
}

TEST_F(HandTest, TheRevealLaysEveryHandOpenAndTheWinningDiscardBesideTheWinner)
{
    startHand(0, {1, 1, 1, 1});
    deliver(frames::deal(12, {}));
    for (int r : {0, 3, 2, 1, 0})
        deliver(frames::drawTile(mask(r), 0));
    t().hands.WinnerSeat = 2;
    t().hands.LastTileImage = 60;
    t().hands.LastTileCode = 0x13;
    const std::array<int, 13> hand{0x11, 0x21, 0x22, 0x23, 0x41, 0x42, 0x43,
                                   0x81, 0x82, 0x83, 0x89, 0x89, 0x13};
    for (int s : {1, 2, 3})
        for (int k = 0; k < 13; k += 4)
            deliver(frames::revealTiles(mask(s),
                                        {k + 3 < 13 ? hand[static_cast<std::size_t>(k + 3)] : 0,
                                         k + 2 < 13 ? hand[static_cast<std::size_t>(k + 2)] : 0,
                                         k + 1 < 13 ? hand[static_cast<std::size_t>(k + 1)] : 0,
                                         hand[static_cast<std::size_t>(k)]}));
    const SeatRecord& across = t().hands.custom[2];
    EXPECT_EQ(across.sum, 0);
    EXPECT_EQ(across.Tiles[static_cast<std::size_t>(across.First)].Code, 0x81) << "sorted";
    EXPECT_EQ(image(across.Tiles[static_cast<std::size_t>(across.First)].Image).PictureId(),
              pictureOf(72 + 27));
    EXPECT_EQ(image(60).PictureId(), pictureOf(72 + 2));
    EXPECT_DOUBLE_EQ(image(60).Left(), across.HandX - (across.First + 13) * 36 - 5);
    EXPECT_EQ(image(60).Width(), 36);
    EXPECT_EQ(image(60).Height(), 39);
    // Without an image for the winning tile (after a snapshot) nothing is moved.
    t().hands.LastTileImage = -1;
    deliver(frames::revealTiles(mask(2), {}));
}

TEST_F(HandTest, CodesThatAreNoTileShowBacksAndSeatBytesOfNoSingleSeatAreDropped)
{
    startHand(1, {1, 1, 1, 1});
    deliver(frames::deal(4, {0x00, 0x1A, 0x35, 0x9F}));
    const SeatRecord& own = t().hands.custom[0];
    for (int k = 4; k < 8; ++k)
        EXPECT_EQ(image(own.Tiles[static_cast<std::size_t>(k)].Image).PictureId(),
                  pictureOf(144 + 7))
            << k;
    const int sum = t().hands.custom[3].sum;
    deliver(frames::drawTile(3, 0));
    deliver(frames::drawTile(0, 0));
    deliver(frames::discard(12, 0x11));
    EXPECT_EQ(t().hands.custom[3].sum, sum);
    EXPECT_EQ(t().hands.custom[1].sum, 4);
    // A seat with nothing in hand discards nothing.
    t().hands.custom[2].sum = 0;
    deliver(frames::discard(mask(2), 0x11));
    EXPECT_EQ(t().hands.LastTileImage, -1);
}

} // namespace
