// The SOCKS5 link to the game server through a proxy.

#include "protocol/protocol.h"

void Protocol::OnProxyReply()
{
    // Not built yet: the handshake's replies are only collected in ProxyReplyBuffer.
    stubCalls << QStringLiteral("OnProxyReply");
}
