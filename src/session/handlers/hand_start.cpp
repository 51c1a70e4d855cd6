// The start of a hand: the held plug-in frames go out, the deferral ends, the walls rise, the
// dealer is marked and the wall is broken where the four dice say.

#include "session/handlers/hand_start.h"

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/table_controls.h"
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
    MainWindow& mw = c.mainwindow;
    TableControls& ui = mw.controls();

    // The wall break counts whole stacks from the dice: a face outside 1..6 is a malformed frame.
    std::array<int, 4> dice{};
    for (std::size_t k = 0; k < dice.size(); ++k) {
        dice[k] = info.Value[k];
        if (dice[k] < 1 || dice[k] > 6)
            throw vb::Error(vb::kSubscriptOutOfRange, "a die outside 1..6");
    }

    // The plug-in frames held since the last hand's end go out, tagged with the own seat.
    for (GameFrame& held : p.connection.ReleaseHeldPropFrames()) {
        held[6] = c.table.custom[0].seat;
        p.QueueFrame(held);
    }
    t.HandStarted = 1;
    mw.SeatShufflePending = 0;
    p.PropSeatStateDue = vb::kTrue;
    // An exit dialog still up from before the deal would show the texts of the time before it.
    if (mw.exitDialogLoaded() && mw.ExitDialog().isVisible())
        mw.UnloadExitDialog();
    mw.LeaveOnStart = 0;
    if (p.IsSpectator) {
        t.ResetTableForHand();
        t.ClearTableDisplay();
        t.SetInit();
        p.Connected = true;
    }
    t.StartBlinking();
    t.HandStarted = 1;
    p.GameRunning = true;
    p.BuyDeferredFlag = true;
    for (int k = 0; k < 4; ++k)
        ui.OK[k].setVisible(false);

    t.RoundFlag = vb::kTrue;
    ++c.settlement.juNum;
    t.ClearTableDisplay();
    t.StartHandWalls();

    int dealer = -1;
    for (int d = 0; d < 4 && dealer < 0; ++d)
        if (t.custom[static_cast<std::size_t>(d)].seat == info.seat)
            dealer = d;
    if (dealer >= 0)
        t.StartWall(dealer, dice);

    const std::uint8_t diceDouble = frame::Reader(p.Msg).byte(kDiceDoubleOffset);
    p.DiceDouble = diceDouble;
    if (diceDouble != 0)
        ui.lblDifen.setCaption(QString::number(dice[2] + dice[3]));
    for (int i = 0; i <= 2; ++i) {
        ui.lbfont[i].setVisible(false);
        if (diceDouble == 0)
            ui.lbfont[i].ZOrder(0);
    }
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&ui.lblDifen, &ui.imgBeishu,
                                                                   &ui.imgsezi[0], &ui.imgsezi[1]})
        hidden->setVisible(false);
    if (p.c.table.WealthMultiple != 0) {
        p.c.table.WealthText = ui.lbwealth.Caption();
        ui.Imgwealth.setVisible(true);
        ui.lbwealth.setVisible(true);
    } else {
        ui.Imgwealth.setVisible(false);
        ui.lbwealth.setVisible(false);
    }
    if (dealer < 0) {
        c.msgBox(QStringLiteral("有玩家退出，游戏结束！"), vbmsg::OKOnly, QString());
        p.ErrorExit();
    }
    ui.ZhiNan.setVisible(true);
    ui.Host.setVisible(true);
    ui.Zhuang.setVisible(true);
    ui.Zhuang.ZOrder(0);
    for (auto& suit : c.mainwindow.autoTurn.SeenTiles)
        suit.fill(0);
    mw.ResetClaimButtons();
    if (frmReconnect* reconnect = p.reconnectWindow()) {
        reconnect->ReconnectCountdown = 0;
        reconnect->ReconnectTries = 0;
    }
}
