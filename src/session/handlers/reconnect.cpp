// The answer to a reconnect request, and the start of a table snapshot: an accepted reconnect seats
// the player again (the snapshot that follows rebuilds the table), a refused one ends the program;
// the snapshot's start clears the table and keeps the dealer, the dice and the marked tile.

#include "session/handlers/reconnect.h"

#include "app/client.h"
#include "net/frame_reader.h"
#include "session/session.h"

namespace {

constexpr std::size_t kResultOffset = 15;
constexpr int kAccepted = 1;

} // namespace

void handlers::OnReconnectReply(Session& p, const CommandRecord&)
{
    Client& c = p.c;
    const int result = frame::Reader(p.Msg).byte(kResultOffset);
    if (result != kAccepted) {
        qCInfo(lcSession) << "reconnect refused, result" << result;
        if (c.rewards.plugin.Prop_GameDllState > 0) {
            int mode = 0;
            c.rewards.plugin.ExitPropPlugin(mode);
        }
        c.msgBox(QStringLiteral("重连服务器失败，退出后请重新入座！"), vbmsg::OKOnly, QString());
        p.RestoreLobbyWindow();
        c.end(ProgramEnd::kPlanned);
    }
    p.InGame = true;
    p.Reconnected = true;
    // The player is seated again: the lobby's leave request is answered as at a table.
    p.LoginAwaited = false;
    c.chat.ShowReconnectWait();
    p.connection.ResumeSending();
    if (p.c.mainwindow.CountdownAnimOn() != 0)
        p.c.mainwindow.StopCountdownAnimation();
    if (c.rewards.plugin.Prop_GameDllState > 0)
        c.rewards.plugin.PropPlugin.rec_state(3, vb::kTrue);
}

void handlers::OnSnapshotStart(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    c.table.ResetTableForHand();
    c.table.ClearTableDisplay();
    c.table.SetInit();
    c.spectator.BeginSnapshot();
    p.Connected = true;
    c.mainwindow.DisableButtonsForSnapshot();
    c.table.MarkSnapshotDealer(Seats::SeatIndexFromBit(info.seat), info.Value[2] & 0xFF);
    // The reset hid the compass; a player who comes back knows the own wind already (a
    // spectator's compass waits for the watched seat, which the profiles after this name).
    if (!p.IsSpectator)
        c.table.seats.ShowCompass();
    c.spectator.TakeSnapshotDealer(info.seat, {info.Value[0] & 0xFF, info.Value[1] & 0xFF});
    // A player who comes back lays the snapshot from the wall's break, as a spectator does: from
    // the position reached before the link was lost the tiles already taken would count twice,
    // and the wall would show a few tiles where dozens remain.
    if (!p.IsSpectator)
        p.c.spectator.PlaceSnapshotWall();
}
