// The web view of the program's web panels: a Qt WebEngine view without a context menu, built as
// the module libmjwebview.so, which the panels load on first use (platform/web_panel.h).
//
// Whatever the page does, a panel shows only http and https pages and hands nothing to the
// desktop: links to other schemes (mailto:, file:, a custom protocol...) are not followed and never
// reach the desktop's opener, and a link that asks for a new window opens nothing.
//
// The web engine's sandbox cannot run as root; scripts that run the program as root turn it off
// for their own runs (QTWEBENGINE_DISABLE_SANDBOX=1).
//
// The panels are small (an 82 x 80 ad), and a player's machine often has no GPU: the views draw
// with Qt Quick's software renderer, which also keeps the web engine's compositing in software.
// With OpenGL, every frame of a page's animation made the whole main window composite through GL
// (in software on such machines) sixty times a second.

#include "platform/web_panel.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

Q_LOGGING_CATEGORY(lcWebView, "mj.web.view", QtWarningMsg)

// The page of a panel. The engine would hand an address of a scheme it does not know to the
// desktop when the user clicked it; here no scheme ever goes there, and the panel itself follows
// http and https only (the address may carry a ticket: only its scheme is logged). New windows
// keep the engine's default: none is made.
class PanelPage final : public QWebEnginePage {
public:
    explicit PanelPage(QObject* parent) : QWebEnginePage(parent)
    {
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        const QString scheme = url.scheme();
        if (isMainFrame && scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            qCInfo(lcWebView) << "not followed: an address of scheme" << scheme;
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
};

class EngineView final : public WebView {
public:
    EngineView() : view_(new QWebEngineView)
    {
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        view_->setPage(new PanelPage(view_));
        QObject::connect(view_->page(), &QWebEnginePage::loadingChanged, view_,
                         [this](const QWebEngineLoadingInfo& info) { loading(info); });
    }
    ~EngineView() override { delete view_; }

    QWidget* widget() override { return view_; }
    void navigate(const QString& url) override { view_->load(QUrl(url)); }

private:
    void loading(const QWebEngineLoadingInfo& info)
    {
        const QString url = info.url().toString();
        const bool http = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            // A server's error page loads too; it counts as the error it is.
            if (http && info.errorCode() >= 400) {
                if (navigateError)
                    navigateError(url, info.errorCode());
            } else if (documentComplete) {
                documentComplete(url);
            }
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            if (navigateError)
                navigateError(url, http ? info.errorCode() : 0);
            break;
        default: // started, or stopped by the next navigation
            break;
        }
    }

    // The panel's widget owns the view once shown; the pointer knows when it has gone.
    QPointer<QWebEngineView> view_;
};

} // namespace

extern "C" Q_DECL_EXPORT WebView* mjMakeWebView()
{
    // Before the first view makes its Qt Quick window.
    static const bool software = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    static_cast<void>(software);
    return new EngineView;
}
