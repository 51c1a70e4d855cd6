#pragma once
// A small HTTP/1.0 server on loopback that serves the files of one folder: GET of a file gives
// 200 with its bytes, anything else 404. A path under /slow/ is answered after a pause, one under
// /drip/ one byte at a time with a pause before each (a byte a second unless set; the file's own
// path follows either). Every request is logged as one line ("GET /ad.html 200").

#include <QDir>
#include <QObject>
#include <QTcpServer>

namespace webserver {

class WebServer : public QObject {
    Q_OBJECT

public:
    explicit WebServer(const QString& root, int slowMs = 3000, QObject* parent = nullptr);
    // Listens on 127.0.0.1 at the port (0: any free port); false when the port is taken.
    bool listen(quint16 port = 0);
    quint16 port() const { return server_.serverPort(); }
    // The pause before each byte of a /drip/ answer.
    void setDripMs(int ms) { dripMs_ = ms; }

signals:
    void served(const QString& line);

private:
    void answer(class QTcpSocket* socket);
    // Sends reply[at] after a pause, then the rest the same way.
    void drip(class QTcpSocket* socket, const QByteArray& reply, qsizetype at);

    QDir root_;
    int slowMs_;
    int dripMs_ = 1000;
    QTcpServer server_;
};

} // namespace webserver
