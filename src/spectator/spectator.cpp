// The side view: the watched player's table from that chair. Every hand shows standing backs;
// discards turn face up into each seat's rows, and once a table snapshot is in, each discard
// stands enlarged in the middle of the table for a second. The pauses block: no other frame is
// handled while a discard stands in the middle.

#include "spectator/spectator.h"

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/mainwindow.h"
#include "table/table_display_controls.h"
#include "table/tiles.h"

namespace {

Q_LOGGING_CATEGORY(lcSpectator, "mj.spectator")

constexpr double kCentredScale = 1.2;
constexpr double kCentredSeconds = 1;
constexpr double kHandTurnSeconds = 0.8;
} // namespace

void Spectator::SpectatorAddTilesToHand(std::uint8_t seat, std::uint8_t count,
                                        const std::array<std::int16_t, 4>& tiles)
{
    Table& t = c.table;
    const int r = t.seats.RelSeatOf(seat);
    const std::size_t rs = static_cast<std::size_t>(r);
    t.hands.SetTileSizes(TileSizeSet::Hand, c.scale.ScaleX, c.scale.ScaleY);
    const SeatRecord& s = vb::At(t.hands.custom, r);
    int entry = t.hands.TakeIntoHand(r, count);
    const double w = t.hands.TileWidth[rs];
    const double h = t.hands.TileHeight[rs];
    const bool visible = WatchedHandVisible();

    if (r == 0) {
        const auto lay = [&](int image, int code, double left) {
            t.hands.HoldInHand(0, entry, image, code);
            t.hands.MoveTile(image, left, s.HandY, w, h);
            if (visible)
                t.hands.FaceTile(image, code, tiles::OwnHand);
            else
                t.hands.ShowWallTile(image, tiles::StandingBack(tiles::Upright));
            ++entry;
        };
        if (count != 1) {
            for (std::size_t j = 0; j < 4; ++j)
                lay(t.walls.TakeFromFront(), tiles[j] & 0xFF, s.HandX + w * entry);
        } else {
            if (t.walls.MarkedTile > 0) {
                for (int i = s.First; i < entry; ++i) {
                    const int image = vb::At(s.Tiles, i).Image;
                    if (image >= 0 && image < tiles::kTileCount)
                        t.hands.MoveTile(image, s.HandX + w * i, s.HandY);
                }
            }
            const bool fromFront = t.walls.NextDrawFromFront != 0;
            const int image = fromFront ? t.walls.TakeFromFront() : t.walls.TakeFromBack();
            const bool apart = !fromFront || t.walls.MarkedTile > 0;
            lay(image, tiles[3] & 0xFF, s.HandX + w * entry + (apart ? w / 2 : 0));
            const bool complete = s.sum == 14 || (s.sum == 13 && s.IsDealer == 0);
            if (visible && t.walls.MarkedTile < 0 && SnapshotReceived != 0 && complete) {
                for (int i = s.First; i <= s.First + s.sum - 1; ++i)
                    t.hands.ShowWallTile(vb::At(s.Tiles, i).Image,
                                         tiles::StandingBack(tiles::Upright));
                c.clock().sleepSeconds(kHandTurnSeconds);
            }
        }
    } else {
        const bool fromBack = count == 1 && t.walls.NextDrawFromFront == 0;
        const int n = fromBack ? 1 : count;
        for (int j = 0; j < n; ++j) {
            const int image = fromBack ? t.walls.TakeFromBack() : t.walls.TakeFromFront();
            t.hands.HoldInHand(r, entry, image);
            const QPointF at = HandPlace(r, entry, fromBack);
            t.hands.MoveTile(image, at.x(), at.y(), w, h);
            t.hands.ShowWallTile(image, tiles::StandingBack(r));
            if (r == 1)
                t.hands.StackTile(image, 0);
            else if (r == 3)
                t.hands.StackTile(image, 1);
            ++entry;
        }
        // The watched seat's pile of marked tiles stays in front of the left seat's column.
        if (r == 1) {
            const int piled = t.hands.custom[0].MarkedTileCount;
            for (int k = 0; k < piled && k < 4; ++k) {
                const int image = t.hands.SpecialTileImages[0][static_cast<std::size_t>(4 + k)];
                if (image >= 0 && image < tiles::kTileCount)
                    t.hands.StackTile(image, 0);
            }
        }
    }
    t.walls.DrawNextFromFront();
}

void Spectator::SpectatorShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t)
{
    Table& t = c.table;
    const int tile = code & 0xFF;
    const int r = t.seats.RelSeatOf(seat);
    const SeatRecord& s = vb::At(t.hands.custom, r);

    // The tile's name in the discarding player's voice: the suit nibble, then the rank.
    c.media.PlayAtFullVolume(
        c.media.VoiceFile(c.table.seats.SeatVoice(r), QString::number(tiles::SuitNibble(tile)) +
                                                          QString::number(tiles::Rank(tile))));
    t.hands.NoteDiscard(r, tile);
    t.hands.SetSeatTileSize(r, TileSizeSet::Discard);

    // Every hand shows backs, so the discard takes the seat's last concealed image; a visible
    // watched hand gives up the entry of that very tile.
    int found = s.First + s.sum - 1;
    if (r == 0 && WatchedHandVisible()) {
        for (int i = s.First + s.sum - 1; i >= s.First; --i) {
            if (vb::At(s.Tiles, i).Code == tile) {
                found = i;
                break;
            }
        }
    }
    const int image = s.sum > 0 && found >= 0 && found < kSeatTileEntries
                          ? s.Tiles[static_cast<std::size_t>(found)].Image
                          : -1;
    if (image < 0 || image >= tiles::kTileCount) {
        qCWarning(lcSpectator) << "discard of seat" << r << "with no concealed tile to show it";
        t.hands.SetSeatTileSize(r, TileSizeSet::WideAcrossHand);
        return;
    }
    t.hands.MarkLastTile(image);
    t.hands.FaceTile(image, tile, r);

    // Enlarged in the middle of the table for a second, once the table is known.
    if (SnapshotReceived != 0) {
        const int w = static_cast<int>(
            vb::CInt(t.hands.TileWidth[static_cast<std::size_t>(r)] * kCentredScale));
        const int h = static_cast<int>(
            vb::CInt(t.hands.TileHeight[static_cast<std::size_t>(r)] * kCentredScale));
        const ui::Image& img = t.controls().MJ_Image[image];
        t.hands.MoveTile(image, img.Left(), img.Top(), w, h);
        t.hands.CentreOnTable(image, w, h);
        t.hands.StackTile(image, r == 1 || r == 2 ? 0 : 1);
        c.clock().sleepSeconds(kCentredSeconds);
    }
    t.hands.LayInDiscardRow(r, image);

    if (r == 0 && WatchedHandVisible())
        t.hands.CloseUpWatchedHand(found, vb::CInt(48 * c.scale.ScaleX));
    t.hands.SetSeatTileSize(r, TileSizeSet::WideAcrossHand);
    t.hands.RemoveFromHand(r, 1);
}
