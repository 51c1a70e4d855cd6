// Leaving the table: the leave frame on the wire, and the client reset to no table.
#include "chat/chat_windows.h"
#include "mainwindow/exit_dialog.h"
#include "mainwindow/rules_window.h"
#include "rewards/bet_controls.h"
#include "session/other_exit.h"
#include "settlement/score_windows.h"
#include "startup_fixture.h"
#include "support/connection_probe.h"
#include "ui/line_list.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>

namespace {

// The pop-up windows of a table that has played a hand: the score sheet and the history with the
// players' names, avatars and a row, the chat history with a line, the rules and both exit
// dialogs, all shown.
void showTableWindows(Client& client)
{
    Settlement& s = client.settlement;
    client.media.InitImageIdTables(client.scale);
    for (int i = 0; i < 4; ++i) {
        s.SeatPlayer(i, QStringLiteral("nick%1").arg(i), i);
        s.ShowScorePlayer(i, QStringLiteral("nick%1").arg(i), i);
        s.sheet.State[i] << QStringLiteral("   初始：100 金币");
        s.sheet.State[i + 4] << QStringLiteral("最终分：5金币");
        s.sumScore[i] = QStringLiteral("5金币");
    }
    const QString amount = QStringLiteral("        5金币");
    s.HeroRows.push_back({1, QStringLiteral("1"), {amount, amount, amount, amount}});
    s.ShowScoreWindows();
    client.chat.AddHistoryText(QStringLiteral("你好"), 44);
    client.chat.talk().show();
    client.mainwindow.RulesWindow().show();
    client.mainwindow.ToggleExitDialog();
    client.otherExit().ShowOverMainForm();
}

// What leaving the table must have left of those windows: nothing shown, nothing of the old table.
void expectNoTableWindows(Client& client)
{
    Settlement& s = client.settlement;
    settlement::Hero& hero = s.Hero();
    settlement::Score& board = s.Score();
    EXPECT_FALSE(hero.isVisible());
    EXPECT_FALSE(board.isVisible());
    EXPECT_EQ(hero.Num->count(), 0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hero.ID[i].Caption(), "");
        EXPECT_EQ(hero.Tou[i].PictureId(), 0);
        EXPECT_EQ(hero.Grade[i]->count(), 0);
        EXPECT_EQ(hero.sumScore[i].Caption(), "");
        EXPECT_EQ(board.ID[i].Caption(), "");
        EXPECT_EQ(board.Tou[i].PictureId(), 0);
        EXPECT_EQ(board.State[i]->count(), 0);
        EXPECT_EQ(board.State[i + 4]->count(), 0);
    }
    EXPECT_EQ(client.chat.historyList().count(), 0);
    EXPECT_FALSE(client.mainwindow.RulesWindow().isVisible());
    EXPECT_FALSE(client.otherExitLoaded());
    EXPECT_FALSE(client.mainwindow.exitDialogLoaded());
}

} // namespace

TEST_F(StartupTest, LeaveFrameForEverySeat)
{
    for (std::uint8_t seat : {1, 2, 4, 8}) {
        SCOPED_TRACE(seat);
        socket->accept();
        client.table.hands.custom[0].seat = seat;
        p.SendLeaveTable();
        const std::vector<QByteArray> writes = socket->takeWrites();
        ASSERT_EQ(writes.size(), 1u);
        const QByteArray want = frames::continueReply(seat, false).toBytes();
        EXPECT_EQ(writes[0].toHex(' '), want.toHex(' '));
    }
}

TEST_F(StartupTest, LeaveFrameSilencesTheTableAndWaits)
{
    socket->accept();
    client.tick.TimerBong.start();
    p.TimerKeepAlive.start();
    ConnectionProbe::rings(p.connection).SendPending =
        ConnectionProbe::rings(p.connection).ReceivePending = p.tick.LoginPending =
            client.table.clock.BlinkOn = p.tick.LinkWatchOn = true;
    client.ownPlay.TurnCountdown.On = client.ownPlay.ContinueCountdown.On =
        client.claims.ClaimBubbleOn = true;
    client.chat.DBQS_flag = -1;
    client.chat.DBQ_click_time = 99;
    p.g_bCanRecon = true;
    p.c.mainwindow.ArmSeatShuffle();
    p.c.mainwindow.ShowArmedSeatShuffle();
    ui().LblShuffle.setVisible(true);
    client.mainwindow.TimerShuffle.start();
    // A frame queued just before leaving never goes out.
    CommandRecord keepAlive;
    keepAlive.Command = 24;
    p.SendCommand(keepAlive);

    p.SendLeaveTable();
    EXPECT_EQ(socket->takeWrites().size(), 1u);
    EXPECT_DOUBLE_EQ(clock().waitedSeconds(), 0.4);
    EXPECT_FALSE(client.tick.TimerBong.isActive());
    EXPECT_FALSE(p.TimerKeepAlive.isActive());
    EXPECT_FALSE(ConnectionProbe::rings(p.connection).SendPending ||
                 ConnectionProbe::rings(p.connection).ReceivePending || p.tick.LoginPending ||
                 client.table.clock.BlinkOn || p.tick.LinkWatchOn);
    EXPECT_FALSE(client.ownPlay.TurnCountdown.On || client.ownPlay.ContinueCountdown.On ||
                 client.claims.ClaimBubbleOn);
    EXPECT_EQ(client.chat.DBQS_flag, 0);
    EXPECT_EQ(client.chat.DBQ_click_time, 0);
    EXPECT_FALSE(p.g_bCanRecon);
    EXPECT_FALSE(p.c.mainwindow.SeatShuffleArmed() || p.c.mainwindow.SeatShuffleShown());
    EXPECT_FALSE(ui().LblShuffle.Visible());
    EXPECT_FALSE(client.mainwindow.TimerShuffle.isActive());
    client.tick.TimerBong_Timer();
    EXPECT_TRUE(socket->takeWrites().empty());

    // After a reconnect in this run the pause is longer.
    p.Reconnected = true;
    p.SendLeaveTable();
    EXPECT_DOUBLE_EQ(clock().waitedSeconds(), 0.4 + 0.8);
}

TEST_F(StartupTest, ResetLeavesNoTableBehind)
{
    socket->accept();
    QFile history(dir.filePath("info.KP"));
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.close();
    for (int i = 0; i < 4; ++i) {
        client.table.hands.custom[i].name = QStringLiteral("p%1").arg(i);
        client.table.hands.custom[i].seat = static_cast<std::uint8_t>(1 << i);
        PlayerInfoRecord& r = client.table.seats.PlayerInfoTable[i];
        r.Nick = QStringLiteral("nick");
        r.Coins = 100;
        r.Wins = 3;
        r.VipGrade = 2;
        r.Account = QStringLiteral("acc%1").arg(i);
        r.NameTag = QStringLiteral("tag");
        r.VoiceCode = QStringLiteral("v");
        r.VoiceNumber = 2;
        r.UserId = 42;
        ui().Nid[i].setCaption(QStringLiteral("nick"));
        ui().img_vip[i].setVisible(true);
        client.table.seats.VipFrame[i] = 3;
    }
    p.GameRunning = true;
    p.Connected = true;
    p.OpponentCount = 3;
    client.table.wealth.SeatCoinValues = {1, 2, 3, 4};
    ui().lbwealth.setCaption(QStringLiteral("7"));
    ui().lbwealth.setVisible(true);
    ui().Chat->setText(QStringLiteral("你好"));
    ui().Sysmsg[1]->addItem(QStringLiteral("旧"));
    client.rewards.plugin.Prop_GameDllState = 1;

    p.ResetTableState();
    EXPECT_EQ(socket->closes, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("info.KP")));
    EXPECT_FALSE(p.GameRunning);
    EXPECT_FALSE(p.Connected);
    EXPECT_EQ(p.OpponentCount, 0);
    EXPECT_EQ(client.mainwindow.AnNiuState[2], -1);
    EXPECT_EQ(client.mainwindow.ToolBarHoverOn, -1);
    EXPECT_EQ(ui().lbwealth.Caption(), "0");
    EXPECT_FALSE(ui().lbwealth.Visible());
    EXPECT_EQ(client.table.wealth.SeatCoinValues, (std::array<std::int32_t, 4>{}));
    EXPECT_TRUE(ui().Chat->text().isEmpty());
    EXPECT_TRUE(notices(1).isEmpty());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(client.table.hands.custom[i].name, "");
        EXPECT_EQ(client.table.hands.custom[i].seat, 0);
        EXPECT_EQ(ui().Nid[i].Caption(), "");
        EXPECT_FALSE(ui().img_vip[i].Visible());
        EXPECT_EQ(client.table.seats.VipFrame[i], 0);
        const PlayerInfoRecord& r = client.table.seats.PlayerInfoTable[i];
        EXPECT_EQ(r.Nick, "");
        EXPECT_EQ(r.Coins, 0);
        EXPECT_EQ(r.Wins, 0);
        EXPECT_EQ(r.VipGrade, 0);
        EXPECT_EQ(r.Account, QStringLiteral("acc%1").arg(i));
        EXPECT_EQ(r.NameTag, "tag");
        EXPECT_EQ(r.VoiceCode, "v");
        EXPECT_EQ(r.VoiceNumber, 2);
        EXPECT_EQ(r.UserId, 42);
    }
    EXPECT_TRUE(client.mainForm().isMinimized());
    EXPECT_TRUE(scriptedPlugin(client).calls.contains("InitExit(0)")) << "the plug-in shut down";
    EXPECT_EQ(client.rewards.plugin.Prop_GameDllState, 0);
    EXPECT_EQ(client.rewards.bets.controls().strip.Img_chip_bt.PictureId(), 652)
        << "the bet strip reset";
}

TEST_F(StartupTest, ResetWithTheSocketAlreadyClosedReturns)
{
    p.ResetTableState();
    EXPECT_EQ(socket->state(), sck::Closed);
    EXPECT_FALSE(p.LoginAwaited);
}

TEST_F(StartupTest, ResetEmptiesAndHidesTheTablesWindowsWithoutMakingAny)
{
    socket->accept();
    p.ResetTableState();
    EXPECT_FALSE(client.settlement.ScoreLoaded());
    EXPECT_FALSE(client.settlement.HeroLoaded());
    EXPECT_FALSE(client.chat.talkLoaded());
    EXPECT_FALSE(client.otherExitLoaded());

    showTableWindows(client);
    p.ResetTableState();
    expectNoTableWindows(client);
}

TEST_F(StartupTest, TheLeaveDialogsOkLeavesTheTableAndGoesOnceItsClickIsOver)
{
    p.lobby.LobbyCaption = lobbyCaption;
    showTableWindows(client);
    const QPointer<frmOtherExit> dialog = &client.otherExit();
    dialog->imgOK.events().Click(0);
    ASSERT_TRUE(dialog) << "deleted only once its click is over";
    EXPECT_FALSE(dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    expectNoTableWindows(client);
    const std::vector<Posted> posted = lobbyMessages(1);
    EXPECT_NE(std::find(posted.begin(), posted.end(), kRestored), posted.end());
}
