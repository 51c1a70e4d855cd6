// The web view of the program's web panels: a Qt WebEngine view without a context menu, built as
// the module libmjwebview.so, which the panels load on first use (platform/web_panel.h).
//
// The web engine's sandbox cannot run as root; scripts that run the program as root turn it off
// for their own runs (QTWEBENGINE_DISABLE_SANDBOX=1).
//
// The panels are small (an 82 x 80 ad), and a player's machine often has no GPU: the views draw
// with Qt Quick's software renderer, which also keeps the web engine's compositing in software.
// With OpenGL, every frame of a page's animation made the whole main window composite through GL
// (in software on such machines) sixty times a second.

#include "platform/web_panel.h"

#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class EngineView final : public WebView {
public:
    EngineView() : view_(new QWebEngineView)
    {
        view_->setContextMenuPolicy(Qt::NoContextMenu);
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
