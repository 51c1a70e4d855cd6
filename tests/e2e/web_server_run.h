#pragma once
// The stand-in web server (mjwebserver) for an end-to-end run: it serves a temporary folder of the
// test's own on a free loopback port and prints "METHOD path status" per request.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class WebServerRun {
public:
    WebServerRun(); // port() stays 0 when the server did not come up
    ~WebServerRun();
    WebServerRun(const WebServerRun&) = delete;
    WebServerRun& operator=(const WebServerRun&) = delete;

    int port() const { return port_; }
    QString url(const QString& path) const;
    // Puts a file into the served folder; false when it could not be written.
    bool serve(const QString& name, const QByteArray& bytes) const;
    // The requests so far, one line each.
    QStringList requests();
    bool waitForRequest(const QString& line, int ms = 60000);

private:
    QTemporaryDir root_;
    QProcess process_;
    QByteArray out_;
    int port_ = 0;
};
