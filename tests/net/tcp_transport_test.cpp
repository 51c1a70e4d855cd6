// The real socket under a server that sends more than the client reads at once: the client reads
// a frame's worth at a time, as the receive side does while its ring is full, and still gets every
// byte, in order, however far the socket's own buffer was filled.

#include "net/socket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TcpTransport, SmallReadsTakeEverythingAPeerSentBeyondTheReadBuffer)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    TcpTransport transport;
    transport.connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
    const QDeadlineTimer deadline(30000);
    while (!server.hasPendingConnections() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    ASSERT_TRUE(peer);
    while (transport.state() != sck::Connected && !deadline.hasExpired())
        QCoreApplication::processEvents();

    QByteArray sent(2000 * 272, '\0');
    for (qsizetype i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<char>(i * 7 % 251);
    peer->write(sent);
    QByteArray got;
    while (got.size() < sent.size() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        got += transport.read(272);
    }
    ASSERT_EQ(got.size(), sent.size()) << "bytes left behind in the connection";
    EXPECT_TRUE(got == sent) << "in order";
}

} // namespace
