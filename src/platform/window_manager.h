#pragma once
// Requests to the X window manager that Qt has no call for, sent as the window manager protocols
// (ICCCM, EWMH and the older layer hint) prescribe: client messages to the root window. Each
// returns false, and sends nothing, where the program does not run on X11 or the window has no
// native window yet.

class QWindow;

namespace window_manager {

// Keeps a window above other programs' windows and above the panels and task bars of the desktop
// (true), or puts it back among them (false): the state _NET_WM_STATE_ABOVE, and the layer hint
// _WIN_LAYER (above the dock, or the normal layer) of window managers that stack by layers and
// lower a full-screen window under their task bar otherwise. Windows transient for it stay above
// it.
bool keepAbove(QWindow& window, bool above);

// Asks the window manager to minimise the window (WM_CHANGE_STATE to the iconic state), in the
// state it is in: a full-screen window stays so while minimised and comes back so. False where no
// window manager runs, which leaves the window as it is.
bool iconify(QWindow& window);

// Puts the window under the other windows of its layer.
bool lower(QWindow& window);

// Whether the window manager names a window of another program the active one
// (_NET_ACTIVE_WINDOW).
bool anotherIsActive();

} // namespace window_manager
