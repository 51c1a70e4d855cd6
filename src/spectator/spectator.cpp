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
    t.SetTileSizes(TileSizeSet::Hand, c.scale.ScaleX, c.scale.ScaleY);
    const SeatRecord& s = vb::At(t.custom, r);
    int entry = t.TakeIntoHand(r, count);
    const double w = t.TileWidth[rs];
    const double h = t.TileHeight[rs];
    const bool visible = WatchedHandVisible();

    if (r == 0) {
        const auto lay = [&](int image, int code, double left) {
            t.HoldInHand(0, entry, image, code);
            t.MoveTile(image, left, s.HandY, w, h);
            if (visible)
                t.FaceTile(image, code, tiles::OwnHand);
            else
                t.ShowWallTile(image, tiles::StandingBack(tiles::Upright));
            ++entry;
        };
        if (count != 1) {
            for (std::size_t j = 0; j < 4; ++j)
                lay(t.TakeFromFront(), tiles[j] & 0xFF, s.HandX + w * entry);
        } else {
            if (t.MarkedTile > 0) {
                for (int i = s.First; i < entry; ++i) {
                    const int image = vb::At(s.Tiles, i).Image;
                    if (image >= 0 && image < tiles::kTileCount)
                        t.MoveTile(image, s.HandX + w * i, s.HandY);
                }
            }
            const bool fromFront = t.NextDrawFromFront != 0;
            const int image = fromFront ? t.TakeFromFront() : t.TakeFromBack();
            const bool apart = !fromFront || t.MarkedTile > 0;
            lay(image, tiles[3] & 0xFF, s.HandX + w * entry + (apart ? w / 2 : 0));
            const bool complete = s.sum == 14 || (s.sum == 13 && s.IsDealer == 0);
            if (visible && t.MarkedTile < 0 && SnapshotReceived != 0 && complete) {
                for (int i = s.First; i <= s.First + s.sum - 1; ++i)
                    t.ShowWallTile(vb::At(s.Tiles, i).Image, tiles::StandingBack(tiles::Upright));
                c.clock().sleepSeconds(kHandTurnSeconds);
            }
        }
    } else {
        const bool fromBack = count == 1 && t.NextDrawFromFront == 0;
        const int n = fromBack ? 1 : count;
        for (int j = 0; j < n; ++j) {
            const int image = fromBack ? t.TakeFromBack() : t.TakeFromFront();
            t.HoldInHand(r, entry, image);
            const QPointF at = HandPlace(r, entry, fromBack);
            t.MoveTile(image, at.x(), at.y(), w, h);
            t.ShowWallTile(image, tiles::StandingBack(r));
            if (r == 1)
                t.StackTile(image, 0);
            else if (r == 3)
                t.StackTile(image, 1);
            ++entry;
        }
        // The watched seat's pile of marked tiles stays in front of the left seat's column.
        if (r == 1) {
            const int piled = t.custom[0].MarkedTileCount;
            for (int k = 0; k < piled && k < 4; ++k) {
                const int image = t.SpecialTileImages[0][static_cast<std::size_t>(4 + k)];
                if (image >= 0 && image < tiles::kTileCount)
                    t.StackTile(image, 0);
            }
        }
    }
    t.DrawNextFromFront();
}

void Spectator::SpectatorShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t)
{
    Table& t = c.table;
    const int tile = code & 0xFF;
    const int r = t.seats.RelSeatOf(seat);
    const SeatRecord& s = vb::At(t.custom, r);

    // The tile's name in the discarding player's voice: the suit nibble, then the rank.
    c.media.PlayAtFullVolume(
        c.media.VoiceFile(c.table.seats.SeatVoice(r), QString::number(tiles::SuitNibble(tile)) +
                                                          QString::number(tiles::Rank(tile))));
    t.NoteDiscard(r, tile);
    t.SetSeatTileSize(r, TileSizeSet::Discard);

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
        t.SetSeatTileSize(r, TileSizeSet::WideAcrossHand);
        return;
    }
    t.MarkLastTile(image);
    t.FaceTile(image, tile, r);

    // Enlarged in the middle of the table for a second, once the table is known.
    if (SnapshotReceived != 0) {
        const int w =
            static_cast<int>(vb::CInt(t.TileWidth[static_cast<std::size_t>(r)] * kCentredScale));
        const int h =
            static_cast<int>(vb::CInt(t.TileHeight[static_cast<std::size_t>(r)] * kCentredScale));
        const ui::Image& img = t.controls().MJ_Image[image];
        t.MoveTile(image, img.Left(), img.Top(), w, h);
        t.CentreOnTable(image, w, h);
        t.StackTile(image, r == 1 || r == 2 ? 0 : 1);
        c.clock().sleepSeconds(kCentredSeconds);
    }
    t.LayInDiscardRow(r, image);

    if (r == 0 && WatchedHandVisible())
        t.CloseUpWatchedHand(found, vb::CInt(48 * c.scale.ScaleX));
    t.SetSeatTileSize(r, TileSizeSet::WideAcrossHand);
    t.RemoveFromHand(r, 1);
}
