// The props plug-in host with the scripted plug-in: loading and its states, the outputs, the
// notice on TimerProp, the messages, the keys and the shutdown.

#include "app/main_form.h"
#include "chat/chat_windows.h"
#include "frames/server_frames.h"
#include "rewards_fixture.h"
#include "settlement/settlement.h"
#include "support/test_platform.h"
#include "table/seat_controls.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

class PropPluginTest : public RewardsTest {
protected:
    PropPluginTest()
    {
        p.InGame = true;
        p.cmdLine.AccountName = QStringLiteral("alice");
        p.cmdLine.LobbyTicket = QStringLiteral("t1");
        p.cmdLine.PropInitValue = 7;
    }
    ScriptedPluginHost& plugin() { return scriptedPlugin(client); }
    // The library's place in the program folder, as a file (or a folder of that name).
    void placeLibrary(bool asFolder = false)
    {
        const QString path =
            QDir(dir.path()).filePath(QStringLiteral("plugin/tools/libItemLib.so"));
        QDir().mkpath(asFolder ? path : QFileInfo(path).absolutePath());
        if (!asFolder) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // A running plug-in in the given state.
    void start(bool chestMode = false)
    {
        placeLibrary();
        plugin().chestMode = chestMode;
        ASSERT_TRUE(r.plugin.InitPropPlugin());
        plugin().calls.clear();
    }
    ScriptedPluginHost::Output output(int kind, const QString& text)
    {
        ScriptedPluginHost::Output out;
        out.kind = kind;
        out.text = text;
        return out;
    }
    QStringList historyLines()
    {
        QStringList lines;
        const ui::LineList& list = *client.chat.talk().Text1;
        for (int i = 0; i < list.count(); ++i)
            lines << list.text(i);
        return lines;
    }
};

// ---- Loading ---------------------------------------------------------------------------------

struct LoadCase {
    const char* name;
    bool library;       // the file is there
    bool libraryFolder; // a folder of the name is there instead
    bool inGame;
    bool failLoad;
    bool initdll;
    bool chestMode;
    int state;
    bool result;
};

class PropPluginLoad : public PropPluginTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PropPluginLoad, EndsInItsState)
{
    const LoadCase& row = GetParam();
    if (row.library || row.libraryFolder)
        placeLibrary(row.libraryFolder);
    p.InGame = row.inGame;
    plugin().failLoad = row.failLoad;
    plugin().initdllResult = row.initdll;
    plugin().chestMode = row.chestMode;
    EXPECT_EQ(r.plugin.InitPropPlugin(), row.result) << row.name;
    EXPECT_EQ(r.plugin.Prop_GameDllState, row.state) << row.name;
    EXPECT_EQ(r.plugin.PropPluginReady, row.result) << row.name;
    if (row.result) {
        EXPECT_EQ(controls().ImgProp.UBound(), 14) << row.name;
        EXPECT_FALSE(controls().ImgProp[14].Visible()) << row.name;
        EXPECT_FALSE(controls().ImgProp[14].Enabled()) << row.name;
        EXPECT_TRUE(client.mainForm().KeyPreview) << row.name;
        EXPECT_TRUE(plugin().calls.contains(QStringLiteral("Initdll(alice,t1,DLL,newkpp,1,7)")))
            << row.name << ": " << plugin().calls.join(' ').toStdString();
    }
    if (!row.initdll && row.library && !row.failLoad && row.inGame) {
        EXPECT_FALSE(plugin().loaded()) << "a refusing plug-in is released";
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, PropPluginLoad,
    ::testing::Values(
        LoadCase{"missing library", false, false, true, false, true, false, -1, false},
        LoadCase{"a folder of the name", false, true, true, true, true, false, -1, false},
        LoadCase{"not seated", true, false, false, false, true, false, -1, false},
        LoadCase{"not a plug-in", true, false, true, true, true, false, -1, false},
        LoadCase{"Initdll false", true, false, true, false, false, false, 0, false},
        LoadCase{"GetBaoInfo false", true, false, true, false, true, false, 1, true},
        LoadCase{"GetBaoInfo true", true, false, true, false, true, true, 2, true}));

TEST_F(PropPluginTest, TheSmallTableAsksForTheScaledLayout)
{
    client.scale.ScaleY = 0.78125;
    start();
    placeLibrary();
    int mode = 0;
    r.plugin.ExitPropPlugin(mode);
    plugin().calls.clear();
    EXPECT_TRUE(r.plugin.InitPropPlugin());
    EXPECT_TRUE(plugin().calls.contains(QStringLiteral("Initdll(alice,t1,DLL,newkpp,2,7)")));
}

TEST_F(PropPluginTest, ARefusedPlayerSwitchesThePluginOffForGood)
{
    start();
    plugin().userinfoResult = false;
    p.cmdLine.Prop_swicth = 1;
    // A waiting player's profile with coins: the plug-in is told who sits there.
    const GameFrame profile =
        frames::playerProfile({.seat = 0, .nick = QStringLiteral("李四"), .coins = 100}).frame();
    deliver(profile);
    EXPECT_EQ(r.plugin.Prop_GameDllState, -1);
    EXPECT_FALSE(r.plugin.PropPluginReady);
    EXPECT_TRUE(plugin().calls.contains(QStringLiteral("InitExit(0)")));
    EXPECT_FALSE(plugin().calls.join(' ').contains(QStringLiteral("rec_state")))
        << "a switched-off plug-in is not told of the seat";
    plugin().calls.clear();
    deliver(profile);
    EXPECT_TRUE(plugin().calls.isEmpty()) << plugin().calls.join(' ').toStdString();
}

TEST_F(PropPluginTest, APlayerLeavingInAHandFreesTheOpponentSeatsOncePerHand)
{
    start();
    const GameFrame leaver = frames::playerLeft({.name = QStringLiteral("bob")}).frame();
    // The plug-in's calls about the seats: their state and its start afresh.
    const auto seatCalls = [&] {
        QStringList calls;
        for (const QString& call : plugin().calls)
            if (call.startsWith(QStringLiteral("rec_state(2,")) ||
                call.startsWith(QStringLiteral("Ainit(")))
                calls << call;
        plugin().calls.clear();
        return calls;
    };
    // A hand starts with the own seat the dealer (a leaver clears the seat masks).
    const auto startHand = [&] {
        client.table.hands.custom[0].seat = 1;
        deliver(frames::handStart(1, {1, 2, 3, 4}).frame());
    };
    deliver(leaver);
    EXPECT_EQ(seatCalls(), QStringList{}) << "no hand yet";

    startHand();
    SeatControls& seats = client.table.seats.seatControls();
    for (int i = 1; i <= 3; ++i)
        seats.Tou[i].setVisible(false); // the plug-in shows the avatars
    seatCalls();
    deliver(leaver);
    EXPECT_EQ(seatCalls(), (QStringList{"rec_state(2,0,1)", "rec_state(2,0,2)", "rec_state(2,0,3)",
                                        "Ainit(newkpp.xml)"}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(seats.Tou[i].Visible()) << i;
    deliver(leaver);
    EXPECT_EQ(seatCalls(), QStringList{}) << "told once in the hand";

    // The next hand's leaver frees them again.
    startHand();
    seatCalls();
    deliver(leaver);
    EXPECT_EQ(seatCalls().size(), 4);
}

// ---- Outputs -----------------------------------------------------------------------------------

TEST_F(PropPluginTest, OutputKindsReachTheirPlaces)
{
    start();
    connect();
    p.SessionBytes = {5, 6};
    client.table.seats.PlayerInfoTable[0].Nick = QStringLiteral("阿里");
    client.table.seats.PlayerInfoTable[3].Nick = QStringLiteral("王五");
    ScriptedPluginHost::Output frameOut = output(propplugin::OutFrame, {});
    frameOut.frame.assign(272, 0);
    frameOut.frame[3] = 45;
    frameOut.frame[16] = 9;
    ScriptedPluginHost::Output shortFrame = output(propplugin::OutFrame, {});
    shortFrame.frame.assign(100, 0);
    plugin().outputs = {frameOut,
                        shortFrame,
                        output(propplugin::OutHeadClick, QStringLiteral("0")),
                        output(propplugin::OutHeadClick, QStringLiteral("4")),
                        output(propplugin::OutHeadHover, QStringLiteral("0")),
                        output(9, QStringLiteral("dropped")),
                        output(propplugin::OutMessage, QString())};
    tick();
    EXPECT_TRUE(client.chat.WhisperPrefix.isEmpty()) << "seats 0 and 4 start no whisper";
    EXPECT_TRUE(plugin().outputs.empty());
    tick(2);
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1u) << "the short frame is dropped";
    EXPECT_EQ(sent[0][3], 45);
    EXPECT_EQ(sent[0][16], 9);
    EXPECT_EQ(sent[0][260], 5);
    EXPECT_EQ(sent[0][261], 6);
    EXPECT_TRUE(notices().isEmpty()) << "an empty message adds no line";
}

TEST_F(PropPluginTest, AKeyOutputPressesTheTableKeyAndFunctionKeysReachThePlugin)
{
    start();
    controls().Pic_buy->show();
    plugin().outputs = {output(propplugin::OutKey, QStringLiteral("27"))};
    tick();
    EXPECT_FALSE(controls().Pic_buy->isVisible()) << "Esc on the table hid the purchase panel";
    EXPECT_TRUE(plugin().calls.contains(QStringLiteral("setbankstate(2)")));
    plugin().calls.clear();
    for (int key = 113; key <= 117; ++key)
        client.mainForm().Pic1.KeyDown(key, 0);
    EXPECT_EQ(plugin().calls, (QStringList{"SetKeyDown(113)", "SetKeyDown(114)", "SetKeyDown(115)",
                                           "SetKeyDown(116)", "SetKeyDown(117)"}));
}

// ---- Notices and messages ----------------------------------------------------------------------

TEST_F(PropPluginTest, ANoticeOfDurationNClearsOnTheNthTick)
{
    start();
    ScriptedPluginHost::Output notice = output(propplugin::OutNotice, QStringLiteral("道具到了"));
    notice.box = {300, 40, 362, 330};
    notice.style = {100, 3, 12, 65535, 2};
    plugin().outputs = {notice};
    tick();
    ui::Label& label = controls().LbProp;
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ(label.Caption(), QStringLiteral("道具到了"));
    EXPECT_EQ(label.Left(), 362);
    EXPECT_EQ(label.Top(), 330);
    EXPECT_EQ(label.Width(), 300);
    EXPECT_EQ(label.Height(), 40);
    EXPECT_EQ(label.Alignment(), ui::Label::AlignCenter);
    EXPECT_EQ(r.plugin.TimerProp.Interval(), 100);
    for (int n = 1; n <= 2; ++n) {
        r.plugin.TimerProp_Timer();
        EXPECT_TRUE(label.Visible()) << "tick " << n;
        EXPECT_TRUE(r.plugin.TimerProp.Enabled()) << "tick " << n;
    }
    r.plugin.TimerProp_Timer();
    EXPECT_FALSE(label.Visible());
    EXPECT_TRUE(label.Caption().isEmpty());
    EXPECT_FALSE(r.plugin.TimerProp.Enabled());
    EXPECT_FALSE(r.plugin.NoticeOn);
}

TEST_F(PropPluginTest, ANoticeWithoutTimingStaysUntilTheNextReplacesIt)
{
    start();
    r.plugin.ShowPropNotice(QStringLiteral("一"), {100, 30, 10, 20}, {0, 5, 12, 255, 0});
    EXPECT_FALSE(r.plugin.NoticeOn);
    EXPECT_FALSE(r.plugin.TimerProp.Enabled());
    r.plugin.ShowPropNotice(QStringLiteral("二"), {100, 30, 10, 20}, {50, 0, 12, 255, 0});
    EXPECT_FALSE(r.plugin.NoticeOn);
    EXPECT_EQ(controls().LbProp.Caption(), QStringLiteral("二"));
    EXPECT_TRUE(controls().LbProp.Visible());
    // A notice without its box is dropped.
    ScriptedPluginHost::Output boxless = output(propplugin::OutNotice, QStringLiteral("三"));
    boxless.box = {1, 2, 3};
    plugin().outputs = {boxless};
    tick();
    EXPECT_EQ(controls().LbProp.Caption(), QStringLiteral("二"));
}

TEST_F(PropPluginTest, ThreeMessagesPushTheNoticeLinesAndALongOneIsCut)
{
    start();
    for (const char* text : {"一号", "二号", "三号"}) {
        QString message = QString::fromUtf8(text);
        r.plugin.AddPropMessage(message);
    }
    EXPECT_EQ(notices(), (QStringList{"二号", "三号"}));

    QString longText = QString(60, QChar(u'宝'));
    r.plugin.AddPropMessage(longText);
    EXPECT_EQ(longText, QString(45, QChar(u'宝'))) << "the text is left cut";
    EXPECT_EQ(notices().last(), QString(45, QChar(u'宝')));
    const QStringList history = historyLines();
    ASSERT_GE(history.size(), 3);
    EXPECT_EQ(history.mid(history.size() - 3).join(QString()).remove(QChar(' ')),
              QString(60, QChar(u'宝')))
        << "the history holds the whole text, wrapped at 44 columns";
    EXPECT_EQ(history[history.size() - 3].trimmed(), QString(22, QChar(u'宝')));
}

// ---- Shutdown ----------------------------------------------------------------------------------

TEST_F(PropPluginTest, ExitBelowOneCallsNothing)
{
    for (const std::int16_t state : {std::int16_t(0), std::int16_t(-1)}) {
        r.plugin.Prop_GameDllState = state;
        int mode = 0;
        r.plugin.ExitPropPlugin(mode);
        EXPECT_TRUE(plugin().calls.isEmpty()) << state;
        EXPECT_EQ(r.plugin.Prop_GameDllState, state);
    }
}

TEST_F(PropPluginTest, ExitStopsTheShowAndKeepsThePlugin)
{
    start(true);
    r.plugin.ShowPropNotice(QStringLiteral("一"), {100, 30, 10, 20}, {50, 5, 12, 255, 0});
    int mode = 1;
    r.plugin.ExitPropPlugin(mode);
    EXPECT_EQ(plugin().calls, QStringList{"InitExit(1)"});
    EXPECT_EQ(r.plugin.Prop_GameDllState, 0);
    EXPECT_FALSE(r.plugin.PropPluginReady);
    EXPECT_FALSE(r.plugin.TimerProp.Enabled());
    EXPECT_EQ(controls().ImgProp.UBound(), 0);
    EXPECT_FALSE(controls().LbProp.Visible());
    EXPECT_TRUE(plugin().loaded());
    EXPECT_TRUE(client.settlement.HeroRows.empty()) << "no hand was waiting";
}

TEST_F(PropPluginTest, AnExitWhileTheResultIsAwaitedSettlesTheHandWithoutIt)
{
    start();
    r.plugin.StartPropHandResult();
    r.plugin.PropScorePending = true;
    tick(2);
    EXPECT_TRUE(client.settlement.HeroRows.empty());
    int mode = 0;
    r.plugin.ExitPropPlugin(mode);
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u) << "settled at once";
    EXPECT_FALSE(r.plugin.PropResultPending);
    tick(3);
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u) << "and only once";
}

TEST_F(PropPluginTest, ASilentPluginHoldsTheSettlementTenSecondsAtMost)
{
    start();
    r.plugin.StartPropHandResult();
    r.plugin.PropScorePending = true;
    plugin().scoreInfoResult = 0;
    clock().advance(9950);
    tick();
    EXPECT_TRUE(client.settlement.HeroRows.empty());
    clock().advance(50);
    tick();
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u);
    EXPECT_TRUE(plugin().calls.contains(QStringLiteral("InitShowNext(0)")));
    tick(3);
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u);
}

} // namespace
