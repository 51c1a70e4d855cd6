// The session's side of the SOCKS5 link: the route from the command line, and what the session
// does as the connection's handshake goes on: the login once the proxy is through, the message when
// it fails.

#include "app/client.h"
#include "session/session.h"

namespace {

const QString kMethodRefused = QStringLiteral("请求代理失败！");
const QString kAuthRefused = QStringLiteral("代理服务器用户验证失败！");
const QString kConnectRefused = QStringLiteral("通过代理连接主站失败！");

const QString& refusalText(socks5::Refusal refusal)
{
    switch (refusal) {
    case socks5::Refusal::Auth:
        return kAuthRefused;
    case socks5::Refusal::Connect:
        return kConnectRefused;
    case socks5::Refusal::Method:
        break;
    }
    return kMethodRefused;
}

} // namespace

void Session::ConnectToServer()
{
    if (cmdLine.ConnectMode == 0) {
        // The tick sends the login once the link is up.
        connection.ConnectDirect(cmdLine.ServerHost, cmdLine.ServerPort);
        tick.LoginPending = true;
        tick.LoginTicks = 0;
    } else if (cmdLine.ConnectMode == 5) {
        tick.LoginPending = false;
        ConnectViaProxy();
    }
}

void Session::ConnectViaProxy()
{
    connection.ConnectViaProxy({.proxyHost = cmdLine.ProxyHost,
                                .proxyPort = cmdLine.ProxyPort,
                                .user = cmdLine.ProxyUser,
                                .password = cmdLine.ProxyPassword,
                                .serverHost = cmdLine.ServerHost,
                                .serverPort = cmdLine.ServerPort});
}

void Session::OnProxyLinkUp()
{
    LoginAwaited = true;
    tick.LinkWatchOn = true;
    tick.LinkWatchTicks = 0;
}

void Session::ProxyConnectedThrough()
{
    PostToLobby(LobbyMsgClose);
    c.chat.ShowNotice(QStringLiteral("连接代理服务器成功！"));
    connection.SendNow(LoginFrame);
    c.tick.Start();
    qCDebug(lcSession) << "through the proxy; login sent";
}

void Session::ProxyFailed(socks5::Refusal refusal)
{
    const QString& text = refusalText(refusal);
    qCWarning(lcSession) << "proxy link failed:" << text;
    if (ReconnectWindowLoaded()) {
        // The reconnect window's next attempt starts a new proxy connection; a message box every
        // three seconds would only stand in the way.
        c.chat.AppendNotice(text);
        return;
    }
    // The message is all: the client stays open and idle, where the lobby can ask it to connect
    // again and the player can close the window. At start-up the start-up's watch stops first, so
    // that it does not end the client behind the message.
    ConnectWatch.stop();
    c.msgBox(text, vbmsg::OKOnly, QString());
}
