// The window system the program asks Qt for: X11 unless the user chose a platform, also where the
// session is a Wayland one.
#include "platform/window_system.h"
#include "support/scoped_variable.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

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

} // namespace
