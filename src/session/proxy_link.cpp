// The SOCKS5 link to the game server through a proxy: the TCP connection to the proxy, the
// handshake driven by the socket's data-arrival events, and the switch of the socket's bytes to the
// game stream once the proxy has connected through.
//
// A reply is taken from the socket only as far as it reaches: the bytes after the CONNECT reply
// stay in the socket and go to ReceiveRing as the game stream's first bytes.

#include "session/proxy_link.h"

#include "app/client.h"
#include "core/gbk.h"
#include "mainwindow/table_controls.h"
#include "session/session.h"

#include <QListWidget>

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

namespace {

const QString kMethodRefused = QStringLiteral("请求代理失败！");
const QString kAuthRefused = QStringLiteral("代理服务器用户验证失败！");
const QString kConnectRefused = QStringLiteral("通过代理连接主站失败！");

} // namespace

void Session::ClearProxyBuffer()
{
    rings.ProxyReplyWritePos = 0;
    rings.ProxyReplyReadPos = 0;
}

void Session::ConnectViaProxy()
{
    ResetNetBuffers();
    rings.ProxyThrough = false;
    rings.ProxyState = socks5::Idle;
    ClearProxyBuffer();
    if (Winsock1.State() != sck::Closed)
        Winsock1.Close();
    Winsock1.RemoteHost = cmdLine.ProxyHost;
    Winsock1.RemotePort = cmdLine.ProxyPort;
    ProxyAwaitingLink = true;
    ProxyDeadline = c.clock().milliseconds() + kConnectTimeoutMs;
    ProxyWatch.setEnabled(true);
    Winsock1.Connect();
    qCDebug(lcSession) << "connecting to the proxy" << cmdLine.ProxyHost << cmdLine.ProxyPort;
}

void Session::OnProxyConnected()
{
    ProxyAwaitingLink = false;
    LoginAwaited = true;
    rings.ProxyState = socks5::Idle;
    ClearProxyBuffer();
    rings.ProxyState = socks5::GreetingDue;
    SendProxyRequest(rings.ProxyState);
    tick.LinkWatchOn = true;
    tick.LinkWatchTicks = 0;
}

void Session::SendProxyRequest(int& state)
{
    QByteArray request;
    switch (state) {
    case socks5::GreetingDue:
        request = socks5::Greeting();
        state = socks5::MethodAwaited;
        break;
    case socks5::AuthDue:
        request = socks5::AuthRequest(cmdLine.ProxyUser, cmdLine.ProxyPassword);
        state = socks5::AuthAwaited;
        if (request.isEmpty()) {
            ProxyFailed(kAuthRefused);
            return;
        }
        break;
    case socks5::ConnectDue: {
        const std::optional<QByteArray> connect =
            socks5::ConnectRequest(cmdLine.ServerHost, cmdLine.ServerPort);
        state = socks5::ConnectAwaited;
        if (!connect) {
            qCWarning(lcSession) << "the game server's address" << cmdLine.ServerHost << "port"
                                  << cmdLine.ServerPort << "is no IPv4 destination";
            ProxyFailed(kConnectRefused);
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

void Session::TakeProxyReply()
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

void Session::OnProxyReply()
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
            ProxyFailed(kMethodRefused);
        }
        return;
    case socks5::AuthAwaited:
        if (b0 == socks5::kAuthVersion && b1 == socks5::kSucceeded) {
            rings.ProxyState = socks5::ConnectDue;
            SendProxyRequest(rings.ProxyState);
        } else {
            ProxyFailed(kAuthRefused);
        }
        return;
    case socks5::ConnectAwaited: {
        const std::uint8_t type = rings.ProxyReplyBuffer[at + 3];
        const bool knownType = type == socks5::kAddressIPv4 || type == socks5::kAddressIPv6 ||
                               type == socks5::kAddressDomain;
        if (b0 == socks5::kVersion && b1 == socks5::kSucceeded && knownType)
            ProxyConnectedThrough();
        else
            ProxyFailed(kConnectRefused);
        return;
    }
    default:
        return;
    }
}

void Session::ProxyConnectedThrough()
{
    ProxyWatch.setEnabled(false);
    rings.ProxyThrough = true;
    PostToLobby(LobbyMsgClose);
    QListWidget& notices = *c.mainwindow.controls().Sysmsg[0];
    notices.clear();
    notices.addItem(QStringLiteral("连接代理服务器成功！"));
    Winsock1.SendData(LoginFrame);
    c.tick.Start();
    qCDebug(lcSession) << "through the proxy; login sent";
}

void Session::ProxyFailed(const QString& text)
{
    ProxyWatch.setEnabled(false);
    ProxyAwaitingLink = false;
    Winsock1.Close();
    qCWarning(lcSession) << "proxy link failed:" << text;
    if (ReconnectWindowLoaded()) {
        // The reconnect window's next attempt starts a new proxy connection; a message box every
        // three seconds would only stand in the way.
        QListWidget& notices = *c.mainwindow.controls().Sysmsg[0];
        notices.addItem(text);
        return;
    }
    c.msgBox(text, vbmsg::OKOnly, QString());
    // At start-up nothing else would ever connect this client: it fails as the start-up does.
    if (ConnectWatch.isActive())
        StartupFailed();
}

void Session::ProxyWatch_Timer()
{
    if (rings.ProxyThrough) {
        ProxyWatch.setEnabled(false);
        return;
    }
    const int state = Winsock1.State();
    const bool refused = ProxyAwaitingLink && state == sck::Error;
    if (!refused && c.clock().milliseconds() < ProxyDeadline)
        return;
    switch (rings.ProxyState) {
    case socks5::AuthAwaited:
        ProxyFailed(kAuthRefused);
        break;
    case socks5::ConnectAwaited:
        ProxyFailed(kConnectRefused);
        break;
    default:
        ProxyFailed(kMethodRefused);
        break;
    }
}
