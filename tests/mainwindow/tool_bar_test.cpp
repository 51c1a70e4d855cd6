// The tool bar: pictures by scale, hovers and their reset, the buttons' actions, the start
// button's states.
#include "main_window_fixture.h"

#include <QLineEdit>

namespace {

// A point of the table far from every button and tile.
constexpr double kBareX = 5, kBareY = 300;

struct Scale {
    const char* name;
    QSize screen;
    std::array<int, 9> normal;
    std::array<int, 9> hover;
};

const Scale kScales[] = {
    {"full",
     {1280, 1024},
     {101, 103, 105, 109, 111, 113, 115, 117, 119},
     {102, 104, 106, 110, 112, 114, 116, 118, 120}},
    // Small pictures, but the send button keeps its full-size pair.
    {"small",
     {800, 600},
     {101, 381, 383, 387, 389, 391, 393, 395, 397},
     {102, 382, 384, 388, 390, 392, 394, 396, 398}},
};

class ToolBarScaleTest : public MainWindowTest, public ::testing::WithParamInterface<Scale> {};

} // namespace

TEST_P(ToolBarScaleTest, HoverPicturesAndTheirReset)
{
    const Scale& k = GetParam();
    startOn(k.screen);
    for (int j = 0; j < 9; ++j) {
        SCOPED_TRACE(j);
        mw.AnNiu_MouseMove(j);
        EXPECT_EQ(ui().AnNiu[j].PictureId(), k.hover[static_cast<std::size_t>(j)]);
        EXPECT_EQ(mw.ButtonHover[static_cast<std::size_t>(j)], -1);
    }
    mw.Pic1_MouseMove(0, 0, kBareX, kBareY);
    for (int j = 0; j < 9; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(ui().AnNiu[j].PictureId(), k.normal[static_cast<std::size_t>(j)]);
        EXPECT_EQ(mw.ButtonHover[static_cast<std::size_t>(j)], 0);
    }
    // After the first press the start button shows the continue pair, even in hand 0.
    mw.AnNiuState[2] = 0;
    mw.AnNiu_Click(2);
    mw.AnNiu_MouseMove(2);
    EXPECT_EQ(ui().AnNiu[2].PictureId(), k.hover[2] + 2);
    mw.Pic1_MouseMove(0, 0, kBareX, kBareY);
    EXPECT_EQ(ui().AnNiu[2].PictureId(), k.normal[2] + 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, ToolBarScaleTest, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, StartButtonStates)
{
    struct Case {
        const char* state;
        int used;      // AnNiuState(2)
        int dissolved; // the table broke up
        bool readies;  // the player is marked ready
        bool leaves;   // back to the lobby
    };
    const Case cases[] = {
        {"allowed", 0, 0, true, false},
        {"used", -1, 0, false, false},
        {"allowed, table broken up", 0, -1, false, true},
        {"used, table broken up", -1, -1, false, true},
    };
    startOn();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        restore();
        mw.AnNiuState[2] = k.used;
        mw.LeaveOnStart = k.dissolved;
        mw.ReadyPressed = 0;
        ui().OK[0].setVisible(false);
        p.c.ownPlay.ContinueCountdown.On = true;
        mw.AnNiu_Click(2);
        EXPECT_EQ(mw.ReadyPressed != 0, k.readies);
        EXPECT_EQ(ui().OK[0].Visible(), k.readies);
        EXPECT_EQ(p.c.ownPlay.ContinueCountdown.On, !k.readies && !k.leaves);
        // No frame leaves: the ready reply waits for the closing stages.
        EXPECT_TRUE(socket->takeWrites().empty());
        if (k.readies) {
            EXPECT_EQ(mw.AnNiuState[2], -1);
            EXPECT_EQ(mw.FirstStartPending, 0);
            EXPECT_TRUE(client.rewards.sequence[RewardSequence::Stage::Closing].on);
            EXPECT_EQ(client.rewards.bets.ChipText, "0") << "the bet refreshed: no cigarettes held";
        }
        EXPECT_EQ(client.mainForm().isMinimized(), k.leaves);
        EXPECT_EQ(lobbyMessages(k.leaves ? 1 : 0),
                  k.leaves ? std::vector<Posted>{kRestored} : std::vector<Posted>{});
    }
}

TEST_F(MainWindowTest, StartButtonWithoutALobbyEndsTheProgram)
{
    startOn();
    mw.LeaveOnStart = -1;
    lobby.unbind();
    EXPECT_EQ(endStatus([&] { mw.AnNiu_Click(2); }), 0);
}

TEST_F(MainWindowTest, StartButtonStartsTheSeatShuffle)
{
    startOn();
    p.c.mainwindow.ShowLoginAdPage(QStringLiteral("http://127.0.0.1:1/ad"));
    p.c.mainwindow.ArmSeatShuffle();
    mw.SeatShufflePending = -1;
    for (int i = 0; i < 3; ++i) // the caption's cycle at its fourth text
        mw.NextShuffleText();
    mw.AnNiuState[2] = 0;
    mw.AnNiu_Click(2);
    EXPECT_TRUE(p.c.mainwindow.SeatShuffleShown());
    EXPECT_FALSE(p.c.mainwindow.SeatShuffleArmed());
    EXPECT_EQ(ui().LblShuffle.Caption(), "正在随机换座中..");
    EXPECT_EQ(mw.TimerShuffle.interval(), 300);
    EXPECT_EQ(ui().WebBrowser2.LocationURL(), p.c.mainwindow.ShufflePageUrl());
    EXPECT_TRUE(ui().WebBrowser2.Visible());
    for (const SeatRecord& seat : client.table.hands.custom)
        EXPECT_EQ(seat.seat, 0);
}

TEST_F(MainWindowTest, WindowButtonsToggleTheirWindows)
{
    startOn();
    restore();
    client.rewards.plugin.Prop_GameDllState = 1;
    struct Case {
        int button;
        QWidget* window;
        bool closesBank;
    };
    const Case cases[] = {
        {3, &client.vosSet(), true},
        {5, &client.settlement.Score(), true},
        {6, &client.settlement.Hero(), true},
        {7, &mw.RulesWindow(), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        scriptedPlugin(client).calls.clear();
        mw.AnNiu_Click(k.button);
        EXPECT_TRUE(k.window->isVisible());
        mw.AnNiu_Click(k.button);
        EXPECT_FALSE(k.window->isVisible());
        EXPECT_EQ(scriptedPlugin(client).calls.count("setbankstate(2)"), k.closesBank ? 2 : 0);
    }
    // The record and history windows never show together.
    mw.AnNiu_Click(5);
    mw.AnNiu_Click(6);
    EXPECT_FALSE(client.settlement.Score().isVisible());
    EXPECT_TRUE(client.settlement.Hero().isVisible());
    mw.AnNiu_Click(5);
    EXPECT_FALSE(client.settlement.Hero().isVisible());
    // The rules window is centred on the main window at every opening.
    rule& rules = mw.RulesWindow();
    rules.hide();
    rules.move(0, 0);
    mw.AnNiu_Click(7);
    const MainForm& main = client.mainForm();
    EXPECT_EQ(rules.x(), (main.width() - rules.width()) / 2 + main.x());
    EXPECT_EQ(rules.y(), (main.height() - rules.height()) / 2 + main.y());
}

TEST_F(MainWindowTest, HideButtonIsABossKey)
{
    startOn();
    showPopUps();
    client.ownPlay.SetTurnSeconds(10);
    mw.AnNiu_Click(4);
    for (QWidget* w : popUps())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(client.mainForm().isMinimized());
    EXPECT_EQ(mw.BossKeyActive, -1);
    EXPECT_EQ(client.ownPlay.TurnSeconds(), 10);
    EXPECT_EQ(lobbyMessages(1), std::vector<Posted>{kMinimised});
}

TEST_F(MainWindowTest, SendButtonSendsOnlyAtTheTable)
{
    startOn();
    QLineEdit& box = *ui().Chat;
    box.setText(QStringLiteral("你好"));
    p.InGame = false;
    mw.AnNiu_Click(0);
    EXPECT_EQ(box.text(), QStringLiteral("你好")) << "nothing sent away from the table";
    p.InGame = true;
    mw.AnNiu_Click(0);
    EXPECT_TRUE(box.text().isEmpty()) << "the line was sent";
}
