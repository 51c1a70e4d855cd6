// The main window minimised and restored, and closed.
#include "startup_fixture.h"
#include "support/own_play_probe.h"

#include <QTimer>
#include <QWidget>

namespace {

// A speech bubble as the chat shows it: a top-level window called "speakbox" with its fade timer.
struct SpeakBox {
    SpeakBox()
    {
        window.setWindowTitle(QStringLiteral("speakbox"));
        fade.setObjectName(QStringLiteral("tmrFadeIn"));
        fade.setParent(&window);
        fade.start(1000);
        window.show();
    }
    QWidget window;
    QTimer fade;
};

class ShutdownTest : public StartupTest {
protected:
    ShutdownTest()
    {
        EXPECT_EQ(start(line()), -1);
        lobbyMessages(1);
    }
};

} // namespace

TEST_F(ShutdownTest, MinimisingHidesTheSpeechBubbles)
{
    SpeakBox box;
    client.mainForm().showMinimized();
    p.Form_Resize();
    EXPECT_FALSE(box.window.isVisible());
    EXPECT_TRUE(lobbyMessages().empty());
}

TEST_F(ShutdownTest, RestoringMinimisesTheLobbyAndEndsTheBossKey)
{
    client.mainwindow.BossKeyActive = -1;
    OwnPlayProbe::timeoutCount(client.ownPlay) = 4;
    client.ownPlay.SetTurnSeconds(30);
    client.rewards.plugin.Prop_GameDllState = 1;
    MainForm& form = client.mainForm();
    form.showMinimized();
    QCoreApplication::processEvents();
    form.showNormal(); // the window's state change runs Form_Resize
    QCoreApplication::processEvents();
    EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kMinimised});
    EXPECT_EQ(client.ownPlay.TurnSeconds(), 8);
    EXPECT_EQ(client.mainwindow.BossKeyActive, 0);
    EXPECT_EQ(client.ownPlay.TimeoutCount(), 0);
    EXPECT_TRUE(scriptedPlugin(client).calls.contains("FixBuffPos"));
}

TEST_F(ShutdownTest, RestoringAfterTheFirstHandFadesTheBubblesOut)
{
    SpeakBox box;
    p.Form_Resize();
    EXPECT_TRUE(box.window.isVisible()) << "no hand played yet: the bubbles stay";
    client.settlement.juNum = 1;
    p.Form_Resize();
    EXPECT_FALSE(box.window.isVisible());
    EXPECT_FALSE(box.fade.isActive());
    EXPECT_EQ(box.window.windowOpacity(), 0);
    EXPECT_TRUE(box.window.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ShutdownTest, ClosingTheWindowEndsTheProgram)
{
    client.rewards.plugin.Prop_GameDllState = 1;
    EXPECT_TRUE(p.lobby.MainWindowBinding.isBound());
    EXPECT_EQ(endStatus([&] { p.Form_Unload(); }), 0);
    EXPECT_FALSE(p.lobby.MainWindowBinding.isBound())
        << "no lobby message reaches a closing window";
    EXPECT_TRUE(scriptedPlugin(client).calls.contains("InitExit(1)"));
}

TEST_F(ShutdownTest, ClosingWithoutThePluginDoesNotCallIt)
{
    EXPECT_EQ(endStatus([&] { p.Form_Unload(); }), 0);
    EXPECT_TRUE(scriptedPlugin(client).calls.filter("InitExit").isEmpty());
}
