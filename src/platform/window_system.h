#pragma once
// The window system the program runs on. The table places its windows itself (the speech bubbles
// at their seats, windows centred on the table, a faded bubble parked off the screen, windows
// pinned on top), which a Wayland compositor does not let a client do. So the program runs on X11,
// through XWayland on a Wayland desktop, unless the user chose a platform: QT_QPA_PLATFORM, or
// -platform on the command line.

#include <vector>

// The arguments for the application object: the program's own (argv[0] to argv[argc - 1]), with
// "-platform xcb" right after argv[0] where the user chose no platform, then a null pointer. The
// choice is an argument, not the environment, so that the programs the client starts (a browser)
// choose for themselves.
std::vector<char*> windowSystemArguments(int argc, char** argv);
