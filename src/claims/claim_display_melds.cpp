// The melds of an announced operation: chi and peng, the exposed and concealed kong, the tile added
// to a peng or a wind egg, and the wind egg, for any seat. The own seat's tiles are laid by the own
// layers (own_*.cpp); these branches keep the own record's counters. The other seats' melds are
// laid here from their face-down hands, at the claim sizes that ApplyClaimOperation has set.
//
// Every record and image index goes through a checked access: a hand the frames have driven out of
// its entries takes the error exit, never an access outside the arrays.

#include "claims/claims.h"

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/table_controls.h"
#include "table/tiles.h"

namespace {

// How a seat with a face-down hand lays its melds: the column of the side seats slants 5 design
// units left per place, the right seat's 10 units further left; their places step TileHeight - 17
// down (left) or up (right); the seat across steps one tile width to the left. A watched player's
// row at the bottom steps one tile width less 2 units to the right.
struct MeldRow {
    double slant;    // design units left per place
    double offset;   // design units left of the row's origin
    int tileSteps;   // +1 one TileWidth right per place, -1 one TileWidth left, 0 none
    int down;        // +1 the places run down the screen, -1 up, 0 level
    int meldOrder;   // z-order of each meld tile as it is laid: 0 front, 1 back, -1 unchanged
    int windOrder;   // the same for wind-egg winds
    int dragonOrder; // and for wind-egg dragons
};
constexpr MeldRow kMeldRows[] = {
    {2, 0, +1, 0, -1, -1, -1}, // bottom
    {5, 0, 0, +1, 0, 1, 0},    // left
    {0, 0, -1, 0, -1, -1, -1}, // across
    {5, 10, 0, -1, 1, 0, 1},   // right
};
constexpr double kSideStep =
    17;                        // design units of a side seat's claim tile that its neighbour covers
constexpr double kRaised = 18; // a kong's fourth tile above the meld, design units

const MeldRow& rowOf(int rel)
{
    return vb::At(kMeldRows, rel);
}

void stack(ui::Image& image, int order)
{
    if (order >= 0)
        image.ZOrder(order);
}

int honourColumn(int code)
{
    return tiles::Rank(code) - 1;
}

} // namespace

QPointF Claims::MeldPlace(int rel, double p) const
{
    const Table& t = c.table;
    const ui::Scale& s = c.scale;
    const MeldRow& row = rowOf(rel);
    const SeatRecord& seat = vb::At(t.custom, rel);
    const int w = t.TileWidth[static_cast<std::size_t>(rel)];
    const int h = t.TileHeight[static_cast<std::size_t>(rel)];
    const double left =
        seat.HandX + row.tileSteps * p * w - row.slant * s.ScaleX * p - row.offset * s.ScaleX;
    const double top = seat.HandY + row.down * p * (h - kSideStep * s.ScaleY);
    return {left, top};
}

void Claims::ShowChiPeng(std::int16_t op, int rel, const OperationTiles& tiles)
{
    Table& t = c.table;
    SeatRecord& r = vb::At(t.custom, rel);
    if (rel == 0) {
        if (op == 4)
            LayOwnChi(ChiChoices[0], ChiChoices[1], tiles);
        else
            LayOwnPeng(tiles);
        r.sum -= 2;
        r.First += 3;
        r.MeldSlot += 3;
        return;
    }

    // The record: two hand backs and the claimed discard become the meld; the third tile taken
    // from the front of the hand stays concealed at its end.
    vb::At(r.Tiles, r.MeldSlot - 2) = vb::At(r.Tiles, r.First);
    vb::At(r.Tiles, r.MeldSlot - 1) = vb::At(r.Tiles, r.First + 1);
    vb::At(r.Tiles, r.MeldSlot).Image = t.LastTileImage;
    const EntryKind kind = op == 8 ? EntryKind::Peng : EntryKind::Chi;
    for (int i = 0; i < 3; ++i) {
        TileEntry& entry = vb::At(r.Tiles, r.MeldSlot - i);
        entry.Kind = kind;
        entry.Code = tiles::CodeFromWire(tiles[static_cast<std::size_t>(2 - i)]);
    }
    const int claimed = tiles::CodeFromWire(tiles[2]);
    if (op == 8 && claimed == (t.LastTileCode & 0xFF) && tiles::SuitNibble(claimed) == 1) {
        // The claimed honour was the newest copy laid in a seat's wind egg: that copy is gone.
        const int h = honourColumn(claimed);
        for (SeatRecord& seat : t.custom) {
            int& count = vb::At(seat.HonourCount, h);
            if (count >= 2 && vb::At(vb::At(seat.WindSetImages, h), count - 1) == t.LastTileImage)
                --count;
        }
    }
    vb::At(r.Tiles, r.First + r.sum) = vb::At(r.Tiles, r.First + 2);
    r.sum -= 2;
    r.First += 3;

    // The three meld tiles, the claimed one last.
    TableControls& ui = c.mainwindow.controls();
    const int m = r.MeldSlot;
    for (int i = 2; i >= 0; --i) {
        const int j = m - i;
        const int image = vb::At(r.Tiles, j).Image;
        const int code = tiles::CodeFromWire(tiles[static_cast<std::size_t>(2 - i)]);
        if (i == 0 && op == 4 && tiles::SuitNibble(code) == 1) {
            // A chi completed with an honour keeps that tile face down, and the hand logs it.
            c.table.ShowWallTile(image, tiles::LyingBack(rel));
            t.ChiTileImages.push_back(image);
            t.ChiTileCodes.push_back(code);
            ++t.ChiTileCount;
        } else {
            c.table.ShowWallTile(image, tiles::TilePicture(code, rel));
        }
        const QPointF at = MeldPlace(rel, j);
        ui::Image& tile = ui.MJ_Image[image];
        tile.Move(at.x(), at.y(), t.TileWidth[static_cast<std::size_t>(rel)],
                  t.TileHeight[static_cast<std::size_t>(rel)]);
        stack(tile, rowOf(rel).meldOrder);
    }
    r.MeldSlot += 3;

    // The hand's last tile (the one moved to its end) goes after the tile before it.
    const int n = r.First + r.sum - 1;
    ui::Image& last = ui.MJ_Image[vb::At(r.Tiles, n).Image];
    const ui::Image& before = ui.MJ_Image[vb::At(r.Tiles, n - 1).Image];
    const double sx = c.scale.ScaleX;
    const int w = t.TileWidth[static_cast<std::size_t>(rel)];
    switch (rel) {
    case 1:
        last.Move(before.Left() - 5 * sx, before.Top() + 0.65 * w);
        break;
    case 2:
        last.Move(r.HandX - (n + 1.3) * w);
        break;
    default:
        last.Move(before.Left() - 5 * sx, before.Top() - 0.65 * w);
        break;
    }
}

void Claims::ShowKong(std::int16_t op, int rel, const OperationTiles& tiles)
{
    Table& t = c.table;
    TableControls& ui = c.mainwindow.controls();
    SeatRecord& r = vb::At(t.custom, rel);
    const std::size_t rs = static_cast<std::size_t>(rel);
    t.NextDrawFromFront = 0;
    t.HandLocked = vb::kTrue;

    if (rel > 0) {
        vb::At(r.Tiles, r.MeldSlot) = vb::At(r.Tiles, r.First);
        vb::At(r.Tiles, r.MeldSlot - 1) = vb::At(r.Tiles, r.First + 1);
        vb::At(r.Tiles, r.MeldSlot - 2) = vb::At(r.Tiles, r.First + 2);
        if (op == 32)
            t.LastTileImage = vb::At(r.Tiles, r.First + r.sum - 1).Image;
        ui.MJ_Image[t.LastTileImage].ZOrder(0);
        r.sum -= 3;
        r.First += 3;
    }
    for (int k = r.MeldSlot - 2; k <= r.MeldSlot; ++k) {
        ui::Image& tile = ui.MJ_Image[vb::At(r.Tiles, k).Image];
        tile.setHeight(t.TileHeight[rs]);
        tile.setWidth(t.TileWidth[rs]);
    }

    if (rel == 0) {
        if (op == 16)
            LayOwnExposedKong(KongChoices[0], tiles);
        else
            LayOwnConcealedKong(KongChoices[0], tiles);
        r.sum -= 3;
        r.First += 3;
        if (op == 32)
            r.sum -= 1;
        r.MeldSlot += 3;
        return;
    }

    ui::Image& fourth = ui.MJ_Image[t.LastTileImage];
    fourth.setHeight(t.TileHeight[rs]);
    fourth.setWidth(t.TileWidth[rs]);
    const MeldRow& row = rowOf(rel);
    const int kongTile = tiles::CodeFromWire(tiles[2]);
    for (int k = r.MeldSlot - 2; k <= r.MeldSlot; ++k) {
        const int image = vb::At(r.Tiles, k).Image;
        const QPointF at = MeldPlace(rel, k);
        ui::Image& tile = ui.MJ_Image[image];
        tile.Move(at.x(), at.y());
        stack(tile, row.meldOrder);
        const int n = k - r.MeldSlot + 2;
        c.table.ShowWallTile(
            image, op == 16 ? tiles::TilePicture(
                                  tiles::CodeFromWire(tiles[static_cast<std::size_t>(n)]), rel)
                            : tiles::LyingBack(rel));
    }
    // The fourth tile lies on the middle one, raised.
    const double sy = c.scale.ScaleY;
    if (rel == 2) {
        fourth.Move(r.HandX - (r.MeldSlot - 1) * t.TileWidth[rs], r.HandY - kRaised * sy);
    } else {
        const ui::Image& middle = ui.MJ_Image[vb::At(r.Tiles, r.MeldSlot - 1).Image];
        fourth.Move(middle.Left(), middle.Top() - kRaised * sy);
        fourth.ZOrder(0);
    }
    c.table.ShowWallTile(t.LastTileImage, tiles::TilePicture(kongTile, rel));
    if (op == 32)
        r.sum -= 1;
    r.MeldSlot += 3;
}

void Claims::ShowAddedKong(int rel, const OperationTiles& tiles)
{
    Table& t = c.table;
    TableControls& ui = c.mainwindow.controls();
    SeatRecord& r = vb::At(t.custom, rel);
    const std::size_t rs = static_cast<std::size_t>(rel);
    const int code = tiles::CodeFromWire(tiles[2]);
    t.NextDrawFromFront = 0;
    t.HandLocked = vb::kTrue;

    // The added tile travels in the first entry of the seat's next meld, which that meld will
    // overwrite.
    TileEntry& spare = vb::At(r.Tiles, r.MeldSlot - 2);
    if (rel > 0) {
        spare = vb::At(r.Tiles, r.First + r.sum - 1);
        ui.MJ_Image[spare.Image].setVisible(false);
        t.LastTileImage = spare.Image;
        t.LastTileCode = code;
        r.sum -= 1;
    }
    const int added = spare.Image;
    ui::Image& tile = ui.MJ_Image[added];
    tile.ZOrder(0);
    tile.setHeight(t.TileHeight[rs]);
    tile.setWidth(t.TileWidth[rs]);
    if (rel == 0) {
        RemoveOwnHandTile(KongChoices[0]);
        r.sum -= 1;
        // The own placement below reads the hand width, which the removal leaves in force.
        t.SetSeatTileSize(0, TileSizeSet::Hand);
    }

    const double sx = c.scale.ScaleX, sy = c.scale.ScaleY;
    const int w = t.TileWidth[rs];
    const int h = t.TileHeight[rs];
    const auto paint = [&] { c.table.ShowWallTile(added, tiles::TilePicture(code, rel)); };
    const bool honour = tiles::SuitNibble(code) == 1;
    const int column = honourColumn(code);
    auto& copies = vb::At(r.WindSetImages, honour ? column : 0);
    if (honour && vb::At(r.HonourCount, column) >= 1) {
        // Stacked on the newest copy of this honour in the seat's wind eggs.
        int& count = r.HonourCount[static_cast<std::size_t>(column)];
        const ui::Image& newest = ui.MJ_Image[vb::At(copies, count - 1)];
        tile.Move(newest.Left(), newest.Top() - kRaised * sy);
        paint();
        vb::At(copies, count) = added;
        ++count;
    } else if (honour && tiles::Rank(code) < 5 && r.WindSlotCount == 3) {
        // The fourth wind beside the seat's three.
        double left = 0;
        switch (rel) {
        case 0:
            left = r.HandX + 2 * (w - 5 * sx);
            break;
        case 1:
            left = r.HandX + 0.84 * w;
            break;
        case 2:
            left = r.HandX - w;
            break;
        default:
            left = r.HandX - 10 * sx - 0.84 * w;
            break;
        }
        tile.Move(left, r.HandY);
        paint();
        r.WindSlots[3].Code = code;
        copies[0] = added;
        r.HonourCount[static_cast<std::size_t>(column)] = 1;
        r.WindSlotCount = 4;
        if (rel == 3)
            tile.ZOrder(1);
    } else {
        // The fourth tile of a peng: over its middle tile, raised.
        const int start = rel == 0 ? 1 : 2;
        for (int i = start; i <= r.MeldSlot - 5; i += 3) {
            const TileEntry& first = vb::At(r.Tiles, i);
            const bool matches = rel == 0
                                     ? tiles::SuitNibble(first.Code) == tiles::SuitNibble(code) &&
                                           tiles::Rank(first.Code) == tiles::Rank(code)
                                     : first.Code == code;
            if (first.Kind != EntryKind::Peng || !matches)
                continue;
            const int mid = i + 1;
            const ui::Image& middle = ui.MJ_Image[vb::At(r.Tiles, mid).Image];
            switch (rel) {
            case 0:
                tile.Move(middle.Left(), r.HandY - kRaised * sy);
                break;
            case 1:
                tile.Move(r.HandX - 5 * mid * sx,
                          r.HandY + mid * (h - kSideStep * sy) - kSideStep * sy);
                break;
            case 2:
                tile.Move(r.HandX - mid * w, r.HandY - kRaised * sy);
                break;
            default:
                tile.Move(middle.Left(), r.HandY - mid * (h - kSideStep * sy) - kSideStep * sy);
                break;
            }
            paint();
            break;
        }
    }
    tile.setVisible(true);
}

void Claims::ShowWindEgg(int rel, const OperationTiles& tiles)
{
    if (rel == 0) {
        SeatRecord& r = c.table.custom[0];
        const bool dragons = tiles::Rank(tiles::CodeFromWire(tiles[2])) >= 5;
        const auto& chosen = WindEggChoices[0];
        LayOwnWindEgg(chosen[0], chosen[1], chosen[2]);
        if (dragons) {
            r.First += 3;
            r.MeldSlot += 3;
        } else {
            r.WindSlotCount = 3;
        }
        r.sum -= 3;
        return;
    }
    LaySeatWindEgg(rel, tiles);
}

void Claims::LaySeatWindEgg(int rel, const OperationTiles& tiles)
{
    Table& t = c.table;
    SeatRecord& r = vb::At(t.custom, rel);
    const bool dragons = tiles::Rank(tiles::CodeFromWire(tiles[2])) >= 5;
    const auto code = [&](int n) {
        return tiles::CodeFromWire(tiles[static_cast<std::size_t>(n)]);
    };

    // The record: dragons take the hand's first three backs into the next meld, winds its last
    // three into the wind slots.
    if (dragons) {
        // In this order: with the meld entries just before the hand, the first copy empties the
        // entry that the last one fills.
        for (int i = 2; i >= 0; --i) {
            TileEntry& entry = vb::At(r.Tiles, r.MeldSlot - i);
            entry = vb::At(r.Tiles, r.First + 2 - i);
            entry.Kind = EntryKind::WindEgg;
            entry.Code = code(2 - i);
        }
        r.First += 3;
    } else {
        for (int k = 0; k < 3; ++k) {
            TileEntry& slot = r.WindSlots[static_cast<std::size_t>(k)];
            slot = vb::At(r.Tiles, r.First + r.sum - 3 + k);
            slot.Kind = EntryKind::WindEgg;
            slot.Code = code(k);
        }
        r.WindSlotCount = 3;
    }
    r.sum -= 3;

    TableControls& ui = c.mainwindow.controls();
    const MeldRow& row = rowOf(rel);
    const auto lay = [&](int image, int n, double place, int order) {
        c.table.ShowWallTile(image, tiles::TilePicture(code(n), rel));
        const QPointF at = MeldPlace(rel, place);
        ui::Image& tile = ui.MJ_Image[image];
        tile.Move(at.x(), at.y(), t.TileWidth[static_cast<std::size_t>(rel)],
                  t.TileHeight[static_cast<std::size_t>(rel)]);
        stack(tile, order);
        const int h = honourColumn(code(n));
        vb::At(r.WindSetImages, h)[0] = image;
        vb::At(r.HonourCount, h) = 1;
    };
    if (dragons) {
        const int m = r.MeldSlot;
        for (int i = 2; i >= 0; --i)
            lay(vb::At(r.Tiles, m - i).Image, 2 - i, m - i, row.dragonOrder);
        r.MeldSlot += 3;
    } else {
        // The side seats lay the slots -1..+1 from the last; the seat across -2..0 from the first.
        const std::array<int, 3> order = rel == 2 ? std::array{0, 1, 2} : std::array{2, 1, 0};
        for (int k : order)
            lay(r.WindSlots[static_cast<std::size_t>(k)].Image, k, rel == 2 ? k - 2 : k - 1,
                row.windOrder);
    }
}
