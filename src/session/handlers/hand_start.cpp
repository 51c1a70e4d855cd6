// The start of a hand: the held plug-in frames go out, the deferral ends, the walls rise, the
// dealer is marked and the wall is broken where the four dice say.

#include "session/handlers/hand_start.h"

#include "app/client.h"
#include "core/vb.h"
#include "net/commands.h"
#include "net/frame_reader.h"
#include "platform/message_box.h"
#include "session/reconnect_window.h"
#include "session/session.h"

namespace {

constexpr std::size_t kDiceDoubleOffset = 16;

} // namespace

void handlers::OnHandStart(Session& p, const CommandRecord& info)
{
    Client& c = p.c;
    Table& t = c.table;

    // The wall break counts whole stacks from the dice: a face outside 1..6 is a malformed frame.
    std::array<int, 4> dice{};
    for (std::size_t k = 0; k < dice.size(); ++k) {
        dice[k] = info.Value[k];
        if (dice[k] < 1 || dice[k] > 6)
            throw vb::Error(vb::kSubscriptOutOfRange, "a die outside 1..6");
    }

    // The plug-in frames held since the last hand's end go out, tagged with the own seat.
    for (GameFrame& held : p.connection.ReleaseHeldPropFrames()) {
        held[6] = c.table.hands.custom[0].seat;
        p.QueueFrame(held);
    }
    p.c.rewards.plugin.MarkSeatStateDue();
    c.mainwindow.StartHand();
    if (p.IsSpectator) {
        t.ResetTableForHand();
        t.ClearTableDisplay();
        t.SetInit();
        p.Connected = true;
    }
    p.GameRunning = true;
    p.c.rewards.bets.DeferBuying();
    c.settlement.CountHand();

    int dealer = -1;
    for (int d = 0; d < 4 && dealer < 0; ++d)
        if (t.hands.custom[static_cast<std::size_t>(d)].seat == info.seat)
            dealer = d;
    t.StartHand(dealer, dice);

    const std::uint8_t diceDouble = frame::Reader(p.Msg).byte(kDiceDoubleOffset);
    p.c.settlement.TakeDiceDouble(diceDouble);
    t.wealth.ShowStakesAtHandStart(diceDouble != 0, dice[2] + dice[3]);
    if (dealer < 0) {
        c.msgBox(QStringLiteral("有玩家退出，游戏结束！"), vbmsg::OKOnly, QString());
        p.ErrorExit();
    }
    t.ShowDealerMark();
    c.ownPlay.autoTurn.ForgetSeenTiles();
    c.claims.ResetClaimButtons();
    if (frmReconnect* reconnect = p.reconnectWindow()) {
        reconnect->ReconnectCountdown = 0;
        reconnect->ReconnectTries = 0;
    }
}
