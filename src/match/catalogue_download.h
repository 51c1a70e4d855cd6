#pragma once
// Fetching the catalogue over HTTP. The transport is a seam: the program uses Qt's network access
// manager (through the game link's SOCKS5 proxy when there is one); tests use a scripted one. The
// end of a transfer is reported once, on the user-interface thread.

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

struct DownloadEnd {
    enum Kind {
        Completed, // a response: its body (any HTTP status but 404)
        NotFound,  // HTTP 404
        Failed,    // no response: the transfer failed (the transfer control's error state)
    };
    Kind kind = Failed;
    QByteArray body;
    QString reason; // for the log
};

class CatalogueTransport {
public:
    virtual ~CatalogueTransport() = default;
    // Starts a GET; `done` runs once when it ends, unless it is cancelled first. A running
    // transfer is cancelled by a new start.
    virtual void start(const QUrl& url, std::function<void(const DownloadEnd&)> done) = 0;
    // Drops the running transfer, if any; its end is never reported.
    virtual void cancel() = 0;
};

class HttpCatalogueTransport final : public CatalogueTransport {
public:
    // The longest catalogue taken in; a longer body fails the transfer.
    static constexpr qint64 kMaxBodyBytes = 32 * 1024 * 1024;
    static constexpr int kTimeoutMs = 30000;

    explicit HttpCatalogueTransport(const QNetworkProxy& proxy = QNetworkProxy::NoProxy);
    ~HttpCatalogueTransport() override;
    void start(const QUrl& url, std::function<void(const DownloadEnd&)> done) override;
    void cancel() override;

private:
    void finished();

    QNetworkProxy proxy_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    std::function<void(const DownloadEnd&)> done_;
};
