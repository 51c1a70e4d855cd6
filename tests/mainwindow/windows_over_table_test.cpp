// The windows shown over the table are owned by the main window: shown, each is transient for it,
// so that a window manager keeps it above the table (also above a table that fills the screen),
// whether or not it takes the keyboard.
#include "main_window_fixture.h"
#include "match/bag_window.h"
#include "net/commands.h"
#include "platform/window_bus.h"
#include "rewards/jade_exchange.h"
#include "session/other_exit.h"
#include "session/reconnect_window.h"

#include <QApplication>
#include <QWindow>

#include <functional>
#include <utility>

TEST_F(MainWindowTest, EveryWindowOverTheTableIsTransientForTheMainWindow)
{
    startOn({800, 600});
    MainForm& main = client.mainForm();
    main.show();
    ASSERT_NE(main.windowHandle(), nullptr);

    showPopUps();
    mw.ToggleExitDialog(false);
    client.settlement.Information().show();
    client.rewards.exchange.ExchangeWindow().show();
    client.match.Goods().show();
    client.otherExit().show();
    client.session.LoadReconnectWindow();
    client.session.reconnectWindow()->show();
    client.chat.ShowSpeakBox(2);
    // Pinned on top, the history's native window is made anew.
    client.chat.PlaceTalkWindow();

    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &main || !qobject_cast<ui::Form*>(window) || !window->isVisible())
            continue;
        shown << window->objectName();
        ASSERT_NE(window->windowHandle(), nullptr) << window->objectName().toStdString();
        EXPECT_EQ(window->windowHandle()->transientParent(), main.windowHandle())
            << window->objectName().toStdString();
    }
    shown.sort();
    EXPECT_EQ(shown, QStringList({"FrmGoods", "Hero", "Information", "Score", "Talk", "VosSet",
                                  "exchangeFrm", "frmBiaoqing", "frmExit", "frmOtherExit",
                                  "frmReconnect", "frmSpeakBox", "huifu", "rule"}));
}

// The small table fills the screen in full screen, its normal state: every restore brings it back
// there, also a restore by the window manager, which leaves the full-screen state aside. The large
// table comes back to its normal state.
class TableRestore : public MainWindowTest {
protected:
    void expectEveryRestoreNormal(QSize screen)
    {
        startOn(screen);
        MainForm& main = client.mainForm();
        const bool small = screen.width() < MainForm::kDesignWidth;
        EXPECT_EQ(main.fillsScreen(), small);
        const auto normal = [&main, small] {
            return !main.isMinimized() && main.isFullScreen() == small && !main.isMaximized() &&
                   main.isNormalState();
        };
        EXPECT_TRUE(normal()) << "shown";

        const std::pair<const char*, std::function<void()>> restores[] = {
            {"the lobby", [this] { p.subwndproc(WM_SYSCOMMAND, SC_RESTORE, 0); }},
            {"the window manager", [&main] { main.setWindowState(Qt::WindowNoState); }},
            {"the next hand's prompt",
             [this] {
                 deliver(serverFrame(cmd::ContinuePrompt, 15, {0, 0, 0, 2}));
             }},
            {"the other player's leaving prompt", [this] { client.otherExit().imgCancel_Click(); }},
        };
        for (const auto& [by, restore] : restores) {
            main.minimise();
            EXPECT_TRUE(main.isMinimized()) << by;
            EXPECT_FALSE(main.isNormalState()) << by;
            restore();
            EXPECT_TRUE(normal()) << "restored by " << by;
        }
    }
};

TEST_F(TableRestore, TheSmallTableComesBackToFullScreen)
{
    expectEveryRestoreNormal({800, 600});
}

TEST_F(TableRestore, TheLargeTableComesBackToItsNormalState)
{
    expectEveryRestoreNormal({1280, 1024});
}
