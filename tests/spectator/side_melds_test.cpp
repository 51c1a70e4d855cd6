// The watched hand's meld layers: the meld's tiles found in the row and moved into the meld
// entries, and the rest of the row closed up, each image standing where its new entry would
// stand if the row still began at First.

#include "frames/server_frames.h"
#include "spectator/side_view_fixture.h"

#include <functional>

namespace {

namespace op = frames::claim_op;

class SideMelds : public SideView {
protected:
    SideMelds() { client.table.seats.PlayerInfoTable[0].WatchedHandVisible = 1; }
    std::vector<int> codes(int from, int to)
    {
        std::vector<int> out;
        for (int e = from; e <= to; ++e)
            out.push_back(own().Tiles[static_cast<std::size_t>(e)].Code);
        return out;
    }
};

TEST_F(SideMelds, EachLayerTakesItsTilesAndClosesTheRowUp)
{
    struct Case {
        const char* what;
        std::vector<int> row;
        std::function<bool(Spectator&)> layer;
        std::vector<int> meld; // codes of entries 1..3 (the added kong: entry 1 only)
        EntryKind kind;
        int newFirst; // where the row now begins
        std::vector<int> remaining;
    };
    const std::vector<Case> cases{
        {"chi at the row's start",
         {0x21, 0x22, 0x25, 0x26, 0x27},
         [](Spectator& s) { return s.SpectatorLayChi(0x21, 0x22); },
         {0x21, 0x22, 0x23},
         EntryKind::Chi,
         7,
         {0x25, 0x26, 0x27}},
        {"chi with a tile between",
         {0x21, 0x29, 0x23, 0x26},
         [](Spectator& s) { return s.SpectatorLayChi(0x21, 0x23); },
         {0x21, 0x23, 0x23},
         EntryKind::Chi,
         7,
         {0x29, 0x26}},
        {"peng of the last two",
         {0x21, 0x22, 0x23, 0x23},
         [](Spectator& s) { return s.SpectatorLayPeng(0x23); },
         {0x23, 0x23, 0x23},
         EntryKind::Peng,
         7,
         {0x21, 0x22}},
        {"exposed kong of the first three",
         {0x23, 0x23, 0x23, 0x25, 0x26},
         [](Spectator& s) { return s.SpectatorLayExposedKong(0x23); },
         {0x23, 0x23, 0x23},
         EntryKind::ExposedKong,
         7,
         {0x25, 0x26}},
        {"concealed kong inside fourteen",
         {0x11, 0x12, 0x24, 0x24, 0x24, 0x24, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48},
         [](Spectator& s) { return s.SpectatorLayConcealedKong(0x24); },
         {0x24, 0x24, 0x24},
         EntryKind::ConcealedKong,
         7,
         {0x11, 0x12, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48}},
        {"added kong of the last tile",
         {0x21, 0x22, 0x23, 0x27},
         [](Spectator& s) { return s.SpectatorLayAddedKong(0x27); },
         {0x27},
         EntryKind::AddedKong,
         4,
         {0x21, 0x22, 0x23}},
    };
    for (const Case& c : cases) {
        resetTable();
        hand(c.row);
        own().MeldSlot = 3;
        t().hands.LastTileCode = 0x23;
        t().hands.LastTileImage = 100;
        ASSERT_TRUE(c.layer(sv())) << c.what;
        for (std::size_t k = 0; k < c.meld.size(); ++k) {
            const TileEntry& e = own().Tiles[1 + k];
            EXPECT_EQ(e.Code, c.meld[k]) << c.what << " meld " << k;
            EXPECT_EQ(e.Kind, c.kind) << c.what << " meld " << k;
        }
        const int last = c.newFirst + static_cast<int>(c.remaining.size()) - 1;
        EXPECT_EQ(codes(c.newFirst, last), c.remaining) << c.what;
        for (int e = c.newFirst; e <= last; ++e)
            EXPECT_DOUBLE_EQ(image(own().Tiles[static_cast<std::size_t>(e)].Image).Left(),
                             50 + 48 * e)
                << c.what << " entry " << e;
    }
}

TEST_F(SideMelds, TheClaimedDiscardEndsAChiOrPengAndTheFourthTileAConcealedKong)
{
    hand({0x21, 0x22, 0x25});
    own().MeldSlot = 3;
    t().hands.LastTileCode = 0x23;
    t().hands.LastTileImage = 100;
    ASSERT_TRUE(sv().SpectatorLayChi(0x22, 0x21)) << "the row's order, whichever comes first";
    EXPECT_EQ(own().Tiles[3], (TileEntry{EntryKind::Chi, 0x23, 100}));
    EXPECT_EQ(own().Tiles[1].Code, 0x21);

    resetTable();
    hand({0x24, 0x24, 0x24, 0x24, 0x25});
    own().MeldSlot = 3;
    ASSERT_TRUE(sv().SpectatorLayConcealedKong(0x24));
    EXPECT_EQ(t().hands.LastTileImage, kFirstImage + 3);
}

TEST_F(SideMelds, ACodeNotInTheRowLaysNothing)
{
    hand({0x21, 0x22, 0x25, 0x26});
    own().MeldSlot = 3;
    const SeatRecord before = own();
    EXPECT_FALSE(sv().SpectatorLayChi(0x21, 0x23));
    EXPECT_FALSE(sv().SpectatorLayPeng(0x21));
    EXPECT_FALSE(sv().SpectatorLayExposedKong(0x26)) << "no two tiles after it";
    EXPECT_FALSE(sv().SpectatorLayConcealedKong(0x25));
    EXPECT_FALSE(sv().SpectatorLayAddedKong(0x29));
    EXPECT_EQ(own().Tiles, before.Tiles) << "entry 0 is never copied into a meld";

    // The claim display then lays no meld either.
    claim(0, op::Peng, {0x29, 0x29, 0x29});
    EXPECT_EQ(own().First, 4);
    EXPECT_EQ(own().sum, 4);
    EXPECT_EQ(own().MeldSlot, 3);
}

TEST_F(SideMelds, AVisibleWatchedHandsPengUsesItsLayer)
{
    hand({0x21, 0x23, 0x23, 0x26});
    own().MeldSlot = 3;
    fill(1, 1);
    discard(1, 0x23);
    claim(0, op::Peng, {0x23, 0x23, 0x23});
    EXPECT_EQ(own().First, 7);
    EXPECT_EQ(own().sum, 2);
    EXPECT_EQ(codes(7, 8), (std::vector<int>{0x21, 0x26}));
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(own().Tiles[static_cast<std::size_t>(e)].Kind, EntryKind::Peng);
        EXPECT_DOUBLE_EQ(image(own().Tiles[static_cast<std::size_t>(e)].Image).Width(), 45)
            << "the meld at the claim size";
    }
}

} // namespace
