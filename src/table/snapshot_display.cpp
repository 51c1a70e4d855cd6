// A table snapshot laid on the table: per seat its tiles laid aside, its melds face up and its
// concealed hand as standing backs, each on the next image from WallFront on; once every seat is
// in, the rest of the wall. The snapshot's counts (the images used, the wall taken) are the
// spectator's; the session hands them over.

#include "table/hands.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "core/vb.h"
#include "spectator/spectator.h"
#include "table/table.h"
#include "table/tiles.h"
#include "table/walls.h"

#include <utility>

namespace {

constexpr int kPileSize = 4; // Red dragons, or marked tiles, laid aside per seat
constexpr int kMarkedPile = 4;
constexpr int kStackStep = 18; // a laid-aside tile lies this far above the one before
constexpr int kOverlap = 17;

[[noreturn]] void malformed(const char* what)
{
    throw vb::Error(vb::kSubscriptOutOfRange, what);
}

struct Layer {
    Table& t;
    TableDisplayControls& ui;
    int r;
    int used; // images the snapshot took from WallFront on

    SeatRecord& seat() { return t.hands.custom[static_cast<std::size_t>(r)]; }
    double W() const { return t.hands.TileWidth[static_cast<std::size_t>(r)]; }
    double H() const { return t.hands.TileHeight[static_cast<std::size_t>(r)]; }
    // The image the next placed tile takes; counted once placed.
    int nextImage() const { return (used + t.walls.WallFront) % tiles::kTileCount; }
    ui::Image& place(int image, double left, double top, int picture)
    {
        ui::Image& tile = ui.MJ_Image[image];
        tile.Move(left, top, W(), H());
        t.hands.ShowWallTile(image, picture);
        ++used;
        return tile;
    }

    // Lays one tile on a pile of tiles set aside: `count` is the pile's height, `firstSlot` its
    // first entry in SpecialTileImages, `at` where the tile at height n goes from the hand's
    // corner.
    template <class At>
    ui::Image& layAside(int& count, int firstSlot, const char* tooMany, int picture, At at)
    {
        const int n = count;
        if (n >= kPileSize)
            malformed(tooMany);
        const int image = nextImage();
        const auto [left, top] = at(seat().HandX, seat().HandY, n);
        ui::Image& tile = place(image, left, top, picture);
        t.hands.SpecialTileImages[static_cast<std::size_t>(r)]
                                 [static_cast<std::size_t>(firstSlot + n)] = image;
        ++count;
        return tile;
    }

    void layRedDragon()
    {
        SeatRecord& rec = seat();
        ui::Image& tile =
            layAside(rec.RedDragonCount, 0, "more than four Red dragons laid aside",
                     tiles::TilePicture(tiles::kRedDragon, r), [&](double X, double Y, int n) {
                         return std::pair{r == 3 ? X - 10 : X, Y - kStackStep * n};
                     });
        tile.ZOrder(r == 1 && rec.RedDragonCount == 1 ? 1 : 0);
    }

    void layMarkedTile()
    {
        ui::Image& tile =
            layAside(seat().MarkedTileCount, kMarkedPile, "more than four marked tiles laid aside",
                     tiles::TilePicture(t.walls.MarkedTile, r), [&](double X, double Y, int n) {
                         const double up = kStackStep * n;
                         switch (r) {
                         case 0:
                             return std::pair{X + W() - 2, Y - up};
                         case 1:
                             return std::pair{X - 5, Y + H() - kOverlap - up};
                         case 2:
                             return std::pair{X - W(), Y - up};
                         default:
                             return std::pair{X - 15, Y - (H() - kOverlap) - up};
                         }
                     });
        tile.ZOrder(r == 1 ? 1 : 0);
    }

    // One meld tile at entry MeldSlot; the fourth tile of a kong lies on the middle one of the
    // three before it and leaves MeldSlot where it is.
    void layMeldTile(int code, bool kongFourth)
    {
        SeatRecord& rec = seat();
        const int slot = rec.MeldSlot;
        const int image = nextImage();
        TileEntry& entry = vb::At(rec.Tiles, slot);
        entry.Image = image;
        entry.Code = code;
        const double X = rec.HandX, Y = rec.HandY;
        double left = 0, top = 0;
        switch (r) {
        case 0:
            left = X + (slot - 2) * (W() - 2), top = Y;
            break;
        case 1:
            left = X - 5 * slot + 10, top = Y + (slot - 2) * (H() - kOverlap);
            break;
        case 2:
            left = X - (slot - 2) * W(), top = Y;
            break;
        default:
            left = X - 5 * slot, top = Y - (slot - 2) * (H() - kOverlap);
            break;
        }
        ui::Image& tile = place(image, left, top, tiles::TilePicture(code, r));
        if (r == 0 || r == 1)
            tile.ZOrder(0);
        else if (r == 3)
            tile.ZOrder(1);
        if (kongFourth) {
            const ui::Image& middle =
                ui.MJ_Image[(image + tiles::kTileCount - 2) % tiles::kTileCount];
            tile.Move(middle.Left(), middle.Top() - kOverlap);
            tile.ZOrder(0);
        } else {
            rec.MeldSlot = slot + 1;
        }
    }

    // One concealed tile, a standing back whatever its code, at the hand size.
    void layConcealedTile(int code)
    {
        t.hands.SetTileSizes(TileSizeSet::Hand, t.c.scale.ScaleX, t.c.scale.ScaleY);
        SeatRecord& rec = seat();
        ++rec.sum;
        const int k = rec.First + rec.sum - 1;
        const int image = nextImage();
        TileEntry& entry = vb::At(rec.Tiles, k);
        entry.Kind = EntryKind::InHand;
        entry.Image = image;
        entry.Code = code;
        const double X = rec.HandX, Y = rec.HandY;
        double left = 0, top = 0;
        switch (r) {
        case 0:
            left = X + k * W(), top = Y;
            break;
        case 1:
            left = X - 5 * k, top = Y + k * W() / 2;
            break;
        case 2:
            left = X - k * W(), top = Y;
            break;
        default:
            left = X - 5 * (k + 1), top = Y - (k + 1) * W() / 2;
            break;
        }
        ui::Image& tile = place(image, left, top, tiles::StandingBack(r));
        if (r == 1)
            tile.ZOrder(0);
        else if (r == 3)
            tile.ZOrder(1);
    }

    // The side seats' hands overlap their piles of laid-aside tiles.
    void restack()
    {
        SeatRecord& rec = seat();
        const auto& pile = t.hands.SpecialTileImages[static_cast<std::size_t>(r)];
        if (r == 1) {
            for (int k = rec.First; k < rec.First + rec.sum; ++k)
                ui.MJ_Image[vb::At(rec.Tiles, k).Image].ZOrder(0);
            for (int j = 1; j < rec.MarkedTileCount; ++j)
                ui.MJ_Image[pile[static_cast<std::size_t>(kMarkedPile + j)]].ZOrder(0);
        } else if (r == 3) {
            for (int k = rec.First; k < rec.First + rec.sum; ++k)
                ui.MJ_Image[vb::At(rec.Tiles, k).Image].ZOrder(1);
            for (int j = 0; j < rec.MarkedTileCount; ++j)
                ui.MJ_Image[pile[static_cast<std::size_t>(kMarkedPile + j)]].ZOrder(0);
            for (int j = 0; j < rec.RedDragonCount; ++j)
                ui.MJ_Image[pile[static_cast<std::size_t>(j)]].ZOrder(0);
        }
    }
};

} // namespace

int Hands::LaySnapshotSeat(int rel, std::vector<int> exposed, const std::vector<int>& hand,
                           int used)
{
    Layer layer{c.table, c.table.controls(), rel, used};
    SetTileSizes(TileSizeSet::SnapshotMeld, c.scale.ScaleX, c.scale.ScaleY);
    for (std::size_t k = 0; k < exposed.size();) {
        if (exposed[k] == tiles::kRedDragon)
            layer.layRedDragon();
        else if (exposed[k] == c.table.walls.MarkedTile)
            layer.layMarkedTile();
        else {
            ++k;
            continue;
        }
        exposed.erase(exposed.begin() + static_cast<std::ptrdiff_t>(k));
    }

    SeatRecord& rec = layer.seat();
    const int m = static_cast<int>(exposed.size());
    rec.First += m;
    Spectator::SortTiles(exposed, m);
    const int s0 = rec.MeldSlot;
    for (int j = 0; j + 2 < m; ++j) {
        const auto at = [&](int k) { return exposed[static_cast<std::size_t>(k)]; };
        if (at(j) == at(j + 1) && at(j + 1) == at(j + 2))
            for (int k = 0; k < 3; ++k)
                vb::At(rec.Tiles, s0 + j + k).Kind = EntryKind::Peng;
    }
    for (int j = 0; j < m; ++j) {
        const int code = exposed[static_cast<std::size_t>(j)];
        layer.layMeldTile(code, j >= 3 && code == exposed[static_cast<std::size_t>(j - 3)]);
    }
    for (int code : hand)
        layer.layConcealedTile(code);
    layer.restack();
    return layer.used - used;
}

void Walls::ShowSnapshotWall(int wallTaken, int backTaken)
{
    c.table.seats.SeatedCount = 0;
    c.table.bao.ShowKnownBaoTile();

    const bool evenEnd = (135 - backTaken) % 2 == 0;
    WallBack = (backTaken + WallBack + (evenEnd ? 1 : 3)) % tiles::kTileCount;
    const int B = WallBack;
    const int F = (wallTaken + WallFront) % tiles::kTileCount;
    const auto showWall = [&](int j) { c.table.hands.ShowWallTile(j, tiles::LyingBack(j / 34)); };
    if (F <= B) {
        for (int j = F; j <= B; ++j)
            showWall(j);
    } else {
        for (int j = F; j < tiles::kTileCount; ++j)
            showWall(j);
        for (int j = 0; j <= B; ++j)
            showWall(j);
    }
    if (evenEnd)
        showWall((B + 1) % tiles::kTileCount);
    else
        c.table.controls().MJ_Image[(B + tiles::kTileCount - 1) % tiles::kTileCount].setVisible(
            false);
}
