// The exit dialog's texts by moment and the leave sequence; the rules window.
#include "main_window_fixture.h"
#include "rewards/jade_exchange.h"

#include <QFile>

namespace {

const QString kQuestion = "您真的要退出吗？";
const QString kHandWarning = "游戏正在进行，逃跑会扣分！";
const QString kStartWarning = "游戏马上开始，请不要退出，退出会被托管扣分！";
constexpr int kCountdownPageMs = 1500; // the start countdown's flip-book

// The texts the dialog shows, top to bottom.
QStringList shownTexts(frmExit& d)
{
    QStringList texts;
    for (ui::Label* label : {&d.Label2, &d.Label3, &d.Label1}) {
        if (label->Visible())
            texts << label->Caption();
    }
    return texts;
}

void writeRules(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST_F(MainWindowTest, ExitDialogTextsByMoment)
{
    struct Case {
        const char* moment;
        int countdownAnim;
        bool gameRunning;
        bool spectator;
        QStringList texts;
    };
    const Case cases[] = {
        {"between hands", 0, false, false, {kQuestion}},
        {"a hand as a player", 0, true, false, {kHandWarning, kQuestion}},
        {"a hand as a spectator", 0, true, true, {kQuestion}},
        {"the start countdown", -1, false, false, {kStartWarning}},
        {"the start countdown during a hand", -1, true, false, {kStartWarning}},
        // After the countdown's showing, a later one shows the question again.
        {"a hand after the countdown", 0, true, false, {kHandWarning, kQuestion}},
        {"between hands after it", 0, false, false, {kQuestion}},
    };
    startOn();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.moment);
        if (k.countdownAnim != 0)
            mw.PlayStartCountdown(kCountdownPageMs);
        else
            mw.StopCountdownAnimation();
        p.GameRunning = k.gameRunning;
        p.IsSpectator = k.spectator;
        mw.ToggleExitDialog();
        frmExit& d = mw.ExitDialog();
        ASSERT_TRUE(d.isVisible());
        EXPECT_EQ(shownTexts(d), k.texts);
        const MainForm& main = client.mainForm();
        EXPECT_EQ(d.x(), (main.width() - d.width()) / 2 + main.x());
        EXPECT_EQ(d.y(), (main.height() - d.height()) / 2 + main.y());
        mw.ToggleExitDialog(); // hidden, not unloaded
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(mw.exitDialogLoaded());
    }
}

TEST_F(MainWindowTest, ExitDialogLoadedDuringTheShuffleHasNoFrame)
{
    startOn();
    mw.ShowArmedSeatShuffle();
    EXPECT_TRUE(mw.ExitDialog().Surface.picture().isNull());
    mw.UnloadExitDialog();
    mw.CallOffSeatShuffle();
    EXPECT_FALSE(mw.ExitDialog().Surface.picture().isNull());
}

TEST_F(MainWindowTest, StayUnloadsTheDialog)
{
    startOn();
    mw.ToggleExitDialog();
    mw.ExitDialog().pbCancel_Click();
    EXPECT_FALSE(mw.exitDialogLoaded());
}

TEST_F(MainWindowTest, LeaveSequence)
{
    struct Case {
        const char* how;
        int pluginState;
        bool connected;
        double waited;      // the plug-in's quarter second, and the leave frame's own pause
        QStringList plugin; // what the plug-in heard before the reset
        int leaveFrames;
        QStringList order;
    };
    const Case cases[] = {
        {"plug-in, connected",
         1,
         true,
         0.25 + 0.4,
         {"UpdataMyProp(0)"},
         1,
         {"wait 0.25: saved 1, frames 0, connected 1", "wait 0.4: saved 1, frames 1, connected 1"}},
        {"no plug-in, connected",
         0,
         true,
         0.4,
         {},
         1,
         {"wait 0.4: saved 0, frames 1, connected 1"}},
        {"plug-in, link down",
         1,
         false,
         0.25,
         {"UpdataMyProp(0)"},
         0,
         {"wait 0.25: saved 1, frames 0, connected 1"}},
        {"no plug-in, link down", -1, false, 0, {}, 0, {}},
    };
    startOn();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        restore();
        client.rewards.plugin.Prop_GameDllState = static_cast<std::int16_t>(k.pluginState);
        scriptedPlugin(client).calls.clear();
        if (k.connected)
            socket->accept();
        p.tick.LinkWatchOn = true;
        p.tick.LinkWatchTicks = 7;
        p.GameRunning = true;
        p.Connected = true;
        mw.PlayStartCountdown(kCountdownPageMs);
        const double before = clock().waitedSeconds();
        // What had happened by each wait: the plug-in's save comes before its quarter second,
        // the leave frame after it and before the reset.
        QStringList order;
        clock().duringWait = [&](double seconds) {
            order << QStringLiteral("wait %1: saved %2, frames %3, connected %4")
                         .arg(seconds)
                         .arg(scriptedPlugin(client).calls.contains("UpdataMyProp(0)"))
                         .arg(socket->writes.size())
                         .arg(p.Connected);
        };
        client.rewards.exchange.ImgJadeExch_MouseUp();
        ASSERT_TRUE(client.rewards.exchange.ExchangeWindow().isVisible());
        mw.ToggleExitDialog();
        mw.ExitDialog().pbCloseMe_Click();
        clock().duringWait = nullptr;
        EXPECT_EQ(order, k.order);

        EXPECT_DOUBLE_EQ(clock().waitedSeconds() - before, k.waited);
        const QStringList heard = scriptedPlugin(client).calls;
        for (const QString& call : k.plugin)
            EXPECT_TRUE(heard.contains(call));
        if (k.pluginState <= 0) {
            EXPECT_FALSE(heard.contains("UpdataMyProp(0)"));
        }
        EXPECT_EQ(socket->takeWrites().size(), static_cast<std::size_t>(k.leaveFrames));
        EXPECT_FALSE(p.tick.LinkWatchOn && k.connected);
        EXPECT_FALSE(p.GameRunning);
        EXPECT_FALSE(p.Connected);
        EXPECT_EQ(p.c.mainwindow.CountdownAnimOn(), 0);
        EXPECT_EQ(client.match.ExitRequested, -1);
        EXPECT_FALSE(mw.exitDialogLoaded());
        EXPECT_TRUE(client.mainForm().isMinimized());
        EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kRestored});
        EXPECT_FALSE(client.rewards.exchange.ExchangeWindow().isVisible());
    }
}

TEST_F(MainWindowTest, LeaveWithoutALobbyEndsTheProgram)
{
    startOn();
    lobby.unbind();
    mw.ToggleExitDialog();
    EXPECT_EQ(endStatus([&] { mw.ExitDialog().pbCloseMe_Click(); }), 0);
}

TEST_F(MainWindowTest, RulesWindowShowsTheFileWhole)
{
    struct Case {
        const char* file;
        std::optional<QByteArray> bytes;
        QString shown;
    };
    const Case cases[] = {
        {"GBK text with sections and line breaks",
         QByteArray("[\xb9\xe6\xd4\xf2]\r\nkey=\xc5\xc6 1"), "[规则]\r\nkey=牌 1"},
        {"empty", QByteArray(), ""},
        {"missing", std::nullopt, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        const QString path = dir.filePath("rule.ini");
        QFile::remove(path);
        if (k.bytes)
            writeRules(path, *k.bytes);
        // A window of its own each time: the file is read once per window.
        rule window(client);
        EXPECT_EQ(window.Label1.Caption(), "规则");
        EXPECT_EQ(window.Label2.Caption(), k.shown);
        EXPECT_TRUE(window.Label2.WordWrap());
    }
}
