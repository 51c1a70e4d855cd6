// The socket's events: bytes arriving go into the receive ring (or, during the SOCKS5 handshake,
// into the proxy reply buffer); a close by the server closes our side too.

#include "app/client.h"
#include "protocol/protocol.h"
#include "protocol/ring.h"

void Protocol::Winsock1_DataArrival(qint64 bytesTotal)
{
    const QByteArray data = Winsock1.GetData();
    if (ProxyThrough) {
        for (char byte : data) {
            ReceiveRing[static_cast<std::size_t>(ReceiveWritePos)] =
                static_cast<std::uint8_t>(byte);
            ReceiveWritePos = (ReceiveWritePos + 1) % kRingSize;
            if (ReceiveWritePos == ReceiveReadPos) {
                qCWarning(lcProtocol) << "receive ring full";
                ErrorExit();
            }
        }
        ReceivePending = true;
        ReceiveTicks = 0;
        qCDebug(lcProtocol) << "arrived" << bytesTotal << "bytes," << ReceiveWaiting() << "waiting";
        return;
    }
    for (char byte : data) {
        ProxyReplyBuffer[static_cast<std::size_t>(ProxyReplyWritePos)] =
            static_cast<std::uint8_t>(byte);
        ProxyReplyWritePos = (ProxyReplyWritePos + 1) % static_cast<int>(ProxyReplyBuffer.size());
        if (ProxyReplyWritePos == ProxyReplyReadPos) {
            qCWarning(lcProtocol) << "proxy reply buffer full";
            ErrorExit();
        }
    }
    OnProxyReply();
}

void Protocol::Winsock1_Close()
{
    Winsock1.Close();
}

std::int32_t Protocol::ReceiveWaiting() const
{
    return (ReceiveWritePos + kRingSize - ReceiveReadPos) % kRingSize;
}

std::int32_t Protocol::SendWaiting() const
{
    return (SendWritePos + kRingSize - SendReadPos) % kRingSize;
}
