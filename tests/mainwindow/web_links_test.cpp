// Links clicked in a web panel: the program's web view (Qt WebEngine) on an X server of the test's
// own (Xvfb), where the desktop's opener is `xdg-open`. A stand-in `xdg-open`, first in PATH,
// records every address it is handed. A page's link to another scheme, clicked, must reach neither
// the panel nor the desktop; a link to a web page still opens in the panel.
//
// Skipped where the web view module was not built or Xvfb is not installed.
#include "e2e/x_server.h"
#include "platform/web_panel.h"
#include "web_engine_test_env.h"
#include "web_server.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Set by main(): the X server's display, and the file the stand-in opener appends to.
bool onOwnDisplay = false;
QString openerRecord;

QStringList recordedOpens()
{
    QFile file(openerRecord);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

class WebLinksTest : public ::testing::Test {
protected:
    WebLinksTest() : server(dir.path())
    {
        EXPECT_TRUE(server.listen());
        panel.setViewFactory(makeWebEngineView);
        panel.DocumentComplete = [this](const QString& url) { loaded << url; };
        parent.resize(240, 240);
        panel.Move(0, 0, 200, 200);
        panel.setVisible(true);
    }

    QString address(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server.port()).arg(path);
    }

    void serve(const QString& path, const QByteArray& body)
    {
        QFile page(dir.filePath(path));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(body);
    }

    // Clicks the view at a fraction of its height, as the user does.
    void click(double height)
    {
        QWidget* input = panel.view()->widget()->focusProxy();
        ASSERT_NE(input, nullptr);
        QTest::mouseClick(input, Qt::LeftButton, {},
                          QPoint(input->width() / 2, static_cast<int>(input->height() * height)));
    }

    QString title() const { return panel.view()->widget()->property("title").toString(); }

    QTemporaryDir dir;
    webserver::WebServer server;
    QWidget parent;
    WebPanel panel{parent, QStringLiteral("WebBrowser1")};
    QStringList loaded;
};

} // namespace

TEST_F(WebLinksTest, OnlyWebPagesOpenAndNothingReachesTheDesktop)
{
    if (!MJ_WEB_VIEW_BUILT)
        GTEST_SKIP() << "the web view module is not built (no Qt WebEngine)";
    if (!onOwnDisplay)
        GTEST_SKIP() << "needs Xvfb: the desktop's opener is only asked on a real display";
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    serve(QStringLiteral("next.html"), "<html><body>next</body></html>");

    struct Case {
        const char* what;
        const char* link;
    };
    const Case cases[] = {
        {"another scheme", "href='mjtest://x'"},
        {"another scheme in a new window", "href='mjtest://x' target='_blank'"},
        {"a script that goes to another scheme", "href='javascript:location.href=\"mjtest://y\"'"},
        {"a local file", "href='file:///etc/hostname'"},
    };
    int page = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The upper half is the link under test, which names the page when it is clicked; the
        // lower half a link to the next page.
        const QString path = QStringLiteral("links%1.html").arg(++page);
        serve(path, QStringLiteral("<html><body style='margin:0'>"
                                   "<a %1 onclick='document.title=\"clicked\"' "
                                   "style='display:block;height:50vh;background:#c00'>x</a>"
                                   "<a href='next.html' "
                                   "style='display:block;height:50vh;background:#0c0'>next</a>"
                                   "</body></html>")
                        .arg(QString::fromUtf8(k.link))
                        .toUtf8());
        loaded.clear();
        panel.Navigate(address(path));
        ASSERT_NE(panel.view(), nullptr) << "no web engine";
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.contains(address(path)); }, 60000));

        // Until the page has drawn, a click may land nowhere: again until the page saw it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                click(0.25);
                return QTest::qWaitFor([&] { return title() == u"clicked"; }, 1000);
            },
            60000));
        // The web link still opens in the panel, after the click above has been dealt with.
        click(0.75);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return loaded.contains(address(QStringLiteral("next.html"))); }, 60000));
    }

    // An address the test opens itself: once the stand-in has recorded it, it has recorded
    // whatever the panels handed the desktop before.
    const QString marker = QStringLiteral("http://marker.invalid/");
    ASSERT_TRUE(QDesktopServices::openUrl(QUrl(marker)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recordedOpens().contains(marker); }, 60000));
    EXPECT_EQ(recordedOpens().join(u' ').toStdString(), marker.toStdString());
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no X server.
    std::unique_ptr<XServer> x;
    QTemporaryDir opener;
    if (!::testing::GTEST_FLAG(list_tests) && MJ_WEB_VIEW_BUILT && XServer::installed()) {
        x = std::make_unique<XServer>();
        onOwnDisplay = !x->display().isEmpty();
    }
    if (onOwnDisplay) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", x->display().toUtf8());
        // The desktop's opener, first in PATH: it records what it is handed, one line each.
        openerRecord = opener.filePath(QStringLiteral("opened"));
        QFile script(opener.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            return 1;
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + openerRecord.toUtf8() + "'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", opener.path().toUtf8() + ':' + qgetenv("PATH"));
        // Whatever desktop the test runs on, the opener is the one in PATH.
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("BROWSER");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    turnWebEngineSandboxOffAsRoot("web_links_tests");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
