// The program's web view (Qt WebEngine, loaded from libmjwebview.so) against the stand-in web
// server on loopback: a page that loads, a 404, a refused connection.
//
// The web engine's sandbox cannot run as root: when the tests run as root they turn it off for
// their own process, and say so.
#include "platform/web_panel.h"
#include "support/closed_port.h"
#include "web_engine_test_env.h"
#include "web_server.h"

#include <QApplication>
#include <QColor>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Event {
    QString kind; // "complete" or "error"
    QString url;
    int status = 0;
};

class WebViewTest : public ::testing::Test {
protected:
    WebViewTest() : server(dir.path())
    {
        writePage("ad.html", "<html><body style='background:#fc0'>广告</body></html>");
        // An ad that never rests: its colour flips every 300 ms.
        writePage("flip.html",
                  "<html><head><style>@keyframes flip { from { background: #fc0 } 50% { "
                  "background: #0c0 } } body { animation: flip 0.6s steps(1) infinite }"
                  "</style></head><body></body></html>");
        // A page whose script paints it green when it finds no WebAssembly (scripts run, but
        // nothing is compiled to machine code in the page's process), red when it does.
        writePage("script.html",
                  "<html><body><script>document.body.style.background = typeof WebAssembly "
                  "=== 'undefined' ? '#0c0' : '#c00'</script></body></html>");
        EXPECT_TRUE(server.listen());
        panel.setViewFactory(makeWebEngineView);
        panel.DocumentComplete = [this](const QString& url) {
            events.push_back({"complete", url});
        };
        panel.NavigateError = [this](const QString& url, int status) {
            events.push_back({"error", url, status});
        };
        parent.resize(200, 200);
        panel.Move(0, 0, 82, 80);
        panel.setVisible(true);
    }

    QString address(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server.port()).arg(path);
    }

    void writePage(const char* name, const char* html)
    {
        QFile page(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(html);
    }

    // Sends the panel to the page and shows it; false when this machine has no web engine.
    bool openShown(const char* page)
    {
        panel.Navigate(address(QString::fromLatin1(page)));
        if (!panel.view())
            return false;
        parent.show();
        return true;
    }

    // The first event came, and it was the page's load.
    bool loaded()
    {
        return QTest::qWaitFor([&] { return !events.empty(); }, 60000) &&
               events[0].kind == "complete";
    }

    // The panel's middle shows the colour, within a generous time.
    bool shows(const QColor& colour)
    {
        return QTest::qWaitFor(
            [&] { return panel.widget()->grab().toImage().pixelColor(41, 40) == colour; }, 60000);
    }

    QTemporaryDir dir;
    webserver::WebServer server;
    QWidget parent;
    WebPanel panel{parent, QStringLiteral("WebBrowser1")};
    std::vector<Event> events;
};

} // namespace

TEST_F(WebViewTest, EventsAgainstALocalServer)
{
    struct Case {
        const char* page;
        QString url;
        QString kind;
        int status;
    };
    const ClosedPort refusing;
    const Case cases[] = {
        {"a page that loads", address("ad.html"), "complete", 0},
        {"a missing page", address("missing.html"), "error", 404},
        {"a refused connection", QStringLiteral("http://127.0.0.1:%1/ad.html").arg(refusing.port()),
         "error", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page);
        events.clear();
        panel.Navigate(k.url);
        if (!panel.view())
            GTEST_SKIP() << "no web engine on this machine";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !events.empty(); }, 60000));
        EXPECT_EQ(events[0].kind, k.kind);
        EXPECT_EQ(events[0].url, k.url);
        if (k.kind == "error") {
            EXPECT_EQ(events[0].status, k.status);
        }
    }
    EXPECT_EQ(panel.view()->widget()->contextMenuPolicy(), Qt::NoContextMenu);
}

// The views draw in software: a loaded page's pixels reach the panel without any OpenGL.
TEST_F(WebViewTest, ALoadedPageIsDrawnInThePanel)
{
    if (!openShown("ad.html"))
        GTEST_SKIP() << "no web engine on this machine";
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(shows(QColor(0xff, 0xcc, 0x00)));
}

// A page's scripts run in V8's interpreter alone: no WebAssembly, and no writable and executable
// memory in the page's process.
TEST_F(WebViewTest, APageScriptRunsWithoutACompiler)
{
    if (!openShown("script.html"))
        GTEST_SKIP() << "no web engine on this machine";
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(shows(QColor(0x00, 0xcc, 0x00)));
}

// The view holds a page's frames back to a few a second; an animation still runs on and on.
TEST_F(WebViewTest, AnAnimatedPageKeepsChangingInThePanel)
{
    if (!openShown("flip.html"))
        GTEST_SKIP() << "no web engine on this machine";
    ASSERT_TRUE(loaded());
    const QColor colours[] = {QColor(0x00, 0xcc, 0x00), QColor(0xff, 0xcc, 0x00)};
    for (int round = 0; round < 3; ++round) {
        for (const QColor& colour : colours) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(shows(colour)) << colour.name().toStdString();
        }
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    turnWebEngineSandboxOffAsRoot("web_view_tests");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
