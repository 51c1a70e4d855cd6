#include "net/socket.h"

#include <algorithm>

TcpTransport::TcpTransport()
{
    socket_.setReadBufferSize(kReadBufferSize);
    connect(&socket_, &QTcpSocket::connected, this, &SocketTransport::connected);
    connect(&socket_, &QTcpSocket::readyRead, this, &SocketTransport::readyRead);
    connect(&socket_, &QTcpSocket::disconnected, this, [this] {
        if (closingByUs_) {
            closingByUs_ = false;
            return;
        }
        peerClosed_ = true;
        emit peerClosed();
    });
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError)
            return; // reported by disconnected()
        failed_ = true;
    });
}

void TcpTransport::connectToHost(const QString& host, std::uint16_t port)
{
    if (socket_.state() != QAbstractSocket::UnconnectedState) {
        closingByUs_ = true;
        socket_.abort();
    }
    closingByUs_ = false;
    peerClosed_ = false;
    failed_ = false;
    socket_.connectToHost(host, port);
}

int TcpTransport::state() const
{
    switch (socket_.state()) {
    case QAbstractSocket::HostLookupState:
        return sck::ResolvingHost;
    case QAbstractSocket::ConnectingState:
        return sck::Connecting;
    case QAbstractSocket::ConnectedState:
        return sck::Connected;
    case QAbstractSocket::BoundState:
        return sck::Open;
    case QAbstractSocket::ListeningState:
        return sck::Listening;
    case QAbstractSocket::ClosingState:
        return sck::Closing;
    case QAbstractSocket::UnconnectedState:
        break;
    }
    if (failed_)
        return sck::Error;
    return peerClosed_ ? sck::Closing : sck::Closed;
}

void TcpTransport::write(std::span<const std::uint8_t> bytes)
{
    socket_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

qint64 TcpTransport::bytesAvailable() const
{
    return socket_.bytesAvailable();
}

QByteArray SocketTransport::read(qint64 maxBytes)
{
    QByteArray bytes(std::clamp<qint64>(maxBytes, 0, bytesAvailable()), Qt::Uninitialized);
    bytes.truncate(read(bytes.data(), bytes.size()));
    return bytes;
}

qint64 TcpTransport::read(char* into, qint64 maxBytes)
{
    return std::max<qint64>(socket_.read(into, std::min(maxBytes, socket_.bytesAvailable())), 0);
}

void TcpTransport::close()
{
    peerClosed_ = false;
    failed_ = false;
    if (socket_.state() == QAbstractSocket::UnconnectedState)
        return;
    // What was written still goes out (the leave frame) before the connection ends.
    closingByUs_ = true;
    socket_.close();
    if (socket_.state() == QAbstractSocket::UnconnectedState)
        closingByUs_ = false;
}

Winsock::Winsock(std::unique_ptr<SocketTransport> transport) : transport_(std::move(transport))
{
    setObjectName(QStringLiteral("Winsock1"));
    attach();
}

Winsock::~Winsock() = default;

void Winsock::setTransport(std::unique_ptr<SocketTransport> transport)
{
    transport_->disconnect(this);
    transport_->close();
    transport_ = std::move(transport);
    attach();
}

void Winsock::attach()
{
    connect(transport_.get(), &SocketTransport::connected, this, &Winsock::Connected);
    connect(transport_.get(), &SocketTransport::readyRead, this,
            [this] { emit DataArrival(transport_->bytesAvailable()); });
    connect(transport_.get(), &SocketTransport::peerClosed, this, &Winsock::CloseEvent);
}

void Winsock::Connect()
{
    transport_->connectToHost(RemoteHost, static_cast<std::uint16_t>(RemotePort));
}
