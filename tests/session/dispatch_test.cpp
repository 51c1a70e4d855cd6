// The dispatcher: session bytes, the route of every command number, the jade exchange button on
// top, the spectator twins and the error exit.

#include "net/commands.h"
#include "platform/window_bus.h"
#include "session_fixture.h"
#include "ui/surface.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QUuid>

namespace {

class DispatchTest : public SessionTest {
protected:
    void dispatch(const GameFrame& f) { deliver(f); }
};

struct SessionCase {
    int command;
    bool captured;
};

class SessionCapture : public DispatchTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionCapture, ByCommand)
{
    const SessionCase& row = GetParam();
    dispatch(serverFrame(cmd::LoginReply, 0, {0, 0, 0, 1}, {7, 9})); // an accepted login
    ASSERT_EQ(p.SessionBytes, (std::array<std::uint8_t, 2>{7, 9}));
    // A reconnect reply is an accepted one: a refused one ends the program.
    const int accepted = row.command == cmd::ReconnectReply ? 1 : 0;
    dispatch(serverFrame(row.command, 0, {0, 0, 0, accepted}, {0, 0}));
    const std::array<std::uint8_t, 2> expected =
        row.captured ? std::array<std::uint8_t, 2>{0, 0} : std::array<std::uint8_t, 2>{7, 9};
    EXPECT_EQ(p.SessionBytes, expected) << "command " << row.command;
}

INSTANTIATE_TEST_SUITE_P(Commands, SessionCapture,
                         ::testing::Values(SessionCase{cmd::CoinBalance, true},
                                           SessionCase{cmd::ReconnectReply, false},
                                           SessionCase{70, true}, SessionCase{71, false},
                                           SessionCase{72, false}, SessionCase{85, false},
                                           SessionCase{99, false}, SessionCase{100, true},
                                           SessionCase{47, true}, SessionCase{0, true}));

struct RouteCase {
    int command;
    std::int16_t pluginState;
    QStringList taken;  // what the dispatcher handed the frame to
    QStringList plugin; // plug-in calls
    int propScoreReady;
};

class Routing : public DispatchTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, ByCommand)
{
    const RouteCase& row = GetParam();
    client.rewards.plugin.Prop_GameDllState = row.pluginState;
    const int accepted = row.command == cmd::ReconnectReply ? 1 : 0; // refused ends the program
    dispatch(row.command == cmd::HandStart ? handStartFrame()
                                           : serverFrame(row.command, 0, {0, 0, 0, accepted}));
    EXPECT_EQ(handled(), row.taken) << "command " << row.command;
    EXPECT_EQ(scriptedPlugin(client).calls, row.plugin) << "command " << row.command;
    EXPECT_EQ(client.rewards.plugin.PropScorePending ? -1 : 0, row.propScoreReady)
        << "command " << row.command;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Routing,
    ::testing::Values(
        RouteCase{44, 1, {"Rec_MSG"}, {"Rec_MSG(44)"}, 0}, RouteCase{44, 0, {}, {}, 0},
        RouteCase{45, 2, {"Rec_MSG"}, {"Rec_MSG(45)"}, 0},
        RouteCase{46, 1, {"Rec_MSG"}, {"Rec_MSG(46)"}, -1}, RouteCase{46, 0, {}, {}, 0},
        RouteCase{46, -1, {}, {}, 0}, RouteCase{47, 1, {"HandleMatchRoomStandings"}, {}, 0},
        RouteCase{47, 0, {"HandleMatchRoomStandings"}, {}, 0},
        RouteCase{71, 1, {"Rec_MSG"}, {"Rec_MSG(71)"}, 0}, RouteCase{71, 0, {}, {}, 0},
        // The match range never reaches the plug-in; 76, 84 and 96..99 carry no message.
        RouteCase{72, 1, {"OnMatchSignUp"}, {}, 0}, RouteCase{95, 1, {"OnMatchBroadcast95"}, {}, 0},
        RouteCase{76, 1, {}, {}, 0}, RouteCase{84, 1, {}, {}, 0}, RouteCase{99, 1, {}, {}, 0},
        RouteCase{100, 1, {"Rec_MSG"}, {"Rec_MSG(100)"}, 0}, RouteCase{100, 0, {}, {}, 0},
        RouteCase{24, 1, {"Rec_MSG"}, {"Rec_MSG(24)"}, 0},
        RouteCase{8, 1, {"Rec_MSG"}, {"Rec_MSG(8)"}, 0}, RouteCase{1, 1, {"OnDeal"}, {}, 0},
        RouteCase{2, 1, {"OnDiscard"}, {}, 0}, RouteCase{3, 1, {"OnPlayerName"}, {}, 0},
        RouteCase{4, 1, {"OnHandStart"}, {}, 0}, RouteCase{5, 1, {"OnDrawTile"}, {}, 0},
        RouteCase{6, 1, {"OnClaimOffer"}, {}, 0}, RouteCase{7, 1, {"OnClaimOperation"}, {}, 0},
        RouteCase{9, 1, {"OnCoinBalance"}, {}, 0}, RouteCase{10, 1, {"OnBaoTileEvent"}, {}, 0},
        RouteCase{13, 1, {"OnCountdownAnimation"}, {}, 0},
        RouteCase{15, 1, {"OnRevealTiles"}, {}, 0}, RouteCase{16, 1, {"OnContinuePrompt"}, {}, 0},
        RouteCase{17, 1, {"OnHandSettlement"}, {}, 0}, RouteCase{19, 1, {"OnChatCommand"}, {}, 0},
        RouteCase{20, 1, {"OnPlayerProfile"}, {}, 0}, RouteCase{21, 1, {"OnPlayerLeft"}, {}, 0},
        RouteCase{22, 1, {"OnGameAborted"}, {"InitExit(0)"}, 0},
        RouteCase{23, 1, {"OnPlayerReady"}, {}, 0},
        RouteCase{29, 1, {"OnReconnectReply"}, {"rec_state(3,-1)"}, 0},
        RouteCase{40, 1, {"OnTableSnapshot"}, {}, 0},
        RouteCase{41, 1, {"OnSnapshotStart"}, {}, 0}));

TEST_F(DispatchTest, TheHighCommandByteIsIgnored)
{
    dispatch(frames::FrameBuilder(0x0114)); // bytes 2-3 = 01 14
    EXPECT_EQ(p.Rinfo.Command, 20);
    EXPECT_EQ(handled(), QStringList{"OnPlayerProfile"});
}

TEST_F(DispatchTest, AChatLineIsShownWhileItsFrameIsCut)
{
    frames::ChatCommand line;
    line.seat = 2;
    line.text = QStringLiteral("hi");
    dispatch(frames::chatCommand(line));
    ASSERT_EQ(controls().Sysmsg[0]->count(), 1);
    EXPECT_EQ(controls().Sysmsg[0]->item(0)->text(), QStringLiteral("hi"));
    EXPECT_EQ(handled(), QStringList{"OnChatCommand"}) << "the handler finds nothing left to do";
}

TEST_F(DispatchTest, TheJadeExchangeButtonComesToTheFrontAfterEveryCommand)
{
    ui::Surface& pic1 = *controls().ImgJadeExch.surface();
    for (int command : {1, 46, 47, 72, 100, 250}) {
        controls().Words.ZOrder(0);
        ASSERT_NE(pic1.controls().back(), &controls().ImgJadeExch);
        dispatch(serverFrame(command));
        EXPECT_EQ(pic1.controls().back(), &controls().ImgJadeExch) << "command " << command;
    }
}

TEST_F(DispatchTest, TheSpectatorTwinsTakeTheTilesWhileWatching)
{
    const std::array<std::int16_t, 4> tiles{0x11, 0x12, 0x13, 0x14};
    for (bool watching : {false, true}) {
        p.IsSpectator = watching;
        p.ViewAddTilesToHand(2, 4, tiles);
        p.ViewShowDiscard(4, 0x25, 7);
        dispatch(frames::claimOperation(8, frames::claim_op::Ting, {0x21, 0x22, 0x23}));
    }
    EXPECT_EQ(client.table.hands.custom[3].sum, 8)
        << "the player's table took the dealt group, then the side view";
    EXPECT_TRUE(controls().imgTing[1].Visible()) << "the ting shows";
    EXPECT_EQ(client.table.hands.TileHeight[0], 56) << "the side view's claim sizes came last";
}

TEST_F(DispatchTest, AFailingHandlerTakesTheErrorExitBeforeTheFinalStep)
{
    client.rewards.plugin.Prop_GameDllState = 1;
    scriptedPlugin(client).recMsgError = 5;
    controls().Words.ZOrder(0);
    ui::Surface& pic1 = *controls().Words.surface();
    const int status = endStatus([&] { dispatch(serverFrame(44)); });
    EXPECT_EQ(status, ProgramEnd::kError);
    EXPECT_EQ(pic1.controls().back(), &controls().Words) << "the final step did not run";
}

TEST_F(DispatchTest, TheErrorExitRestoresTheLobbyWindow)
{
    const QString caption = QStringLiteral("lobby-") + QUuid::createUuid().toString();
    WindowBinding lobby;
    ASSERT_TRUE(lobby.bind(caption));
    std::vector<std::array<std::uint32_t, 3>> received;
    QObject::connect(&lobby, &WindowBinding::message, &lobby,
                     [&](std::uint32_t m, std::uint32_t w, std::uint32_t l) {
                         received.push_back({m, w, l});
                     });
    p.lobby.LobbyCaption = caption;
    client.rewards.plugin.Prop_GameDllState = 1;
    scriptedPlugin(client).recMsgError = 9;
    EXPECT_EQ(endStatus([&] { dispatch(serverFrame(100)); }), ProgramEnd::kError);
    for (int i = 0; i < 50 && received.empty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (std::array<std::uint32_t, 3>{WM_SYSCOMMAND, SC_RESTORE, 0}));
}

TEST_F(DispatchTest, TheErrorExitEndsWithTheErrorStatusEvenWhenTheLobbyIsGone)
{
    p.lobby.LobbyCaption = QStringLiteral("no-such-lobby-") + QUuid::createUuid().toString();
    client.rewards.plugin.Prop_GameDllState = 1;
    scriptedPlugin(client).recMsgError = 9;
    EXPECT_EQ(endStatus([&] { dispatch(serverFrame(100)); }), ProgramEnd::kError);
}

TEST_F(DispatchTest, TheSceneIsDumpedAfterEveryDispatchedFrame)
{
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    qputenv("MJTABLE_SCENE_DUMP", path.toUtf8());
    dispatch(serverFrame(cmd::PlayerReady));
    qunsetenv("MJTABLE_SCENE_DUMP");
    QFile dump(path);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dump.readAll().contains("ImgJadeExch"));
}

} // namespace
