#include "match/catalogue_download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpCatalogueTransport::HttpCatalogueTransport(const QNetworkProxy& proxy) : proxy_(proxy) {}

HttpCatalogueTransport::~HttpCatalogueTransport()
{
    cancel();
}

void HttpCatalogueTransport::start(const QUrl& url, std::function<void(const DownloadEnd&)> done)
{
    cancel();
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setProxy(proxy_);
    }
    done_ = std::move(done);
    body_.clear();
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    reply_ = manager_->get(request);
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] {
        body_ += reply_->readAll();
        if (body_.size() > kMaxBodyBytes)
            reply_->abort();
    });
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finished(); });
}

void HttpCatalogueTransport::cancel()
{
    if (!reply_)
        return;
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
    done_ = nullptr;
}

void HttpCatalogueTransport::finished()
{
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    body_ += reply->readAll();
    DownloadEnd end;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (body_.size() > kMaxBodyBytes) {
        end.kind = DownloadEnd::Failed;
        end.reason = QStringLiteral("the catalogue is larger than %1 bytes").arg(kMaxBodyBytes);
    } else if (!status.isValid()) {
        end.kind = DownloadEnd::Failed;
        end.reason = reply->errorString();
    } else if (status.toInt() == 404) {
        end.kind = DownloadEnd::NotFound;
        end.reason = QStringLiteral("HTTP 404");
    } else {
        end.kind = DownloadEnd::Completed;
        end.body = std::exchange(body_, {});
        end.reason = QStringLiteral("HTTP %1").arg(status.toInt());
    }
    body_.clear();
    reply->deleteLater();
    if (auto done = std::exchange(done_, nullptr))
        done(end);
}
