// The lobby's four messages to the main window and the client's answers, and the lobby window
// restored, minimised and posted to.
#include "net/commands.h"
#include "startup_fixture.h"
#include "support/connection_probe.h"

namespace {

class LobbyLinkTest : public StartupTest {
protected:
    LobbyLinkTest()
    {
        p.lobby.LobbyCaption = lobbyCaption;
        p.cmdLine.ServerHost = QStringLiteral("10.1.2.3");
        p.cmdLine.ServerPort = 5000;
    }
    // The posted answers (message numbers), once n have arrived.
    std::vector<std::uint32_t> answers(std::size_t n)
    {
        std::vector<std::uint32_t> numbers;
        for (const Posted& m : lobbyMessages(n))
            numbers.push_back(m.msg);
        return numbers;
    }
};

} // namespace

TEST_F(LobbyLinkTest, StatusQueryAnswersBusyOnlyDuringAHand)
{
    p.GameRunning = true;
    EXPECT_EQ(p.subwndproc(LobbyMsgBusy, 0, 0), 0);
    EXPECT_EQ(answers(1), std::vector<std::uint32_t>{LobbyMsgBusy});
    p.GameRunning = false;
    p.subwndproc(LobbyMsgBusy, 0, 0);
    EXPECT_EQ(answers(1), std::vector<std::uint32_t>{LobbyMsgLeft});
    // No lobby window: nothing is posted, nothing else happens.
    p.lobby.LobbyCaption = QStringLiteral("没有这个窗口");
    EXPECT_EQ(p.subwndproc(LobbyMsgBusy, 0, 0), 0);
    EXPECT_TRUE(lobbyMessages().empty());
}

TEST_F(LobbyLinkTest, LeaveRequestWhileTheLoginIsAwaitedIsAnsweredPending)
{
    for (bool running : {false, true}) {
        socket->accept();
        p.LoginAwaited = true;
        p.GameRunning = running;
        ui().Sysmsg[0]->addItem(QStringLiteral("桌上"));
        EXPECT_EQ(p.subwndproc(LobbyMsgClose, 0, 0), 0);
        EXPECT_EQ(answers(1), std::vector<std::uint32_t>{LobbyMsgLoginPending});
        EXPECT_TRUE(sentFrames().empty());
        EXPECT_EQ(socket->state(), sck::Connected);
        EXPECT_FALSE(notices(0).isEmpty()) << "the table is left untouched";
    }
}

TEST_F(LobbyLinkTest, LeaveRequestDuringAHandIsAnsweredBusy)
{
    socket->accept();
    p.GameRunning = true;
    p.subwndproc(LobbyMsgClose, 0, 0);
    EXPECT_EQ(answers(1), std::vector<std::uint32_t>{LobbyMsgBusy});
    EXPECT_TRUE(sentFrames().empty());
}

TEST_F(LobbyLinkTest, LeaveRequestSendsTheLeaveFrameResetsAndAnswersLeft)
{
    socket->accept();
    p.tick.LinkWatchOn = true;
    p.tick.LinkWatchTicks = 1;
    client.table.hands.custom[0].seat = 4;
    ui().Sysmsg[0]->addItem(QStringLiteral("桌上"));
    EXPECT_EQ(p.subwndproc(LobbyMsgClose, 0, 0), 0);
    const std::vector<GameFrame> frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], ::frames::continueReply(4, false).frame());
    EXPECT_FALSE(p.tick.LinkWatchOn);
    EXPECT_EQ(socket->state(), sck::Closed);
    EXPECT_TRUE(notices(0).isEmpty());
    EXPECT_TRUE(client.mainForm().isMinimized());
    EXPECT_EQ(answers(1), std::vector<std::uint32_t>{LobbyMsgLeft});
}

TEST_F(LobbyLinkTest, LeaveRequestWithTheSocketClosedStillResetsAndAnswers)
{
    ui().Sysmsg[0]->addItem(QStringLiteral("桌上"));
    p.subwndproc(LobbyMsgClose, 0, 0);
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_TRUE(notices(0).isEmpty());
    EXPECT_EQ(answers(1), std::vector<std::uint32_t>{LobbyMsgLeft});
}

TEST_F(LobbyLinkTest, LeaveNowLeavesWithoutAnAnswer)
{
    socket->accept();
    p.GameRunning = true; // no busy check
    EXPECT_EQ(p.subwndproc(LobbyMsgLeft, 0, 0), 0);
    ASSERT_EQ(sentFrames().size(), 1u);
    EXPECT_FALSE(p.GameRunning);
    EXPECT_TRUE(lobbyMessages().empty());
}

TEST_F(LobbyLinkTest, ConnectAgainOnADirectConnection)
{
    client.table.hands.HandStarted = 1;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ConnectionProbe::rings(p.connection).ReceiveWritePos = 272;
        EXPECT_EQ(p.subwndproc(LobbyMsgReconnect, 0, 0), 0);
        if (round == 1) {
            EXPECT_EQ(client.table.hands.HandStarted, 0) << "the table is set up for a new seating";
            client.table.hands.HandStarted = 1;
        }
        EXPECT_EQ(socket->host, "10.1.2.3");
        EXPECT_EQ(socket->port, 5000);
        EXPECT_EQ(socket->connects, round);
        EXPECT_EQ(ConnectionProbe::rings(p.connection).ReceiveWritePos, 0);
        EXPECT_TRUE(ConnectionProbe::rings(p.connection).ProxyThrough);
        EXPECT_TRUE(p.LoginAwaited);
        EXPECT_TRUE(p.tick.LoginPending);
        EXPECT_EQ(p.tick.LoginTicks, 0);
        EXPECT_TRUE(client.tick.TimerBong.isActive());
        EXPECT_EQ(client.mainwindow.AnNiuState[2], 0);
        EXPECT_EQ(ui().AnNiu[2].PictureId(), client.media.GifButtons[4].toInt());
    }
    // The half-open socket of the first round is closed before the second connects; the first-time
    // table set-up runs once.
    EXPECT_EQ(socket->closes, 1);
    // The table was set up once for a new seating: display cleared, records emptied.
    EXPECT_EQ(client.table.hands.LastTileImage, -1);
    EXPECT_EQ(ui().MJ_Image[34].Left(), 164);
    EXPECT_EQ(client.table.hands.custom[1].MeldSlot, 4);
    EXPECT_EQ(client.table.hands.HandStarted, 1) << "the second round sets nothing up again";
    EXPECT_TRUE(p.Connected);
}

TEST_F(LobbyLinkTest, ConnectAgainThroughTheProxyOrNot)
{
    p.cmdLine.ConnectMode = 5;
    p.cmdLine.ProxyHost = QStringLiteral("127.0.0.9");
    p.cmdLine.ProxyPort = 1080;
    p.subwndproc(LobbyMsgReconnect, 0, 0);
    EXPECT_FALSE(p.tick.LoginPending);
    EXPECT_EQ(socket->connects, 1);
    EXPECT_EQ(socket->host, "127.0.0.9");
    EXPECT_FALSE(ConnectionProbe::rings(p.connection).ProxyThrough);
    p.cmdLine.ConnectMode = 2;
    p.subwndproc(LobbyMsgReconnect, 0, 0);
    EXPECT_EQ(socket->connects, 1);
}

TEST_F(LobbyLinkTest, OtherMessagesGoToTheWindowsOwnProcedure)
{
    MainForm& form = client.mainForm();
    form.show();
    EXPECT_EQ(p.subwndproc(WM_SYSCOMMAND, SC_MINIMIZE, 0), 0);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(p.subwndproc(WM_SYSCOMMAND, SC_RESTORE, 0), 0);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(p.subwndproc(0x000F, 0, 0), 0); // a paint message changes nothing
    EXPECT_TRUE(lobbyMessages().empty());
}

TEST_F(LobbyLinkTest, MessagesArriveOverTheWindowBus)
{
    client.mainForm().setCaption(ownCaption);
    p.HookLobbyMessages();
    ASSERT_TRUE(windowbus::postMessage(ownCaption, LobbyMsgBusy, 0, 0));
    EXPECT_EQ(answers(1), std::vector<std::uint32_t>{LobbyMsgLeft});
    p.UnhookLobbyMessages();
    EXPECT_FALSE(windowbus::findWindow(ownCaption));
}

TEST_F(LobbyLinkTest, TheClientIsNeverItsOwnLobby)
{
    // Caption mode with both captions blank: the window must not answer to the lobby's (blank)
    // caption, or the notice before each login would come back as the lobby's "connect again".
    ASSERT_EQ(start(line({{12, ""}, {13, ""}})), -1);
    EXPECT_FALSE(p.lobby.MainWindowBinding.isBound());
    p.PostToLobby(LobbyMsgReconnect);
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.LoginAwaited);
    EXPECT_EQ(socket->connects, 1);
}

TEST_F(LobbyLinkTest, RestoreAndMinimiseTheLobbyWindow)
{
    p.RestoreLobbyWindow();
    p.MinimizeLobbyWindow();
    EXPECT_EQ(lobbyMessages(2), (std::vector<Posted>{kRestored, kMinimised}));
    // A blank caption: no look-up, no end.
    p.lobby.LobbyCaption = QStringLiteral("   ");
    EXPECT_EQ(endStatus([&] { p.RestoreLobbyWindow(); }), -1);
    EXPECT_EQ(endStatus([&] { p.MinimizeLobbyWindow(); }), -1);
    // Gone: restoring and minimising end the program, posting does not.
    p.lobby.LobbyCaption = QStringLiteral("没有这个窗口");
    EXPECT_EQ(endStatus([&] { p.PostToLobby(LobbyMsgLeft); }), -1);
    EXPECT_EQ(endStatus([&] { p.RestoreLobbyWindow(); }), 0);
}

TEST_F(LobbyLinkTest, ABusyLobbyIsNotAGoneLobby)
{
    // The lobby reads none of its messages for a while: its queue fills up.
    int queued = 0;
    while (windowbus::postMessage(lobbyCaption, LobbyMsgBusy, 0, 0))
        ASSERT_LT(++queued, 100000);
    EXPECT_EQ(endStatus([&] { p.RestoreLobbyWindow(); }), -1);
    EXPECT_EQ(endStatus([&] { p.MinimizeLobbyWindow(); }), -1);
}

TEST_F(LobbyLinkTest, MinimisingAGoneLobbyEndsTheProgram)
{
    p.lobby.LobbyCaption = QStringLiteral("没有这个窗口");
    EXPECT_EQ(endStatus([&] { p.MinimizeLobbyWindow(); }), 0);
}
