// The keyboard in real windows: the client on an X server of its own (Xvfb), once without a window
// manager, where nothing but the program itself gives a window the keyboard, and once under one
// (Openbox). The mouse and the keys come from xdotool.
//
// A window opened from the tool bar takes the keyboard, so Esc pressed in it never reaches the
// table (no exit dialog); closed by its own button, it hands the keyboard back to the table, where
// Esc opens the exit dialog. The exit dialog leaves the keyboard at the table: Esc closes it again,
// Alt, Esc, C opens the chat history, and F1 hides the game. The chat history takes the keyboard,
// so that Alt then C closes it at once. Skipped where Xvfb or xdotool (or, for the runs under a
// window manager, Openbox) is not installed.

#include "golden_scene.h"
#include "x_server.h"

#include <QFile>
#include <QPoint>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString demoScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/demo.scn"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString kExitDialog = QStringLiteral("frmExit");
const QString kHistory = QStringLiteral("Talk");
const QString kHistoryCaption = QStringLiteral("聊天");

// The demo table on a display of its own, with or without a window manager (the test's
// parameter), seated and drawn, its keyboard driven by xdotool.
class WindowKeys : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool_.isEmpty() || !XServer::installed()) {
            GTEST_SKIP() << "needs Xvfb and xdotool";
        }
        if (GetParam() && !XServer::windowManagerInstalled()) {
            GTEST_SKIP() << "needs Openbox";
        }
        x_ = std::make_unique<XServer>();
        ASSERT_FALSE(x_->display().isEmpty());
        if (GetParam()) {
            ASSERT_TRUE(x_->startWindowManager());
        }
        loop_ = std::make_unique<LoopbackRun>(QStringLiteral("keys"));
        x_->hostClient(loop_->environment);
        ASSERT_TRUE(loop_->startServer(demoScenario()));
        loop_->startLobby({QStringLiteral("--account"), QStringLiteral("demo")});
        // The four seats are taken (the table raises itself then) and their winds drawn.
        ASSERT_TRUE(waitFor([&] {
            return loop_->control(QStringLiteral("ZhiNan"))[QStringLiteral("visible")].toBool() &&
                   loop_->control(QStringLiteral("Nid"), 3)[QStringLiteral("caption")].toString() ==
                       QStringLiteral("[东城] 张三丰");
        })) << loop_->clientErrors().toStdString();
        // The table surface, which lies inside the window's frame at (8, 20).
        const QJsonObject main = sceneWindow(loop_->sceneDump(), QStringLiteral("MainForm"));
        table_ = QPoint(main[QStringLiteral("left")].toInt() + 8,
                        main[QStringLiteral("top")].toInt() + 20);
    }

    QString xdo(const QStringList& arguments) const { return x_->run(xdotool_, arguments); }

    // Whether a window of that caption has the X server's keyboard focus.
    bool hasKeyboard(const QString& caption) const
    {
        const QString focused = xdo({QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
        return !focused.trimmed().isEmpty() &&
               windowsNamed(caption, false).contains(focused.trimmed());
    }
    bool waitForKeyboard(const QString& caption) const
    {
        return waitFor([&] { return hasKeyboard(caption); });
    }
    // The X windows of that caption, those that can be seen only if asked.
    QStringList windowsNamed(const QString& caption, bool viewable) const
    {
        QStringList arguments{QStringLiteral("search")};
        if (viewable)
            arguments << QStringLiteral("--onlyvisible");
        arguments << QStringLiteral("--name")
                  << QStringLiteral("^") + caption + QStringLiteral("$");
        return xdo(arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void pointAt(const QPoint& p) const
    {
        xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    }
    void click(const QPoint& p) const
    {
        pointAt(p);
        xdo({QStringLiteral("click"), QStringLiteral("1")});
    }
    // Presses and lets go of each key in turn ("Escape", "alt", "c", "F1").
    void press(const QStringList& keys) const
    {
        for (const QString& key : keys)
            xdo({QStringLiteral("key"), key});
    }

    bool shown(const QString& name) const
    {
        return sceneWindow(loop_->sceneDump(), name)[QStringLiteral("visible")].toBool();
    }
    bool waitShown(const QString& name, bool visible) const
    {
        return waitFor([&] { return shown(name) == visible; });
    }

    // A click on the bare table, between the tool bar and the own hand, where nothing is drawn:
    // the table surface has the keyboard then.
    void clickTheTable() const { click(table_ + QPoint(640, 560)); }

    QString xdotool_;
    std::unique_ptr<XServer> x_;
    std::unique_ptr<LoopbackRun> loop_;
    QPoint table_;
};

} // namespace

TEST_P(WindowKeys, EscInAnOpenWindowStaysThereAndOnTheTableOpensTheExitDialog)
{
    const QPoint settingsButton = table_ + QPoint(818, 714);
    const QPoint rulesButton = table_ + QPoint(818, 746);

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
    if (GetParam()) {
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

// The keys that follow Esc still reach the table; the chat history's own Alt then C closes it.
TEST_P(WindowKeys, TheTableKeepsItsKeysWhileTheExitDialogIsOpenAndTheHistoryClosesOnAltC)
{
    clickTheTable();
    ASSERT_TRUE(waitForKeyboard(loop_->ownCaption));

    press({QStringLiteral("Escape")});
    ASSERT_TRUE(waitShown(kExitDialog, true));
    press({QStringLiteral("Escape")});
    EXPECT_TRUE(waitShown(kExitDialog, false)) << "a second Esc left the exit dialog open";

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

    // The boss key, with the history and the exit dialog open.
    press({QStringLiteral("F1")});
    EXPECT_TRUE(loop_->waitForLobbyLine(QStringLiteral("MSG 274 61472 0 minimise")))
        << "the lobby was not minimised";
    EXPECT_TRUE(waitShown(kHistory, false));
    EXPECT_TRUE(waitShown(kExitDialog, false));
    // Without a window manager nothing takes a minimised window off the screen.
    if (GetParam()) {
        EXPECT_TRUE(waitFor([&] { return windowsNamed(loop_->ownCaption, true).isEmpty(); }))
            << "the game stayed on the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManager, WindowKeys, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Openbox" : "Bare");
                         });
