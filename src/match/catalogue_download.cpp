#include "match/catalogue_download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// The most of the body that the network layer holds before it is written out.
constexpr qint64 kReadBufferBytes = 256 * 1024;

} // namespace

HttpCatalogueTransport::HttpCatalogueTransport(const QNetworkProxy& proxy,
                                               const DownloadLimits& limits)
    : proxy_(proxy), limits_(limits)
{
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, [this] {
        stop(DownloadEnd::Failed,
             QStringLiteral("the download took longer than %1 ms").arg(limits_.totalMs));
    });
}

HttpCatalogueTransport::~HttpCatalogueTransport()
{
    cancel();
}

void HttpCatalogueTransport::start(const QUrl& url, const QString& target,
                                   std::function<void(const DownloadEnd&)> done)
{
    cancel();
    file_.setFileName(target);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const QString reason =
            QStringLiteral("cannot write %1: %2").arg(target, file_.errorString());
        file_.setFileName(QString());
        done(DownloadEnd{DownloadEnd::NotWritten, reason});
        return;
    }
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setProxy(proxy_);
    }
    done_ = std::move(done);
    written_ = 0;
    stopping_ = false;
    QNetworkRequest request(url);
    request.setTransferTimeout(limits_.idleMs);
    reply_ = manager_->get(request);
    reply_->setReadBufferSize(kReadBufferBytes);
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { take(); });
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finished(); });
    deadline_.start(limits_.totalMs);
}

// Writes what has arrived to the file, within the size limit.
void HttpCatalogueTransport::take()
{
    if (!reply_ || stopping_)
        return;
    const QByteArray chunk = reply_->readAll();
    written_ += chunk.size();
    if (written_ > limits_.maxBodyBytes)
        stop(DownloadEnd::Failed,
             QStringLiteral("the catalogue is larger than %1 bytes").arg(limits_.maxBodyBytes));
    else if (file_.write(chunk) != chunk.size())
        stop(DownloadEnd::NotWritten,
             QStringLiteral("cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
}

// Ends the transfer early; its end reports `kind`.
void HttpCatalogueTransport::stop(DownloadEnd::Kind kind, const QString& reason)
{
    if (!reply_ || stopping_)
        return;
    stopping_ = true;
    stopped_ = DownloadEnd{kind, reason};
    reply_->abort(); // finishes the reply, at once or from the event loop
}

void HttpCatalogueTransport::cancel()
{
    deadline_.stop();
    done_ = nullptr;
    if (reply_) {
        QNetworkReply* reply = std::exchange(reply_, nullptr);
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
    if (!file_.fileName().isEmpty()) { // a transfer's file, not yet handed over
        file_.close();
        file_.remove();
        file_.setFileName(QString());
    }
}

void HttpCatalogueTransport::finished()
{
    take();
    deadline_.stop();
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    DownloadEnd end;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (stopping_) {
        end = stopped_;
    } else if (!status.isValid()) {
        end = {DownloadEnd::Failed, reply->errorString()};
    } else if (status.toInt() == 404) {
        end = {DownloadEnd::NotFound, QStringLiteral("HTTP 404")};
    } else if (!file_.flush()) {
        end = {DownloadEnd::NotWritten,
               QStringLiteral("cannot write %1: %2").arg(file_.fileName(), file_.errorString())};
    } else {
        end = {DownloadEnd::Completed, QStringLiteral("HTTP %1").arg(status.toInt())};
    }
    stopping_ = false;
    file_.close();
    if (end.kind != DownloadEnd::Completed)
        file_.remove();
    file_.setFileName(QString());
    reply->deleteLater();
    if (auto done = std::exchange(done_, nullptr))
        done(end);
}
