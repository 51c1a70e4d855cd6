#include "platform/web_panel.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QUrl>
#include <QVBoxLayout>
#include <unistd.h>

// Qt's global share context, as the web engine itself reaches it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

Q_LOGGING_CATEGORY(lcWeb, "mj.web", QtWarningMsg)

using MakeView = WebView* (*)();

// The module beside the program, or where the build put it (for the tests).
MakeView resolveModule()
{
    static MakeView make = [] {
        const auto f = reinterpret_cast<MakeView>(
            programModuleSymbol(QStringLiteral("libmjwebview"), "mjMakeWebView"));
        if (!f)
            qCWarning(lcWeb) << "the web panels stay empty: no web view module";
        return f;
    }();
    return make;
}

bool isWebAddress(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isValid() &&
           (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

// The web engine ends the whole program when it is started as root with its sandbox on; the
// panels then stay empty instead.
bool sandboxRefusesRoot()
{
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    return !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
                .contains(QLatin1String("--no-sandbox"));
}

} // namespace

void deferWebEngineGraphics()
{
    // Nothing in the program draws with OpenGL, and the web engine, given a GL integration, opens
    // the X server's GL driver for its own use (on a machine without a GPU that is a software
    // rasterizer and LLVM: 50 MiB resident) even with its GPU use turned off.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!qt_gl_global_share_context()) {
        // Lives as long as the program: the web engine's contexts refer to it to the end.
        qt_gl_set_global_share_context(new QOpenGLContext);
    }
}

std::unique_ptr<WebView> makeWebEngineView()
{
    if (sandboxRefusesRoot()) {
        qCWarning(lcWeb) << "the web panels stay empty: the web engine does not run as root with "
                            "its sandbox on (QTWEBENGINE_DISABLE_SANDBOX=1 turns it off)";
        return nullptr;
    }
    const MakeView make = resolveModule();
    return std::unique_ptr<WebView>(make ? make() : nullptr);
}

WebPanel::WebPanel(QWidget& parent, const QString& name) : panel_(new QWidget(&parent))
{
    panel_->setObjectName(name);
    panel_->setContextMenuPolicy(Qt::NoContextMenu);
    panel_->hide();
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(0, 0, 0, 0);
}

WebPanel::~WebPanel() = default;

void WebPanel::Navigate(const QString& url)
{
    location_ = url;
    if (!isWebAddress(url)) {
        qCInfo(lcWeb) << panel_->objectName() << "not opened:" << url;
        return;
    }
    if (!view_ && !viewTried_) {
        viewTried_ = true;
        view_ = factory_ ? factory_() : nullptr;
        if (view_) {
            QWidget* shown = view_->widget();
            shown->setParent(panel_);
            shown->setContextMenuPolicy(Qt::NoContextMenu);
            panel_->layout()->addWidget(shown);
            view_->documentComplete = [this](const QString& u) {
                if (DocumentComplete)
                    DocumentComplete(u);
            };
            view_->navigateError = [this](const QString& u, int status) {
                if (NavigateError)
                    NavigateError(u, status);
            };
        }
    }
    if (view_)
        view_->navigate(url);
}

void WebPanel::ZOrder(int position)
{
    if (position == 0)
        panel_->raise();
    else
        panel_->lower();
}

void WebPanel::Move(double left, double top, double width, double height)
{
    panel_->setGeometry(qRound(left), qRound(top), qRound(width), qRound(height));
}
