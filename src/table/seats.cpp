// The players and their seats: the seat masks and the seating rules, the voices, the seat-wind
// draw and the compass, and the seat displays with the VIP badges' animation.

#include "table/seats.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "core/vb.h"
#include "platform/clock.h"
#include "table/table.h"

#include <algorithm>
#include <cmath>

namespace {

// The own wind's face in the large own-hand view: North (seat index 0) is 147, the winds before it
// run back to East (index 3) at 144.
constexpr int kNorthInOwnHandView = tiles::kPicturesPerView * tiles::OwnHand + 3;

// The length of each of the seat-wind draw's two pauses, and the sound it starts with.
constexpr double kSeatWindPauseSeconds = 0.5;
constexpr int kDrawSound = 3; // SoundNames: "qupai.wav"

// The compass on a small screen, in design units.
constexpr double kCompassLeft = 10, kCompassTop = 104, kCompassSize = 77;

constexpr int kFirstVipBadge = 906; // picture of grade g is 906 + 4 g
constexpr int kVipBadgeStep = 4;
constexpr int kVipStepTicks = 10;

} // namespace

SeatControls& Seats::seatControls()
{
    return c.mainwindow.controls();
}

int RelSeat(std::uint8_t ownSeatMask, std::uint8_t seatMask)
{
    return (Seats::SeatIndexFromBit(ownSeatMask) + 4 - Seats::SeatIndexFromBit(seatMask)) & 3;
}

std::uint8_t Seats::SeatIndexFromBit(std::uint8_t mask)
{
    std::uint8_t index = 0;
    while (mask > 1) {
        mask >>= 1;
        ++index;
    }
    return index;
}

std::uint8_t Seats::SeatBitFromIndex(std::uint8_t n)
{
    if (n > 7)
        throw vb::Error(vb::kOverflow, "seat bit out of range");
    return static_cast<std::uint8_t>(1u << n);
}

int Seats::RelSeatOf(std::uint8_t seatMask) const
{
    return RelSeat(c.table.hands.custom[0].seat, seatMask);
}

media::Voice Seats::SeatVoice(int seat) const
{
    const PlayerInfoRecord& player = vb::At(PlayerInfoTable, seat);
    return {player.VoiceCode, player.VoiceVariant, player.Gender, player.VoiceNumber};
}

void Seats::BookHand(int seat, double amount, bool won)
{
    PlayerInfoRecord& r = vb::At(PlayerInfoTable, seat);
    r.Coins = std::max(0.0, r.Coins + amount);
    if (won)
        r.Wins = vb::CheckLng(std::int64_t{r.Wins} + 1);
    else
        r.Losses = vb::CheckLng(std::int64_t{r.Losses} + 1);
    r.ScoreValue += amount;
    if (r.ScoreValue < 0)
        r.ScoreValue = 1;
}

void Seats::AddPlayerCoins(int seat, double amount)
{
    vb::At(PlayerInfoTable, seat).Coins += amount;
}

void Seats::SetVoiceCodes(const QString& code)
{
    for (PlayerInfoRecord& player : PlayerInfoTable)
        player.VoiceCode = code;
}

SeatWindDrawLayout Seats::SeatWindDraw(int ownSeatIndex, double surfaceWidth,
                                       double surfaceHeight) const
{
    SeatWindDrawLayout draw;
    draw.width = c.table.hands.TileWidth[0];
    draw.height = c.table.hands.TileHeight[0];
    const double x0 = surfaceWidth / 2 - 2.0 * draw.width;
    for (int k = 0; k < 4; ++k)
        draw.left[k] = k * draw.width + x0;
    draw.top = vb::CInt(surfaceHeight / 2 - draw.height);
    draw.back = tiles::StandingBack(tiles::Upright);
    if (ownSeatIndex < 0 || ownSeatIndex > kNorthInOwnHandView)
        throw vb::Error(vb::kSubscriptOutOfRange, "no wind picture for this seat");
    draw.face = kNorthInOwnHandView - ownSeatIndex;
    return draw;
}

int Seats::SeatWindTile(double random)
{
    const double tile = std::floor(random * 4);
    if (!(tile >= 0 && tile <= 3))
        throw vb::Error(vb::kSubscriptOutOfRange, "random number outside [0, 1)");
    return static_cast<int>(tile);
}

int Seats::DrawSeatWindTile(Clock& clock)
{
    clock.randomize();
    return SeatWindTile(clock.rnd());
}

int Seats::CompassSeatIndex()
{
    if (c.table.hands.custom[0].seat == 0)
        c.table.hands.custom[0].seat = 1;
    return SeatIndexFromBit(c.table.hands.custom[0].seat);
}

void Seats::ShowSeatWindDraw(int ownSeatIndex)
{
    TableDisplayControls& ui = c.table.controls();
    if (c.media.SoundOn == vb::kTrue)
        c.media.PlaySoundFile(c.media.SoundNames[kDrawSound]);
    const ui::Surface& pic1 = c.mainForm().Pic1;
    const SeatWindDrawLayout draw = SeatWindDraw(ownSeatIndex, pic1.width(), pic1.height());
    for (int k = 0; k < 4; ++k) {
        ui::Image& tile = ui.MJ_Image[k];
        tile.Move(draw.left[static_cast<std::size_t>(k)], draw.top, draw.width, draw.height);
        c.table.hands.ShowWallTile(k, draw.back);
        tile.setVisible(true);
    }
    c.clock().sleepSeconds(kSeatWindPauseSeconds);
    c.table.hands.ShowWallTile(DrawSeatWindTile(c.clock()), draw.face);
    c.clock().sleepSeconds(kSeatWindPauseSeconds);
    for (int k = 0; k < 4; ++k)
        ui.MJ_Image[k].setVisible(false);
}

void Seats::ShowCompass()
{
    // The compass never stops the table: a step that fails is passed over.
    const auto step = [](const char* what, auto&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            qWarning("compass: %s skipped: %s", what, e.what());
        }
    };
    TableDisplayControls& ui = c.table.controls();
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

// ---- Between hands: the coin balances and the seats ---------------------------------------------

void Seats::TakeCoinBalance(int seat, std::int32_t total)
{
    c.table.hands.RoundFlag = 0;
    c.table.hands.custom[static_cast<std::size_t>(seat)].CoinTotal = total;
}

void Seats::EmptyOpponentSeat(int seat)
{
    SeatControls& ui = seatControls();
    const auto i = static_cast<std::size_t>(seat);
    ui.OK[seat].setVisible(false);
    ui.Tou[seat].clearPicture();
    ui.Nid[seat].setCaption(QString());
    ui.Cash[seat].setCaption(QString());
    ui.Level[seat].setCaption(QString());
    c.table.hands.custom[i].name.clear();
    PlayerInfoTable[i].ClearProfile();
    ui.img_vip[seat].setVisible(false);
    ClearVipBadge(seat);
}

void Seats::RefreshSeatCoins(int seat, const QString& unit)
{
    ui::Label& cash = seatControls().Cash[seat];
    if (!cash.Caption().isEmpty())
        cash.setCaption(vb::CStr(PlayerInfoTable[static_cast<std::size_t>(seat)].Coins) + unit);
}

void Seats::SetSeatLevelTitle(int seat, const QString& title)
{
    PlayerInfoTable[static_cast<std::size_t>(seat)].LevelText = title;
    seatControls().Level[seat].setCaption(title);
}

void Seats::ShowReadyMark(int rel)
{
    ui::Image& mark = seatControls().OK[rel];
    mark.setVisible(true);
    mark.ZOrder(0);
}

// ---- Seating the players (the session's seat and login handlers) --------------------------------

void Seats::SeatByNames(const std::array<QString, 4>& names)
{
    SeatedCount = 0;
    for (int own = 3; own >= 0; --own) {
        if (names[static_cast<std::size_t>(own)] != c.table.hands.custom[0].name)
            continue;
        for (int k = 0; k < 4; ++k) {
            SeatRecord& record = c.table.hands.custom[static_cast<std::size_t>(k)];
            record.seat = SeatBitFromIndex(static_cast<std::uint8_t>((own + 4 - k) % 4));
            record.name = names[SeatIndexFromBit(record.seat)];
        }
        break;
    }
}

void Seats::TakeOwnAccount(const QString& account)
{
    c.table.hands.custom[0].name = account;
}

void Seats::ClearOwnSeat()
{
    c.table.hands.custom[0].seat = 0;
}

void Seats::SeatWatchedPlayer(int rel, std::uint8_t seat, const PlayerInfoRecord& player)
{
    SeatRecord& record = vb::At(c.table.hands.custom, rel);
    record.seat = seat;
    record.name = player.Account;
    vb::At(PlayerInfoTable, rel) = player;
}

void Seats::MarkDealerSeat(std::uint8_t seatMask)
{
    for (SeatRecord& record : c.table.hands.custom) {
        if (record.seat != seatMask)
            continue;
        record.IsDealer = vb::kTrue;
        break;
    }
}

void Seats::GiveVoices(const QString& code, const std::array<QString, 4>& variants)
{
    constexpr std::uint8_t kVoiceOfWomen = 2, kVoiceOfMen = 3;
    for (std::size_t k = 0; k < PlayerInfoTable.size(); ++k) {
        PlayerInfoRecord& player = PlayerInfoTable[k];
        if (player.Gender > 1)
            continue;
        player.VoiceCode = code;
        player.VoiceVariant = variants[k];
    }
    for (PlayerInfoRecord& player : PlayerInfoTable)
        player.VoiceNumber = player.Gender == 0 ? kVoiceOfWomen : kVoiceOfMen;
}

int Seats::CountSnapshotSeat(int rel)
{
    if (rel == 0)
        PlayerInfoTable[0].WatchedHandVisible = 0;
    return ++SeatedCount;
}

void Seats::EmptySeats()
{
    SeatedCount = 0;
    for (SeatRecord& seat : c.table.hands.custom)
        seat.seat = 0;
}

const PlayerInfoRecord& Seats::TakeSeatProfile(int rel, const GameFrame& profile, bool ready)
{
    const auto seat = static_cast<std::size_t>(rel);
    c.table.hands.custom[seat].name = ProfileAccount(profile);
    if (ready)
        ShowReadyMark(rel);
    PlayerInfoRecord& player = PlayerInfoTable[seat];
    ParsePlayerInfo(player, profile);
    return player;
}

int Seats::ShowSeatPlayer(int rel)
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

void Seats::ShowSeatVip(int rel)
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

void Seats::LeaveAvatarToPlugin(int rel)
{
    ui::Image& avatar = seatControls().Tou[rel];
    avatar.setVisible(false);
    avatar.setEnabled(false);
}

void Seats::ShowAvatars()
{
    SeatControls& ui = seatControls();
    for (int r = 0; r < 4; ++r)
        ui.Tou[r].setVisible(true);
}

void Seats::ShowSeatWinds()
{
    SeatedCount = 5;
    ShowSeatWindDraw(SeatIndexFromBit(c.table.hands.custom[0].seat));
    ShowCompass();
}

void Seats::ForgetOpponents()
{
    SeatControls& ui = seatControls();
    for (int i = 1; i <= 3; ++i) {
        ui.OK[i].setVisible(false);
        ui.Tou[i].clearPicture();
        c.table.hands.custom[static_cast<std::size_t>(i)].name.clear();
        PlayerInfoRecord& player = PlayerInfoTable[static_cast<std::size_t>(i)];
        const std::int16_t vipGrade = player.VipGrade; // the grade stays with the emptied seat
        player.ClearProfile();
        player.VipGrade = vipGrade;
    }
}

// ---- Seats emptied ------------------------------------------------------------------------------

void Seats::EmptySeatWithCoins(int seat)
{
    EmptyOpponentSeat(seat);
    PlayerInfoTable[static_cast<std::size_t>(seat)].Coins = 0;
}

void Seats::ClearSeatNumbers()
{
    for (SeatRecord& record : c.table.hands.custom)
        record.seat = 0;
}

void Seats::ShowOpponentAvatars()
{
    for (int i = 1; i <= 3; ++i)
        seatControls().Tou[i].setVisible(true);
}

// ---- Asked by the other subsystems --------------------------------------------------------------

void Seats::WireVipBadges()
{
    seatControls().img_vip.events().Click = [this](int index) {
        c.rewards.vip.img_vip_Click(index);
    };
}

void Seats::ChangePlayerGold(int seat, double amount)
{
    double& coins = vb::At(PlayerInfoTable, seat).Coins;
    coins = std::max(coins + amount, 0.0);
    seatControls().Cash[seat].setCaption(vb::CStr(coins) + QStringLiteral("金币"));
}

void Seats::ShowSeatCoinsAndLevels(bool shown)
{
    SeatControls& seats = seatControls();
    for (int i = 0; i <= 3; ++i) {
        seats.Cash[i].setVisible(shown);
        seats.Level[i].setVisible(shown);
    }
}

// ---- The VIP badges over the seats' avatars -----------------------------------------------------

void Seats::StartVipBadge(int seat)
{
    VipTicks.at(static_cast<std::size_t>(seat)) = 0;
    VipFrame.at(static_cast<std::size_t>(seat)) = 1;
    VipBadgesOn = true;
}

void Seats::RestartVipBadgeTicks(int seat)
{
    VipTicks.at(static_cast<std::size_t>(seat)) = 0;
}

void Seats::ClearVipBadge(int seat)
{
    VipTicks.at(static_cast<std::size_t>(seat)) = 0;
    VipFrame.at(static_cast<std::size_t>(seat)) = 0;
}

void Seats::StopVipBadges()
{
    VipBadgesOn = false;
}

void Seats::VipBadgeStep()
{
    if (!VipBadgesOn)
        return;
    SeatControls& ui = seatControls();
    for (int j = 0; j < 4; ++j) {
        ui::Image& badge = ui.img_vip[j];
        if (!badge.Visible())
            continue;
        if (++VipTicks[j] < kVipStepTicks)
            continue;
        VipFrame[j] = ((VipFrame[j] + 1) % 4) + 1;
        const int grade = PlayerInfoTable[j].VipGrade;
        if (grade < 1 || grade > 6) {
            badge.setVisible(false);
        } else {
            badge.setVisible(true);
            c.media.LoadResGif(4 * grade + 906 + VipFrame[j], QStringLiteral("GIF"), badge);
            badge.ZOrder(0);
        }
        VipTicks[j] = 0;
    }
}
