// Leaving the table without ending the program: the leave frame, and the reset to a client that
// sits at no table (minimised, no connection, empty seats), from which the lobby can seat the
// player again.

#include "app/client.h"
#include "core/vb.h"
#include "mainwindow/main_form.h"
#include "mainwindow/table_controls.h"
#include "net/commands.h"
#include "session/session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The hand-history file beside the program.
constexpr const char* kHistoryFile = "info.KP";

// The scheduler's switches and counters, and the emoticon state, as leaving the table sets them.
void silenceScheduler(Session& p, Chat& chat)
{
    p.connection.rings.SendPending = p.connection.rings.ReceivePending = p.tick.LoginPending =
        p.tick.LinkWatchOn = false;
    p.c.table.StopBlinking();
    p.tick.LoginWaitingForLink = false;
    chat.DBQS_flag = 0;
    chat.DBQS_Num = 0;
    chat.DBQ_click_time = 0;
    p.tick.LinkWatchTicks = 0;
    p.c.mainwindow.TurnCountdown.Stop();
    p.ContinueCountdown.Stop();
    p.c.claims.StopClaimBubble();
}

} // namespace

GameFrame Session::LeaveFrame() const
{
    GameFrame frame{};
    frame[3] = cmd::ContinueReply;
    frame[6] = c.table.custom[0].seat;
    return frame; // Value(3) = 0: leaving, not ready
}

void Session::SendLeaveTable()
{
    const GameFrame frame = LeaveFrame();
    silenceScheduler(*this, c.chat);
    c.tick.Stop();
    TimerKeepAlive.stop();
    // Straight to the socket: frames still queued in SendRing are never sent.
    connection.Winsock1.SendData(frame);
    c.clock().waitSeconds(Reconnected ? 0.8 : 0.4);
    g_bCanRecon = false;
    TableControls& ui = c.mainwindow.controls();
    ui.LblShuffle.setVisible(false);
    ui.ImgShuffle.setVisible(false);
    c.mainwindow.TimerShuffle.stop();
    SeatShuffleArmed = SeatShuffleShown = false;
    ui.WebBrowser2.setVisible(false);
}

void Session::ResetTableState()
{
    TableControls& ui = c.mainwindow.controls();
    MainWindow& mw = c.mainwindow;
    // No hand, no tick, no notices.
    GameRunning = false;
    mw.AnNiuState[2] = vb::kTrue;
    silenceScheduler(*this, c.chat);
    connection.StopHoldingBack();
    c.tick.Stop();
    TimerKeepAlive.stop();
    ConnectWatch.stop();
    ui.Sysmsg[0]->clear();
    ui.Sysmsg[1]->clear();

    // The connection closed.
    connection.Winsock1.Close();
    LoginAwaited = false;
    while (connection.Winsock1.State() == sck::Connected)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    // The seats emptied (account, name tag, voice and user id stay).
    for (int i = 0; i < 4; ++i) {
        ui.Tou[i].clearPicture();
        ui.Nid[i].setCaption(QString());
        ui.Cash[i].setCaption(QString());
        ui.Level[i].setCaption(QString());
        c.table.custom[i].name.clear();
        c.table.custom[i].seat = 0;
        PlayerInfoRecord& r = c.table.PlayerInfoTable[i];
        r.ClearProfile();
        r.Coins = 0;
        ui.img_vip[i].setVisible(false);
        c.table.ClearVipBadge(i);
        ui.OK[i].setVisible(false);
    }
    c.table.StopVipBadges();
    mw.HideRulesWindow();

    // The hand history of this table goes: its windows emptied and hidden, its file deleted.
    c.settlement.ClearHistory();
    const QString history = QDir(c.appDir()).filePath(QLatin1String(kHistoryFile));
    if (QFile::exists(history))
        QFile::remove(history);

    // Bubbles, the chat history, counters, the bao tile; the window minimised.
    for (int i = 0; i <= 5; ++i)
        ui.Speak[i].setVisible(false);
    ui.Words.setVisible(false);
    c.chat.ClearTalkHistory();
    OpponentCount = 0;
    GameRunning = false;
    BuyDeferredFlag = false;
    c.rewards.bets.DropPendingBuy();
    ui.KP_Image.setVisible(false);
    Connected = false;
    c.mainForm().showMinimized();
    mw.TimeoutCount = 0;
    mw.BossKeyActive = 0;
    mw.FirstStartPending = vb::kTrue;
    // Either dialog may have called this reset: an unloaded one goes once its click is over.
    c.unloadOtherExit();
    mw.UnloadExitDialog();

    // The start button's face, the speech bubbles, the props plug-in.
    c.media.LoadResGif(c.media.GifButtons[4], QStringLiteral("GIF"), ui.AnNiu[2]);
    mw.ToolBarHoverOn = vb::kTrue;
    for (QWidget* box : Chat::SpeakBoxes())
        box->close();
    if (c.rewards.plugin.Prop_GameDllState > 0) {
        int mode = 0;
        c.rewards.plugin.ExitPropPlugin(mode);
    }

    // Chat line, wealth, match panels, bet and jade-task panels.
    ui.Chat->clear();
    ui.lbwealth.setCaption(QStringLiteral("0"));
    ui.lbwealth.setVisible(false);
    ui.Imgwealth.setVisible(false);
    c.table.SeatCoinValues = {};
    for (media::inode_pic* button : {&ui.ImgShowMatch, &ui.ImgShowSort}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    ui.Pic_matchDetail->hide();
    ui.Pic_sortDetail->hide();
    ui.ImgOpenMatchBtn.setVisible(false);
    ui.ImgOpenMatchBtn.setEnabled(false);
    c.rewards.bets.InitPrizeChipPanel();
    ui.lbl_matchtime.setCaption(QString());
    ui.lbl_matchtime.setVisible(false);
    c.rewards.jade.InitJadeTaskPanel();
}
