#pragma once
// A request to the X window manager that Qt has no call for, sent as the window manager protocols
// (ICCCM) prescribe: a client message to the root window. It returns false, and sends nothing,
// where the program does not run on X11 or the window has no native window yet.

class QWindow;

namespace window_manager {

// Asks the window manager to minimise the window (WM_CHANGE_STATE to the iconic state), in the
// state it is in: a full-screen window stays so while minimised and comes back so. False where no
// window manager runs, which leaves the window as it is.
bool iconify(QWindow& window);

} // namespace window_manager
