// Seating the players: the names of the four seats, each player's profile and the ready marks.
//
// The usual order: the own profile (seat field 15) and the profiles of players already waiting
// (seat field 0), each taking the next free opponent place; four PlayerName frames, the fourth of
// which turns the seats so that the own player sits at the bottom; then four profiles with real
// seat masks, after which the seat winds are drawn and the voices given.

#include "session/handlers/seats.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "net/frame_reader.h"
#include "session/session.h"

namespace {

constexpr std::size_t kReadyMark = 208;
constexpr std::size_t kWealthFont = 238;
constexpr std::size_t kNoProps = 255;
constexpr std::size_t kReadyValue = 15;
constexpr std::size_t kWealthOffset = 234;
constexpr std::size_t kNameOffset = 16, kNameBytes = 16;

constexpr std::uint8_t kOwnProfile = 15;
constexpr std::uint8_t kNotYetSeated = 0;

// The voice variant of each of the four slots of a gender; the fourth repeats the third.
const std::array<QString, 4> kVoiceVariants{QStringLiteral("10"), QStringLiteral("20"),
                                            QStringLiteral("30"), QStringLiteral("30")};
const QString kVoiceCode = QStringLiteral("27");

bool isSeatMask(std::uint8_t s)
{
    return s == 1 || s == 2 || s == 4 || s == 8;
}

// The table's wealth value of a profile: a Long that must not reach 2^31.
std::int32_t wealthOf(const GameFrame& msg)
{
    const std::uint32_t value = frame::Reader(msg).u32(kWealthOffset, frame::LittleEndian);
    if (value > INT32_MAX)
        throw vb::Error(vb::kOverflow, "wealth value of 2^31 or more");
    return static_cast<std::int32_t>(value);
}

// When the three opponents are ready after a hand, the table is reset for the next one.
void allReadyCheck(Session& p)
{
    Client& c = p.c;
    const SeatControls& ui = c.table.seats.seatControls();
    if (!(ui.OK[1].Visible() && ui.OK[2].Visible() && ui.OK[3].Visible() &&
          c.table.hands.HandStarted > 0))
        return;
    c.mainwindow.ShowStartButtonUsed();
    c.table.ResetTableForHand();
    c.table.ClearTableDisplay();
    c.table.SetInit();
    p.Connected = true;
}

// Tells the props plug-in who sits at RelSeat r; a plug-in that refuses is switched off. The avatar
// is then the plug-in's to show.
void tellPlugin(Session& p, int r, std::uint8_t seat, bool tellState)
{
    Client& c = p.c;
    Rewards& rw = c.rewards;
    const PlayerInfoRecord& info = p.c.table.seats.PlayerInfoTable[static_cast<std::size_t>(r)];
    // A disabled or shut-down plug-in is never called.
    if (!(info.Coins > 0 && rw.plugin.Prop_GameDllState > 0))
        return;
    const bool accepted = rw.plugin.PropPlugin.SetUserinfo(
        info.Nick, c.table.hands.custom[static_cast<std::size_t>(r)].name,
        seat != 0 ? seat : Seats::SeatBitFromIndex(static_cast<std::uint8_t>(r)), r,
        vb::Bool(info.ProfileValueA != 0), info.Gender, info.NameTag, info.Avatar);
    if (!accepted) {
        int mode = 0;
        rw.plugin.ExitPropPlugin(mode);
        rw.plugin.DisablePropPlugin();
    }
    c.table.seats.LeaveAvatarToPlugin(r);
    if (tellState && rw.plugin.Prop_GameDllState > 0)
        rw.plugin.PropPlugin.rec_state(2, vb::kTrue, r);
}

// The RelSeat a profile is shown at, or -1 when it has no place (logged and ignored).
int profileTarget(Session& p, std::uint8_t s)
{
    Client& c = p.c;
    const SeatControls& ui = c.table.seats.seatControls();
    if (s == kOwnProfile)
        return 0;
    if (isSeatMask(s))
        return c.table.seats.RelSeatOf(s);
    if (s != kNotYetSeated)
        return 0;
    if (p.OpponentCount == 0)
        return 1;
    for (int i = 1; i <= 3; ++i)
        if (ui.Nid[i].Caption().isEmpty())
            return i;
    // A waiting player's profile while all three opponents are shown would overwrite the own seat.
    qCWarning(lcSession) << "profile of a waiting player with no free place ignored";
    return -1;
}

// Own profile with the own seat mask: only the wealth label and the plug-in learn of it.
void updateOwnSeat(Session& p)
{
    Client& c = p.c;
    tellPlugin(p, 0, c.table.hands.custom[0].seat, false);
    c.table.wealth.ShowOwnWealth(wealthOf(p.Msg));
}

void showSeat(Session& p, int r)
{
    Client& c = p.c;
    Rewards& rw = c.rewards;
    const auto seat = static_cast<std::size_t>(r);
    const PlayerInfoRecord& info =
        c.table.seats.TakeSeatProfile(r, p.Msg, frame::Reader(p.Msg).byte(kReadyMark) == 1);
    if (frame::Reader(p.Msg).byte(kNoProps) != 0 || p.cmdLine.Prop_swicth != 1)
        rw.plugin.DisablePropPlugin();
    else if (rw.plugin.Prop_GameDllState == 0)
        rw.plugin.InitPropPlugin();
    tellPlugin(p, r, c.table.hands.custom[seat].seat, true);
    allReadyCheck(p);

    const int avatar = c.table.seats.ShowSeatPlayer(r);
    c.table.seats.ShowSeatVip(r);
    c.settlement.SeatPlayer(r, info.Nick, avatar);

    if (p.OpponentCount == 3 && !p.Connected) {
        c.table.ResetTableForHand();
        c.table.ClearTableDisplay();
        c.table.SetInit();
        p.Connected = true;
        c.chat.ShowNotice(QStringLiteral("游戏将在15秒内开始"));
    }

    c.table.wealth.ShowSeatWealth(r, wealthOf(p.Msg), frame::Reader(p.Msg).byte(kWealthFont) != 0);
}

// Every player gets a voice: per gender four slots, drawn at random, never twice the same.
void giveVoices(Session& p)
{
    Clock& clock = p.c.clock();
    // Per gender, truth values: the voice variants given.
    std::array<int, 4> MaleVoiceSlots{};
    std::array<int, 4> FemaleVoiceSlots{};
    clock.randomize();
    std::array<QString, 4> variants;
    for (std::size_t seat = 0; seat < variants.size(); ++seat) {
        const PlayerInfoRecord& info = p.c.table.seats.PlayerInfoTable[seat];
        if (info.Gender > 1)
            continue;
        std::array<int, 4>& taken = info.Gender == 0 ? FemaleVoiceSlots : MaleVoiceSlots;
        auto k = static_cast<std::size_t>(Seats::SeatWindTile(clock.rnd()));
        if (taken[k] != 0)
            for (k = 0; k < taken.size() - 1 && taken[k] != 0; ++k) {
            }
        taken[k] = vb::kTrue;
        variants[seat] = kVoiceVariants[k];
    }
    p.c.table.seats.GiveVoices(kVoiceCode, variants);
}

void endSeatShuffle(Session& p)
{
    MainWindow& mw = p.c.mainwindow;
    if (mw.SeatShuffleArmed() || mw.TimerShuffle.isActive() || mw.controls().LblShuffle.Visible())
        mw.EndSeatShuffle();
    mw.HideShufflePage();
}

} // namespace

void handlers::OnPlayerName(Session& p, const CommandRecord&)
{
    Client& c = p.c;
    c.mainwindow.CancelSeatShuffle();
    if (!p.IsSpectator)
        p.TimerKeepAlive.stop();
    const int seated = c.table.seats.CountSeated();
    p.ProfilesCounting = vb::kTrue;
    p.c.rewards.bets.DeferBuying();
    if (seated != 4)
        return;

    c.mainwindow.ShowStartButtonUsed();
    // The own name's seat index turns every seat so that the own player sits at the bottom.
    c.table.seats.SeatByNames(p.SeatNames);
    if (c.rewards.plugin.Prop_GameDllState > 0)
        for (int i = 1; i <= 3; ++i)
            c.rewards.plugin.PropPlugin.ClearUser(i);
}

void handlers::OnPlayerProfile(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    MainWindow& mw = c.mainwindow;
    Table& t = c.table;
    const std::uint8_t s = info.seat & 15;
    mw.StayOnNextStart();
    if (p.IsSpectator) {
        // A watcher collects the four profiles and places them all at the fourth.
        const int kept = c.spectator.KeepWatchedProfile(p.Msg);
        if (kept == 0) {
            qCWarning(lcSession) << "a fifth profile while watching ignored";
            return;
        }
        if (kept != Spectator::kWatchedSeats)
            return;
        c.spectator.SetupSpectatorSeats();
    }
    endSeatShuffle(p);

    if (isSeatMask(s) && s == t.hands.custom[0].seat) {
        if (p.ProfilesCounting != 0)
            t.seats.CountSeated();
        updateOwnSeat(p);
    } else {
        const int r = profileTarget(p, s);
        if (r < 0)
            return;
        if (p.ProfilesCounting != 0)
            t.seats.CountSeated();
        if (s == kOwnProfile)
            mw.ArmStartButton();
        if (s == kNotYetSeated && ++p.OpponentCount == 3 && t.hands.HandStarted == 0) {
            MainForm& form = c.mainForm();
            form.showRestored();
            p.MinimizeLobbyWindow();
            form.bringToFront();
        }
        showSeat(p, r);
    }

    if (p.ProfilesCounting != 0 && t.seats.SeatedCount == 4) {
        p.ProfilesCounting = 0;
        t.seats.ShowSeatWinds();
        mw.EnableRecordAndHistoryButtons();
        giveVoices(p);
    }
    if (c.rewards.plugin.Prop_GameDllState == -1)
        t.seats.ShowAvatars();
}

void handlers::OnPlayerReady(Session& p, const CommandRecord&)
{
    Client& c = p.c;
    const SeatControls& ui = c.table.seats.seatControls();
    const frame::Reader body(p.Msg);
    const QString name = body.text(kNameOffset, kNameBytes, gbk::ByteRule::SingleBytes);
    if (body.byte(kReadyValue) == 1)
        for (int i = 0; i < 4; ++i)
            if (c.table.hands.custom[static_cast<std::size_t>(i)].name == name &&
                !ui.Nid[i].Caption().isEmpty())
                c.table.seats.ShowReadyMark(i);
    allReadyCheck(p);
}
