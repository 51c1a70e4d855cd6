#include "platform/sound_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Whether a client.conf names a server ("default-server = ...").
bool namesServer(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.startsWith("default-server"))
            continue;
        const QByteArray value = line.mid(14).trimmed();
        if (value.startsWith('=') && !value.mid(1).trimmed().isEmpty())
            return true;
    }
    return false;
}

// The entries of a folder whose names end in the suffix (compared by hand: QDir's name filters
// would load the regular expression compiler).
QStringList entriesEndingIn(const QString& folder, QStringView suffix, QDir::Filters filters)
{
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot);
    names.removeIf([&](const QString& name) { return !name.endsWith(suffix); });
    return names;
}

} // namespace

bool displayNamesSoundServer()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return true;
    xcb_connection_t* connection = x11->connection();
    const QByteArray name("PULSE_SERVER");
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, true, name.size(), name.data()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, false, screen->root, atom->atom, XCB_ATOM_ANY, 0, 0),
            nullptr),
        &std::free);
    return property && property->type != XCB_ATOM_NONE;
}

bool soundServerMayExist(const SoundServerPlaces& places)
{
    const auto env = [&](const char* name) {
        return places.environment.value(QLatin1String(name));
    };
    const auto at = [&](const QString& path) { return places.root + path; };
    if (!env("PULSE_SERVER").isEmpty() || places.displayNamesServer)
        return true;

    const QString home = env("HOME");
    const QString config = env("XDG_CONFIG_HOME").isEmpty() ? home + QStringLiteral("/.config")
                                                            : env("XDG_CONFIG_HOME");
    QStringList confs{env("PULSE_CLIENTCONFIG"), config + QStringLiteral("/pulse/client.conf"),
                      home + QStringLiteral("/.pulse/client.conf"),
                      QStringLiteral("/etc/pulse/client.conf")};
    const QString confDir = QStringLiteral("/etc/pulse/client.conf.d");
    for (const QString& name : entriesEndingIn(at(confDir), u".conf", QDir::Files))
        confs << confDir + u'/' + name;
    for (const QString& conf : confs) {
        if (!conf.isEmpty() && namesServer(at(conf)))
            return true;
    }

    QStringList sockets{QStringLiteral("/run/pulse/native"),
                        QStringLiteral("/var/run/pulse/native")};
    if (!env("PULSE_RUNTIME_PATH").isEmpty())
        sockets << env("PULSE_RUNTIME_PATH") + QStringLiteral("/native");
    if (!env("XDG_RUNTIME_DIR").isEmpty())
        sockets << env("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native");
    // Without a runtime folder the library keeps its socket in a folder per machine id.
    for (const QString& folder :
         {config + QStringLiteral("/pulse"), home + QStringLiteral("/.pulse")}) {
        for (const QString& runtime : entriesEndingIn(at(folder), u"-runtime", QDir::Dirs))
            sockets << folder + u'/' + runtime + QStringLiteral("/native");
    }
    for (const QString& socket : sockets) {
        if (QFileInfo::exists(at(socket)))
            return true;
    }

    // The library starts the server for a user who has one installed.
    if (!places.superuser) {
        for (const QString& folder : env("PATH").split(u':', Qt::SkipEmptyParts)) {
            if (QFileInfo(at(folder + QStringLiteral("/pulseaudio"))).isExecutable())
                return true;
        }
    }
    return false;
}
