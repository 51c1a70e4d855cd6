// The SOCKS5 link to the game server through a proxy.

#include "protocol/protocol.h"

#include "platform/logging.h"

void Protocol::OnProxyReply()
{
    // Not built yet: the handshake's replies are only collected in ProxyReplyBuffer.
    standIn("protocol", QStringLiteral("OnProxyReply"));
}

void Protocol::ConnectViaProxy()
{
    // Not built yet: no proxy connection is opened.
    standIn("protocol", QStringLiteral("ConnectViaProxy"));
}
