// The catalogue's cache in the program's catalogue folder and its download. The server names the
// file and its digest; a copy whose digest matches is used as it is, any other is fetched again. A
// download replaces the cache only once its digest matches, so a bad transfer never costs the
// good copy.

#include "app/client.h"
#include "app/table_controls.h"
#include "match/catalogue.h"
#include "match/catalogue_download.h"
#include "match/match.h"
#include "match/match_panel_controls.h"
#include "media/md5.h"
#include "session/session.h"

#include <QDir>
#include <QFile>

QString Match::CataloguePath() const
{
    return QDir(c.appDir())
        .filePath(QLatin1String(kCatalogueFolder) + QLatin1Char('/') + CatalogueFileName);
}

QString Match::DownloadPath() const
{
    return QDir(c.appDir())
        .filePath(QLatin1String(kCatalogueFolder) + QLatin1Char('/') +
                  QLatin1String(kDownloadFileName));
}

bool Match::CatalogueFileNameFromUrl()
{
    if (CatalogueMd5.isEmpty() || CatalogueUrl.isEmpty()) {
        CatalogueLoaded = vb::kFalse;
        CatalogueFileName.clear();
        MatchPanelEnabled = vb::kFalse;
        return false;
    }
    CatalogueFileName = catalogue::CacheNameFromUrl(CatalogueUrl);
    if (CatalogueFileName.isEmpty()) {
        qCWarning(lcMatch) << "no safe catalogue file name in" << CatalogueUrl;
        MatchPanelEnabled = vb::kFalse;
        return false;
    }
    return true;
}

bool Match::IsCatalogueCacheValid()
{
    if (CatalogueMd5.isEmpty() || CatalogueFileName.isEmpty() || !QFile::exists(CataloguePath())) {
        MatchPanelEnabled = vb::kFalse;
        return false;
    }
    return Md5OfFile(CataloguePath()).compare(CatalogueMd5, Qt::CaseInsensitive) == 0;
}

bool Match::LoadCatalogueXml()
{
    MatchDefCount = 0;
    MatchDefs.assign(1, {});
    IndexMatchDefs();
    if (CatalogueFileName.trimmed().isEmpty())
        return false;
    QFile file(CataloguePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return catalogue::Parse(file.readAll(), *this);
}

CatalogueTransport& Match::transport()
{
    if (!transport_) {
        const Session& p = c.session;
        QNetworkProxy proxy(QNetworkProxy::NoProxy);
        if (p.cmdLine.ConnectMode == 5)
            proxy = QNetworkProxy(QNetworkProxy::Socks5Proxy, p.cmdLine.ProxyHost,
                                  static_cast<quint16>(p.cmdLine.ProxyPort), p.cmdLine.ProxyUser,
                                  p.cmdLine.ProxyPassword);
        transport_ = std::make_unique<HttpCatalogueTransport>(proxy);
    }
    return *transport_;
}

void Match::setTransport(std::unique_ptr<CatalogueTransport> transport)
{
    transport_ = std::move(transport);
}

void Match::UseCatalogueLink()
{
    transport().cancel();
    if (!CatalogueFileNameFromUrl())
        return;
    if (IsCatalogueCacheValid()) {
        InitMatchPanels();
        bool loaded = false;
        try {
            loaded = LoadCatalogueXml();
        } catch (const std::exception& e) {
            // A broken cached catalogue only costs the match feature; the table plays on.
            qCWarning(lcMatch) << "the cached catalogue" << CatalogueFileName
                               << "cannot be read:" << e.what();
        }
        if (loaded) {
            CatalogueLoaded = CatalogueParsed = vb::kTrue;
        } else {
            CatalogueLoaded = MatchPanelEnabled = vb::kFalse;
        }
        return;
    }
    CatalogueDownloading = vb::kTrue;
    QDir(c.appDir()).mkpath(QLatin1String(kCatalogueFolder));
    transport().start(QUrl(CatalogueUrl), DownloadPath(),
                      [this](const DownloadEnd& end) { Inet1_Finished(end); });
}

void Match::Inet1_Finished(const DownloadEnd& end)
{
    if (end.kind == DownloadEnd::Failed) {
        // The transfer's error state: nothing more happens until the next catalogue link.
        qCWarning(lcMatch) << "catalogue download failed:" << end.reason;
        return;
    }
    auto switchOff = [this] {
        CatalogueDownloading = CatalogueLoaded = MatchPanelEnabled = vb::kFalse;
    };
    if (end.kind == DownloadEnd::NotFound) {
        qCWarning(lcMatch) << "the catalogue is not on the server:" << CatalogueUrl;
        switchOff();
        return;
    }
    if (end.kind == DownloadEnd::NotWritten) {
        qCWarning(lcMatch) << "catalogue download end failed:" << end.reason;
        MatchPanelEnabled = CatalogueDownloading = vb::kFalse;
        return;
    }
    try {
        if (ExitRequested != 0) {
            QFile::remove(DownloadPath());
            switchOff();
            return;
        }
        if (Md5OfFile(DownloadPath()).compare(CatalogueMd5, Qt::CaseInsensitive) != 0) {
            qCWarning(lcMatch) << "the downloaded catalogue does not have the digest"
                               << CatalogueMd5;
            QFile::remove(DownloadPath());
            switchOff();
            return;
        }
        QFile::remove(CataloguePath());
        if (!QFile::rename(DownloadPath(), CataloguePath()))
            throw std::runtime_error("cannot put the catalogue in place");
        if (!IsCatalogueCacheValid()) {
            switchOff();
            return;
        }
        InitMatchPanels();
        if (!LoadCatalogueXml()) {
            switchOff();
            return;
        }
        CatalogueLoaded = CatalogueParsed = vb::kTrue;
        CatalogueDownloading = vb::kFalse;
        if (LiveListReceived == 0)
            return;
        BuildShownMatchList();
        int page = 1;
        if (!ShowMatchList(page)) {
            switchOff();
            return;
        }
        ShowMatchEntry();
        MatchControls& t = tableControls();
        for (int i = 1; i <= LiveMatchCount; ++i) {
            const LiveMatch& m = live(i);
            if (!m.StartText.isEmpty() && m.Running == 1 && m.SignedUp == 1) {
                t.ImgShowSort.setVisible(true);
                t.ImgShowSort.setEnabled(true);
                t.ImgShowSort.ZOrder(0);
                controls().ListSort.Tag = QString::number(m.Id);
            }
        }
        ShowMatchDetail(TagNumber(controls().LblMathStart[0].Tag));
    } catch (const std::exception& e) {
        qCWarning(lcMatch) << "catalogue download end failed:" << e.what();
        MatchPanelEnabled = CatalogueDownloading = vb::kFalse;
    }
}
