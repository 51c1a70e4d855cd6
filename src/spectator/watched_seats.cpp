// A watcher's table from the four collected profiles, and the wall where the snapshot's dealer
// and dice break it.

#include "app/client.h"
#include "core/vb.h"
#include "net/frame_reader.h"
#include "spectator/spectator.h"

namespace {

constexpr std::size_t kSeatByte = 6;

// Shows a watched player's avatar, name, coins and level at RelSeat r, on the table and on the
// score and history windows.
void showPlayer(Client& c, int r)
{
    const PlayerInfoRecord& info = c.table.seats.PlayerInfoTable[static_cast<std::size_t>(r)];
    const int avatar = c.table.seats.ShowSeatPlayer(r);
    c.settlement.ShowScorePlayer(r, info.Nick, avatar);
    // Also the names the next score sheet takes, so that a watcher's sheet keeps them.
    c.settlement.SeatPlayer(r, info.Nick, avatar);
}

// Where a player of seat mask s sits seen from the own seat mask, or -1 for the own seat.
int watchedRelSeat(std::uint8_t s, std::uint8_t own)
{
    if ((s == 1 && own == 8) || s == own * 2)
        return 3;
    if (own == s * 4 || s == own * 4)
        return 2;
    if ((s == 8 && own == 1) || own == s * 2)
        return 1;
    return -1;
}

} // namespace

int Spectator::KeepWatchedProfile(const GameFrame& profile)
{
    std::size_t row = 0;
    while (row < spectatorFrames_.size() && frame::Reader(spectatorFrames_[row]).byte(3) != 0)
        ++row;
    if (row == spectatorFrames_.size())
        return 0;
    spectatorFrames_[row] = profile;
    return static_cast<int>(row) + 1;
}

void Spectator::TakeSnapshotDealer(std::uint8_t dealer, const std::array<int, 2>& dice)
{
    snapshotDealer_ = dealer;
    snapshotDice_ = dice;
}

void Spectator::SetupSpectatorSeats()
{
    Table& t = c.table;
    std::array<PlayerInfoRecord, 4> records{};
    for (std::size_t k = 0; k < spectatorFrames_.size(); ++k)
        ParsePlayerInfo(records[k], spectatorFrames_[k]);

    for (std::size_t k = 0; k < records.size(); ++k) {
        if (records[k].UserId != c.table.seats.PlayerInfoTable[0].UserId)
            continue;
        t.seats.SeatWatchedPlayer(0, frame::Reader(spectatorFrames_[k]).byte(kSeatByte) & 15,
                                  records[k]);
        t.seats.ShowCompass();
        const std::uint8_t own = t.hands.custom[0].seat;
        for (std::size_t j = 0; j < records.size(); ++j) {
            const std::uint8_t s = frame::Reader(spectatorFrames_[j]).byte(kSeatByte) & 15;
            spectatorFrames_[j][kSeatByte] = s;
            const int r = watchedRelSeat(s, own);
            if (r >= 0)
                t.seats.SeatWatchedPlayer(r, s, records[j]);
        }
        break;
    }

    t.seats.MarkDealerSeat(snapshotDealer_);
    PlaceSnapshotWall();
    for (int r = 0; r < 4; ++r)
        showPlayer(c, r);
}

void Spectator::PlaceSnapshotWall()
{
    Table& t = c.table;
    for (int r = 0; r < 4; ++r) {
        if (t.hands.custom[static_cast<std::size_t>(r)].seat != snapshotDealer_)
            continue;
        const int d0 = snapshotDice_[0], d1 = snapshotDice_[1];
        const int front = ((((r + 13 - d0) % 4) * 17 + d0 + d1) * 2) % 136;
        if (front < 0)
            throw vb::Error(vb::kSubscriptOutOfRange, "snapshot dice outside the wall");
        t.walls.PlaceWallEnds(front);
        return;
    }
}
