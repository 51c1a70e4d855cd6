// The window system the program asks Qt for: X11 unless the user chose a platform, also where the
// session is a Wayland one.
#include "platform/window_system.h"

#include <QByteArray>
#include <QStringList>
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
    QStringList arguments;
    QStringList expected;
};

TEST(WindowSystem, X11UnlessThePlatformWasChosen)
{
    const std::vector<ChoiceCase> cases{
        {"nothing chosen", {}, {"mjtable", "line$"}, {"mjtable", "line$", "-platform", "xcb"}},
        {"chosen empty", "", {"mjtable"}, {"mjtable", "-platform", "xcb"}},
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
         {"mjtable", "-platformx", "-platform", "xcb"}},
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
