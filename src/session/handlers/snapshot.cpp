// One seat of a table snapshot: its entries are read and checked, and the table lays them (its
// tiles laid aside, its melds face up and its concealed hand as standing backs), each on the next
// image from WallFront on. The fourth frame of a sequence completes the table: the rest of the
// wall, the discards face down, WallFront past the tiles taken. A frame whose seat byte names no
// single seat is dropped: it would lay a seat twice and count as a seat of its own. A frame that
// came without a snapshot start is laid all the same, and logged.

#include "session/handlers/snapshot.h"

#include "app/client.h"
#include "core/vb.h"
#include "net/frame_reader.h"
#include "session/handlers/drops.h"
#include "session/session.h"
#include "table/tiles.h"

#include <vector>

namespace {

constexpr std::size_t kEntriesOffset = 16;
constexpr int kEntries = 24;
constexpr int kMaxConcealed = 14;
constexpr int kConcealedKind = 1; // high nibble of an entry's kind byte
constexpr int kExposedKind = 2;

[[noreturn]] void malformed(const char* what)
{
    throw vb::Error(vb::kSubscriptOutOfRange, what);
}

} // namespace

void handlers::OnTableSnapshot(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    Table& t = c.table;
    Spectator& s = c.spectator;
    const auto seat = OneSeatOf(info);
    if (!seat)
        return;
    if (!s.SnapshotOpen)
        handlers::LogTaken(info, "came without a snapshot start", "a seat of a snapshot");
    const int r = t.seats.RelSeatOf(*seat);
    const int wallTaken = info.Value[1] & 0xFF;
    const int backTaken = info.Value[3] & 0xFF;
    const int seated = t.seats.CountSnapshotSeat(r);
    s.CountSnapshotSeat(r, info.Param, wallTaken, backTaken, seated == 1);

    // The entries: concealed tiles (a code of 0 hides one), and exposed ones, which must be tiles.
    const frame::Reader body(p.Msg);
    std::vector<int> hand, exposed;
    for (int e = 0; e < kEntries; ++e) {
        const int kind = body.byte(kEntriesOffset + 2 * static_cast<std::size_t>(e)) >> 4;
        const int code = body.byte(kEntriesOffset + 2 * static_cast<std::size_t>(e) + 1);
        if (kind == kConcealedKind) {
            if (code != 0 && !tiles::IsTileCode(code))
                malformed("a concealed entry that is no tile");
            hand.push_back(code);
        } else if (kind == kExposedKind) {
            if (!tiles::IsTileCode(code))
                malformed("an exposed entry that is no tile");
            exposed.push_back(code);
        }
    }
    if (static_cast<int>(hand.size()) > kMaxConcealed)
        malformed("more than fourteen concealed tiles");

    s.TakeSnapshotImages(
        t.hands.LaySnapshotSeat(r, std::move(exposed), hand, s.SnapshotImagesUsed));

    // The fourth frame: the wall that is left, the discards, the wall front past the tiles taken.
    if (seated == 4) {
        t.walls.ShowSnapshotWall(s.SnapshotWallTaken, s.SnapshotBackTaken);
        s.CompleteSnapshot();
        t.walls.EndSnapshot(s.SnapshotWallTaken);
        // The player who came back has the table again: nothing to wait for any more.
        if (p.Reconnected)
            c.chat.EndReconnectWait();
    }
}
