#pragma once
// The web engine in a test program of its own: its sandbox cannot run as root, so a test run as
// root turns it off for its own process, and says so. Called before the application is made.

#include <QtGlobal>
#include <cstdio>
#include <unistd.h>

inline void turnWebEngineSandboxOffAsRoot(const char* program)
{
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        std::fprintf(stderr,
                     "%s: running as root, the web engine's sandbox is off for this test run\n",
                     program);
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}
