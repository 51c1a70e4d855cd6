// The socket's events: bytes arriving go into the receive ring as far as it has room (during the
// SOCKS5 handshake the proxy's replies are taken first); a close by the server closes our side too.

#include "app/client.h"
#include "session/session.h"
#include "net/ring.h"

void Session::Winsock1_DataArrival(qint64 bytesTotal)
{
    if (!rings.ProxyThrough) {
        // The handshake takes its replies; what follows the CONNECT reply is the game stream.
        TakeProxyReply();
        if (!rings.ProxyThrough)
            return;
    }
    TakeArrivedBytes();
    rings.ReceivePending = true;
    rings.ReceiveTicks = 0;
    qCDebug(lcSession) << "arrived" << bytesTotal << "bytes," << ReceiveWaiting() << "waiting";
}

// The ring takes what fits (it holds one byte less than its size: equal positions mean empty).
// What does not fit stays in the connection, unread, until the receive task has taken frames out
// of the ring; a server that sends faster than the table takes its frames is slowed down that way,
// and nothing it sent is lost.
void Session::TakeArrivedBytes()
{
    const std::int32_t room = kRingSize - 1 - ReceiveWaiting();
    if (room <= 0)
        return;
    const QByteArray data = Winsock1.GetData(room);
    if (data.isEmpty())
        return;
    rings.ReceiveWritePos = ring::write(rings.ReceiveRing, rings.ReceiveWritePos,
                                        reinterpret_cast<const std::uint8_t*>(data.constData()),
                                        static_cast<std::size_t>(data.size()));
    rings.ReceivePending = true;
}

void Session::Winsock1_Close()
{
    Winsock1.Close();
}

std::int32_t Session::ReceiveWaiting() const
{
    return (rings.ReceiveWritePos + kRingSize - rings.ReceiveReadPos) % kRingSize;
}

std::int32_t Session::SendWaiting() const
{
    return (rings.SendWritePos + kRingSize - rings.SendReadPos) % kRingSize;
}
