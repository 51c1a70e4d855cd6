// The bao tile shown, set or changed: the table shows it, then the claim bubbles go (not after a
// change the table refused). An event for another seat is not this client's; an event of a kind
// no bao event has is dropped.

#include "session/handlers/bao.h"

#include "app/client.h"
#include "net/frame_reader.h"
#include "session/handlers/drops.h"
#include "session/session.h"
#include "table/tiles.h"

namespace {

constexpr int kShown = 1;
constexpr int kSet = 2;
constexpr int kChanged = 3;
constexpr std::size_t kKindWord = 10; // Value(1)

} // namespace

void handlers::OnBaoTileEvent(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    Table& t = c.table;
    const int kind = info.Value[1];
    if (kind != kShown && kind != kSet && kind != kChanged) {
        // The kind is the low byte of Value(1); the log names all of it.
        const int wireKind = frame::Reader(p.Msg).u16(kKindWord);
        handlers::LogDropped(info, "kind " + std::to_string(wireKind) + " names no bao event");
        return;
    }
    if ((info.seat & 15) != (t.hands.custom[0].seat & 15))
        return;
    const int newBao = tiles::CodeFromWire(info.Value[2]);
    switch (kind) {
    case kShown:
        t.bao.ShowBaoTile(newBao);
        break;
    case kSet:
        t.bao.SetBaoFace(newBao);
        break;
    case kChanged:
        if (!t.bao.ChangeBaoTile(newBao, info.Value[3]))
            return;
        break;
    }
    c.claims.HideBubbles();
}
