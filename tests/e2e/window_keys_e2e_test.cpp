// The keyboard in real windows: the demo table on an X server of its own, without a window manager
// and under one. The table's windows are drawn inside the table window; which of them the keys go
// to is read from the scene dump.
//
// A window opened from the tool bar takes the keyboard, so Esc pressed in it never reaches the
// table (no exit dialog); a press on a window gives it the keyboard, and closed by its own button,
// it hands the keyboard back to the table, where Esc opens the exit dialog. The exit dialog leaves
// the keyboard at the table: Esc closes it again, Alt, Esc, C opens the chat history, and F1 hides
// the game. The chat history takes the keyboard, so that Alt then C closes it at once.
//
// A click on the table window beside the table (the dark surround of the full-screen table, the
// title bar of the framed window) leaves the keys with the table, wherever they were: Esc then
// opens the exit dialog, and F1 hides the game.

#include "golden_scene.h"
#include "real_table.h"

#include <QDebug>

namespace {

const QString kMainForm = QStringLiteral("MainForm");
const QString kExitDialog = QStringLiteral("frmExit");
const QString kHistory = QStringLiteral("Talk");
const QString kSettings = QStringLiteral("VosSet");
const QString kRules = QStringLiteral("rule");
const QString kLobbyMinimised = QStringLiteral("MSG 274 61472 0 minimise");
constexpr int kSettingsButton = 3;
constexpr int kRulesButton = 7;

class WindowKeys : public RealTable {
protected:
    // How many times the lobby was asked to minimise: once as the table was seated, and at each
    // boss key since.
    int lobbyMinimised() { return static_cast<int>(loop_->lobbyLines().count(kLobbyMinimised)); }
};

} // namespace

TEST_P(WindowKeys, EscInAnOpenWindowStaysThereAndOnTheTableOpensTheExitDialog)
{
    const QPoint settingsButton = controlCentre(QStringLiteral("AnNiu"), kSettingsButton);
    const QPoint rulesButton = controlCentre(QStringLiteral("AnNiu"), kRulesButton);

    click(settingsButton);
    ASSERT_TRUE(waitShown(kSettings, true));
    ASSERT_TRUE(waitForKeyboard(kSettings)) << "the sound settings never took the keyboard";
    press({QStringLiteral("Escape")});
    // The rules window, opened after the Esc, marks that the Esc has been handled.
    click(rulesButton);
    ASSERT_TRUE(waitShown(kRules, true));
    EXPECT_FALSE(shown(kExitDialog)) << "Esc in the sound settings";
    EXPECT_TRUE(shown(kSettings));
    ASSERT_TRUE(waitForKeyboard(kRules)) << "the rules window never took the keyboard";
    press({QStringLiteral("Escape")});
    // The rules button again closes the rules window, and marks that the Esc has been handled.
    // A click on the rules window's text comes between, which does nothing there: two clicks on
    // the button, however soon after each other, are not a double click.
    click(windowRect(kRules).center());
    click(rulesButton);
    ASSERT_TRUE(waitShown(kRules, false));
    EXPECT_FALSE(shown(kExitDialog)) << "Esc in the rules window";
    ASSERT_TRUE(waitForKeyboard(kMainForm)) << "the tool bar's click left the keyboard elsewhere";

    // The sound settings' OK button, pressed and let go as a hand does: the press gives the window
    // the keyboard, the release closes it, and the keyboard goes back to the table.
    const QRect sound = windowRect(kSettings);
    pointAt(sound.topLeft() + QPoint(50, 275));
    xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(waitForKeyboard(kSettings)) << "a press on the sound settings";
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(waitShown(kSettings, false));
    ASSERT_TRUE(waitForKeyboard(kMainForm)) << "the sound settings closed";
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(waitShown(kExitDialog, true)) << "Esc on the table";
}

// The keys that follow Esc still reach the table; the chat history's own Alt then C closes it. On
// the small screen the table's keys are Esc and F1 alone: Alt then C opens nothing there.
TEST_P(WindowKeys, TheTableKeepsItsKeysWhileTheExitDialogIsOpenAndTheHistoryClosesOnAltC)
{
    clickTheTable();
    ASSERT_TRUE(waitForKeyboard(kMainForm));

    press({QStringLiteral("Escape")});
    ASSERT_TRUE(waitShown(kExitDialog, true));
    EXPECT_TRUE(hasKeyboard(kMainForm)) << "the exit dialog took the keyboard";
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(waitShown(kExitDialog, false)) << "a second Esc left the exit dialog open";

    if (GetParam().screen.width() < 1024) {
        press({QStringLiteral("Escape")});
        ASSERT_TRUE(waitShown(kExitDialog, true));
    } else {
        press({QStringLiteral("alt"), QStringLiteral("c")});
        ASSERT_TRUE(waitShown(kHistory, true));
        ASSERT_TRUE(waitForKeyboard(kHistory));
        press({QStringLiteral("alt"), QStringLiteral("c")});
        EXPECT_TRUE(waitShown(kHistory, false)) << "Alt then C in the history left it open";
        ASSERT_TRUE(waitForKeyboard(kMainForm));

        press({QStringLiteral("alt"), QStringLiteral("Escape"), QStringLiteral("c")});
        ASSERT_TRUE(waitShown(kExitDialog, true));
        EXPECT_TRUE(waitShown(kHistory, true)) << "Alt, Esc, C did not open the history";
        ASSERT_TRUE(waitForKeyboard(kHistory));
    }

    // The boss key, with the exit dialog (and on the large screen the history) open.
    const int minimised = lobbyMinimised();
    press({QStringLiteral("F1")});
    EXPECT_TRUE(loop_->waitForLobbyLine(kLobbyMinimised, 30000, minimised + 1))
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

namespace {

class ClickBesideTheTable : public WindowKeys {
protected:
    // A point of the table window that is not the table: on the framed window, its title bar left
    // of its buttons; on the full-screen one, the dark surround left of the table.
    QPoint besideTheTable() const
    {
        const QRect main = windowRect(kMainForm);
        if (main.size() == QSize(1040, 796))
            return main.topLeft() + QPoint(300, 10);
        return {(main.left() + table_.left()) / 2, table_.center().y()};
    }
};

} // namespace

TEST_P(ClickBesideTheTable, LeavesTheKeysWithTheTable)
{
    const QRect main = windowRect(kMainForm);
    const QPoint beside = besideTheTable();
    ASSERT_TRUE(main.contains(beside) && !table_.contains(beside))
        << "the table " << QDebug::toString(table_).toStdString() << " fills its window "
        << QDebug::toString(main).toStdString();

    // The keys go to the chat box, where Esc does nothing; a click beside the table, and Esc opens
    // the exit dialog. Esc closes it again.
    const QRect chat = windowedControl(QStringLiteral("texts"), QStringLiteral("Chat"));
    ASSERT_FALSE(chat.isEmpty());
    click(table_.topLeft() + chat.center());
    xdo({QStringLiteral("type"), QStringLiteral("hello")});
    EXPECT_TRUE(waitFor([&] { return boxText(QStringLiteral("Chat")) == QStringLiteral("hello"); }))
        << "the chat box has no keyboard";
    click(beside);
    press({QStringLiteral("Escape")});
    expectExitDialogSeen("Esc after a click beside the table");
    press({QStringLiteral("Escape")});
    ASSERT_TRUE(waitShown(kExitDialog, false)) << "a second Esc left the exit dialog open";

    // The keys go to the settings, where F1 does nothing; a click beside the table, and F1 hides
    // the game.
    click(controlCentre(QStringLiteral("AnNiu"), kSettingsButton));
    ASSERT_TRUE(waitShown(kSettings, true));
    ASSERT_TRUE(waitForKeyboard(kSettings));
    click(beside);
    EXPECT_TRUE(waitForKeyboard(kMainForm)) << "a click beside the table";
    const int minimised = lobbyMinimised();
    press({QStringLiteral("F1")});
    EXPECT_TRUE(loop_->waitForLobbyLine(kLobbyMinimised, 30000, minimised + 1))
        << "the lobby was not minimised";
    if (GetParam().managed()) {
        EXPECT_TRUE(waitFor([&] { return windowsNamed(loop_->ownCaption, true).isEmpty(); }))
            << "the game stayed on the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ClickBesideTheTable,
                         ::testing::Values(TableScreen{WindowManager::None, {1366, 768}},
                                           TableScreen{WindowManager::IceWM, {1366, 768}},
                                           TableScreen{WindowManager::Xfwm4, {1366, 768}},
                                           TableScreen{WindowManager::None, {1280, 1024}},
                                           TableScreen{WindowManager::IceWM, {1280, 1024}},
                                           TableScreen{WindowManager::Xfwm4, {1280, 1024}}),
                         tableScreenName);
