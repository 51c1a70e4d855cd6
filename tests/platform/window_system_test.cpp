// The window system the program asks Qt for: X11 unless the user chose a platform, also where the
// session is a Wayland one.
#include "platform/window_system.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets a variable for the test's length, or unsets it (a null value), and puts it back after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

struct ChoiceCase {
    const char* name;
    QByteArray platformVariable; // null: unset
    std::vector<const char*> arguments;
    QByteArray expected; // null: left unset
};

TEST(WindowSystem, X11UnlessThePlatformWasChosen)
{
    const std::vector<ChoiceCase> cases{
        {"nothing chosen", {}, {"mjtable", "line$"}, "xcb"},
        {"chosen empty", "", {"mjtable"}, "xcb"},
        {"chosen in the environment", "wayland", {"mjtable"}, "wayland"},
        {"chosen on the command line", {}, {"mjtable", "-platform", "wayland"}, {}},
        {"chosen with two dashes", {}, {"mjtable", "--platform", "offscreen"}, {}},
        {"an argument that only looks like it", {}, {"mjtable", "-platformx", "y"}, "xcb"},
    };
    // A Wayland desktop's session, with XWayland's display beside it.
    const ScopedVariable session("XDG_SESSION_TYPE", "wayland");
    const ScopedVariable wayland("WAYLAND_DISPLAY", "wayland-0");
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platformVariable);
        chooseWindowSystem(static_cast<int>(c.arguments.size()), c.arguments.data());
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !c.expected.isNull());
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.expected);
    }
}

} // namespace
