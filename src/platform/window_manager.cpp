#include "platform/window_manager.h"

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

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

bool iconify(QWindow& window)
{
    const Target to = target(window);
    if (!to.connection || !windowManagerRuns(to))
        return false;
    send(to, "WM_CHANGE_STATE", {kIconicState});
    xcb_flush(to.connection);
    return true;
}

} // namespace window_manager
