#include "platform/window_system.h"

#include <QByteArray>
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

} // namespace

void chooseWindowSystem(int argc, const char* const* argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (argv[i] && choosesPlatform(argv[i]))
            return;
    // Qt would prefer Wayland where the session says so (XDG_SESSION_TYPE).
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}
