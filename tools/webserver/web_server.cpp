#include "web_server.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace webserver {

namespace {

// Requests larger than this are not read further.
constexpr qsizetype kMaxRequest = 8192;

QByteArray response(int status, const QByteArray& type, const QByteArray& body)
{
    const QByteArray reason = status == 200 ? "OK" : "Not Found";
    return "HTTP/1.0 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

WebServer::WebServer(const QString& root, int slowMs, QObject* parent)
    : QObject(parent), root_(root), slowMs_(slowMs)
{
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

bool WebServer::listen(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

void WebServer::answer(QTcpSocket* socket)
{
    if (socket->property("answered").toBool())
        return;
    const QByteArray request = socket->peek(kMaxRequest);
    if (!request.contains("\r\n\r\n") && request.size() < kMaxRequest)
        return; // the head is not complete yet
    socket->setProperty("answered", true);
    const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
    QString path = first.size() >= 2 ? QUrl(QString::fromLatin1(first[1])).path() : QString();
    int delay = 0;
    bool dripping = false;
    if (path.startsWith(QLatin1String("/slow/"))) {
        delay = slowMs_;
        path = path.mid(5);
    } else if (path.startsWith(QLatin1String("/drip/"))) {
        dripping = true;
        path = path.mid(5);
    }
    // Only files inside the root: no "..", no hidden files.
    const QString relative = QDir::cleanPath(path).mid(1);
    const QFileInfo file(root_.filePath(relative));
    const bool inside = !relative.isEmpty() && !relative.startsWith(QLatin1String("..")) &&
                        !relative.contains(QLatin1String("/.")) && file.isFile();
    const bool get = !first.isEmpty() && first[0] == "GET";
    int status = 404;
    QByteArray body = "<html><body>404</body></html>";
    QByteArray type = "text/html";
    if (get && inside) {
        QFile f(file.filePath());
        if (f.open(QIODevice::ReadOnly)) {
            status = 200;
            body = f.readAll();
            type = QMimeDatabase().mimeTypeForFile(file).name().toLatin1();
        }
    }
    emit served(QStringLiteral("%1 %2 %3")
                    .arg(first.isEmpty() ? QString() : QString::fromLatin1(first[0]), path)
                    .arg(status));
    const QByteArray reply = response(status, type, body);
    if (dripping) {
        drip(socket, reply, 0);
        return;
    }
    QTimer::singleShot(delay, socket, [socket, reply] {
        socket->write(reply);
        socket->disconnectFromHost();
    });
}

void WebServer::drip(QTcpSocket* socket, const QByteArray& reply, qsizetype at)
{
    QTimer::singleShot(dripMs_, socket, [this, socket, reply, at] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write(reply.mid(at, 1));
        if (at + 1 < reply.size())
            drip(socket, reply, at + 1);
        else
            socket->disconnectFromHost();
    });
}

} // namespace webserver
