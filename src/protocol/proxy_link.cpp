// The SOCKS5 link to the game server through a proxy.

#include "protocol/protocol.h"

void Protocol::OnProxyReply()
{
    // Not built yet: the handshake's replies are only collected in ProxyReplyBuffer.
    stubCalls << QStringLiteral("OnProxyReply");
}

void Protocol::ConnectViaProxy()
{
    // Not built yet: no proxy connection is opened.
    stubCalls << QStringLiteral("ConnectViaProxy");
}
