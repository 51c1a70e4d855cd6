#pragma once
// The SOCKS5 handshake's bytes as a proxy and the client exchange them, for the tests of the
// handshake.

#include <QByteArray>

namespace socks5_bytes {

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

inline const QByteArray kGreeting = hex("05020002");
inline const QByteArray kConnect = hex("050100010a0102031f40"); // 10.1.2.3 port 8000

// CONNECT replies with each kind of bound address.
inline const QByteArray kReplyIPv4 = hex("05000001"
                                         "7f000001"
                                         "0438");
inline const QByteArray kReplyDomain = hex("05000003"
                                           "0d"
                                           "70726f78792e6578616d706c65"
                                           "0438");
inline const QByteArray kReplyIPv6 = hex("05000004"
                                         "00000000000000000000000000000001"
                                         "0438");

} // namespace socks5_bytes
