#include "platform/window_system.h"

#include <QtGlobal>

#include <cstring>

namespace {

// Qt takes its own options with one dash or two.
bool choosesPlatform(const char* argument)
{
    if (std::strncmp(argument, "--", 2) == 0)
        ++argument;
    return std::strcmp(argument, "-platform") == 0;
}

char platformOption[] = "-platform";
char x11[] = "xcb";

} // namespace

std::vector<char*> windowSystemArguments(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    bool chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc && !chosen; ++i)
        chosen = argv[i] && choosesPlatform(argv[i]);
    // Qt would prefer Wayland where the session says so (XDG_SESSION_TYPE). The option goes right
    // after the program's name: after the program's own arguments, a last Qt option that takes a
    // value (-qwindowtitle, -style...) would take "-platform" as its value and leave "xcb" behind.
    if (!chosen && argc > 0)
        arguments.insert(arguments.begin() + 1, {platformOption, x11});
    arguments.push_back(nullptr);
    return arguments;
}
