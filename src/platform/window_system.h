#pragma once
// The window system the program runs on. The table places its windows itself (the speech bubbles
// at their seats, windows centred on the table, a faded bubble parked off the screen, windows
// pinned on top), which a Wayland compositor does not let a client do. So the program runs on X11,
// through XWayland on a Wayland desktop, unless the user chose a platform: QT_QPA_PLATFORM, or
// -platform on the command line.
//
// The screen, in the desktop's scaled pixels (QT_SCALE_FACTOR, Xft.dpi), may be smaller than the
// smallest table: the program then runs at a lower scale of its own, so that the whole table fits.
// Qt reads its scale only as the application starts, so the program starts itself again with it.
// Qt lays the windows out and reads the mouse at a scale under 1, but does not draw them so
// (drawWindowsAtScale).

#include <QProcessEnvironment>
#include <QSize>

#include <optional>
#include <vector>

// The arguments for the application object: the program's own (argv[0] to argv[argc - 1]), with
// "-platform xcb" right after argv[0] where the user chose no platform, then a null pointer. The
// choice is an argument, not the environment, so that the programs the client starts (a browser)
// choose for themselves.
std::vector<char*> windowSystemArguments(int argc, char** argv);

// The environment to start the program again with, from its own, where its screen (`screen`, in
// the desktop's scaled pixels) is smaller than `least`: QT_SCALE_FACTOR lowered so that `least`
// fits the screen, a little under so that rounding never takes a pixel off it, and a mark that
// keeps what the program was started with. Nothing where the screen holds `least`, or where the
// program was started again so already (the mark), whatever its screen.
std::optional<QProcessEnvironment> fittingEnvironment(const QProcessEnvironment& own, QSize screen,
                                                      QSize least);

// The environment the program was started with, from its own: where it started itself again at a
// scale that fits the screen, with the scale it had before and without the mark.
QProcessEnvironment startedEnvironment(const QProcessEnvironment& own);

// Right after the application object is made, before anything else: where the primary screen is
// smaller than `least`, the program replaces itself with itself (the same arguments, `argv`) at
// the scale that fits it, and does not return. Started again so, it puts its own environment back
// as it was started (the programs it starts, a web engine's, inherit it). `own` is the program's
// environment as the process began.
void fitScreen(QSize least, char** argv, const QProcessEnvironment& own);

// Qt places the windows and their widgets and reads the mouse at any scale, but its painter never
// draws smaller than one pixel for one: at a scale under 1 each widget paints at its full size
// from a place scaled down, so that a window's child widgets land in the wrong places, cut or
// not at all. Where a screen's scale is under 1, every window of the program shown from then on
// draws itself whole at its own pixels into a picture, and that picture at the scale onto the
// screen; only what changed is drawn again. Nothing where every scale is 1 or more.
void drawWindowsAtScale();
