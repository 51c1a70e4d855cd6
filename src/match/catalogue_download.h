#pragma once
// Fetching the catalogue over HTTP. The transport is a seam: the program uses Qt's network access
// manager (through the game link's SOCKS5 proxy when there is one); tests use a scripted one. The
// body goes into a file as it arrives, so no more than a read buffer of it is ever held in memory.
// The end of a transfer is reported once, on the user-interface thread.

#include <QFile>
#include <QNetworkProxy>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

struct DownloadEnd {
    enum Kind {
        Completed,  // a response (any HTTP status but 404): the file holds its whole body
        NotFound,   // HTTP 404
        Failed,     // no whole response: the transfer failed, ran over its size or its time
        NotWritten, // the file could not be written
    };
    Kind kind = Failed;
    QString reason; // for the log
};

class CatalogueTransport {
public:
    virtual ~CatalogueTransport() = default;
    // Starts a GET whose body is written to the file `target` (created or emptied first); `done`
    // runs once when it ends, unless it is cancelled first. The file is left only by a Completed
    // end: any other end, and a cancel, remove it. A running transfer is cancelled by a new start.
    virtual void start(const QUrl& url, const QString& target,
                       std::function<void(const DownloadEnd&)> done) = 0;
    // Drops the running transfer, if any; its end is never reported.
    virtual void cancel() = 0;
};

struct DownloadLimits {
    qint64 maxBodyBytes = 32 * 1024 * 1024; // a longer body fails the transfer
    int idleMs = 30000;                     // so long without a byte fails it
    int totalMs = 120000;                   // so long in all fails it, however steady the bytes
};

class HttpCatalogueTransport final : public CatalogueTransport {
public:
    explicit HttpCatalogueTransport(const QNetworkProxy& proxy = QNetworkProxy::NoProxy,
                                    const DownloadLimits& limits = DownloadLimits{});
    ~HttpCatalogueTransport() override;
    void start(const QUrl& url, const QString& target,
               std::function<void(const DownloadEnd&)> done) override;
    void cancel() override;

private:
    void take();
    void stop(DownloadEnd::Kind kind, const QString& reason);
    void finished();

    QNetworkProxy proxy_;
    DownloadLimits limits_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* reply_ = nullptr;
    QFile file_;
    qint64 written_ = 0;
    QTimer deadline_;
    DownloadEnd stopped_; // why the transfer was stopped before its end, when stopping_ is set
    bool stopping_ = false;
    std::function<void(const DownloadEnd&)> done_;
};
