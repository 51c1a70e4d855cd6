// The keyboard in real windows: the demo table on an X server of its own at both screen sizes,
// without a window manager and under one.
//
// A window opened from the tool bar takes the keyboard, so Esc pressed in it never reaches the
// table (no exit dialog); closed by its own button, it hands the keyboard back to the table, where
// Esc opens the exit dialog. The exit dialog leaves the keyboard at the table: Esc closes it again,
// Alt, Esc, C opens the chat history, and F1 hides the game. The chat history takes the keyboard,
// so that Alt then C closes it at once.

#include "golden_scene.h"
#include "real_table.h"

namespace {

const QString kExitDialog = QStringLiteral("frmExit");
const QString kHistory = QStringLiteral("Talk");
const QString kHistoryCaption = QStringLiteral("聊天");

class WindowKeys : public RealTable {};

} // namespace

TEST_P(WindowKeys, EscInAnOpenWindowStaysThereAndOnTheTableOpensTheExitDialog)
{
    const QPoint settingsButton = controlCentre(QStringLiteral("AnNiu"), 3);
    const QPoint rulesButton = controlCentre(QStringLiteral("AnNiu"), 7);

    click(settingsButton);
    ASSERT_TRUE(waitShown(QStringLiteral("VosSet"), true));
    ASSERT_TRUE(waitForKeyboard(QStringLiteral("音效设置")))
        << "the sound settings never took the keyboard";
    press({QStringLiteral("Escape")});
    // The rules window, opened after the Esc, marks that the Esc has been handled.
    click(rulesButton);
    ASSERT_TRUE(waitShown(QStringLiteral("rule"), true));
    EXPECT_FALSE(shown(kExitDialog)) << "Esc in the sound settings";
    EXPECT_TRUE(shown(QStringLiteral("VosSet")));
    ASSERT_TRUE(waitForKeyboard(QStringLiteral("规则")));
    press({QStringLiteral("Escape")});

    // The sound settings' OK button, pressed and let go as a hand does: the press gives the window
    // the keyboard, the release closes it, and the keyboard goes back to the table. A window
    // manager raised the table over the sound settings at the click on the rules button: they
    // come to the front first, without the keyboard.
    if (GetParam().managed()) {
        for (const QString& w : windowsNamed(QStringLiteral("音效设置"), true))
            xdo({QStringLiteral("windowraise"), w});
    }
    const QJsonObject sound = sceneWindow(loop_->sceneDump(), QStringLiteral("VosSet"));
    pointAt(QPoint(sound[QStringLiteral("left")].toInt() + 50,
                   sound[QStringLiteral("top")].toInt() + 275));
    xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(waitForKeyboard(QStringLiteral("音效设置")));
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(waitShown(QStringLiteral("VosSet"), false));
    EXPECT_FALSE(shown(kExitDialog)) << "Esc in the rules window";
    ASSERT_TRUE(waitForKeyboard(loop_->ownCaption));
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(waitShown(kExitDialog, true)) << "Esc on the table";
}

// The keys that follow Esc still reach the table; the chat history's own Alt then C closes it. On
// the small screen the table's keys are Esc and F1 alone: Alt then C opens nothing there.
TEST_P(WindowKeys, TheTableKeepsItsKeysWhileTheExitDialogIsOpenAndTheHistoryClosesOnAltC)
{
    clickTheTable();
    ASSERT_TRUE(waitForKeyboard(loop_->ownCaption));

    press({QStringLiteral("Escape")});
    ASSERT_TRUE(waitShown(kExitDialog, true));
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(waitShown(kExitDialog, false)) << "a second Esc left the exit dialog open";

    if (GetParam().screen.width() < 1024) {
        press({QStringLiteral("Escape")});
        ASSERT_TRUE(waitShown(kExitDialog, true));
    } else {
        press({QStringLiteral("alt"), QStringLiteral("c")});
        ASSERT_TRUE(waitShown(kHistory, true));
        ASSERT_TRUE(waitForKeyboard(kHistoryCaption));
        press({QStringLiteral("alt"), QStringLiteral("c")});
        EXPECT_TRUE(waitShown(kHistory, false)) << "Alt then C in the history left it open";
        ASSERT_TRUE(waitForKeyboard(loop_->ownCaption));

        press({QStringLiteral("alt"), QStringLiteral("Escape"), QStringLiteral("c")});
        ASSERT_TRUE(waitShown(kExitDialog, true));
        EXPECT_TRUE(waitShown(kHistory, true)) << "Alt, Esc, C did not open the history";
        ASSERT_TRUE(waitForKeyboard(kHistoryCaption));
    }

    // The boss key, with the exit dialog (and on the large screen the history) open.
    press({QStringLiteral("F1")});
    EXPECT_TRUE(loop_->waitForLobbyLine(QStringLiteral("MSG 274 61472 0 minimise")))
        << "the lobby was not minimised";
    EXPECT_TRUE(waitShown(kHistory, false));
    EXPECT_TRUE(waitShown(kExitDialog, false));
    // Without a window manager nothing takes a minimised window off the screen.
    if (GetParam().managed()) {
        EXPECT_TRUE(waitFor([&] { return windowsNamed(loop_->ownCaption, true).isEmpty(); }))
            << "the game stayed on the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowKeys, ::testing::ValuesIn(tableScreens()), tableScreenName);
