// The SOCKS5 handshake's messages, built from their fields.

#include "net/socks5.h"

#include "core/gbk.h"

#include <QStringList>
#include <algorithm>

namespace socks5 {

QByteArray Greeting()
{
    return QByteArray::fromRawData("\x05\x02\x00\x02", 4);
}

QByteArray AuthRequest(const QString& user, const QString& password)
{
    const QByteArray u = gbk::encode(user);
    const QByteArray p = gbk::encode(password);
    if (u.size() > 255 || p.size() > 255)
        return {};
    QByteArray request;
    request.append(static_cast<char>(kAuthVersion));
    request.append(static_cast<char>(u.size()));
    request.append(u);
    request.append(static_cast<char>(p.size()));
    request.append(p);
    return request;
}

std::optional<QByteArray> ConnectRequest(const QString& host, int port)
{
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4 || port < 0 || port > 0xFFFF)
        return std::nullopt;
    QByteArray request("\x05\x01\x00\x01", 4);
    for (const QString& part : parts) {
        const bool digitsOnly =
            !part.isEmpty() && part.size() <= 3 &&
            std::all_of(part.begin(), part.end(), [](QChar ch) { return ch.isDigit(); });
        const int value = digitsOnly ? part.toInt() : -1;
        if (value < 0 || value > 255)
            return std::nullopt;
        request.append(static_cast<char>(value));
    }
    request.append(static_cast<char>(port >> 8));
    request.append(static_cast<char>(port & 0xFF));
    return request;
}

int ReplyLength(int state, std::span<const std::uint8_t> received)
{
    if (state != ConnectAwaited)
        return 2;
    if (received.size() >= 2 && (received[0] != kVersion || received[1] != kSucceeded))
        return 2;
    if (received.size() < 5)
        return 5;
    switch (received[3]) {
    case kAddressIPv4:
        return 4 + 4 + 2;
    case kAddressIPv6:
        return 4 + 16 + 2;
    case kAddressDomain:
        return 4 + 1 + received[4] + 2;
    default:
        return 5; // no such address type: judged (and refused) as it stands
    }
}

} // namespace socks5
