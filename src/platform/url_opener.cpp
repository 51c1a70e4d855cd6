#include "platform/url_opener.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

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

DesktopUrlOpener::DesktopUrlOpener(QProcessEnvironment started) : environment_(std::move(started))
{
    // The start-up notice of the program's own launch, which its window has answered: a browser
    // given it would take the program's launch, and its time, for its own.
    environment_.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    environment_.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
}

bool DesktopUrlOpener::openChecked(const QUrl& url)
{
    const QString opener = QStandardPaths::findExecutable(
        QStringLiteral("xdg-open"),
        environment_.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts));
    if (opener.isEmpty()) {
        qCWarning(lcUrlOpener) << "no xdg-open to open a web page with";
        return false;
    }
    QProcess process;
    process.setProgram(opener);
    process.setArguments({QString::fromLatin1(url.toEncoded())});
    process.setProcessEnvironment(environment_);
    return process.startDetached();
}
