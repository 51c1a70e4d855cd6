#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUrlOpener, "mjtable.platform.urls", QtWarningMsg)

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool UrlOpener::open(const QUrl& url)
{
    if (!IsWebAddress(url)) {
        qCWarning(lcUrlOpener) << "refused to open an address that is not http(s)";
        return false;
    }
    return openChecked(url);
}

bool DesktopUrlOpener::openChecked(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
