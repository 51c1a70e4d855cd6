#include "platform/abstract_socket.h"

#include <QCryptographicHash>

#include <cstddef>
#include <cstring>

AbstractAddress abstractAddress(const QByteArray& prefix, const QByteArray& key)
{
    AbstractAddress a;
    a.addr.sun_family = AF_UNIX;
    // sun_path[0] stays NUL: that is what puts the name in the abstract namespace.
    constexpr std::size_t room = sizeof(a.addr.sun_path) - 1;
    QByteArray name = prefix + key;
    if (static_cast<std::size_t>(name.size()) > room)
        name = prefix + '#' + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    std::memcpy(a.addr.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return a;
}

int openUnixSocket(int type, bool nonBlocking)
{
    return ::socket(AF_UNIX, type | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
}
