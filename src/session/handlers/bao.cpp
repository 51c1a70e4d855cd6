// The bao tile shown, set or changed: the table shows it, then the claim bubbles go (not after a
// change the table refused). An event for another seat is not this client's.

#include "session/handlers/bao.h"

#include "app/client.h"
#include "session/session.h"
#include "table/tiles.h"

namespace {

constexpr int kShown = 1;
constexpr int kSet = 2;
constexpr int kChanged = 3;

} // namespace

void handlers::OnBaoTileEvent(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    Table& t = c.table;
    if ((info.seat & 15) != (t.custom[0].seat & 15))
        return;
    const int newBao = tiles::CodeFromWire(info.Value[2]);
    switch (info.Value[1]) {
    case kShown:
        t.ShowBaoTile(newBao);
        break;
    case kSet:
        t.SetBaoFace(newBao);
        break;
    case kChanged:
        if (!t.ChangeBaoTile(newBao, info.Value[3]))
            return;
        break;
    default:
        return;
    }
    c.claims.HideBubbles();
}
