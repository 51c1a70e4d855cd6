// The own tiles under the mouse: hover lifts one tile, a click discards it on the own turn (the
// pass for an open offer queued first), a right click elsewhere passes while the claim buttons
// show; and the answer steps that the claim buttons and the turn timeout share.
//
// A click that finds the discard turn set while the hand's count allows no discard leaves the tile
// where it is: the client's hand must keep matching the server's.

#include "mainwindow/mainwindow.h"

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/claim_buttons.h"
#include "mainwindow/main_form.h"
#include "mainwindow/table_controls.h"
#include "net/commands.h"
#include "session/session.h"
#include "ui/pointers.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTileInput, "mj.mainwindow.tiles")

namespace {

constexpr int kRaisedBy = 10; // pixels of the table surface, not scaled
constexpr int kPassButton = claim_buttons::Pass;
constexpr int kPass = 1;

// The countdown's digits: green, red for the last five seconds.
constexpr ui::VbColor kGreen = 0xFF00;
constexpr ui::VbColor kRed = 0xFF;
constexpr int kLastSeconds = 5;

bool discardFits(int sum)
{
    return vb::Mod(sum - 2, 3) == 0;
}

} // namespace

void MainWindow::WireTileInput(TableControls& ui)
{
    ui.MJ_Image.events().MouseMove = [this](int index, const ui::MouseEvent& e) {
        MJ_Image_MouseMove(index, e.Button, e.Shift, e.X, e.Y);
    };
    ui.MJ_Image.events().MouseDown = [this](int index, const ui::MouseEvent& e) {
        MJ_Image_MouseDown(index, e.Button, e.Shift, e.X, e.Y);
    };
}

void MainWindow::MJ_Image_MouseMove(int index, int, int, double, double)
{
    TableControls& ui = controls();
    const Session& p = c.session;
    const SeatRecord& own = c.table.custom[0];
    ui::Image& tile = ui.MJ_Image[index];
    const bool candidate =
        tile.Top() >= own.HandY - kRaisedBy && !p.IsSpectator && AnNiuState[2] == vb::kTrue;
    if (candidate && c.table.IsTileInHand(index) && c.claims.TingFlag == 0) {
        if (tile.MousePointer() != ui::pointer::Custom) {
            tile.setMouseIcon(QCursor(Qt::PointingHandCursor));
            tile.setMousePointer(ui::pointer::Custom);
        }
        if (tile.Top() == own.HandY) {
            for (int k = own.First; k < own.First + own.sum; ++k) {
                ui::Image& other = ui.MJ_Image[vb::At(own.Tiles, k).Image];
                if (other.Top() == own.HandY - kRaisedBy)
                    other.Move(other.Left(), own.HandY);
            }
            tile.Move(tile.Left(), own.HandY - kRaisedBy);
        }
        return;
    }
    if (tile.MousePointer() != ui::pointer::Default)
        tile.setMousePointer(ui::pointer::Default);
}

void MainWindow::MJ_Image_MouseDown(int index, int button, int, double, double)
{
    Session& p = c.session;
    Table& t = c.table;
    TableControls& ui = controls();
    const SeatRecord& own = t.custom[0];
    c.chat.HideHistoryAndPhrases();
    if (InputState == 3 || !p.InGame)
        return;
    const bool inHand = c.table.IsTileInHand(index);
    const bool tingChoice = inHand && DiscardTurn != 0 && c.claims.TingFlag != 0 &&
                            ui.MJ_Image[index].Top() < own.HandY && p.AutoDiscardIndex > 0;
    const bool discard = inHand && DiscardTurn != 0 && (c.claims.TingFlag == 0 || tingChoice);
    if (discard) {
        if (!discardFits(own.sum)) {
            qCWarning(lcTileInput)
                << "discard turn with" << own.sum << "tiles in hand - the tile stays";
        } else {
            TimeoutCount = 0;
            InputState = 2;
            DiscardTurn = 0;
            StopTurnCountdown(false);
            SendPass();
            ResetClaimButtons();
            MoveOutDiscard(c.table.FindTileInHand(index), DiscardVariant::Click);
            if (TipShown != 0) {
                TipShown = 0;
                ui.img_Tip.setVisible(false);
            }
            if (tingChoice)
                p.ForgetAutoDiscardList();
        }
    } else if (button == 2 && ui.Operation[kPassButton].Visible() && !inHand) {
        if (!discardFits(own.sum))
            StopTurnCountdown(true);
        SendPass();
        ResetClaimButtons();
    }
    // After the hand, a face-down tile turns over once when clicked.
    if (t.WinnerSeat >= 0 && t.WinnerSeat <= 3) {
        for (int k = 0; k < t.ChiTileCount && k < static_cast<int>(t.ChiTileImages.size()); ++k) {
            if (t.ChiTileImages[static_cast<std::size_t>(k)] != index)
                continue;
            const int code = t.ChiTileCodes[static_cast<std::size_t>(k)];
            if (tiles::IsTileCode(code))
                c.table.ShowWallTile(index, tiles::TilePicture(code, tiles::Upright));
            t.ChiTileImages[static_cast<std::size_t>(k)] = -1;
            break;
        }
    }
}

void MainWindow::SendPass()
{
    if (c.claims.ClaimReplySent != 0)
        return;
    CommandRecord pass;
    pass.Command = cmd::ClaimOperation;
    pass.seat = c.table.custom[0].seat;
    pass.Value = {kPass, 0, 0, 0};
    c.session.SendCommand(pass);
    c.claims.MarkClaimAnswered();
}

void MainWindow::IdleClaimButton(int index)
{
    ui::Image& button = controls().Operation[index];
    c.media.LoadResGif(
        c.media.GifOperations[static_cast<std::size_t>(vb::At(claim_buttons::kIdleSlots, index))],
        QStringLiteral("GIF"), button);
    button.setEnabled(false);
}

void MainWindow::ResetClaimButtons()
{
    for (int i = 0; i < claim_buttons::kCount; ++i) {
        IdleClaimButton(i);
        controls().Operation[i].setVisible(false);
    }
}

void MainWindow::StopTurnCountdown(bool resetTicks)
{
    TableControls& ui = controls();
    TurnCountdown.Seconds = TurnSeconds;
    TurnCountdown.Stop();
    if (resetTicks)
        TurnCountdown.RestartSecond();
    ui.Number.setVisible(false);
    ui.Time_Img.setVisible(false);
}

void MainWindow::StartTurnCountdown(int seconds)
{
    TurnCountdown.Start(seconds);
    ShowCountdown(seconds, false);
}

void MainWindow::ShowCountdown(int seconds, bool keepColour)
{
    TableControls& ui = controls();
    ui.Number.setCaption(QString::number(seconds));
    if (!keepColour)
        ui.Number.setForeColor(kGreen);
    ui.Number.setVisible(true);
    ui.Time_Img.setVisible(true);
    ui.Time_Img.ZOrder(0);
    ui.Number.ZOrder(0);
}

void MainWindow::ShowCountdownSecond(int seconds)
{
    ui::Label& number = controls().Number;
    number.setCaption(QString::number(seconds));
    number.setForeColor(seconds <= kLastSeconds ? kRed : kGreen);
}

void MainWindow::TurnCountdownSecond()
{
    Session& p = c.session;
    if (!TurnCountdown.Step()) {
        ShowCountdownSecond(TurnCountdown.Seconds);
        if (TurnCountdown.Seconds <= kLastSeconds && c.media.SoundOn == vb::kTrue) {
            c.media.PlaySoundFile(c.media.SoundNames[6]);
            c.media.SetSoundVolume(3000);
        }
        return;
    }
    if (InputState >= 2)
        return;
    if (c.claims.TingFlag != 0 && p.AutoDiscardIndex < 2) {
        TimeoutCount = 0;
        InputState = 2;
    } else {
        InputState = 3;
        if (BossKeyActive == 0) {
            ++TimeoutCount;
            if (p.TimeoutLimit > 0 && TimeoutCount >= p.TimeoutLimit) {
                if (c.rewards.plugin.Prop_GameDllState > 0)
                    c.rewards.plugin.PropPlugin.SetKeyDown(112);
                Pic1_KeyDown(112, 0);
            }
        }
    }
    TableControls& ui = controls();
    ui.Time_Img.setVisible(false);
    ui.Number.setVisible(false);
    TurnCountdown.Seconds = TurnSeconds;
    TurnCountdown.Stop();
    if (TipShown != 0) {
        TipShown = 0;
        ui.img_Tip.setVisible(false);
    }
    if (autoTurn.TrusteeMode != 0 && c.claims.TingFlag == 0)
        autoTurn.AutoPlayTurn();
    else
        TimeoutAutoPlay();
}

void MainWindow::ShowStartButtonUsed()
{
    c.media.LoadResGif(c.media.GifButtons[6], QStringLiteral("GIF"), controls().AnNiu[2]);
    AnNiuState[2] = vb::kTrue;
}

void MainWindow::PlaceCountdown()
{
    // Design units: ten left of the dealer mark, the digits 48 right and 5 down of the clock; on a
    // small screen the clock stands at the compass and its digits 2 pixels further, in 12 points.
    TableControls& ui = controls();
    ui::Image& clock = ui.Time_Img;
    ui::Label& digits = ui.Number;
    clock.Move(ui.Host.Left() - 10 * c.scale.ScaleX, 570 * c.scale.ScaleY);
    digits.Move(clock.Left() + 48 * c.scale.ScaleX, clock.Top() + 5 * c.scale.ScaleY);
    if (c.scale.ScaleX < 1) {
        clock.Move(ui.ZhiNan.Left(), clock.Top());
        digits.setFontSize(12);
        digits.Move(clock.Left() + 48 * c.scale.ScaleX + 2, digits.Top());
    }
}

void MainWindow::MoveOutDiscard(int entry, DiscardVariant variant)
{
    Session& p = c.session;
    Table& t = c.table;
    TableControls& ui = controls();
    SeatRecord& own = t.custom[0];
    const int image = vb::At(own.Tiles, entry).Image;
    const int code = own.Tiles[static_cast<std::size_t>(entry)].Code;
    t.SetSeatTileSize(0, TileSizeSet::Discard);
    t.FaceTile(image, code, tiles::Upright);
    if (discardFits(own.sum)) {
        CommandRecord discard;
        discard.Command = cmd::Discard;
        discard.seat = own.seat;
        discard.Value = {0, 0, 0, tiles::DiscardToWire(code)};
        p.SendCommand(discard);
        DiscardTurn = 0;
    }
    t.LastTileImage = image;
    t.TileRaised = 1;
    t.RaisedIndex = code;
    t.LastDiscardSide = 0;
    if (variant == DiscardVariant::Timeout) {
        // The timeout centres the tile at its discard size and leaves its stacking alone.
        ui::Image& tile = ui.MJ_Image[image];
        tile.Move(tile.Left(), tile.Top(), t.TileWidth[0], t.TileHeight[0]);
        t.CentreOnTable(image, t.TileWidth[0], t.TileHeight[0]);
    } else {
        t.CentreOnTable(image, t.TileWidth[0], t.TileHeight[0]);
        ui.MJ_Image[image].ZOrder(1);
    }
    t.SetSeatTileSize(0, TileSizeSet::Hand);
    for (int k = entry; k <= own.First + own.sum - 2; ++k) {
        vb::At(own.Tiles, k) = vb::At(own.Tiles, k + 1);
        ui.MJ_Image[own.Tiles[static_cast<std::size_t>(k)].Image].Move(
            own.HandX + k * t.TileWidth[0], own.HandY);
    }
    t.SortHand(0, own.sum - 1);
    --own.sum;
}
