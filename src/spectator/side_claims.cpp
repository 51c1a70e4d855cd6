// The side view's claim display: another seat's bubble with its word and voice, held for two
// seconds once a snapshot is in, then the claiming seat's record and tile images: the meld of a
// chi, peng or kong laid face up (a concealed kong face down) from the front of its face-down row,
// a tile laid apart onto one of the seat's two piles or added onto its peng, the winner of a hu,
// a ting mark and a wind egg. The bubble, the words, the voices, the ting mark and the wind-egg
// row are the claim display's own (claims/claim_display*.cpp).
//
// A frame's seat byte and tiles are checked as the claim display checks them. An operation that
// needs more concealed tiles than the seat has, a claimed discard that has no image (right after
// a snapshot) and a missing image are logged and skipped; a fifth tile on a pile takes the error
// exit.

#include "spectator/spectator.h"

#include "app/client.h"
#include "core/vb.h"
#include "table/table_display_controls.h"
#include "table/tiles.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSideClaims, "mj.spectator.claims")

constexpr double kBubbleSeconds = 2;
constexpr double kRaised = 18;   // design units: a kong's fourth tile, a pile's next tile
constexpr double kSideStep = 17; // design units of a side seat's meld tile its neighbour covers
constexpr int kRedDragon = 0x15;
constexpr int kPileDepth = 4;  // four copies of a tile: a pile never holds more
constexpr int kMarkedPile = 4; // SpecialTileImages column of a seat's first marked tile
constexpr int kFront = 0;
constexpr int kBack = 1;
constexpr int kUnchanged = -1;

// The side view's claim sizes: 45 x 56 at the bottom, as the snapshot lays its melds.
constexpr TileSizeSet kSideClaimSizes = TileSizeSet::SnapshotMeld;

// The stacking of a seat's newly laid meld tiles, by RelSeat.
constexpr int kMeldOrder[] = {kFront, kFront, kUnchanged, kBack};
constexpr int kKongOrder[] = {kUnchanged, kFront, kUnchanged, kBack};
// The stacking of each new pile tile, by RelSeat.
constexpr int kPileOrder[] = {kUnchanged, kBack, kUnchanged, kFront};

bool isOneSeat(std::uint8_t seat)
{
    return seat == 1 || seat == 2 || seat == 4 || seat == 8;
}

// How many concealed tiles an operation takes from the seat's row.
int concealedTaken(std::int16_t op)
{
    switch (op) {
    case 4:
    case 8:
        return 2;
    case 16:
    case 512:
        return 3;
    case 32:
        return 4;
    case 64:
        return 1;
    default:
        return 0;
    }
}

bool isImage(int image)
{
    return image >= 0 && image < tiles::kTileCount;
}

void stack(Table& t, int image, int order)
{
    if (order != kUnchanged)
        t.hands.StackTile(image, order);
}

} // namespace

bool Spectator::WatchedHandVisible() const
{
    return c.table.seats.PlayerInfoTable[0].WatchedHandVisible != 0;
}

bool Spectator::HasTileImage(int image, const char* what) const
{
    if (isImage(image))
        return true;
    qCWarning(lcSideClaims) << what << "has no tile image (" << image << ") - skipped";
    return false;
}

QPointF Spectator::HandPlace(int r, int entry, bool fromBack) const
{
    const SeatRecord& s = vb::At(c.table.hands.custom, r);
    const double w = ScaledTileSizes(TileSizeSet::Hand, c.scale.ScaleX,
                                     c.scale.ScaleY)[static_cast<std::size_t>(r)]
                         .width;
    switch (r) {
    case 0:
        return {s.HandX + w * entry, static_cast<double>(s.HandY)};
    case 1:
        return {s.HandX - kSideSeatStep * c.scale.ScaleX * entry, s.HandY + w * 0.5 * entry};
    case 2:
        return {s.HandX - w * entry, static_cast<double>(s.HandY)};
    default: {
        // A tile from the front stands one step further up the column than a replacement.
        const int along = fromBack ? entry : entry + 1;
        return {s.HandX - kSideSeatStep * c.scale.ScaleX * along, s.HandY - w * 0.5 * along};
    }
    }
}

void Spectator::SpectatorApplyClaimOperation(std::int16_t op, std::uint8_t seat,
                                             const std::array<std::int16_t, 3>& tiles)
{
    Table& t = c.table;
    if (!isOneSeat(seat)) {
        qCWarning(lcSideClaims) << "operation" << op << "for seat byte" << seat
                                << "names no single seat - dropped";
        return;
    }
    if (!Claims::TilesShowable(op, tiles))
        return;

    t.hands.SetTileSizes(kSideClaimSizes, c.scale.ScaleX, c.scale.ScaleY);
    const int r = t.seats.RelSeatOf(seat);

    // Another seat's bubble, once the table is known; a pass shows nothing and does not pause.
    if (r > 0 && SnapshotReceived != 0 && op > 1)
        c.claims.ShowPassingBubble(op, r, kBubbleSeconds);

    const SeatRecord& s = vb::At(t.hands.custom, r);
    if (s.sum < concealedTaken(op)) {
        qCWarning(lcSideClaims) << "operation" << op << "of seat" << r << "with" << s.sum
                                << "concealed tiles - not laid";
    } else {
        switch (op) {
        case 2:
            c.claims.ShowTing(r);
            break;
        case 4:
        case 8:
            LaySideChiPeng(op, r, tiles);
            break;
        case 16:
        case 32:
            LaySideKong(op, r, tiles);
            break;
        case 64:
            LaySideSetApart(r, tiles);
            break;
        case 128:
            if (t.hands.WinnerSeat < 0) { // the first hu of a hand stays the winner
                t.hands.SetWinnerSeat(r);
                c.settlement.MarkWinnerName(r);
            }
            break;
        case 512:
            c.claims.LaySeatWindEgg(r, tiles);
            break;
        default:
            break;
        }
    }
    RestackSideRow(r);
    if (op == 64)
        RepairSidePiles(r);
}

bool Spectator::TakeBackClaimedDiscard()
{
    Table& t = c.table;
    if (!isImage(t.hands.LastTileImage)) {
        qCWarning(lcSideClaims) << "a claim of a discard that has no image - the rows stay";
        return false;
    }
    if (!t.hands.ReopenLastDiscardPlace())
        qCWarning(lcSideClaims) << "a claim of the right seat's discard with none laid";
    return true;
}

void Spectator::LaySideChiPeng(std::int16_t op, int r, const std::array<std::int16_t, 3>& tiles)
{
    Table& t = c.table;
    const SeatRecord& s = vb::At(t.hands.custom, r);
    const int m = s.MeldSlot;
    const auto code = [&](int k) {
        return tiles::CodeFromWire(tiles[static_cast<std::size_t>(k)]);
    };

    if (r == 0 && WatchedHandVisible()) {
        const bool laid = op == 4 ? SpectatorLayChi(code(0), code(1)) : SpectatorLayPeng(code(0));
        if (!laid)
            return;
        TakeBackClaimedDiscard();
    } else {
        const bool claimed = TakeBackClaimedDiscard();
        t.hands.TakeSideChiPeng(r, op == 8, tiles, claimed);
    }
    t.hands.AdvancePastMeld(r, 2);

    const std::size_t rs = static_cast<std::size_t>(r);
    for (int i = 2; i >= 0; --i) {
        const int e = m - i;
        const int image = vb::At(s.Tiles, e).Image;
        if (!HasTileImage(image, "a meld tile"))
            continue;
        const QPointF at = c.claims.MeldPlace(r, e);
        t.hands.MoveTile(image, at.x(), at.y(), t.hands.TileWidth[rs], t.hands.TileHeight[rs]);
        t.hands.FaceTile(image, code(2 - i), r);
        stack(t, image, kMeldOrder[rs]);
    }

    // The side seats' moved tile ends their rows; the bottom row stays as it lies.
    if (r != 0) {
        const int last = s.First + s.sum - 1;
        const int image = vb::At(s.Tiles, last).Image;
        if (HasTileImage(image, "the row's last tile")) {
            const QPointF at = HandPlace(r, last, false);
            t.hands.MoveTile(image, at.x(), at.y());
        }
    }
}

void Spectator::LaySideKong(std::int16_t op, int r, const std::array<std::int16_t, 3>& tiles)
{
    Table& t = c.table;
    const SeatRecord& s = vb::At(t.hands.custom, r);
    const std::size_t rs = static_cast<std::size_t>(r);
    const int m = s.MeldSlot;
    const int kongTile = tiles::CodeFromWire(tiles[2]);

    const bool watched = r == 0 && WatchedHandVisible();
    if (watched) {
        const int code = tiles::CodeFromWire(tiles[0]);
        const bool laid =
            op == 16 ? SpectatorLayExposedKong(code) : SpectatorLayConcealedKong(code);
        if (!laid)
            return;
    }
    t.walls.DrawNextFromBack();
    // The fourth tile: the claimed discard, or the last concealed tile of a concealed kong.
    bool fourthKnown = true;
    if (op == 16)
        fourthKnown = TakeBackClaimedDiscard();
    if (watched)
        t.hands.AdvancePastMeld(r, op == 32 ? 4 : 3);
    else
        t.hands.TakeSeatKong(r, op == 32);
    const int fourth = t.hands.LastTileImage;
    const bool fourthShown = fourthKnown && HasTileImage(fourth, "a kong's fourth tile");
    if (fourthShown)
        t.hands.StackTile(fourth, kFront);

    for (int i = 2; i >= 0; --i) {
        const int e = m - i;
        const int image = vb::At(s.Tiles, e).Image;
        if (!HasTileImage(image, "a kong tile"))
            continue;
        const QPointF at = c.claims.MeldPlace(r, e);
        t.hands.MoveTile(image, at.x(), at.y(), t.hands.TileWidth[rs], t.hands.TileHeight[rs]);
        stack(t, image, kKongOrder[rs]);
        if (op == 32)
            t.hands.ShowWallTile(image, tiles::LyingBack(r));
        else
            t.hands.FaceTile(
                image,
                r == 0 ? kongTile : tiles::CodeFromWire(tiles[static_cast<std::size_t>(2 - i)]), r);
    }

    // The fourth tile over the middle one, raised; the watched player sees it face up.
    if (fourthShown) {
        t.hands.SizeTile(fourth, t.hands.TileWidth[rs], t.hands.TileHeight[rs]);
        const QPointF middle = c.claims.MeldPlace(r, m - 1);
        t.hands.MoveTile(fourth, middle.x(), middle.y() - kRaised * c.scale.ScaleY);
        if (r == 1 || r == 3)
            t.hands.StackTile(fourth, kFront);
        if (op == 32 && r != 0)
            t.hands.ShowWallTile(fourth, tiles::LyingBack(r));
        else
            t.hands.FaceTile(fourth, kongTile, r);
    }
}

void Spectator::LaySideSetApart(int r, const std::array<std::int16_t, 3>& tiles)
{
    Table& t = c.table;
    const SeatRecord& s = vb::At(t.hands.custom, r);
    const int m = s.MeldSlot;
    const int code = tiles::CodeFromWire(tiles[2]);
    t.walls.DrawNextFromBack();

    // The laid tile is parked in the first entry of the seat's next meld, which that meld will
    // overwrite.
    const bool watched = r == 0 && WatchedHandVisible();
    if (watched && !SpectatorLayAddedKong(code))
        return;
    t.hands.SetTileApart(r, code, !watched);
    const int image = vb::At(s.Tiles, m - 2).Image;
    if (!HasTileImage(image, "a tile laid apart"))
        return;
    const std::size_t rs = static_cast<std::size_t>(r);
    t.hands.StackTile(image, kFront);
    t.hands.SizeTile(image, t.hands.TileWidth[rs], t.hands.TileHeight[rs]);

    if (code == kRedDragon)
        LayOnPile(r, image, code, false);
    else if (code != t.walls.MarkedTile)
        AddToPeng(r, image, code);
    else
        LayOnPile(r, image, code, true);
}

void Spectator::LayOnPile(int r, int image, int code, bool marked)
{
    Table& t = c.table;
    const SeatRecord& s = vb::At(t.hands.custom, r);
    const std::size_t rs = static_cast<std::size_t>(r);
    const int count = marked ? s.MarkedTileCount : s.RedDragonCount;
    if (r != 2 && count >= kPileDepth)
        throw vb::Error(vb::kSubscriptOutOfRange, "a fifth tile on a pile");
    const double sx = c.scale.ScaleX, sy = c.scale.ScaleY;
    const double w = t.hands.TileWidth[rs], h = t.hands.TileHeight[rs];
    const double up = kRaised * count * sy;

    // The Red-dragon pile stands where the seat's first meld tile would, the marked-tile pile
    // where its second would; the bottom and right seats' marked piles step by whole pixels.
    double left = 0, top = 0;
    if (!marked) {
        left = r == 3 ? s.HandX - 10 * sx : s.HandX;
        top = s.HandY - up;
    } else {
        switch (r) {
        case 0:
            left = s.HandX + w - 2;
            top = s.HandY - up;
            break;
        case 1:
            left = s.HandX - kSideSeatStep * sx;
            top = s.HandY + h - kSideStep * sy - up;
            break;
        case 2:
            left = s.HandX - w;
            top = s.HandY - up;
            break;
        default:
            left = s.HandX - kSideSeatStep * sx - 10 * sx;
            top = s.HandY - (h - kSideStep) - up;
            break;
        }
    }
    t.hands.MoveTile(image, left, top);
    t.hands.AddToPile(r, image, marked);
    t.hands.FaceTile(image, code, r);
    stack(t, image, kPileOrder[rs]);
}

void Spectator::AddToPeng(int r, int image, int code)
{
    Table& t = c.table;
    const SeatRecord& s = vb::At(t.hands.custom, r);
    // Melds start at entry 2, the bottom seat's at entry 1.
    const int start = r == 0 ? 1 : 2;
    for (int i = start; i <= s.MeldSlot - 5; i += 3) {
        const TileEntry& first = vb::At(s.Tiles, i);
        if (first.Kind != EntryKind::Peng || first.Code != code)
            continue;
        const int mid = i + 1;
        const QPointF at = c.claims.MeldPlace(r, mid);
        const double raised = (r == 1 || r == 3 ? kSideStep : kRaised) * c.scale.ScaleY;
        double left = at.x();
        if (r == 3) {
            const int middle = vb::At(s.Tiles, mid).Image;
            if (HasTileImage(middle, "a peng tile"))
                left = t.controls().MJ_Image[middle].Left();
        }
        t.hands.MoveTile(image, left, at.y() - raised);
        t.hands.FaceTile(image, code, r);
        return;
    }
    qCInfo(lcSideClaims) << "seat" << r << "adds" << Qt::hex << code
                         << "to no peng: the tile stays in its row";
}

void Spectator::RestackSideRow(int r)
{
    if (r != 1 && r != 3)
        return;
    Table& t = c.table;
    const SeatRecord& s = vb::At(t.hands.custom, r);
    const int order = r == 1 ? kFront : kBack;
    for (int i = s.First; i < s.First + s.sum; ++i) {
        const int image = vb::At(s.Tiles, i).Image;
        if (HasTileImage(image, "a concealed tile")) {
            t.hands.ShowTile(image);
            t.hands.StackTile(image, order);
        }
    }
    c.claims.BringBubbleToFront(r);
}

void Spectator::RepairSidePiles(int r)
{
    Table& t = c.table;
    const SeatRecord& s = vb::At(t.hands.custom, r);
    const auto& piles = t.hands.SpecialTileImages[static_cast<std::size_t>(r)];
    const auto restack = [&](int image, int order, const char* what) {
        if (HasTileImage(image, what))
            t.hands.StackTile(image, order);
    };
    const auto restackPile = [&](int column, int order) {
        restack(vb::At(piles, column), order, "a pile tile");
    };
    if (r == 1) {
        if (s.Tiles[1].Image >= 0)
            restack(s.Tiles[1].Image, kBack, "the parked tile");
        for (int j = 1; j < s.MarkedTileCount; ++j)
            restackPile(kMarkedPile + j, kFront);
        if (s.Tiles[0].Image >= 0) {
            for (int j = 0; j < s.RedDragonCount; ++j)
                restackPile(j, kBack);
            for (int j = s.MarkedTileCount; j < s.RedDragonCount; ++j)
                restackPile(j, kFront);
        }
    } else if (r == 3) {
        for (int j = 0; j < s.MarkedTileCount; ++j)
            restackPile(kMarkedPile + j, kFront);
        for (int j = 0; j < s.RedDragonCount; ++j)
            restackPile(j, kFront);
    }
}
