#include "table/table.h"

#include "app/client.h"
#include "mainwindow/main_form.h"
#include "mainwindow/table_controls.h"
#include "session/session.h"
#include "table/wall_layout.h"

// The resets, the seat-wind draw and the compass; the hand itself is in hand_display.cpp.

namespace {

// Ting marks by relative seat, in design units; the left seat's mark moves in on a small screen.
struct TingPlace {
    double left, top;
};
constexpr std::array<TingPlace, 4> kTingPlaces{{{440, 550}, {95, 300}, {460, 175}, {770, 300}}};
constexpr TingPlace kSmallScreenLeftTing{70, 300};

// The face-down picture of the seat-wind draw's tiles and the length of each of its two pauses.
constexpr double kSeatWindPauseSeconds = 0.5;
constexpr int kDrawSound = 3; // SoundNames: "qupai.wav"

// The bag button's pictures.
constexpr int kBagNormal = 450;
constexpr int kBagHover = 451;

// The compass on a small screen, in design units.
constexpr double kCompassLeft = 10, kCompassTop = 104, kCompassSize = 77;

} // namespace

void Table::ResetTableForHand()
{
    const Session& p = c.session;
    TableDisplayControls& ui = controls();
    ResetLastDiscard(c.scale.ScaleX, c.scale.ScaleY);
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
    ClearSeatAnchors(sx, sy);
    const auto places = wall::ParkedPlaces(TileWidth, TileHeight, sx, sy);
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
    if (WealthMultiple == 0) {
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
    HandStarted = 0;
}

void Table::ResetSeatRecords()
{
    ClearSeatRecords();
    c.session.ForgetSeatRecords();
    c.mainwindow.EndDiscardTurn();
    c.settlement.ClearShapesAndAmounts();
    c.rewards.jade.ResetJadeTask();
}

void Table::ShowSeatWindDraw(int ownSeatIndex)
{
    TableDisplayControls& ui = controls();
    if (c.media.SoundOn == vb::kTrue)
        c.media.PlaySoundFile(c.media.SoundNames[kDrawSound]);
    const ui::Surface& pic1 = c.mainForm().Pic1;
    const SeatWindDrawLayout draw = SeatWindDraw(ownSeatIndex, pic1.width(), pic1.height());
    for (int k = 0; k < 4; ++k) {
        ui::Image& tile = ui.MJ_Image[k];
        tile.Move(draw.left[static_cast<std::size_t>(k)], draw.top, draw.width, draw.height);
        ShowWallTile(k, draw.back);
        tile.setVisible(true);
    }
    c.clock().sleepSeconds(kSeatWindPauseSeconds);
    ShowWallTile(DrawSeatWindTile(c.clock()), draw.face);
    c.clock().sleepSeconds(kSeatWindPauseSeconds);
    for (int k = 0; k < 4; ++k)
        ui.MJ_Image[k].setVisible(false);
}

void Table::ShowCompass()
{
    // The compass never stops the table: a step that fails is passed over.
    const auto step = [](const char* what, auto&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            qWarning("compass: %s skipped: %s", what, e.what());
        }
    };
    TableDisplayControls& ui = controls();
    int seatIndex = 0;
    step("seat", [&] { seatIndex = CompassSeatIndex(); });
    step("picture", [&] {
        c.media.LoadResGif(vb::At(c.media.GifCompass, seatIndex), QStringLiteral("GIF"), ui.ZhiNan);
    });
    ui.ZhiNan.setVisible(true);
    if (c.scale.ScaleX < 1)
        ui.ZhiNan.Move(kCompassLeft * c.scale.ScaleX, kCompassTop * c.scale.ScaleY,
                       kCompassSize * c.scale.ScaleX, kCompassSize * c.scale.ScaleY);
}

void Table::InitTableLayout()
{
    PanelBaseX = vb::CInt(2 * c.scale.ScaleX);
    PanelBaseY = vb::CInt(310 * c.scale.ScaleY);
}

void Table::LoadTableControls()
{
    SeatCoinValues = {};
}

void Table::UpdateWealthLabel()
{
    ShowWealthLabel(LeastPositiveCoins());
}

TableDisplayControls& Table::controls()
{
    return c.mainwindow.controls();
}

SeatControls& Table::seatControls()
{
    return c.mainwindow.controls();
}

// ---- Between hands: the continue prompt and the settlement ------------------------------------

void Table::ShowWealthLabel(std::int32_t value)
{
    TableDisplayControls& ui = controls();
    const ui::Scale& scale = c.scale;
    ui.lbwealth.setCaption(QString::number(value));
    const bool large = value >= 100;
    ui.lbwealth.setFontSize(large ? 13 : 18);
    double left = (LayoutBaseX + 56) * scale.ScaleX;
    if (large)
        left -= 4 * scale.ScaleX;
    if (scale.ScaleX < 1)
        left += large ? 10 : 8;
    ui.lbwealth.Move(left, (608 - LayoutBaseY) * scale.ScaleY + (large ? 83 : 80) * scale.ScaleY);
    ui.Imgwealth.setVisible(true);
    ui.lbwealth.setVisible(true);
}

void Table::SetWealthMultiple(std::int32_t multiple)
{
    WealthMultiple = multiple;
    if (multiple != 0) {
        ShowWealthLabel(multiple);
        return;
    }
    TableDisplayControls& ui = controls();
    ui.Imgwealth.setVisible(false);
    ui.lbwealth.setVisible(false);
}

void Table::MarkNextDealer(std::uint8_t dealer)
{
    const QString winds = QStringLiteral("北西南东北西南");
    controls().Zhuang.setCaption(winds.mid(SeatIndexFromBit(dealer), 1));
    for (SeatRecord& seat : custom) {
        if (seat.seat == dealer) {
            seat.IsDealer = vb::kTrue;
            break;
        }
    }
}

void Table::EmptyOpponentSeat(int seat)
{
    SeatControls& ui = seatControls();
    const auto i = static_cast<std::size_t>(seat);
    ui.OK[seat].setVisible(false);
    ui.Tou[seat].clearPicture();
    ui.Nid[seat].setCaption(QString());
    ui.Cash[seat].setCaption(QString());
    ui.Level[seat].setCaption(QString());
    custom[i].name.clear();
    PlayerInfoTable[i].ClearProfile();
    ui.img_vip[seat].setVisible(false);
    ClearVipBadge(seat);
}

void Table::ForgetSeatCoins(int seat)
{
    TableDisplayControls& ui = controls();
    if (WealthMultiple == 0) {
        ui.Imgwealth.setVisible(false);
        ui.lbwealth.setVisible(false);
        return;
    }
    SeatCoinValues[static_cast<std::size_t>(seat)] = 0;
    const std::int32_t least = LeastPositiveCoins();
    ui.lbwealth.setCaption(QString::number(least));
    const bool wide = least >= 100;
    ui.lbwealth.setFontSize(c.scale.ScaleX < 1 ? (wide ? 11 : 15) : (wide ? 12 : 16));
    ui.Imgwealth.setVisible(true);
    ui.lbwealth.setVisible(true);
}

void Table::RefreshSeatCoins(int seat, const QString& unit)
{
    ui::Label& cash = seatControls().Cash[seat];
    if (!cash.Caption().isEmpty())
        cash.setCaption(vb::CStr(PlayerInfoTable[static_cast<std::size_t>(seat)].Coins) + unit);
}

void Table::SetSeatLevelTitle(int seat, const QString& title)
{
    PlayerInfoTable[static_cast<std::size_t>(seat)].LevelText = title;
    seatControls().Level[seat].setCaption(title);
}

// ---- What the main window's input and countdowns ask of the table ------------------------------

namespace {

// The countdown's digits: green, red for the last five seconds.
constexpr ui::VbColor kCountdownGreen = 0xFF00;
constexpr ui::VbColor kCountdownRed = 0xFF;
constexpr int kCountdownLastSeconds = 5;

} // namespace

void Table::PlaceCountdown()
{
    // Design units: ten left of the dealer mark, the digits 48 right and 5 down of the clock; on a
    // small screen the clock stands at the compass and its digits 2 pixels further, in 12 points.
    TableDisplayControls& ui = controls();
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

void Table::ShowCountdown(int seconds, bool keepColour)
{
    TableDisplayControls& ui = controls();
    ui.Number.setCaption(QString::number(seconds));
    if (!keepColour)
        ui.Number.setForeColor(kCountdownGreen);
    ui.Number.setVisible(true);
    ui.Time_Img.setVisible(true);
    ui.Time_Img.ZOrder(0);
    ui.Number.ZOrder(0);
}

void Table::ShowCountdownSecond(int seconds)
{
    ui::Label& number = controls().Number;
    number.setCaption(QString::number(seconds));
    number.setForeColor(seconds <= kCountdownLastSeconds ? kCountdownRed : kCountdownGreen);
}

void Table::HideCountdown()
{
    TableDisplayControls& ui = controls();
    ui.Time_Img.setVisible(false);
    ui.Number.setVisible(false);
}

void Table::ShowReadyMark(int rel)
{
    ui::Image& mark = seatControls().OK[rel];
    mark.setVisible(true);
    mark.ZOrder(0);
}

void Table::ShowDiceMultipleTip()
{
    TableDisplayControls& ui = controls();
    const QString tip = QStringLiteral("骰子加倍 ×") + ui.lblDifen.Caption();
    ui.imgBeishu.setToolTipText(tip);
    ui.lblDifen.setToolTipText(tip);
}

void Table::ShowWealthTip()
{
    TableDisplayControls& ui = controls();
    const QString tip = QStringLiteral("财富加倍 ×") + ui.lbwealth.Caption();
    ui.Imgwealth.setToolTipText(tip);
    ui.lbwealth.setToolTipText(tip);
}

void Table::ShowBagButtonNormal()
{
    c.media.LoadResGif(kBagNormal, QStringLiteral("GIF"), controls().Bank);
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

void Table::WireVipBadges()
{
    seatControls().img_vip.events().Click = [this](int index) {
        c.rewards.vip.img_vip_Click(index);
    };
}

void Table::ShowWealthText(const QString& text)
{
    controls().lbwealth.setCaption(text);
    WealthText = text;
}

void Table::ChangePlayerGold(int seat, double amount)
{
    double& coins = vb::At(PlayerInfoTable, seat).Coins;
    coins = std::max(coins + amount, 0.0);
    seatControls().Cash[seat].setCaption(vb::CStr(coins) + QStringLiteral("金币"));
}

void Table::ShowSeatCoinsAndLevels(bool shown)
{
    SeatControls& seats = seatControls();
    for (int i = 0; i <= 3; ++i) {
        seats.Cash[i].setVisible(shown);
        seats.Level[i].setVisible(shown);
    }
}
