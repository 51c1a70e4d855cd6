// The keyboard in real windows: the client on an X server of its own (Xvfb) without a window
// manager, where nothing but the program itself gives a window the keyboard. The mouse and the keys
// come from xdotool: a window opened from the tool bar takes the keyboard, so Esc pressed in it
// never reaches the table (no exit dialog); closed by its own button, it hands the keyboard back to
// the table, where Esc opens the exit dialog. Skipped where Xvfb or xdotool is not installed.

#include "loopback_run.h"
#include "x_server.h"

#include <QFile>
#include <QJsonArray>
#include <QPoint>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QString demoScenario()
{
    QFile file(QStringLiteral(MJ_TOOLS_DIR "/scenarios/demo.scn"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QJsonObject window(const QJsonObject& scene, const QString& name)
{
    for (const QJsonValue& w : scene.value(QStringLiteral("windows")).toArray()) {
        if (w[QStringLiteral("window")].toString() == name)
            return w.toObject();
    }
    return {};
}

bool shown(const LoopbackRun& run, const QString& name)
{
    return window(run.sceneDump(), name)[QStringLiteral("visible")].toBool();
}

} // namespace

TEST(WindowKeysEndToEnd, EscInAnOpenWindowStaysThereAndOnTheTableOpensTheExitDialog)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty() || !XServer::installed())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    LoopbackRun loop(QStringLiteral("keys"));
    x.hostClient(loop.environment);
    ASSERT_TRUE(loop.startServer(demoScenario()));
    loop.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});
    // The four seats are taken (the table raises itself then) and their winds drawn.
    ASSERT_TRUE(waitFor([&] {
        return loop.control(QStringLiteral("ZhiNan"))[QStringLiteral("visible")].toBool() &&
               loop.control(QStringLiteral("Nid"), 3)[QStringLiteral("caption")].toString() ==
                   QStringLiteral("[东城] 张三丰");
    })) << loop.clientErrors().toStdString();

    const auto xdo = [&](const QStringList& arguments) { return x.run(xdotool, arguments); };
    // Whether the window of that caption has the X server's keyboard focus.
    const auto hasKeyboard = [&](const QString& caption) {
        const QString focused = xdo({QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
        return !focused.trimmed().isEmpty() &&
               xdo({QStringLiteral("search"), QStringLiteral("--name"),
                    QStringLiteral("^") + caption + QStringLiteral("$")})
                   .split(QLatin1Char('\n'))
                   .contains(focused.trimmed());
    };
    const auto pointAt = [&](const QPoint& p) {
        xdo({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    };
    const auto click = [&](const QPoint& p) {
        pointAt(p);
        xdo({QStringLiteral("click"), QStringLiteral("1")});
    };
    const auto pressEsc = [&] { xdo({QStringLiteral("key"), QStringLiteral("Escape")}); };
    // The tool bar's buttons on the table, which lies inside the window's frame at (8, 20).
    const QJsonObject main = window(loop.sceneDump(), QStringLiteral("MainForm"));
    const QPoint table(main[QStringLiteral("left")].toInt() + 8,
                       main[QStringLiteral("top")].toInt() + 20);
    const QPoint settingsButton = table + QPoint(818, 714);
    const QPoint rulesButton = table + QPoint(818, 746);

    click(settingsButton);
    ASSERT_TRUE(waitFor([&] { return shown(loop, QStringLiteral("VosSet")); }));
    ASSERT_TRUE(waitFor([&] { return hasKeyboard(QStringLiteral("音效设置")); }))
        << "the sound settings never took the keyboard";
    pressEsc();
    // The rules window, opened after the Esc, marks that the Esc has been handled.
    click(rulesButton);
    ASSERT_TRUE(waitFor([&] { return shown(loop, QStringLiteral("rule")); }));
    EXPECT_FALSE(shown(loop, QStringLiteral("frmExit"))) << "Esc in the sound settings";
    EXPECT_TRUE(shown(loop, QStringLiteral("VosSet")));
    ASSERT_TRUE(waitFor([&] { return hasKeyboard(QStringLiteral("规则")); }));
    pressEsc();

    // The sound settings' OK button, pressed and let go as a hand does: the press gives the window
    // the keyboard, the release closes it, and the keyboard goes back to the table.
    const QJsonObject sound = window(loop.sceneDump(), QStringLiteral("VosSet"));
    pointAt(QPoint(sound[QStringLiteral("left")].toInt() + 50,
                   sound[QStringLiteral("top")].toInt() + 275));
    xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return hasKeyboard(QStringLiteral("音效设置")); }));
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return !shown(loop, QStringLiteral("VosSet")); }));
    EXPECT_FALSE(shown(loop, QStringLiteral("frmExit"))) << "Esc in the rules window";
    ASSERT_TRUE(waitFor([&] { return hasKeyboard(loop.ownCaption); }));
    pressEsc();
    EXPECT_TRUE(waitFor([&] { return shown(loop, QStringLiteral("frmExit")); }))
        << "Esc on the table";
}
