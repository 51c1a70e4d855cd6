// The table snapshot: its start, one seat per frame (laid-aside tiles, melds, the concealed hand),
// the completion (wall, discards, wall front), the discards alone, and the tile sort it uses.

#include "session_fixture.h"
#include "table/tiles.h"
#include "ui/surface.h"

#include <QListWidget>

namespace {

// Entries of a TableSnapshot in frame order: {kind byte, tile}.
using Entries = std::vector<std::pair<int, int>>;

GameFrame snapshotFrame(int seat, int discards, int wallTaken, int backTaken,
                        const Entries& entries)
{
    frames::FrameBuilder b(cmd::TableSnapshot);
    b.seat(seat).param(discards).values(0, wallTaken, 0, backTaken);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        b.u8(16 + 2 * static_cast<int>(e), entries[e].first);
        b.u8(17 + 2 * static_cast<int>(e), entries[e].second);
    }
    return b;
}

Entries exposed(std::initializer_list<int> codes)
{
    Entries e;
    for (int c : codes)
        e.emplace_back(0x20, c);
    return e;
}

Entries concealed(std::initializer_list<int> codes)
{
    Entries e;
    for (int c : codes)
        e.emplace_back(0x10, c);
    return e;
}

Entries operator+(Entries a, const Entries& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

class SnapshotTest : public SessionTest {
protected:
    SnapshotTest()
    {
        client.table.hands.custom[0].seat = 1; // the own seat is North
        client.mainForm();
    }
    Table& t() { return client.table; }
    Spectator& s() { return client.spectator; }
    ui::Image& tile(int i) { return controls().MJ_Image[i]; }
    int z(int i) { return tile(i).surface()->zRank(tile(i)); }
    void start(int dealer = 1, int marked = 0, int wallFront = 0, int wallBack = 0)
    {
        deliver(serverFrame(cmd::SnapshotStart, dealer, {3, 4, marked, 9}));
        t().walls.WallFront = wallFront;
        t().walls.WallBack = wallBack;
    }
    // Seats North (own, RelSeat 0), West (3), South (2), East (1), in that order; frames without
    // entries unless given.
    void fourFrames(std::array<Entries, 4> entries = {}, std::array<int, 4> discards = {},
                    std::array<int, 4> wallTaken = {}, std::array<int, 4> backTaken = {})
    {
        for (std::size_t k = 0; k < 4; ++k)
            deliver(snapshotFrame(1 << k, discards[k], wallTaken[k], backTaken[k], entries[k]));
    }
    std::vector<int> visibleImages()
    {
        std::vector<int> shown;
        for (int i = 0; i < tiles::kTileCount; ++i)
            if (tile(i).Visible())
                shown.push_back(i);
        return shown;
    }
    static std::vector<int> range(int from, int to)
    {
        std::vector<int> r;
        for (int i = from; i <= to; ++i)
            r.push_back(i);
        return r;
    }
};

TEST_F(SnapshotTest, StartMarksTheDealerAndKeepsTheDice)
{
    const std::pair<int, const char*> cases[] = {
        {1, "北"}, {2, "西"}, {4, "南"}, {8, "东"}, {15, "东"}};
    for (const auto& [mask, wind] : cases) {
        SCOPED_TRACE(mask);
        controls().AnNiu[0].setEnabled(true);
        deliver(serverFrame(cmd::SnapshotStart, mask, {5, 6, 0x23, 77}));
        EXPECT_EQ(controls().Zhuang.Caption(), wind);
        EXPECT_TRUE(controls().Zhuang.Visible());
        EXPECT_TRUE(controls().Host.Visible());
        EXPECT_EQ(p.c.spectator.SnapshotDealer(), mask);
        EXPECT_EQ(p.c.spectator.SnapshotDice(), (std::array<int, 2>{5, 6}));
        EXPECT_EQ(t().walls.MarkedTile, 0x23);
        EXPECT_TRUE(p.Connected);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_FALSE(controls().AnNiu[i].Enabled());
            EXPECT_EQ(controls().AnNiu[i].PictureId(), client.media.GifButtons[2 * i + 1].toInt());
            EXPECT_EQ(client.mainwindow.AnNiuState[i], vb::kTrue);
        }
        EXPECT_TRUE(visibleImages().empty());
    }
}

// The player who comes back sees the own wind's compass at once; a spectator's shows once the
// watched seat is known from the profiles that follow.
TEST_F(SnapshotTest, TheCompassShowsTheOwnWindForAPlayerWhoComesBack)
{
    client.media.InitImageIdTables(client.scale);
    for (bool watching : {false, true}) {
        SCOPED_TRACE(watching);
        p.IsSpectator = watching;
        t().hands.custom[0].seat = 4; // South
        start();
        EXPECT_EQ(controls().ZhiNan.Visible(), !watching);
        if (!watching) {
            EXPECT_EQ(controls().ZhiNan.PictureId(), client.media.GifCompass[2].toInt());
        }
    }
}

TEST_F(SnapshotTest, TheReconnectWaitLineLeavesOnceTheTableIsBack)
{
    const QString wait = QStringLiteral("正在重连服务器，请等待...！");
    const auto lines = [this] {
        QStringList shown;
        for (int i = 0; i <= 1; ++i)
            shown << (controls().Sysmsg[i]->count() > 0 ? controls().Sysmsg[i]->item(0)->text()
                                                        : QString());
        return shown;
    };
    struct Case {
        const char* name;
        QString between; // a line that arrives while the snapshot is laid, if any
        QStringList after;
    };
    for (const Case& k : {Case{"alone", {}, {QString(), QString()}},
                          Case{"under a newer line",
                               QStringLiteral("东家：你好"),
                               {QStringLiteral("东家：你好"), QString()}}}) {
        SCOPED_TRACE(k.name);
        deliver(serverFrame(cmd::ReconnectReply, 0, {0, 0, 0, 1}));
        ASSERT_EQ(lines(), (QStringList{wait, QString()}));
        start();
        if (!k.between.isEmpty())
            client.chat.PushNoticeLine(k.between);
        for (std::size_t seat = 0; seat < 3; ++seat)
            deliver(snapshotFrame(1 << seat, 0, 0, 0, {}));
        EXPECT_TRUE(lines().contains(wait)) << "still waiting before the last seat";
        deliver(snapshotFrame(8, 0, 0, 0, {}));
        EXPECT_EQ(lines(), k.after);
    }
}

TEST_F(SnapshotTest, APlayerWhoComesBackLaysTheWallFromTheBreak)
{
    t().hands.custom[1].seat = 8;
    t().walls.WallFront = 117; // where the hand stood when the link went
    deliver(serverFrame(cmd::SnapshotStart, 1, {3, 4, 0, 0}));
    EXPECT_EQ(t().walls.WallFront, 82) << "((13 - 3) Mod 4 x 17 + 3 + 4) x 2";
    EXPECT_EQ(t().walls.WallBack, 80);
    t().walls.WallFront = 117;
    deliver(serverFrame(cmd::SnapshotStart, 4, {3, 4, 0, 0}));
    EXPECT_EQ(t().walls.WallFront, 117) << "no seat record holds the dealer";
}

TEST_F(SnapshotTest, OwnSeatWithARedDragonAKongAndARun)
{
    start(1, 0x33, 20);
    const Entries entries = exposed({0x25, 0x15, 0x25, 0x25, 0x21, 0x22, 0x23, 0x25}) +
                            concealed({0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17});
    deliver(snapshotFrame(1, 0, 30, 0, entries));
    const SeatRecord& own = t().hands.custom[0];
    const double X = own.HandX, Y = own.HandY;

    EXPECT_EQ(t().hands.SpecialTileImages[0][0], 20) << "the Red dragon takes the first image";
    EXPECT_EQ(own.RedDragonCount, 1);
    EXPECT_EQ(tile(20).Left(), X);
    EXPECT_EQ(tile(20).Top(), Y);
    EXPECT_EQ(tile(20).PictureId(), client.media.GifTiles[4].toInt());
    EXPECT_EQ(own.First, 11);
    for (int k : {6, 7, 8, 9})
        EXPECT_EQ(own.Tiles[k].Kind, EntryKind::Peng) << k;
    for (int k : {3, 4, 5})
        EXPECT_NE(own.Tiles[k].Kind, EntryKind::Peng) << k;
    const int codes[] = {0x21, 0x22, 0x23, 0x25, 0x25, 0x25, 0x25};
    for (int k = 3; k <= 9; ++k)
        EXPECT_EQ(own.Tiles[k].Code, codes[k - 3]) << k;
    const double W = 45; // meld width at scale 1
    for (int k = 3; k <= 8; ++k) {
        EXPECT_EQ(tile(own.Tiles[k].Image).Left(), X + (k - 2) * (W - 2)) << k;
        EXPECT_EQ(tile(own.Tiles[k].Image).Width(), 45);
        EXPECT_EQ(tile(own.Tiles[k].Image).Height(), 56);
    }
    // The kong's fourth tile lies 17 units above the middle one of the three.
    const int fourth = own.Tiles[9].Image;
    EXPECT_EQ(fourth, 27);
    EXPECT_EQ(tile(fourth).Left(), tile(own.Tiles[7].Image).Left());
    EXPECT_EQ(tile(fourth).Top(), tile(own.Tiles[7].Image).Top() - 17);
    EXPECT_GT(z(fourth), z(own.Tiles[7].Image));
    EXPECT_EQ(own.MeldSlot, 9);
    EXPECT_EQ(own.sum, 7);
    for (int k = 11; k <= 17; ++k) {
        const ui::Image& back = tile(own.Tiles[k].Image);
        EXPECT_EQ(back.Left(), X + k * 48) << k;
        EXPECT_EQ(back.Top(), Y);
        EXPECT_EQ(back.Width(), 48);
        EXPECT_EQ(back.Height(), 78);
        EXPECT_EQ(back.PictureId(), client.media.GifTiles[7].toInt()) << "a standing back";
        EXPECT_TRUE(back.Visible());
    }
    EXPECT_EQ(own.Tiles[11].Code, 0x11);
    EXPECT_EQ(s().SnapshotImagesUsed, 15);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].WatchedHandVisible, 0);
}

TEST_F(SnapshotTest, LeftSeatRedDragonsAndMarkedTiles)
{
    start(1, 0x33, 0);
    deliver(snapshotFrame(8, 0, 0, 0, exposed({0x15, 0x15}))); // East: the left seat of North
    const SeatRecord& left = t().hands.custom[1];
    const int first = t().hands.SpecialTileImages[1][0], second = t().hands.SpecialTileImages[1][1];
    EXPECT_EQ(tile(first).Left(), left.HandX);
    EXPECT_EQ(tile(first).Top(), left.HandY);
    EXPECT_EQ(tile(second).Top(), left.HandY - 18);
    EXPECT_GT(z(second), z(first));
    EXPECT_EQ(left.First, 4) << "laid-aside tiles are no melds";
    EXPECT_EQ(left.RedDragonCount, 2);
    EXPECT_EQ(t().hands.TileWidth[1], 45) << "no concealed tile: the meld size stays";
    EXPECT_EQ(t().hands.TileHeight[1], 35);
}

TEST_F(SnapshotTest, AMarkedTileIsLaidAsideOnlyWhenExposed)
{
    start(1, 0x23, 0);
    deliver(snapshotFrame(1, 0, 0, 0, exposed({0x23, 0x21}) + concealed({0x23})));
    const SeatRecord& own = t().hands.custom[0];
    EXPECT_EQ(own.MarkedTileCount, 1);
    const int marked = t().hands.SpecialTileImages[0][4];
    EXPECT_EQ(tile(marked).Left(), own.HandX + 45 - 2);
    EXPECT_EQ(tile(marked).PictureId(), client.media.GifTiles[tiles::TilePicture(0x23, 0)].toInt());
    EXPECT_EQ(own.First, 5);
    EXPECT_EQ(own.sum, 1);
    EXPECT_EQ(own.Tiles[5].Code, 0x23) << "the concealed one stays in the hand";
}

TEST_F(SnapshotTest, AFrameWithoutEntriesStillCounts)
{
    start();
    deliver(snapshotFrame(2, 5, 53, 3, {{0x30, 0x11}, {0x00, 0x12}, {0x40, 0x13}}));
    EXPECT_EQ(t().seats.SeatedCount, 1);
    EXPECT_EQ(s().SnapshotDiscardCount[3], 5) << "West is the right seat of North";
    EXPECT_EQ(s().SnapshotWallTaken, 53);
    EXPECT_EQ(s().SnapshotBackTaken, 3);
    EXPECT_EQ(t().hands.TileWidth[3], 45);
    EXPECT_TRUE(visibleImages().empty());
}

TEST_F(SnapshotTest, WallCountsOfTheFourFrames)
{
    start();
    fourFrames({}, {}, {53, 53, 55, 53}, {3, 1, 2, 2});
    EXPECT_EQ(s().SnapshotWallTaken, 55);
    EXPECT_EQ(s().SnapshotBackTaken, 1);
    EXPECT_EQ(t().seats.SeatedCount, 0);
    EXPECT_EQ(s().SnapshotReceived, vb::kTrue);
}

TEST_F(SnapshotTest, TheWallThatIsLeft)
{
    struct Case {
        const char* what;
        int wallFront, wallBack, wallTaken, backTaken;
        int B;
        std::vector<int> shown;
    };
    const auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        std::sort(a.begin(), a.end());
        return a;
    };
    const Case cases[] = {
        {"even end, the image after B shown", 135, 134, 1, 1, 0, {0, 1}},
        {"odd end, the image before B hidden", 135, 131, 1, 2, 0, {0}},
        {"even end at 135", 135, 133, 0, 1, 135, {0, 135}},
        {"one stretch", 110, 108, 53, 1, 110, range(27, 111)},
        {"round the end", 28, 25, 53, 1, 27, join(range(81, 135), range(0, 28))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(1, 0, c.wallFront, c.wallBack);
        fourFrames({}, {}, {c.wallTaken, 0, 0, 0}, {c.backTaken, 9, 9, 9});
        EXPECT_EQ(t().walls.WallBack, c.B);
        EXPECT_EQ(t().walls.WallFront, (c.wallFront + c.wallTaken) % 136);
        EXPECT_EQ(visibleImages(), c.shown);
        for (int i : c.shown)
            EXPECT_EQ(tile(i).PictureId(), client.media.GifTiles[8 + 36 * (i / 34)].toInt()) << i;
    }
}

TEST_F(SnapshotTest, AKongFourthTileAcrossTheRingsEnd)
{
    for (int wallFront : {132, 133}) {
        SCOPED_TRACE(wallFront);
        start(1, 0, wallFront);
        deliver(snapshotFrame(1, 0, 0, 0, exposed({0x23, 0x23, 0x23, 0x23})));
        const int fourth = (wallFront + 3) % 136;
        const int under = (wallFront + 1) % 136;
        EXPECT_EQ(t().hands.custom[0].Tiles[6].Image, fourth);
        EXPECT_EQ(tile(fourth).Left(), tile(under).Left());
        EXPECT_EQ(tile(fourth).Top(), tile(under).Top() - 17);
    }
}

TEST_F(SnapshotTest, HostileFramesTakeTheErrorExit)
{
    struct Case {
        const char* what;
        Entries entries;
    };
    const Case cases[] = {
        {"an exposed entry that is no tile", exposed({0x1A})},
        {"an exposed code 0", exposed({0x00})},
        {"a concealed entry that is no tile", concealed({0x9F})},
        {"fifteen concealed tiles", concealed({0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x13, 0x13, 0x13,
                                               0x14, 0x14, 0x14, 0x16, 0x16, 0x16})},
        {"five Red dragons", exposed({0x15, 0x15, 0x15, 0x15, 0x15})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        EXPECT_EQ(endStatus([&] { deliver(snapshotFrame(1, 0, 0, 0, c.entries)); }),
                  ProgramEnd::kError);
    }
}

TEST_F(SnapshotTest, BaoTileAfterTheSnapshot)
{
    start();
    controls().KP_Image.setVisible(true);
    fourFrames();
    EXPECT_FALSE(controls().KP_Image.Visible()) << "no tile nobody chose";

    t().bao.g_bao = 0x23;
    start();
    fourFrames();
    EXPECT_TRUE(controls().KP_Image.Visible());
    EXPECT_EQ(controls().KP_Image.PictureId(),
              client.media.GifTiles[tiles::TilePicture(0x23, tiles::OwnHand)].toInt());
}

TEST_F(SnapshotTest, CompletionLaysTheDiscardsAndLeavesNoneInTheCentre)
{
    start(1, 0, 10, 6);
    fourFrames({concealed({0x11, 0x12}), {}, {}, {}}, {2, 1, 0, 1}, {20, 0, 0, 0}, {1, 9, 9, 9});
    // Images 10, 11 the own hand, 12 skipped, then the discards 13, 14 (own), 15 (left), 16
    // (right).
    EXPECT_EQ(t().hands.custom[0].Tiles[4].Image, 10);
    for (int i : {13, 14, 15, 16})
        EXPECT_TRUE(tile(i).Visible()) << i;
    EXPECT_EQ(tile(15).PictureId(), client.media.GifTiles[44].toInt());
    EXPECT_EQ(t().hands.RightDiscardCount, 1);
    EXPECT_EQ(t().hands.RightDiscardImages[0], 16);
    EXPECT_EQ(t().hands.LastTileImage, -1) << "the next draw moves no discard";
    EXPECT_EQ(t().hands.LastDiscardSide, 0);
    EXPECT_EQ(t().walls.WallFront, 30);
    EXPECT_EQ(t().hands.TileWidth[0], 36) << "the discard sizes";
}

// ---- The discards alone ------------------------------------------------------------------------

class SnapshotDiscardsTest : public SnapshotTest {
protected:
    SnapshotDiscardsTest()
    {
        start();
        s().SnapshotWallTaken = 135;
        s().SnapshotImagesUsed = 0;
    }
    void lay(std::array<int, 4> counts)
    {
        s().SnapshotDiscardCount = counts;
        s().LaySnapshotDiscards();
    }
};

TEST_F(SnapshotDiscardsTest, NoDiscards)
{
    t().hands.LastDiscardSide = 3;
    lay({0, 0, 0, 0});
    EXPECT_TRUE(visibleImages().empty());
    EXPECT_EQ(t().hands.LastDiscardSide, 0);
    EXPECT_EQ(t().hands.LastTileImage, -1);
    EXPECT_EQ(t().hands.TileWidth[1], 48);
    EXPECT_EQ(t().hands.TileHeight[1], 35);
}

TEST_F(SnapshotDiscardsTest, OwnSeatNineDiscards)
{
    const SeatRecord own = t().hands.custom[0];
    lay({9, 0, 0, 0});
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(tile(k).Left(), own.DiscardRowX + 36 * k) << k;
        EXPECT_EQ(tile(k).Top(), own.DiscardRowY);
        EXPECT_EQ(tile(k).PictureId(), client.media.GifTiles[8].toInt());
        if (k > 0) {
            EXPECT_LT(z(k), z(k - 1)) << "each new tile behind the earlier ones";
        }
    }
    EXPECT_EQ(tile(8).Left(), own.DiscardRowX);
    EXPECT_EQ(tile(8).Top(), own.DiscardRowY - 32);
    EXPECT_EQ(t().hands.LastDiscardLeft, own.DiscardRowX);
    EXPECT_EQ(t().hands.LastDiscardTop, own.DiscardRowY - 32);
}

TEST_F(SnapshotDiscardsTest, LeftSeatEightDiscards)
{
    const SeatRecord left = t().hands.custom[1];
    lay({0, 8, 0, 0});
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(tile(k).Left(), left.DiscardRowX - 5 * k) << k;
        EXPECT_EQ(tile(k).Top(), left.DiscardRowY + 18 * k) << k;
    }
    EXPECT_EQ(t().hands.custom[1].DiscardY, left.DiscardRowY);
    EXPECT_EQ(t().hands.custom[1].DiscardX, left.DiscardRowX + 43);
}

TEST_F(SnapshotDiscardsTest, RightSeatSeventeenDiscards)
{
    lay({0, 0, 0, 17});
    EXPECT_EQ(t().hands.RightDiscardCount, 17);
    // Entries 15 down to 8 and then 16 came to the front last.
    EXPECT_GT(z(16), z(8));
    for (int k = 8; k < 15; ++k)
        EXPECT_GT(z(k), z(k + 1)) << k;
    EXPECT_EQ(t().hands.LastDiscardSide, 0) << "image 16 lies on wall side 0";
}

TEST_F(SnapshotDiscardsTest, TheWallBoundStopsEverythingAfterIt)
{
    s().SnapshotWallTaken = 5;
    s().SnapshotImagesUsed = 3;
    t().hands.LastDiscardSide = 2;
    lay({4, 2, 0, 0});
    EXPECT_EQ(visibleImages(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(s().SnapshotImagesUsed, 6);
    EXPECT_EQ(t().hands.custom[1].DiscardX, t().hands.custom[1].DiscardRowX)
        << "the left seat laid nothing";
    EXPECT_EQ(t().hands.LastDiscardSide, 2) << "kept when the images ran out";
}

// ---- Sorting -----------------------------------------------------------------------------------

TEST(SortTiles, TheTablesOrder)
{
    struct Case {
        std::vector<int> tiles;
        int count;
        std::vector<int> sorted;
    };
    const Case cases[] = {
        {{0x11, 0x89, 0x21, 0x45, 0x81}, 5, {0x81, 0x89, 0x45, 0x21, 0x11}},
        {{0x23, 0x11, 0x23, 0x29, 0x23}, 5, {0x23, 0x23, 0x23, 0x29, 0x11}},
        {{0x21, 0x45, 0x11, 0x89}, 3, {0x45, 0x21, 0x11, 0x89}},
        {{0x17, 0x11}, 0, {0x17, 0x11}},
        {{0x17, 0x11}, 1, {0x17, 0x11}},
        {{0x17, 0x15, 0x11, 0x12}, 4, {0x11, 0x12, 0x15, 0x17}},
    };
    for (const Case& c : cases) {
        std::vector<int> tiles = c.tiles;
        Spectator::SortTiles(tiles, c.count);
        EXPECT_EQ(tiles, c.sorted);
    }
    std::vector<int> two{1, 2};
    EXPECT_THROW(Spectator::SortTiles(two, 3), vb::Error);
}
