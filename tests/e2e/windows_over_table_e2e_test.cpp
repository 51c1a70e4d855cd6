// The windows over the table are seen on the screen, at both screen sizes, without a window
// manager and under one: they are drawn inside the table window, which on the small screen fills
// the screen without a frame. The exit dialog (opened by Esc and by the tool bar's exit button)
// does not take the keyboard; a speech bubble never does; the player card does. Each shows on the
// screen where it stands, over the table, and the exit dialog's question is on the screen, where
// its leave button takes the player off the table.

#include "real_table.h"

namespace {

const QString kExitDialog = QStringLiteral("frmExit");
// How long a window shown may take to be drawn.
constexpr int kDrawn = 15000;

// The demo table; a chat line from the player brings a quick phrase from the seat across, and the
// player leaves.
class WindowsOverTable : public RealTable {
protected:
    QString scenario() const override
    {
        return demoScenarioThen(QStringLiteral(R"(expect ChatCommand timeout 600000
chat 2 zhang3 phrase1 1 "张三丰说道： 快点吧，我等到花儿都谢了！"
expect ContinueReply timeout 600000 value * * * 0
expect close timeout 30000
)"));
    }
};

} // namespace

TEST_P(WindowsOverTable, TheExitDialogABubbleAndThePlayerCardAreSeenAboveTheTable)
{
    // A speech bubble, while the table has the keyboard: the player's line is sent from the chat
    // box, and the seat across answers with a quick phrase.
    const QRect chat = windowedControl(QStringLiteral("texts"), QStringLiteral("Chat"));
    ASSERT_FALSE(chat.isEmpty());
    click(table_.topLeft() + chat.center());
    xdo({QStringLiteral("type"), QStringLiteral("hello")});
    const QImage beforeBubble = screenShot();
    press({QStringLiteral("Return")});
    ASSERT_TRUE(waitShown(QStringLiteral("frmSpeakBox"), true)) << "no speech bubble";
    EXPECT_TRUE(waitFor([&] { return seen(QStringLiteral("frmSpeakBox"), beforeBubble); }, kDrawn))
        << "the speech bubble is not seen on the screen";

    // The player card, shown while the table has the keyboard, then hidden by the bare table.
    clickTheTable();
    ASSERT_TRUE(waitForKeyboard(QStringLiteral("MainForm")));
    const QImage beforeCard = screenShot();
    pointAt(controlCentre(QStringLiteral("Tou"), 1));
    ASSERT_TRUE(waitShown(QStringLiteral("Information"), true)) << "no player card";
    EXPECT_TRUE(waitFor([&] { return seen(QStringLiteral("Information"), beforeCard); }, kDrawn))
        << "the player card is not seen on the screen";
    clickTheTable();
    ASSERT_TRUE(waitShown(QStringLiteral("Information"), false));
    ASSERT_TRUE(waitForKeyboard(QStringLiteral("MainForm")));

    // The exit dialog by Esc, hidden again by Esc, then by the tool bar's exit button.
    press({QStringLiteral("Escape")});
    expectExitDialogSeen("Esc");
    press({QStringLiteral("Escape")});
    ASSERT_TRUE(waitShown(kExitDialog, false));
    click(controlCentre(QStringLiteral("AnNiu"), 8));
    expectExitDialogSeen("the exit button");

    // Its leave button: the leave frame, then the connection closes.
    clickLeave();
    EXPECT_EQ(loop_->waitForServerEnd(), 0) << loop_->serverLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsOverTable, ::testing::ValuesIn(tableScreens()),
                         tableScreenName);
