#include "x_server.h"

#include "loopback_run.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

QString xvfb()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}

// The displays the tests' servers take, well above those that an X server choosing its own display
// takes (Xvfb -displayfd, as the demo starts it, takes the lowest one free in its network
// namespace, and writes no lock file).
constexpr int kFirstDisplay = 100;
constexpr int kLastDisplay = 999;

// The display's socket file and lock file, where every X server of the machine looks for them,
// whatever its network namespace: abstract sockets are the namespace's own, these files are not.
QString socketFile(int display)
{
    return QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
}

QString lockFile(int display)
{
    return QStringLiteral("/tmp/.X%1-lock").arg(display);
}

// Takes the display's lock file for this process, as an X server takes it: its process id written
// whole under a name of its own, then linked in place, which fails where another holds the display
// (or left its lock behind).
bool lockDisplay(int display)
{
    QTemporaryFile written(QStringLiteral("/tmp/.mj-x-lock-XXXXXX"));
    if (!written.open() ||
        written.write(QByteArray::number(::getpid()).rightJustified(10, ' ') + '\n') != 11 ||
        !written.flush() ||
        !written.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
        return false;
    return ::link(QFile::encodeName(written.fileName()).constData(),
                  QFile::encodeName(lockFile(display)).constData()) == 0;
}

// How long a window manager's session may take to come up (its bus, the manager, its task bar): on
// a busy machine, KWin took longer than half a minute.
constexpr int kSessionStarts = 120000;

QString program(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox:
        return QStandardPaths::findExecutable(QStringLiteral("openbox"));
    case WindowManager::IceWM:
        return QStandardPaths::findExecutable(QStringLiteral("icewm"));
    case WindowManager::JWM:
        return QStandardPaths::findExecutable(QStringLiteral("jwm"));
    case WindowManager::Mutter:
        return QStandardPaths::findExecutable(QStringLiteral("mutter"));
    case WindowManager::Metacity:
        return QStandardPaths::findExecutable(QStringLiteral("metacity"));
    case WindowManager::KWin:
        return QStandardPaths::findExecutable(QStringLiteral("kwin_x11"));
    case WindowManager::Xfwm4:
    case WindowManager::XfceDesktop:
        // With its panel.
        if (QStandardPaths::findExecutable(QStringLiteral("xfce4-panel")).isEmpty())
            return {};
        return QStandardPaths::findExecutable(QStringLiteral("xfwm4"));
    case WindowManager::None:
        break;
    }
    return {};
}

// A reply of xcb, freed with it.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> owned(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

} // namespace

bool XServer::installed()
{
    return !xvfb().isEmpty();
}

namespace {

// Whether a process that the test started still runs (one that has ended and that QProcess has
// not yet taken in does not).
bool runs(const QProcess& process)
{
    return process.processId() > 0 && processIdentity(process.processId()).pid != 0;
}

// Whether the window manager runs in a session bus of its own, as on its desktop.
bool needsBus(WindowManager manager)
{
    return manager == WindowManager::Mutter || manager == WindowManager::Metacity ||
           manager == WindowManager::KWin || manager == WindowManager::Xfwm4 ||
           manager == WindowManager::XfceDesktop;
}

} // namespace

bool XServer::windowManagerInstalled(WindowManager manager)
{
    return !program(manager).isEmpty() &&
           (!needsBus(manager) ||
            !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty());
}

bool XServer::startWindowManager(WindowManager manager)
{
    if (display_.isEmpty() || !windowManagerInstalled(manager) || !settings_.isValid())
        return false;
    sessionStarted_ = true;
    // The window manager's whole session (its bus and what the bus starts: KWin's helpers, Xfce's
    // settings daemon, dconf) has a home, XDG folders and a temporary folder of its own here, so
    // that it writes nothing into the user's, nor meets another test's session there; and it
    // carries the session's mark, by which it ends with the server.
    const QDir home(settings_.path());
    for (const QString& folder :
         {QStringLiteral("config"), QStringLiteral("cache"), QStringLiteral("data"),
          QStringLiteral("state"), QStringLiteral("tmp")}) {
        if (!home.mkpath(folder))
            return false;
    }
    if (!home.exists(QStringLiteral("runtime")) &&
        !home.mkdir(QStringLiteral("runtime"),
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
    // KWin's helpers that the bus starts are Qt programs too: on this display, not off-screen,
    // where they would outlive the server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    session_.markEnvironment(environment);
    if (needsBus(manager) && !startBus(environment))
        return false;
    windowManager_.setProcessEnvironment(environment);
    // It talks of its menu files and the like; nothing a test reads.
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    if (manager == WindowManager::IceWM || manager == WindowManager::JWM) {
        windowManager_.start(program(manager), {});
        return waitForTaskBar();
    }
    if (needsBus(manager)) {
        if (manager == WindowManager::Mutter)
            windowManager_.start(program(manager),
                                 {QStringLiteral("--x11"), QStringLiteral("--replace")});
        else if (manager == WindowManager::Metacity)
            windowManager_.start(program(manager), {QStringLiteral("--replace")});
        else if (manager == WindowManager::KWin)
            windowManager_.start(program(manager), {});
        else if (manager == WindowManager::Xfwm4 && !writeXfcePanel())
            return false;
        else
            windowManager_.start(
                QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("'%1' & xfce4-panel & wait").arg(program(manager))});
        return waitForManager() &&
               ((manager != WindowManager::Xfwm4 && manager != WindowManager::XfceDesktop) ||
                waitForTaskBar());
    }
    // Openbox runs its start-up command once it manages the screen.
    const QTemporaryDir dir;
    const QString ready = dir.filePath(QStringLiteral("ready"));
    windowManager_.start(program(manager),
                         {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                          QStringLiteral("touch ") + ready});
    waitFor([&] { return QFile::exists(ready) || windowManager_.state() == QProcess::NotRunning; },
            kSessionStarts);
    return QFile::exists(ready);
}

bool XServer::startBus(QProcessEnvironment& environment)
{
    // A bus of the session's own, as a desktop starts it (not dbus-launch, whose watch over the
    // display outlives the window manager, and which notes the bus in the home), its socket in the
    // session's folder.
    const QString socket = settings_.filePath(QStringLiteral("bus"));
    bus_.setProcessEnvironment(environment);
    bus_.setStandardOutputFile(QProcess::nullDevice());
    bus_.setStandardErrorFile(QProcess::nullDevice());
    bus_.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--address=unix:path=") + socket});
    if (!waitFor([&] { return QFileInfo::exists(socket) || !runs(bus_); }, kSessionStarts) ||
        !QFileInfo::exists(socket))
        return false;
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + socket);
    return true;
}

void XServer::endWindowManager()
{
    if (!sessionStarted_)
        return;
    // The window manager, its bus and every process they started, also those that left their
    // parent (the bus's helpers): all of them gone before the X server ends.
    QList<qint64> roots;
    for (const QProcess* process : {&windowManager_, &bus_}) {
        if (process->processId() > 0)
            roots << process->processId();
    }
    session_.end(roots);
    // Reaped.
    stopProcess(windowManager_);
    stopProcess(bus_);
    sessionStarted_ = false;
}

bool XServer::writeXfcePanel() const
{
    const QString folder =
        settings_.filePath(QStringLiteral("config/xfce4/xfconf/xfce-perchannel-xml"));
    return QDir().mkpath(folder) &&
           QFile::copy(QStringLiteral(MJ_XFCE_PANEL), folder + QStringLiteral("/xfce4-panel.xml"));
}

bool XServer::waitForTaskBar()
{
    // The work area's height, -1 while there is none.
    const auto workAreaHeight = [this] {
        xcb_connection_t* const x = connection();
        if (!x)
            return -1;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        return static_cast<int>(
            property32(root, "_NET_WORKAREA", XCB_ATOM_CARDINAL).value(3, quint32(-1)));
    };
    return waitFor(
               [&] {
                   const int height = workAreaHeight();
                   return (height > 0 && height < screen_.height()) ||
                          windowManager_.state() == QProcess::NotRunning;
               },
               kSessionStarts) &&
           windowManager_.state() != QProcess::NotRunning;
}

bool XServer::waitForManager()
{
    const auto managed = [this] {
        xcb_connection_t* const x = connection();
        if (!x)
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        const auto attributes =
            owned(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, root), nullptr));
        return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) &&
               property32(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).size() == 1;
    };
    return waitFor([&] { return managed() || windowManager_.state() == QProcess::NotRunning; },
                   kSessionStarts) &&
           windowManager_.state() != QProcess::NotRunning;
}

XServer::XServer(QSize screen) : screen_(screen)
{
    if (!installed())
        return;
    const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    const QDeadlineTimer deadline(30000);
    // Told its display along with -displayfd, Xvfb neither writes a lock file nor heeds one: the
    // test takes the display's lock for it, which every X server that goes by lock files heeds, and
    // starts it only where the display has no socket file. The server names its display once it is
    // ready; it ends where it cannot listen there (another server of this network namespace holds
    // its abstract socket).
    const auto startOn = [&](int display) {
        process_.start(xvfb(), {QStringLiteral(":%1").arg(display), QStringLiteral("-displayfd"),
                                QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                size, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                // No auto-repeat: a key that xdotool holds a long while on a busy
                                // machine types one letter.
                                QStringLiteral("-r")});
        QByteArray out;
        while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(100);
            out += process_.readAllStandardOutput();
            if (out.contains('\n'))
                return out.trimmed() == QByteArray::number(display);
        }
        return false;
    };
    for (int display = kFirstDisplay; display <= kLastDisplay && !deadline.hasExpired();
         ++display) {
        if (!lockDisplay(display))
            continue;
        // A socket file without a lock belongs to a server that took its display by its socket
        // alone (or to one that was killed): left alone.
        if (!QFileInfo::exists(socketFile(display)) && startOn(display)) {
            display_ = QStringLiteral(":%1").arg(display);
            return;
        }
        stopProcess(process_);
        QFile::remove(lockFile(display));
    }
}

XServer::~XServer()
{
    if (connection_)
        xcb_disconnect(connection_);
    endWindowManager();
    stopProcess(process_);
    // The server has taken its socket file along; its display is free again.
    if (!display_.isEmpty())
        QFile::remove(lockFile(display_.mid(1).toInt()));
}

QString XServer::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void XServer::hostClient(QHash<QString, QString>& environment) const
{
    // As on a Wayland desktop with XWayland's display beside it, where no platform is chosen: the
    // client runs on X11 of its own accord (an empty QT_QPA_PLATFORM chooses nothing).
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("mj-no-such-display"));
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
}

xcb_connection_t* XServer::connection() const
{
    const auto dropBroken = [this] {
        if (connection_ && xcb_connection_has_error(connection_)) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
        }
    };
    // A connection that the server has closed (killClient ends the test's own) is made anew.
    dropBroken();
    if (!connection_ && !display_.isEmpty())
        connection_ = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
    dropBroken();
    return connection_;
}

quint32 XServer::interned(const QByteArray& name, bool make) const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return XCB_ATOM_NONE;
    const auto reply = owned(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, !make, static_cast<quint16>(name.size()), name.constData()),
        nullptr));
    return reply ? reply->atom : quint32{XCB_ATOM_NONE};
}

quint32 XServer::atom(const QByteArray& name) const
{
    return interned(name, false);
}

quint32 XServer::madeAtom(const QByteArray& name) const
{
    // Made where nothing named it yet (no window manager runs).
    return interned(name, true);
}

QList<quint32> XServer::stackingOrder() const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return {};
    // Each of the root window's children, then the windows inside it (a window manager's frame
    // holds the client's window).
    QList<quint32> order;
    const std::function<void(quint32)> add = [&](quint32 window) {
        order << window;
        const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            add(children[i]);
    };
    for (const quint32 window : rootChildren())
        add(window);
    return order;
}

namespace {

// A window's name as a property holds it: UTF8_STRING in UTF-8, STRING in Latin-1, and
// COMPOUND_TEXT in Latin-1 too where it switches to no other character set (no escape sequence);
// nothing for one that does, or for another type.
std::optional<QString> decodedName(xcb_get_property_reply_t* reply, quint32 utf8String,
                                   quint32 compoundText)
{
    if (!reply || reply->format != 8 || reply->type == XCB_ATOM_NONE)
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
    const QByteArray text(bytes, xcb_get_property_value_length(reply));
    if (reply->type == utf8String)
        return QString::fromUtf8(text);
    if (reply->type == XCB_ATOM_STRING ||
        (reply->type == compoundText && compoundText != XCB_ATOM_NONE && !text.contains('\x1b')))
        return QString::fromLatin1(text);
    return std::nullopt;
}

} // namespace

QList<quint32> XServer::windowsNamed(const QString& caption, bool viewable) const
{
    xcb_connection_t* const x = connection();
    const quint32 utf8String = atom("UTF8_STRING");
    const quint32 netWmName = atom("_NET_WM_NAME");
    const quint32 compoundText = atom("COMPOUND_TEXT");
    if (!x)
        return {};
    const QList<quint32> windows = stackingOrder();
    // Every request sent first, then the replies read: one round trip for the whole tree.
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t name;
        xcb_get_property_cookie_t netName;
    };
    QList<Asked> asked;
    asked.reserve(windows.size());
    for (const quint32 window : windows) {
        Asked a{};
        if (viewable)
            a.attributes = xcb_get_window_attributes(x, window);
        a.name = xcb_get_property(x, false, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                  4096);
        if (netWmName != XCB_ATOM_NONE)
            a.netName =
                xcb_get_property(x, false, window, netWmName, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
        asked << a;
    }
    // A window that has gone meanwhile answers with an error, dropped here.
    const auto property = [x](xcb_get_property_cookie_t cookie) {
        xcb_generic_error_t* error = nullptr;
        auto reply = owned(xcb_get_property_reply(x, cookie, &error));
        std::free(error);
        return reply;
    };
    QList<quint32> named;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        bool shown = true;
        if (viewable) {
            xcb_generic_error_t* error = nullptr;
            const auto attributes =
                owned(xcb_get_window_attributes_reply(x, asked[i].attributes, &error));
            std::free(error);
            shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        }
        const auto name = property(asked[i].name);
        const auto netName = netWmName != XCB_ATOM_NONE ? property(asked[i].netName)
                                                        : owned<xcb_get_property_reply_t>(nullptr);
        if (shown && (decodedName(name.get(), utf8String, compoundText) == caption ||
                      decodedName(netName.get(), utf8String, compoundText) == caption))
            named << windows[i];
    }
    return named;
}

QImage XServer::grab(const QRect& area) const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return {};
    return grabWindow(xcb_setup_roots_iterator(xcb_get_setup(x)).data->root,
                      area & QRect(QPoint(0, 0), screen_));
}

QImage XServer::grabWindow(quint32 window, const QRect& area) const
{
    xcb_connection_t* const x = connection();
    if (!x || area.isEmpty())
        return {};
    const auto image = owned(xcb_get_image_reply(
        x,
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<qint16>(area.x()),
                      static_cast<qint16>(area.y()), static_cast<quint16>(area.width()),
                      static_cast<quint16>(area.height()), ~0U),
        nullptr));
    // A 24-bit window keeps its pixels in 32-bit words, as QImage's RGB32 does.
    const int bytes = area.width() * area.height() * 4;
    if (!image || image->depth != 24 || xcb_get_image_data_length(image.get()) < bytes)
        return {};
    return QImage(xcb_get_image_data(image.get()), area.width(), area.height(),
                  QImage::Format_RGB32)
        .copy();
}

void XServer::paintBackground(QRgb colour) const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // On a screen of 24 bits a pixel's value is its colour.
    const quint32 pixel = colour & 0xFFFFFF;
    xcb_change_window_attributes(x, root, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(x, false, root, 0, 0, 0, 0);
    // Done once the server answers the next request.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

QRect XServer::geometry(quint32 window) const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto size = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    const auto place = owned(xcb_translate_coordinates_reply(
        x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr));
    if (!size || !place)
        return {};
    return {place->dst_x, place->dst_y, size->width, size->height};
}

QStringList XServer::netWmState(quint32 window) const
{
    xcb_connection_t* const x = connection();
    const quint32 state = atom("_NET_WM_STATE");
    if (!x || state == XCB_ATOM_NONE)
        return {};
    const auto list = owned(xcb_get_property_reply(
        x, xcb_get_property(x, false, window, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!list || list->format != 32)
        return {};
    QStringList names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
        const auto name =
            owned(xcb_get_atom_name_reply(x, xcb_get_atom_name(x, atoms[i]), nullptr));
        if (name)
            names << QString::fromLatin1(xcb_get_atom_name_name(name.get()),
                                         xcb_get_atom_name_name_length(name.get()));
    }
    return names;
}

QList<quint32> XServer::rootChildren() const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    QList<quint32> children;
    if (!tree)
        return children;
    const xcb_window_t* ids = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        children << ids[i];
    return children;
}

quint32 XServer::topLevel(quint32 window) const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return 0;
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
    return 0;
}

bool XServer::sameClient(quint32 window, quint32 of) const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return false;
    // A window's id carries the id base of the client that made it.
    const quint32 mask = xcb_get_setup(x)->resource_id_mask;
    if ((window & ~mask) == (of & ~mask))
        return true;
    const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (sameClient(children[i], of))
            return true;
    return false;
}

QList<quint32> XServer::othersAbove(quint32 window, const QRect& area) const
{
    xcb_connection_t* const x = connection();
    const QList<quint32> children = rootChildren();
    const qsizetype own = children.indexOf(topLevel(window));
    if (!x || own < 0)
        return {};
    QList<quint32> above;
    for (qsizetype i = own + 1; i < children.size(); ++i) {
        const auto attributes = owned(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        if (geometry(children[i]).intersects(area) && !sameClient(children[i], window))
            above << children[i];
    }
    return above;
}

quint32 XServer::makeOtherWindow(const QString& name, std::optional<quint32> userTime)
{
    xcb_connection_t* const x = connection();
    if (!x)
        return 0;
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t window = xcb_generate_id(x);
    // White, and told of the keys pressed in it.
    const quint32 values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root,
                      static_cast<qint16>((screen_.width() - 300) / 2),
                      static_cast<qint16>((screen_.height() - 200) / 2), 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const QByteArray title = name.toUtf8();
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<quint32>(title.size()), title.constData());
    if (userTime) {
        const quint32 property = madeAtom("_NET_WM_USER_TIME");
        if (property == XCB_ATOM_NONE)
            return 0;
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_CARDINAL, 32, 1,
                            &*userTime);
    }
    return window;
}

quint32 XServer::openOtherWindow(const QString& name, std::optional<quint32> userTime,
                                 bool takesKeyboard)
{
    const quint32 window = makeOtherWindow(name, userTime);
    if (window == 0)
        return 0;
    xcb_connection_t* const x = connection();
    if (!takesKeyboard) {
        // WM_HINTS: the input field named (flag 1), and False.
        const quint32 hints[9] = {1, 0};
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                            32, 9, hints);
    }
    xcb_map_window(x, window);
    xcb_flush(x);
    return window;
}

quint32 XServer::openBackgroundDialog(const QString& name)
{
    const quint32 main = makeOtherWindow(name + QStringLiteral(" (main)"), 0U);
    const quint32 dialog = main != 0 ? makeOtherWindow(name, std::nullopt) : 0;
    const quint32 dialogType = madeAtom("_NET_WM_WINDOW_TYPE_DIALOG");
    const quint32 type = madeAtom("_NET_WM_WINDOW_TYPE");
    if (dialog == 0 || dialogType == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return 0;
    xcb_connection_t* const x = connection();
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, dialog, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &main);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, dialog, type, XCB_ATOM_ATOM, 32, 1, &dialogType);
    xcb_map_window(x, main);
    xcb_map_window(x, dialog);
    xcb_flush(x);
    return dialog;
}

QList<quint32> XServer::property32(quint32 window, const QByteArray& name, quint32 type) const
{
    xcb_connection_t* const x = connection();
    const quint32 property = atom(name);
    if (!x || property == XCB_ATOM_NONE)
        return {};
    const auto reply = owned(xcb_get_property_reply(
        x, xcb_get_property(x, false, window, property, type, 0, 4096), nullptr));
    QList<quint32> values;
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        values << data[i];
    return values;
}

std::optional<quint32> XServer::userTime(quint32 window) const
{
    const quint32 timeWindow =
        property32(window, "_NET_WM_USER_TIME_WINDOW", XCB_ATOM_WINDOW).value(0);
    const QList<quint32> time =
        property32(timeWindow != 0 ? timeWindow : window, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL);
    if (time.isEmpty())
        return std::nullopt;
    return time.first();
}

quint32 XServer::activeWindow() const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    return property32(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW).value(0);
}

bool XServer::managed(quint32 window) const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    return property32(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW).contains(window);
}

void XServer::killClient(quint32 window)
{
    xcb_connection_t* const x = connection();
    if (!x)
        return;
    xcb_kill_client(x, window);
    // Done once the server answers the next request; where it has ended this very connection (the
    // test's own windows), no answer comes, and the next request is made on a new one.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

QList<quint32> XServer::clientWindows(quint32 window) const
{
    xcb_connection_t* const x = connection();
    if (!x)
        return {};
    // A window's id carries the id base of the client that made it.
    const quint32 mask = xcb_get_setup(x)->resource_id_mask;
    const auto ofClient = [&](quint32 w) { return (w & ~mask) == (window & ~mask); };
    const quint32 windowType = atom("_NET_WM_WINDOW_TYPE");
    const quint32 toolTip = atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
    QList<quint32> found;
    // The client's windows in the tree; what lies inside one of them is part of it.
    const std::function<void(quint32)> look = [&](quint32 parent) {
        const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, parent), nullptr));
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const quint32 child = children[i];
            if (!ofClient(child)) {
                look(child);
                continue;
            }
            const auto attributes = owned(
                xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, child), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
                attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
                continue;
            if (toolTip != XCB_ATOM_NONE && windowType != XCB_ATOM_NONE &&
                property32(child, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM).contains(toolTip))
                continue;
            found << child;
        }
    };
    look(xcb_setup_roots_iterator(xcb_get_setup(x)).data->root);
    return found;
}

int XServer::keyPressesToOwnWindows()
{
    xcb_connection_t* const x = connection();
    if (!x)
        return 0;
    // Whatever the server has sent so far is read first.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    int presses = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
        if ((event->response_type & 0x7F) == XCB_KEY_PRESS)
            ++presses;
        std::free(event);
    }
    return presses;
}
