// The tick's tasks: login, deferral of ContinuePrompt and PlayerLeft, held plug-in frames, the turn
// and continue countdowns, the link watch, blinking, bubbles, emoticons, VIP badges, the plug-in
// poll and the keep-alive.

#include "media/gif/gif_encoder.h"
#include "net/commands.h"
#include "own_play/own_offer.h"
#include "platform/window_bus.h"
#include "session_fixture.h"
#include "settlement/score_windows.h"

#include "support/connection_probe.h"
#include "support/own_play_probe.h"
#include "ui/scene_dump.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <algorithm>
#include <numeric>
#include <sys/stat.h>

namespace {

// ---- Login -------------------------------------------------------------------------------------

class LoginTest : public SessionTest {
protected:
    LoginTest()
    {
        p.LoginFrame = frames::login(QStringLiteral("u"), QString());
        p.tick.LoginPending = true;
        p.tick.LoginTicks = 0;
    }
};

TEST_F(LoginTest, SentOnTheFourthTickOnceConnected)
{
    connect();
    p.SessionBytes = {3, 4};
    tick(3);
    EXPECT_TRUE(sentFrames().empty());
    tick();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], frames::login(QStringLiteral("u"), QString()).session(3, 4).frame());
    EXPECT_FALSE(p.tick.LoginPending);
    EXPECT_TRUE(p.LoginAwaited);
    EXPECT_TRUE(p.tick.LinkWatchOn);
    EXPECT_EQ(p.tick.LoginTicks, 0);
    EXPECT_TRUE(client.tick.TimerBong.isActive());
    tick(8);
    EXPECT_TRUE(sentFrames().empty()) << "sent once";
}

TEST_F(LoginTest, HeldWhileUnreadBytesWait)
{
    connect();
    socket->arrive(QByteArray(100, '\1'));
    tick(12);
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_TRUE(p.tick.LoginPending);
    ConnectionProbe::rings(p.connection).ReceiveReadPos =
        ConnectionProbe::rings(p.connection).ReceiveWritePos; // read at last
    tick(4);
    EXPECT_EQ(sentFrames().size(), 1u);
}

TEST_F(LoginTest, WaitsForTheConnectionWithoutBlocking)
{
    socket->setState(sck::Connecting);
    tick(4);
    EXPECT_TRUE(p.tick.LoginWaitingForLink);
    EXPECT_FALSE(client.tick.TimerBong.isActive()) << "the tick is not over until the link is up";
    EXPECT_TRUE(sentFrames().empty());

    client.table.clock.BlinkOn = true;
    client.table.clock.BlinkTicks = 8; // the rest of the waiting tick still has to run
    client.table.hands.LastTileImage = 5;
    client.table.hands.BlinkCount = 2;
    controls().MJ_Image[5].setVisible(true);
    socket->accept();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], cmd::Login);
    EXPECT_FALSE(p.tick.LoginWaitingForLink);
    EXPECT_TRUE(client.tick.TimerBong.isActive());
    EXPECT_FALSE(controls().MJ_Image[5].Visible()) << "the blink step of that tick ran";
}

TEST_F(LoginTest, PostsTheReconnectMessageToTheLobbyFirst)
{
    const QString caption = QStringLiteral("lobby-") + QUuid::createUuid().toString();
    WindowBinding lobby;
    ASSERT_TRUE(lobby.bind(caption));
    std::vector<std::uint32_t> received;
    QObject::connect(
        &lobby, &WindowBinding::message, &lobby,
        [&](std::uint32_t msg, std::uint32_t, std::uint32_t) { received.push_back(msg); });
    p.lobby.LobbyCaption = caption;
    connect();
    tick(4);
    for (int i = 0; i < 50 && received.empty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(received, std::vector<std::uint32_t>{LobbyMsgReconnect});
    EXPECT_EQ(sentFrames().size(), 1u);
}

// ---- Deferral ----------------------------------------------------------------------------------

class DeferralTest : public SessionTest {
protected:
    DeferralTest()
    {
        ConnectionProbe::deferral(p.connection).DeferMessages = true;
        client.table.hands.custom[0].seat = 1;
        client.rewards.plugin.Prop_GameDllState = 1;
    }
    // What each tick dispatched (the dispatcher's takers, then the plug-in's calls), tick by tick.
    std::vector<QStringList> run(int ticks)
    {
        std::vector<QStringList> out;
        for (int i = 0; i < ticks; ++i) {
            tick();
            QStringList step = handled();
            for (const QString& call : std::exchange(scriptedPlugin(client).calls, {}))
                step << call;
            out.push_back(step);
        }
        return out;
    }
};

TEST_F(DeferralTest, SettlementAndPluginFramesGoPastADeferredPromptOthersWaitInOrder)
{
    const GameFrame name = frames::playerName(2, QStringLiteral("b"));
    socket->arrive(
        bytesOf({serverFrame(cmd::ContinuePrompt, 1), serverFrame(cmd::ChatCommand, 2),
                 serverFrame(cmd::HandSettlement, 1), name, serverFrame(cmd::PropFrame44, 1),
                 handStartFrame(), serverFrame(cmd::HandSettlement, 2)}));
    tick(); // first quiet tick
    const auto deferred = run(4);
    const std::vector<QStringList> expectDeferred = {
        {"OnHandSettlement"}, {"Rec_MSG", "Rec_MSG(44)"}, {"OnHandSettlement"}, {}};
    EXPECT_EQ(deferred, expectDeferred);
    EXPECT_TRUE(p.SeatNames[1].isEmpty()) << "a name behind the deferred frame is not cut yet";
    EXPECT_EQ(ConnectionProbe::rings(p.connection).ReceiveReadPos, 0) << "the prompt stays first";

    ConnectionProbe::deferral(p.connection).DeferMessages =
        false; // the settlement has ended the deferral
    const auto after = run(5);
    const std::vector<QStringList> expectAfter = {
        {"OnContinuePrompt"}, {"OnChatCommand"}, {"OnPlayerName"}, {"OnHandStart"}, {}};
    EXPECT_EQ(after, expectAfter);
    EXPECT_TRUE(client.chat.talkLoaded()) << "the chat line went into the history as it was cut";
    EXPECT_EQ(p.SeatNames[1], QStringLiteral("b"));
    EXPECT_EQ(p.connection.ReceiveWaiting(), 0);
    EXPECT_EQ(ConnectionProbe::rings(p.connection).ReceiveReadPos, 7 * 272);
    EXPECT_TRUE(ConnectionProbe::deferral(p.connection).DispatchedAhead.none());
}

TEST_F(DeferralTest, APlayerLeftBetweenTheFirstCoinBalanceAndTheSettlementNoLongerFreezesTheTable)
{
    // First CoinBalance already dispatched; then a player leaves before the settlement frames.
    socket->arrive(
        bytesOf({serverFrame(cmd::PlayerLeft, 4), serverFrame(cmd::HandSettlement, 1),
                 serverFrame(cmd::HandSettlement, 2), serverFrame(cmd::HandSettlement, 4),
                 serverFrame(cmd::HandSettlement, 8), serverFrame(cmd::ContinuePrompt, 1)}));
    tick();
    int settlements = 0;
    for (const QStringList& step : run(8))
        settlements += static_cast<int>(step.count(QStringLiteral("OnHandSettlement")));
    EXPECT_EQ(settlements, 4);
    ConnectionProbe::deferral(p.connection).DeferMessages = false;
    const auto after = run(3);
    const std::vector<QStringList> expectAfter = {{"OnPlayerLeft"}, {"OnContinuePrompt"}, {}};
    EXPECT_EQ(after, expectAfter);
}

TEST_F(DeferralTest, ADeferredFrameOfAnotherSeatSwitchesTheKeepAliveOn)
{
    socket->arrive(bytesOf(serverFrame(cmd::PlayerLeft, 1)));
    tick(3);
    EXPECT_FALSE(p.TimerKeepAlive.isActive()) << "the own seat's frame";
    p.connection.ResetNetBuffers();
    socket->arrive(bytesOf(serverFrame(cmd::PlayerLeft, 0x24))); // seat nibble 4
    tick(3);
    EXPECT_TRUE(p.TimerKeepAlive.isActive());
    EXPECT_EQ(ConnectionProbe::rings(p.connection).ReceiveTicks, 1)
        << "the deferred frame is looked at again every tick";
}

TEST_F(DeferralTest, EmptiedRingsForgetTheFramesDispatchedAhead)
{
    socket->arrive(
        bytesOf({serverFrame(cmd::ContinuePrompt, 1), serverFrame(cmd::HandSettlement, 1)}));
    tick(2);
    EXPECT_EQ(handled(), QStringList{"OnHandSettlement"});
    // A new connection empties the rings; its frames take the same places in the ring.
    p.connection.ResetNetBuffers();
    ConnectionProbe::deferral(p.connection).DeferMessages = false;
    socket->arrive(bytesOf({serverFrame(cmd::Deal, 1), serverFrame(cmd::DrawTile, 1)}));
    tick();
    const auto steps = run(3);
    const std::vector<QStringList> expected = {{"OnDeal"}, {"OnDrawTile"}, {}};
    EXPECT_EQ(steps, expected);
}

TEST_F(DeferralTest, AFullRingBehindADeferredPromptWaitsInTheConnectionAndLosesNothing)
{
    QByteArray bytes =
        bytesOf({serverFrame(cmd::ContinuePrompt, 1), serverFrame(cmd::HandSettlement, 1)});
    for (int k = 0; k < 700; ++k)
        bytes += bytesOf(serverFrame(cmd::PlayerReady, 2, {k}));
    int settlements = 0;
    const int whileDeferred = endStatus([&] {
        socket->arrive(bytes);
        for (const QStringList& step : run(20))
            settlements += static_cast<int>(step.count(QStringLiteral("OnHandSettlement")));
    });
    EXPECT_EQ(whileDeferred, -1);
    EXPECT_EQ(settlements, 1) << "dispatched past the prompt, once";
    EXPECT_EQ(ConnectionProbe::rings(p.connection).ReceiveReadPos, 0) << "the prompt stays first";
    EXPECT_EQ(p.connection.ReceiveWaiting(), 0x22000 - 1);

    ConnectionProbe::deferral(p.connection).DeferMessages = false;
    std::vector<QStringList> steps;
    std::vector<int> readies;
    const int afterwards = endStatus([&] {
        for (int t = 0; t < 800; ++t) {
            steps.push_back(run(1)[0]);
            if (steps.back() == QStringList{"OnPlayerReady"})
                readies.push_back(p.Msg[8] << 8 | p.Msg[9]);
        }
    });
    EXPECT_EQ(afterwards, -1);
    EXPECT_EQ(steps[0], QStringList{"OnContinuePrompt"});
    std::vector<int> inOrder(700);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    ASSERT_EQ(readies.size(), inOrder.size());
    EXPECT_EQ(readies, inOrder) << "every frame behind the prompt once, in order";
    EXPECT_EQ(std::count(steps.begin(), steps.end(), QStringList{"OnHandSettlement"}), 0)
        << "the settlement is not dispatched twice";
    EXPECT_EQ(p.connection.ReceiveWaiting(), 0);
    EXPECT_EQ(socket->bytesAvailable(), 0);
    EXPECT_TRUE(ConnectionProbe::deferral(p.connection).DispatchedAhead.none());
}

TEST_F(DeferralTest, WithoutDeferralFramesGoInArrivalOrder)
{
    ConnectionProbe::deferral(p.connection).DeferMessages = false;
    socket->arrive(
        bytesOf({serverFrame(cmd::ContinuePrompt, 1), serverFrame(cmd::HandSettlement, 1)}));
    tick();
    const auto steps = run(3);
    const std::vector<QStringList> expected = {{"OnContinuePrompt"}, {"OnHandSettlement"}, {}};
    EXPECT_EQ(steps, expected);
}

// ---- Held plug-in frames -----------------------------------------------------------------------

TEST_F(SessionTest, APropFrameOfGroup129IsHeldOnceWhileArmed)
{
    connect();
    ConnectionProbe::deferral(p.connection).HoldPropFrameA = true;
    GameFrame prop = frames::FrameBuilder(cmd::PropFrame).value(0, 129 * 8).u8(100, 0xAB);
    p.QueueFrame(prop);
    p.QueueFrame(prop);
    tick();
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_EQ(ConnectionProbe::deferral(p.connection).HeldPropFrameA, prop);
    EXPECT_FALSE(ConnectionProbe::deferral(p.connection).HoldPropFrameA);
    tick();
    EXPECT_EQ(sentFrames().size(), 1u) << "the second one is sent";
}

TEST_F(SessionTest, APropFrameOfGroup386IsHeldOnlyBetweenHands)
{
    connect();
    ConnectionProbe::deferral(p.connection).HoldPropFrameB = true;
    GameFrame prop = frames::FrameBuilder(cmd::PropFrame).value(0, 386 * 8);
    p.GameRunning = true;
    p.QueueFrame(prop);
    tick();
    EXPECT_EQ(sentFrames().size(), 1u) << "a hand is running";
    p.GameRunning = false;
    p.QueueFrame(prop);
    tick();
    EXPECT_TRUE(sentFrames().empty());
    EXPECT_EQ(ConnectionProbe::deferral(p.connection).HeldPropFrameB, prop);
    EXPECT_FALSE(ConnectionProbe::deferral(p.connection).HoldPropFrameB);
}

// ---- Turn countdown ----------------------------------------------------------------------------

class CountdownTest : public SessionTest {
protected:
    CountdownTest()
    {
        p.InGame = true;
        client.ownPlay.TurnCountdown.Start(8);
        client.ownPlay.SetTurnSeconds(8);
        client.media.SoundOn = -1;
        const QString tick = dir.filePath(QStringLiteral("tishi.wav"));
        QFile(tick).open(QIODevice::WriteOnly);
        client.media.SoundNames[6] = tick;
        recordedSound(client).open();
        controls().Number.setVisible(true);
        controls().Time_Img.setVisible(true);
        sendFrom = ConnectionProbe::rings(p.connection).SendWritePos;
    }
    void second() { tick(20); }
    // The default answer of an expiry ran: it passed the open offer (the own hand is empty, so
    // nothing is discarded), the one frame queued since the countdown started.
    bool autoPlayed() const
    {
        if (ConnectionProbe::rings(p.connection).SendWritePos == sendFrom)
            return false;
        const auto& ring = ConnectionProbe::rings(p.connection).SendRing;
        const auto at = [&](int i) { return ring[static_cast<std::size_t>(sendFrom + i)]; };
        EXPECT_EQ(ConnectionProbe::rings(p.connection).SendWritePos,
                  sendFrom + static_cast<std::int32_t>(kFrameSize));
        EXPECT_EQ(at(3), cmd::ClaimOperation);
        EXPECT_EQ(at(9), 1) << "pass";
        return true;
    }
    std::int32_t sendFrom = 0;
    // Sounds started on the main buffer since the last call.
    int sounds()
    {
        const QStringList log = std::exchange(recordedSound(client).log, {});
        return static_cast<int>(log.count(QStringLiteral("play main once")));
    }
};

TEST_F(CountdownTest, FromEightGreenThenRedWithTheTickSoundThenTimesOut)
{
    struct Second {
        const char* caption;
        ui::VbColor color;
        int sound;
    };
    const Second seconds[] = {{"7", 65280, 0}, {"6", 65280, 0}, {"5", 255, 1}, {"4", 255, 1},
                              {"3", 255, 1},   {"2", 255, 1},   {"1", 255, 1}, {"0", 255, 1}};
    tick(19);
    EXPECT_EQ(controls().Number.Caption(), QString()) << "nothing before the first second";
    for (const Second& s : seconds) {
        second();
        EXPECT_EQ(controls().Number.Caption(), QString::fromLatin1(s.caption));
        EXPECT_EQ(controls().Number.ForeColor(), s.color) << s.caption;
        EXPECT_EQ(sounds(), s.sound) << s.caption;
        EXPECT_FALSE(autoPlayed()) << s.caption;
    }
    second();
    EXPECT_TRUE(autoPlayed());
    EXPECT_FALSE(controls().Number.Visible());
    EXPECT_FALSE(controls().Time_Img.Visible());
    EXPECT_FALSE(client.ownPlay.TurnCountdown.On);
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 8);
    EXPECT_EQ(client.ownPlay.InputState(), OwnPlay::Input::Locked);
    EXPECT_EQ(client.ownPlay.TimeoutCount(), 1);
}

// The file's inode: each write of the dump replaces the file by a new one.
ino_t inode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QString dumpedCaption(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no dump)");
    const QJsonObject scene = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& window : scene[QStringLiteral("windows")].toArray()) {
        for (const QJsonValue& control : window[QStringLiteral("controls")].toArray()) {
            if (control[QStringLiteral("name")].toString() == name)
                return control[QStringLiteral("caption")].toString();
        }
    }
    return QStringLiteral("(no control)");
}

TEST_F(CountdownTest, TheSceneDumpFollowsTheTicksThatChangeTheScene)
{
    const QString path = dir.filePath(QStringLiteral("scene.json"));
    qputenv(ui::kSceneDumpVariable, path.toLocal8Bit());
    struct Unset {
        ~Unset() { qunsetenv(ui::kSceneDumpVariable); }
    } unset;
    tick();
    const ino_t first = inode(path);
    ASSERT_NE(first, 0u) << "the first tick writes the scene";
    EXPECT_EQ(dumpedCaption(path, QStringLiteral("Number")), QString());
    tick(18);
    EXPECT_EQ(inode(path), first) << "ticks that changed nothing";
    tick(); // the first second of the countdown
    EXPECT_NE(inode(path), first);
    EXPECT_EQ(dumpedCaption(path, QStringLiteral("Number")), QStringLiteral("7"));
}

TEST_F(CountdownTest, NoSoundWhileSoundIsOff)
{
    client.media.SoundOn = 0;
    for (int i = 0; i < 8; ++i)
        second();
    EXPECT_EQ(sounds(), 0);
    EXPECT_EQ(controls().Number.ForeColor(), 255u);
}

TEST_F(CountdownTest, StopsOutsideAGame)
{
    p.InGame = false;
    second();
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 8);
}

using Input = OwnPlay::Input;

struct ExpiryCase {
    const char* what;
    int tingFlag;
    int autoDiscardIndex;
    Input inputState;
    int bossKey;
    Input expectedInputState;
    int expectedTimeoutCount; // from 4
    bool autoPlays;
};

class CountdownExpiry : public CountdownTest, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(CountdownExpiry, Outcome)
{
    const ExpiryCase& row = GetParam();
    auto& mw = client.mainwindow;
    client.claims.TingFlag = row.tingFlag;
    client.ownPlay.OpenOffer(
        {.listed = std::vector<int>(static_cast<std::size_t>(row.autoDiscardIndex), 0x21)});
    client.ownPlay.TurnCountdown.Seconds = 0;
    OwnPlayProbe::inputState(client.ownPlay) = row.inputState;
    mw.BossKeyActive = row.bossKey;
    OwnPlayProbe::timeoutCount(client.ownPlay) = 4;
    mw.TipShown = -1;
    controls().img_Tip.setVisible(true);
    second();
    EXPECT_EQ(client.ownPlay.InputState(), row.expectedInputState) << row.what;
    EXPECT_EQ(client.ownPlay.TimeoutCount(), row.expectedTimeoutCount) << row.what;
    EXPECT_EQ(autoPlayed(), row.autoPlays) << row.what;
    EXPECT_EQ(client.ownPlay.TurnCountdown.On, !row.autoPlays) << row.what;
    EXPECT_EQ(controls().img_Tip.Visible(), !row.autoPlays) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownExpiry,
    ::testing::Values(
        ExpiryCase{"plain expiry", 0, 0, Input::OfferOpen, 0, Input::Locked, 5, true},
        ExpiryCase{"in ting without choices", -1, 1, Input::OfferOpen, 0, Input::Played, 0, true},
        ExpiryCase{"in ting with choices", -1, 2, Input::OfferOpen, 0, Input::Locked, 5, true},
        ExpiryCase{"boss key showing: not counted", 0, 0, Input::OfferOpen, -1, Input::Locked, 4,
                   true},
        ExpiryCase{"an answer was just made", 0, 0, Input::Played, 0, Input::Played, 4, false},
        ExpiryCase{"input locked", -1, 0, Input::Locked, 0, Input::Locked, 4, false}));

TEST_F(CountdownTest, TheTenthExpiryInARowPressesTheBossKey)
{
    auto& mw = client.mainwindow;
    client.ownPlay.TakeTimeoutLimit(10);
    client.rewards.plugin.Prop_GameDllState = 1;
    QStringList bossKeySteps;
    mw.trace = [&](const QString& step) { bossKeySteps << step; };
    auto expire = [&] {
        client.ownPlay.OpenOffer({}); // the next offer
        mw.BossKeyActive = 0;         // the window restored after a boss key
        client.ownPlay.TurnCountdown.On = true;
        client.ownPlay.TurnCountdown.Seconds = 0;
        bossKeySteps.clear();
        scriptedPlugin(client).calls.clear();
        second();
        return bossKeySteps.contains(QStringLiteral("BossKeyActive"));
    };
    for (int expiry = 1; expiry <= 10; ++expiry) {
        const bool pressed = expire();
        EXPECT_EQ(pressed, expiry == 10) << expiry;
        EXPECT_EQ(scriptedPlugin(client).calls.contains(QStringLiteral("SetKeyDown(112)")),
                  expiry == 10)
            << expiry;
    }
    client.ownPlay.ClearTimeoutCount(); // a tile click starts the count again
    for (int expiry = 1; expiry <= 9; ++expiry)
        EXPECT_FALSE(expire()) << expiry;
    EXPECT_TRUE(expire());
}

// ---- Continue countdown ------------------------------------------------------------------------

TEST_F(SessionTest, TheContinueCountdownSendsReadyWhenItRunsOut)
{
    connect();
    p.InGame = true;
    p.c.ownPlay.ContinueCountdown.Start(2);
    p.Connected = false;
    client.table.hands.custom[0].seat = 4;
    client.table.hands.HandStarted = 1;
    client.media.GifButtons[6] = QStringLiteral("107");
    tick(20);
    EXPECT_EQ(controls().Number.Caption(), QStringLiteral("1"));
    EXPECT_EQ(controls().Number.ForeColor(), 255u);
    tick(20);
    EXPECT_EQ(controls().Number.Caption(), QStringLiteral("0"));
    EXPECT_TRUE(sentFrames().empty());
    tick(20);
    EXPECT_FALSE(p.c.ownPlay.ContinueCountdown.On);
    EXPECT_TRUE(p.Connected);
    // The table was reset for the next hand of the same table: the display cleared (the walls
    // parked), the seat records emptied, the hand-started mark kept.
    EXPECT_EQ(client.table.hands.LastTileImage, -1);
    EXPECT_EQ(controls().MJ_Image[102].Left(), 748);
    EXPECT_FALSE(controls().MJ_Image[102].Visible());
    EXPECT_EQ(client.table.hands.custom[1].MeldSlot, 4);
    EXPECT_EQ(client.table.hands.HandStarted, 1);
    EXPECT_EQ(client.mainwindow.AnNiuState[2], -1);
    EXPECT_EQ(controls().AnNiu[2].PictureId(), 107);
    tick();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(sent[0].data()), 16).toHex(' '),
              QByteArray("00 00 00 10 00 00 04 00 00 00 00 00 00 00 00 01"));
}

TEST_F(SessionTest, TheContinueCountdownStartsTheSeatShuffleWhenArmed)
{
    client.mainwindow.StartUp(); // the shuffle caption's texts
    p.InGame = true;
    p.c.ownPlay.ContinueCountdown.Start(0);
    p.Connected = true;
    p.c.mainwindow.ArmSeatShuffle();
    client.mainwindow.SeatShufflePending = -1;
    p.c.mainwindow.ShowLoginAdPage(QStringLiteral("http://ads.example/x"));
    client.table.hands.custom[2].seat = 4;
    tick(20);
    EXPECT_EQ(client.table.hands.custom[2].seat, 0);
    EXPECT_TRUE(controls().LblShuffle.Visible());
    EXPECT_EQ(controls().LblShuffle.Caption(), p.c.mainwindow.ShuffleTexts()[0]);
    EXPECT_TRUE(controls().ImgShuffle.Visible());
    EXPECT_TRUE(client.mainwindow.TimerShuffle.isActive());
    EXPECT_EQ(client.mainwindow.TimerShuffle.interval(), 300);
    EXPECT_EQ(controls().WebBrowser2.LocationURL(), p.c.mainwindow.ShufflePageUrl());
    EXPECT_TRUE(controls().WebBrowser2.Visible());
    EXPECT_FALSE(p.c.mainwindow.SeatShuffleArmed());
    EXPECT_TRUE(p.c.mainwindow.SeatShuffleShown());
    client.mainwindow.TimerShuffle.stop();
}

// ---- Link watch --------------------------------------------------------------------------------

class LinkWatchTest : public SessionTest {
protected:
    LinkWatchTest()
    {
        lobby.bind(caption);
        p.lobby.LobbyCaption = caption;
        p.tick.LinkWatchOn = true;
        p.InGame = true;
        connect();
    }
    QString caption = QStringLiteral("lobby-") + QUuid::createUuid().toString();
    WindowBinding lobby;
};

TEST_F(LinkWatchTest, ALostLinkWithoutReconnectLeavesTheClientCheckingEveryTwoTicks)
{
    socket->peerClose();
    EXPECT_EQ(socket->closes, 1) << "a close by the server closes our side";
    p.lobby.LobbyHwnd = 0;
    tick(2);
    EXPECT_EQ(p.lobby.LobbyHwnd, 1);
    p.lobby.LobbyHwnd = 0;
    tick();
    EXPECT_EQ(p.lobby.LobbyHwnd, 0);
    tick();
    EXPECT_EQ(p.lobby.LobbyHwnd, 1);
    EXPECT_TRUE(p.InGame);
    EXPECT_TRUE(p.tick.LinkWatchOn);
    EXPECT_FALSE(p.ReconnectWindowLoaded()) << "no reconnect window";
}

TEST_F(LinkWatchTest, ALostLinkWithReconnectLoadsTheReconnectWindow)
{
    p.g_bCanRecon = true;
    client.rewards.plugin.Prop_GameDllState = 1;
    socket->setState(sck::Closed);
    tick(2);
    EXPECT_TRUE(p.ReconnectWindowLoaded());
    EXPECT_FALSE(p.InGame);
    EXPECT_FALSE(p.tick.LinkWatchOn);
    EXPECT_EQ(scriptedPlugin(client).calls, QStringList{"rec_state(3,0)"});
}

TEST_F(LinkWatchTest, ALostLinkWithTheLobbyGoneEndsTheProgram)
{
    lobby.unbind();
    socket->setState(sck::Closed);
    EXPECT_EQ(endStatus([&] { tick(2); }), ProgramEnd::kPlanned);
}

TEST_F(LinkWatchTest, AnUpLinkIsLeftAlone)
{
    lobby.unbind();
    tick(10);
    EXPECT_TRUE(p.tick.LinkWatchOn);
}

// ---- Blink, bubbles, emoticons, badges ---------------------------------------------------------

TEST_F(SessionTest, TheLastDiscardBlinksEvery400msAndEndsVisible)
{
    client.table.clock.BlinkOn = true;
    client.table.hands.LastTileImage = 10;
    client.table.hands.PrevBlinkImage = 3;
    client.table.hands.BlinkCount = 3;
    ui::Image& tile = controls().MJ_Image[10];
    tile.setVisible(true);
    controls().MJ_Image[3].setVisible(false);
    const bool visibleAfterStep[] = {false, true, false, true, true};
    tick(7);
    EXPECT_TRUE(tile.Visible());
    for (bool visible : visibleAfterStep) {
        tick(8);
        EXPECT_EQ(tile.Visible(), visible);
    }
    EXPECT_TRUE(controls().MJ_Image[3].Visible()) << "the image that blinked before";
    EXPECT_EQ(client.table.hands.PrevBlinkImage, 10);
}

TEST_F(SessionTest, TheChatButtonBlinksBetweenItsTwoPictures)
{
    client.table.clock.BlinkOn = true;
    client.table.hands.LastTileImage = -1;
    client.chat.ChatBlinkCount = 3;
    for (int i = 0; i < 20; ++i)
        client.media.GifButtons[static_cast<std::size_t>(i)] = QString::number(101 + i);
    std::vector<int> pictures;
    for (int step = 0; step < 5; ++step) {
        tick(8);
        pictures.push_back(controls().AnNiu[1].PictureId());
    }
    // Counts 2, 1, 0 after the steps: GifButtons(3) on even, (2) on odd; (2) once it is out.
    const std::vector<int> expected = {104, 103, 104, 103, 103};
    EXPECT_EQ(pictures, expected);
}

TEST_F(SessionTest, AClaimBubbleHidesTwoSecondsLater)
{
    client.claims.ClaimBubbleOn = true;
    client.claims.ClaimBubbleIndex = 4;
    client.claims.BubbleTicks = 0;
    controls().Speak[4].setVisible(true);
    controls().Words.setVisible(true);
    tick(39);
    EXPECT_TRUE(controls().Speak[4].Visible());
    tick();
    EXPECT_FALSE(controls().Speak[4].Visible());
    EXPECT_FALSE(controls().Words.Visible());
}

TEST_F(SessionTest, AnEmoticonIsClearedSixtyTicksAfterItShowed)
{
    gif::IndexedGif emoticon;
    emoticon.width = emoticon.height = 1;
    emoticon.globalPalette = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    emoticon.frames = {gif::IndexedFrame{0, 0, 1, 1, {0}, {}, 100},
                       gif::IndexedFrame{0, 0, 1, 1, {1}, {}, 100}};
    auto& emoticons = controls().ucAni_BBQS;
    for (int slot = 0; slot < 4; ++slot)
        ASSERT_TRUE(emoticons[slot].LoadAnimatedGIF_Array(gif::encode(emoticon)));
    client.chat.DBQS_flag = -1;
    client.chat.DBQS_Num = 0;
    tick(59);
    EXPECT_EQ(emoticons[2].FrameCount(), 2);
    tick();
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(emoticons[slot].FrameCount(), 0) << slot;
    EXPECT_EQ(client.chat.DBQS_flag, 0);
    EXPECT_EQ(client.chat.DBQS_Num, 0);
    tick(60);
    EXPECT_EQ(client.chat.DBQS_Num, 0) << "the counter cycles at 60";
}

TEST_F(SessionTest, VipBadgesAlternateBetweenTwoPictures)
{
    client.table.seats.VipBadgesOn = true;
    controls().img_vip[1].setVisible(true);
    client.table.seats.PlayerInfoTable[1].VipGrade = 2;
    client.table.seats.VipFrame[1] = 1;
    controls().img_vip[3].setVisible(true);
    client.table.seats.PlayerInfoTable[3].VipGrade = 7;
    std::vector<int> pictures;
    for (int step = 0; step < 3; ++step) {
        tick(10);
        pictures.push_back(controls().img_vip[1].PictureId());
    }
    EXPECT_EQ(pictures, (std::vector<int>{917, 915, 917}));
    EXPECT_FALSE(controls().img_vip[3].Visible()) << "a grade outside 1..6";
}

// ---- Props plug-in poll ------------------------------------------------------------------------

TEST_F(SessionTest, APluginFrameIsQueuedWithTheSessionBytes)
{
    connect();
    Rewards& r = client.rewards;
    r.plugin.PropPluginReady = true;
    r.plugin.Prop_GameDllState = 1;
    p.SessionBytes = {5, 6};
    p.InGame = true;
    client.table.seats.PlayerInfoTable[2].Nick = QStringLiteral("李四");
    ScriptedPluginHost::Output frameOut;
    frameOut.kind = propplugin::OutFrame;
    const GameFrame propFrame = frames::FrameBuilder(cmd::PropFrame);
    frameOut.frame.assign(propFrame.begin(), propFrame.end());
    ScriptedPluginHost::Output text;
    text.kind = propplugin::OutMessage;
    text.text = QStringLiteral("你好");
    ScriptedPluginHost::Output click;
    click.kind = propplugin::OutHeadClick;
    click.text = QStringLiteral("2.5");
    ScriptedPluginHost::Output badClick;
    badClick.kind = propplugin::OutHeadClick;
    badClick.text = QStringLiteral("9e99");
    ScriptedPluginHost::Output hugeKey;
    hugeKey.kind = propplugin::OutKey;
    hugeKey.text = QStringLiteral("1e999"); // beyond a Double: ignored, not an error exit
    scriptedPlugin(client).outputs = {frameOut, text, click, badClick, hugeKey};
    EXPECT_EQ(endStatus([&] { tick(); }), -1);
    EXPECT_EQ(controls().Sysmsg[0]->item(0)->text(), QStringLiteral("你好"))
        << "the message reaches the notice lines";
    EXPECT_EQ(client.chat.WhisperPrefix, Chat::WhisperPrefixFor(QStringLiteral("李四")))
        << "the head click on seat 2 starts a whisper to it (Tou_Click)";
    EXPECT_EQ(controls().Chat->text(), QStringLiteral("你对李四说 ："));
    tick();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], 45);
    EXPECT_EQ(sent[0][260], 5);
    EXPECT_EQ(sent[0][261], 6);
}

TEST_F(SessionTest, APendingSettlementWithTheDisabledPluginIsShownOnce)
{
    Rewards& r = client.rewards;
    r.plugin.PropPluginReady = true;
    r.plugin.Prop_GameDllState = -1;
    r.plugin.PropResultPending = true;
    client.chat.DBQS_flag = -1;
    client.chat.DBQS_Num = 59;
    tick();
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u) << "one settlement shown";
    EXPECT_FALSE(r.plugin.PropResultPending);
    EXPECT_TRUE(client.tick.TimerBong.isActive())
        << "the tick that ended early still starts the next";
    EXPECT_EQ(client.chat.DBQS_flag, -1) << "the rest of that tick is skipped";
    tick(5);
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u) << "one settlement shown";
}

// The props plug-in is up in `gameState` with a hand's result and score still to come.
static Rewards& awaitPluginResult(Client& client, int gameState)
{
    Rewards& r = client.rewards;
    r.plugin.PropPluginReady = true;
    r.plugin.Prop_GameDllState = gameState;
    r.plugin.PropResultPending = true;
    r.plugin.PropScorePending = true;
    return r;
}

TEST_F(SessionTest, ThePluginsHandResultIsAwaitedThenShown)
{
    Rewards& r = awaitPluginResult(client, 1);
    tick(3);
    EXPECT_TRUE(client.settlement.HeroRows.empty());
    scriptedPlugin(client).scoreInfoResult = 1;
    tick();
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u) << "one settlement shown";
    EXPECT_TRUE(scriptedPlugin(client).calls.contains(QStringLiteral("InitShowNext(0)")));
    EXPECT_FALSE(r.plugin.PropScorePending);
}

TEST_F(SessionTest, TreasureChestsOpenWhenTheirCountdownRunsOut)
{
    Rewards& r = awaitPluginResult(client, 2);
    scriptedPlugin(client).scoreInfoResult = 1;
    scriptedPlugin(client).infos[0][2] = QStringLiteral("李四"); // only another seat takes part
    tick();
    EXPECT_TRUE(r.chests.ChestCountdownOn);
    tick(20 * 2);
    EXPECT_EQ(controls().LbProp.Caption(), QStringLiteral("请等待玩家打开宝箱\r\n3"));
    tick(20);
    EXPECT_FALSE(r.chests.ChestCountdownOn);
    EXPECT_TRUE(r.chests.CoinAnimOn) << "the chest drawn for the other seat opened";
}

// ---- Keep-alive and per-tick hooks ------------------------------------------------------------

TEST_F(SessionTest, KeepAliveSendsTheOwnSeat)
{
    connect();
    client.table.hands.custom[0].seat = 8;
    p.TimerKeepAlive_Timer();
    tick();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(sent[0].data()), 16).toHex(' '),
              QByteArray("00 00 00 18 00 00 08 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(p.TimerKeepAlive.interval(), 5000);
    EXPECT_EQ(client.tick.TimerBong.interval(), 50);
}

TEST_F(SessionTest, ATickSteppedByHandRunsEveryStepAndLeavesTheTimerOff)
{
    connect();
    p.TimerKeepAlive_Timer();
    client.table.clock.BlinkOn = true;
    client.table.clock.BlinkTicks = 8;
    client.table.hands.LastTileImage = 5;
    client.table.hands.BlinkCount = 2;
    controls().MJ_Image[5].setVisible(true);
    client.tick.Start();
    client.tick.Step();
    EXPECT_EQ(sentFrames().size(), 1u) << "the send step ran";
    EXPECT_FALSE(controls().MJ_Image[5].Visible()) << "the blink step ran";
    EXPECT_FALSE(client.tick.Running());
    client.tick.TimerBong_Timer();
    EXPECT_TRUE(client.tick.Running()) << "the timer's own tick starts the next";
}

TEST_F(SessionTest, TheRewardAnimationsRunEveryTickWhileSwitchedOn)
{
    Rewards& r = client.rewards;
    r.bets.InitPrizeChipPanel();
    r.lottery.LotteryRunning = true;
    r.sequence[RewardSequence::Stage::Lottery].on = true;
    r.lottery.LotteryAmount = 1234;
    r.sequence[RewardSequence::Stage::ScoreSheet].on = true;
    r.lottery.PrizeRollActive = true;
    r.lottery.PrizePoolValue = 5120;
    r.lottery.PrizeRollTick = client.clock().milliseconds() - 201;
    r.sequence[RewardSequence::Stage::ScoreSheet].since = client.clock().milliseconds();
    tick(2);
    // The reels started (and spin on); the pool's digits took their first roll step.
    EXPECT_EQ(r.lottery.LotteryPhase, 1);
    EXPECT_TRUE(controls().APNG_prize.Visible());
    EXPECT_EQ(r.lottery.PrizeRollStep, 1);
    EXPECT_TRUE(r.sequence[RewardSequence::Stage::ScoreSheet].on)
        << "the score sheet waits two seconds";
    r.sequence[RewardSequence::Stage::ScoreSheet].since = client.clock().milliseconds() - 2001;
    tick();
    EXPECT_TRUE(r.sequence[RewardSequence::Stage::ScoreSheet].on) << "and for the lottery";
    r.sequence[RewardSequence::Stage::Lottery].on = false;
    tick();
    EXPECT_FALSE(r.lottery.LotteryRunning);
    EXPECT_FALSE(r.sequence[RewardSequence::Stage::ScoreSheet].on);
    EXPECT_TRUE(client.settlement.Score().isVisible());
}

} // namespace
