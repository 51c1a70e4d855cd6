// The window system the program asks Qt for: X11 unless the user chose a platform, also where the
// session is a Wayland one. A screen smaller than the small table: the scale the program starts
// itself again with, and the environment that the programs it starts get back.
#include "platform/window_system.h"
#include "support/scoped_variable.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QSize>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ChoiceCase {
    const char* name;
    QByteArray platformVariable; // null: unset
    QStringList arguments;
    QStringList expected;
};

TEST(WindowSystem, X11UnlessThePlatformWasChosen)
{
    const std::vector<ChoiceCase> cases{
        {"nothing chosen", {}, {"mjtable", "line$"}, {"mjtable", "-platform", "xcb", "line$"}},
        {"chosen empty", "", {"mjtable"}, {"mjtable", "-platform", "xcb"}},
        // A last Qt option that takes a value must not take "-platform" as it.
        {"a trailing option that takes a value",
         {},
         {"mjtable", "line$", "-qwindowtitle"},
         {"mjtable", "-platform", "xcb", "line$", "-qwindowtitle"}},
        {"a trailing option with two dashes",
         {},
         {"mjtable", "line$", "--style"},
         {"mjtable", "-platform", "xcb", "line$", "--style"}},
        {"chosen in the environment", "wayland", {"mjtable"}, {"mjtable"}},
        {"chosen on the command line",
         {},
         {"mjtable", "-platform", "wayland"},
         {"mjtable", "-platform", "wayland"}},
        {"chosen with two dashes",
         {},
         {"mjtable", "--platform", "offscreen"},
         {"mjtable", "--platform", "offscreen"}},
        {"an argument that only looks like it",
         {},
         {"mjtable", "-platformx"},
         {"mjtable", "-platform", "xcb", "-platformx"}},
    };
    // A Wayland desktop's session, with XWayland's display beside it.
    const ScopedVariable session("XDG_SESSION_TYPE", "wayland");
    const ScopedVariable wayland("WAYLAND_DISPLAY", "wayland-0");
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platformVariable);
        std::vector<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& a : c.arguments)
            bytes.push_back(a.toUtf8());
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        const std::vector<char*> chosen =
            windowSystemArguments(static_cast<int>(argv.size()), argv.data());
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(chosen.back(), nullptr);
        QStringList got;
        for (std::size_t i = 0; i + 1 < chosen.size(); ++i)
            got << QString::fromUtf8(chosen[i]);
        EXPECT_EQ(got, c.expected);
    }
}

// An environment as its sorted lines, for a readable comparison.
std::string lines(const QProcessEnvironment& environment)
{
    QStringList entries = environment.toStringList();
    entries.sort();
    return entries.join(QLatin1Char('\n')).toStdString();
}

struct ScreenCase {
    const char* name;
    const char* scaleVariable; // null: unset
    QSize screen;              // in the desktop's scaled pixels
    bool startsAgain;
};

TEST(WindowSystem, AScreenSmallerThanTheSmallTableGetsAScaleThatFitsIt)
{
    const QSize least(800, 600);
    const std::vector<ScreenCase> cases{
        {"1366 x 768 at 1.5", "1.5", {911, 512}, true},
        {"1920 x 1080 at 2", "2", {960, 540}, true},
        {"640 x 480", nullptr, {640, 480}, true},
        {"1920 x 1080 at Xft.dpi 192", nullptr, {960, 540}, true},
        {"wide but one pixel too low", "1", {1600, 599}, true},
        {"an empty scale", "", {700, 600}, true},
        {"a scale that is no number", "large", {640, 480}, true},
        {"the small table's own size", "1", {800, 600}, false},
        {"1920 x 1080 at 1.5", "1.5", {1280, 720}, false},
        {"no scale, large", nullptr, {1280, 1024}, false},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment own;
        own.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
        own.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
        if (c.scaleVariable)
            own.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromUtf8(c.scaleVariable));
        // Not started again: the environment it was started with is its own.
        EXPECT_EQ(lines(startedEnvironment(own)), lines(own));

        const std::optional<QProcessEnvironment> fitted = fittingEnvironment(own, c.screen, least);
        ASSERT_EQ(fitted.has_value(), c.startsAgain);
        if (!fitted)
            continue;
        // Qt's reading of the scale: a number, else 1.
        bool ok = false;
        double before = QString::fromUtf8(c.scaleVariable ? c.scaleVariable : "").toDouble(&ok);
        before = ok ? before : 1.0;
        bool isNumber = false;
        const double after = fitted->value(QStringLiteral("QT_SCALE_FACTOR")).toDouble(&isNumber);
        ASSERT_TRUE(isNumber) << fitted->value(QStringLiteral("QT_SCALE_FACTOR")).toStdString();
        // The screen at the new scale, where its size was rounded up by up to half a pixel:
        // the table fits, and the screen is not more than a hair larger on its tighter side.
        const double width = (c.screen.width() - 0.5) * before / after;
        const double height = (c.screen.height() - 0.5) * before / after;
        EXPECT_GE(width, least.width());
        EXPECT_GE(height, least.height());
        EXPECT_LT(std::min(width / least.width(), height / least.height()), 1.01);

        // The programs it starts get the environment it was started with; started again, it
        // never starts again, whatever its screen.
        EXPECT_EQ(lines(startedEnvironment(*fitted)), lines(own));
        EXPECT_FALSE(fittingEnvironment(*fitted, c.screen, least).has_value());
        EXPECT_FALSE(fittingEnvironment(*fitted, {320, 240}, least).has_value());
    }
}

} // namespace
