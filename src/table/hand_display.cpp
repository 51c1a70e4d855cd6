// The hands on the table: the deal and every draw, the hand sort, the discards (centred, then laid
// into their rows, the last one blinking) and the reveal of every hand at the end.
//
// The tile images are never created or destroyed: each display moves, re-faces and re-stacks the
// 136 images of MJ_Image. A code that is no tile of the set is shown as the back of its view and
// logged, so that a hostile frame never indexes a picture that does not exist.

#include "table/hands.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "core/vb.h"
#include "session/session.h"
#include "table/table.h"
#include "ui/pointers.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcTable, "mj.table")

namespace {

constexpr double kDrawPause = 0.4;    // before a single draw moves the last discard
constexpr double kDealEndPause = 1.0; // the own hand turned over at the end of the deal
constexpr int kDiscardBlinks = 3;
constexpr int kRaisedBy = 10; // a raised own tile, in pixels of the table surface (not scaled)

} // namespace

int Hands::FaceTile(int image, int code, int view)
{
    int picture = 0;
    if (tiles::IsTileCode(code)) {
        picture = tiles::TilePicture(code, view);
    } else {
        qCWarning(lcTable) << "no tile code" << Qt::hex << code << "for image" << Qt::dec << image
                           << "- shown as its back";
        picture = tiles::StandingBack(view);
    }
    ShowWallTile(image, picture);
    return picture;
}

void Hands::ShowWallTile(int image, int picture)
{
    ui::Image& tile = c.table.controls().MJ_Image[image];
    const QString& id = vb::At(c.media.GifTiles, picture);
    tile.setVisible(false);
    c.media.LoadResGif(id, QStringLiteral("GIF"), tile);
    tile.setVisible(true);
}

void Hands::CentreOnTable(int image, int width, int height)
{
    ui::Image& tile = c.table.controls().MJ_Image[image];
    const ui::Surface& pic1 = c.mainForm().Pic1;
    // Centred with the size the image has now, then given its new size.
    tile.Move((pic1.width() - tile.Width()) / 2, (pic1.height() - tile.Height()) / 2, width,
              height);
}

void Hands::SetSeatTileSize(int rel, TileSizeSet set)
{
    const TileSizes sizes = ScaledTileSizes(set, c.scale.ScaleX, c.scale.ScaleY);
    const TileSize size = vb::At(sizes, rel);
    TileWidth[static_cast<std::size_t>(rel)] = size.width;
    TileHeight[static_cast<std::size_t>(rel)] = size.height;
}

void Hands::LayInDiscardRow(int rel, int image)
{
    TableDisplayControls& ui = c.table.controls();
    SeatRecord& seat = vb::At(custom, rel);
    ui::Image& tile = ui.MJ_Image[image];
    const std::size_t r = static_cast<std::size_t>(rel);
    tile.Move(seat.DiscardX, seat.DiscardY, TileWidth[r], TileHeight[r]);
    tile.ZOrder(rel == 0 || rel == 3 ? 1 : 0);
    if (rel == 3) {
        AddRightDiscard(image);
        for (int i : RightDiscardRestacking())
            ui.MJ_Image[vb::At(RightDiscardImages, i)].ZOrder(0);
    }
    LastDiscardLeft = seat.DiscardX;
    LastDiscardTop = seat.DiscardY;
    AdvanceDiscard(rel, c.scale.ScaleX, c.scale.ScaleY);
}

void Hands::AddTilesToHand(std::uint8_t seat, std::uint8_t count,
                           const std::array<std::int16_t, 4>& tiles)
{
    TableDisplayControls& ui = c.table.controls();
    Walls& walls = c.table.walls;
    const double sx = c.scale.ScaleX, sy = c.scale.ScaleY;

    // Step 1: the last discard goes into its seat's row.
    if (walls.HandLocked == 0 && LastTileImage >= 0) {
        if (count == 1)
            c.clock().sleepSeconds(kDrawPause);
        const int r = LastDiscardSide;
        bool move = r >= 1 && r <= 3;
        if (r == 0 && seat == custom[3].seat) {
            move = true;
            TileRaised = 0;
        }
        if (move) {
            SetSeatTileSize(r, TileSizeSet::Discard);
            LayInDiscardRow(r, LastTileImage);
            BlinkCount = kDiscardBlinks;
        }
    }

    // Step 2: prepare the draw.
    walls.HandLocked = 0;
    const int rel = c.table.seats.RelSeatOf(seat);
    SetTileSizes(TileSizeSet::Hand, sx, sy);
    walls.SkipTakenOut();
    SeatRecord& record = custom[static_cast<std::size_t>(rel)];
    int n = record.First + record.sum;
    if (n + count > kSeatTileEntries)
        throw vb::Error(vb::kSubscriptOutOfRange, "no entry left for the drawn tile");
    record.sum += count;
    const int w = TileWidth[static_cast<std::size_t>(rel)];
    const int h = TileHeight[static_cast<std::size_t>(rel)];
    const bool fromBack = count == 1 && walls.NextDrawFromFront == 0;

    if (rel == 0) {
        // Step 3, own seat.
        if (count == 4) {
            for (int j = 0; j < 4; ++j) {
                const int code = tiles::CodeFromWire(tiles[static_cast<std::size_t>(j)]);
                const int image = walls.TakeFromFront();
                record.Tiles[static_cast<std::size_t>(n)] = {EntryKind::InHand, code, image};
                FaceTile(image, code, tiles::OwnHand);
                ui.MJ_Image[image].Move(record.HandX + n * w, record.HandY, w, h);
                ++n;
            }
        } else {
            if (walls.MarkedTile > 0) {
                for (int k = record.First; k <= record.First + record.sum - 2; ++k) {
                    ui::Image& tile = ui.MJ_Image[record.Tiles[static_cast<std::size_t>(k)].Image];
                    tile.Move(record.HandX + k * w, record.HandY);
                    tile.ZOrder(0);
                }
                if (walls.NextDrawFromFront == 0)
                    SortHand(0, record.sum - 1);
            }
            const int code = tiles::CodeFromWire(tiles[3]);
            TileEntry& entry = record.Tiles[static_cast<std::size_t>(n)];
            entry.Code = code;
            entry.Kind = EntryKind::InHand;
            if (!fromBack) {
                entry.Image = walls.TakeFromFront();
                FaceTile(entry.Image, code, tiles::OwnHand);
                ui::Image& tile = ui.MJ_Image[entry.Image];
                tile.Move(record.HandX + n * w, record.HandY, w, h);
                if (walls.MarkedTile > 0 ||
                    (walls.MarkedTile < 0 && vb::Mod(record.sum - 2, 3) == 0))
                    tile.Move(tile.Left() + w / 2.0);
                ui.MJ_Image[walls.WallFront].ZOrder(0);
            } else {
                entry.Image = walls.TakeFromBack();
                FaceTile(entry.Image, code, tiles::OwnHand);
                ui.MJ_Image[entry.Image].Move(record.HandX + n * w + w / 2.0, record.HandY, w, h);
            }
            if ((walls.MarkedTile < 0 && record.sum == 14) ||
                (record.IsDealer == 0 && record.sum == 13)) {
                // The end of the deal: the hand turns over, waits a second and is sorted.
                for (int k = record.First; k < record.First + record.sum; ++k)
                    ShowWallTile(record.Tiles[static_cast<std::size_t>(k)].Image,
                                 tiles::StandingBack(tiles::Upright));
                c.clock().sleepSeconds(kDealEndPause);
                SortHand(0, record.sum);
            }
        }
    } else {
        // Step 3, the other seats: standing backs, the hand running away from the seat's corner.
        const bool gap = count == 1 && (fromBack || walls.MarkedTile > 0 || record.sum == 14);
        for (int j = 0; j < count; ++j) {
            const int image = fromBack ? walls.TakeFromBack() : walls.TakeFromFront();
            TileEntry& entry = record.Tiles[static_cast<std::size_t>(n)];
            entry.Kind = EntryKind::InHand;
            entry.Image = image;
            double left = 0, top = 0;
            switch (rel) {
            case 1:
                left = record.HandX - n * 5 * sx;
                top = record.HandY + n * w * 0.5 + (gap ? 10 * sy : 0);
                break;
            case 2:
                left = record.HandX - n * w - (gap ? 10 * sx : 0);
                top = record.HandY;
                break;
            default:
                left = record.HandX - (n + 1) * 5 * sx;
                top = record.HandY - (n + 1) * w * 0.5 - (gap ? 10 * sy : 0);
                break;
            }
            ui::Image& tile = ui.MJ_Image[image];
            tile.Move(left, top, w, h);
            ShowWallTile(image, tiles::StandingBack(rel));
            tile.ZOrder(rel == 1 ? 0 : 1);
            ++n;
        }
    }
    // Step 4.
    walls.EndDraw(count);
}

void Hands::SortHand(int rel, int count)
{
    SeatRecord& seat = vb::At(custom, rel);
    std::array<int, kSeatTileEntries> before{};
    for (int k = seat.First; k < seat.First + count; ++k)
        vb::At(before, k) = vb::At(seat.Tiles, k).Code;
    seat.ScanStart = 0;
    SortCodes(rel, count);
    const int view = rel == 0 ? tiles::OwnHand : rel;
    for (int k = seat.First; k < seat.First + count; ++k) {
        const TileEntry& entry = seat.Tiles[static_cast<std::size_t>(k)];
        if (rel == 0 && c.table.walls.MarkedTile > 0 &&
            entry.Code == before[static_cast<std::size_t>(k)])
            continue;
        FaceTile(entry.Image, entry.Code, view);
    }
    if (rel == 0 && c.claims.TingFlag != 0) {
        TableDisplayControls& ui = c.table.controls();
        for (int k = seat.First; k < seat.First + count; ++k) {
            ui::Image& tile = ui.MJ_Image[seat.Tiles[static_cast<std::size_t>(k)].Image];
            if (tile.Top() < seat.HandY)
                tile.Move(tile.Left(), seat.HandY);
        }
    }
}

void Hands::ShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t /*image*/)
{
    TableDisplayControls& ui = c.table.controls();
    LastTileCode = code & 0xFF;
    const int r = c.table.seats.RelSeatOf(seat);
    if (c.media.SoundOn != 0) {
        // The tile's voice never stops the table.
        try {
            const QString suffix =
                QStringLiteral("%1%2").arg(tiles::SuitNibble(code)).arg(tiles::Rank(code));
            c.media.PlaySoundFile(c.media.VoiceFile(c.table.seats.SeatVoice(r), suffix));
        } catch (const std::exception& e) {
            qCWarning(lcTable) << "discard voice skipped:" << e.what();
        }
    }
    LastDiscardSide = r;
    SeatRecord& record = custom[static_cast<std::size_t>(r)];
    const int wire = tiles::CodeFromWire(code);

    if (r != 0) {
        if (record.sum <= 0) {
            // A seat with no concealed tile has nothing to discard: no image to take.
            qCWarning(lcTable) << "discard by seat" << r << "with no tile in hand - not shown";
            LastTileImage = -1;
            return;
        }
        SetSeatTileSize(r, TileSizeSet::Discard);
        const int image = vb::At(record.Tiles, record.First + record.sum - 1).Image;
        LastTileImage = image;
        FaceTile(image, wire, r);
        CentreOnTable(image, TileWidth[static_cast<std::size_t>(r)],
                      TileHeight[static_cast<std::size_t>(r)]);
        ui.MJ_Image[image].ZOrder(r == 3 ? 1 : 0);
        --record.sum;
        return;
    }

    const auto findInHand = [&](int wanted) {
        for (int k = record.First; k < record.First + record.sum; ++k)
            if ((vb::At(record.Tiles, k).Code & 0xFF) == wanted)
                return k;
        return -1;
    };
    if (TileRaised != 0) {
        // The own discard was shown already; the server confirms it or names another tile.
        if ((RaisedIndex & 0xFF) != wire) {
            const int k = findInHand(wire);
            if (k >= 0) {
                TileEntry& entry = record.Tiles[static_cast<std::size_t>(k)];
                entry.Code = RaisedIndex;
                FaceTile(entry.Image, RaisedIndex, tiles::OwnHand);
                RaisedIndex = wire;
                if (LastTileImage >= 0)
                    FaceTile(LastTileImage, wire, tiles::Upright);
            }
            SortHand(0, record.sum);
        }
        TileRaised = 0;
        return;
    }

    // A discard the server made for the own seat.
    const int k = findInHand(wire);
    if (k < 0)
        return;
    const int image = record.Tiles[static_cast<std::size_t>(k)].Image;
    LastTileImage = image;
    SetSeatTileSize(0, TileSizeSet::Discard);
    FaceTile(image, wire, tiles::Upright);
    CentreOnTable(image, TileWidth[0], TileHeight[0]);
    ui.MJ_Image[image].ZOrder(1);
    SetSeatTileSize(0, TileSizeSet::Hand);
    CloseUpOwnHand(k);
    SortHand(0, record.sum - 1);
    --record.sum;
}

void Hands::CloseUpOwnHand(int entry)
{
    TableDisplayControls& ui = c.table.controls();
    SeatRecord& own = custom[0];
    for (int j = entry; j <= own.First + own.sum - 2; ++j) {
        vb::At(own.Tiles, j) = vb::At(own.Tiles, j + 1);
        ui.MJ_Image[own.Tiles[static_cast<std::size_t>(j)].Image].Move(
            own.HandX + j * TileWidth[0], own.HandY, TileWidth[0], TileHeight[0]);
    }
}

void Hands::RevealHand(std::uint8_t seat, const std::array<std::int16_t, 4>& tiles)
{
    const Session& p = c.session;
    TableDisplayControls& ui = c.table.controls();
    const int r = c.table.seats.RelSeatOf(seat);
    SetTileSizes(TileSizeSet::Reveal, c.scale.ScaleX, c.scale.ScaleY);
    if (r == 0)
        return;

    const auto revealed = [&](int s) {
        const auto& codes = RevealedTiles[static_cast<std::size_t>(s - 1)];
        int i = 0;
        while (i < 14 && codes[static_cast<std::size_t>(i)] != 0)
            ++i;
        return i;
    };
    SeatRecord& record = custom[static_cast<std::size_t>(r)];
    int i = revealed(r);
    for (int j = 0; j < 4 && record.sum > 0; ++j) {
        const int code = tiles::CodeFromWire(tiles[static_cast<std::size_t>(3 - j)]);
        vb::At(RevealedTiles[static_cast<std::size_t>(r - 1)], i) = code;
        vb::At(record.Tiles, record.First + i).Code = code;
        --record.sum;
        ++i;
    }
    if (custom[1].sum != 0 || custom[2].sum != 0 || custom[3].sum != 0)
        return;

    // Every hand laid open.
    SeatRecord& own = custom[0];
    if (p.IsSpectator) {
        SortHand(0, own.sum);
        for (int k = own.First; k < own.First + own.sum; ++k) {
            ui::Image& tile = ui.MJ_Image[vb::At(own.Tiles, k).Image];
            tile.Move(tile.Left(), tile.Top(), TileWidth[0], TileHeight[0]);
        }
    } else {
        for (int k = own.First; k < own.First + own.sum; ++k) {
            const TileEntry& entry = vb::At(own.Tiles, k);
            FaceTile(entry.Image, entry.Code, tiles::Upright);
        }
    }
    for (int s = 1; s <= 3; ++s) {
        SeatRecord& other = custom[static_cast<std::size_t>(s)];
        const int n = revealed(s);
        const bool holdsDrawnTile = vb::Mod(n - 2, 3) == 0;
        int f = n;
        if (holdsDrawnTile) {
            const TileEntry& last = vb::At(other.Tiles, other.First + n - 1);
            FaceTile(last.Image, last.Code, s);
            f = n - 1;
        }
        SortHand(s, f);
        const int w = TileWidth[static_cast<std::size_t>(s)];
        const int h = TileHeight[static_cast<std::size_t>(s)];
        for (int k = other.First; k < other.First + n; ++k) {
            ui::Image& tile = ui.MJ_Image[vb::At(other.Tiles, k).Image];
            tile.Move(tile.Left(), tile.Top(), w, h);
        }
        if (s != WinnerSeat || holdsDrawnTile)
            continue;
        if (LastTileImage < 0 || n == 0) {
            // No image for the winning tile (a table rebuilt from a snapshot): nothing to move.
            qCWarning(lcTable) << "winning tile of seat" << s << "has no image - not laid";
            continue;
        }
        FaceTile(LastTileImage, LastTileCode, s);
        ui::Image& win = ui.MJ_Image[LastTileImage];
        const ui::Image& end = ui.MJ_Image[vb::At(other.Tiles, other.First + n - 1).Image];
        switch (s) {
        case 1:
            win.Move(end.Left() - 5 * c.scale.ScaleX, end.Top() + h - 13 * c.scale.ScaleY, w, h);
            win.ZOrder(0);
            break;
        case 2:
            win.Move(other.HandX - (other.First + n) * w - 5 * c.scale.ScaleX, other.HandY, w, h);
            break;
        default:
            win.Move(end.Left() - 5 * c.scale.ScaleX, end.Top() - h + 13 * c.scale.ScaleY, w, h);
            win.ZOrder(1);
            break;
        }
    }
}

// ---- The hands' step of the tick ---------------------------------------------------------------

void Hands::BlinkLastTile()
{
    TableDisplayControls& ui = c.table.controls();
    if (BlinkCount > 0) {
        --BlinkCount;
        if (LastTileImage >= 0) {
            ui::Image& last = ui.MJ_Image[LastTileImage];
            last.setVisible(!last.Visible());
        }
        if (PrevBlinkImage >= 0 && PrevBlinkImage != LastTileImage)
            ui.MJ_Image[PrevBlinkImage].setVisible(true);
        PrevBlinkImage = LastTileImage;
    } else if (LastTileImage >= 0) {
        ui.MJ_Image[LastTileImage].setVisible(true);
    }
}

// ---- What the main window's input asks of the own tiles ----------------------------------------

namespace {

// The last own hand entry that a raised tile is looked for in.
constexpr int kLastHandEntry = 17;

} // namespace

void Hands::LiftOwnTile(int image)
{
    TableDisplayControls& ui = c.table.controls();
    const SeatRecord& own = custom[0];
    ui::Image& tile = ui.MJ_Image[image];
    if (tile.MousePointer() != ui::pointer::Custom) {
        tile.setMouseIcon(QCursor(Qt::PointingHandCursor));
        tile.setMousePointer(ui::pointer::Custom);
    }
    if (tile.Top() != own.HandY)
        return;
    for (int k = own.First; k < own.First + own.sum; ++k) {
        ui::Image& other = ui.MJ_Image[vb::At(own.Tiles, k).Image];
        if (other.Top() == own.HandY - kRaisedBy)
            other.Move(other.Left(), own.HandY);
    }
    tile.Move(tile.Left(), own.HandY - kRaisedBy);
}

void Hands::ShowDefaultTilePointer(int image)
{
    ui::Image& tile = c.table.controls().MJ_Image[image];
    if (tile.MousePointer() != ui::pointer::Default)
        tile.setMousePointer(ui::pointer::Default);
}

void Hands::LowerRaisedOwnTile(double x, double y)
{
    const SeatRecord& own = custom[0];
    TableDisplayControls& ui = c.table.controls();
    // The scan stays within the hand entries; the seat record is only read here.
    const int first = std::max(own.First, 0);
    const int last = std::min(own.First + own.sum - 1, kLastHandEntry);
    for (int i = first; i <= last; ++i) {
        const int image = own.Tiles[static_cast<std::size_t>(i)].Image;
        if (!ui.MJ_Image.loaded(image))
            continue;
        ui::Image& tile = ui.MJ_Image[image];
        if (tile.Top() != own.HandY - kRaisedBy)
            continue;
        const bool under = tile.Left() < x && x < tile.Left() + tile.Width() && tile.Top() < y &&
                           y < tile.Top() + tile.Height() + kRaisedBy;
        if (under)
            continue;
        tile.Move(tile.Left(), own.HandY, tile.Width(), tile.Height());
        return;
    }
}

void Hands::LowerOwnHand()
{
    TableDisplayControls& ui = c.table.controls();
    const SeatRecord& own = custom[0];
    for (int k = own.First; k < own.First + own.sum; ++k) {
        ui::Image& tile = ui.MJ_Image[vb::At(own.Tiles, k).Image];
        tile.Move(tile.Left(), own.HandY);
    }
}

void Hands::TurnUpChiTile(int image)
{
    if (WinnerSeat < 0 || WinnerSeat > 3)
        return;
    for (int k = 0; k < ChiTileCount && k < static_cast<int>(ChiTileImages.size()); ++k) {
        if (ChiTileImages[static_cast<std::size_t>(k)] != image)
            continue;
        const int code = ChiTileCodes[static_cast<std::size_t>(k)];
        if (tiles::IsTileCode(code))
            ShowWallTile(image, tiles::TilePicture(code, tiles::Upright));
        ChiTileImages[static_cast<std::size_t>(k)] = -1;
        break;
    }
}

void Hands::MoveOutOwnDiscard(int entry, bool timedOut)
{
    TableDisplayControls& ui = c.table.controls();
    SeatRecord& own = custom[0];
    const int image = vb::At(own.Tiles, entry).Image;
    const int code = own.Tiles[static_cast<std::size_t>(entry)].Code;
    SetSeatTileSize(0, TileSizeSet::Discard);
    FaceTile(image, code, tiles::Upright);
    LastTileImage = image;
    TileRaised = 1;
    RaisedIndex = code;
    LastDiscardSide = 0;
    if (timedOut) {
        ui::Image& tile = ui.MJ_Image[image];
        tile.Move(tile.Left(), tile.Top(), TileWidth[0], TileHeight[0]);
        CentreOnTable(image, TileWidth[0], TileHeight[0]);
    } else {
        CentreOnTable(image, TileWidth[0], TileHeight[0]);
        ui.MJ_Image[image].ZOrder(1);
    }
    SetSeatTileSize(0, TileSizeSet::Hand);
    for (int k = entry; k <= own.First + own.sum - 2; ++k) {
        vb::At(own.Tiles, k) = vb::At(own.Tiles, k + 1);
        ui.MJ_Image[own.Tiles[static_cast<std::size_t>(k)].Image].Move(own.HandX + k * TileWidth[0],
                                                                       own.HandY);
    }
    SortHand(0, own.sum - 1);
    --own.sum;
}

void Hands::ShowWonDiscard()
{
    const SeatRecord& own = custom[0];
    const int image = LastTileImage;
    const int last = own.First + own.sum - 1;
    if (image < 0 || image >= tiles::kTileCount || last < own.First) {
        qCWarning(lcTable) << "no discard image to show with the hu:" << image;
        return;
    }
    SetSeatTileSize(0, TileSizeSet::Hand);
    TableDisplayControls& ui = c.table.controls();
    const int lastImage = vb::At(own.Tiles, last).Image;
    const double left = (lastImage >= 0 && lastImage < tiles::kTileCount)
                            ? ui.MJ_Image[lastImage].Left() + TileWidth[0]
                            : own.HandX + (last + 1) * TileWidth[0];
    ui.MJ_Image[image].Move(left, own.HandY, TileWidth[0], TileHeight[0]);
    FaceTile(image, LastTileCode, tiles::Upright);
}

void Hands::PlainOwnHandCodes()
{
    SeatRecord& own = custom[0];
    for (int k = own.First; k <= own.First + own.sum - 1; ++k)
        vb::At(own.Tiles, k).Code &= 0xFF;
}

// ---- Steps of the hand's frames: the own offer --------------------------------------------------

void Hands::RaiseListedTiles(std::span<const int> listed)
{
    TableDisplayControls& ui = c.table.controls();
    const SeatRecord& own = custom[0];
    const auto sameTile = [](int a, int b) {
        return tiles::SuitNibble(a) == tiles::SuitNibble(b) && tiles::Rank(a) == tiles::Rank(b);
    };
    for (int k = own.First; k < own.First + own.sum; ++k) {
        ui::Image& tile = ui.MJ_Image[vb::At(own.Tiles, k).Image];
        tile.Move(tile.Left(), own.HandY);
    }
    for (const int code : listed) {
        if (code <= 1)
            continue;
        for (int k = own.First; k < own.First + own.sum; ++k) {
            const TileEntry& entry = vb::At(own.Tiles, k);
            if (sameTile(entry.Code, code)) {
                ui::Image& tile = ui.MJ_Image[entry.Image];
                tile.Move(tile.Left(), own.HandY - kRaisedBy);
            }
        }
    }
}

// ---- The tile images as the claim display and the side view lay them ----------------------------

void Hands::MoveTile(int image, double left, std::optional<double> top, std::optional<double> width,
                     std::optional<double> height)
{
    c.table.controls().MJ_Image[image].Move(left, top, width, height);
}

void Hands::StackTile(int image, int order)
{
    c.table.controls().MJ_Image[image].ZOrder(order);
}

void Hands::SizeTile(int image, int width, int height)
{
    ui::Image& tile = c.table.controls().MJ_Image[image];
    tile.setHeight(height);
    tile.setWidth(width);
}

void Hands::ShowTile(int image)
{
    c.table.controls().MJ_Image[image].setVisible(true);
}

void Hands::HideTile(int image)
{
    c.table.controls().MJ_Image[image].setVisible(false);
}

void Hands::ShiftHandEntries(int lo, int hi, int offset, int width, bool skipMissing)
{
    TableDisplayControls& ui = c.table.controls();
    auto& entries = custom[0].Tiles;
    const auto shift = [&](int i) {
        TileEntry& entry = vb::At(entries, i);
        entry = vb::At(entries, i + offset);
        if (skipMissing && (entry.Image < 0 || entry.Image >= tiles::kTileCount))
            return;
        ui::Image& tile = ui.MJ_Image[entry.Image];
        tile.Move(tile.Left() - offset * width);
    };
    if (offset < 0) {
        for (int i = hi; i >= lo; --i)
            shift(i);
    } else {
        for (int i = lo; i <= hi; ++i)
            shift(i);
    }
}

void Hands::CloseUpWatchedHand(int entry, int width)
{
    TableDisplayControls& ui = c.table.controls();
    SeatRecord& s = custom[0];
    for (int i = entry; i <= s.First + s.sum - 2; ++i) {
        vb::At(s.Tiles, i) = vb::At(s.Tiles, i + 1);
        const int moved = s.Tiles[static_cast<std::size_t>(i)].Image;
        if (moved >= 0 && moved < tiles::kTileCount)
            ui.MJ_Image[moved].Move(s.HandX + width * i, s.HandY);
    }
}

void Hands::LayOwnWinningTile()
{
    SetSeatTileSize(0, TileSizeSet::Hand);
    const SeatRecord& own = custom[0];
    if (vb::Mod(own.sum - 2, 3) == 0)
        return; // self-drawn: the winning tile is in the hand already
    if (LastTileImage < 0)
        throw vb::Error(vb::kSubscriptOutOfRange, "won on a tile that has no image");
    TableDisplayControls& ui = c.table.controls();
    const ui::Image& last = ui.MJ_Image[vb::At(own.Tiles, own.First + own.sum - 1).Image];
    ui.MJ_Image[LastTileImage].Move(last.Left() + TileWidth[0], own.HandY, TileWidth[0],
                                    TileHeight[0]);
    FaceTile(LastTileImage, LastTileCode, tiles::Upright);
}
