// One seat of a table snapshot: its tiles laid aside, its melds face up and its concealed hand as
// standing backs, each on the next image from WallFront on. The fourth frame of a sequence
// completes the table: the rest of the wall, the discards face down, WallFront past the tiles
// taken.

#include "session/handlers/snapshot.h"

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/table_controls.h"
#include "net/frame_reader.h"
#include "session/session.h"
#include "table/tiles.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kEntriesOffset = 16;
constexpr int kEntries = 24;
constexpr int kMaxConcealed = 14;
constexpr int kConcealedKind = 1; // high nibble of an entry's kind byte
constexpr int kExposedKind = 2;
constexpr int kPileSize = 4; // Red dragons, or marked tiles, laid aside per seat
constexpr int kMarkedPile = 4;
constexpr int kStackStep = 18; // a laid-aside tile lies this far above the one before
constexpr int kOverlap = 17;

[[noreturn]] void malformed(const char* what)
{
    throw vb::Error(vb::kSubscriptOutOfRange, what);
}

struct Layer {
    Session& p;
    Table& t;
    Spectator& s;
    TableControls& ui;
    int r;

    SeatRecord& seat() { return t.custom[static_cast<std::size_t>(r)]; }
    double W() const { return t.TileWidth[static_cast<std::size_t>(r)]; }
    double H() const { return t.TileHeight[static_cast<std::size_t>(r)]; }
    // The image the next placed tile takes; counted once placed.
    int nextImage() const { return (s.SnapshotImagesUsed + t.WallFront) % tiles::kTileCount; }
    ui::Image& place(int image, double left, double top, int picture)
    {
        ui::Image& tile = ui.MJ_Image[image];
        tile.Move(left, top, W(), H());
        p.c.table.ShowWallTile(image, picture);
        ++s.SnapshotImagesUsed;
        return tile;
    }

    void layRedDragon()
    {
        SeatRecord& rec = seat();
        const int n = rec.RedDragonCount;
        if (n >= kPileSize)
            malformed("more than four Red dragons laid aside");
        const int image = nextImage();
        const double X = rec.HandX, Y = rec.HandY;
        ui::Image& tile = place(image, r == 3 ? X - 10 : X, Y - kStackStep * n,
                                tiles::TilePicture(tiles::kRedDragon, r));
        t.SpecialTileImages[static_cast<std::size_t>(r)][static_cast<std::size_t>(n)] = image;
        ++rec.RedDragonCount;
        if (r == 1) {
            tile.ZOrder(1);
            if (rec.RedDragonCount > 1)
                tile.ZOrder(0);
        } else {
            tile.ZOrder(0);
        }
    }

    void layMarkedTile()
    {
        SeatRecord& rec = seat();
        const int n = rec.MarkedTileCount;
        if (n >= kPileSize)
            malformed("more than four marked tiles laid aside");
        const int image = nextImage();
        const double X = rec.HandX, Y = rec.HandY;
        double left = 0, top = 0;
        switch (r) {
        case 0:
            left = X + W() - 2, top = Y - kStackStep * n;
            break;
        case 1:
            left = X - 5, top = Y + H() - kOverlap - kStackStep * n;
            break;
        case 2:
            left = X - W(), top = Y - kStackStep * n;
            break;
        default:
            left = X - 15, top = Y - (H() - kOverlap) - kStackStep * n;
            break;
        }
        ui::Image& tile = place(image, left, top, tiles::TilePicture(t.MarkedTile, r));
        t.SpecialTileImages[static_cast<std::size_t>(r)]
                           [static_cast<std::size_t>(kMarkedPile + n)] = image;
        ++rec.MarkedTileCount;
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
        t.SetTileSizes(TileSizeSet::Hand, p.c.scale.ScaleX, p.c.scale.ScaleY);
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
        const auto& pile = t.SpecialTileImages[static_cast<std::size_t>(r)];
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

// The bao tile's small picture: the face of the hand's bao tile when this client knows it, else
// nothing (no snapshot field carries it).
void showKnownBaoTile(Client& c)
{
    TableControls& ui = c.mainwindow.controls();
    const int bao = c.table.g_bao;
    if (!tiles::IsTileCode(bao)) {
        ui.KP_Image.setVisible(false);
        return;
    }
    c.media.LoadResGif(
        c.media.GifTiles[static_cast<std::size_t>(tiles::TilePicture(bao, tiles::OwnHand))],
        QStringLiteral("GIF"), ui.KP_Image);
    ui.KP_Image.setVisible(true);
}

// The fourth frame: the wall that is left, the discards, the wall front past the tiles taken.
void completeSnapshot(Session& p)
{
    Client& c = p.c;
    Table& t = c.table;
    Spectator& s = c.spectator;
    TableControls& ui = c.mainwindow.controls();
    t.SeatedCount = 0;
    showKnownBaoTile(c);

    const int vb = s.SnapshotBackTaken;
    const bool evenEnd = (135 - vb) % 2 == 0;
    t.WallBack = (vb + t.WallBack + (evenEnd ? 1 : 3)) % tiles::kTileCount;
    const int B = t.WallBack;
    const int F = (s.SnapshotWallTaken + t.WallFront) % tiles::kTileCount;
    const auto showWall = [&](int j) { p.c.table.ShowWallTile(j, tiles::LyingBack(j / 34)); };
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
        ui.MJ_Image[(B + tiles::kTileCount - 1) % tiles::kTileCount].setVisible(false);

    ++s.SnapshotImagesUsed;
    s.LaySnapshotDiscards();
    // Every discard of the snapshot lies in its row: none waits in the centre for the next draw
    // to put it away.
    t.LastTileImage = -1;
    t.WallFront = F;
    s.SnapshotReceived = vb::kTrue;
}

} // namespace

void handlers::OnTableSnapshot(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    Table& t = c.table;
    Spectator& s = c.spectator;
    Layer layer{p, t, s, c.mainwindow.controls(), t.RelSeatOf(info.seat)};
    const int r = layer.r;
    if (r == 0)
        p.c.table.PlayerInfoTable[0].WatchedHandVisible = 0;
    s.SnapshotDiscardCount[static_cast<std::size_t>(r)] = info.Param;

    const int wallTaken = info.Value[1] & 0xFF;
    const int backTaken = info.Value[3] & 0xFF;
    ++t.SeatedCount;
    if (t.SeatedCount == 1) {
        s.SnapshotWallTaken = wallTaken;
        s.SnapshotBackTaken = backTaken;
        s.SnapshotImagesUsed = 0;
    }
    s.SnapshotWallTaken = std::max(s.SnapshotWallTaken, wallTaken);
    s.SnapshotBackTaken = std::min(s.SnapshotBackTaken, backTaken);

    // The entries: concealed tiles (a code of 0 hides one), and exposed ones, which must be tiles.
    const frame::Reader body(p.Msg);
    std::vector<int> hand, exposed;
    for (int e = 0; e < kEntries; ++e) {
        const int kind = body.byte(kEntriesOffset + 2 * static_cast<std::size_t>(e)) >> 4;
        const int code = body.byte(kEntriesOffset + 2 * static_cast<std::size_t>(e) + 1);
        if (kind == kConcealedKind) {
            if (code != 0 && !tiles::IsTileCode(code))
                malformed("a concealed entry that is no tile");
            hand.push_back(code);
        } else if (kind == kExposedKind) {
            if (!tiles::IsTileCode(code))
                malformed("an exposed entry that is no tile");
            exposed.push_back(code);
        }
    }
    if (static_cast<int>(hand.size()) > kMaxConcealed)
        malformed("more than fourteen concealed tiles");

    t.SetTileSizes(TileSizeSet::SnapshotMeld, p.c.scale.ScaleX, p.c.scale.ScaleY);
    for (std::size_t k = 0; k < exposed.size();) {
        if (exposed[k] == tiles::kRedDragon)
            layer.layRedDragon();
        else if (exposed[k] == t.MarkedTile)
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

    if (t.SeatedCount == 4)
        completeSnapshot(p);
}
