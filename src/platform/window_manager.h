#pragma once
// Requests to the X window manager that Qt has no call for, sent as the window manager protocols
// (ICCCM, EWMH and the older layer hint) prescribe: client messages to the root window. Each
// returns false, and sends nothing, where the program does not run on X11 or the window has no
// native window yet.

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QtGlobal>

#include <functional>
#include <optional>

class QWindow;

namespace window_manager {

// Keeps a window above other programs' windows and above the panels and task bars of the desktop
// (true), or puts it back among them (false): the state _NET_WM_STATE_ABOVE, and the layer hint
// _WIN_LAYER (above the dock, or the normal layer) of window managers that stack by layers and
// lower a full-screen window under their task bar otherwise. Windows transient for it stay above
// it. Some window managers then keep a window that another program opens under it, without the
// keyboard.
bool keepAbove(QWindow& window, bool above);

// Asks the window manager to minimise the window (WM_CHANGE_STATE to the iconic state), in the
// state it is in: a full-screen window stays so while minimised and comes back so. False where no
// window manager runs, which leaves the window as it is.
bool iconify(QWindow& window);

// Whether the window manager takes requests to restack a window (it names _NET_RESTACK_WINDOW
// among those it supports).
bool takesRestacking();

// Puts the window just under another window, or under every window of its layer when `sibling`
// is 0, where the window manager takes such requests.
bool restackBelow(QWindow& window, quint32 sibling);

// The windows from the bottom of the stack to the top, as the X server stacks them (a window
// manager's frames among the root window's children); those that have no native window, or that
// the server does not stack, are left out. Off X11 the windows as they are given.
QList<QWindow*> inStackingOrder(const QList<QWindow*>& windows);

// Whether a panel of the desktop (a dock, a task bar: a window that keeps a strip of the screen's
// edge) is stacked over the window and covers part of it, as the X server stacks them.
bool panelOver(QWindow& window);

// Whether the window is stacked over another window (their frames among the root window's
// children, as the X server stacks them); false off X11 or where either is not stacked.
bool stackedOver(QWindow& window, quint32 other);

// The window that the window manager names the active one (_NET_ACTIVE_WINDOW), 0 when it names
// none; nothing where no window manager keeps that name (none runs, or one that does not follow
// the protocol).
std::optional<quint32> activeWindow();

// Whether the X window is one of this program's top-level windows.
bool isOwn(quint32 window);

// Tells, as the X server reports them, of the window manager's changes to who is in front: another
// active window, and another stacking of the windows on the screen (a window raised or lowered,
// shown or gone). Off X11 it tells nothing.
class Watch : public QAbstractNativeEventFilter {
public:
    Watch();
    ~Watch() override;
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    std::function<void()> ActiveWindowChanged;
    std::function<void()> StackingChanged;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

private:
    quint32 root_ = 0;
    quint32 activeWindow_ = 0; // the atom
};

} // namespace window_manager
