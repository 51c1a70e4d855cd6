// The bao tile shown, set or changed. The bao tile lies in the wall, counted back from the wall
// end; a change retires the old bao tile face up into the discard row of the first seat that
// declared ting and takes the next position.
//
// A change that comes before any bao tile was shown, or before any seat declared ting, has no old
// tile to lay (or no row to lay it in): that step is left out, and the new face and position are
// still taken as far as they are known.

#include "session/handlers/bao.h"

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/table_controls.h"
#include "media/pictures.h"
#include "session/session.h"
#include "table/tiles.h"

namespace {

constexpr int kShown = 1;
constexpr int kSet = 2;
constexpr int kChanged = 3;
constexpr int kMostBaoTiles = 4;
constexpr int kWallMarkerPicture = 411; // + wall 0..3
constexpr int kLargeOwnHandPicture = 345;
constexpr int kNoBaoPicture = 208;
constexpr int kShownAnimation = 418;
constexpr int kChangedAnimation = 419;
constexpr int kAnimationStartMs = 100;
constexpr int kAnimationMs = 3000;

struct Box {
    double left, top, width, height;
};
constexpr Box kShownPlayer{435, 300, 132, 51};
constexpr Box kChangedPlayer{435, 300, 150, 150};
constexpr Box kChangedBackground{430, 300, 150, 150};

void place(ui::Control& control, const Box& box, const Session& p)
{
    control.Move(box.left * p.c.scale.ScaleX, box.top * p.c.scale.ScaleY,
                 box.width * p.c.scale.ScaleX, box.height * p.c.scale.ScaleY);
}

void showFace(Session& p)
{
    Client& c = p.c;
    TableControls& ui = c.mainwindow.controls();
    const int bao = c.table.g_bao;
    int picture = kNoBaoPicture;
    if (bao != 0) {
        if (!tiles::IsTileCode(bao)) {
            qCWarning(lcSession) << "bao tile" << bao << "is no tile - its face is not shown";
            return;
        }
        picture = kLargeOwnHandPicture + 9 * tiles::SuitIndex(bao) + tiles::Rank(bao) - 1;
    }
    c.media.LoadResGif(picture, QStringLiteral("GIF"), ui.KP_Image);
}

void showMarker(Session& p, int position)
{
    p.c.media.LoadResGif(kWallMarkerPicture + position / 34, QStringLiteral("GIF"),
                         p.c.mainwindow.controls().MJ_Image[position]);
}

void hideBubbles(TableControls& ui)
{
    for (int k = 0; k <= 2; ++k)
        ui.Speak[k].setVisible(false);
    ui.Words.setVisible(false);
}

// The animation plays once while the table waits, events still handled.
void playAnimation(Session& p, int resource, const Box& box, bool withBackground)
{
    TableControls& ui = p.c.mainwindow.controls();
    if (withBackground)
        place(ui.Img_bg, kChangedBackground, p);
    ui.bombPlayer.setVisible(false);
    place(ui.bombPlayer, box, p);
    ui.bombPlayer.LoadAnimatedGIF_Array(
        media::PictureStore::bytes(QStringLiteral("GIF"), resource));
    ui.bombPlayer.setLoops(1);
    ui.bombPlayer.ZOrder(0);
    p.c.clock().waitSeconds(kAnimationStartMs / 1000.0);
    if (withBackground) {
        ui.Img_bg.setVisible(true);
        ui.Img_bg.ZOrder(0);
    }
    ui.bombPlayer.setVisible(true);
    ui.bombPlayer.ZOrder(0);
    p.c.clock().waitSeconds(kAnimationMs / 1000.0);
    if (withBackground)
        ui.Img_bg.setVisible(false);
    ui.bombPlayer.setVisible(false);
    ui.bombPlayer.setAction(media::ucAniGIF::kStop);
}

// The old bao tile, face up in the view of the first ting seat, laid as that seat's next discard.
void retireOldTile(Session& p, int retired)
{
    Table& t = p.c.table;
    const int d = t.FirstTingSeat;
    if (t.BaoTileImage < 0 || d < 0 || d > 3) {
        qCWarning(lcSession) << "bao change with no bao tile or no ting seat - old tile not laid";
        return;
    }
    t.FaceTile(t.BaoTileImage, tiles::CodeFromWire(retired), d);
    t.SetSeatTileSize(d, TileSizeSet::Discard);
    t.LayInDiscardRow(d, t.BaoTileImage);
    t.SetSeatTileSize(d, TileSizeSet::WideAcrossHand);
}

// The next bao position after a change.
int nextPosition(Table& t)
{
    const int p = t.BaoTileImage;
    const int cursor = t.BaoCursor;
    constexpr int n = wall::kImages;
    if (p % 2 == 0) {
        if (vb::At(t.WallTiles, (p + 2) % n) == 3) {
            t.MarkBaoBlock((p + 2) % n);
            return (p + 2) % n;
        }
        const int next = vb::Mod(cursor + 1, n);
        if (vb::At(t.WallTiles, next) == 2) {
            t.WallTiles[static_cast<std::size_t>(next)] = 1;
            t.BaoCursor = next;
            return next;
        }
        return p;
    }
    if (vb::At(t.WallTiles, (p + 1) % n) == 1) {
        const int next = vb::Mod(cursor + 2, n);
        t.WallTiles[static_cast<std::size_t>(next)] = 1;
        t.BaoCursor = next;
        return next;
    }
    const int next = Table::BaoPositionFromWallEnd(t.WallBack);
    t.BaoCursor = next;
    t.MarkBaoBlock(next);
    return next;
}

} // namespace

void handlers::OnBaoTileEvent(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    Table& t = c.table;
    TableControls& ui = c.mainwindow.controls();
    if ((info.seat & 15) != (t.custom[0].seat & 15))
        return;
    const int newBao = tiles::CodeFromWire(info.Value[2]);
    switch (info.Value[1]) {
    case kShown: {
        playAnimation(p, kShownAnimation, kShownPlayer, false);
        const int b = Table::BaoPositionFromWallEnd(t.WallBack);
        t.BaoTileImage = b;
        t.g_bao = newBao;
        t.BaoCount = 0;
        t.BaoCursor = b;
        t.MarkBaoBlock(b);
        t.BaoCount = 1;
        showMarker(p, b);
        ui.KaiPo.setVisible(true);
        ui.KP_Image.setVisible(true);
        showFace(p);
        ui.KP_Image.ZOrder(0);
        hideBubbles(ui);
        return;
    }
    case kSet:
        t.g_bao = newBao;
        showFace(p);
        hideBubbles(ui);
        return;
    case kChanged:
        break;
    default:
        return;
    }

    retireOldTile(p, info.Value[3]);
    if (t.BaoTileImage < 0) {
        // No bao position yet: only the face can be taken.
        t.g_bao = newBao;
        showFace(p);
        hideBubbles(ui);
        return;
    }
    if ((t.g_bao == newBao && t.g_bao != 0) || (info.Value[3] == 255 && newBao != 0) ||
        t.BaoCount >= kMostBaoTiles || t.BaoCount <= 0)
        return;
    t.BaoTileImage = nextPosition(t);
    t.g_bao = newBao;
    ++t.BaoCount;
    showMarker(p, t.BaoTileImage);
    showFace(p);
    playAnimation(p, kChangedAnimation, kChangedPlayer, true);
    hideBubbles(ui);
}
