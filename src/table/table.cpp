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
    SeatedCount = 0;
    for (auto& seat : hands.RevealedTiles)
        seat.fill(0);
    hands.RightDiscardImages.fill(0);
    hands.RightDiscardCount = 0;
    for (auto& seat : hands.SpecialTileImages)
        seat.fill(0);
    hands.WinnerSeat = -1;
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
        hands.ShowWallTile(k, draw.back);
        tile.setVisible(true);
    }
    c.clock().sleepSeconds(kSeatWindPauseSeconds);
    hands.ShowWallTile(DrawSeatWindTile(c.clock()), draw.face);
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

SeatControls& Table::seatControls()
{
    return c.mainwindow.controls();
}

// ---- Between hands: the continue prompt and the settlement ------------------------------------

void Table::MarkNextDealer(std::uint8_t dealer)
{
    controls().Zhuang.setCaption(dealerWind(SeatIndexFromBit(dealer)));
    MarkDealerSeat(dealer);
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
    hands.custom[i].name.clear();
    PlayerInfoTable[i].ClearProfile();
    ui.img_vip[seat].setVisible(false);
    ClearVipBadge(seat);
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

void Table::ShowReadyMark(int rel)
{
    ui::Image& mark = seatControls().OK[rel];
    mark.setVisible(true);
    mark.ZOrder(0);
}

void Table::ShowBagButtonNormal()
{
    c.media.LoadResGif(kBagNormal, QStringLiteral("GIF"), controls().Bank);
}

// ---- The seats as the session's seat and login handlers fill them -------------------------------

namespace {

constexpr int kFirstVipBadge = 906; // picture of grade g is 906 + 4 g
constexpr int kVipBadgeStep = 4;

} // namespace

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

const PlayerInfoRecord& Table::TakeSeatProfile(int rel, const GameFrame& profile, bool ready)
{
    const auto seat = static_cast<std::size_t>(rel);
    hands.custom[seat].name = ProfileAccount(profile);
    if (ready)
        ShowReadyMark(rel);
    PlayerInfoRecord& player = PlayerInfoTable[seat];
    ParsePlayerInfo(player, profile);
    return player;
}

int Table::ShowSeatPlayer(int rel)
{
    SeatControls& ui = seatControls();
    const PlayerInfoRecord& player = PlayerInfoTable[static_cast<std::size_t>(rel)];
    const int avatar = AvatarPicture(player.Avatar);
    c.media.LoadResGif(c.media.GifAvatars[static_cast<std::size_t>(avatar)], QStringLiteral("GIF"),
                       ui.Tou[rel]);
    ui.Nid[rel].setCaption(QStringLiteral("[") + player.NameTag + QStringLiteral("] ") +
                           player.Nick);
    ui.Cash[rel].setCaption(vb::CStr(player.Coins) + QStringLiteral("金币"));
    ui.Level[rel].setCaption(player.LevelText);
    return avatar;
}

void Table::ShowSeatVip(int rel)
{
    SeatControls& ui = seatControls();
    const PlayerInfoRecord& player = PlayerInfoTable[static_cast<std::size_t>(rel)];
    if (const auto colour = VipNameColor(player.VipGrade))
        ui.Nid[rel].setForeColor(*colour);
    ui::Image& badge = ui.img_vip[rel];
    if (player.VipGrade >= 1 && player.VipGrade <= 6) {
        c.media.LoadResGif(kFirstVipBadge + kVipBadgeStep * player.VipGrade, QStringLiteral("GIF"),
                           badge);
        badge.setVisible(true);
        badge.ZOrder(0);
        StartVipBadge(rel);
    } else {
        badge.setVisible(false);
        RestartVipBadgeTicks(rel);
    }
}

void Table::LeaveAvatarToPlugin(int rel)
{
    ui::Image& avatar = seatControls().Tou[rel];
    avatar.setVisible(false);
    avatar.setEnabled(false);
}

void Table::ShowAvatars()
{
    SeatControls& ui = seatControls();
    for (int r = 0; r < 4; ++r)
        ui.Tou[r].setVisible(true);
}

// ---- Steps of the hand's frames: hand start -----------------------------------------------------

void Table::StartHand(int dealer, const std::array<int, 4>& dice)
{
    clock.StartBlinking();
    hands.HandStarted = 1;
    for (int k = 0; k < 4; ++k)
        seatControls().OK[k].setVisible(false);
    hands.RoundFlag = vb::kTrue;
    ClearTableDisplay();
    walls.StartHandWalls();
    if (dealer >= 0)
        walls.StartWall(dealer, dice);
}

void Table::ShowSeatWinds()
{
    SeatedCount = 5;
    ShowSeatWindDraw(SeatIndexFromBit(hands.custom[0].seat));
    ShowCompass();
}

void Table::ForgetOpponents()
{
    SeatControls& ui = seatControls();
    for (int i = 1; i <= 3; ++i) {
        ui.OK[i].setVisible(false);
        ui.Tou[i].clearPicture();
        hands.custom[static_cast<std::size_t>(i)].name.clear();
        PlayerInfoRecord& player = PlayerInfoTable[static_cast<std::size_t>(i)];
        const std::int16_t vipGrade = player.VipGrade; // the grade stays with the emptied seat
        player.ClearProfile();
        player.VipGrade = vipGrade;
    }
}

// ---- Seats emptied, the wealth label and a rejoined table's marks -------------------------------

void Table::EmptySeatWithCoins(int seat)
{
    EmptyOpponentSeat(seat);
    PlayerInfoTable[static_cast<std::size_t>(seat)].Coins = 0;
}

void Table::ClearSeatNumbers()
{
    for (SeatRecord& record : hands.custom)
        record.seat = 0;
}

void Table::ShowOpponentAvatars()
{
    for (int i = 1; i <= 3; ++i)
        seatControls().Tou[i].setVisible(true);
}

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

void Table::WireVipBadges()
{
    seatControls().img_vip.events().Click = [this](int index) {
        c.rewards.vip.img_vip_Click(index);
    };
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
