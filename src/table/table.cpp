#include "table/table.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "session/session.h"
#include "table/wall_layout.h"

// The resets that span the table's parts, the table marks and the bag button.

namespace {

// Ting marks by relative seat, in design units; the left seat's mark moves in on a small screen.
struct TingPlace {
    double left, top;
};
constexpr std::array<TingPlace, 4> kTingPlaces{{{440, 550}, {95, 300}, {460, 175}, {770, 300}}};
constexpr TingPlace kSmallScreenLeftTing{70, 300};

// The bag button's pictures.
constexpr int kBagNormal = 450;
constexpr int kBagHover = 451;

// The dealer mark's caption for a seat index: its wind (North, West, South, East).
QString dealerWind(int seatIndex)
{
    return QStringLiteral("北西南东北西南").mid(seatIndex, 1);
}

} // namespace

void Table::ResetTableForHand()
{
    const Session& p = c.session;
    TableDisplayControls& ui = controls();
    hands.ResetLastDiscard(c.scale.ScaleX, c.scale.ScaleY);
    for (int i = 0; i < TableDisplayControls::kTileImages; ++i)
        ui.MJ_Image[i].setVisible(false);
    c.claims.DisableAndHideClaimButtons();
    c.session.ForgetSeatNames();
    for (int r = 0; r < 4; ++r) {
        const TingPlace place = r == 1 && c.scale.ScaleX < 1
                                    ? kSmallScreenLeftTing
                                    : kTingPlaces[static_cast<std::size_t>(r)];
        ui.imgTing[r].Move(place.left * c.scale.ScaleX, place.top * c.scale.ScaleY);
    }
    for (int r = 0; r < 4; ++r)
        ui.imgTing[r].setVisible(false);
    ui.KP_Image.setVisible(false);
    if (!p.IsSpectator)
        ui.Zhuang.setCaption(QString());
}

void Table::ClearTableDisplay()
{
    TableDisplayControls& ui = controls();
    const double sx = c.scale.ScaleX, sy = c.scale.ScaleY;
    for (int i = 0; i < TableDisplayControls::kTileImages; ++i)
        ui.MJ_Image[i].setVisible(false);
    ui.Time_Img.setVisible(false);
    ui.Number.setVisible(false);
    ui.ZhiNan.setVisible(false);
    ui.Host.setVisible(false);
    ui.Zhuang.setVisible(false);
    c.claims.ClearClaimDisplay();
    // No chat pop-up stays open into the next hand.
    c.chat.HideHistoryAndPhrases();

    // The walls: every image parked at its place, then stacked so that nearer tiles cover farther
    // ones; the seat anchors and entry codes of the model.
    hands.ClearSeatAnchors(sx, sy);
    const auto places = wall::ParkedPlaces(hands.TileWidth, hands.TileHeight, sx, sy);
    for (int i = 0; i < TableDisplayControls::kTileImages; ++i) {
        const wall::Place& at = places[static_cast<std::size_t>(i)];
        ui.MJ_Image[i].Move(at.left, at.top, at.width, at.height);
    }
    for (const wall::StackingStep& step : wall::ParkingStacking())
        ui.MJ_Image[step.image].ZOrder(step.toFront ? 0 : 1);

    c.rewards.plugin.ResetPropFollow();
    ShowBagButton();
    ui.lblDifen.setCaption(QStringLiteral("1"));
    ui.lblDifen.setVisible(false);
    for (ui::Control* hidden :
         std::initializer_list<ui::Control*>{&ui.imgsezi[0], &ui.imgsezi[1], &ui.imgBeishu,
                                             &ui.lbfont[0], &ui.lbfont[1], &ui.lbfont[2]})
        hidden->setVisible(false);
    c.rewards.plugin.HidePropNotice();
    if (wealth.WealthMultiple == 0) {
        ui.lbwealth.setCaption(QStringLiteral("1"));
        ui.lbwealth.setVisible(false);
        ui.Imgwealth.setVisible(false);
    }
    for (int k = 0; k < 4; ++k)
        ui.imgTing[k].setVisible(false);
}

void Table::SetInit()
{
    ResetSeatRecords();
    hands.HandStarted = 0;
}

void Table::ResetSeatRecords()
{
    ClearSeatRecords();
    c.session.ForgetSeatRecords();
    c.ownPlay.EndDiscardTurn();
    c.settlement.ClearShapesAndAmounts();
    c.rewards.jade.ResetJadeTask();
}

void Table::ClearSeatRecords()
{
    for (std::size_t i = 0; i < hands.custom.size(); ++i) {
        SeatRecord& record = hands.custom[i];
        record.CoinTotal = 0;
        record.IsDealer = vb::kFalse;
        for (TileEntry& entry : record.Tiles) {
            entry.Kind = EntryKind::Free;
            entry.Image = -1;
        }
        record.First = 4;
        record.sum = 0;
        record.ScanStart = 0;
        record.RedDragonCount = 0;
        record.MarkedTileCount = 0;
        record.MeldSlot = i == 0 ? 3 : 4;
        record.WindSlotCount = 0;
        for (TileEntry& slot : record.WindSlots) {
            slot.Kind = EntryKind::Free;
            slot.Image = -1;
        }
        record.HonourCount.fill(0);
        for (auto& copies : record.WindSetImages)
            copies.fill(-1);
    }
    walls.MarkedTile = -1;
    walls.NextDrawFromFront = vb::kTrue;
    seats.SeatedCount = 0;
    for (auto& seat : hands.RevealedTiles)
        seat.fill(0);
    hands.RightDiscardImages.fill(0);
    hands.RightDiscardCount = 0;
    for (auto& seat : hands.SpecialTileImages)
        seat.fill(0);
    hands.WinnerSeat = -1;
}

void Table::InitTableLayout()
{
    wealth.PanelBaseX = vb::CInt(2 * c.scale.ScaleX);
    wealth.PanelBaseY = vb::CInt(310 * c.scale.ScaleY);
}

void Table::LoadTableControls()
{
    wealth.SeatCoinValues = {};
}

TableDisplayControls& Table::controls()
{
    return c.mainwindow.controls();
}

// ---- Between hands: the continue prompt and the settlement ------------------------------------

void Table::MarkNextDealer(std::uint8_t dealer)
{
    controls().Zhuang.setCaption(dealerWind(Seats::SeatIndexFromBit(dealer)));
    seats.MarkDealerSeat(dealer);
}

// ---- What the main window's input and countdowns ask of the table ------------------------------

void Table::ShowBagButtonNormal()
{
    c.media.LoadResGif(kBagNormal, QStringLiteral("GIF"), controls().Bank);
}

// ---- The seats as the session's seat and login handlers fill them -------------------------------

void Table::StartUp()
{
    hands.ForgetHandStarted();
    InitTableLayout();
    hands.RoundFlag = 0;
    hands.LastTileImage = -1;
    hands.PrevBlinkImage = -15;
}

void Table::ShowRoomTitle(const QString& title)
{
    ui::Label& label = controls().Location;
    if (c.scale.ScaleX < 1)
        label.setFontSize(10);
    if (title.size() > 10)
        label.setFontSize(label.Font().size - 2);
    label.setCaption(title);
    label.ZOrder(0);
}

// ---- Steps of the hand's frames: hand start -----------------------------------------------------

void Table::StartHand(int dealer, const std::array<int, 4>& dice)
{
    clock.StartBlinking();
    hands.HandStarted = 1;
    for (int k = 0; k < 4; ++k)
        seats.seatControls().OK[k].setVisible(false);
    hands.RoundFlag = vb::kTrue;
    ClearTableDisplay();
    walls.StartHandWalls();
    if (dealer >= 0)
        walls.StartWall(dealer, dice);
}

// ---- Seats emptied, the wealth label and a rejoined table's marks -------------------------------

void Table::MarkSnapshotDealer(int dealerIndex, int markedTile)
{
    TableDisplayControls& ui = controls();
    ui.Zhuang.setCaption(dealerWind(dealerIndex));
    ui.Host.setVisible(true);
    ui.Zhuang.setVisible(true);
    ui.Zhuang.ZOrder(0);
    walls.MarkedTile = markedTile;
}

void Table::ShowDealerMark()
{
    TableDisplayControls& ui = controls();
    ui.ZhiNan.setVisible(true);
    ui.Host.setVisible(true);
    ui.Zhuang.setVisible(true);
    ui.Zhuang.ZOrder(0);
}

// ---- Asked by the other subsystems: the seats and the table marks -------------------------------

void Table::ShowTingMark(int rel)
{
    controls().imgTing[rel].setVisible(true);
}

void Table::ShowBagButton()
{
    TableDisplayControls& ui = controls();
    ui.Bank.setVisible(true);
    ui.Bank.ZOrder(0);
}

void Table::ShowBagButtonHover(bool hover)
{
    controls().Bank.setPicture(hover ? kBagHover : kBagNormal);
}

void Table::EnableBagButton()
{
    ui::Image& bank = controls().Bank;
    if (bank.Visible() && bank.Enabled())
        return;
    bank.setEnabled(true);
    bank.setVisible(true);
    bank.ZOrder(0);
}

void Table::WireBagButton()
{
    TableDisplayControls& ui = controls();
    ui.Bank.events().Click = [this](int) { c.chat.Bank_Click(); };
    ui.Bank.events().MouseMove = [this](int, const ui::MouseEvent&) { c.chat.Bank_MouseMove(); };
}
