// The SOCKS5 link to the game server through a proxy: the TCP connection to the proxy, the
// handshake driven by the socket's data-arrival events, and the switch of the socket's bytes to the
// game stream once the proxy has connected through.
//
// A reply is taken from the socket only as far as it reaches: the bytes after the CONNECT reply
// stay in the socket and go to ReceiveRing as the game stream's first bytes.

#include "net/connection.h"

#include <span>

void Connection::ClearProxyBuffer()
{
    rings.ProxyReplyWritePos = 0;
    rings.ProxyReplyReadPos = 0;
}

void Connection::ConnectViaProxy(const ProxyRoute& route)
{
    route_ = route;
    ResetNetBuffers();
    rings.ProxyThrough = false;
    rings.ProxyState = socks5::Idle;
    ClearProxyBuffer();
    if (Winsock1.State() != sck::Closed)
        Winsock1.Close();
    Winsock1.RemoteHost = route.proxyHost;
    Winsock1.RemotePort = route.proxyPort;
    ProxyAwaitingLink = true;
    ProxyDeadline = (clock_ ? clock_->milliseconds() : 0) + kConnectTimeoutMs;
    setProxyWatch(true);
    Winsock1.Connect();
    qCDebug(lcNet) << "connecting to the proxy" << route.proxyHost << route.proxyPort;
}

void Connection::OnProxyConnected()
{
    ProxyAwaitingLink = false;
    rings.ProxyState = socks5::Idle;
    ClearProxyBuffer();
    rings.ProxyState = socks5::GreetingDue;
    SendProxyRequest(rings.ProxyState);
    if (onProxyLinkUp)
        onProxyLinkUp();
}

void Connection::SendProxyRequest(int& state)
{
    QByteArray request;
    switch (state) {
    case socks5::GreetingDue:
        request = socks5::Greeting();
        state = socks5::MethodAwaited;
        break;
    case socks5::AuthDue:
        request = socks5::AuthRequest(route_.user, route_.password);
        state = socks5::AuthAwaited;
        if (request.isEmpty()) {
            ProxyFailed(socks5::Refusal::Auth);
            return;
        }
        break;
    case socks5::ConnectDue: {
        const std::optional<QByteArray> connect =
            socks5::ConnectRequest(route_.serverHost, route_.serverPort);
        state = socks5::ConnectAwaited;
        if (!connect) {
            qCWarning(lcNet) << "the game server's address" << route_.serverHost << "port"
                             << route_.serverPort << "is no IPv4 destination";
            ProxyFailed(socks5::Refusal::Connect);
            return;
        }
        request = *connect;
        break;
    }
    default:
        return;
    }
    ClearProxyBuffer();
    Winsock1.SendData(std::span(reinterpret_cast<const std::uint8_t*>(request.constData()),
                                static_cast<std::size_t>(request.size())));
}

void Connection::TakeProxyReply()
{
    while (!rings.ProxyThrough && Winsock1.State() == sck::Connected) {
        const int state = rings.ProxyState;
        if (state != socks5::MethodAwaited && state != socks5::AuthAwaited &&
            state != socks5::ConnectAwaited) {
            return; // nothing is awaited: the bytes stay in the socket
        }
        const std::span<const std::uint8_t> received(
            rings.ProxyReplyBuffer.data(), static_cast<std::size_t>(rings.ProxyReplyWritePos));
        const int missing = socks5::ReplyLength(state, received) - rings.ProxyReplyWritePos;
        if (missing > 0) {
            const QByteArray data = Winsock1.GetData(missing);
            if (data.isEmpty())
                return; // the rest of the reply is still on its way
            for (char byte : data) {
                rings.ProxyReplyBuffer[static_cast<std::size_t>(rings.ProxyReplyWritePos)] =
                    static_cast<std::uint8_t>(byte);
                ++rings.ProxyReplyWritePos;
            }
            continue; // the length may depend on what just came
        }
        OnProxyReply();
    }
}

void Connection::OnProxyReply()
{
    const std::size_t at = static_cast<std::size_t>(rings.ProxyReplyReadPos);
    const std::uint8_t b0 = rings.ProxyReplyBuffer[at];
    const std::uint8_t b1 = rings.ProxyReplyBuffer[at + 1];
    switch (rings.ProxyState) {
    case socks5::MethodAwaited:
        if (b0 == socks5::kVersion && b1 == socks5::kNoAuth) {
            rings.ProxyState = socks5::ConnectDue;
            SendProxyRequest(rings.ProxyState);
        } else if (b0 == socks5::kVersion && b1 == socks5::kUserPassword) {
            rings.ProxyState = socks5::AuthDue;
            SendProxyRequest(rings.ProxyState);
        } else {
            ProxyFailed(socks5::Refusal::Method);
        }
        return;
    case socks5::AuthAwaited:
        if (b0 == socks5::kAuthVersion && b1 == socks5::kSucceeded) {
            rings.ProxyState = socks5::ConnectDue;
            SendProxyRequest(rings.ProxyState);
        } else {
            ProxyFailed(socks5::Refusal::Auth);
        }
        return;
    case socks5::ConnectAwaited: {
        const std::uint8_t type = rings.ProxyReplyBuffer[at + 3];
        const bool knownType = type == socks5::kAddressIPv4 || type == socks5::kAddressIPv6 ||
                               type == socks5::kAddressDomain;
        if (b0 == socks5::kVersion && b1 == socks5::kSucceeded && knownType)
            ProxyConnectedThrough();
        else
            ProxyFailed(socks5::Refusal::Connect);
        return;
    }
    default:
        return;
    }
}

void Connection::ProxyConnectedThrough()
{
    setProxyWatch(false);
    rings.ProxyThrough = true;
    if (onProxyThrough)
        onProxyThrough();
}

void Connection::ProxyFailed(socks5::Refusal refusal)
{
    setProxyWatch(false);
    ProxyAwaitingLink = false;
    Winsock1.Close();
    if (onProxyFailed)
        onProxyFailed(refusal);
}

void Connection::ProxyWatch_Timer()
{
    if (rings.ProxyThrough) {
        setProxyWatch(false);
        return;
    }
    const int state = Winsock1.State();
    const bool refused = ProxyAwaitingLink && state == sck::Error;
    if (!refused && (clock_ ? clock_->milliseconds() : 0) < ProxyDeadline)
        return;
    switch (rings.ProxyState) {
    case socks5::AuthAwaited:
        ProxyFailed(socks5::Refusal::Auth);
        break;
    case socks5::ConnectAwaited:
        ProxyFailed(socks5::Refusal::Connect);
        break;
    default:
        ProxyFailed(socks5::Refusal::Method);
        break;
    }
}

// The watch runs every 100 ms on the clock, as a periodic timer would: the next period starts
// before the check runs.
void Connection::setProxyWatch(bool on)
{
    proxyWatchOn_ = on;
    if (clock_ && proxyWatchTimer_)
        clock_->stopTimer(proxyWatchTimer_);
    proxyWatchTimer_ = 0;
    armProxyWatch();
}

void Connection::armProxyWatch()
{
    constexpr int kProxyWatchMs = 100;
    if (!clock_ || !proxyWatchOn_)
        return;
    proxyWatchTimer_ = clock_->startTimer(kProxyWatchMs, [this] {
        proxyWatchTimer_ = 0;
        armProxyWatch();
        ProxyWatch_Timer();
    });
}
