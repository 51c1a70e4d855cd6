#include "support/fake_socket.h"

#include <algorithm>

void FakeSocket::connectToHost(const QString& toHost, std::uint16_t toPort)
{
    host = toHost;
    port = toPort;
    ++connects;
    state_ = sck::Connecting;
}

void FakeSocket::write(std::span<const std::uint8_t> bytes)
{
    ++writeCount;
    if (!recordWrites)
        return;
    writes.emplace_back(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qsizetype>(bytes.size()));
}

qint64 FakeSocket::read(char* into, qint64 maxBytes)
{
    const qint64 n = std::clamp<qint64>(maxBytes, 0, incoming_.size());
    std::copy_n(incoming_.constData(), n, into);
    incoming_.remove(0, n);
    return n;
}

void FakeSocket::close()
{
    ++closes;
    state_ = sck::Closed;
}

void FakeSocket::accept()
{
    state_ = sck::Connected;
    emit connected();
}

void FakeSocket::arrive(const QByteArray& bytes)
{
    incoming_ += bytes;
    emit readyRead();
}

void FakeSocket::peerClose()
{
    state_ = sck::Closing;
    emit peerClosed();
}
