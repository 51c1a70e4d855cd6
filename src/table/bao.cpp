// The bao tile on the table: shown, set or changed. The bao tile lies in the wall, counted back
// from the wall end; a change retires the old bao tile face up into the discard row of the first
// seat that declared ting and takes the next position.
//
// A change that comes before any bao tile was shown, or before any seat declared ting, has no old
// tile to lay (or no row to lay it in): that step is left out, and the new face and position are
// still taken as far as they are known.

#include "table/bao.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "core/vb.h"
#include "media/pictures.h"
#include "table/table.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTable)

namespace {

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

void place(ui::Control& control, const Box& box, const ui::Scale& scale)
{
    control.Move(box.left * scale.ScaleX, box.top * scale.ScaleY, box.width * scale.ScaleX,
                 box.height * scale.ScaleY);
}

// The picture of a tile's face in the bao panel.
int largeFace(int code)
{
    return kLargeOwnHandPicture + 9 * tiles::SuitIndex(code) + tiles::Rank(code) - 1;
}

void showFace(Bao& b)
{
    const int bao = b.g_bao;
    int picture = kNoBaoPicture;
    if (bao != 0) {
        if (!tiles::IsTileCode(bao)) {
            qCWarning(lcTable) << "bao tile" << bao << "is no tile - its face is not shown";
            return;
        }
        picture = largeFace(bao);
    }
    b.c.media.LoadResGif(picture, QStringLiteral("GIF"), b.c.table.controls().KP_Image);
}

void showMarker(Client& c, int position)
{
    c.media.LoadResGif(kWallMarkerPicture + position / 34, QStringLiteral("GIF"),
                       c.table.controls().MJ_Image[position]);
}

// The animation plays once while the table waits, events still handled.
void playAnimation(Client& c, bool changed)
{
    TableDisplayControls& ui = c.table.controls();
    const Box& box = changed ? kChangedPlayer : kShownPlayer;
    if (changed)
        place(ui.Img_bg, kChangedBackground, c.scale);
    ui.bombPlayer.setVisible(false);
    place(ui.bombPlayer, box, c.scale);
    ui.bombPlayer.LoadAnimatedGIF_Array(media::PictureStore::bytes(
        QStringLiteral("GIF"), changed ? kChangedAnimation : kShownAnimation));
    ui.bombPlayer.setLoops(1);
    ui.bombPlayer.ZOrder(0);
    c.clock().waitSeconds(kAnimationStartMs / 1000.0);
    if (changed) {
        ui.Img_bg.setVisible(true);
        ui.Img_bg.ZOrder(0);
    }
    ui.bombPlayer.setVisible(true);
    ui.bombPlayer.ZOrder(0);
    c.clock().waitSeconds(kAnimationMs / 1000.0);
    if (changed)
        ui.Img_bg.setVisible(false);
    ui.bombPlayer.setVisible(false);
    ui.bombPlayer.setAction(media::ucAniGIF::kStop);
}

// The old bao tile, face up in the view of the first ting seat, laid as that seat's next discard.
void retireOldTile(Bao& b, int retired)
{
    Table& t = b.c.table;
    const int d = t.hands.FirstTingSeat;
    if (b.BaoTileImage < 0 || d < 0 || d > 3) {
        qCWarning(lcTable) << "bao change with no bao tile or no ting seat - old tile not laid";
        return;
    }
    t.hands.FaceTile(b.BaoTileImage, tiles::CodeFromWire(retired), d);
    t.hands.SetSeatTileSize(d, TileSizeSet::Discard);
    t.hands.LayInDiscardRow(d, b.BaoTileImage);
    t.hands.SetSeatTileSize(d, TileSizeSet::WideAcrossHand);
}

// The next bao position after a change.
int nextPosition(Bao& b)
{
    Table& t = b.c.table;
    const int p = b.BaoTileImage;
    const int cursor = b.BaoCursor;
    constexpr int n = wall::kImages;
    if (p % 2 == 0) {
        if (vb::At(t.walls.WallTiles, (p + 2) % n) == 3) {
            b.MarkBaoBlock((p + 2) % n);
            return (p + 2) % n;
        }
        const int next = vb::Mod(cursor + 1, n);
        if (vb::At(t.walls.WallTiles, next) == 2) {
            t.walls.WallTiles[static_cast<std::size_t>(next)] = 1;
            b.BaoCursor = next;
            return next;
        }
        return p;
    }
    if (vb::At(t.walls.WallTiles, (p + 1) % n) == 1) {
        const int next = vb::Mod(cursor + 2, n);
        t.walls.WallTiles[static_cast<std::size_t>(next)] = 1;
        b.BaoCursor = next;
        return next;
    }
    const int next = Bao::BaoPositionFromWallEnd(t.walls.WallBack);
    b.BaoCursor = next;
    b.MarkBaoBlock(next);
    return next;
}

} // namespace

void Bao::Clear()
{
    BaoCount = 0;
    BaoSeatA.fill(0);
    BaoSeatB.fill(0);
    g_bao = 0;
    BaoTileImage = -1;
    BaoCursor = -1;
    BaoWallPos = -1;
}

int Bao::BaoPositionFromWallEnd(int wallBack)
{
    const int w = vb::Mod(wallBack, wall::kImages);
    return w % 2 == 0 ? (w - 10 + wall::kImages) % wall::kImages
                      : (w + wall::kImages - 13) % wall::kImages;
}

void Bao::MarkBaoBlock(int position)
{
    for (int k = 0; k < 3; ++k)
        vb::At(c.table.walls.WallTiles, (position + k) % wall::kImages) = k + 1;
}

void Bao::ShowBaoTile(int code)
{
    TableDisplayControls& ui = c.table.controls();
    playAnimation(c, false);
    const int b = BaoPositionFromWallEnd(c.table.walls.WallBack);
    BaoTileImage = b;
    g_bao = code;
    BaoCount = 0;
    BaoCursor = b;
    MarkBaoBlock(b);
    BaoCount = 1;
    showMarker(c, b);
    ui.KaiPo.setVisible(true);
    ui.KP_Image.setVisible(true);
    showFace(*this);
    ui.KP_Image.ZOrder(0);
}

void Bao::SetBaoFace(int code)
{
    g_bao = code;
    showFace(*this);
}

bool Bao::ChangeBaoTile(int code, int retired)
{
    retireOldTile(*this, retired);
    if (BaoTileImage < 0) {
        // No bao position yet: only the face can be taken.
        SetBaoFace(code);
        return true;
    }
    if ((g_bao == code && g_bao != 0) || (retired == 255 && code != 0) ||
        BaoCount >= kMostBaoTiles || BaoCount <= 0)
        return false;
    BaoTileImage = nextPosition(*this);
    g_bao = code;
    ++BaoCount;
    showMarker(c, BaoTileImage);
    showFace(*this);
    playAnimation(c, true);
    return true;
}

void Bao::ShowWinningBao(int bao, int winningTile)
{
    if (bao > 0 && tiles::IsTileCode(bao)) {
        c.media.LoadResGif(largeFace(bao), QStringLiteral("GIF"), c.table.controls().KP_Image);
        c.table.controls().KP_Image.ZOrder(0);
    }
    if (winningTile > 0) {
        c.table.hands.LastTileCode = winningTile;
        c.table.hands.LastTileImage = BaoTileImage;
    }
}

void Bao::HideBaoTile()
{
    c.table.controls().KP_Image.setVisible(false);
}

// No snapshot field carries the bao tile.
void Bao::ShowKnownBaoTile()
{
    TableDisplayControls& ui = c.table.controls();
    const int bao = g_bao;
    if (!tiles::IsTileCode(bao)) {
        ui.KP_Image.setVisible(false);
        return;
    }
    c.media.LoadResGif(
        c.media.GifTiles[static_cast<std::size_t>(tiles::TilePicture(bao, tiles::OwnHand))],
        QStringLiteral("GIF"), ui.KP_Image);
    ui.KP_Image.setVisible(true);
}
