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
#include "table/table_display_controls.h"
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

void stack(Table& t, int image, int order)
{
    if (order >= 0)
        t.hands.StackTile(image, order);
}

// Where a tile image stands now.
QPointF tileAt(const TableDisplayControls& ui, int image)
{
    return {ui.MJ_Image[image].Left(), ui.MJ_Image[image].Top()};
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
    const SeatRecord& seat = vb::At(t.hands.custom, rel);
    const int w = t.hands.TileWidth[static_cast<std::size_t>(rel)];
    const int h = t.hands.TileHeight[static_cast<std::size_t>(rel)];
    const double left =
        seat.HandX + row.tileSteps * p * w - row.slant * s.ScaleX * p - row.offset * s.ScaleX;
    const double top = seat.HandY + row.down * p * (h - kSideStep * s.ScaleY);
    return {left, top};
}

void Claims::ShowChiPeng(std::int16_t op, int rel, const OperationTiles& tiles)
{
    Table& t = c.table;
    if (rel == 0) {
        if (op == 4)
            LayOwnChi(ChiChoices[0], ChiChoices[1], tiles);
        else
            LayOwnPeng(tiles);
        t.hands.AdvancePastMeld(0, 2);
        return;
    }

    // The record: two hand backs and the claimed discard become the meld; the third tile taken
    // from the front of the hand stays concealed at its end.
    const int m = t.hands.TakeSeatChiPeng(rel, op == 8, tiles);
    const SeatRecord& r = vb::At(t.hands.custom, rel);

    // The three meld tiles, the claimed one last.
    for (int i = 2; i >= 0; --i) {
        const int j = m - i;
        const int image = vb::At(r.Tiles, j).Image;
        const int code = tiles::CodeFromWire(tiles[static_cast<std::size_t>(2 - i)]);
        // A chi completed with an honour keeps that tile face down (the table logs it).
        const bool faceDown = i == 0 && op == 4 && tiles::SuitNibble(code) == 1;
        t.hands.ShowWallTile(image,
                             faceDown ? tiles::LyingBack(rel) : tiles::TilePicture(code, rel));
        const QPointF at = MeldPlace(rel, j);
        t.hands.MoveTile(image, at.x(), at.y(), t.hands.TileWidth[static_cast<std::size_t>(rel)],
                         t.hands.TileHeight[static_cast<std::size_t>(rel)]);
        stack(t, image, rowOf(rel).meldOrder);
    }

    // The hand's last tile (the one moved to its end) goes after the tile before it.
    const TableDisplayControls& ui = t.controls();
    const int n = r.First + r.sum - 1;
    const int last = vb::At(r.Tiles, n).Image;
    const QPointF before = tileAt(ui, vb::At(r.Tiles, n - 1).Image);
    const double sx = c.scale.ScaleX;
    const int w = t.hands.TileWidth[static_cast<std::size_t>(rel)];
    switch (rel) {
    case 1:
        t.hands.MoveTile(last, before.x() - 5 * sx, before.y() + 0.65 * w);
        break;
    case 2:
        t.hands.MoveTile(last, r.HandX - (n + 1.3) * w);
        break;
    default:
        t.hands.MoveTile(last, before.x() - 5 * sx, before.y() - 0.65 * w);
        break;
    }
}

void Claims::ShowKong(std::int16_t op, int rel, const OperationTiles& tiles)
{
    Table& t = c.table;
    const TableDisplayControls& ui = t.controls();
    const SeatRecord& r = vb::At(t.hands.custom, rel);
    const std::size_t rs = static_cast<std::size_t>(rel);
    t.walls.AwaitKongReplacement();

    int m = r.MeldSlot;
    if (rel > 0) {
        m = t.hands.TakeSeatKong(rel, op == 32);
        t.hands.StackTile(t.hands.LastTileImage, 0);
    }
    for (int k = m - 2; k <= m; ++k)
        t.hands.SizeTile(vb::At(r.Tiles, k).Image, t.hands.TileWidth[rs], t.hands.TileHeight[rs]);

    if (rel == 0) {
        if (op == 16)
            LayOwnExposedKong(KongChoices[0], tiles);
        else
            LayOwnConcealedKong(KongChoices[0], tiles);
        t.hands.AdvancePastMeld(0, op == 32 ? 4 : 3);
        return;
    }

    const int fourth = t.hands.LastTileImage;
    t.hands.SizeTile(fourth, t.hands.TileWidth[rs], t.hands.TileHeight[rs]);
    const MeldRow& row = rowOf(rel);
    const int kongTile = tiles::CodeFromWire(tiles[2]);
    for (int k = m - 2; k <= m; ++k) {
        const int image = vb::At(r.Tiles, k).Image;
        const QPointF at = MeldPlace(rel, k);
        t.hands.MoveTile(image, at.x(), at.y());
        stack(t, image, row.meldOrder);
        const int n = k - m + 2;
        t.hands.ShowWallTile(
            image, op == 16 ? tiles::TilePicture(
                                  tiles::CodeFromWire(tiles[static_cast<std::size_t>(n)]), rel)
                            : tiles::LyingBack(rel));
    }
    // The fourth tile lies on the middle one, raised.
    const double sy = c.scale.ScaleY;
    if (rel == 2) {
        t.hands.MoveTile(fourth, r.HandX - (m - 1) * t.hands.TileWidth[rs], r.HandY - kRaised * sy);
    } else {
        const QPointF middle = tileAt(ui, vb::At(r.Tiles, m - 1).Image);
        t.hands.MoveTile(fourth, middle.x(), middle.y() - kRaised * sy);
        t.hands.StackTile(fourth, 0);
    }
    t.hands.ShowWallTile(fourth, tiles::TilePicture(kongTile, rel));
}

void Claims::ShowAddedKong(int rel, const OperationTiles& tiles)
{
    Table& t = c.table;
    const TableDisplayControls& ui = t.controls();
    const SeatRecord& r = vb::At(t.hands.custom, rel);
    const std::size_t rs = static_cast<std::size_t>(rel);
    const int code = tiles::CodeFromWire(tiles[2]);
    t.walls.AwaitKongReplacement();

    // The added tile travels in the first entry of the seat's next meld, which that meld will
    // overwrite.
    if (rel > 0)
        t.hands.HideTile(t.hands.TakeSeatAddedTile(rel, code));
    const int added = vb::At(r.Tiles, r.MeldSlot - 2).Image;
    t.hands.StackTile(added, 0);
    t.hands.SizeTile(added, t.hands.TileWidth[rs], t.hands.TileHeight[rs]);
    if (rel == 0) {
        RemoveOwnHandTile(KongChoices[0]);
        t.hands.RemoveFromHand(0, 1);
        // The own placement below reads the hand width, which the removal leaves in force.
        t.hands.SetSeatTileSize(0, TileSizeSet::Hand);
    }

    const double sx = c.scale.ScaleX, sy = c.scale.ScaleY;
    const int w = t.hands.TileWidth[rs];
    const int h = t.hands.TileHeight[rs];
    const auto paint = [&] { t.hands.ShowWallTile(added, tiles::TilePicture(code, rel)); };
    const bool honour = tiles::SuitNibble(code) == 1;
    const int column = honourColumn(code);
    const auto& copies = vb::At(r.WindSetImages, honour ? column : 0);
    if (honour && vb::At(r.HonourCount, column) >= 1) {
        // Stacked on the newest copy of this honour in the seat's wind eggs.
        const int count = r.HonourCount[static_cast<std::size_t>(column)];
        const QPointF newest = tileAt(ui, vb::At(copies, count - 1));
        t.hands.MoveTile(added, newest.x(), newest.y() - kRaised * sy);
        paint();
        t.hands.AddHonourCopy(rel, column, added);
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
        t.hands.MoveTile(added, left, r.HandY);
        paint();
        t.hands.AddFourthWind(rel, code, added);
        if (rel == 3)
            t.hands.StackTile(added, 1);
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
            const QPointF middle = tileAt(ui, vb::At(r.Tiles, mid).Image);
            switch (rel) {
            case 0:
                t.hands.MoveTile(added, middle.x(), r.HandY - kRaised * sy);
                break;
            case 1:
                t.hands.MoveTile(added, r.HandX - 5 * mid * sx,
                                 r.HandY + mid * (h - kSideStep * sy) - kSideStep * sy);
                break;
            case 2:
                t.hands.MoveTile(added, r.HandX - mid * w, r.HandY - kRaised * sy);
                break;
            default:
                t.hands.MoveTile(added, middle.x(),
                                 r.HandY - mid * (h - kSideStep * sy) - kSideStep * sy);
                break;
            }
            paint();
            break;
        }
    }
    t.hands.ShowTile(added);
}

void Claims::ShowWindEgg(int rel, const OperationTiles& tiles)
{
    if (rel == 0) {
        const bool dragons = tiles::Rank(tiles::CodeFromWire(tiles[2])) >= 5;
        const auto& chosen = WindEggChoices[0];
        LayOwnWindEgg(chosen[0], chosen[1], chosen[2]);
        if (dragons)
            c.table.hands.AdvancePastMeld(0, 3);
        else
            c.table.hands.AdvancePastWindEgg(0);
        return;
    }
    LaySeatWindEgg(rel, tiles);
}

void Claims::LaySeatWindEgg(int rel, const OperationTiles& tiles)
{
    Table& t = c.table;
    const bool dragons = tiles::Rank(tiles::CodeFromWire(tiles[2])) >= 5;
    const auto code = [&](int n) {
        return tiles::CodeFromWire(tiles[static_cast<std::size_t>(n)]);
    };

    // The record: dragons take the hand's first three backs into the next meld, winds its last
    // three into the wind slots.
    const int m = t.hands.TakeSeatWindEgg(rel, tiles);
    const SeatRecord& r = vb::At(t.hands.custom, rel);

    const MeldRow& row = rowOf(rel);
    const auto lay = [&](int image, int n, double place, int order) {
        t.hands.ShowWallTile(image, tiles::TilePicture(code(n), rel));
        const QPointF at = MeldPlace(rel, place);
        t.hands.MoveTile(image, at.x(), at.y(), t.hands.TileWidth[static_cast<std::size_t>(rel)],
                         t.hands.TileHeight[static_cast<std::size_t>(rel)]);
        stack(t, image, order);
        t.hands.FirstWindEggCopy(rel, honourColumn(code(n)), image);
    };
    if (dragons) {
        for (int i = 2; i >= 0; --i)
            lay(vb::At(r.Tiles, m - i).Image, 2 - i, m - i, row.dragonOrder);
    } else {
        // The side seats lay the slots -1..+1 from the last; the seat across -2..0 from the first.
        const std::array<int, 3> order = rel == 2 ? std::array{0, 1, 2} : std::array{2, 1, 0};
        for (int k : order)
            lay(r.WindSlots[static_cast<std::size_t>(k)].Image, k, rel == 2 ? k - 2 : k - 1,
                row.windOrder);
    }
}
