// The windows shown over the table are owned by the main window: shown, each is transient for it,
// so that a window manager keeps it above the table (also above a table that fills the screen),
// whether or not it takes the keyboard.
#include "main_window_fixture.h"
#include "match/bag_window.h"
#include "rewards/jade_exchange.h"
#include "session/other_exit.h"
#include "session/reconnect_window.h"

#include <QApplication>
#include <QWindow>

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
