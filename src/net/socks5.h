#pragma once
// The SOCKS5 handshake's messages (RFC 1928, with RFC 1929 user name and password), as plain
// functions of their fields, so that the link and its tests share one definition.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace socks5 {

// Handshake states (ProxyState): what was sent last and what is awaited.
enum State : int {
    Idle = 0,
    GreetingDue = 1,
    MethodAwaited = 2, // greeting sent
    AuthDue = 3,
    AuthAwaited = 4, // user name and password sent
    ConnectDue = 5,
    ConnectAwaited = 6, // CONNECT sent; stays so once through
};

// Why a handshake failed: the proxy refused the methods offered (or never answered), refused the
// user name and password, or did not connect through to the game server.
enum class Refusal { Method, Auth, Connect };

inline constexpr std::uint8_t kVersion = 5;
inline constexpr std::uint8_t kAuthVersion = 1;
inline constexpr std::uint8_t kNoAuth = 0;
inline constexpr std::uint8_t kUserPassword = 2;
inline constexpr std::uint8_t kSucceeded = 0;
inline constexpr std::uint8_t kAddressIPv4 = 1;
inline constexpr std::uint8_t kAddressDomain = 3;
inline constexpr std::uint8_t kAddressIPv6 = 4;

// 05 02 00 02: both methods offered, always.
QByteArray Greeting();
// 01, ULEN, the user name, PLEN, the password, each in GBK (ASCII in practice); empty when either
// takes more than 255 bytes.
QByteArray AuthRequest(const QString& user, const QString& password);
// 05 01 00 01, the four parts of a dotted IPv4 address, the port high byte first; nothing when the
// address is not four decimal numbers 0..255 or the port not 0..65535: the link never connects to
// a destination it was not given.
std::optional<QByteArray> ConnectRequest(const QString& host, int port);

// The length of the reply awaited in `state`, judged on the bytes received so far: the two bytes
// of a method choice or an authentication status; for the CONNECT reply 10, 22 or 7 + the name's
// length by its address type once that is in, 5 while it is not, and 2 for a refusal (whose bound
// address does not matter). A reply is judged only once that many bytes are in.
int ReplyLength(int state, std::span<const std::uint8_t> received);

} // namespace socks5
