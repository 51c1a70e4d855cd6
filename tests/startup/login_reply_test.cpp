// The answer to the login, through the dispatcher as the tick delivers it.
#include "net/commands.h"
#include "startup_fixture.h"
#include "support/connection_probe.h"

namespace {

class LoginReplyTest : public StartupTest {
protected:
    LoginReplyTest() { p.lobby.LobbyCaption = lobbyCaption; }

    // A LoginReply as the server sends it.
    static frames::FrameBuilder reply(int result, int timeoutLimit = 0, int turnCode = 0,
                                      const QString& adUrl = {})
    {
        frames::LoginReply r;
        r.result = result;
        r.timeoutLimit = timeoutLimit;
        r.turnCode = turnCode;
        r.adUrl = adUrl;
        return frames::loginReply(r);
    }
    // The server sends the frame and the client takes it as the receive task does; the end
    // status, or -1.
    int dispatch(const GameFrame& f)
    {
        return endStatus([&] { deliver(f); });
    }
    // State an earlier connection left behind.
    void dirty()
    {
        ConnectionProbe::deferral(p.connection).HoldPropFrameA =
            ConnectionProbe::deferral(p.connection).HoldPropFrameB = true;
        p.c.rewards.plugin.MarkSeatStateDue();
        client.match.ExitRequested = -1;
        ConnectionProbe::deferral(p.connection).HeldPropFrameA.fill(1);
        ConnectionProbe::deferral(p.connection).HeldPropFrameB.fill(2);
        ConnectionProbe::deferral(p.connection).DeferMessages = true;
        client.table.hands.HandStarted = -1;
        client.settlement.SessionTotal = {1, 2, 3, 4};
        client.settlement.juNum = 5;
        p.ContinueArmed = 0;
        p.LoginAwaited = true;
    }
    void expectCleaned()
    {
        EXPECT_TRUE(p.TimerKeepAlive.isActive());
        EXPECT_FALSE(ConnectionProbe::deferral(p.connection).HoldPropFrameA);
        EXPECT_FALSE(ConnectionProbe::deferral(p.connection).HoldPropFrameB);
        EXPECT_EQ(p.c.rewards.plugin.PropSeatStateDue(), 0);
        EXPECT_EQ(client.match.ExitRequested, 0);
        EXPECT_EQ(ConnectionProbe::deferral(p.connection).HeldPropFrameA, GameFrame{});
        EXPECT_EQ(ConnectionProbe::deferral(p.connection).HeldPropFrameB, GameFrame{});
        EXPECT_FALSE(ConnectionProbe::deferral(p.connection).DeferMessages);
        EXPECT_EQ(client.table.hands.HandStarted, 0);
        EXPECT_EQ(client.settlement.SessionTotal, (std::array<double, 4>{}));
        EXPECT_EQ(client.settlement.juNum, 0);
        EXPECT_EQ(p.ContinueArmed, -1);
        EXPECT_FALSE(p.LoginAwaited);
    }
};

} // namespace

TEST_F(LoginReplyTest, AcceptedSeatsThePlayer)
{
    dirty();
    ui().ImgShowMatch.setVisible(true);
    client.match.AutoSignUpLead = 60;
    ui().Pic_matchDetail->show();
    ASSERT_EQ(
        dispatch(reply(1, 10, 0x17, QStringLiteral("http://ad.example.invalid/p")).session(7, 9)),
        -1);
    expectCleaned();
    EXPECT_TRUE(p.InGame);
    EXPECT_TRUE(p.g_bCanRecon);
    EXPECT_EQ(client.ownPlay.TimeoutLimit(), 10);
    EXPECT_EQ(client.ownPlay.TurnSeconds(), 14); // (0x17 And 15) x 2
    EXPECT_EQ(p.SessionBytes, (std::array<std::uint8_t, 2>{7, 9}));
    EXPECT_EQ(notices(0), QStringList{"连接服务器成功！"});
    ASSERT_EQ(notices(1).size(), 1);
    EXPECT_TRUE(notices(1)[0].startsWith("欢迎进入沃岚麻将 "));
    EXPECT_EQ(client.match.AutoSignUpLead, 0) << "the match data were reset";
    EXPECT_FALSE(ui().ImgShowMatch.Visible());
    EXPECT_FALSE(ui().Pic_matchDetail->isVisibleTo(&client.mainForm()));
    EXPECT_EQ(p.c.mainwindow.AdUrl(), "http://ad.example.invalid/p");
    EXPECT_EQ(ui().WebBrowser1.LocationURL(), "http://ad.example.invalid/p");
    EXPECT_TRUE(ui().WebBrowser1.Visible());
    EXPECT_EQ(p.c.mainwindow.ShufflePageUrl(), "http://ad.example.invalid/p.gamead");
    EXPECT_EQ(lobbyMessages(1), (std::vector<Posted>{{LobbyMsgClose, 0}}));
}

TEST_F(LoginReplyTest, TurnTimeFromTheLowFourBits)
{
    struct Case {
        int code;
        int trustee;
        int seconds;
    };
    for (const Case& c : {Case{0x17, 0, 14}, Case{0x0F, 0, 30}, Case{0, 0, 0}, Case{0x17, -1, 2}}) {
        client.ownPlay.autoTurn.TrusteeMode = c.trustee;
        ASSERT_EQ(dispatch(reply(1, 0, c.code)), -1);
        EXPECT_EQ(client.ownPlay.TurnSeconds(), c.seconds) << c.code;
    }
}

TEST_F(LoginReplyTest, AdvertisementAddress)
{
    // No address: the web panel keeps its page and visibility, the shuffle page its address.
    p.c.mainwindow.ShowLoginAdPage(QStringLiteral("old")); // an earlier login's, hidden since
    ui().WebBrowser1.setVisible(false);
    ASSERT_EQ(dispatch(reply(1)), -1);
    EXPECT_EQ(p.c.mainwindow.AdUrl(), "");
    EXPECT_EQ(ui().WebBrowser1.LocationURL(), "old");
    EXPECT_FALSE(ui().WebBrowser1.Visible());
    EXPECT_EQ(p.c.mainwindow.ShufflePageUrl(), "old.gamead");

    // A full field of 100 bytes is taken whole; byte 116 is not part of it.
    ASSERT_EQ(dispatch(reply(1, 0, 0, QString(100, QLatin1Char('a'))).u8(116, 'b')), -1);
    EXPECT_EQ(p.c.mainwindow.AdUrl(), QString(100, QLatin1Char('a')));
}

TEST_F(LoginReplyTest, RefusedTellsTheLobbyAndEnds)
{
    struct Case {
        int result;
        const char* text;
    };
    const Case cases[] = {
        {2, "启动游戏失败，请重新在大厅就座后进入游戏！"},
        {0, "验证错误，请重新登陆游戏！"},
        {3, "验证错误，请重新登陆游戏！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        dirty();
        ui().Sysmsg[1]->addItem(QStringLiteral("旧"));
        EXPECT_EQ(dispatch(reply(c.result)), 0);
        expectCleaned();
        EXPECT_FALSE(p.InGame);
        EXPECT_FALSE(p.g_bCanRecon);
        EXPECT_EQ(notices(0), QStringList{QString::fromUtf8(c.text)});
        EXPECT_TRUE(notices(1).isEmpty());
        EXPECT_EQ(lobbyMessages(2), (std::vector<Posted>{{LobbyMsgReconnect, 0}, kRestored}));
    }
}
