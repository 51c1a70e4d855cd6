#pragma once
// A scripted socket for tests and benchmarks: it records what the client connects to and writes,
// and delivers bytes, the connection and the peer's close when the test says so.

#include "net/socket.h"

#include <vector>

class FakeSocket final : public SocketTransport {
    Q_OBJECT
public:
    void connectToHost(const QString& host, std::uint16_t port) override;
    int state() const override { return state_; }
    void write(std::span<const std::uint8_t> bytes) override;
    qint64 bytesAvailable() const override { return incoming_.size(); }
    qint64 read(char* into, qint64 maxBytes) override;
    using SocketTransport::read;
    void close() override;

    // The connection comes up (state 7, connected signal).
    void accept();
    // Bytes from the server (one data-arrival event).
    void arrive(const QByteArray& bytes);
    // The server closes the connection (state 8, close event).
    void peerClose();
    void setState(int state) { state_ = state; }

    QString host;
    std::uint16_t port = 0;
    int connects = 0;
    int closes = 0;
    // Every write call, in order (only counted when recordWrites is off).
    std::vector<QByteArray> writes;
    bool recordWrites = true;
    long long writeCount = 0;
    // Takes the writes made so far.
    std::vector<QByteArray> takeWrites() { return std::exchange(writes, {}); }

private:
    int state_ = sck::Closed;
    QByteArray incoming_;
};
