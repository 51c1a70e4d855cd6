#pragma once
// Winsock1: the one TCP connection to the game server, with the members the table code uses
// (RemoteHost, RemotePort, Connect, State, SendData, GetData, Close) and its two events, data
// arrival and close by the peer. The socket itself sits behind a SocketTransport, so that tests put
// a scripted one in its place.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

// The socket states as the table code reads them.
namespace sck {
enum : int {
    Closed = 0,
    Open = 1,
    Listening = 2,
    ConnectionPending = 3,
    ResolvingHost = 4,
    HostResolved = 5,
    Connecting = 6,
    Connected = 7,
    Closing = 8, // the peer closed; Close() has not been called yet
    Error = 9,
};
}

class SocketTransport : public QObject {
    Q_OBJECT
public:
    ~SocketTransport() override = default;
    virtual void connectToHost(const QString& host, std::uint16_t port) = 0;
    virtual int state() const = 0;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    virtual qint64 bytesAvailable() const = 0;
    // Takes up to maxBytes of what has arrived into the bytes at into, oldest first, and says how
    // many it took; the rest stays for a later read.
    virtual qint64 read(char* into, qint64 maxBytes) = 0;
    // The same into a new array.
    QByteArray read(qint64 maxBytes);
    virtual void close() = 0;

signals:
    void connected();
    void readyRead();
    // The peer closed the connection (or it broke).
    void peerClosed();
};

class TcpTransport final : public SocketTransport {
    Q_OBJECT
public:
    TcpTransport();
    void connectToHost(const QString& host, std::uint16_t port) override;
    int state() const override;
    void write(std::span<const std::uint8_t> bytes) override;
    qint64 bytesAvailable() const override;
    qint64 read(char* into, qint64 maxBytes) override;
    using SocketTransport::read;
    void close() override;

    // What arrived and was not read yet is held up to this size; beyond it the bytes stay in the
    // system's buffers, and TCP's flow control slows the sender down.
    static constexpr qint64 kReadBufferSize = 64 * 1024;

private:
    QTcpSocket socket_;
    bool peerClosed_ = false;
    bool failed_ = false;
    bool closingByUs_ = false;
};

class Winsock : public QObject {
    Q_OBJECT
public:
    explicit Winsock(std::unique_ptr<SocketTransport> transport = std::make_unique<TcpTransport>());
    ~Winsock() override;

    // Puts another transport in place (tests); the old one is closed and dropped.
    void setTransport(std::unique_ptr<SocketTransport> transport);

    QString RemoteHost;
    int RemotePort = 0;

    // Starts connecting to RemoteHost:RemotePort without waiting.
    void Connect();
    int State() const { return transport_->state(); }
    void SendData(std::span<const std::uint8_t> bytes) { transport_->write(bytes); }
    // Takes every byte that has arrived, or at most maxBytes of them.
    QByteArray GetData(qint64 maxBytes = std::numeric_limits<qint64>::max())
    {
        return transport_->read(maxBytes);
    }
    // Takes as many bytes as have arrived and fit into the span; returns how many.
    std::size_t GetData(std::span<std::uint8_t> into)
    {
        return static_cast<std::size_t>(transport_->read(reinterpret_cast<char*>(into.data()),
                                                         static_cast<qint64>(into.size())));
    }
    void Close() { transport_->close(); }

signals:
    void DataArrival(qint64 bytesTotal);
    // The peer closed the connection (Winsock1_Close).
    void CloseEvent();
    // The connection is up.
    void Connected();

private:
    void attach();
    std::unique_ptr<SocketTransport> transport_;
};
