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
// (in software on such machines) sixty times a second. A page's animation is shown at ten frames a
// second (FramePacer), and the panels share one page process.

#include "platform/web_panel.h"

#include <QAbstractEventDispatcher>
#include <QChildEvent>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <vector>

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

// Paces the frames a view shows. The web engine starts a page's next frame only once the view has
// drawn the last one, so holding the view's drawing back holds the page back with it: an endless
// animation costs kFrameInterval's few frames a second instead of sixty, in the page's process as
// in ours. The view is a Qt Quick widget inside the web view that draws when its update timer
// fires. A tick that comes sooner than kFrameInterval after the last drawing takes that timer off
// the event loop until the interval is over, then puts it back as it was: nothing wakes for it in
// between, and the widget finds its timer where it left it.
class FramePacer final : public QObject {
public:
    static constexpr qint64 kFrameInterval = 100; // ms: ten frames a second

    explicit FramePacer(QWidget* view) : QObject(view)
    {
        clock_.start();
        wake_.setSingleShot(true);
        connect(&wake_, &QTimer::timeout, this, &FramePacer::release);
        view->installEventFilter(this);
    }
    ~FramePacer() override { release(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::ChildPolished)
                take(static_cast<QChildEvent*>(event)->child());
            return false;
        }
        if (watched != widget_ || event->type() != QEvent::Timer)
            return false;
        const qint64 now = clock_.elapsed();
        const qint64 wait = drawn_ < 0 ? 0 : drawn_ + kFrameInterval - now;
        if (wait <= 0) {
            drawn_ = now;
            return false;
        }
        hold(static_cast<QTimerEvent*>(event)->timerId(), wait);
        return true;
    }

private:
    void take(QObject* child)
    {
        if (widget_ || !child->inherits("QQuickWidget"))
            return;
        widget_ = child;
        child->installEventFilter(this);
        // Its timers go back before it ends, so that it stops them as it always does.
        connect(child, &QObject::destroyed, this, &FramePacer::release);
    }

    void hold(int id, qint64 wait)
    {
        QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance(widget_->thread());
        for (const QAbstractEventDispatcher::TimerInfo& timer : loop->registeredTimers(widget_)) {
            if (timer.timerId == id && loop->unregisterTimer(id)) {
                held_.push_back(timer);
                break;
            }
        }
        if (!held_.empty() && !wake_.isActive())
            wake_.start(static_cast<int>(wait));
    }

    void release()
    {
        wake_.stop();
        if (held_.empty() || !widget_)
            return;
        QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance(widget_->thread());
        for (const QAbstractEventDispatcher::TimerInfo& timer : held_)
            loop->registerTimer(timer.timerId, timer.interval, timer.timerType, widget_);
        held_.clear();
    }

    QPointer<QObject> widget_;
    std::vector<QAbstractEventDispatcher::TimerInfo> held_;
    QTimer wake_;
    QElapsedTimer clock_;
    qint64 drawn_ = -1;
};

class EngineView final : public WebView {
public:
    EngineView() : view_(new QWebEngineView)
    {
        new FramePacer(view_);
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

// The web engine's command line, read when the first view starts it: no GPU, every panel's page
// in one process, scripts without a compiler, and, where the sandbox is off anyway, no zygote
// processes (they exist to start sandboxed page processes; without the sandbox each costs 50 MiB
// for nothing).
void addEngineFlags()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const auto add = [&flags](const QByteArray& flag) {
        if (!flags.contains(flag))
            flags += (flags.isEmpty() ? "" : " ") + flag;
    };
    add("--renderer-process-limit=1");
    // No GPU process or GL in the engine: its compositing is in software like the views.
    add("--disable-gpu");
    // The pages come from an ad server and are small: their scripts run in V8's interpreter
    // alone, so that the page process holds no writable and executable memory for a page to
    // abuse. WebAssembly goes with the compiler, and is said to go: otherwise V8 warns that it
    // turns it off. (The engine's parser keeps a quoted value with blanks whole.) A caller's own
    // script flags are left as given.
    if (!flags.contains("--js-flags"))
        add("--js-flags=\"--jitless --no-expose-wasm\"");
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
        flags.contains("--no-sandbox")) {
        add("--no-sandbox");
        add("--no-zygote");
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

} // namespace

extern "C" Q_DECL_EXPORT WebView* mjMakeWebView()
{
    // Before the first view makes its Qt Quick window.
    static const bool software = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        addEngineFlags();
        return true;
    }();
    static_cast<void>(software);
    return new EngineView;
}
