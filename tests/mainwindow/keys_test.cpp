// The keys at the table: the boss key of every handler, the plug-in's keys, Esc, Alt then C.
#include "main_window_fixture.h"
#include "rewards/jade_exchange.h"

#include <QApplication>
#include <functional>

namespace {

constexpr int kEsc = 27, kAlt = 18, kC = 67, kF1 = 112, kF2 = 113, kF6 = 117;

const QString kActive = "BossKeyActive", kCard = "unload Information",
              kChatSound = "hide Talk huifu VosSet", kExit = "unload frmExit",
              kSheets = "hide Hero Score rule", kEmoticons = "hide frmBiaoqing",
              kTurn = "TurnSeconds 0", kMinimise = "minimise MainForm", kPluginF1 = "plug-in F1",
              kLobby = "minimise lobby", kChat = "hide Talk huifu";

} // namespace

TEST_F(MainWindowTest, BossKeyOfEveryHandler)
{
    struct Case {
        const char* handler;
        std::function<void(MainWindow&)> press;
        QStringList steps;
        int turnSeconds; // after the key, from 10
        int pluginF1s;   // F1s the plug-in hears (forwarding and the boss key's own step)
    };
    const Case cases[] = {
        {"Chat_KeyDown",
         [](MainWindow& m) { m.Chat_KeyDown(kF1, 0); },
         {kActive, kCard, kChatSound, kExit, kSheets, kEmoticons, kTurn, kMinimise, kLobby},
         0,
         1},
        {"Sysmsg_KeyDown",
         [](MainWindow& m) { m.Sysmsg_KeyDown(1, kF1, 0); },
         {kActive, kCard, kChatSound, kExit, kSheets, kTurn, kEmoticons, kPluginF1, kMinimise,
          kLobby},
         0,
         1},
        {"Pic1_KeyDown",
         [](MainWindow& m) { m.Pic1_KeyDown(kF1, 0); },
         {kActive, kCard, kChatSound, kExit, kSheets, kMinimise, kPluginF1, kTurn, kLobby},
         0,
         1},
        {"Pic2_KeyDown",
         [](MainWindow& m) { m.Pic2_KeyDown(kF1, 0); },
         {kActive, kCard, kChatSound, kExit, kSheets, kTurn, kPluginF1, kMinimise, kLobby},
         0,
         1},
        {"Form_KeyDown",
         [](MainWindow& m) { m.Form_KeyDown(kF1, 0); },
         {kActive, kCard, kChat, kMinimise, kLobby},
         10,
         1},
    };
    startOn();
    client.rewards.plugin.Prop_GameDllState = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.handler);
        restore();
        mw.BossKeyActive = 0;
        client.ownPlay.SetTurnSeconds(10);
        showPopUps();
        mw.ToggleExitDialog();
        ASSERT_TRUE(mw.exitDialogLoaded());
        scriptedPlugin(client).calls.clear();
        steps.clear();

        k.press(mw);
        EXPECT_EQ(steps, k.steps);
        EXPECT_EQ(mw.BossKeyActive, -1);
        EXPECT_EQ(client.ownPlay.TurnSeconds(), k.turnSeconds);
        EXPECT_EQ(scriptedPlugin(client).calls.count("SetKeyDown(112)"), k.pluginF1s);
        EXPECT_TRUE(client.mainForm().isMinimized());
        EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kMinimised});
        EXPECT_FALSE(client.chat.talk().isVisible());
        EXPECT_FALSE(client.chat.phrases().isVisible());
        // Each window only where the handler's steps name it.
        EXPECT_EQ(mw.exitDialogLoaded(), !k.steps.contains(kExit));
        EXPECT_EQ(client.vosSet().isVisible(), !k.steps.contains(kChatSound));
        EXPECT_EQ(mw.RulesWindow().isVisible(), !k.steps.contains(kSheets));
        EXPECT_EQ(client.settlement.Score().isVisible(), !k.steps.contains(kSheets));
        EXPECT_EQ(client.chat.emoticons().isVisible(), !k.steps.contains(kEmoticons));
    }
}

TEST_F(MainWindowTest, RestoringAfterTheBossKeyGivesEightSecondTurns)
{
    startOn();
    client.ownPlay.SetTurnSeconds(14);
    mw.Pic1_KeyDown(kF1, 0);
    EXPECT_EQ(client.ownPlay.TurnSeconds(), 0);
    restore();
    p.Form_Resize();
    EXPECT_EQ(client.ownPlay.TurnSeconds(), 8);
    EXPECT_EQ(mw.BossKeyActive, 0);
}

TEST_F(MainWindowTest, BossKeyBeforeAnyPopUpMakesThemHidden)
{
    // The rules window is made hidden, and rule.ini thereby read once.
    QFile file(dir.filePath("rule.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first");
    file.close();
    startOn();
    mw.Pic1_KeyDown(kF1, 0);
    EXPECT_FALSE(mw.RulesWindow().isVisible());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("second");
    file.close();
    mw.AnNiu_Click(7);
    EXPECT_EQ(mw.RulesWindow().Label2.Caption(), "first");
}

TEST_F(MainWindowTest, PluginKeysReachThePluginByHandler)
{
    struct Case {
        const char* how;
        std::function<void(MainWindow&)> press;
        bool chatFocus;
        QStringList heard;
    };
    const Case cases[] = {
        {"F2 in the chat box",
         [](MainWindow& m) { m.Chat_KeyDown(kF2, 0); },
         true,
         {"SetKeyDown(113)"}},
        {"F6 in the chat box",
         [](MainWindow& m) { m.Chat_KeyDown(kF6, 0); },
         true,
         {"SetKeyDown(117)"}},
        {"F2 previewed, chat box focused", [](MainWindow& m) { m.Form_KeyDown(kF2, 0); }, true, {}},
        {"F2 previewed elsewhere",
         [](MainWindow& m) { m.Form_KeyDown(kF2, 0); },
         false,
         {"SetKeyDown(113)"}},
        {"F2 on the table", [](MainWindow& m) { m.Pic1_KeyDown(kF2, 0); }, false, {}},
        {"Esc on the table",
         [](MainWindow& m) { m.Pic1_KeyDown(kEsc, 0); },
         false,
         {"setbankstate(2)"}},
    };
    startOn();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        client.rewards.plugin.Prop_GameDllState = 1;
        if (k.chatFocus) {
            restore();
            ui().Chat->show();
            client.mainForm().activateWindow();
            ui().Chat->setFocus();
            QCoreApplication::processEvents();
            if (!ui().Chat->hasFocus())
                continue; // the platform gives no focus
        } else {
            ui().Chat->clearFocus();
        }
        scriptedPlugin(client).calls.clear();
        k.press(mw);
        EXPECT_EQ(scriptedPlugin(client).calls, k.heard);
        mw.UnloadExitDialog();
    }
    // Without the plug-in nothing is forwarded, and F1 still hides the game.
    client.rewards.plugin.Prop_GameDllState = 0;
    scriptedPlugin(client).calls.clear();
    mw.Chat_KeyDown(kF1, 0);
    EXPECT_TRUE(scriptedPlugin(client).calls.isEmpty());
    EXPECT_EQ(mw.BossKeyActive, -1);
}

TEST_F(MainWindowTest, AltThenCOpensTheChatHistory)
{
    struct Case {
        const char* keys;
        std::vector<int> codes;
        bool opens;
    };
    const Case cases[] = {
        {"Alt C", {kAlt, kC}, true},           {"C Alt", {kC, kAlt}, true},
        {"Alt Esc C", {kAlt, kEsc, kC}, true}, {"Alt F1 C", {kAlt, kF1, kC}, false},
        {"Alt X C", {kAlt, 88, kC}, false},    {"Alt Alt", {kAlt, kAlt}, false},
    };
    startOn();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keys);
        restore();
        client.chat.talk().hide();
        mw.UnloadExitDialog();
        client.chat.AltCKeys = {0, 0};
        for (int code : k.codes)
            mw.Pic1_KeyDown(code, 0);
        EXPECT_EQ(client.chat.talk().isVisible(), k.opens);
        if (k.opens) {
            EXPECT_EQ(client.chat.AltCKeys, (std::array<int, 2>{0, 0}));
        }
    }
}

// The chat button shows and hides the chat history, pinned on top over the table.
void expectTalkPlaced(Client& client, bool full)
{
    MainWindow& mw = client.mainwindow;
    mw.AnNiu_Click(1);
    ui::Form& talk = client.chat.talk();
    ASSERT_TRUE(talk.isVisible());
    EXPECT_TRUE(talk.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const MainForm& main = client.mainForm();
    const QRect t = main.Pic1.geometry();
    const double top = main.y() + t.y() + (full ? 0.66 : 0.60) * t.height();
    const double left = main.x() + t.x() + (full ? 0.30 : 0.27) * t.width();
    EXPECT_NEAR(talk.y(), top, 0.5);
    EXPECT_NEAR(talk.x(), left, 0.5);
    mw.AnNiu_Click(1);
    EXPECT_FALSE(talk.isVisible());
}

TEST_F(MainWindowTest, TalkIsPinnedOverTheTable)
{
    startOn();
    expectTalkPlaced(client, true);
}

TEST_F(MainWindowTest, TalkIsPinnedOverTheSmallTable)
{
    startOn({800, 600});
    expectTalkPlaced(client, false);
}

TEST_F(MainWindowTest, EscClosesThePanelOnTopOrTogglesTheExitDialog)
{
    startOn();
    client.mainForm().show();
    // The match list panel is hidden and the chain goes on to the dialog.
    ui().Pic_matchDetail->show();
    mw.Pic1_KeyDown(kEsc, 0);
    EXPECT_FALSE(ui().Pic_matchDetail->isVisibleTo(&client.mainForm().Pic1));
    ASSERT_TRUE(mw.exitDialogLoaded());
    EXPECT_TRUE(mw.ExitDialog().isVisible());
    // A second Esc hides the dialog, keeping it loaded.
    mw.Pic1_KeyDown(kEsc, 0);
    EXPECT_TRUE(mw.exitDialogLoaded());
    EXPECT_FALSE(mw.ExitDialog().isVisible());
    // Pic2 leaves the match panel alone.
    ui().Pic_matchDetail->show();
    mw.Pic2_KeyDown(kEsc, 0);
    EXPECT_TRUE(ui().Pic_matchDetail->isVisibleTo(&client.mainForm().Pic1));
    EXPECT_TRUE(mw.ExitDialog().isVisible());
    // A rewards panel on top takes the Esc instead of the dialog.
    mw.Pic2_KeyDown(kEsc, 0);
    ui().Pic_chipinfo->show();
    mw.Pic1_KeyDown(kEsc, 0);
    EXPECT_FALSE(ui().Pic_chipinfo->isVisibleTo(&client.mainForm().Pic1));
    EXPECT_FALSE(mw.ExitDialog().isVisible());
}

// Esc with the match detail panel open, then F1, pressed on the table surface: the full-size table
// takes them in Pic1_KeyDown, the small one in Pic2_KeyDown, which leaves the match panels alone.
class TableSurfaceKeys : public MainWindowTest {
protected:
    void press(QSize screen, bool panelStays, const QStringList& bossSteps)
    {
        startOn(screen);
        client.mainForm().show();
        client.rewards.plugin.Prop_GameDllState = 1;
        ui::Surface& pic1 = client.mainForm().Pic1;
        ui().Pic_matchDetail->show();
        QTest::keyClick(&pic1, Qt::Key_Escape);
        EXPECT_EQ(ui().Pic_matchDetail->isVisibleTo(&pic1), panelStays);
        ASSERT_TRUE(mw.exitDialogLoaded());
        EXPECT_TRUE(mw.ExitDialog().isVisible());
        steps.clear();
        QTest::keyClick(&pic1, Qt::Key_F1);
        EXPECT_EQ(steps, bossSteps);
    }
};

TEST_F(TableSurfaceKeys, TheFullSizeTableTakesThemInPic1sHandler)
{
    press({1280, 1024}, false,
          {kActive, kCard, kChatSound, kExit, kSheets, kMinimise, kPluginF1, kTurn, kLobby});
}

TEST_F(TableSurfaceKeys, TheSmallTableTakesThemInPic2sHandler)
{
    press({800, 600}, true,
          {kActive, kCard, kChatSound, kExit, kSheets, kTurn, kPluginF1, kMinimise, kLobby});
}

// A window that shows takes the keyboard: Esc pressed while it is open stays in it and never
// reaches the table. Closed, it gives the keyboard back to the table, where Esc opens the exit
// dialog; that dialog leaves the keyboard at the table, so that a second Esc closes it again.
TEST_F(MainWindowTest, AShownWindowTakesTheKeysAndGivesThemBack)
{
    struct Case {
        const char* window;
        std::function<void(Client&)> toggle; // opens or closes it as the player does
        std::function<QWidget&(Client&)> form;
    };
    const Case cases[] = {
        {"VosSet", [](Client& c) { c.mainwindow.AnNiu_Click(3); }, // the settings button
         [](Client& c) -> QWidget& { return c.vosSet(); }},
        {"rule", [](Client& c) { c.mainwindow.AnNiu_Click(7); }, // the rules button
         [](Client& c) -> QWidget& { return c.mainwindow.RulesWindow(); }},
        {"exchangeFrm", [](Client& c) { c.rewards.exchange.ImgJadeExch_MouseUp(); },
         [](Client& c) -> QWidget& { return c.rewards.exchange.ExchangeWindow(); }},
    };
    startOn();
    MainForm& main = client.mainForm();
    main.show();
    main.Pic1.setFocus(); // as a click on the table leaves it
    ASSERT_TRUE(hasKeyboard(main));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.window);
        k.toggle(client);
        ASSERT_TRUE(hasKeyboard(k.form(client)));
        press(Qt::Key_Escape);
        EXPECT_FALSE(exitShown());
        EXPECT_TRUE(k.form(client).isVisible());

        k.toggle(client);
        ASSERT_TRUE(hasKeyboard(main));
        EXPECT_EQ(QApplication::focusWidget(), &main.Pic1);
        press(Qt::Key_Escape);
        ASSERT_TRUE(exitShown());
        EXPECT_EQ(QApplication::activeWindow(), &main);
        press(Qt::Key_Escape);
        EXPECT_FALSE(exitShown());
        EXPECT_TRUE(mw.exitDialogLoaded()); // hidden, not unloaded
    }
}

// A click anywhere on the table's window leaves the keys with the table: on the dark surround of
// the full-screen table, on the frame and the title bar of the framed one. A click on a part of a
// window over the table that takes no keys itself gives that window the keys.
class ClickBesideTheTable : public MainWindowTest {
protected:
    // A click on the window's own surface, beside the table: `at` is a point of the window
    // outside the table surface.
    void expectKeysWithTheTable(QSize screen, const std::function<QPoint(const MainForm&)>& at)
    {
        startOn(screen);
        MainForm& main = client.mainForm();
        main.show();
        const QPoint click = at(main);
        ASSERT_TRUE(main.rect().contains(click));
        ASSERT_FALSE(main.Pic1.geometry().contains(click));
        mw.AnNiu_Click(7); // the rules window takes the keys
        rule& rules = mw.RulesWindow();
        ASSERT_TRUE(hasKeyboard(rules));
        QTest::mouseClick(&main.FormArea, Qt::LeftButton, {}, click);
        ASSERT_TRUE(hasKeyboard(main));
        EXPECT_EQ(QApplication::focusWidget(), &main.Pic1);
        press(Qt::Key_Escape);
        EXPECT_TRUE(exitShown()) << "Esc after a click beside the table";
        press(Qt::Key_Escape);
        ASSERT_FALSE(exitShown());

        // Back to the rules window by a click on it.
        QTest::mouseClick(&rules, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(hasKeyboard(rules));
        rules.hide();
        EXPECT_TRUE(hasKeyboard(main));
    }
};

// A click anywhere on the table's window leaves the keys with the table: on the dark surround of
// the full-screen table, on the title bar of the framed one.
TEST_F(ClickBesideTheTable, OnTheSurroundOfTheFullScreenTable)
{
    expectKeysWithTheTable({1366, 768}, [](const MainForm& main) {
        // Wherever the table lies in the screen's window, some of the window is beside it.
        const QRect table = main.Pic1.geometry();
        return table.left() > 0  ? QPoint(table.left() / 2, table.center().y())
               : table.top() > 0 ? QPoint(table.center().x(), table.top() / 2)
                                 : QPoint(table.center().x(), (table.bottom() + main.height()) / 2);
    });
}

TEST_F(ClickBesideTheTable, OnTheTitleBarOfTheFramedWindow)
{
    expectKeysWithTheTable({1280, 1024}, [](const MainForm& main) {
        return QPoint(main.Pic1.geometry().center().x(), main.Pic1.geometry().top() / 2);
    });
}

// Keys that reach the exit dialog all the same (a click gave it the keyboard) act at the table, as
// the table surface of that screen takes them: the dialog's own Esc closes it.
class ExitDialogKeys : public MainWindowTest {
protected:
    // Started on that screen, the exit dialog opened by Esc at the table, closed by Esc in it and
    // opened again.
    frmExit& openedOn(QSize screen)
    {
        startOn(screen);
        client.mainForm().show();
        ui::Surface& table = client.mainForm().Pic1;
        QTest::keyClick(&table, Qt::Key_Escape);
        frmExit& dialog = mw.ExitDialog();
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog.Surface, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        QTest::keyClick(&table, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        steps.clear();
        return dialog;
    }
};

// F1 in the chat history is the boss key too. The history, shown, gives its list the keyboard,
// where Alt then C closes it.
TEST_F(ExitDialogKeys, OnTheFullSizeTableWithTheHistory)
{
    frmExit& dialog = openedOn({1280, 1024});
    ASSERT_TRUE(dialog.isVisible());
    MainForm& main = client.mainForm();
    // Alt in the dialog, then C at the table: the pair is the table's.
    QTest::keyClick(&dialog.Surface, Qt::Key_Alt);
    QTest::keyClick(&main.Pic1, Qt::Key_C);
    Talk& history = client.chat.talk();
    ASSERT_TRUE(history.isVisible());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == history.Text1.get(); }, 10000));
    QTest::keyClick(history.Text1.get(), Qt::Key_F1);
    EXPECT_EQ(steps, QStringList({kActive, kCard, kChatSound, kExit, kSheets, kMinimise, kPluginF1,
                                  kTurn, kLobby}));
    EXPECT_FALSE(history.isVisible());
    EXPECT_FALSE(mw.exitDialogLoaded());

    // Alt then C: opened at the table, closed in the history.
    QTest::keyClick(&main.Pic1, Qt::Key_Alt);
    QTest::keyClick(&main.Pic1, Qt::Key_C);
    ASSERT_TRUE(history.isVisible());
    QTest::keyClick(history.Text1.get(), Qt::Key_Alt);
    QTest::keyClick(history.Text1.get(), Qt::Key_C);
    EXPECT_FALSE(history.isVisible());
}

// On the small table the dialog's keys go to the small table's handler: its boss key.
TEST_F(ExitDialogKeys, OnTheSmallTable)
{
    frmExit& dialog = openedOn({800, 600});
    ASSERT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog.Surface, Qt::Key_F1);
    EXPECT_EQ(steps, QStringList({kActive, kCard, kChatSound, kExit, kSheets, kTurn, kPluginF1,
                                  kMinimise, kLobby}));
    EXPECT_FALSE(mw.exitDialogLoaded());
}
