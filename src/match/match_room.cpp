// The table kind's layout (a normal table or a match room) and the match room's standings
// (command 47).

#include "app/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_fields.h"
#include "session/session.h"

namespace {

// Where the match information panel stands in a match room (table pixels, never scaled).
constexpr double kMatchInfoLeft = 105;
constexpr double kMatchInfoTop = 654;
// The match room's table picture.
constexpr int kMatchRoomTable = 777;

constexpr std::size_t kStandingsAt = 28;
constexpr std::size_t kStandingSize = 28;
constexpr std::size_t kStandingNameBytes = 16;
constexpr int kMaxStandings = 4;

// A count or value of the standings frame: 0..32767 in four bytes, little-endian.
int smallValue(const frame::Reader& body, std::size_t at)
{
    const std::uint32_t value = body.u32(at, frame::LittleEndian);
    if (value > 32767)
        throw vb::Error(vb::kOverflow, "standings value beyond 32767");
    return static_cast<int>(value);
}

// The match information panel: a strip under the own seat with the clock's two texts and the room
// value side by side.
constexpr int kMatchInfoWidth = 420;
constexpr int kMatchInfoHeight = 24;
constexpr ui::VbColor kMatchInfoBack = ui::RGB(60, 24, 16);
constexpr ui::VbColor kMatchInfoText = ui::RGB(255, 226, 90);

} // namespace

MatchControls::MatchControls(ui::Surface& surface) : surface(surface)
{
    MJ_MATCH_CONTROLS(MJ_DEFINE_CONTROL);
    pic_matchinfo->resize(kMatchInfoWidth, kMatchInfoHeight);
    pic_matchinfo->setBackColor(kMatchInfoBack);
    pic_matchinfo->setPictureSource(surface.pictureSource());
    for (int i = 0; i <= 2; ++i) {
        if (i > 0)
            lbl_matchinfo.Load(i);
        ui::Label& label = lbl_matchinfo[i];
        label.Move(8 + 140.0 * i, 4, 132, 16);
        label.setBackStyle(ui::Label::Transparent);
        label.setForeColor(kMatchInfoText);
        label.setVisible(true);
    }
}

void Match::ApplyRoomKindLayout()
{
    MatchControls& t = tableControls();
    const bool matchRoom = RoomKind >= 2;
    if (matchRoom)
        c.mainwindow.ShowTablePicture(kMatchRoomTable);
    // The cigarette bet panel belongs to the rewards: shown at a normal table only.
    c.rewards.bets.ShowBetStrip(!matchRoom);
    if (matchRoom)
        t.pic_matchinfo->move(static_cast<int>(kMatchInfoLeft), static_cast<int>(kMatchInfoTop));
    t.pic_matchinfo->setVisible(matchRoom);
    for (int i = 0; i <= 3; ++i) {
        t.lbl_score[i].setVisible(matchRoom);
        t.lbl_sort[i].setVisible(matchRoom);
    }
    c.table.seats.ShowSeatCoinsAndLevels(!matchRoom);
    if (!matchRoom) {
        t.lbl_matchtime.setCaption(QString());
        t.lbl_matchtime.setVisible(false);
    }
}

void Match::HandleMatchRoomStandings(const GameFrame& msg)
{
    const frame::Reader body(msg);
    if (RoomKind >= 2)
        c.session.StopKeepAlive();
    const int room = smallValue(body, 16);
    smallValue(body, 20);
    const int n = smallValue(body, 24);
    if (n > kMaxStandings)
        throw vb::Error(vb::kSubscriptOutOfRange, "more standings than the room has seats");
    for (int k = 0; k < n; ++k) {
        const std::size_t at = kStandingsAt + kStandingSize * static_cast<std::size_t>(k);
        StandingEntry& entry = RoomStandings[static_cast<std::size_t>(k)];
        entry.Name = body.text(at, kStandingNameBytes, gbk::ByteRule::SingleBytes);
        entry.Value1 = matchfields::Long(body, at + 20);
        entry.Value2 = matchfields::Long(body, at + 24);
    }
    tableControls().lbl_matchinfo[2].setCaption(QString::number(room));
    c.table.seats.EmptySeats();
    c.session.ForgetSeatNames();
}

// ---- The session's start-up and login ---------------------------------------------------------

void Match::StartUp()
{
    ResetMatchData();
    RoomKind = 0;
}

void Match::SetUpRoom()
{
    RoomKind = GetMatchTypeById(MatchRoomId);
    ApplyRoomKindLayout();
}
