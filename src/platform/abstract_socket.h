#pragma once
// Names in Linux's abstract socket namespace. The window bus and the instance lock are held by
// such names: a name belongs to its socket and vanishes when the socket closes, also when the
// process dies, so that nothing is ever left behind to clean up.

#include <QByteArray>
#include <sys/socket.h>
#include <sys/un.h>

struct AbstractAddress {
    sockaddr_un addr{};
    socklen_t length = 0;
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&addr); }
};

// The address "\0" + prefix + key. A key too long for a socket address is replaced by "#" and its
// SHA-256 in hexadecimal, the same in every process, so that long captions and deep folders work.
AbstractAddress abstractAddress(const QByteArray& prefix, const QByteArray& key);

// A Unix socket of the given type, closed on exec; non-blocking when asked. -1 on failure.
int openUnixSocket(int type, bool nonBlocking);
