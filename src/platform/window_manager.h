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

// Asks the window manager to make another program's window the active one, as that program
// would ask itself (_NET_ACTIVE_WINDOW from an application, at the time of the window's own last
// user action): the window manager judges the request by its own rules, as it judged the window
// when it was mapped. Nothing is sent for a window that asked not to be given the keyboard when
// it shows (_NET_WM_USER_TIME 0).
bool activate(quint32 window);

// Whether a window that another program has just mapped asks for the keyboard over this program's
// windows: it names no time of a user action (_NET_WM_USER_TIME), or one later than the player's
// last action in any of this program's windows. Not a window whose time is 0 (it asks for none),
// nor one whose time is older than that last action (it comes from something the player did
// before, such as a message arriving; a window manager refuses it the keyboard of a window the
// player works in).
bool asksForKeyboard(quint32 window);

// The window that the window manager names the active one (_NET_ACTIVE_WINDOW), 0 when it names
// none; nothing where no window manager keeps that name (none runs, or one that does not follow
// the protocol).
std::optional<quint32> activeWindow();

// Whether the X window is one of this program's top-level windows.
bool isOwn(quint32 window);

// Tells, as the X server reports them, of the window manager's changes to who is in front: another
// active window, and each new window of another program that it takes in (an application's window
// or dialog; not a panel, a desktop or a notice). Off X11 it tells nothing.
class Watch : public QAbstractNativeEventFilter {
public:
    Watch();
    ~Watch() override;
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    std::function<void()> ActiveWindowChanged;
    std::function<void(quint32 window)> OtherProgramWindowAppeared;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void clientListChanged();

    quint32 root_ = 0;
    quint32 activeWindow_ = 0; // the atoms
    quint32 clientList_ = 0;
    // The windows the window manager manages, as last read.
    QList<quint32> clients_;
};

} // namespace window_manager
