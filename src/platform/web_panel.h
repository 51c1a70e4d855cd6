#pragma once
// The web panels of the main window (WebBrowser1, WebBrowser2): windowed controls that show a web
// page. The panel itself is a plain child widget, cheap to make; the web view inside it is made
// only when the panel is first sent to a page, so that a table without pages pays nothing for the
// web engine. The program's views are Qt WebEngine views, loaded from the module libmjwebview.so
// beside the program on first use; the unit tests make views of their own (setViewFactory).
//
// Only http and https addresses are opened; a panel whose view cannot start stays empty.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// One web view, as the panel drives it.
class WebView {
public:
    virtual ~WebView() = default;
    // The view's widget, made a child of the panel.
    virtual QWidget* widget() = 0;
    virtual void navigate(const QString& url) = 0;

    // The page at that address has loaded.
    std::function<void(const QString& url)> documentComplete;
    // The page at that address failed: the HTTP status, or 0 when no answer came.
    std::function<void(const QString& url, int status)> navigateError;
};

using WebViewFactory = std::function<std::unique_ptr<WebView>()>;

// The program's factory: a Qt WebEngine view from libmjwebview.so, or null when the module or the
// web engine cannot be had.
std::unique_ptr<WebView> makeWebEngineView();

// Called once before the application object is made: the web engine asks for an OpenGL context
// that every window's context shares, which Qt would otherwise create (loading the GL driver)
// while the application starts. This puts an empty one in its place. The views draw in software
// (web_engine_view.cpp) and never make it; nothing opens the GL driver (on X, Qt is given no GL
// integration unless QT_XCB_GL_INTEGRATION names one).
void deferWebEngineGraphics();

class WebPanel {
public:
    WebPanel(QWidget& parent, const QString& name);
    ~WebPanel();
    WebPanel(const WebPanel&) = delete;
    WebPanel& operator=(const WebPanel&) = delete;

    // Where views come from; without a factory the panel stays empty.
    void setViewFactory(WebViewFactory factory) { factory_ = std::move(factory); }

    // The address last navigated to.
    const QString& LocationURL() const { return location_; }
    void Navigate(const QString& url);
    bool Visible() const { return panel_->isVisibleTo(panel_->parentWidget()); }
    void setVisible(bool visible) { panel_->setVisible(visible); }
    // 0 brings the panel to the front of its parent's children, 1 sends it to the back.
    void ZOrder(int position);
    // Geometry in the parent's pixels.
    void Move(double left, double top, double width, double height);
    double Left() const { return panel_->x(); }
    double Top() const { return panel_->y(); }
    QWidget* widget() const { return panel_; }
    // The view, once made; null before the first page or when it could not start.
    WebView* view() const { return view_.get(); }

    // The browser events of the panel.
    std::function<void(const QString& url)> DocumentComplete;
    std::function<void(const QString& url, int status)> NavigateError;

private:
    QWidget* panel_;
    WebViewFactory factory_;
    std::unique_ptr<WebView> view_;
    bool viewTried_ = false;
    QString location_;
};
