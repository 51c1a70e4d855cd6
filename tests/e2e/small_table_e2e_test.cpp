// The small table fills the screen and stays so: without a window manager, under Openbox, and
// under IceWM, whose task bar takes the screen's bottom. Once the table is complete, after 隐藏
// and the lobby's restore, and after 隐藏 and a restore from the task bar, the table window is in
// the window manager's full-screen state and covers the whole screen; 退出 on its tool bar opens
// the exit dialog on the screen, and its leave button takes the player off the table.

#include "real_table.h"

#include <QDebug>

namespace {

const QRect kScreen{0, 0, 800, 600};
const QString kFullScreen = QStringLiteral("_NET_WM_STATE_FULLSCREEN");
// The lobby's restore: WM_SYSCOMMAND with SC_RESTORE.
constexpr int kSysCommand = 0x0112;
constexpr quint32 kRestore = 0xF120;
// The tool bar's hide and exit buttons.
constexpr int kHideButton = 4;
constexpr int kExitButton = 8;

class SmallTable : public RealTable {
protected:
    QString scenario() const override
    {
        return demoScenarioThen(QStringLiteral(R"(expect ContinueReply timeout 600000 value * * * 0
expect close timeout 30000
)"));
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

    // The table window whole on the screen, with the keyboard (a restored table takes it).
    void expectWhole(const char* when) const
    {
        EXPECT_TRUE(waitFor([&] { return whole(); }, 15000))
            << when << ": " << tableWindows().toStdString();
        EXPECT_TRUE(waitForKeyboard(loop_->ownCaption)) << when;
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

    click(controlCentre(QStringLiteral("AnNiu"), kExitButton));
    expectExitDialogSeen("退出");
    clickLeave();
    EXPECT_EQ(loop_->waitForServerEnd(), 0) << loop_->serverLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallTable,
                         ::testing::Values(TableScreen{WindowManager::None, {800, 600}},
                                           TableScreen{WindowManager::Openbox, {800, 600}},
                                           TableScreen{WindowManager::IceWM, {800, 600}}),
                         tableScreenName);
