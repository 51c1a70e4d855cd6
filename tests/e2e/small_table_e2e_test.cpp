// The small table fills the screen and stays so: without a window manager, under Openbox, and
// under IceWM and JWM, whose task bars take the screen's bottom. Once the table is complete, after
// 隐藏 and the lobby's restore, after 隐藏 and a restore from the task bar, after a speech bubble
// has shown and faded, and after the rules window was opened and closed, the table window is in
// the window manager's full-screen state, covers the whole screen, and no window of another
// program (a task bar, a tray, a panel) is over it: neither in the X server's stacking nor on the
// screen, where 退出 shows as it did at first. A program the player turns to comes above the
// table, and the table comes back whole from it. 退出 on its tool bar opens the exit dialog on
// the screen, and its leave button takes the player off the table.

#include "real_table.h"

#include <QDebug>
#include <QImage>

namespace {

const QRect kScreen{0, 0, 800, 600};
const QString kFullScreen = QStringLiteral("_NET_WM_STATE_FULLSCREEN");
// The lobby's restore: WM_SYSCOMMAND with SC_RESTORE.
constexpr int kSysCommand = 0x0112;
constexpr quint32 kRestore = 0xF120;
// The tool bar's hide, rules and exit buttons.
constexpr int kHideButton = 4;
constexpr int kRulesButton = 7;
constexpr int kExitButton = 8;

class SmallTable : public RealTable {
protected:
    QString scenario() const override
    {
        // A chat line from the player brings a quick phrase from the seat across.
        return demoScenarioThen(QStringLiteral(R"(expect ChatCommand timeout 600000
chat 2 zhang3 phrase1 1 "张三丰说道： 快点吧，我等到花儿都谢了！"
expect ContinueReply timeout 600000 value * * * 0
expect close timeout 30000
)"));
    }

    // The seen table window's X id; 0 while there is none.
    quint32 tableWindow() const
    {
        const QStringList windows = windowsNamed(loop_->ownCaption, true);
        return windows.size() == 1 ? windows[0].toUInt() : 0;
    }

    // The windows of other programs over the table.
    QList<quint32> othersOverTable() const
    {
        const quint32 table = tableWindow();
        return table ? x_->othersAbove(table, kScreen) : QList<quint32>{};
    }

    // What the screen shows of 退出, the pointer elsewhere.
    QImage exitButton() const
    {
        const QPoint centre = controlCentre(QStringLiteral("AnNiu"), kExitButton);
        return x_->grab(QRect(centre - QPoint(15, 8), QSize(30, 16)));
    }

    // Each table window that can be seen, with where it stands and its states.
    QString tableWindows() const
    {
        QString text;
        QDebug out(&text);
        for (const QString& w : windowsNamed(loop_->ownCaption, true))
            out << w << x_->geometry(w.toUInt()) << x_->netWmState(w.toUInt()) << ";";
        return text.isEmpty() ? QStringLiteral("none seen") : text;
    }

    // The table window is seen, covers the screen and is in the full-screen state.
    bool whole() const
    {
        const QStringList windows = windowsNamed(loop_->ownCaption, true);
        return windows.size() == 1 && x_->geometry(windows[0].toUInt()) == kScreen &&
               x_->netWmState(windows[0].toUInt()).contains(kFullScreen);
    }

    // The table window whole on the screen, with the keyboard (a restored table takes it), and
    // nothing of another program over it, as 退出 shows.
    void expectWhole(const char* when)
    {
        EXPECT_TRUE(waitFor([&] { return whole(); }, 15000))
            << when << ": " << tableWindows().toStdString();
        EXPECT_TRUE(waitForKeyboard(loop_->ownCaption)) << when;
        pointAt(table_.center());
        EXPECT_TRUE(waitFor([&] { return othersOverTable().isEmpty(); }, 15000))
            << when << ": windows of other programs over the table: "
            << QDebug::toString(othersOverTable()).toStdString();
        if (exitButton_.isNull()) {
            exitButton_ = exitButton();
            ASSERT_FALSE(exitButton_.isNull());
        }
        EXPECT_TRUE(waitFor([&] { return exitButton() == exitButton_; }, 15000))
            << when << ": 退出 is not on the screen as it was";
    }

    // 隐藏: under a window manager the table goes from the screen.
    void hide(const char* when) const
    {
        // The boss key that 隐藏 presses minimises the lobby too.
        const QString lobbyMinimised = QStringLiteral("MSG 274 61472 0 minimise");
        const auto times = static_cast<int>(loop_->lobbyLines().count(lobbyMinimised));
        // The pointer comes from elsewhere: a click where the last one was, soon after it, is a
        // double click, which raises no click.
        pointAt(table_.center());
        click(controlCentre(QStringLiteral("AnNiu"), kHideButton));
        ASSERT_TRUE(loop_->waitForLobbyLine(lobbyMinimised, 30000, times + 1));
        if (GetParam().managed()) {
            ASSERT_TRUE(waitFor([&] { return windowsNamed(loop_->ownCaption, true).isEmpty(); }))
                << when << ": the table stayed on the screen: " << tableWindows().toStdString();
        }
    }

    // 退出 as the table shows it when nothing covers it.
    QImage exitButton_;
};

} // namespace

TEST_P(SmallTable, FillsTheScreenWhenCompleteAndAfterEachRestore)
{
    expectWhole("the table complete");

    hide("first");
    loop_->lobbySend(kSysCommand, kRestore);
    expectWhole("restored by the lobby");

    if (GetParam().managed()) {
        // As a click on the task bar does: the window manager is asked to activate the window.
        const QString table = windowsNamed(loop_->ownCaption, true).value(0);
        hide("after the lobby's restore");
        xdo({QStringLiteral("windowactivate"), table});
        expectWhole("restored from the task bar");
    }

    // A speech bubble, shown and faded: the player's line is sent from the chat box, and the seat
    // across answers with a quick phrase.
    const QRect chat = windowedControl(QStringLiteral("texts"), QStringLiteral("Chat"));
    ASSERT_FALSE(chat.isEmpty());
    click(table_.topLeft() + chat.center());
    xdo({QStringLiteral("type"), QStringLiteral("hello")});
    press({QStringLiteral("Return")});
    ASSERT_TRUE(waitShown(QStringLiteral("frmSpeakBox"), true)) << "no speech bubble";
    ASSERT_TRUE(waitShown(QStringLiteral("frmSpeakBox"), false)) << "the bubble did not fade";
    clickTheTable();
    expectWhole("a speech bubble faded");

    // The rules window, which takes the keyboard, opened and closed by a click on the bare table
    // left of it (at 200, 560 of the table's 1024 x 768 design).
    click(controlCentre(QStringLiteral("AnNiu"), kRulesButton));
    ASSERT_TRUE(waitShown(QStringLiteral("rule"), true)) << "no rules window";
    EXPECT_TRUE(waitFor([&] { return othersOverTable().isEmpty(); }, 15000))
        << "the rules window shown: windows of other programs over the table";
    click(table_.topLeft() + QPoint(table_.width() * 200 / 1024, table_.height() * 560 / 768));
    ASSERT_TRUE(waitShown(QStringLiteral("rule"), false));
    expectWhole("the rules window closed");

    if (GetParam().windowManager == WindowManager::IceWM ||
        GetParam().windowManager == WindowManager::Openbox) {
        // The player turns to another program: it comes above the table. (JWM keeps a
        // full-screen window above every other program's.)
        const quint32 other = x_->openOtherWindow(QStringLiteral("another program"));
        ASSERT_NE(other, 0U);
        xdo({QStringLiteral("windowactivate"), QString::number(other)});
        EXPECT_TRUE(waitFor([&] { return othersOverTable().contains(x_->topLevel(other)); }, 15000))
            << "another program's window stayed under the table";
        xdo({QStringLiteral("windowactivate"), QString::number(tableWindow())});
        expectWhole("back from another program");
    }

    click(controlCentre(QStringLiteral("AnNiu"), kExitButton));
    expectExitDialogSeen("退出");
    clickLeave();
    EXPECT_EQ(loop_->waitForServerEnd(), 0) << loop_->serverLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallTable,
                         ::testing::Values(TableScreen{WindowManager::None, {800, 600}},
                                           TableScreen{WindowManager::Openbox, {800, 600}},
                                           TableScreen{WindowManager::IceWM, {800, 600}},
                                           TableScreen{WindowManager::JWM, {800, 600}}),
                         tableScreenName);
