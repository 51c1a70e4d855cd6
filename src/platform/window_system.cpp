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
    // Qt would prefer Wayland where the session says so (XDG_SESSION_TYPE).
    if (!chosen) {
        arguments.push_back(platformOption);
        arguments.push_back(x11);
    }
    arguments.push_back(nullptr);
    return arguments;
}
