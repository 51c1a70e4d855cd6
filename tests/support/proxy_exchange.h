#pragma once
// The steps of a SOCKS5 exchange seen from the proxy's side of a scripted socket, shared by the
// tests of the bare connection and of the session.

#include "net/connection.h"
#include "support/connection_probe.h"
#include "support/fake_socket.h"
#include "support/socks5_bytes.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace socks5_bytes {

// The connection has asked for the proxy 127.0.0.9:1080; its TCP link comes up and its greeting
// is checked and taken.
inline void acceptProxyLink(FakeSocket& socket)
{
    EXPECT_EQ(socket.host, "127.0.0.9");
    EXPECT_EQ(socket.port, 1080);
    socket.accept();
    EXPECT_EQ(socket.takeWrites(), std::vector<QByteArray>{kGreeting});
}

// The replies arrive in these pieces; what the connection wrote meanwhile, in order.
inline std::vector<QByteArray> arriveInPieces(FakeSocket& socket,
                                              const std::vector<QByteArray>& pieces)
{
    std::vector<QByteArray> all;
    for (const QByteArray& piece : pieces) {
        socket.arrive(piece);
        for (QByteArray& w : socket.takeWrites())
            all.push_back(std::move(w));
    }
    return all;
}

// The bytes waiting in the connection's receive ring, in order.
inline QByteArray waitingBytes(const Connection& wire)
{
    QByteArray bytes;
    for (std::int32_t k = 0; k < wire.ReceiveWaiting(); ++k)
        bytes.append(
            static_cast<char>(ConnectionProbe::rings(wire).ReceiveRing[static_cast<std::size_t>(
                (ConnectionProbe::rings(wire).ReceiveReadPos + k) % kRingSize)]));
    return bytes;
}

} // namespace socks5_bytes
