#include "platform/window_manager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// _NET_WM_STATE's actions, and the source of a request: an application, or a pager or task bar
// that acts for the player.
constexpr quint32 kRemove = 0;
constexpr quint32 kAdd = 1;
constexpr quint32 kFromApplication = 1;
constexpr quint32 kFromPlayer = 2;
// The layers of _WIN_LAYER: ordinary windows, and above the dock (a task bar's layer).
constexpr quint32 kNormalLayer = 4;
constexpr quint32 kAboveDockLayer = 10;
// WM_CHANGE_STATE's iconic state.
constexpr quint32 kIconicState = 3;

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> owned(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_connection_t* x11Connection()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

struct Target {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t window = XCB_WINDOW_NONE;
};

// The X connection and the window's root and X window; no connection off X11 or before the window
// has a native window.
Target target(QWindow& window)
{
    xcb_connection_t* const connection = x11Connection();
    if (!connection || !window.handle())
        return {};
    const xcb_window_t root = rootWindow(connection);
    if (root == XCB_WINDOW_NONE)
        return {};
    return {connection, root, static_cast<xcb_window_t>(window.winId())};
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto length = static_cast<quint16>(std::strlen(name));
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, length, name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values (windows, atoms); empty when there is none.
QList<quint32> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                          xcb_atom_t type)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, name, type, 0, 4096), nullptr));
    QList<quint32> values;
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values << data[i];
    return values;
}

// A window's children, from the bottom of the stack to the top.
QList<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto tree =
        owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* ids = xcb_query_tree_children(tree.get());
    return QList<xcb_window_t>(ids, ids + xcb_query_tree_children_length(tree.get()));
}

// Whether the window marks itself a panel of the desktop: a dock (_NET_WM_WINDOW_TYPE_DOCK), or a
// window that keeps a strip of the screen's edge for itself (_NET_WM_STRUT or
// _NET_WM_STRUT_PARTIAL, as IceWM's task bar, which names no type), or holds one a few levels down
// (inside a frame).
bool isPanel(xcb_connection_t* connection, xcb_window_t window, int depth = 0)
{
    const QList<quint32> types =
        property32(connection, window, atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    if (types.contains(atom(connection, "_NET_WM_WINDOW_TYPE_DOCK")))
        return true;
    for (const char* strut : {"_NET_WM_STRUT", "_NET_WM_STRUT_PARTIAL"}) {
        if (!property32(connection, window, atom(connection, strut), XCB_ATOM_CARDINAL).isEmpty())
            return true;
    }
    if (depth == 3)
        return false;
    const QList<xcb_window_t> inside = childrenOf(connection, window);
    return std::any_of(inside.begin(), inside.end(),
                       [&](xcb_window_t child) { return isPanel(connection, child, depth + 1); });
}

// Where a child of the root window stands, if it is mapped and can be seen; empty otherwise.
QRect shownArea(xcb_connection_t* connection, xcb_window_t window)
{
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return {};
    return {geometry->x, geometry->y, geometry->width, geometry->height};
}

// The root window's child that holds the window: a window manager's frame, or the window itself
// where none frames it. None when the window is gone.
xcb_window_t topLevel(xcb_connection_t* connection, xcb_window_t window)
{
    // A frame holds the window a few levels deep at most.
    for (int depth = 0; depth < 8; ++depth) {
        const auto tree =
            owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

// A window manager redirects the requests to map and move the root window's children; only one
// client can.
bool windowManagerRuns(const Target& to)
{
    const auto attributes = owned(xcb_get_window_attributes_reply(
        to.connection, xcb_get_window_attributes(to.connection, to.root), nullptr));
    return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

// A request about the window, to whichever client manages the root window's children.
void send(const Target& to, const char* type, std::initializer_list<quint32> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = to.window;
    event.type = atom(to.connection, type);
    int i = 0;
    for (const quint32 value : data)
        event.data.data32[i++] = value;
    xcb_send_event(to.connection, false, to.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

namespace window_manager {

bool keepAbove(QWindow& window, bool above)
{
    const Target to = target(window);
    if (!to.connection)
        return false;
    // The state first: it sets a layer of its own in window managers that stack by layers.
    send(to, "_NET_WM_STATE",
         {above ? kAdd : kRemove, atom(to.connection, "_NET_WM_STATE_ABOVE"), 0, kFromApplication});
    send(to, "_WIN_LAYER", {above ? kAboveDockLayer : kNormalLayer, XCB_CURRENT_TIME});
    xcb_flush(to.connection);
    return true;
}

bool iconify(QWindow& window)
{
    const Target to = target(window);
    if (!to.connection || !windowManagerRuns(to))
        return false;
    send(to, "WM_CHANGE_STATE", {kIconicState});
    xcb_flush(to.connection);
    return true;
}

bool takesRestacking()
{
    xcb_connection_t* const connection = x11Connection();
    return connection && property32(connection, rootWindow(connection),
                                    atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM)
                             .contains(atom(connection, "_NET_RESTACK_WINDOW"));
}

bool restackBelow(QWindow& window, quint32 sibling)
{
    const Target to = target(window);
    if (!to.connection)
        return false;
    // Some window managers take a restacking only from a pager or a task bar, that is on the
    // player's word: it is the player who turned to the other window.
    send(to, "_NET_RESTACK_WINDOW", {kFromPlayer, sibling, XCB_STACK_MODE_BELOW});
    xcb_flush(to.connection);
    return true;
}

QList<QWindow*> inStackingOrder(const QList<QWindow*>& windows)
{
    xcb_connection_t* const connection = x11Connection();
    if (!connection)
        return windows;
    const QList<xcb_window_t> children = childrenOf(connection, rootWindow(connection));
    QList<std::pair<qsizetype, QWindow*>> placed;
    for (QWindow* window : windows) {
        if (!window->handle())
            continue;
        const qsizetype at =
            children.indexOf(topLevel(connection, static_cast<xcb_window_t>(window->winId())));
        if (at >= 0)
            placed.append({at, window});
    }
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWindow*> order;
    for (const auto& [at, window] : std::as_const(placed))
        order << window;
    return order;
}

bool panelOver(QWindow& window)
{
    const Target to = target(window);
    if (!to.connection)
        return false;
    const QList<xcb_window_t> children = childrenOf(to.connection, to.root);
    const xcb_window_t table = topLevel(to.connection, to.window);
    const QRect area = shownArea(to.connection, table);
    const qsizetype at = children.indexOf(table);
    if (at < 0 || area.isEmpty())
        return false;
    for (qsizetype i = at + 1; i < children.size(); ++i) {
        if (area.intersects(shownArea(to.connection, children[i])) && !isOwn(children[i]) &&
            isPanel(to.connection, children[i]))
            return true;
    }
    return false;
}

bool stackedOver(QWindow& window, quint32 other)
{
    const Target to = target(window);
    if (!to.connection || other == XCB_WINDOW_NONE)
        return false;
    const QList<xcb_window_t> children = childrenOf(to.connection, to.root);
    const qsizetype at = children.indexOf(topLevel(to.connection, to.window));
    const qsizetype otherAt = children.indexOf(topLevel(to.connection, other));
    return at >= 0 && otherAt >= 0 && at > otherAt;
}

std::optional<quint32> activeWindow()
{
    xcb_connection_t* const connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const QList<quint32> active =
        property32(connection, rootWindow(connection), atom(connection, "_NET_ACTIVE_WINDOW"),
                   XCB_ATOM_WINDOW);
    if (active.isEmpty())
        return std::nullopt;
    return active.first();
}

bool isOwn(quint32 window)
{
    const QWindowList own = QGuiApplication::allWindows();
    return window != XCB_WINDOW_NONE &&
           std::any_of(own.begin(), own.end(),
                       [window](const QWindow* w) { return w->handle() && w->winId() == window; });
}

Watch::Watch()
{
    xcb_connection_t* const connection = x11Connection();
    if (!connection)
        return;
    root_ = rootWindow(connection);
    activeWindow_ = atom(connection, "_NET_ACTIVE_WINDOW");
    // The root window's property changes and its children's restacking, mapping and unmapping,
    // besides the events Qt asks of it.
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root_), nullptr));
    constexpr quint32 wanted = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (attributes && (attributes->your_event_mask & wanted) != wanted) {
        const quint32 mask = attributes->your_event_mask | wanted;
        xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Watch::~Watch()
{
    if (root_ != XCB_WINDOW_NONE && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Watch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == root_ && change->atom == activeWindow_ && ActiveWindowChanged)
            ActiveWindowChanged();
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
        if (static_cast<const xcb_configure_notify_event_t*>(message)->event == root_ &&
            StackingChanged)
            StackingChanged();
        break;
    case XCB_MAP_NOTIFY:
        if (static_cast<const xcb_map_notify_event_t*>(message)->event == root_ && StackingChanged)
            StackingChanged();
        break;
    default:
        break;
    }
    return false;
}

} // namespace window_manager
