#pragma once
// An X server of a test's own: Xvfb on a display it picks itself (1280 x 1024 unless the test
// asks for another screen, no TCP), for a client in a real window; ended with the test. The display
// is its own also beside X servers of other network namespaces, which share the socket files and
// lock files in /tmp: it holds the display's lock file, and takes none whose socket file is there.
// It runs without a window manager unless the test starts one (Openbox, IceWM with its task bar at
// the screen's bottom, JWM with its tray there, or, each in a session bus of its own as on a
// desktop, GNOME's Mutter or Metacity, KDE's KWin, or Xfce's xfwm4 with its panel at the screen's
// bottom). The window manager's whole session (every process it starts, its bus and what the bus
// starts) ends with the server, before it, and the server waits until none of it runs. It tells
// how the windows are stacked, where they stand, the states a window manager gives them, and what
// the screen shows.

#include "process_session.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

struct xcb_connection_t;

// Xfwm4 runs with the project's panel (one task bar at the bottom), XfceDesktop is xfwm4 with the
// panels a new Xfce desktop has (a top panel and a dock at the bottom).
enum class WindowManager { None, Openbox, IceWM, JWM, Mutter, Metacity, KWin, Xfwm4, XfceDesktop };

class XServer {
public:
    // display() stays empty when Xvfb is not installed or did not come up.
    explicit XServer(QSize screen = {1280, 1024});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Whether Xvfb is installed.
    static bool installed();
    // Whether the window manager is installed.
    static bool windowManagerInstalled(WindowManager manager);
    // Starts the window manager on this display and waits until it manages the screen (IceWM, JWM
    // and xfwm4: and its task bar or panel is up); false when it did not come up. It ends with the
    // server, its whole session with it.
    bool startWindowManager(WindowManager manager);
    // The mark in the environment of every process of the window manager's session.
    const QByteArray& sessionMark() const { return session_.mark(); }
    // ":N", as DISPLAY names it.
    const QString& display() const { return display_; }
    // Runs a program on this display (xdotool...) to its end, at most ten seconds; its standard
    // output.
    QString run(const QString& program, const QStringList& arguments) const;
    // Puts a client's windows on this server, in the environment of a Wayland desktop with no
    // platform chosen, its web engine's sandbox off (the engine refuses to run as root with it
    // on).
    void hostClient(QHash<QString, QString>& environment) const;

    // The windows from the bottom of the stack to the top, by their X ids (as xdotool prints
    // them), as the X server stacks them: each of the root window's children (a window manager's
    // frame), followed by the windows inside it. (A window manager's own list of its clients'
    // stacking is not always in that order.)
    QList<quint32> stackingOrder() const;
    // The windows whose name (_NET_WM_NAME, or WM_NAME) is the caption, as plain text, in the
    // stacking order; those that can be seen (viewable: mapped, and their ancestors too) only if
    // asked. Any window of the tree counts, a window manager's frame too, as for xdotool's search.
    QList<quint32> windowsNamed(const QString& caption, bool viewable) const;
    // What the screen shows in that rectangle (a null image when it cannot be read).
    QImage grab(const QRect& area) const;
    // What the window itself holds in that rectangle of its own (a null image when it cannot be
    // read): under a compositing window manager, what its client drew, whenever the manager shows
    // it on the screen.
    QImage grabWindow(quint32 window, const QRect& area) const;
    // Paints the screen behind every window (the root window's background) in a colour of 24 bits
    // (0xRRGGBB): what a window has not drawn yet shows it.
    void paintBackground(QRgb colour) const;
    // Where a window stands on the screen, frame left out (empty when there is no such window).
    QRect geometry(quint32 window) const;
    // The states a window manager gives the window (_NET_WM_STATE), by their atoms' names:
    // "_NET_WM_STATE_FULLSCREEN"...
    QStringList netWmState(quint32 window) const;

    // The windows of other clients (a task bar, a panel, another program's window) that the X
    // server stacks above the window's top-level window (its frame under a window manager), where
    // they can be seen over that area: as the server draws them, whatever a window manager's list
    // says.
    QList<quint32> othersAbove(quint32 window, const QRect& area) const;
    // The root window's child that holds the window: its frame under a window manager.
    quint32 topLevel(quint32 window) const;
    // A window of another program, as the test's own client: mapped with that name, 300 x 200 in
    // the middle of the screen, with the time of its last user action (_NET_WM_USER_TIME) where
    // one is given (0: it asks for no keyboard); 0 when it could not be made. It goes with the
    // server.
    // A window that takes no keyboard (a clock, an on-screen display) says so: WM_HINTS with input
    // False.
    quint32 openOtherWindow(const QString& name, std::optional<quint32> userTime = std::nullopt,
                            bool takesKeyboard = true);
    // A program in the background shows a dialog: its main window, mapped with _NET_WM_USER_TIME 0,
    // then a dialog transient for it with no time of its own, named so; the dialog's id (0 when it
    // could not be made). Both go with killClient().
    quint32 openBackgroundDialog(const QString& name);
    // The time of the last user action in a client's top-level window (_NET_WM_USER_TIME, on the
    // window it names for it where it names one); nothing while it has none.
    std::optional<quint32> userTime(quint32 window) const;
    // The window that the window manager names active (_NET_ACTIVE_WINDOW); 0 when it names none.
    quint32 activeWindow() const;
    // Whether the window manager has taken the window in (_NET_CLIENT_LIST).
    bool managed(quint32 window) const;
    // Ends the client that made the window (the other program), which takes its windows along;
    // the server has ended it on return.
    void killClient(quint32 window);

    // What one program shows and what reaches the test's own windows.
    //
    // The windows that the client which made `window` shows as windows of their own: its viewable
    // windows that lie in no window of its own (the root window's children, or inside a window
    // manager's frame), tool tips left out; by their X ids.
    QList<quint32> clientWindows(quint32 window) const;
    // The key presses that reached the windows this test's own client made (openOtherWindow,
    // openBackgroundDialog) since last asked, or since they were made.
    int keyPressesToOwnWindows();

private:
    xcb_connection_t* connection() const;
    // An unmapped window of another program, 300 x 200 in the middle of the screen.
    quint32 makeOtherWindow(const QString& name, std::optional<quint32> userTime);
    // A property of 32-bit values of a window (windows, atoms, times); empty when it has none.
    QList<quint32> property32(quint32 window, const QByteArray& name, quint32 type) const;
    // The atom of that name, or XCB_ATOM_NONE (0) when the server has none.
    quint32 atom(const QByteArray& name) const;
    // The atom of that name, made where the server has none yet.
    quint32 madeAtom(const QByteArray& name) const;
    // The atom of that name; made where the server has none yet, or XCB_ATOM_NONE then.
    quint32 interned(const QByteArray& name, bool make) const;
    // Starts the session's bus and names it in the environment of the session; false when it did
    // not come up.
    bool startBus(QProcessEnvironment& environment);
    // Ends the window manager's session, every process of it, and waits until none is left.
    void endWindowManager();
    // Xfce's panel's settings, where xfwm4's session finds them.
    bool writeXfcePanel() const;
    // Up once it has taken the room of its task bar from the work area.
    bool waitForTaskBar();
    // Up once a window manager manages the root window's children and names itself
    // (_NET_SUPPORTING_WM_CHECK).
    bool waitForManager();
    // The root window's children, from the bottom of the stack to the top.
    QList<quint32> rootChildren() const;
    // Whether the window or a window inside it was made by the client that made `of`.
    bool sameClient(quint32 window, quint32 of) const;

    QProcess process_;
    QProcess windowManager_;
    // The window manager's session bus, where it runs in one.
    QProcess bus_;
    ProcessSession session_;
    // Whether a window manager's session was started, and has not ended yet.
    bool sessionStarted_ = false;
    // The window manager's home and settings, written there and not in the user's.
    QTemporaryDir settings_;
    QString display_;
    QSize screen_;
    mutable xcb_connection_t* connection_ = nullptr;
};
