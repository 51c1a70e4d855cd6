#pragma once
// The window system the program runs on. The table places its windows itself (the speech bubbles
// at their seats, windows centred on the table, a faded bubble parked off the screen, windows
// pinned on top), which a Wayland compositor does not let a client do. So the program runs on X11,
// through XWayland on a Wayland desktop, unless the user chose a platform: QT_QPA_PLATFORM, or
// -platform on the command line.

// Called once before the application object is made.
void chooseWindowSystem(int argc, const char* const* argv);
